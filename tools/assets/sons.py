"""Sound effects, synthesised, and the WAV reader/writer shared with the
voices. Everything is 22050 Hz mono 16-bit; noise comes from fixed seeds."""

import math
import struct

import numpy as np

TAXA = 22050


def wav(amostras, taxa=TAXA):
    """Plain RIFF/WAVE: a 16-byte PCM 'fmt ' chunk and a 'data' chunk; 16-bit
    mono, so the data chunk is always of even size."""
    a = np.clip(np.round(np.asarray(amostras, np.float64) * 32767.0), -32768, 32767).astype("<i2")
    dados = a.tobytes()
    fmt = struct.pack("<HHIIHH", 1, 1, taxa, taxa * 2, 2, 16)
    corpo = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(dados)) + dados
    return b"RIFF" + struct.pack("<I", len(corpo)) + corpo


def ler_wav(dados):
    """(samples as float in [-1, 1], rate) of a 16-bit mono PCM WAV."""
    if dados[:4] != b"RIFF" or dados[8:12] != b"WAVE":
        raise ValueError("not a WAV file")
    p = 12
    taxa = None
    canais = bits = None
    while p + 8 <= len(dados):
        cid = dados[p:p + 4]
        n = struct.unpack("<I", dados[p + 4:p + 8])[0]
        corpo = dados[p + 8:p + 8 + n]
        if cid == b"fmt ":
            _, canais, taxa, _, _, bits = struct.unpack("<HHIIHH", corpo[:16])
        elif cid == b"data":
            if bits != 16 or canais != 1:
                raise ValueError("expected 16-bit mono, got %s bits %s channels" % (bits, canais))
            # a streaming writer may leave the size unset: take what is there
            corpo = dados[p + 8:] if n == 0 or n >= 0x7FFFFFF0 else corpo
            corpo = corpo[:len(corpo) // 2 * 2]
            return np.frombuffer(corpo, "<i2").astype(np.float64) / 32768.0, taxa
        p += 8 + n + (n & 1)
    raise ValueError("no data chunk")


def _t(segundos):
    return np.arange(int(round(segundos * TAXA))) / TAXA


def _normalizar(x, pico):
    m = np.max(np.abs(x))
    return x * (pico / m) if m > 0 else x


def _bordas(x, entrada=0.002, saida=0.01):
    n_in = max(1, int(entrada * TAXA))
    n_out = max(1, int(saida * TAXA))
    x = x.copy()
    x[:n_in] *= 0.5 - 0.5 * np.cos(np.linspace(0, math.pi, n_in))
    x[-n_out:] *= 0.5 + 0.5 * np.cos(np.linspace(0, math.pi, n_out))
    return x


def _passa_faixa(x, f0, q):
    """Resonant band-pass (RBJ biquad); f0 may be an array for a sweep."""
    n = len(x)
    f0 = np.broadcast_to(np.asarray(f0, np.float64), (n,))
    y = np.zeros(n)
    x1 = x2 = y1 = y2 = 0.0
    for i in range(n):
        w0 = 2 * math.pi * f0[i] / TAXA
        alpha = math.sin(w0) / (2 * q)
        a0 = 1 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2 * math.cos(w0) / a0, (1 - alpha) / a0
        v = b0 * x[i] + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, x[i]
        y2, y1 = y1, v
        y[i] = v
    return y


def clique():
    """A card snapped onto the table: a bright tick with a short body."""
    rng = np.random.default_rng(101)
    t = _t(0.07)
    ruido = rng.standard_normal(len(t))
    estalo = np.diff(ruido, prepend=0.0) * np.exp(-t / 0.0025)
    tom = 0.55 * np.sin(2 * math.pi * 2300 * t) * np.exp(-t / 0.006) + \
        0.35 * np.sin(2 * math.pi * 3900 * t) * np.exp(-t / 0.004)
    corpo = 0.45 * np.sin(2 * math.pi * 210 * t) * np.exp(-t / 0.012)
    x = 0.5 * estalo + tom + corpo
    return _bordas(_normalizar(x, 0.8), 0.0005, 0.01)


def erro():
    """A refused action: two short low buzzes."""
    t = _t(0.13)
    onda = np.zeros(len(t))
    # band-limited saw at two slightly detuned pitches, which beat roughly
    for f in (118.0, 124.0):
        for k in range(1, 30):
            if f * k > 5000:
                break
            onda += np.sin(2 * math.pi * f * k * t) / k
    env = np.minimum(1.0, t / 0.005) * np.minimum(1.0, (t[-1] - t) / 0.02)
    zumbido = _normalizar(onda * env, 1.0)
    pausa = np.zeros(int(0.05 * TAXA))
    x = np.concatenate([zumbido, pausa, zumbido * 0.9])
    return _bordas(_normalizar(x, 0.7), 0.001, 0.015)


def entrega_carta():
    """A card sliding onto felt: a soft falling whoosh ending in a dull tap."""
    rng = np.random.default_rng(202)
    t = _t(0.13)
    ruido = rng.standard_normal(len(t))
    varredura = 3200.0 * (450.0 / 3200.0) ** (t / t[-1])
    sopro = _passa_faixa(ruido, varredura, 1.6)
    env = np.sin(np.pi * np.clip(t / 0.11, 0, 1)) ** 1.5
    batida = np.zeros(len(t))
    t0 = 0.095
    tb = np.clip(t - t0, 0, None)
    batida[t >= t0] = (np.sin(2 * math.pi * 150 * tb) * np.exp(-tb / 0.015))[t >= t0]
    x = _normalizar(sopro * env, 1.0) + 0.55 * batida
    return _bordas(_normalizar(x, 0.6), 0.002, 0.012)


EFEITOS = {
    "clique.wav": clique,
    "erro.wav": erro,
    "entregacarta.wav": entrega_carta,
}
