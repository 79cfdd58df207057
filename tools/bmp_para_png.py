#!/usr/bin/python3
"""Turn the preview's BMP pictures in a folder into PNG files (and remove the
BMPs), so that any image viewer shows them."""

import os
import sys

from PIL import Image


def main(pasta):
    for nome in sorted(os.listdir(pasta)):
        if nome.endswith(".bmp"):
            caminho = os.path.join(pasta, nome)
            Image.open(caminho).convert("RGB").save(caminho[:-4] + ".png", optimize=False)
            os.remove(caminho)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
