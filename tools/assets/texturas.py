"""Surface textures: table felt and polished wood, as float RGB arrays."""

import numpy as np
from PIL import Image

from . import comum

MADEIRA = (104, 58, 30)
MADEIRA_ESCURA = (62, 32, 16)
OURO = (222, 182, 96)
OURO_ESCURO = (150, 108, 40)
OURO_CLARO = (255, 236, 170)
FELTRO = (40, 116, 54)


def _campo(w, h, semente, celula_x, celula_y):
    """Smooth noise: a coarse random grid resized up with bicubic filtering."""
    rng = np.random.default_rng(semente)
    gw = max(2, int(np.ceil(w / celula_x)) + 2)
    gh = max(2, int(np.ceil(h / celula_y)) + 2)
    g = rng.standard_normal((gh, gw)).astype(np.float32)
    img = Image.fromarray(g, "F").resize((int(gw * celula_x), int(gh * celula_y)), Image.BICUBIC)
    a = np.asarray(img)[int(celula_y):int(celula_y) + h, int(celula_x):int(celula_x) + w]
    return a / max(float(np.std(a)), 1e-6)


def madeira(w, h, semente, base=MADEIRA, contraste=1.0):
    """Wood with long horizontal grain."""
    veio = _campo(w, h, semente, 90.0, 1.6)
    veio2 = _campo(w, h, semente + 1, 30.0, 0.8)
    manchas = _campo(w, h, semente + 2, 60.0, 12.0)
    fator = 1.0 + contraste * (0.10 * np.tanh(veio) + 0.05 * veio2 + 0.06 * manchas)
    return np.clip(np.array(base, np.float32)[None, None, :] * fator[..., None], 0, 255)


def feltro(w, h, semente, base=FELTRO, vinheta=0.35, fino=3.0):
    """Table felt: fine fibre noise over soft mottling, darker toward the
    edges."""
    rng = np.random.default_rng(semente)
    fibras = rng.standard_normal((h, w)).astype(np.float32)
    manchas = _campo(w, h, semente + 7, 70.0, 70.0)
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    d = np.sqrt(((x - w / 2) / (w / 2)) ** 2 + ((y - h / 2) / (h / 2)) ** 2) / np.sqrt(2)
    luz = 1.0 + 0.12 * (1 - vinheta) - vinheta * d ** 1.8
    cor = np.array(base, np.float32)[None, None, :] * (luz * (1.0 + 0.035 * manchas))[..., None]
    cor += fino * fibras[..., None]
    return np.clip(cor, 0, 255)


def para_imagem(arr, alpha=None):
    a = np.clip(arr + 0.5, 0, 255).astype(np.uint8)
    img = Image.fromarray(a, "RGB")
    if alpha is not None:
        img = img.convert("RGBA")
        img.putalpha(alpha)
    return img


def moldura_madeira(arr, espessura, semente, ouro=True, base=MADEIRA):
    """Paint a wooden frame `espessura` pixels wide around an HxWx3 array,
    bevelled, with a thin gold line on its inner edge."""
    h, w = arr.shape[:2]
    mad = madeira(w, h, semente, base)
    y, x = np.mgrid[0:h, 0:w]
    dist = np.minimum(np.minimum(x, w - 1 - x), np.minimum(y, h - 1 - y))
    dentro = dist < espessura
    # bevel: lighter on the outer part of the top/left, darker bottom/right
    t = dist / max(espessura - 1, 1)
    bevel = 1.0 + 0.25 * (0.5 - t)
    out = arr.copy()
    out[dentro] = np.clip(mad[dentro] * bevel[dentro][:, None], 0, 255)
    if ouro:
        linha = (dist >= espessura - 3) & (dist < espessura - 1)
        out[linha] = comum.misturar(OURO, OURO_CLARO, 0.2)
        out[dist == espessura - 1] = OURO_ESCURO
    return out
