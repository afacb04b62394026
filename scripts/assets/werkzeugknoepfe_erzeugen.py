#!/usr/bin/env python3
"""Draws the glyphs of the geometry program's 20 construction tool buttons into
assets/werkzeuge/<button>.png (24 x 24, RGBA, transparent background), with the shapes
and the supersampling of symbole_erzeugen.py, and writes assets/werkzeuge.qrc. The build
does not run this script; its output is committed. Run it again from the repository root
after changing it."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from symbole_erzeugen import kreis, strich, bogen, dreieck, vereinigt, pixel, png  # noqa: E402

GROESSE = 24
LINIE = (30, 30, 30, 255)
PUNKT = (200, 30, 30, 255)
NEU = (30, 90, 200, 255)
HILF = (130, 130, 130, 255)
D = 0.9  # half the pen width of lines
P = 2.1  # radius of a point


def punkt(x, y):
    return kreis(x, y, P)


def rechteck(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def rahmen(x0, y0, x1, y1, d):
    return lambda x, y: (rechteck(x0, y0, x1, y1)(x, y)
                         and not rechteck(x0 + d, y0 + d, x1 - d, y1 - d)(x, y))


def pfeil(ax, ay, bx, by):
    """A line from a to b with a head at b."""
    w = math.atan2(by - ay, bx - ax)
    l, b = 5.0, 3.0
    s1 = (bx - l * math.cos(w) + b * math.sin(w), by - l * math.sin(w) - b * math.cos(w))
    s2 = (bx - l * math.cos(w) - b * math.sin(w), by - l * math.sin(w) + b * math.cos(w))
    return vereinigt(strich(ax, ay, bx - 2 * math.cos(w), by - 2 * math.sin(w), D),
                     dreieck((bx, by), s1, s2))


def ring(cx, cy, r):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= D


def gestrichelt(ax, ay, bx, by, stuecke=5):
    teile = []
    for i in range(stuecke):
        t0, t1 = i / stuecke, (i + 0.55) / stuecke
        teile.append(strich(ax + (bx - ax) * t0, ay + (by - ay) * t0,
                            ax + (bx - ax) * t1, ay + (by - ay) * t1, 0.7))
    return vereinigt(*teile)


# An angle with its vertex at (4, 19): one leg along the bottom, one rising at 40 degrees.
SCHEITEL = (4, 19)
SCHENKEL_A = strich(4, 19, 22, 19, D)
SCHENKEL_B = strich(4, 19, 4 + 18 * math.cos(math.radians(40)), 19 - 18 * math.sin(math.radians(40)), D)
WINKEL = vereinigt(SCHENKEL_A, SCHENKEL_B)
HALB = math.radians(20)

GLYPHEN = {
    "punkt_knopf": [(vereinigt(strich(5, 12, 19, 12, 0.6), strich(12, 5, 12, 19, 0.6)), HILF),
                    (kreis(12, 12, 4.0), PUNKT)],
    "strecken_knopf": [(strich(4, 18, 20, 6, D), LINIE), (punkt(4, 18), PUNKT), (punkt(20, 6), PUNKT)],
    "strahl_knopf": [(pfeil(4, 18, 23, 5), LINIE), (punkt(4, 18), PUNKT), (punkt(13, 11.8), PUNKT)],
    "geraden_knopf": [(strich(1, 20, 23, 4, D), LINIE), (punkt(7, 15.6), PUNKT), (punkt(17, 8.4), PUNKT)],
    "mittelsenk_knopf": [(strich(3, 16, 21, 16, D), LINIE), (strich(12, 2, 12, 22, D), NEU),
                         (punkt(3, 16), PUNKT), (punkt(21, 16), PUNKT)],
    "mittelpunkt_knopf": [(strich(3, 17, 21, 7, D), LINIE), (punkt(3, 17), PUNKT), (punkt(21, 7), PUNKT),
                          (kreis(12, 12, 2.6), NEU)],
    "lotstrecken_knopf": [(strich(1, 19, 23, 19, D), LINIE), (strich(12, 6, 12, 19, D), NEU),
                          (rahmen(12, 15, 16, 19, 0.9), HILF), (punkt(12, 6), PUNKT)],
    "lotgeraden_knopf": [(strich(1, 19, 23, 19, D), LINIE), (strich(12, 1, 12, 23, D), NEU),
                         (rahmen(12, 15, 16, 19, 0.9), HILF), (punkt(12, 8), PUNKT)],
    "schnittpunkt_knopf": [(vereinigt(strich(3, 4, 21, 20, D), strich(3, 20, 21, 4, D)), LINIE),
                           (kreis(12, 12, 2.8), PUNKT)],
    "winkelhalb1_knopf": [(WINKEL, LINIE),
                          (pfeil(4, 19, 4 + 19 * math.cos(HALB), 19 - 19 * math.sin(HALB)), NEU)],
    "winkelhalb2_knopf": [(WINKEL, LINIE),
                          (strich(4 - 4 * math.cos(HALB), 19 + 4 * math.sin(HALB),
                                  4 + 20 * math.cos(HALB), 19 - 20 * math.sin(HALB), D), NEU)],
    "senkrechten_knopf": [(strich(1, 16, 23, 16, D), LINIE), (strich(12, 1, 12, 23, D), NEU),
                          (punkt(12, 6), PUNKT)],
    "parallelen_knopf": [(strich(1, 19, 23, 12, D), LINIE), (strich(1, 11, 23, 4, D), NEU),
                         (punkt(9, 8.5), PUNKT)],
    "kreis_knopf": [(ring(12, 12, 9), LINIE), (punkt(12, 12), PUNKT), (punkt(21, 12), PUNKT)],
    "text_knopf": [(rahmen(2, 4, 22, 20, 1.0), HILF),
                   (vereinigt(strich(7, 8, 17, 8, 1.2), strich(12, 8, 12, 17, 1.2)), LINIE)],
    "winkel_knopf": [(WINKEL, LINIE), (bogen(4, 19, 10, 1.0, 0, 40), NEU)],
    "laengen_knopf": [(vereinigt(pfeil(12, 12, 22, 12), pfeil(12, 12, 2, 12)), NEU),
                      (vereinigt(strich(2, 6, 2, 18, 0.8), strich(22, 6, 22, 18, 0.8)), LINIE)],
    "spiegel_knopf": [(gestrichelt(12, 1, 12, 23), HILF), (punkt(5, 12), PUNKT), (punkt(19, 12), NEU),
                      (strich(7, 12, 17, 12, 0.5), HILF)],
    "winkelstrahl_knopf": [(SCHENKEL_A, LINIE),
                           (pfeil(4, 19, 4 + 19 * math.cos(math.radians(55)),
                                  19 - 19 * math.sin(math.radians(55))), NEU),
                           (bogen(4, 19, 8, 0.9, 0, 55), HILF), (punkt(4, 19), PUNKT)],
    "winkelgeraden_knopf": [(SCHENKEL_A, LINIE),
                            (strich(4 - 3 * math.cos(math.radians(55)), 19 + 3 * math.sin(math.radians(55)),
                                    4 + 19 * math.cos(math.radians(55)),
                                    19 - 19 * math.sin(math.radians(55)), D), NEU),
                            (bogen(4, 19, 8, 0.9, 0, 55), HILF), (punkt(4, 19), PUNKT)],
}


def main():
    wurzel = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
    ordner = os.path.join(wurzel, "werkzeuge")
    os.makedirs(ordner, exist_ok=True)
    for name, ebenen in GLYPHEN.items():
        zeilen = [[pixel(ebenen, x, y) for x in range(GROESSE)] for y in range(GROESSE)]
        with open(os.path.join(ordner, name + ".png"), "wb") as f:
            f.write(png(GROESSE, GROESSE, zeilen))
    with open(os.path.join(wurzel, "werkzeuge.qrc"), "w") as f:
        f.write('<!DOCTYPE RCC>\n<RCC version="1.0">\n  <qresource prefix="/">\n')
        for name in GLYPHEN:
            f.write(f"    <file>werkzeuge/{name}.png</file>\n")
        f.write("  </qresource>\n</RCC>\n")


if __name__ == "__main__":
    main()
