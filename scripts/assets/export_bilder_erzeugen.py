#!/usr/bin/env python3
"""Draws the tool-bar glyph of the region export, knoepfe/bild_export_knopf.png (24 x 24:
a picture with a dotted selection frame), into assets/zirko/. Shapes and painting come
from zirko_bilder_erzeugen.py, so the glyph matches the other buttons. The build does not
run this script; its output is committed. Run it again from the repository root after
changing it."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from zirko_bilder_erzeugen import (ZIEL, kreis, malen, png_schreiben, rand,  # noqa: E402
                                   rechteck, strich, vereinigung, vieleck)

DUNKEL = (60, 60, 70, 255)
PAPIER = (255, 255, 255, 255)
HIMMEL = (150, 200, 240, 255)
GRUEN = (70, 160, 80, 255)
SONNE = (240, 200, 60, 255)
ROT = (210, 50, 50, 255)


def bild_export():
    bild = rechteck(2, 3, 20, 19)
    berg = vieleck([(2, 19), (8, 10), (13, 16), (16, 13), (20, 19)])
    striche = vereinigung(*[strich(x, 8, x + 2, 8, 1.2) for x in range(9, 22, 4)],
                          *[strich(x, 22, x + 2, 22, 1.2) for x in range(9, 22, 4)],
                          *[strich(9, y, 9, y + 2, 1.2) for y in range(8, 22, 4)],
                          *[strich(22, y, 22, y + 2, 1.2) for y in range(8, 22, 4)])
    return [(rand(bild, 0.9), DUNKEL), (bild, HIMMEL), (berg, GRUEN),
            (kreis(15, 7, 2), SONNE), (striche, ROT)]


def main():
    os.makedirs(os.path.join(ZIEL, "knoepfe"), exist_ok=True)
    png_schreiben(os.path.join(ZIEL, "knoepfe", "bild_export_knopf.png"), 24, 24,
                  malen(24, 24, bild_export()))


if __name__ == "__main__":
    main()
