"""The interface pictures of imagens.dat, in the game's object order."""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from . import comum, logotipo, naipes, regras, retratos, texturas
from .comum import MAGENTA

S = 4  # supersampling factor for the small sprites

# Dark walnut of the felt's frame.
NOGUEIRA = (52, 28, 14)


def _placa(w, h, topo, base, borda, brilho, raio, semente, veio=0.0):
    """A bevelled plate with rounded corners and a mid-tone face, on which
    both white and black 8-pixel text read well."""
    W, H = w * S, h * S
    img = comum.camada(W, H)
    forma, d = comum.mascara(W, H)
    comum.retangulo_arredondado(d, (0, 0, W - 1, H - 1), raio * S, fill=255)
    comum.pintar(img, forma, borda)
    face, d = comum.mascara(W, H)
    comum.retangulo_arredondado(d, (S, S, W - 1 - S, H - 1 - S), (raio - 1) * S, fill=255)
    cor = comum.gradiente_linear(W, H, topo, base).astype(np.float32)
    if veio:
        cor *= (1.0 + veio * (texturas.madeira(W, H, semente, (1, 1, 1)) - 1.0))
    comum.pintar(img, face, np.clip(cor, 0, 255).astype(np.uint8))
    # highlight along the top, shade along the bottom
    luz, d = comum.mascara(W, H)
    d.line([(raio * S, 1.6 * S), (W - raio * S, 1.6 * S)], fill=200, width=S)
    comum.pintar(img, luz, brilho)
    sombra, d = comum.mascara(W, H)
    d.line([(raio * S, H - 1.6 * S), (W - raio * S, H - 1.6 * S)], fill=120, width=S)
    comum.pintar(img, sombra, (0, 0, 0))
    return img


def botao():
    """Small plate: polished wood."""
    img = _placa(132, 22, (184, 128, 72), (136, 89, 45), (58, 34, 16), (232, 192, 140), 5, 11, veio=0.6)
    return comum.achatar(comum.reduzir(img, S))


def botao_menu():
    """Main-menu plate: brass with a gold rim and two rivets, set near the ends
    so that the longest label, CONFIGURACOES (x 20 to 122 of the plate),
    keeps clear of them."""
    img = _placa(132, 22, (178, 134, 60), (130, 90, 34), (74, 48, 14), (255, 232, 160), 6, 12)
    d = ImageDraw.Draw(img)
    for x in (4.5, 127.5):
        r = 1.8 * S
        cx, cy = x * S, 11 * S
        d.ellipse([cx - r, cy - r, cx + r, cy + r], fill=(96, 64, 20))
        d.ellipse([cx - r * 0.55 - 0.3 * S, cy - r * 0.55 - 0.3 * S, cx + r * 0.3, cy + r * 0.3], fill=(246, 214, 140))
    return comum.achatar(comum.reduzir(img, S))


def _luz_do_feltro(w, h, moldura):
    """Light on the felt of the panel background, as a factor of its colour:
    a lamp over the upper middle and the shadow the wooden rails cast inward.

    The texts the screens print on this felt come in white, black and red, and
    red is itself a mid tone, so the felt cannot suit all three at once. The
    lamp lights the spot under the opponent card's black heading (which the
    panel squeezes to about x 290..560, y 215..235 of this picture) and falls
    off toward the red taunt below it and the tournament's red names further
    down; the rail shadow darkens the top band where the tournament frames its
    rules in a felt-coloured outline."""
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    d2 = ((x - 430.0) / 330.0) ** 2 + ((y - 205.0) / 105.0) ** 2
    lampada = 0.58 + 0.42 * np.exp(-d2)
    borda = np.minimum(np.minimum(x, w - 1 - x), np.minimum(y, h - 1 - y)) - moldura
    sombra = 1.0 - 0.7 * np.exp(-(np.maximum(borda, 0.0) / 105.0) ** 2)
    return lampada * sombra


def _moldura_fina(arr, semente):
    """A slim frame, three pixels wide, around an HxWx3 array: a walnut edge,
    then a gold line over a darker gold one, as the inner edge of the wider
    frames. The screens that stretch the felt over the whole window print
    close to its edges ("sair" from y 4, the tournament's rules outline at
    y 5, the menu footer from x 10): a wider frame would run under them."""
    h, w = arr.shape[:2]
    mad = texturas.madeira(w, h, semente, NOGUEIRA)
    y, x = np.mgrid[0:h, 0:w]
    dist = np.minimum(np.minimum(x, w - 1 - x), np.minimum(y, h - 1 - y))
    out = arr.copy()
    out[dist == 0] = mad[dist == 0]
    out[dist == 1] = comum.misturar(texturas.OURO, texturas.OURO_CLARO, 0.2)
    out[dist == 2] = texturas.OURO_ESCURO
    return out


def fundo():
    """Panel background: felt under a lamp inside a slim walnut frame.
    Stretched over the whole screen and squeezed into the opponent panel's
    body."""
    w, h = 800, 600
    arr = texturas.feltro(w, h, 21, base=(30, 112, 60), vinheta=0.0)
    # the rails' shadow is deepest in the 12 pixels along the frame, so that the
    # tournament's felt-coloured outline at y 5 stands out from the felt there
    arr = arr * _luz_do_feltro(w, h, 12)[..., None]
    arr = _moldura_fina(arr, 22)
    return comum.rgb(texturas.para_imagem(arr))


_PERFIL = [  # the moulding of the panel's top edge, row by row (22 rows)
    (150, 96, 56), (196, 140, 86), (170, 114, 66), (138, 86, 46), (124, 76, 40), (114, 68, 36),
    (108, 64, 33), (104, 60, 31), (100, 58, 30), (98, 56, 29), (96, 55, 28), (94, 54, 28),
    (92, 52, 27), (90, 51, 26), (86, 48, 24), (80, 44, 22), (246, 214, 140), (222, 182, 96),
    (160, 116, 46), (70, 38, 18), (58, 31, 15), (44, 24, 11),
]


def _moldura_linhas(w, semente):
    """Rows of the top-edge moulding with a faint grain, column-uniform at the
    ends so that stretching it shows no seams."""
    perfil = np.array(_PERFIL, np.float32)[:, None, :].repeat(w, axis=1)
    grao = texturas.madeira(w, 22, semente, (1, 1, 1), contraste=0.5)
    madeira_rows = np.ones((22, 1), bool)
    madeira_rows[16:19] = False  # the gold line stays clean
    # the same walnut as the frame of the panel's body
    nogueira = np.array(NOGUEIRA, np.float32) / np.array(texturas.MADEIRA, np.float32)
    return np.clip(np.where(madeira_rows[..., None], perfil * grao * nogueira, perfil), 0, 255)


def borda_topo():
    return comum.rgb(texturas.para_imagem(_moldura_linhas(64, 31)))


def _canto(direito):
    w, h = 16, 22
    arr = _moldura_linhas(w, 32 if direito else 33)
    img = texturas.para_imagem(arr).convert("RGBA").resize((w * S, h * S), Image.NEAREST)
    forma, d = comum.mascara(w * S, h * S)
    # rounded outer top corner
    r = 12 * S
    if direito:
        d.rounded_rectangle([-r, 0, w * S - 1, h * S + r], radius=r, fill=255)
    else:
        d.rounded_rectangle([0, 0, w * S + r, h * S + r], radius=r, fill=255)
    out = comum.camada(w * S, h * S)
    out.paste(img, (0, 0), forma)
    # a gold bead following the curve
    perfil, d = comum.mascara(w * S, h * S)
    if direito:
        d.arc([-2 * r + 2.5 * S, 2.5 * S, w * S - 1 - 2.5 * S, 2 * r], 270, 360, fill=255, width=int(1.2 * S))
    else:
        d.arc([2.5 * S, 2.5 * S, 2 * r, 2 * r], 180, 270, fill=255, width=int(1.2 * S))
    comum.pintar(out, comum.intersecao(perfil, forma), (236, 200, 120, 170))
    return comum.achatar(comum.reduzir(out, S), matte=(40, 100, 45))


def canto_direito():
    return _canto(True)


def canto_esquerdo():
    return _canto(False)


def barra():
    """The sliding bar, stretched sideways: honey wood between two gold lines.
    The settings rows print their controls on it, white and black under the
    pointer, and the opponent panel's bar runs under half of "AMISTOSO": a
    mid tone keeps both colours readable. The red delay line of the speed row
    is the price: red is a mid tone too, and reads on this wood by its hue
    alone.

    Its trims, a dark edge and a gold line at the top and at the bottom, keep
    to the outer two rows: the outlined delay line reaches row 16 of the bar,
    three rows clear of them."""
    w, h = 64, 22
    arr = texturas.madeira(w, h, 41, (144, 96, 52), contraste=0.7)
    # the same tone along the whole length, wherever a label falls on it
    arr *= arr.mean(axis=(0, 1), keepdims=True) / arr.mean(axis=0, keepdims=True)
    arr[0] = (30, 16, 8)
    arr[1] = (222, 182, 96)
    arr[-2] = (222, 182, 96)
    arr[-1] = (30, 16, 8)
    return comum.rgb(texturas.para_imagem(arr))


def painel_mensagem():
    """Message panel: a green-grey slab, like a worn jade tile, inside a double
    gold rim. It carries white texts (the calls, "Pensando...", the restart
    prompt, the jogo and queda messages) and the black "Aperte ESPACO para
    terminar", so its face keeps a mid tone wherever a text row falls
    (relative luminance 0.16 to 0.20): about 4.5:1 for either colour.

    Drawn at x 290, it holds its longest line, the tournament hint "Se o
    computador ganhar mais uma perde o torneio" from x 300 to 608, with at
    least three clear pixels of face on either side: the rim and the inner
    line keep to the outer 7 pixels (the line on the seventh), and the slab
    runs 330 pixels wide, past the hint's end."""
    w, h = 330, 110
    W, H = w * S, h * S
    img = comum.camada(W, H)
    forma, d = comum.mascara(W, H)
    comum.retangulo_arredondado(d, (0, 0, W - 1, H - 1), 12 * S, fill=255)
    comum.pintar(img, forma, (52, 34, 14))
    aro, d = comum.mascara(W, H)
    comum.retangulo_arredondado(d, (1.5 * S, 1.5 * S, W - 1 - 1.5 * S, H - 1 - 1.5 * S), 10.5 * S, fill=255)
    comum.pintar(img, aro, comum.gradiente_linear(W, H, (246, 214, 140), (170, 124, 50)))
    dentro, d = comum.mascara(W, H)
    comum.retangulo_arredondado(d, (4 * S, 4 * S, W - 1 - 4 * S, H - 1 - 4 * S), 8.5 * S, fill=255)
    # a soft sheen over the upper middle, falling off a little toward the ends
    comum.pintar(img, dentro, comum.gradiente_radial(W, H, W * 0.5, H * 0.3, W * 0.6, (92, 130, 106), (78, 116, 94),
                                                     ry=H * 1.1))
    # the inner line and the suit ornaments in a dark bronze: gold would be
    # lost on this tone
    linha, d = comum.mascara(W, H)
    comum.retangulo_arredondado(d, (6 * S, 6 * S, W - 1 - 6 * S, H - 1 - 6 * S), 7 * S, outline=255,
                                width=int(0.8 * S))
    comum.pintar(img, linha, (60, 44, 18, 170))
    # small suit ornaments in the corners of the inner line
    dd = ImageDraw.Draw(img)
    for (x, y), n in zip(((16, 16), (w - 16, 16), (16, h - 16), (w - 16, h - 16)),
                         (naipes.ESPADAS, naipes.COPAS, naipes.PAUS, naipes.OUROS)):
        naipes.desenhar(dd, n, x * S, y * S, 7 * S, (60, 44, 18))
    return comum.achatar(comum.reduzir(img, S))


def seta():
    """Round button with an arrow pointing left."""
    w = 31
    W = w * S
    img = comum.camada(W, W)
    c = W / 2.0
    m, d = comum.mascara(W, W)
    d.ellipse([0.5 * S, 0.5 * S, W - 0.5 * S, W - 0.5 * S], fill=255)
    comum.pintar(img, m, (70, 44, 14))
    m2, d = comum.mascara(W, W)
    d.ellipse([1.5 * S, 1.5 * S, W - 1.5 * S, W - 1.5 * S], fill=255)
    comum.pintar(img, m2, comum.gradiente_linear(W, W, (255, 230, 150), (168, 120, 44)))
    m3, d = comum.mascara(W, W)
    d.ellipse([4 * S, 4 * S, W - 4 * S, W - 4 * S], fill=255)
    comum.pintar(img, m3, comum.gradiente_radial(W, W, c, c * 0.7, W * 0.5, (44, 120, 62), (14, 56, 26)))
    flecha, d = comum.mascara(W, W)
    d.polygon([(8.0 * S, c), (17.5 * S, 8.5 * S), (17.5 * S, 12.8 * S), (23.5 * S, 12.8 * S), (23.5 * S, 18.2 * S),
               (17.5 * S, 18.2 * S), (17.5 * S, 22.5 * S)], fill=255)
    comum.sombra(img, flecha, (0.6 * S, 0.8 * S), 0.6 * S, 0.6)
    comum.pintar(img, flecha, (250, 244, 224))
    return comum.achatar(comum.reduzir(img, S), matte=(40, 100, 45))


def fechar():
    """Close icon: a red tile with a white cross."""
    w, h = 20, 16
    W, H = w * S, h * S
    img = comum.camada(W, H)
    m, d = comum.mascara(W, H)
    comum.retangulo_arredondado(d, (0, 0, W - 1, H - 1), 4 * S, fill=255)
    comum.pintar(img, m, (90, 12, 12))
    m2, d = comum.mascara(W, H)
    comum.retangulo_arredondado(d, (1 * S, 1 * S, W - 1 - S, H - 1 - S), 3 * S, fill=255)
    comum.pintar(img, m2, comum.gradiente_linear(W, H, (236, 86, 72), (160, 24, 24)))
    x, d = comum.mascara(W, H)
    lw = int(2.2 * S)
    d.line([(6 * S, 4 * S), (14 * S, 12 * S)], fill=255, width=lw)
    d.line([(14 * S, 4 * S), (6 * S, 12 * S)], fill=255, width=lw)
    comum.pintar(img, x, (255, 250, 244))
    return comum.achatar(comum.reduzir(img, S), matte=(60, 60, 60))


def cursor():
    """Arrow pointer with its hot spot at the top-left pixel, drawn pixel-exact
    (no soft edges: a pointer must be crisp)."""
    w, h = 16, 24
    img = Image.new("RGB", (w, h), MAGENTA)
    d = ImageDraw.Draw(img)
    pts = [(0, 0), (0, 17), (4, 13), (7, 20), (10, 19), (7, 12), (12, 12)]
    d.polygon(pts, fill=(255, 255, 255), outline=(0, 0, 0))
    # a dark right/bottom edge gives the arrow some depth on light pictures
    d.line([(1, 16), (4, 13)], fill=(0, 0, 0))
    return img


def campeao():
    """The champion's trophy."""
    w, h = 180, 240
    W, H = w * S, h * S
    img = comum.camada(W, H)
    cx = W / 2.0
    ouro = comum.gradiente_linear(W, H, (255, 238, 160), (150, 96, 24), angulo=0)
    ouro_v = comum.gradiente_linear(W, H, (255, 228, 140), (170, 110, 30), angulo=90)
    brilho = comum.gradiente_radial(W, H, cx - 18 * S, 60 * S, 70 * S, (255, 248, 214), (196, 142, 40))
    # rays behind the cup
    raios, d = comum.mascara(W, H)
    for k in range(16):
        a = 2 * math.pi * k / 16
        a2 = a + 0.09
        r = 110 * S
        d.polygon([(cx, 90 * S), (cx + r * math.cos(a), 90 * S + r * math.sin(a)),
                   (cx + r * math.cos(a2), 90 * S + r * math.sin(a2))], fill=255)
    halo, d = comum.mascara(W, H)
    d.ellipse([cx - 82 * S, 8 * S, cx + 82 * S, 172 * S], fill=255)
    comum.pintar(img, comum.intersecao(raios, halo),
                 comum.gradiente_radial(W, H, cx, 90 * S, 82 * S, (255, 246, 190), (224, 168, 60)))
    contorno = (96, 60, 10)

    def peca(desenho, cor, sombra=True):
        m, d = comum.mascara(W, H)
        desenho(d)
        b = m.filter(ImageFilter.MaxFilter(2 * S + 1))
        comum.pintar(img, b, contorno)
        comum.pintar(img, m, cor)
        if sombra:
            luz = comum.deslocar(m, -6 * S, -2 * S)
            comum.sombrear_dentro(img, m, luz, 4 * S, 0.35, (90, 50, 0))
        return m

    # handles
    for lado in (-1, 1):
        def alca(d, lado=lado):
            box = [cx + lado * 40 * S - 22 * S, 36 * S, cx + lado * 40 * S + 22 * S, 96 * S]
            d.arc(box, 270 if lado > 0 else 90, 90 if lado > 0 else 270, fill=255, width=int(7 * S))
        peca(alca, ouro_v)
    # cup bowl
    peca(lambda d: d.chord([cx - 52 * S, -30 * S, cx + 52 * S, 120 * S], 0, 180, fill=255), brilho)
    peca(lambda d: d.rectangle([cx - 52 * S, 38 * S, cx + 52 * S, 46 * S], fill=255), ouro_v, False)
    # rim
    peca(lambda d: d.ellipse([cx - 54 * S, 32 * S, cx + 54 * S, 48 * S], fill=255), ouro, False)
    peca(lambda d: d.ellipse([cx - 48 * S, 35 * S, cx + 48 * S, 45 * S], fill=255), (150, 96, 24), False)
    # stem and knot
    peca(lambda d: d.polygon([(cx - 8 * S, 118 * S), (cx + 8 * S, 118 * S), (cx + 6 * S, 150 * S),
                              (cx - 6 * S, 150 * S)], fill=255), ouro)
    peca(lambda d: d.ellipse([cx - 14 * S, 128 * S, cx + 14 * S, 142 * S], fill=255), ouro)
    peca(lambda d: d.polygon([(cx - 6 * S, 150 * S), (cx + 6 * S, 150 * S), (cx + 30 * S, 170 * S),
                              (cx - 30 * S, 170 * S)], fill=255), ouro)
    # a spade medallion on the bowl
    med, d = comum.mascara(W, H)
    d.ellipse([cx - 17 * S, 62 * S, cx + 17 * S, 96 * S], fill=255)
    comum.pintar(img, med, (150, 20, 30))
    d2 = ImageDraw.Draw(img)
    naipes.desenhar(d2, naipes.ESPADAS, cx, 79 * S, 22 * S, (255, 236, 170))
    # plinth of dark wood with a plaque
    peca(lambda d: d.rectangle([cx - 46 * S, 170 * S, cx + 46 * S, 182 * S], fill=255),
         comum.gradiente_linear(W, H, (120, 70, 36), (70, 38, 18)), False)
    peca(lambda d: d.rectangle([cx - 56 * S, 182 * S, cx + 56 * S, 232 * S], fill=255),
         comum.gradiente_linear(W, H, (110, 62, 30), (54, 28, 12)), False)
    peca(lambda d: d.rectangle([cx - 44 * S, 192 * S, cx + 44 * S, 222 * S], fill=255), ouro_v, False)
    f = comum.fonte("serif-bold", 17 * S)
    comum.texto_centralizado(d2, cx, 196 * S, "CAMPEAO", f, (80, 44, 6))
    # sparkles
    for x, y, r in ((34, 30, 7), (150, 52, 5), (140, 118, 6), (26, 108, 4), (158, 16, 4)):
        st, d = comum.mascara(W, H)
        X, Y, R = x * S, y * S, r * S
        d.polygon([(X, Y - R), (X + R * 0.22, Y - R * 0.22), (X + R, Y), (X + R * 0.22, Y + R * 0.22), (X, Y + R),
                   (X - R * 0.22, Y + R * 0.22), (X - R, Y), (X - R * 0.22, Y - R * 0.22)], fill=255)
        comum.pintar(img, st, (255, 252, 230))
    return comum.achatar(comum.reduzir(img, S))


OBJETOS = (
    ("IMG_BOTAO", botao),
    ("IMG_BOTAO_MENU", botao_menu),
    ("IMG_FUNDO", fundo),
    ("IMG_BORDA_TOPO", borda_topo),
    ("IMG_CANTO_DIREITO", canto_direito),
    ("IMG_CANTO_ESQUERDO", canto_esquerdo),
    ("IMG_BARRA", barra),
    ("IMG_PAINEL_MENSAGEM", painel_mensagem),
    ("IMG_SETA", seta),
    ("IMG_FECHAR", fechar),
    ("IMG_TITULO", logotipo.titulo),
    ("IMG_MALANDRO", retratos.malandro),
    ("IMG_MASTER", retratos.master),
    ("IMG_VANTRILINHA", retratos.vantrilinha),
    ("IMG_REGRAS", regras.pagina),  # from the text in the data folder
    ("IMG_CURSOR", cursor),
    ("IMG_CAMPEAO", campeao),
)


def objeto(k, dados):
    """Object k of imagens.dat; `dados` is the data folder."""
    nome, fn = OBJETOS[k]
    return fn(dados) if fn is regras.pagina else fn()
