"""The deck: 40 faces and one back, 90x139 each, in the game's face order.

Face index = rank base + suit column; bases '2' 0, '3' 4, '4' 8, '5' 12,
'6' 16, '7' 20, A 24, J 29, K 33, Q 37; columns suit 2 -> 0, 3 -> 1, 4 -> 2,
1 -> 3. Index 28 is the back.
"""

import math

import numpy as np
from PIL import Image, ImageDraw

from . import comum, figuras, naipes

LARGURA, ALTURA = 90, 139
RAIO = 6.0
S = 6  # supersampling factor

BASE = {"2": 0, "3": 4, "4": 8, "5": 12, "6": 16, "7": 20, "A": 24, "J": 29, "K": 33, "Q": 37}
COLUNA = {2: 0, 3: 1, 4: 2, 1: 3}
VERSO = 28

FUNDO_CARTA = (253, 252, 247)
BORDA = (96, 96, 104)


def indice(valor, naipe):
    return BASE[valor] + COLUNA[naipe]


def ordem():
    """(index, rank, suit) of the 41 objects; rank None for the back."""
    tabela = {indice(v, n): (v, n) for v in BASE for n in COLUNA}
    return [(k,) + tabela.get(k, (None, None)) for k in range(41)]


# Pip centres in final pixels; a pip below the middle row stands upside down.
_XL, _XC, _XR = 28.5, 45.0, 61.5
_YT, _YM, _YB = 30.0, 69.5, 109.0
_Y7 = (_YT + _YM) / 2.0
LAYOUT = {
    "2": [(_XC, _YT), (_XC, _YB)],
    "3": [(_XC, _YT), (_XC, _YM), (_XC, _YB)],
    "4": [(_XL, _YT), (_XR, _YT), (_XL, _YB), (_XR, _YB)],
    "5": [(_XL, _YT), (_XR, _YT), (_XC, _YM), (_XL, _YB), (_XR, _YB)],
    "6": [(_XL, _YT), (_XR, _YT), (_XL, _YM), (_XR, _YM), (_XL, _YB), (_XR, _YB)],
    "7": [(_XL, _YT), (_XR, _YT), (_XC, _Y7), (_XL, _YM), (_XR, _YM), (_XL, _YB), (_XR, _YB)],
}
PIP = 19.0


def _forma_carta():
    m, d = comum.mascara(LARGURA * S, ALTURA * S)
    comum.retangulo_arredondado(d, (0, 0, LARGURA * S - 1, ALTURA * S - 1), RAIO * S, fill=255)
    return m


def _base_carta():
    img = comum.camada(LARGURA * S, ALTURA * S)
    forma = _forma_carta()
    comum.pintar(img, forma, BORDA)
    m, d = comum.mascara(LARGURA * S, ALTURA * S)
    comum.retangulo_arredondado(d, (S * 1.0, S * 1.0, LARGURA * S - 1 - S * 1.0, ALTURA * S - 1 - S * 1.0),
                                (RAIO - 1.0) * S, fill=255)
    comum.pintar(img, m, FUNDO_CARTA)
    return img, forma


def _indice_canto(img, valor, naipe):
    """Rank and suit in the top-left corner and, turned, in the bottom-right."""
    cor = naipes.cor_do_naipe(naipe)
    canto = comum.camada(18 * S, 34 * S)
    d = ImageDraw.Draw(canto)
    f = comum.fonte("carlito-bold", 18.5 * S)
    texto = valor
    larg = d.textlength(texto, font=f)
    bb = d.textbbox((0, 0), texto, font=f)
    # cap top at y = 4
    d.text((9.5 * S - larg / 2.0, 4.0 * S - bb[1]), texto, font=f, fill=cor)
    naipes.desenhar(d, naipe, 9.5 * S, 24.5 * S, 9.5 * S, cor)
    img.alpha_composite(canto, (0, 0))
    img.alpha_composite(canto.rotate(180), (LARGURA * S - canto.width, ALTURA * S - canto.height))


def _pips(img, valor, naipe):
    d = ImageDraw.Draw(img)
    for x, y in LAYOUT[valor]:
        naipes.desenhar(d, naipe, x * S, y * S, PIP * S, invertido=y > _YM + 0.1)


def _as(img, naipe):
    d = ImageDraw.Draw(img)
    cx, cy = 45.0 * S, 69.5 * S
    if naipe == naipes.ESPADAS:
        # The ace of spades carries the deck's ornament: a ring of leaves
        # around an oversized spade.
        for k in range(24):
            a = 2 * math.pi * k / 24
            rx, ry = 31 * S, 38 * S
            x, y = cx + rx * math.cos(a), cy + ry * math.sin(a)
            r = 2.1 * S
            d.ellipse([x - r, y - r * 1.5, x + r, y + r * 1.5], fill=(168, 140, 70))
        d.ellipse([cx - 27 * S, cy - 34 * S, cx + 27 * S, cy + 34 * S], outline=(168, 140, 70), width=int(0.9 * S))
        naipes.desenhar(d, naipe, cx, cy + 1 * S, 52 * S)
        # white inlay line inside the blade
        m, dm = comum.mascara(img.width, img.height)
        naipes.desenhar(dm, naipe, cx, cy + 1 * S, 52 * S, 255)
        m2, dm2 = comum.mascara(img.width, img.height)
        naipes.desenhar(dm2, naipe, cx, cy + 1 * S, 44 * S, 255)
        m3, dm3 = comum.mascara(img.width, img.height)
        naipes.desenhar(dm3, naipe, cx, cy + 1 * S, 41 * S, 255)
        linha = comum.subtrair(m2, m3)
        comum.pintar(img, comum.intersecao(linha, m), (235, 228, 205))
        naipes.desenhar(d, naipe, cx, cy + 1 * S, 12 * S, (235, 228, 205))
    else:
        naipes.desenhar(d, naipe, cx, cy, 44 * S)


def face(valor, naipe):
    img, forma = _base_carta()
    if valor in ("J", "Q", "K"):
        figuras.desenhar(img, valor, naipe, S, (15.5, 14.0, 74.5, 125.0))
    elif valor == "A":
        _as(img, naipe)
    else:
        _pips(img, valor, naipe)
    _indice_canto(img, valor, naipe)
    return _finalizar(img, forma)


def _finalizar(img, forma):
    # nothing may spill outside the card's shape
    a = np.minimum(np.asarray(img)[:, :, 3], np.asarray(forma))
    img.putalpha(Image.fromarray(a, "L"))
    return comum.achatar(comum.reduzir(img, S))


def verso():
    img, forma = _base_carta()
    W, H = LARGURA * S, ALTURA * S
    vermelho = (150, 22, 38)
    escuro = (112, 12, 26)
    claro = (196, 70, 82)
    ouro = (214, 178, 92)
    m, d = comum.mascara(W, H)
    ins = 5.0 * S
    comum.retangulo_arredondado(d, (ins, ins, W - 1 - ins, H - 1 - ins), 3.5 * S, fill=255)
    comum.pintar(img, m, comum.gradiente_radial(W, H, W / 2, H / 2, W * 0.75, vermelho, escuro, ry=H * 0.6))
    # lattice of fine diagonals
    trelica, dt = comum.mascara(W, H)
    passo = 7.0 * S
    for k in range(-30, 30):
        x0 = k * passo
        dt.line([(x0, 0), (x0 + H, H)], fill=255, width=int(0.9 * S))
        dt.line([(x0 + H, 0), (x0, H)], fill=255, width=int(0.9 * S))
    comum.pintar(img, comum.intersecao(trelica, m), claro + (150,))
    # little diamonds where the lines cross
    dd = ImageDraw.Draw(img)
    for i in range(-20, 40):
        for j in range(-20, 40):
            x = W / 2 + (i - j) * passo / 2
            y = H / 2 + (i + j) * passo / 2
            if ins + 3 * S < x < W - ins - 3 * S and ins + 3 * S < y < H - ins - 3 * S:
                r = 1.1 * S
                dd.polygon([(x, y - r), (x + r, y), (x, y + r), (x - r, y)], fill=(228, 120, 120))
    # gold frame line inside the red field
    fr, df = comum.mascara(W, H)
    i2 = ins + 2.2 * S
    comum.retangulo_arredondado(df, (i2, i2, W - 1 - i2, H - 1 - i2), 2.5 * S, outline=255, width=int(0.9 * S))
    comum.pintar(img, fr, ouro)
    # centre medallion with the four suits
    cx, cy = W / 2, H / 2
    med, dmed = comum.mascara(W, H)
    dmed.ellipse([cx - 25 * S, cy - 31 * S, cx + 25 * S, cy + 31 * S], fill=255)
    comum.sombra(img, med, (0, 0.8 * S), 2 * S, 0.5)
    comum.pintar(img, med, ouro)
    med2, dmed2 = comum.mascara(W, H)
    dmed2.ellipse([cx - 22.5 * S, cy - 28.5 * S, cx + 22.5 * S, cy + 28.5 * S], fill=255)
    comum.pintar(img, med2, comum.gradiente_radial(W, H, cx, cy - 6 * S, 30 * S, (170, 30, 48), (100, 10, 24)))
    med3, dmed3 = comum.mascara(W, H)
    dmed3.ellipse([cx - 20.5 * S, cy - 26.5 * S, cx + 20.5 * S, cy + 26.5 * S], outline=255, width=int(0.7 * S))
    comum.pintar(img, med3, ouro)
    d2 = ImageDraw.Draw(img)
    creme = (246, 232, 196)
    naipes.desenhar(d2, naipes.ESPADAS, cx, cy - 14 * S, 11 * S, creme)
    naipes.desenhar(d2, naipes.COPAS, cx, cy + 14 * S, 11 * S, creme)
    naipes.desenhar(d2, naipes.PAUS, cx - 10 * S, cy, 10.5 * S, creme)
    naipes.desenhar(d2, naipes.OUROS, cx + 10 * S, cy, 11 * S, creme)
    return _finalizar(img, forma)


def gerar():
    """The 41 pictures in datafile order."""
    out = []
    for k, valor, naipe in ordem():
        out.append(verso() if valor is None else face(valor, naipe))
    return out


def uma(k):
    """Object k of the cards datafile."""
    _, valor, naipe = ordem()[k]
    return verso() if valor is None else face(valor, naipe)
