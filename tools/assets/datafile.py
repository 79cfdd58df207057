"""Packing pictures and samples into Allegro datafiles with the library's own
`dat` tool: objects keep the order they are given in (-n0), names and
properties are stripped (-s2) and each object is LZSS-compressed (-c1)."""

import os
import subprocess
import tempfile


def _empacotar(dat, destino, tipo, arquivos, extra=()):
    pasta = os.path.dirname(os.path.abspath(destino))
    fd, tmp = tempfile.mkstemp(suffix=".dat", dir=pasta)
    os.close(fd)
    os.unlink(tmp)
    cmd = [dat, "-n0", "-s2", "-c1", "-t", tipo] + list(extra) + ["-a", tmp] + list(arquivos)
    r = subprocess.run(cmd, capture_output=True, text=True)
    if r.returncode != 0 or not os.path.exists(tmp):
        raise RuntimeError("dat failed for %s:\n%s%s" % (destino, r.stdout, r.stderr))
    os.replace(tmp, destino)


def bitmaps(dat, destino, imagens, pasta_trabalho):
    """Write RGB pictures (PIL images) as 32-bit BMP objects, in order."""
    os.makedirs(pasta_trabalho, exist_ok=True)
    nomes = []
    for k, img in enumerate(imagens):
        nome = os.path.join(pasta_trabalho, "%03d.bmp" % k)
        img.convert("RGB").save(nome, format="BMP")
        nomes.append(nome)
    _empacotar(dat, destino, "BMP", nomes, ["-bpp", "32"])


def amostras(dat, destino, wavs, pasta_trabalho):
    """Write WAV byte strings as SAMP objects, in order."""
    os.makedirs(pasta_trabalho, exist_ok=True)
    nomes = []
    for k, dados in enumerate(wavs):
        nome = os.path.join(pasta_trabalho, "%03d.wav" % k)
        with open(nome, "wb") as f:
            f.write(dados)
        nomes.append(nome)
    _empacotar(dat, destino, "SAMP", nomes)
