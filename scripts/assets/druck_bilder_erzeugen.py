#!/usr/bin/env python3
"""Draws the pictures of the geometry program's printing into assets/zirko/: the tool-bar
glyph knoepfe/drucken_knopf.png (24 x 24, a printer with a sheet) and the two mode marks
of the print size window, druck/prozent.png (percent mode: a page with a "%" band) and
druck/laengen.png (length mode: a ruler), both 24 x 24. Shapes and painting come from
zirko_bilder_erzeugen.py, so the glyphs match the other buttons. The build does not run
this script; its output is committed. Run it again from the repository root after
changing it."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from zirko_bilder_erzeugen import (ZIEL, bogen, kreis, malen, png_schreiben,  # noqa: E402
                                   rand, rechteck, strich, vereinigung)

DUNKEL = (60, 60, 70, 255)
GRAU = (170, 175, 185, 255)
PAPIER = (255, 255, 255, 255)
BLAU = (40, 90, 200, 255)
GELB = (240, 205, 90, 255)


def drucker():
    blatt_oben = rechteck(7, 2, 17, 10)
    gehaeuse = rechteck(2, 9, 22, 18)
    blatt_unten = rechteck(6, 15, 18, 22)
    return [(rand(blatt_oben, 0.9), DUNKEL), (blatt_oben, PAPIER),
            (rand(gehaeuse, 0.9), DUNKEL), (gehaeuse, GRAU),
            (kreis(19, 12, 1.2), (60, 190, 80, 255)),
            (rand(blatt_unten, 0.9), DUNKEL), (blatt_unten, PAPIER),
            (strich(8.5, 18, 15.5, 18, 1), BLAU), (strich(8.5, 20, 13.5, 20, 1), BLAU)]


def prozent():
    seite = rechteck(4, 2, 20, 22)
    zeichen = vereinigung(bogen(9, 8, 2.2, 1.4, 0, 360), bogen(15, 16, 2.2, 1.4, 0, 360),
                          strich(16, 6, 8, 18, 1.5))
    return [(rand(seite, 0.9), DUNKEL), (seite, PAPIER), (zeichen, BLAU)]


def laengen():
    lineal = rechteck(1, 8, 23, 16)
    striche = vereinigung(*[strich(x + 0.5, 8, x + 0.5, 11 if (x // 2) % 2 else 13, 1)
                            for x in range(3, 23, 2)])
    return [(rand(lineal, 0.9), DUNKEL), (lineal, GELB), (striche, DUNKEL)]


def main():
    os.makedirs(os.path.join(ZIEL, "knoepfe"), exist_ok=True)
    os.makedirs(os.path.join(ZIEL, "druck"), exist_ok=True)
    png_schreiben(os.path.join(ZIEL, "knoepfe", "drucken_knopf.png"), 24, 24, malen(24, 24, drucker()))
    png_schreiben(os.path.join(ZIEL, "druck", "prozent.png"), 24, 24, malen(24, 24, prozent()))
    png_schreiben(os.path.join(ZIEL, "druck", "laengen.png"), 24, 24, malen(24, 24, laengen()))


if __name__ == "__main__":
    main()
