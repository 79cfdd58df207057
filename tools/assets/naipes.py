"""The four French suit signs as vector shapes.

Suit numbers follow the game: 1 clubs (paus), 2 hearts (copas), 3 spades
(espadas), 4 diamonds (ouros). Each sign is drawn into an 'L' mask or an
ImageDraw with its centre, its height and whether it stands upside down (the
lower half of a card shows its pips turned around).
"""

import math

PAUS, COPAS, ESPADAS, OUROS = 1, 2, 3, 4

VERMELHO = (198, 18, 34)
PRETO = (22, 22, 28)


def cor_do_naipe(naipe):
    return VERMELHO if naipe in (COPAS, OUROS) else PRETO


def _coracao(n=160):
    """Unit heart, x in [-0.5, 0.5], y in [-0.5, 0.5] (y down, lobes up)."""
    pts = []
    for i in range(n):
        t = 2 * math.pi * i / n
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((x, -y))
    xs = [p[0] for p in pts]
    ys = [p[1] for p in pts]
    x0, x1, y0, y1 = min(xs), max(xs), min(ys), max(ys)
    h = y1 - y0
    return [((x - (x0 + x1) / 2) / h, (y - (y0 + y1) / 2) / h) for x, y in pts], (x1 - x0) / h


_CORACAO, _CORACAO_LARG = _coracao()


def _transformar(pts, cx, cy, altura, invertido):
    s = -1.0 if invertido else 1.0
    return [(cx + x * altura * s, cy + y * altura * s) for x, y in pts]


def _haste(cx, cy, altura, invertido, base_larg, topo_y, base_y, n=24):
    """Flared stem of spade and club: concave sides from a narrow top to a
    wide foot. Coordinates are fractions of the height, relative to centre."""
    s = -1.0 if invertido else 1.0
    pts = []
    for i in range(n + 1):
        t = i / n
        y = topo_y + (base_y - topo_y) * t
        w = 0.035 + (base_larg - 0.035) * (t ** 2.2)
        pts.append((-w, y))
    for i in range(n, -1, -1):
        t = i / n
        y = topo_y + (base_y - topo_y) * t
        w = 0.035 + (base_larg - 0.035) * (t ** 2.2)
        pts.append((w, y))
    return [(cx + x * altura * s, cy + y * altura * s) for x, y in pts]


def desenhar(draw, naipe, cx, cy, altura, cor=None, invertido=False):
    """Draw suit `naipe` filled with `cor` (default: its own colour)."""
    cor = cor_do_naipe(naipe) if cor is None else cor
    h = float(altura)
    if naipe == COPAS:
        draw.polygon(_transformar(_CORACAO, cx, cy, h, invertido), fill=cor)
    elif naipe == OUROS:
        pts = []
        n = 24
        # slightly concave sides, the classic lozenge
        cantos = [(0, -0.5), (0.37, 0), (0, 0.5), (-0.37, 0), (0, -0.5)]
        for k in range(4):
            (x0, y0), (x1, y1) = cantos[k], cantos[k + 1]
            for i in range(n):
                t = i / n
                x = x0 + (x1 - x0) * t
                y = y0 + (y1 - y0) * t
                bow = 0.045 * math.sin(math.pi * t)
                # pull toward the centre
                x -= bow * (1 if x > 0 else -1) * (abs(x) > 1e-6)
                y -= bow * (1 if y > 0 else -1) * (abs(y) > 1e-6)
                pts.append((x, y))
        draw.polygon(_transformar(pts, cx, cy, h, invertido), fill=cor)
    elif naipe == ESPADAS:
        # an upside-down heart for the blade, a little taller than wide
        corpo = [(x * 0.98, -y * 0.80 - 0.08) for x, y in _CORACAO]
        draw.polygon(_transformar(corpo, cx, cy, h, invertido), fill=cor)
        draw.polygon(_haste(cx, cy, h, invertido, 0.19, 0.12, 0.5), fill=cor)
    elif naipe == PAUS:
        r = 0.205
        s = -1.0 if invertido else 1.0
        for ox, oy in ((0.0, -0.27), (-0.235, 0.07), (0.235, 0.07)):
            x = cx + ox * h * s
            y = cy + oy * h * s
            draw.ellipse([x - r * h, y - r * h, x + r * h, y + r * h], fill=cor)
        # fill between the three leaves
        tri = [(0, -0.18), (-0.16, 0.1), (0.16, 0.1)]
        draw.polygon(_transformar(tri, cx, cy, h, invertido), fill=cor)
        draw.polygon(_haste(cx, cy, h, invertido, 0.17, 0.05, 0.5), fill=cor)
    else:
        raise ValueError("naipe %r" % (naipe,))


def largura(naipe):
    """Width of a sign as a fraction of its height."""
    return {COPAS: _CORACAO_LARG, OUROS: 0.74, ESPADAS: _CORACAO_LARG * 0.98, PAUS: 0.88}[naipe]
