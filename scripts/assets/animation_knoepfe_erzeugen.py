#!/usr/bin/env python3
"""Draws the glyphs of the geometry program's animation button and of the (disabled)
dynamic calculations button into assets/animation/<button>.png (24 x 24, RGBA,
transparent background) and writes assets/animation.qrc. The build does not run this
script; its output is committed. Run it again from the repository root after changing it."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from symbole_erzeugen import kreis, strich, dreieck, vereinigt, pixel, png  # noqa: E402

GROESSE = 24
LINIE = (30, 30, 30, 255)
PUNKT = (200, 30, 30, 255)
NEU = (30, 90, 200, 255)
D = 0.9


def spitze(x, y, richtung):
    """An arrow head at (x, y) pointing left (-1) or right (+1)."""
    return dreieck((x, y), (x - richtung * 4.5, y - 3.2), (x - richtung * 4.5, y + 3.2))


def rahmen(x0, y0, x1, y1, d):
    return vereinigt(strich(x0, y0, x1, y0, d), strich(x1, y0, x1, y1, d),
                     strich(x1, y1, x0, y1, d), strich(x0, y1, x0, y0, d))


GLYPHEN = {
    # A point that moves back and forth along a line.
    "animations_knopf": [
        (strich(3, 17, 21, 17, D), LINIE),
        (vereinigt(strich(5, 8, 19, 8, D), spitze(2.5, 8, -1), spitze(21.5, 8, 1)), NEU),
        (kreis(12, 17, 2.6), PUNKT),
    ],
    # A sheet with a term and its value.
    "berech_knopf": [
        (rahmen(4, 3, 20, 21, 0.8), LINIE),
        (vereinigt(strich(8, 9, 16, 9, D), strich(8, 13, 16, 13, D)), NEU),
        (strich(8, 17, 16, 17, D), LINIE),
    ],
}


def main():
    wurzel = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    ordner = os.path.join(wurzel, "animation")
    os.makedirs(ordner, exist_ok=True)
    for name, ebenen in GLYPHEN.items():
        zeilen = [[pixel(ebenen, x, y) for x in range(GROESSE)] for y in range(GROESSE)]
        with open(os.path.join(ordner, name + ".png"), "wb") as f:
            f.write(png(GROESSE, GROESSE, zeilen))
    with open(os.path.join(wurzel, "animation.qrc"), "w") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/">\n')
        for name in GLYPHEN:
            f.write(f"    <file>animation/{name}.png</file>\n")
        f.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
