"""Court figures (J, Q, K): a double-headed bust in a frame, as on French
pattern cards. The upper half is drawn once and repeated upside down.

Shapes are given in final-card pixels inside a half panel 59 wide; every
coloured shape gets a thin dark outline, which keeps the figure readable at
90x139.
"""

import math

from PIL import ImageDraw, ImageFilter

from . import comum, naipes

CONTORNO = (34, 30, 40)
PELE = (250, 222, 190)
PELE_SOMBRA = (226, 180, 146)
OURO = (236, 190, 58)
OURO_ESCURO = (176, 128, 30)
VERMELHO = (200, 34, 44)
AZUL = (36, 70, 160)
AMARELO = (240, 196, 56)
BRANCO = (250, 248, 240)
ACO = (214, 220, 230)
FUNDO = (251, 246, 230)

# robe, cape, trim colours and hair by suit, so that the four figures of a
# rank are told apart at a glance
PALETA = {
    naipes.COPAS: (VERMELHO, AZUL, AMARELO, (214, 170, 60)),
    naipes.OUROS: (VERMELHO, AMARELO, AZUL, (122, 74, 36)),
    naipes.ESPADAS: (AZUL, VERMELHO, AMARELO, (60, 50, 46)),
    naipes.PAUS: (AZUL, AMARELO, VERMELHO, (150, 70, 40)),
}


class Meia:
    """The upper half panel, drawn at S times its final size."""

    def __init__(self, w, h, s):
        self.s = s
        self.w, self.h = w, h
        self.img = comum.camada(int(round(w * s)), int(round(h * s)))
        self.raio_contorno = max(1, int(round(0.42 * s)))

    def p(self, pts):
        return [(x * self.s, y * self.s) for x, y in pts]

    def mascara(self):
        return comum.mascara(self.img.width, self.img.height)

    def forma(self, desenho, cor, contorno=True):
        m, d = self.mascara()
        desenho(d)
        if contorno:
            borda = m.filter(ImageFilter.MaxFilter(2 * self.raio_contorno + 1))
            comum.pintar(self.img, borda, CONTORNO)
        comum.pintar(self.img, m, cor)
        return m

    def poligono(self, pts, cor, contorno=True):
        return self.forma(lambda d: d.polygon(self.p(pts), fill=255), cor, contorno)

    def elipse(self, cx, cy, rx, ry, cor, contorno=True):
        s = self.s
        return self.forma(lambda d: d.ellipse([(cx - rx) * s, (cy - ry) * s, (cx + rx) * s, (cy + ry) * s], fill=255),
                          cor, contorno)

    def linha(self, pts, cor, largura=0.5):
        d = ImageDraw.Draw(self.img)
        d.line(self.p(pts), fill=cor, width=max(1, int(round(largura * self.s))), joint="curve")

    def ponto(self, cx, cy, r, cor):
        d = ImageDraw.Draw(self.img)
        s = self.s
        d.ellipse([(cx - r) * s, (cy - r) * s, (cx + r) * s, (cy + r) * s], fill=cor)

    def sombra_em(self, m, dx, dy, opacidade=0.28):
        """Darken the part of mask m away from the light (upper left)."""
        luz = comum.deslocar(m, -dx * self.s, -dy * self.s)
        comum.sombrear_dentro(self.img, m, luz, 0.8 * self.s, opacidade)


def _arco(cx, cy, rx, ry, a0, a1, n=24):
    return [(cx + rx * math.cos(math.radians(a0 + (a1 - a0) * i / n)),
             cy + ry * math.sin(math.radians(a0 + (a1 - a0) * i / n))) for i in range(n + 1)]


def _corpo(m, valor, robe, capa, friso):
    W, H = m.w, m.h
    cx = W / 2.0
    # torso and sleeves
    mt = m.poligono([(13.5, H + 1), (13.5, 36), (20, 31), (39, 31), (45.5, 36), (45.5, H + 1)], robe)
    m.sombra_em(mt, 2.0, 1.0)
    for lado in (-1, 1):
        x = cx + lado * 20.5
        manga = m.poligono([(x - 3.6 * lado, 40), (x + 3.0 * lado, 41.5), (x + 3.2 * lado, H + 1),
                            (x - 3.0 * lado, H + 1)], comum.escurecer(capa, 0.18))
        m.sombra_em(manga, 1.0 * lado, 1.0, 0.22)
        for y in (45.5, 49.5, 53.5):
            m.linha([(x - 2.9 * lado, y), (x + 2.9 * lado, y + 0.8)], friso, 0.45)
    # cape over the shoulders, scalloped hem
    n = 10
    hem = []
    for i in range(n + 1):
        x = 7.5 + (W - 15.0) * i / n
        hem.append((x, 41.0 + 2.5 * math.sin(math.pi * i / n) + (1.6 if i % 2 else 0.0)))
    topo = [(7.5, 41.0), (9.5, 37.0), (14.0, 33.5), (20.0, 30.5), (25.0, 29.0), (34.0, 29.0), (39.0, 30.5),
            (45.0, 33.5), (49.5, 37.0), (51.5, 41.0)]
    mc = m.poligono(topo + list(reversed(hem)), capa)
    m.sombra_em(mc, 1.5, 1.2)
    if valor == "K":
        # ermine trim along the hem
        faixa = []
        for i in range(n + 1):
            faixa.append((hem[i][0], hem[i][1] - 2.6))
        m.poligono(faixa + list(reversed(hem)), BRANCO)
        for i in range(n):
            x = (hem[i][0] + hem[i + 1][0]) / 2
            y = (hem[i][1] + hem[i + 1][1]) / 2 - 1.3
            m.poligono([(x - 0.5, y - 0.9), (x + 0.5, y - 0.9), (x, y + 0.8)], CONTORNO, contorno=False)
    else:
        for i in range(1, n, 2):
            m.ponto(hem[i][0], hem[i][1] - 2.2, 0.7, friso)
    # front band from the collar down
    m.poligono([(cx - 4.2, 31), (cx + 4.2, 31), (cx + 5.2, H + 1), (cx - 5.2, H + 1)], friso)
    for y in (37.5, 42.5, 47.5, 52.5):
        m.ponto(cx, y, 0.95, CONTORNO)
        m.ponto(cx, y, 0.6, BRANCO if friso != BRANCO else VERMELHO)
    # collar
    m.poligono(_arco(cx, 29.0, 7.8, 4.6, 0, 180) + [(cx - 7.8, 29.0)], friso)
    for k in range(5):
        a = math.radians(20 + 35 * k)
        m.ponto(cx + 5.6 * math.cos(a), 29.0 + 2.8 * math.sin(a), 0.55, CONTORNO)


CY = 18.3  # centre of the face in the half panel
RX, RY = 7.2, 8.6


def _cabeca(m, valor, cabelo):
    cx, cy = m.w / 2.0, CY
    if valor == "Q":
        # long hair falling behind the shoulders
        m.poligono([(cx - 9.5, cy - 6), (cx - 10.5, cy + 5), (cx - 11.5, cy + 14), (cx - 5, cy + 13),
                    (cx + 5, cy + 13), (cx + 11.5, cy + 14), (cx + 10.5, cy + 5), (cx + 9.5, cy - 6),
                    (cx, cy - 10)], cabelo)
    # neck
    m.poligono([(cx - 3.0, cy + 5), (cx + 3.0, cy + 5), (cx + 3.2, cy + 12.5), (cx - 3.2, cy + 12.5)], PELE_SOMBRA)
    face = m.elipse(cx, cy, RX, RY, PELE)
    m.sombra_em(face, 1.6, 0.8, 0.22)
    if valor == "K":
        # beard and moustache
        barba = [(cx - RX + 0.2, cy + 0.5), (cx - 4.6, cy + 5.4), (cx, cy + 4.7), (cx + 4.6, cy + 5.4),
                 (cx + RX - 0.2, cy + 0.5)] + _arco(cx, cy + 2.0, RX, 9.2, 0, 180, 24)
        m.poligono(barba, cabelo)
        for k in range(-2, 3):
            m.linha([(cx + 1.9 * k, cy + 7.4), (cx + 1.7 * k, cy + 10.3)], comum.escurecer(cabelo, 0.35), 0.3)
        m.poligono([(cx - 4.6, cy + 5.0), (cx - 1.0, cy + 3.7), (cx, cy + 4.2), (cx + 1.0, cy + 3.7),
                    (cx + 4.6, cy + 5.0), (cx + 1.0, cy + 5.0), (cx, cy + 5.4), (cx - 1.0, cy + 5.0)], cabelo)
        m.linha([(cx - 1.7, cy + 6.6), (cx + 1.7, cy + 6.6)], (150, 40, 40), 0.6)
    else:
        m.linha([(cx - 1.9, cy + 5.3), (cx, cy + 5.9), (cx + 1.9, cy + 5.3)], (178, 44, 52), 0.65)
        if valor == "Q":
            m.ponto(cx, cy + 5.9, 0.6, (196, 52, 60))
    # cheeks
    bochecha, db = m.mascara()
    s = m.s
    for ox in (-4.0, 4.0):
        db.ellipse([(cx + ox - 1.7) * s, (cy + 2.4 - 1.2) * s, (cx + ox + 1.7) * s, (cy + 2.4 + 1.2) * s], fill=90)
    comum.pintar(m.img, bochecha.filter(ImageFilter.GaussianBlur(0.6 * s)), (236, 120, 120))
    # eyes, brows, nose
    for ox in (-2.8, 2.8):
        m.elipse(cx + ox, cy - 0.3, 1.25, 0.75, BRANCO, contorno=False)
        m.ponto(cx + ox + 0.2, cy - 0.3, 0.6, (40, 50, 80))
        m.linha([(cx + ox - 1.5, cy - 2.1), (cx + ox + 1.4, cy - 2.4 + (0.3 if ox > 0 else 0))],
                comum.escurecer(cabelo, 0.3), 0.5)
    m.linha([(cx + 0.2, cy + 0.2), (cx + 1.0, cy + 3.2), (cx - 0.2, cy + 3.5)], PELE_SOMBRA, 0.5)
    # hair on top and sides
    if valor == "J":
        m.poligono([(cx - 7.4, cy + 1), (cx - 7.6, cy - 5.5), (cx - 3, cy - 7.8), (cx + 3, cy - 7.8),
                    (cx + 7.6, cy - 5.5), (cx + 7.4, cy + 1), (cx + 6.0, cy - 3.8), (cx, cy - 4.8),
                    (cx - 6.0, cy - 3.8)], cabelo)
        for ox in (-7.6, 7.6):
            m.elipse(cx + ox, cy + 2.0, 1.6, 2.8, cabelo)
    elif valor == "K":
        for ox in (-7.1, 7.1):
            m.elipse(cx + ox, cy - 1.5, 1.5, 3.4, cabelo)
    else:
        m.poligono([(cx - 7.3, cy), (cx - 7.1, cy - 6.0), (cx, cy - 7.6), (cx + 7.1, cy - 6.0), (cx + 7.3, cy),
                    (cx + 4.7, cy - 4.6), (cx, cy - 5.0), (cx - 4.7, cy - 4.6)], cabelo)


def _chapeu(m, valor, capa, friso):
    cx, cy = m.w / 2.0, CY
    t = cy - 6.0  # where the headwear sits on the head
    if valor == "K":
        pts = [(cx - 7.8, t + 1.2), (cx - 8.4, t - 8.0), (cx - 4.8, t - 4.0), (cx - 2.4, t - 10.2), (cx, t - 5.2),
               (cx + 2.4, t - 10.2), (cx + 4.8, t - 4.0), (cx + 8.4, t - 8.0), (cx + 7.8, t + 1.2)]
        mk = m.poligono(pts, OURO)
        m.sombra_em(mk, 1.2, 0.6, 0.25)
        m.poligono([(cx - 8.1, t - 2.0), (cx + 8.1, t - 2.0), (cx + 7.9, t + 1.4), (cx - 7.9, t + 1.4)], OURO_ESCURO)
        for ox, cor in ((-4.7, VERMELHO), (0, AZUL), (4.7, VERMELHO)):
            m.elipse(cx + ox, t - 0.3, 1.05, 1.05, cor, contorno=False)
        for x, y in ((cx - 8.4, t - 8.0), (cx - 2.4, t - 10.2), (cx + 2.4, t - 10.2), (cx + 8.4, t - 8.0)):
            m.elipse(x, y, 0.95, 0.95, BRANCO)
    elif valor == "Q":
        pts = [(cx - 6.8, t + 0.6), (cx - 6.8, t - 4.6), (cx - 3.6, t - 2.6), (cx, t - 7.4), (cx + 3.6, t - 2.6),
               (cx + 6.8, t - 4.6), (cx + 6.8, t + 0.6)]
        mq = m.poligono(pts, OURO)
        m.sombra_em(mq, 1.0, 0.6, 0.25)
        m.elipse(cx, t - 1.4, 1.05, 1.05, VERMELHO, contorno=False)
        m.elipse(cx, t - 7.4, 0.95, 0.95, BRANCO)
    else:
        # beret with a feather
        pena = [(cx + 6.0, t - 3.5), (cx + 11.0, t - 8.5), (cx + 15.5, t - 10.5)]
        m.linha(pena, CONTORNO, 2.0)
        m.linha(pena, BRANCO, 1.2)
        mb = m.poligono(_arco(cx + 0.5, t - 0.8, 9.8, 5.4, 180, 360) + [(cx + 10.3, t - 0.4), (cx - 9.3, t - 0.4)],
                        capa)
        m.sombra_em(mb, 1.2, 1.0, 0.25)
        m.poligono([(cx - 8.3, t - 1.4), (cx + 9.1, t - 1.4), (cx + 8.9, t + 1.1), (cx - 8.1, t + 1.1)], friso)


def _objeto(m, valor, friso):
    """The thing the figure holds, at its right hand (left of the card)."""
    H = m.h
    x = 9.0
    if valor == "K":
        # upright sword
        m.poligono([(x - 1.25, H + 1), (x - 1.25, 5.0), (x, 1.8), (x + 1.25, 5.0), (x + 1.25, H + 1)], ACO)
        m.linha([(x, 5.0), (x, 38.0)], (150, 156, 170), 0.35)
        m.poligono([(x - 4.2, 40.5), (x + 4.2, 40.5), (x + 4.2, 42.6), (x - 4.2, 42.6)], OURO)
    elif valor == "Q":
        # a rose on a long stem
        y = 30.5
        m.linha([(x + 1.5, 46.0), (x - 0.5, y + 2.0)], (40, 110, 50), 1.0)
        m.elipse(x - 2.6, y + 7.0, 2.4, 1.1, (60, 150, 70))
        m.elipse(x + 1.8, y + 10.5, 2.2, 1.0, (60, 150, 70))
        for k in range(5):
            a = 2 * math.pi * k / 5 - math.pi / 2
            m.elipse(x - 0.5 + 2.2 * math.cos(a), y + 2.2 * math.sin(a), 1.9, 1.9, VERMELHO)
        m.elipse(x - 0.5, y, 1.35, 1.35, AMARELO)
    else:
        # halberd
        x = 8.0
        m.poligono([(x - 0.85, H + 1), (x - 0.85, 7.0), (x + 0.85, 7.0), (x + 0.85, H + 1)], (150, 100, 50))
        m.poligono([(x, 0.6), (x + 1.7, 7.5), (x - 1.7, 7.5)], ACO)
        m.poligono([(x + 0.85, 8.5), (x + 5.8, 6.8), (x + 6.8, 11.0), (x + 5.8, 15.2), (x + 0.85, 13.6)], ACO)
        m.poligono([(x - 0.85, 9.5), (x - 3.6, 11.0), (x - 0.85, 12.5)], ACO)


def _maos(m, valor):
    x = 8.0 if valor == "J" else 9.0
    m.elipse(x + 0.3, 46.5, 2.5, 2.3, PELE)
    m.elipse(m.w - 9.5, 49.0, 2.4, 2.2, PELE)


def desenhar(img, valor, naipe, s, moldura):
    """Draw the figure of rank `valor` (J, Q, K) and suit `naipe` into the
    supersampled card `img` (scale `s`) inside `moldura` = (x0, y0, x1, y1)
    in final pixels."""
    x0, y0, x1, y1 = moldura
    w, h = x1 - x0, (y1 - y0) / 2.0
    robe, capa, friso, cabelo = PALETA[naipe]
    # frame background and lines
    fundo, d = comum.mascara(img.width, img.height)
    d.rectangle([x0 * s, y0 * s, x1 * s, y1 * s], fill=255)
    comum.pintar(img, fundo, FUNDO)

    m = Meia(w, h, s)
    _corpo(m, valor, robe, capa, friso)
    _objeto(m, valor, friso)
    _maos(m, valor)
    _cabeca(m, valor, cabelo)
    _chapeu(m, valor, capa, friso)
    # the suit sign in the free top corner
    dm = ImageDraw.Draw(m.img)
    naipes.desenhar(dm, naipe, (w - 6.5) * s, 7.5 * s, 8.5 * s)

    metade = m.img
    ox, oy = int(round(x0 * s)), int(round(y0 * s))
    img.alpha_composite(metade, (ox, oy))
    img.alpha_composite(metade.rotate(180), (ox, int(round((y0 + h) * s))))
    # frame and the dividing line
    linhas, dl = comum.mascara(img.width, img.height)
    lw = max(1, int(round(0.7 * s)))
    dl.rectangle([x0 * s, y0 * s, x1 * s, y1 * s], outline=255, width=lw)
    dl.line([(x0 * s, (y0 + h) * s), (x1 * s, (y0 + h) * s)], fill=255, width=lw)
    comum.pintar(img, linhas, (60, 60, 90))
