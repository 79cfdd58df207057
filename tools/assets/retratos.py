"""Portraits of the three opponents, 90x120 each, for the opponent panel and
the tournament bracket.

Vantrilinha is the careful old hand, Master the calm confident player with
his hat, Malandro the bold trickster in a striped shirt and white hat. Each is
built from shaded shapes: a gradient fill per part, an inner shadow away from
the light (which comes from the upper left), soft cast shadows and a few
highlights.
"""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from . import comum

W, H = 90, 120
S = 8


def bez(p0, p1, p2, p3, n=24):
    pts = []
    for i in range(n + 1):
        t = i / n
        a, b, c, d = (1 - t) ** 3, 3 * t * (1 - t) ** 2, 3 * t * t * (1 - t), t ** 3
        pts.append((a * p0[0] + b * p1[0] + c * p2[0] + d * p3[0], a * p0[1] + b * p1[1] + c * p2[1] + d * p3[1]))
    return pts


class Tela:
    def __init__(self):
        self.img = comum.camada(W * S, H * S)

    # masks, in final-pixel coordinates
    def vazia(self):
        return Image.new("L", (W * S, H * S), 0)

    def poli(self, pts):
        m = self.vazia()
        ImageDraw.Draw(m).polygon([(x * S, y * S) for x, y in pts], fill=255)
        return m

    def elipse(self, cx, cy, rx, ry):
        m = self.vazia()
        ImageDraw.Draw(m).ellipse([(cx - rx) * S, (cy - ry) * S, (cx + rx) * S, (cy + ry) * S], fill=255)
        return m

    def tracos(self, linhas, largura):
        m = self.vazia()
        d = ImageDraw.Draw(m)
        for pts in linhas:
            d.line([(x * S, y * S) for x, y in pts], fill=255, width=max(1, int(round(largura * S))), joint="curve")
        return m

    # painting
    def pinta(self, m, cor, contorno=None, largura=0.7):
        if contorno is not None:
            r = max(1, int(round(largura * S / 2)))
            comum.pintar(self.img, m.filter(ImageFilter.MaxFilter(2 * r + 1)), contorno)
        comum.pintar(self.img, m, cor)
        return m

    def grad(self, c0, c1, angulo=90.0, t0=0.0, t1=1.0):
        return comum.gradiente_linear(W * S, H * S, c0, c1, angulo, t0, t1)

    def radial(self, cx, cy, r, c0, c1, ry=None, expoente=1.0):
        return comum.gradiente_radial(W * S, H * S, cx * S, cy * S, r * S, c0, c1, expoente,
                                      None if ry is None else ry * S)

    def sombra_interna(self, m, dx, dy, raio, opacidade, cor=(0, 0, 0)):
        """Darken the side of m away from the light: where m shifted by
        (-dx, -dy) no longer covers it."""
        luz = comum.deslocar(m, -dx * S, -dy * S)
        comum.sombrear_dentro(self.img, m, luz, raio * S, opacidade, cor)

    def brilho(self, m, opacidade, raio=1.0, cor=(255, 255, 255)):
        comum.pintar(self.img, m.filter(ImageFilter.GaussianBlur(raio * S)).point(lambda v: int(v * opacidade)),
                     cor)

    def sombra_projetada(self, m, dx, dy, raio, opacidade, dentro=None, cor=(0, 0, 0)):
        s = comum.deslocar(m, dx * S, dy * S).filter(ImageFilter.GaussianBlur(raio * S))
        if dentro is not None:
            s = comum.intersecao(s, dentro)
        comum.pintar(self.img, s.point(lambda v: int(v * opacidade)), cor)

    def linha(self, pts, cor, largura):
        self.pinta(self.tracos([pts], largura), cor)

    def final(self):
        return comum.rgb(comum.achatar(comum.reduzir(self.img, S), fundo=(0, 0, 0)))


def rosto(cx, cy, meia_larg, alto, baixo, queixo=0.28, n=80):
    """Face outline: rounder at the top, tapering to the chin."""
    pts = []
    for i in range(n):
        a = 2 * math.pi * i / n
        s, c = math.sin(a), math.cos(a)
        if s > 0:  # lower half
            k = 1.0 - queixo * s ** 2.2
            pts.append((cx + meia_larg * c * k, cy + baixo * s))
        else:
            pts.append((cx + meia_larg * c, cy + alto * s))
    return pts


def olho(t, cx, cy, rx, ry, iris, olhar=(0.0, 0.0), palpebra=0.0, pele=(200, 150, 120), cilio=(40, 26, 20)):
    """An eye: sclera, iris looking toward `olhar` (fractions of the eye's
    half size), pupil, catch-light, and an upper lid covering `palpebra` of
    the opening."""
    esclera = t.elipse(cx, cy, rx, ry)
    t.pinta(esclera, (246, 242, 236))
    t.sombra_interna(esclera, 0, 0.9, 0.7, 0.35, (120, 90, 80))
    ix, iy = cx + olhar[0] * rx * 0.55, cy + olhar[1] * ry * 0.4
    r = ry * 0.98
    ir = comum.intersecao(t.elipse(ix, iy, r, r), esclera)
    t.pinta(ir, t.radial(ix, iy - r * 0.4, r * 1.3, comum.clarear(iris, 0.25), comum.escurecer(iris, 0.35)))
    t.pinta(comum.intersecao(t.elipse(ix, iy, r * 0.48, r * 0.48), esclera), (14, 10, 10))
    t.pinta(t.elipse(ix - r * 0.35, iy - r * 0.38, r * 0.24, r * 0.24), (255, 255, 255))
    if palpebra > 0:
        lid = t.poli([(cx - rx - 0.6, cy - ry - 1.5), (cx + rx + 0.6, cy - ry - 1.5),
                      (cx + rx + 0.6, cy - ry + 2 * ry * palpebra), (cx - rx - 0.6, cy - ry + 2 * ry * palpebra)])
        lid = comum.intersecao(lid, t.elipse(cx, cy, rx + 0.3, ry + 0.3))
        t.pinta(lid, pele)
        topo = cy - ry + 2 * ry * palpebra
        t.linha([(cx - rx, cy + 0.2), (cx - rx * 0.6, topo), (cx + rx * 0.6, topo), (cx + rx, cy)], cilio, 0.8)
    else:
        t.linha([(cx - rx - 0.2, cy + 0.3)] + [(cx + rx * math.cos(a), cy - ry * math.sin(a))
                                              for a in np.linspace(math.pi * 0.95, math.pi * 0.05, 12)],
                cilio, 0.85)
    t.linha([(cx - rx * 0.7, cy + ry + 0.2), (cx, cy + ry + 0.55), (cx + rx * 0.7, cy + ry + 0.2)],
            comum.escurecer(pele, 0.18), 0.4)


def _pele(t, face, c_luz, c_sombra, cx, cy):
    t.pinta(face, t.radial(cx - 7, cy - 9, 34, c_luz, c_sombra, expoente=1.3))
    t.sombra_interna(face, 5.0, 2.0, 3.0, 0.45, comum.escurecer(c_sombra, 0.45))


# --------------------------------------------------------------------------
# Vantrilinha: the careful veteran. Bald crown, grey side hair, round
# glasses, worried brows, eyes glancing sideways, cardigan over a shirt.

def vantrilinha():
    t = Tela()
    t.pinta(t.vazia().point(lambda v: 255), t.radial(40, 40, 80, (150, 170, 176), (52, 66, 76)))
    # a bookcase hint behind him
    estantes = t.vazia()
    d = ImageDraw.Draw(estantes)
    for y in (18, 46, 74):
        d.rectangle([0, y * S, W * S, (y + 2) * S], fill=90)
    for i, x in enumerate(range(0, 90, 5)):
        h = 14 + (i * 7) % 9
        for y in (18, 46):
            d.rectangle([x * S, (y - h + 2) * S, (x + 3.4) * S, y * S], fill=40 + (i * 37) % 50)
    comum.pintar(t.img, estantes.filter(ImageFilter.GaussianBlur(1.2 * S)), (30, 36, 44))

    pele, pele_s = (236, 196, 168), (176, 128, 104)
    cx, cy = 45.0, 56.0
    # cardigan and shirt
    ombros = t.poli([(-2, 121), (-2, 104), (6, 95), (24, 89), (36, 86), (54, 86), (66, 89), (84, 95), (92, 104),
                     (92, 121)])
    t.sombra_projetada(ombros, 3, 2, 3, 0.5)
    t.pinta(ombros, t.grad((176, 142, 98), (110, 84, 56)), (50, 36, 24), 0.8)
    t.sombra_interna(ombros, 4, 3, 4, 0.4)
    malha = t.vazia()
    d = ImageDraw.Draw(malha)
    for x in range(-4, 96, 3):
        d.line([(x * S, 88 * S), ((x - 2) * S, 121 * S)], fill=60, width=int(0.5 * S))
    comum.pintar(t.img, comum.intersecao(malha, ombros), (70, 50, 30))
    camisa = t.poli([(33, 86), (57, 86), (52, 121), (38, 121)])
    t.pinta(camisa, t.grad((196, 220, 238), (140, 170, 196)), (70, 84, 100), 0.6)
    for lado in (-1, 1):
        gola = t.poli([(cx, 95), (cx + lado * 11.5, 86.5), (cx + lado * 13.5, 93.5), (cx + lado * 4.5, 100)])
        t.pinta(gola, (214, 232, 244), (70, 84, 100), 0.6)
        lapela = t.poli([(cx + lado * 6, 103), (cx + lado * 14, 89), (cx + lado * 19, 90), (cx + lado * 9, 121),
                         (cx + lado * 4, 121)])
        t.pinta(lapela, t.grad((160, 126, 86), (104, 78, 50)), (50, 36, 24), 0.6)
    for y in (107, 116):
        t.pinta(t.elipse(cx + 6.5, y, 1.3, 1.3), (70, 50, 30))
    # neck
    pescoco = t.poli([(36, 70), (54, 70), (55, 92), (45, 96), (35, 92)])
    t.pinta(pescoco, t.grad(pele_s, comum.escurecer(pele_s, 0.2)))
    # ears, head
    for lado in (-1, 1):
        orelha = t.elipse(cx + lado * 20.5, cy + 1, 3.6, 6.0)
        t.pinta(orelha, pele_s, (120, 80, 60), 0.5)
    face = t.poli(rosto(cx, cy, 20, 27, 24, 0.32))
    t.sombra_projetada(face, 2, 4, 3, 0.45, ombros)
    _pele(t, face, pele, pele_s, cx, cy)
    # crown shine and forehead lines
    t.brilho(t.elipse(cx - 6, cy - 20, 7, 3.5), 0.35, 2.0)
    for k, y in enumerate((cy - 16.5, cy - 13.8)):
        t.linha(bez((cx - 9 + k, y), (cx - 3, y - 1.3), (cx + 3, y - 1.3), (cx + 9 - k, y)),
                comum.escurecer(pele_s, 0.1), 0.45)
    # grey hair at the sides
    for lado in (-1, 1):
        tufo = t.poli([(cx + lado * 14, cy - 12), (cx + lado * 21.5, cy - 8), (cx + lado * 23.5, cy + 1),
                       (cx + lado * 21.5, cy + 6), (cx + lado * 19.5, cy - 1), (cx + lado * 16, cy - 8)])
        t.pinta(tufo, t.grad((236, 236, 232), (170, 170, 170)), (120, 120, 120), 0.4)
    # worried brows: inner ends raised
    for lado in (-1, 1):
        sob = t.poli([(cx + lado * 3.0, cy - 9.8), (cx + lado * 13.5, cy - 6.6), (cx + lado * 13.8, cy - 5.0),
                      (cx + lado * 3.4, cy - 7.6)])
        t.pinta(sob, (222, 222, 218), (130, 130, 130), 0.4)
    # eyes glancing aside, under round glasses
    for lado in (-1, 1):
        olho(t, cx + lado * 8.0, cy - 1.5, 3.6, 2.0, (80, 110, 130), olhar=(0.75, 0.1), palpebra=0.22,
             pele=comum.escurecer(pele, 0.05))
        t.linha(bez((cx + lado * 4.5, cy + 2.2), (cx + lado * 6.5, cy + 3.4), (cx + lado * 9.5, cy + 3.4),
                    (cx + lado * 11.5, cy + 2.0)), comum.escurecer(pele_s, 0.05), 0.35)
    for lado in (-1, 1):
        lente = t.elipse(cx + lado * 8.0, cy - 1.2, 6.2, 5.2)
        t.pinta(lente, (220, 236, 246, 40))
        t.brilho(comum.intersecao(t.poli([(cx + lado * 8 - 6, cy - 6), (cx + lado * 8 - 2, cy - 6),
                                          (cx + lado * 8 - 5, cy + 4), (cx + lado * 8 - 7, cy + 4)]), lente),
                 0.35, 0.4)
        aro = comum.subtrair(lente, t.elipse(cx + lado * 8.0, cy - 1.2, 5.4, 4.4))
        t.pinta(aro, (122, 96, 48))
        t.linha([(cx + lado * 14.2, cy - 2), (cx + lado * 20, cy - 3)], (122, 96, 48), 0.8)
    t.linha([(cx - 2, cy - 2.2), (cx, cy - 3.0), (cx + 2, cy - 2.2)], (122, 96, 48), 0.8)
    # nose
    nariz = t.poli([(cx + 0.5, cy - 1), (cx + 3.5, cy + 8.5), (cx + 1.5, cy + 10.2), (cx - 1.5, cy + 9.8)])
    t.brilho(nariz, 0.35, 1.0, comum.escurecer(pele_s, 0.3))
    t.pinta(t.elipse(cx - 2.2, cy + 10.2, 1.2, 0.7), comum.escurecer(pele_s, 0.4))
    t.pinta(t.elipse(cx + 2.2, cy + 10.2, 1.2, 0.7), comum.escurecer(pele_s, 0.4))
    t.brilho(t.elipse(cx - 0.8, cy + 7.5, 1.2, 1.0), 0.4, 0.6)
    # bushy grey moustache and a tight, doubtful mouth
    bigode = t.poli([(cx - 8.5, cy + 15.5)] + bez((cx - 8, cy + 13.5), (cx - 5, cy + 10.6), (cx + 5, cy + 10.6),
                                                 (cx + 8, cy + 13.5)) + [(cx + 8.5, cy + 15.5), (cx, cy + 14.0)])
    t.pinta(bigode, t.grad((240, 240, 236), (176, 176, 176)), (120, 120, 120), 0.4)
    t.linha(bez((cx - 5, cy + 17.2), (cx - 2, cy + 16.4), (cx + 2, cy + 16.6), (cx + 5, cy + 17.8)),
            (120, 60, 56), 0.8)
    t.linha(bez((cx - 3, cy + 19.3), (cx - 1, cy + 19.8), (cx + 1, cy + 19.8), (cx + 3, cy + 19.3)),
            comum.escurecer(pele_s, 0.1), 0.4)
    # cheek lines of age
    for lado in (-1, 1):
        t.linha(bez((cx + lado * 6.5, cy + 9), (cx + lado * 9.5, cy + 12), (cx + lado * 10, cy + 15),
                    (cx + lado * 9.5, cy + 17)), comum.escurecer(pele_s, 0.05), 0.45)
    return t.final()


# --------------------------------------------------------------------------
# Master: the calm winner. Fedora, relaxed half-closed eyes, one brow up, a
# closed smile, trimmed beard, dark suit with a wine tie.

def master():
    t = Tela()
    t.pinta(t.vazia().point(lambda v: 255), t.radial(48, 44, 70, (150, 56, 60), (40, 10, 18)))
    brilho_fundo = t.elipse(48, 40, 34, 40)
    t.brilho(brilho_fundo, 0.25, 10, (255, 200, 140))

    pele, pele_s = (222, 172, 130), (160, 108, 72)
    cabelo = (46, 32, 24)
    cx, cy = 45.0, 60.0
    ombros = t.poli([(-2, 121), (-2, 102), (8, 94), (26, 89), (37, 87), (53, 87), (64, 89), (82, 94), (92, 102),
                     (92, 121)])
    t.sombra_projetada(ombros, 3, 2, 3, 0.55)
    t.pinta(ombros, t.grad((70, 74, 88), (28, 30, 38)), (14, 14, 20), 0.8)
    t.sombra_interna(ombros, 4, 3, 4, 0.35)
    camisa = t.poli([(35, 87), (55, 87), (49, 121), (41, 121)])
    t.pinta(camisa, t.grad((250, 250, 248), (196, 198, 206)))
    gravata = t.poli([(43, 97), (47, 97), (48.8, 116), (45, 121), (41.2, 116)])
    t.pinta(gravata, t.grad((156, 26, 48), (86, 10, 26)), (40, 6, 12), 0.5)
    for k in range(4):
        t.linha([(41.5, 101 + 5 * k), (48.5, 97 + 5 * k)], (190, 60, 80), 0.5)
    t.pinta(t.poli([(42, 93), (48, 93), (47.5, 98), (42.5, 98)]), (130, 18, 38), (40, 6, 12), 0.5)
    for lado in (-1, 1):
        gola = t.poli([(cx, 95.5), (cx + lado * 10, 87), (cx + lado * 12, 92.5), (cx + lado * 3.5, 99)])
        t.pinta(gola, (252, 252, 250), (110, 110, 120), 0.5)
        lapela = t.poli([(cx + lado * 5, 104), (cx + lado * 13, 89), (cx + lado * 20, 91), (cx + lado * 15, 100),
                         (cx + lado * 18, 104), (cx + lado * 8, 121), (cx + lado * 5.5, 121)])
        t.pinta(lapela, t.grad((84, 88, 104), (36, 38, 48)), (14, 14, 20), 0.6)
    lenco = t.poli([(18, 104), (27, 102), (26, 107), (19, 108)])
    t.pinta(lenco, (236, 206, 120), (90, 70, 30), 0.4)
    pescoco = t.poli([(36, 74), (54, 74), (54, 92), (45, 96), (36, 92)])
    t.pinta(pescoco, t.grad(pele_s, comum.escurecer(pele_s, 0.25)))
    for lado in (-1, 1):
        t.pinta(t.elipse(cx + lado * 19.5, cy + 1, 3.4, 5.6), pele_s, (110, 70, 46), 0.5)
    face = t.poli(rosto(cx, cy, 19.5, 25, 24, 0.30))
    t.sombra_projetada(face, 2, 4, 3, 0.45, ombros)
    _pele(t, face, pele, pele_s, cx, cy)
    # sideburns and a light shadow of stubble along the jaw
    barba = comum.subtrair(t.poli(rosto(cx, cy, 19.8, 25, 24.6, 0.30)),
                           t.poli(rosto(cx, cy - 2.5, 16.0, 24, 19.5, 0.40)))
    barba = comum.subtrair(barba, t.poli([(0, 0), (90, 0), (90, cy + 4), (0, cy + 4)]))
    t.pinta(barba.filter(ImageFilter.GaussianBlur(0.8 * S)), (cabelo[0], cabelo[1], cabelo[2], 70))
    for lado in (-1, 1):
        t.pinta(t.poli([(cx + lado * 18.8, cy - 12), (cx + lado * 20, cy - 12), (cx + lado * 19.5, cy + 4),
                        (cx + lado * 17.2, cy + 4)]), cabelo)
    # confident brows, the right one lifted
    t.pinta(t.poli([(cx - 13.5, cy - 6.4), (cx - 8, cy - 8.6), (cx - 2.8, cy - 7.2), (cx - 3, cy - 5.8),
                    (cx - 8, cy - 7.0), (cx - 13.2, cy - 5.0)]), cabelo)
    t.pinta(t.poli([(cx + 2.8, cy - 7.0), (cx + 8, cy - 10.2), (cx + 13.5, cy - 8.4), (cx + 13.4, cy - 7.0),
                    (cx + 8, cy - 8.6), (cx + 3, cy - 5.6)]), cabelo)
    for lado in (-1, 1):
        olho(t, cx + lado * 8.0, cy - 1.5, 3.7, 2.1, (96, 66, 36), olhar=(0.1, 0.1), palpebra=0.42,
             pele=comum.escurecer(pele, 0.08))
    nariz = t.poli([(cx + 0.5, cy - 2), (cx + 3.5, cy + 8), (cx + 1.5, cy + 9.6), (cx - 1.5, cy + 9.4)])
    t.brilho(nariz, 0.4, 1.0, comum.escurecer(pele_s, 0.35))
    for lado in (-1, 1):
        t.pinta(t.elipse(cx + lado * 2.2, cy + 9.8, 1.2, 0.7), comum.escurecer(pele_s, 0.45))
    t.brilho(t.elipse(cx - 0.8, cy + 7, 1.2, 1.0), 0.45, 0.6)
    # a trim moustache and a calm, closed smile
    bigode = t.poli(bez((cx - 6.0, cy + 13.2), (cx - 3.5, cy + 10.9), (cx + 3.5, cy + 10.9), (cx + 6.0, cy + 13.2))
                    + [(cx + 2.0, cy + 12.4), (cx, cy + 12.9), (cx - 2.0, cy + 12.4)])
    t.pinta(bigode, cabelo)
    labio = t.poli(bez((cx - 7.2, cy + 14.0), (cx - 3.0, cy + 18.4), (cx + 3.0, cy + 18.4), (cx + 7.2, cy + 13.8))
                   + bez((cx + 7.2, cy + 13.8), (cx + 3.0, cy + 20.6), (cx - 3.0, cy + 20.6), (cx - 7.2, cy + 14.0)))
    t.pinta(labio, (176, 98, 84))
    t.brilho(comum.intersecao(labio, t.elipse(cx - 1, cy + 19.2, 3, 0.9)), 0.35, 0.4)
    t.linha(bez((cx - 7.4, cy + 13.8), (cx - 3.0, cy + 18.0), (cx + 3.0, cy + 18.0), (cx + 7.4, cy + 13.6)),
            (96, 40, 32), 0.8)
    for lado in (-1, 1):
        # smile creases and lifted cheeks
        t.linha(bez((cx + lado * 5.5, cy + 8.5), (cx + lado * 8.8, cy + 10.5), (cx + lado * 9.4, cy + 13.5),
                    (cx + lado * 8.4, cy + 16.0)), comum.escurecer(pele_s, 0.1), 0.45)
        t.brilho(t.elipse(cx + lado * 10, cy + 6.5, 3.2, 2.0), 0.18, 1.2)
    # fedora
    chapeu = Tela()
    copa = chapeu.poli(bez((21, 39), (20, 26), (23, 12), (31, 10)) + bez((31, 10), (38, 14), (52, 14), (59, 10))
                       + bez((59, 10), (67, 12), (70, 26), (69, 39)))
    aba = chapeu.poli(bez((6, 38), (14, 30), (76, 30), (84, 38)) + bez((84, 38), (78, 46), (12, 46), (6, 38)))
    chapeu.sombra_projetada(aba, 0, 3, 2.5, 0.7, face)
    chapeu.pinta(aba, chapeu.grad((76, 80, 96), (26, 28, 36)), (10, 10, 14), 0.7)
    chapeu.pinta(copa, chapeu.grad((82, 86, 104), (30, 32, 42), angulo=20), (10, 10, 14), 0.7)
    chapeu.sombra_interna(copa, 4, 1, 3, 0.45)
    vinco = chapeu.tracos([bez((38, 13), (42, 20), (48, 20), (52, 13))], 1.2)
    chapeu.pinta(vinco, (22, 22, 30, 200))
    faixa = comum.intersecao(copa, chapeu.poli([(0, 31), (90, 31), (90, 37.5), (0, 37.5)]))
    chapeu.pinta(faixa, chapeu.grad((150, 30, 50), (80, 10, 24)))
    chapeu.brilho(comum.intersecao(copa, chapeu.elipse(31, 20, 4, 9)), 0.25, 2)
    chapeu_img = chapeu.img.rotate(-4, resample=Image.BICUBIC, center=(45 * S, 36 * S))
    t.img.alpha_composite(chapeu_img)
    return t.final()


# --------------------------------------------------------------------------
# Malandro: the rascal of the samba night. White panama tipped over one eye,
# a wink and a wide grin with a gold tooth, pencil moustache, white jacket
# over a red-and-white striped shirt.

def malandro():
    t = Tela()
    t.pinta(t.vazia().point(lambda v: 255), t.grad((28, 40, 86), (12, 16, 40)))
    luzes = t.vazia()
    d = ImageDraw.Draw(luzes)
    for x, y, r, a in ((12, 18, 6, 150), (74, 12, 8, 120), (80, 52, 5, 150), (8, 62, 7, 110), (30, 8, 4, 160),
                       (62, 30, 3, 170), (86, 86, 6, 100)):
        d.ellipse([(x - r) * S, (y - r) * S, (x + r) * S, (y + r) * S], fill=a)
    comum.pintar(t.img, luzes.filter(ImageFilter.GaussianBlur(1.5 * S)), (255, 196, 96))

    pele, pele_s = (176, 118, 80), (112, 68, 42)
    cabelo = (22, 16, 14)
    cx, cy = 45.0, 60.0
    ombros = t.poli([(-2, 121), (-2, 101), (8, 93), (26, 88), (37, 86), (53, 86), (64, 88), (82, 93), (92, 101),
                     (92, 121)])
    t.sombra_projetada(ombros, 3, 2, 3, 0.6)
    t.pinta(ombros, t.grad((252, 250, 240), (190, 186, 172)), (90, 88, 80), 0.8)
    t.sombra_interna(ombros, 4, 3, 4, 0.3, (60, 60, 80))
    camisa = t.poli([(33, 86), (57, 86), (50, 121), (40, 121)])
    listras = t.vazia()
    d = ImageDraw.Draw(listras)
    for y in range(84, 122, 4):
        d.rectangle([0, y * S, W * S, (y + 2) * S], fill=255)
    t.pinta(camisa, (246, 244, 238))
    t.pinta(comum.intersecao(camisa, listras), (200, 28, 40))
    t.sombra_interna(camisa, 2, 2, 2, 0.3)
    for lado in (-1, 1):
        gola = t.poli([(cx + lado * 1, 92), (cx + lado * 10.5, 86), (cx + lado * 15, 94), (cx + lado * 6, 101)])
        t.pinta(gola, (246, 244, 238), (120, 40, 40), 0.5)
        t.pinta(comum.intersecao(gola, listras), (200, 28, 40))
        lapela = t.poli([(cx + lado * 6.5, 102), (cx + lado * 14, 88), (cx + lado * 21, 90), (cx + lado * 16, 99),
                         (cx + lado * 19, 103), (cx + lado * 9.5, 121), (cx + lado * 7, 121)])
        t.pinta(lapela, t.grad((255, 254, 248), (206, 202, 190)), (90, 88, 80), 0.6)
    # a red carnation in the buttonhole
    for k in range(6):
        a = 2 * math.pi * k / 6
        t.pinta(t.elipse(22 + 1.8 * math.cos(a), 104 + 1.8 * math.sin(a), 1.7, 1.7), (214, 30, 44), (100, 10, 20), 0.3)
    t.pinta(t.elipse(22, 104, 1.2, 1.2), (240, 70, 80))
    pescoco = t.poli([(36, 74), (54, 74), (54, 91), (45, 95), (36, 91)])
    t.pinta(pescoco, t.grad(pele_s, comum.escurecer(pele_s, 0.25)))
    for lado in (-1, 1):
        t.pinta(t.elipse(cx + lado * 19.5, cy + 2, 3.4, 5.6), pele_s, (70, 40, 24), 0.5)
    face = t.poli(rosto(cx, cy, 19.5, 25, 24, 0.30))
    t.sombra_projetada(face, 2, 4, 3, 0.5, ombros)
    _pele(t, face, pele, pele_s, cx, cy)
    for lado in (-1, 1):
        t.pinta(t.poli([(cx + lado * 18.5, cy - 12), (cx + lado * 20, cy - 12), (cx + lado * 19.6, cy + 3),
                        (cx + lado * 17.5, cy + 3)]), cabelo)
    # cocky brows: left raised over the open eye, right pressed in the wink
    t.pinta(t.poli([(cx - 13.5, cy - 8.0), (cx - 8.5, cy - 11.0), (cx - 3, cy - 9.0), (cx - 3.2, cy - 7.6),
                    (cx - 8.5, cy - 9.3), (cx - 13.2, cy - 6.6)]), cabelo)
    t.pinta(t.poli([(cx + 3, cy - 6.2), (cx + 8.5, cy - 6.8), (cx + 13.5, cy - 5.4), (cx + 13.3, cy - 4.0),
                    (cx + 8.5, cy - 5.3), (cx + 3.2, cy - 4.8)]), cabelo)
    olho(t, cx - 8.0, cy - 1.5, 3.8, 2.3, (70, 40, 20), olhar=(0.25, 0.0), palpebra=0.12,
         pele=comum.escurecer(pele, 0.08))
    # the wink
    t.linha(bez((cx + 4.2, cy - 1.2), (cx + 6.5, cy + 0.8), (cx + 9.5, cy + 0.8), (cx + 11.8, cy - 1.6)),
            (40, 22, 14), 0.9)
    t.linha([(cx + 11.6, cy - 1.4), (cx + 13, cy - 2.4)], (40, 22, 14), 0.6)
    t.linha(bez((cx + 5.5, cy + 2.8), (cx + 7.5, cy + 3.6), (cx + 9.5, cy + 3.4), (cx + 11, cy + 2.6)),
            comum.escurecer(pele_s, 0.1), 0.4)
    nariz = t.poli([(cx + 0.5, cy - 2), (cx + 4, cy + 8), (cx + 2, cy + 9.6), (cx - 2, cy + 9.4)])
    t.brilho(nariz, 0.4, 1.0, comum.escurecer(pele_s, 0.35))
    for lado in (-1, 1):
        t.pinta(t.elipse(cx + lado * 2.5, cy + 9.8, 1.3, 0.8), comum.escurecer(pele_s, 0.5))
    t.brilho(t.elipse(cx - 0.8, cy + 7, 1.3, 1.0), 0.4, 0.6)
    # big lopsided grin with teeth and one gold tooth
    boca = t.poli(bez((cx - 10, cy + 13.0), (cx - 5, cy + 15.2), (cx + 5, cy + 14.6), (cx + 11, cy + 11.6))
                  + bez((cx + 11, cy + 11.6), (cx + 7, cy + 21.5), (cx - 6, cy + 22), (cx - 10, cy + 13.0)))
    t.pinta(boca, (60, 14, 16), (70, 30, 24), 0.6)
    dentes = comum.intersecao(boca, t.poli(bez((cx - 10, cy + 12.6), (cx - 5, cy + 14.8), (cx + 5, cy + 14.2),
                                                (cx + 11, cy + 11.2))
                                            + [(cx + 11, cy + 16.6), (cx - 10, cy + 17.6)]))
    t.pinta(dentes, (250, 248, 238))
    ouro = comum.intersecao(dentes, t.poli([(cx + 2.2, cy + 12), (cx + 5.0, cy + 12), (cx + 5.0, cy + 18),
                                            (cx + 2.2, cy + 18)]))
    t.pinta(ouro, t.grad((255, 230, 120), (190, 130, 30)))
    for x in (cx - 6.2, cx - 2.2, cx + 2.2, cx + 5.0, cx + 8.3):
        t.pinta(comum.intersecao(dentes, t.poli([(x - 0.2, cy + 10), (x + 0.2, cy + 10), (x + 0.2, cy + 20),
                                                 (x - 0.2, cy + 20)])), (190, 180, 170))
    t.pinta(comum.intersecao(boca, t.elipse(cx + 1, cy + 21, 5, 2.2)), (170, 60, 70))
    for lado, dy in ((-1, 13.2), (1, 11.6)):
        t.linha([(cx + lado * 10.2, cy + dy), (cx + lado * 12, cy + dy - 1.6)], comum.escurecer(pele_s, 0.25), 0.5)
    # pencil moustache
    t.pinta(t.poli(bez((cx - 8.5, cy + 12.4), (cx - 4, cy + 10.2), (cx - 0.5, cy + 11.2), (cx, cy + 11.6))
                   + bez((cx, cy + 11.6), (cx + 0.5, cy + 10.8), (cx + 4, cy + 9.4), (cx + 9.5, cy + 10.4))
                   + [(cx + 9.0, cy + 11.3), (cx, cy + 12.6), (cx - 8.2, cy + 13.4)]), cabelo)
    # white panama, tipped
    chapeu = Tela()
    copa = chapeu.poli(bez((22, 38), (21, 25), (24, 13), (32, 11)) + bez((32, 11), (39, 15), (51, 15), (58, 11))
                       + bez((58, 11), (66, 13), (69, 25), (68, 38)))
    aba = chapeu.poli(bez((4, 37), (14, 28), (76, 28), (86, 37)) + bez((86, 37), (78, 45), (12, 45), (4, 37)))
    chapeu.sombra_projetada(aba, 0, 3.5, 2.5, 0.6, face)
    chapeu.pinta(aba, chapeu.grad((252, 248, 232), (196, 188, 160)), (100, 94, 70), 0.7)
    chapeu.pinta(copa, chapeu.grad((255, 252, 238), (200, 192, 166), angulo=20), (100, 94, 70), 0.7)
    chapeu.sombra_interna(copa, 4, 1, 3, 0.3, (90, 80, 50))
    trama = chapeu.vazia()
    d = ImageDraw.Draw(trama)
    for x in range(0, 90, 2):
        d.line([(x * S, 0), ((x + 6) * S, 46 * S)], fill=40, width=int(0.4 * S))
    comum.pintar(chapeu.img, comum.intersecao(trama, comum.uniao(copa, aba)), (120, 100, 60))
    faixa = comum.intersecao(copa, chapeu.poli([(0, 30), (90, 30), (90, 36.5), (0, 36.5)]))
    chapeu.pinta(faixa, (24, 22, 26))
    chapeu_img = chapeu.img.rotate(9, resample=Image.BICUBIC, center=(45 * S, 36 * S))
    t.img.alpha_composite(chapeu_img)
    return t.final()
