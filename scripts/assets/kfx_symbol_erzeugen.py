#!/usr/bin/env python3
"""Draws the program icon of the mental-arithmetic trainer into assets/kfx/:

  quizzano.png   48 x 48   a task (a plus sign) falling down a lane onto a brick wall

and the same picture at the menu's icon sizes into assets/menue/<size>/de.zanvo.kfx.png.

The shapes, the wall and the PNG writer are those of trainer_bilder_erzeugen.py and
symbole_erzeugen.py. The build does not run this script; its output is committed. Run
it again from the repository root after changing it."""

import os

from symbole_erzeugen import kreis, menue_symbole_schreiben, png, skaliert, strich, vereinigt
from trainer_bilder_erzeugen import bild, mauer, rechteck

GROESSE = 48
MAUER_HOEHE = 12  # the lowest rows are bricks


def eckig_rund(x1, y1, x2, y2, r):
    """A rectangle with rounded corners."""
    return vereinigt(rechteck(x1 + r, y1, x2 - r, y2), rechteck(x1, y1 + r, x2, y2 - r),
                     kreis(x1 + r, y1 + r, r), kreis(x2 - r, y1 + r, r),
                     kreis(x1 + r, y2 - r, r), kreis(x2 - r, y2 - r, r))


def symbol(groesse=GROESSE):
    """The icon drawn at `groesse` pixels: the shapes scaled, the wall's bricks taken from
    the wall at its own size (nearest pixel)."""
    faktor = groesse / GROESSE
    blau = (0, 0, 128, 255)  # navy, as the trainer draws plus tasks
    rahmen = (40, 90, 150, 255)
    himmel = (236, 246, 252, 255)
    spur = (170, 200, 225, 255)
    oben = bild(groesse, groesse, skaliert([
        (eckig_rund(0, 0, GROESSE, GROESSE, 7), rahmen),
        (eckig_rund(2, 2, GROESSE - 2, GROESSE - 2, 5.5), himmel),
        (strich(14, 5, 14, 13, 1.2), spur),                      # the way it fell
        (strich(34, 5, 34, 13, 1.2), spur),
        (strich(24, 9, 24, 31, 4.2), blau),                      # the plus sign
        (strich(13, 20, 35, 20, 4.2), blau),
    ], faktor))
    wand = mauer(GROESSE - 4, MAUER_HOEHE, 3)
    wand_oben = GROESSE - 2 - MAUER_HOEHE
    for y in range(groesse):
        v = int((y + 0.5) / faktor) - wand_oben
        if not 0 <= v < MAUER_HOEHE:
            continue
        for x in range(groesse):
            u = int((x + 0.5) / faktor) - 2
            if 0 <= u < GROESSE - 4:
                oben[y][x] = wand[v][u]
    return oben


def main():
    ordner = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "kfx")
    os.makedirs(ordner, exist_ok=True)
    zeilen = symbol()
    with open(os.path.join(ordner, "quizzano.png"), "wb") as f:
        f.write(png(len(zeilen[0]), len(zeilen), zeilen))
    # The window icon is also the icon of the desktop's menu entry.
    menue_symbole_schreiben("de.zanvo.kfx", symbol)


if __name__ == "__main__":
    main()
