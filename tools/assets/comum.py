"""Shared drawing helpers for the asset generator.

Everything here is deterministic: no clock, no unseeded randomness, and the
same Pillow/numpy calls in the same order for the same inputs.

Pictures are drawn at a multiple of their final size ("supersampled") and
reduced with a box filter, which gives clean anti-aliased edges. Sprites keep
an alpha channel until the very end, where `achatar` turns it into the mask
colour the game's draw_sprite skips.
"""

import math

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

MAGENTA = (255, 0, 255)

# The felt the cards and panels are usually drawn on; anti-aliased sprite
# edges are blended toward it so they sit well on the table.
FELTRO = (51, 128, 51)

# Font files, filled in by the entry point from its command line.
FONTES = {}


def fonte(nome, tamanho):
    """TrueType font `nome` ('carlito', 'carlito-bold', 'sans', 'sans-bold',
    'serif-bold', ...) at `tamanho` pixels, with the basic layout engine so that
    the result does not depend on whether libraqm is installed."""
    return ImageFont.truetype(FONTES[nome], int(round(tamanho)),
                              layout_engine=ImageFont.Layout.BASIC)


def camada(w, h, cor=(0, 0, 0, 0)):
    return Image.new("RGBA", (int(w), int(h)), cor)


def mascara(w, h):
    """An empty 'L' mask and a drawer on it."""
    m = Image.new("L", (int(w), int(h)), 0)
    return m, ImageDraw.Draw(m)


def pintar(base, mask, cor):
    """Composite colour `cor` (an RGB(A) tuple or an HxWx3/4 uint8 array) onto
    RGBA image `base` where `mask` is set."""
    w, h = base.size
    if isinstance(cor, np.ndarray):
        arr = cor
        if arr.shape[2] == 3:
            arr = np.dstack([arr, np.full(arr.shape[:2], 255, np.uint8)])
        img = Image.fromarray(arr.astype(np.uint8), "RGBA")
    else:
        c = tuple(int(v) for v in cor)
        if len(c) == 3:
            c = c + (255,)
        img = Image.new("RGBA", (w, h), c)
    a = np.asarray(img)[:, :, 3].astype(np.float32) * (np.asarray(mask).astype(np.float32) / 255.0)
    img.putalpha(Image.fromarray(np.clip(a + 0.5, 0, 255).astype(np.uint8), "L"))
    base.alpha_composite(img)


def gradiente_linear(w, h, c0, c1, angulo=90.0, t0=0.0, t1=1.0):
    """HxWx3 gradient from c0 to c1 along `angulo` degrees (90 = top to
    bottom), with the ramp between fractions t0 and t1 of the extent."""
    y, x = np.mgrid[0:int(h), 0:int(w)].astype(np.float32)
    a = math.radians(angulo)
    dx, dy = math.cos(a), math.sin(a)
    p = x * dx + y * dy
    lo = min(0, w * dx) + min(0, h * dy)
    hi = max(0, w * dx) + max(0, h * dy)
    t = (p - lo) / max(hi - lo, 1e-6)
    t = np.clip((t - t0) / max(t1 - t0, 1e-6), 0, 1)[..., None]
    c0 = np.array(c0[:3], np.float32)
    c1 = np.array(c1[:3], np.float32)
    return np.clip(c0 + (c1 - c0) * t + 0.5, 0, 255).astype(np.uint8)


def gradiente_radial(w, h, cx, cy, raio, c0, c1, expoente=1.0, ry=None):
    """HxWx3 radial gradient: c0 at (cx, cy), c1 at `raio` and beyond."""
    y, x = np.mgrid[0:int(h), 0:int(w)].astype(np.float32)
    ry = raio if ry is None else ry
    d = np.sqrt(((x - cx) / raio) ** 2 + ((y - cy) / ry) ** 2)
    t = np.clip(d, 0, 1) ** expoente
    t = t[..., None]
    c0 = np.array(c0[:3], np.float32)
    c1 = np.array(c1[:3], np.float32)
    return np.clip(c0 + (c1 - c0) * t + 0.5, 0, 255).astype(np.uint8)


def sombra(base, mask, deslocamento=(0, 0), raio=4, opacidade=0.5, cor=(0, 0, 0)):
    """Soft drop shadow of `mask` under what is drawn next."""
    m = mask
    if deslocamento != (0, 0):
        m = Image.new("L", mask.size, 0)
        m.paste(mask, (int(deslocamento[0]), int(deslocamento[1])))
    if raio > 0:
        m = m.filter(ImageFilter.GaussianBlur(raio))
    m = m.point(lambda v: int(v * opacidade))
    pintar(base, m, cor)


def sombrear_dentro(base, forma, luz, raio, opacidade, cor=(0, 0, 0)):
    """Shade the inside of `forma` (mask): the part of `forma` not covered by
    `luz` (a mask of the lit area, usually `forma` shifted toward the light)
    darkens, softened by `raio`."""
    a = np.asarray(forma).astype(np.float32) / 255.0
    b = np.asarray(luz.filter(ImageFilter.GaussianBlur(raio)) if raio > 0 else luz).astype(np.float32) / 255.0
    s = np.clip(a * (1.0 - b), 0, 1) * opacidade
    pintar(base, Image.fromarray((s * 255 + 0.5).astype(np.uint8), "L"), cor)


def deslocar(mask, dx, dy):
    m = Image.new("L", mask.size, 0)
    m.paste(mask, (int(dx), int(dy)))
    return m


def intersecao(a, b):
    return Image.fromarray(np.minimum(np.asarray(a), np.asarray(b)), "L")


def uniao(a, b):
    return Image.fromarray(np.maximum(np.asarray(a), np.asarray(b)), "L")


def subtrair(a, b):
    return Image.fromarray(np.clip(np.asarray(a).astype(np.int16) - np.asarray(b), 0, 255).astype(np.uint8), "L")


def reduzir(img, fator):
    """Box-filter reduction of a supersampled picture."""
    if fator == 1:
        return img
    return img.reduce(int(fator))


def achatar(img, fundo=None, limiar=128, matte=FELTRO):
    """Turn an RGBA sprite into the RGB picture the game stores.

    With `fundo` None the sprite is masked: pixels whose alpha is below
    `limiar` become magenta, the others are composited over `matte`, so that
    anti-aliased edges fade toward the colour the sprite usually sits on.
    With `fundo` set, the sprite is composited over that colour and no pixel
    is transparent. Either way no visible pixel is left exactly magenta.
    """
    arr = np.asarray(img.convert("RGBA")).astype(np.float32)
    rgb, a = arr[:, :, :3], arr[:, :, 3:4] / 255.0
    under = np.array(matte if fundo is None else fundo, np.float32)
    out = rgb * a + under * (1.0 - a)
    out = np.clip(out + 0.5, 0, 255).astype(np.uint8)
    out = sem_magenta(out)
    if fundo is None:
        transparente = arr[:, :, 3] < limiar
        out[transparente] = MAGENTA
    return Image.fromarray(out, "RGB")


def sem_magenta(arr):
    """Nudge visible pixels that happen to be exactly the mask colour."""
    m = (arr[:, :, 0] == 255) & (arr[:, :, 1] == 0) & (arr[:, :, 2] == 255)
    if m.any():
        arr = arr.copy()
        arr[m] = (254, 0, 254)
    return arr


def rgb(img):
    """An opaque RGB copy with no accidental mask-coloured pixel."""
    return Image.fromarray(sem_magenta(np.asarray(img.convert("RGB"))), "RGB")


def texto_centralizado(draw, cx, y, texto, fonte_, cor, **kw):
    w = draw.textlength(texto, font=fonte_)
    draw.text((cx - w / 2.0, y), texto, font=fonte_, fill=cor, **kw)


def retangulo_arredondado(draw, caixa, raio, **kw):
    draw.rounded_rectangle([float(v) for v in caixa], radius=float(raio), **kw)


def misturar(c0, c1, t):
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c0, c1))


def clarear(c, t):
    return misturar(c, (255, 255, 255), t)


def escurecer(c, t):
    return misturar(c, (0, 0, 0), t)
