"""The opponents' voice lines: texts from data/vozes.txt, spoken by espeak-ng,
then trimmed, levelled and faded."""

import math
import shlex
import subprocess
from concurrent.futures import ThreadPoolExecutor

import numpy as np

from . import sons

ORDEM = ("Malandro", "Master", "Vantrilinha")
POR_PERSONAGEM = 19


def ler_textos(caminho):
    """{name: (espeak args, [19 texts])} from the voice text file."""
    blocos = {}
    atual = None
    with open(caminho, encoding="utf-8") as f:
        for n, linha in enumerate(f, 1):
            linha = linha.strip()
            if not linha or linha.startswith("#"):
                continue
            chave, _, resto = linha.partition(" ")
            if chave == "personagem":
                atual = resto.strip()
                blocos[atual] = ([], {})
            elif chave == "espeak":
                blocos[atual][0].extend(shlex.split(resto))
            elif chave.isdigit() and atual is not None:
                blocos[atual][1][int(chave)] = resto.strip()
            else:
                raise ValueError("%s:%d: unexpected line" % (caminho, n))
    saida = {}
    for nome in ORDEM:
        if nome not in blocos:
            raise ValueError("%s: no block for %s" % (caminho, nome))
        args, falas = blocos[nome]
        if sorted(falas) != list(range(POR_PERSONAGEM)):
            raise ValueError("%s: %s needs lines 00 to %02d" % (caminho, nome, POR_PERSONAGEM - 1))
        saida[nome] = (args, [falas[k] for k in range(POR_PERSONAGEM)])
    return saida


def sintetizar(espeak, args, texto):
    r = subprocess.run([espeak] + list(args) + ["--stdout", texto], check=True, capture_output=True)
    x, taxa = sons.ler_wav(r.stdout)
    if taxa != sons.TAXA:
        raise ValueError("espeak-ng wrote %d Hz, expected %d" % (taxa, sons.TAXA))
    return x


def tratar(x):
    """Trim silence, level to a common loudness without clipping, fade."""
    taxa = sons.TAXA
    janela = int(0.01 * taxa)
    n = len(x) // janela
    if n == 0:
        raise ValueError("empty voice line")
    rms = np.sqrt(np.mean(x[:n * janela].reshape(n, janela) ** 2, axis=1))
    limiar = max(rms.max() * 0.03, 1e-4)
    ativos = np.nonzero(rms > limiar)[0]
    ini = max(0, ativos[0] * janela - int(0.03 * taxa))
    fim = min(len(x), (ativos[-1] + 1) * janela + int(0.08 * taxa))
    x = x[ini:fim] - np.mean(x[ini:fim])
    # loudness from the voiced frames only
    seg = x[:len(x) // janela * janela].reshape(-1, janela)
    r = np.sqrt(np.mean(seg ** 2, axis=1))
    voz = r[r > r.max() * 0.1]
    nivel = np.sqrt(np.mean(voz ** 2)) if voz.size else r.max()
    alvo = 10 ** (-15.0 / 20)
    x = x * (alvo / max(nivel, 1e-9))
    pico = np.max(np.abs(x))
    teto = 10 ** (-1.0 / 20)
    if pico > teto:
        x = x * (teto / pico)
    n_in, n_out = int(0.006 * taxa), int(0.03 * taxa)
    x[:n_in] *= 0.5 - 0.5 * np.cos(np.linspace(0, math.pi, n_in))
    x[-n_out:] *= 0.5 + 0.5 * np.cos(np.linspace(0, math.pi, n_out))
    return x


def gerar(espeak, caminho_textos, trabalhos=8):
    """The 57 processed lines, in datafile order."""
    textos = ler_textos(caminho_textos)
    pedidos = []
    for nome in ORDEM:
        args, falas = textos[nome]
        pedidos.extend((args, t) for t in falas)
    with ThreadPoolExecutor(max_workers=trabalhos) as ex:
        brutos = list(ex.map(lambda p: sintetizar(espeak, *p), pedidos))
    return [tratar(x) for x in brutos]
