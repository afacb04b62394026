#!/usr/bin/env python3
"""Draws the pictures of the calculator's main window into assets/kalkulixo/:
hilfe.png (20 x 20, the help key), ende.png and rechnen.png (16 x 16, the "&Ende" and
"&rechnen" keys), loeschen.png (15 x 15, the key that empties a history list) and
kalkulixo.png (32 x 32, the window's icon), which is also drawn at the menu's icon sizes
into assets/menue/<size>/de.zanvo.kalkulixo.png. RGBA PNG with a transparent background,
drawn with the shapes and the supersampling of symbole_erzeugen.py. The build does not
run this script; its output is committed. Run it again from the repository root after
changing it."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from symbole_erzeugen import (kreis, strich, bogen, dreieck, vereinigt, pixel, png,  # noqa: E402
                              menue_symbole_schreiben, skaliert)


def rechteck(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


WEISS = (255, 255, 255, 255)
DUNKEL = (40, 40, 40, 255)

# Key grid of the icon: four columns, three rows below the display.
TASTEN = [rechteck(7 + 5 * c, 13.5 + 5 * r, 10 + 5 * c, 16.5 + 5 * r) for r in range(3) for c in range(4)]

BILDER = {
    "hilfe": (20, [
        (kreis(10, 10, 9.2), (20, 70, 150, 255)),
        (kreis(10, 10, 8), (45, 115, 215, 255)),
        (vereinigt(bogen(10, 7.3, 2.9, 1.2, 270, 180), strich(10, 10.2, 10, 11.7, 1.2)), WEISS),
        (kreis(10, 14.6, 1.3), WEISS),
    ]),
    "ende": (16, [
        # A door frame and an arrow leaving it to the right.
        (rechteck(2, 1.5, 9, 14.5), (120, 80, 40, 255)),
        (rechteck(3.5, 3, 7.5, 13), (230, 200, 150, 255)),
        (vereinigt(strich(6, 8, 12.5, 8, 1.1), dreieck((15.2, 8), (11.2, 4.2), (11.2, 11.8))),
         (190, 30, 30, 255)),
    ]),
    "rechnen": (16, [
        (kreis(8, 8, 7.4), (25, 105, 40, 255)),
        (kreis(8, 8, 6.3), (50, 160, 70, 255)),
        (vereinigt(strich(4.6, 6.2, 11.4, 6.2, 1.0), strich(4.6, 9.8, 11.4, 9.8, 1.0)), WEISS),
    ]),
    "loeschen": (15, [
        (vereinigt(strich(3, 3, 12, 12, 1.6), strich(12, 3, 3, 12, 1.6)), (190, 30, 30, 255)),
    ]),
    "kalkulixo": (32, [
        (rechteck(4, 2, 27, 29), (60, 60, 70, 255)),
        (rechteck(5.5, 3.5, 25.5, 27.5), (200, 200, 190, 255)),
        (rechteck(7, 5, 24, 11), (220, 230, 220, 255)),
        (vereinigt(strich(15, 8, 18, 8, 0.8), strich(20, 8, 23, 8, 0.8)), DUNKEL),
        (vereinigt(*TASTEN), (90, 90, 100, 255)),
    ]),
}


def main():
    ordner = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                          "assets", "kalkulixo")
    os.makedirs(ordner, exist_ok=True)
    for name, (groesse, ebenen) in BILDER.items():
        zeilen = [[pixel(ebenen, x, y) for x in range(groesse)] for y in range(groesse)]
        with open(os.path.join(ordner, name + ".png"), "wb") as f:
            f.write(png(groesse, groesse, zeilen))
    # The window icon is also the icon of the desktop's menu entry.
    groesse, ebenen = BILDER["kalkulixo"]
    menue_symbole_schreiben("de.zanvo.kalkulixo", lambda n: [
        [pixel(skaliert(ebenen, n / groesse), x, y) for x in range(n)] for y in range(n)])


if __name__ == "__main__":
    main()
