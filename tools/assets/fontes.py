"""Bitmap fonts for the game: grid PCX files that Allegro's load_font reads.

The picture is 8-bit. Index 255 is the grid: the whole picture is filled with
it and each glyph is a cell cut out of it, read left to right and top to
bottom starting with character 32. Inside a cell, 0 is background and 1 the
only ink, so the font loads as a mono font and draws in the colour asked for.
Glyphs are rasterised without anti-aliasing (hinted one-bit rendering), since
a mono font has a single ink.
"""

import struct

import numpy as np
from PIL import Image, ImageDraw, ImageFont

PRIMEIRO, ULTIMO = 32, 126
GRADE, FUNDO, TINTA = 255, 0, 1
POR_LINHA = 16


class Fonte:
    """Glyph bitmaps (bool arrays, all `altura` high) for characters 32..126."""

    def __init__(self, glifos, altura):
        self.glifos = glifos
        self.altura = altura

    def largura(self, texto):
        return sum(self.glifos[ord(c) - PRIMEIRO].shape[1] for c in texto)

    def desenhar(self, arr, x, y, texto, cor):
        """Render like Allegro's textout of a mono font into an HxWx3 array."""
        for c in texto:
            g = self.glifos[ord(c) - PRIMEIRO]
            h, w = g.shape
            y0, y1 = max(0, y), min(arr.shape[0], y + h)
            x0, x1 = max(0, x), min(arr.shape[1], x + w)
            if y1 > y0 and x1 > x0:
                sub = g[y0 - y:y1 - y, x0 - x:x1 - x]
                arr[y0:y1, x0:x1][sub] = cor
            x += w


def rasterizar(arquivo_ttf, tamanho, espaco_minimo=0):
    """Build a Fonte from a TrueType file at `tamanho` pixels. The space is
    made at least `espaco_minimo` pixels wide."""
    ft = ImageFont.truetype(arquivo_ttf, tamanho, layout_engine=ImageFont.Layout.BASIC)
    ascent, descent = ft.getmetrics()
    altura = ascent + descent
    glifos = []
    for code in range(PRIMEIRO, ULTIMO + 1):
        ch = chr(code)
        avanco = int(round(ft.getlength(ch)))
        if ch == " ":
            glifos.append(np.zeros((altura, max(avanco, espaco_minimo)), bool))
            continue
        l, t, r, b = ft.getbbox(ch, anchor="ls")
        desloc = -l if l < 0 else 0
        w = max(avanco + desloc, r + desloc, 1)
        img = Image.new("1", (w + 4, altura), 0)
        d = ImageDraw.Draw(img)
        d.fontmode = "1"
        d.text((desloc, ascent), ch, font=ft, fill=1, anchor="ls")
        g = np.asarray(img, dtype=bool)[:, :w + 4]
        # keep any ink that fell right of the advance
        cols = np.nonzero(g.any(axis=0))[0]
        if cols.size and cols[-1] >= w:
            w = cols[-1] + 1
        glifos.append(g[:, :w].copy())
    return Fonte(glifos, altura)


def grade(fonte):
    """The 8-bit grid picture (HxW uint8 array) of a Fonte."""
    h = fonte.altura
    linhas = [fonte.glifos[i:i + POR_LINHA] for i in range(0, len(fonte.glifos), POR_LINHA)]
    largura = max(1 + sum(g.shape[1] + 1 for g in linha) for linha in linhas)
    altura = 1 + len(linhas) * (h + 1)
    arr = np.full((altura, largura), GRADE, np.uint8)
    y = 1
    for linha in linhas:
        x = 1
        for g in linha:
            w = g.shape[1]
            cel = np.where(g, TINTA, FUNDO).astype(np.uint8)
            arr[y:y + h, x:x + w] = cel
            x += w + 1
        y += h + 1
    return arr


def ler_grade(arr):
    """Read a grid picture back into a Fonte, cell by cell, the way the
    library finds its glyphs. Used to check what was written."""
    H, W = arr.shape
    glifos = []
    x = y = 0

    def px(xx, yy):
        return arr[yy, xx] if 0 <= xx < W and 0 <= yy < H else -1

    while len(glifos) < ULTIMO - PRIMEIRO + 1:
        while not (px(x, y) == GRADE and px(x + 1, y) == GRADE and px(x, y + 1) == GRADE and px(x + 1, y + 1) != GRADE):
            x += 1
            if x >= W:
                x = 0
                y += 1
                if y >= H:
                    raise ValueError("grid ends after %d glyphs" % len(glifos))
        w = 0
        while px(x + w + 1, y) == GRADE and px(x + w + 1, y + 1) != GRADE:
            w += 1
        h = 0
        while px(x, y + h + 1) == GRADE and px(x + 1, y + h + 1) != GRADE:
            h += 1
        glifos.append(arr[y + 1:y + 1 + h, x + 1:x + 1 + w] == TINTA)
        x += w
    return Fonte(glifos, glifos[0].shape[0])


def pcx(arr):
    """Encode an 8-bit picture as PCX (version 5, RLE, 256-colour palette)."""
    h, w = arr.shape
    bpl = w + (w & 1)
    cab = struct.pack("<BBBBHHHHHH", 0x0A, 5, 1, 8, 0, 0, w - 1, h - 1, 72, 72)
    cab += bytes(48) + bytes([0, 1]) + struct.pack("<HHHH", bpl, 1, 0, 0) + bytes(54)
    assert len(cab) == 128
    dados = bytearray()
    for linha in arr:
        linha = bytes(linha) + (b"\x00" if bpl != w else b"")
        i = 0
        while i < len(linha):
            v = linha[i]
            n = 1
            while i + n < len(linha) and linha[i + n] == v and n < 63:
                n += 1
            if n > 1 or v >= 0xC0:
                dados += bytes([0xC0 | n, v])
            else:
                dados.append(v)
            i += n
    pal = bytearray(768)
    pal[3:6] = b"\xff\xff\xff"           # the ink
    pal[765:768] = b"\xff\xff\x00"       # the grid
    return cab + bytes(dados) + b"\x0c" + bytes(pal)


def ler_pcx(dados):
    """Decode what `pcx` writes (8-bit, one plane) back to an array."""
    _, _, _, _, x0, y0, x1, y1 = struct.unpack("<BBBBHHHH", dados[:12])
    bpl = struct.unpack("<H", dados[66:68])[0]
    w, h = x1 - x0 + 1, y1 - y0 + 1
    out = np.zeros((h, bpl), np.uint8)
    p = 128
    for yy in range(h):
        xx = 0
        while xx < bpl:
            b = dados[p]
            p += 1
            if b >= 0xC0:
                n = b & 0x3F
                v = dados[p]
                p += 1
            else:
                n, v = 1, b
            out[yy, xx:xx + n] = v
            xx += n
    return out[:, :w]
