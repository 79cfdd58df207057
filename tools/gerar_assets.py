#!/usr/bin/python3
"""Generates the game's runtime files from tools/ and data/.

    gerar_assets.py --saida DIR --dados DATA --dat DAT --espeak ESPEAK \
                    --fonte carlito=... --fonte carlito-bold=... \
                    --fonte sans=... --fonte sans-bold=... --fonte serif-bold=...

writes cartas.dat, imagens.dat, videos.dat, vozes.dat, calibri.pcx,
arial.pcx, clique.wav, erro.wav and entregacarta.wav into DIR. The output
depends only on the inputs: no clock, fixed seeds, fixed object order.

    --comparar-com DIR   generate into a scratch folder and compare byte for
                         byte with the files in DIR (exit 1 on a difference)
    --conf-inicial DIR   only put the initial settings file into DIR, unless
                         one is already there (a player's settings survive)
"""

import argparse
import filecmp
import os
import shutil
import sys
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor, ThreadPoolExecutor

sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from assets import (abertura, cartas, comum, datafile, fontes, imagens,  # noqa: E402
                    sons, vozes)

SAIDAS = ("cartas.dat", "imagens.dat", "videos.dat", "vozes.dat", "calibri.pcx", "arial.pcx",
          "clique.wav", "erro.wav", "entregacarta.wav")

FONTES_NECESSARIAS = ("carlito", "carlito-bold", "sans", "sans-bold", "serif-bold")

# The game's two text fonts: (file, TrueType font, pixel size).
CALIBRI = ("calibri.pcx", "carlito", 14)
ARIAL = ("arial.pcx", "sans-bold", 20)


def _iniciar_processo(fontes_):
    comum.FONTES.update(fontes_)


def fonte_calibri(caminho):
    """The main text font. The match screen prints each score line after 12
    blanks and then the name over those blanks, so 12 spaces must be wider
    than the longest name."""
    f = fontes.rasterizar(caminho, CALIBRI[2])
    nomes = ("Jogador", "Vantrilinha", "Master", "Malandro")
    largura_nome = max(f.largura(n) for n in nomes)
    espaco = -(-(largura_nome + 4) // 12)
    f = fontes.rasterizar(caminho, CALIBRI[2], espaco_minimo=espaco)
    verificar_calibri(f)
    return f


def verificar_calibri(f):
    problemas = []
    if 12 * f.largura(" ") < f.largura("Vantrilinha") + 3:
        problemas.append("12 blanks do not cover the longest name")
    if 5 + f.largura("            : 10 pontos, 10 jogos, 10 quedas") >= 550:
        problemas.append("the score line runs into the right-hand panel")
    for texto in ("Aperte ENTER para reiniciar", "ou clique com o BOTAO DIREITO ",
                  "4 PONTOS PARA O COMPUTADOR.", "VOCE TRUCOU NA MAO DE 10"):
        if 350 + f.largura(texto) > 590:
            problemas.append("'%s' overflows the message panel" % texto)
    if not 13 <= f.altura <= 16:
        problemas.append("height %d" % f.altura)
    if problemas:
        raise SystemExit("calibri.pcx: " + "; ".join(problemas))


def gerar(saida, dados, dat, espeak, fontes_, trabalhos):
    t0 = time.time()
    os.makedirs(saida, exist_ok=True)
    trabalho = tempfile.mkdtemp(prefix="assets-", dir=saida)
    try:
        with ProcessPoolExecutor(max_workers=trabalhos, initializer=_iniciar_processo,
                                 initargs=(fontes_,)) as pool:
            f_cartas = [pool.submit(cartas.uma, k) for k in range(41)]
            f_imagens = [pool.submit(imagens.objeto, k, dados) for k in range(len(imagens.OBJETOS))]
            f_sons = {nome: pool.submit(fn) for nome, fn in sons.EFEITOS.items()}
            # the voices run in threads of this process, beside the pictures
            falas = vozes.gerar(espeak, os.path.join(dados, "vozes.txt"), trabalhos)
            lista_cartas = [f.result() for f in f_cartas]
            f_quadros = [pool.submit(abertura.quadro, k, lista_cartas) for k in range(abertura.QUADROS)]
            lista_imagens = [f.result() for f in f_imagens]
            lista_quadros = [f.result() for f in f_quadros]
            efeitos = {nome: f.result() for nome, f in f_sons.items()}

        # packing runs `dat` four times side by side
        with ThreadPoolExecutor(max_workers=4) as fila:
            pacotes = [
                fila.submit(datafile.bitmaps, dat, os.path.join(saida, "cartas.dat"), lista_cartas,
                            os.path.join(trabalho, "cartas")),
                fila.submit(datafile.bitmaps, dat, os.path.join(saida, "imagens.dat"), lista_imagens,
                            os.path.join(trabalho, "imagens")),
                fila.submit(datafile.bitmaps, dat, os.path.join(saida, "videos.dat"), lista_quadros,
                            os.path.join(trabalho, "videos")),
                fila.submit(datafile.amostras, dat, os.path.join(saida, "vozes.dat"),
                            [sons.wav(x) for x in falas], os.path.join(trabalho, "vozes")),
            ]
            for nome, x in efeitos.items():
                _gravar(os.path.join(saida, nome), sons.wav(x))
            calibri = fonte_calibri(fontes_[CALIBRI[1]])
            _gravar(os.path.join(saida, CALIBRI[0]), fontes.pcx(fontes.grade(calibri)))
            arial = fontes.rasterizar(fontes_[ARIAL[1]], ARIAL[2])
            _gravar(os.path.join(saida, ARIAL[0]), fontes.pcx(fontes.grade(arial)))
            for p in pacotes:
                p.result()
    finally:
        shutil.rmtree(trabalho, ignore_errors=True)
    print("assets: %d files in %s (%.1f s)" % (len(SAIDAS), saida, time.time() - t0))


def _gravar(caminho, dados):
    tmp = caminho + ".tmp"
    with open(tmp, "wb") as f:
        f.write(dados)
    os.replace(tmp, caminho)


def conf_inicial(dados, destino):
    alvo = os.path.join(destino, "conf.tvm")
    if not os.path.exists(alvo):
        os.makedirs(destino, exist_ok=True)
        shutil.copyfile(os.path.join(dados, "conf.tvm"), alvo)


def comparar(referencia, **kw):
    with tempfile.TemporaryDirectory(prefix="assets-novos-") as novo:
        gerar(novo, **kw)
        diferentes = [n for n in SAIDAS
                      if not os.path.exists(os.path.join(referencia, n))
                      or not filecmp.cmp(os.path.join(referencia, n), os.path.join(novo, n), shallow=False)]
    if diferentes:
        print("different from %s: %s" % (referencia, ", ".join(diferentes)))
        return 1
    print("all %d files are byte-identical" % len(SAIDAS))
    return 0


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--saida")
    ap.add_argument("--comparar-com")
    ap.add_argument("--conf-inicial")
    ap.add_argument("--dados", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "data"))
    ap.add_argument("--dat", default="dat")
    ap.add_argument("--espeak", default="espeak-ng")
    ap.add_argument("--fonte", action="append", default=[], metavar="NOME=ARQUIVO")
    ap.add_argument("--trabalhos", type=int, default=min(12, os.cpu_count() or 1))
    a = ap.parse_args(argv)

    if a.conf_inicial:
        conf_inicial(a.dados, a.conf_inicial)
        return 0
    fontes_ = dict(f.split("=", 1) for f in a.fonte)
    faltam = [n for n in FONTES_NECESSARIAS if n not in fontes_]
    if faltam:
        ap.error("missing --fonte for: " + ", ".join(faltam))
    comum.FONTES.update(fontes_)
    kw = dict(dados=a.dados, dat=a.dat, espeak=a.espeak, fontes_=fontes_, trabalhos=max(1, a.trabalhos))
    if a.comparar_com:
        return comparar(a.comparar_com, **kw)
    if not a.saida:
        ap.error("--saida or --comparar-com is required")
    gerar(a.saida, **kw)
    return 0


if __name__ == "__main__":
    sys.exit(main())
