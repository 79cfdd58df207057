"""The rules page: 500x1355, read through a 500x550 window that scrolls five
rows at a time. Text comes from data/regras.txt.

The right-hand strip of the page (x 450 and beyond) stays free of text: the
game draws the close icon and the scroll arrows over it.
"""

import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

from . import cartas, comum, naipes

LARGURA, ALTURA = 500, 1355
X0, X1 = 34, 444  # text column
S = 2

TINTA = (54, 38, 28)
VERMELHO = (150, 26, 36)
OURO = (176, 128, 48)

CORPO = ("carlito", 15, 17.5)  # font, size, line height
SECAO = ("carlito-bold", 20)
TITULO = ("serif-bold", 31)

MANILHAS = (("4", naipes.PAUS, "Zap", "4 de paus"),
            ("7", naipes.COPAS, "Copas", "7 de copas"),
            ("A", naipes.ESPADAS, "Espadilha", "A de espadas"),
            ("7", naipes.OUROS, "Pica-fumo", "7 de ouros"))
ORDEM = ("4", "5", "6", "7", "Q", "J", "K", "A", "2", "3")


def ler(caminho):
    """Blocks of the rules text, (kind, text): every text line is a block of
    its own (a paragraph, a list item, a heading or a drawing)."""
    blocos = []
    with open(caminho, encoding="ascii") as f:
        for linha in f:
            linha = linha.strip()
            if not linha or linha.startswith("#"):
                continue
            if linha.startswith("== "):
                blocos.append(("secao", linha[3:]))
            elif linha.startswith("= "):
                blocos.append(("titulo", linha[2:]))
            elif linha.startswith("- "):
                blocos.append(("item", linha[2:]))
            elif linha in ("[ordem]", "[manilhas]"):
                blocos.append((linha[1:-1], ""))
            else:
                blocos.append(("p", linha))
    return blocos


def _quebrar(d, texto, fonte, largura):
    linhas, atual = [], ""
    for palavra in texto.split():
        tentativa = palavra if not atual else atual + " " + palavra
        if d.textlength(tentativa, font=fonte) <= largura:
            atual = tentativa
        else:
            linhas.append(atual)
            atual = palavra
    if atual:
        linhas.append(atual)
    return linhas


def _pergaminho():
    w, h = LARGURA * S, ALTURA * S
    rng = np.random.default_rng(55)
    base = np.array((242, 231, 202), np.float32)
    y, x = np.mgrid[0:h, 0:w].astype(np.float32)
    borda = np.minimum(np.minimum(x, w - 1 - x) / (40 * S), 1.0)
    fibras = rng.standard_normal((h // 2 + 1, w // 2 + 1)).astype(np.float32)
    fibras = np.asarray(Image.fromarray(fibras, "F").resize((w, h), Image.BILINEAR))[:h, :w]
    manchas = np.asarray(Image.fromarray(rng.standard_normal((h // 80 + 2, w // 80 + 2)).astype(np.float32), "F")
                         .resize((w + 160, h + 160), Image.BICUBIC))[:h, :w]
    luz = (0.93 + 0.07 * borda ** 0.6) * (1.0 + 0.025 * manchas) + 0.012 * fibras
    arr = np.clip(base[None, None, :] * luz[..., None], 0, 255).astype(np.uint8)
    return Image.fromarray(arr, "RGB").convert("RGBA")


def _moldura(img):
    d = ImageDraw.Draw(img)
    w, h = img.size
    for ins, larg, cor in ((7, 2.0, VERMELHO), (11, 0.8, OURO)):
        d.rounded_rectangle([ins * S, ins * S, w - 1 - ins * S, h - 1 - ins * S], radius=6 * S, outline=cor,
                            width=int(larg * S))
    for (x, y), n in zip(((7, 7), (LARGURA - 7, 7), (7, ALTURA - 7), (LARGURA - 7, ALTURA - 7)),
                         (naipes.ESPADAS, naipes.COPAS, naipes.PAUS, naipes.OUROS)):
        d.ellipse([(x - 7) * S, (y - 7) * S, (x + 7) * S, (y + 7) * S], fill=(242, 231, 202), outline=VERMELHO,
                  width=int(1.2 * S))
        naipes.desenhar(d, n, x * S, y * S, 8 * S, VERMELHO if n in (naipes.COPAS, naipes.OUROS) else TINTA)


def _ordem(img, y):
    """The ten ranks from weakest to strongest as little cards, with an arrow
    underneath."""
    d = ImageDraw.Draw(img)
    n = len(ORDEM)
    w, gap, h = 33, (X1 - X0 - 33 * n) / (n - 1), 38
    f = comum.fonte("carlito-bold", 21 * S)
    for i, r in enumerate(ORDEM):
        x = X0 + i * (w + gap)
        sombra = Image.new("L", img.size, 0)
        ImageDraw.Draw(sombra).rounded_rectangle([(x + 1.5) * S, (y + 2) * S, (x + w + 1.5) * S, (y + h + 2) * S],
                                                 radius=4 * S, fill=110)
        comum.pintar(img, sombra.filter(ImageFilter.GaussianBlur(1.5 * S)), (60, 40, 20))
        d.rounded_rectangle([x * S, y * S, (x + w) * S, (y + h) * S], radius=4 * S, fill=(253, 252, 247),
                            outline=(110, 100, 96), width=S)
        cor = VERMELHO if i % 2 else TINTA
        comum.texto_centralizado(d, (x + w / 2) * S, (y + 5) * S, r, f, cor)
    ya = y + h + 12
    d.line([(X0 * S, ya * S), ((X1 - 6) * S, ya * S)], fill=TINTA, width=int(1.4 * S))
    d.polygon([(X1 * S, ya * S), ((X1 - 9) * S, (ya - 4.5) * S), ((X1 - 9) * S, (ya + 4.5) * S)], fill=TINTA)
    f2 = comum.fonte("carlito", 13.5 * S)
    d.text((X0 * S, (ya + 4) * S), "mais fraca", font=f2, fill=TINTA)
    lw = d.textlength("mais forte", font=f2)
    d.text((X1 * S - lw, (ya + 4) * S), "mais forte", font=f2, fill=TINTA)
    return ya + 24 - y


def _manilhas(img, y):
    """The four top cards, drawn as on the table, with their names."""
    n = len(MANILHAS)
    escala = 0.74
    cw, ch = int(round(90 * escala)), int(round(139 * escala))
    gap = (X1 - X0 - cw * n) / (n - 1)
    d = ImageDraw.Draw(img)
    fn = comum.fonte("carlito-bold", 16 * S)
    fs = comum.fonte("carlito", 13.5 * S)
    for i, (valor, naipe, nome, desc) in enumerate(MANILHAS):
        x = X0 + i * (cw + gap)
        face = cartas.face(valor, naipe)
        arr = np.asarray(face.convert("RGBA")).copy()
        magenta = (arr[:, :, 0] == 255) & (arr[:, :, 1] == 0) & (arr[:, :, 2] == 255)
        arr[magenta] = (0, 0, 0, 0)
        carta = Image.fromarray(arr, "RGBA").resize((cw * S, ch * S), Image.LANCZOS)
        sombra = Image.new("L", img.size, 0)
        sombra.paste(carta.getchannel("A"), (int((x + 2) * S), int((y + 3) * S)))
        comum.pintar(img, sombra.filter(ImageFilter.GaussianBlur(2 * S)).point(lambda v: v * 2 // 3), (60, 40, 20))
        img.alpha_composite(carta, (int(x * S), int(y * S)))
        cx = (x + cw / 2) * S
        comum.texto_centralizado(d, cx, (y + ch + 6) * S, "%d. %s" % (i + 1, nome), fn, VERMELHO)
        comum.texto_centralizado(d, cx, (y + ch + 25) * S, desc, fs, TINTA)
    return ch + 46


def montar(blocos, desenhar=True):
    """Lay the blocks out on the page; returns (picture, height used)."""
    img = _pergaminho() if desenhar else Image.new("RGBA", (LARGURA * S, ALTURA * S))
    d = ImageDraw.Draw(img)
    corpo = comum.fonte(CORPO[0], CORPO[1] * S)
    secao = comum.fonte(SECAO[0], SECAO[1] * S)
    titulo = comum.fonte(TITULO[0], TITULO[1] * S)
    y = 22.0
    simbolos = (naipes.ESPADAS, naipes.COPAS, naipes.PAUS, naipes.OUROS)
    n_secao = 0
    for tipo, texto in blocos:
        if tipo == "titulo":
            cx = (X0 + X1) / 2
            comum.texto_centralizado(d, cx * S, y * S, texto, titulo, VERMELHO)
            larg = d.textlength(texto, font=titulo) / S
            for lado, n in ((-1, naipes.ESPADAS), (1, naipes.COPAS)):
                naipes.desenhar(d, n, (cx + lado * (larg / 2 + 16)) * S, (y + 19) * S, 15 * S,
                                VERMELHO if n == naipes.COPAS else TINTA)
            y += 41
            d.line([(X0 + 40) * S, y * S, (X1 - 40) * S, y * S], fill=OURO, width=int(1.2 * S))
            d.polygon([((X0 + X1) / 2 * S, (y - 4) * S), ((X0 + X1) / 2 * S + 4 * S, y * S),
                       ((X0 + X1) / 2 * S, (y + 4) * S), ((X0 + X1) / 2 * S - 4 * S, y * S)], fill=VERMELHO)
            y += 10
        elif tipo == "secao":
            y += 6
            n = simbolos[n_secao % 4]
            n_secao += 1
            naipes.desenhar(d, n, (X0 + 6) * S, (y + 12) * S, 13 * S)
            d.text(((X0 + 18) * S, y * S), texto, font=secao, fill=VERMELHO)
            y += 25
            d.line([X0 * S, y * S, X1 * S, y * S], fill=(196, 164, 110), width=S)
            y += 5
        elif tipo in ("p", "item"):
            recuo = 16 if tipo == "item" else 0
            linhas = _quebrar(d, texto, corpo, (X1 - X0 - recuo) * S)
            if tipo == "item":
                cy = y + CORPO[2] / 2 + 1
                d.polygon([((X0 + 5) * S, (cy - 4) * S), ((X0 + 9) * S, cy * S), ((X0 + 5) * S, (cy + 4) * S),
                           ((X0 + 1) * S, cy * S)], fill=VERMELHO)
            for linha in linhas:
                d.text(((X0 + recuo) * S, y * S), linha, font=corpo, fill=TINTA)
                y += CORPO[2]
            y += 3 if tipo == "item" else 6
        elif tipo == "ordem":
            y += 4
            y += _ordem(img, y) + 2
        elif tipo == "manilhas":
            y += 6
            y += _manilhas(img, y)
    # closing ornament at the foot of the page
    cx = (X0 + X1) / 2
    for i, n in enumerate(simbolos):
        naipes.desenhar(d, n, (cx + (i - 1.5) * 24) * S, (ALTURA - 28) * S, 13 * S)
    _moldura(img)
    return img, y


def pagina(dados):
    blocos = ler(os.path.join(dados, "regras.txt"))
    img, usado = montar(blocos)
    if usado > ALTURA - 36:
        raise SystemExit("regras.txt: the rules need %d rows, the page has %d" % (usado, ALTURA))
    return comum.rgb(comum.reduzir(img, S))
