"""The game's logo: the word TRUCO in gold over a red ribbon with the three
opponents' names. Used by the menu's title overlay and the opening
pictures."""

import numpy as np
from PIL import ImageDraw, ImageFilter

from . import comum, naipes

S = 3
PALAVRA = "TRUCO"
FITA = ("Vantrilinha", "Master", "Malandro")


def _ouro(w, h, y0, y1):
    """Metallic gold ramp between rows y0 and y1."""
    y = np.arange(h, dtype=np.float32)[:, None]
    t = np.clip((y - y0) / max(y1 - y0, 1), 0, 1)
    paradas = [(0.0, (255, 246, 196)), (0.38, (246, 200, 90)), (0.52, (184, 122, 30)),
               (0.70, (232, 176, 70)), (1.0, (255, 226, 130))]
    out = np.zeros((h, 1, 3), np.float32)
    for (a, ca), (b, cb) in zip(paradas, paradas[1:]):
        sel = (t >= a) & (t <= b)
        u = np.where(sel, (t - a) / (b - a), 0)
        for c in range(3):
            out[..., c] = np.where(sel, ca[c] + (cb[c] - ca[c]) * u, out[..., c])
    return np.clip(out.repeat(w, axis=1), 0, 255).astype(np.uint8)


def desenhar(largura, altura, cx, y_topo, tamanho=118):
    """The logo as an RGBA layer of `largura` x `altura` (final pixels), the
    word centred on `cx` with its cap tops at `y_topo`. Returns (layer, bottom
    y of the ribbon)."""
    W, H = largura * S, altura * S
    img = comum.camada(W, H)
    f = comum.fonte("serif-bold", tamanho * S)
    d0 = ImageDraw.Draw(img)
    espaco = 6 * S
    larguras = [d0.textlength(c, font=f) for c in PALAVRA]
    total = sum(larguras) + espaco * (len(PALAVRA) - 1)
    bb = d0.textbbox((0, 0), "T", font=f)
    x = cx * S - total / 2
    y = y_topo * S - bb[1]
    letras, d = comum.mascara(W, H)
    for c, lw in zip(PALAVRA, larguras):
        d.text((x, y), c, font=f, fill=255)
        x += lw + espaco
    topo = y_topo * S
    base = topo + (bb[3] - bb[1])
    # ribbon
    fita_y0, fita_y1 = base + 8 * S, base + 40 * S
    ff = comum.fonte("carlito-bold", 21 * S)
    sep = 34 * S
    larg_nomes = [d0.textlength(n, font=ff) for n in FITA]
    larg_fita = sum(larg_nomes) + sep * (len(FITA) - 1) + 56 * S
    fx0, fx1 = cx * S - larg_fita / 2, cx * S + larg_fita / 2
    fita, d = comum.mascara(W, H)
    cauda = 20 * S
    d.polygon([(fx0 - cauda, fita_y0 + 7 * S), (fx0 + 8 * S, fita_y0 + 7 * S), (fx0 + 8 * S, fita_y1 + 7 * S),
               (fx0 - cauda, fita_y1 + 7 * S), (fx0 - cauda + 10 * S, (fita_y0 + fita_y1) / 2 + 7 * S)], fill=255)
    d.polygon([(fx1 + cauda, fita_y0 + 7 * S), (fx1 - 8 * S, fita_y0 + 7 * S), (fx1 - 8 * S, fita_y1 + 7 * S),
               (fx1 + cauda, fita_y1 + 7 * S), (fx1 + cauda - 10 * S, (fita_y0 + fita_y1) / 2 + 7 * S)], fill=255)
    comum.pintar(img, fita.filter(ImageFilter.MaxFilter(2 * S + 1)), (50, 10, 14))
    comum.pintar(img, fita, (120, 16, 28))
    frente, d = comum.mascara(W, H)
    d.rectangle([fx0, fita_y0, fx1, fita_y1], fill=255)
    comum.pintar(img, frente.filter(ImageFilter.MaxFilter(2 * S + 1)), (50, 10, 14))
    comum.pintar(img, frente, comum.gradiente_linear(W, H, (214, 44, 52), (150, 18, 32), t0=fita_y0 / H,
                                                     t1=fita_y1 / H))
    friso, d = comum.mascara(W, H)
    d.line([(fx0 + 3 * S, fita_y0 + 3 * S), (fx1 - 3 * S, fita_y0 + 3 * S)], fill=255, width=S)
    d.line([(fx0 + 3 * S, fita_y1 - 3 * S), (fx1 - 3 * S, fita_y1 - 3 * S)], fill=255, width=S)
    comum.pintar(img, friso, (246, 200, 110))
    d = ImageDraw.Draw(img)
    x = fx0 + 28 * S
    bbn = d.textbbox((0, 0), "Vg", font=ff)
    ty = (fita_y0 + fita_y1) / 2 - (bbn[1] + bbn[3]) / 2
    for i, (nome, lw) in enumerate(zip(FITA, larg_nomes)):
        d.text((x + 1 * S, ty + 1.5 * S), nome, font=ff, fill=(70, 8, 12))
        d.text((x, ty), nome, font=ff, fill=(255, 240, 200))
        x += lw
        if i < len(FITA) - 1:
            naipes.desenhar(d, (naipes.ESPADAS, naipes.COPAS)[i], x + sep / 2, (fita_y0 + fita_y1) / 2, 13 * S,
                            (255, 220, 130))
            x += sep
    # the word: hard shadow, dark outline, gold face with a bright edge
    contorno = letras.filter(ImageFilter.MaxFilter(2 * int(2.5 * S) + 1))
    externo = contorno.filter(ImageFilter.MaxFilter(2 * int(1.5 * S) + 1))
    comum.pintar(img, comum.deslocar(externo, 5 * S, 6 * S), (18, 10, 4))
    comum.pintar(img, externo, (255, 224, 140))
    comum.pintar(img, contorno, (70, 34, 8))
    comum.pintar(img, letras, _ouro(W, H, topo, base))
    brilho = comum.subtrair(letras, comum.deslocar(letras, 0, 2 * S))
    comum.pintar(img, brilho, (255, 255, 230, 200))
    return comum.reduzir(img, S), int(round((fita_y1 + 7 * S) / S)) + 1


def titulo():
    """The menu's 800x600 title overlay: the mask colour everywhere but the
    logo at the top, so that the buttons, the opponent panel and the bottom
    strip drawn under it stay visible."""
    logo, fim = desenhar(800, 180, 400, 14, tamanho=100)
    # the opponent panel's top edge starts at y 128 when it is fully open
    assert fim <= 127, fim
    camada = comum.camada(800, 600)
    camada.alpha_composite(logo, (0, 0))
    return comum.achatar(camada, matte=(26, 74, 38))
