"""The opening: a still title picture (object 0) and a short animation
(objects 1 to 21) in which the table lights up and the four top cards fly
out of the deck, turn over and settle in a fan at the left. The last frame
is also the menu's background, so it keeps the button column, the opponent
panel and the bottom strip calm.

The pictures are stored LZSS-compressed, which only finds repeats in the
last 4 KB. The felt is therefore built so that most of each row repeats
exactly: a row-wise light level plus a woven pattern with an 8-pixel period,
and the side shading only near the edges.
"""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from . import cartas, comum, logotipo, naipes, texturas

W, H = 800, 600
QUADROS = 22

# The four top cards, strongest first, as (face index, rank, suit).
MANILHAS = ((11, "4", naipes.PAUS), (20, "7", naipes.COPAS), (25, "A", naipes.ESPADAS), (22, "7", naipes.OUROS))
# Where they rest in the menu: a fan turning about a point below the cards,
# kept left of the button column (x 200).
PIVO, RAIO, ESCALA_LEQUE = (105, 410), 100, 0.92
LEQUE = [(PIVO[0] + RAIO * math.sin(math.radians(a)), PIVO[1] - RAIO * math.cos(math.radians(a)), -a)
         for a in (-18, -6, 6, 18)]
MONTE = (400, 300)  # the deck in the middle of the table during the animation

RIM_TOPO, RIM_BASE = 14, 552


def _mesa(luz):
    """The felt, at light level `luz` (0 dark .. 1 full), as an HxWx3 float
    array. Rows vary by a vertical light profile; within a row the colour
    repeats every 8 pixels except near the left and right edges."""
    y = np.arange(H, dtype=np.float32)
    perfil = 1.0 - 0.55 * (np.abs(y - 290) / 330.0) ** 1.6
    x = np.arange(W, dtype=np.float32)
    borda = np.clip(1 - np.minimum(x, W - 1 - x) / 150.0, 0, 1) ** 2
    base = np.array((34, 104, 48), np.float32)
    # the weave: a tiny diagonal twill, the same for every 8x8 block
    i, j = np.mgrid[0:8, 0:8]
    trama = np.where(((i + j) % 4) < 2, 2.5, -2.5) + np.where((i - j) % 8 == 0, 2.0, 0.0)
    trama = np.tile(trama, (H // 8 + 1, W // 8))[:H, :W].astype(np.float32)
    nivel = perfil[:, None] * (1.0 - 0.45 * borda[None, :])
    cor = base[None, None, :] * nivel[..., None] + trama[..., None] * nivel[..., None]
    return np.round(cor * luz)


def _aros(arr, luz, entrada=1.0):
    """Wooden rails along the top and bottom of the table; with `entrada`
    below 1 they are still sliding in from the screen's edges."""
    topo = int(round(RIM_TOPO * entrada))
    base = H - int(round((H - RIM_BASE) * entrada))
    for y0, y1, semente, alto in ((0, topo, 61, True), (base, H, 62, False)):
        h = (RIM_TOPO if alto else H - RIM_BASE)
        mad = texturas.madeira(W, h, semente, (92, 50, 26), 0.8)
        t = np.linspace(0, 1, h, dtype=np.float32)[:, None, None]
        if alto:
            bevel = 1.15 - 0.45 * t
        else:
            bevel = 0.8 + 0.5 * np.exp(-((t - 0.25) / 0.2) ** 2) - 0.25 * t
        trilho = mad * bevel * luz
        if y1 > y0:
            arr[y0:y1] = trilho[h - (y1 - y0):] if alto else trilho[:y1 - y0]
    ouro = np.array((214, 172, 86), np.float32) * luz
    if topo > 0:
        arr[topo:topo + 1] = ouro
        arr[topo + 1:topo + 3] *= 0.55
    if base < H:
        arr[base - 1:base] = ouro
        arr[base - 4:base - 1] *= np.array([0.85, 0.7, 0.55], np.float32)[:, None, None]
    return arr


def _rgba_carta(rgb):
    """A card picture with its mask colour turned into transparency, the
    transparent pixels carrying the border colour so that rotation leaves no
    coloured fringe."""
    arr = np.asarray(rgb.convert("RGBA")).copy()
    magenta = (arr[:, :, 0] == 255) & (arr[:, :, 1] == 0) & (arr[:, :, 2] == 255)
    arr[magenta] = (96, 96, 104, 0)
    return Image.fromarray(arr, "RGBA")


def _colocar(base, carta, cx, cy, angulo, escala_x=1.0, escala=1.0, sombra=0.45, altura=1.0):
    """Draw an RGBA card onto RGBA `base` centred at (cx, cy), turned by
    `angulo` degrees, squeezed horizontally by `escala_x` (a card turning
    over), with a soft shadow that grows with `altura`."""
    f = 2
    w, h = carta.size
    big = carta.resize((int(w * f * escala * max(escala_x, 0.02)), int(h * f * escala)), Image.BICUBIC)
    big = big.rotate(angulo, resample=Image.BICUBIC, expand=True)
    img = big.resize((max(1, big.width // f), max(1, big.height // f)), Image.BOX)
    x0, y0 = int(round(cx - img.width / 2)), int(round(cy - img.height / 2))
    if sombra > 0:
        m = Image.new("L", base.size, 0)
        m.paste(img.getchannel("A"), (x0 + int(4 * altura), y0 + int(6 * altura)))
        m = m.filter(ImageFilter.GaussianBlur(2.5 + 3 * altura)).point(lambda v: int(v * sombra))
        comum.pintar(base, m, (0, 10, 0))
    if x0 >= 0 and y0 >= 0:
        base.alpha_composite(img, (x0, y0))
    else:  # partly off the picture: alpha_composite takes no negative offset
        camada = comum.camada(*base.size)
        camada.paste(img, (x0, y0))
        base.alpha_composite(camada)


def _monte(base, cx, cy, verso, n=10, sombra=0.5):
    for k in range(n):
        _colocar(base, verso, cx - k * 0.6, cy - k * 0.8, 0, sombra=sombra if k == 0 else 0.0)


def _suave(t):
    t = min(max(t, 0.0), 1.0)
    return t * t * (3 - 2 * t)


def _saida(t):
    t = min(max(t, 0.0), 1.0)
    return 1 - (1 - t) ** 3


def _cena_mesa(k, lista_cartas):
    """Frame k (1..21) of the animation as an RGB picture."""
    luz = 0.3 + 0.7 * _suave((k - 1) / 7.0)
    arr = _aros(_mesa(luz), luz, _saida(k / 5.0))
    base = texturas.para_imagem(arr).convert("RGBA")
    verso = _rgba_carta(lista_cartas[cartas.VERSO])
    faces = [_rgba_carta(lista_cartas[idx]) for idx, _, _ in MANILHAS]
    # the deck comes into the light, then leaves toward the lower left once
    # the fan is out
    saida_monte = _saida((k - 16) / 5.0)
    mx = MONTE[0] + (66 - MONTE[0]) * saida_monte
    my = MONTE[1] + (478 - MONTE[1]) * saida_monte
    # ... after dropping onto the table in the first frames
    my -= 460 * (1 - _saida((k - 0.5) / 3.0))
    if k < 21:
        _monte(base, mx, my, verso)
    else:
        _monte(base, 66, 478, verso)
    # each card leaves the deck in turn, flies, turns over and lands
    for i in range(4):
        inicio, duracao = 3 + 2.6 * i, 8.0
        t = (k - inicio) / duracao
        if t <= 0:
            continue
        t = min(t, 1.0) if k < 21 else 1.0
        e = _saida(t)
        fx, fy, fa = LEQUE[i]
        ox, oy = MONTE
        # a curved path: up and out, then down into the fan
        cx = ox + (fx - ox) * e
        cy = oy + (fy - oy) * e - 70 * math.sin(math.pi * e) * (1 - 0.3 * i)
        ang = fa * e + 200 * (1 - e) * (1 if i % 2 else -1) * (1 - e)
        virada = math.cos(math.pi * min(max((t - 0.12) / 0.45, 0.0), 1.0))
        carta = verso if virada > 0 else faces[i]
        escala = ESCALA_LEQUE + (1.0 - ESCALA_LEQUE) * (1 - e) + 0.25 * math.sin(math.pi * e)
        _colocar(base, carta, cx, cy, ang, escala_x=abs(virada), escala=escala, altura=1.0 + 2.5 * math.sin(math.pi * e))
    return base.convert("RGB")


def _titulo_inicial(lista_cartas):
    """The still picture: the logo over the lit table with the four top
    cards fanned below it and an invitation to go on."""
    arr = _aros(_mesa(0.62), 0.62)
    base = texturas.para_imagem(arr).convert("RGBA")
    # a pool of warm light behind the logo
    halo = Image.new("L", (W, H), 0)
    ImageDraw.Draw(halo).ellipse([150, 40, 650, 300], fill=255)
    comum.pintar(base, halo.filter(ImageFilter.GaussianBlur(60)).point(lambda v: v * 45 // 255), (255, 220, 140))
    logo, fim = logotipo.desenhar(W, 240, 400, 52, tamanho=132)
    base.alpha_composite(logo)
    faces = [_rgba_carta(lista_cartas[idx]) for idx, _, _ in MANILHAS]
    for i, face in enumerate(faces):
        a = 27 - 18 * i
        cx = 400 + (i - 1.5) * 62
        cy = 392 + abs(i - 1.5) ** 2 * 7
        _colocar(base, face, cx, cy, a, escala=1.2, altura=1.2)
    d = ImageDraw.Draw(base)
    f = comum.fonte("carlito-bold", 22)
    texto = "Clique ou aperte ENTER para comecar"
    comum.texto_centralizado(d, 401, 511, texto, f, (10, 30, 12))
    comum.texto_centralizado(d, 400, 509, texto, f, (250, 236, 196))
    return base.convert("RGB")


def quadro(k, lista_cartas):
    """Object k of videos.dat."""
    img = _titulo_inicial(lista_cartas) if k == 0 else _cena_mesa(k, lista_cartas)
    return comum.rgb(img)
