#!/usr/bin/env python3
"""Draws the pictures of the children's edition into assets/kfxminis/:

  ziegelreihe.png    397 x 61   the brick row laid on a lane after a wrong answer
  ziegel_seite.png   117 x 61   the same wall on the side strip, continuing the row
  plus.png, minus.png, mal.png, geteilt.png   48 x 48   the kind buttons' pictures
  richtig.png, falsch.png      32 x 32   icons of the feedback windows
  zukunft.png        791 x 632  the picture window (a road into the sunrise)
  symbol.png          32 x 32   the program icon (also drawn at the menu's icon sizes into
                                assets/menue/<size>/de.zanvo.kfxminis.png)

The three pictures put on the pile are the trainer's (assets/trainer/bahnbild_*.png).
The build does not run this script; its output is committed. Run it again from the
repository root after changing it."""

import os

from symbole_erzeugen import kreis, menue_symbole_schreiben, png, skaliert, strich, vereinigt
from trainer_bilder_erzeugen import WEISS, bild, gesicht, mauer, rechteck
from symbole_erzeugen import bogen

ZIEL = os.path.join("assets", "kfxminis")


def zeichen(formen, farbe):
    return bild(48, 48, [(rechteck(0, 0, 48, 48), (250, 250, 250, 255)),
                         (formen, farbe)])


def plus():
    return zeichen(vereinigt(strich(24, 9, 24, 39, 4), strich(9, 24, 39, 24, 4)), (0, 150, 0, 255))


def minus():
    return zeichen(strich(9, 24, 39, 24, 4), (200, 30, 30, 255))


def mal():
    return zeichen(vereinigt(strich(12, 12, 36, 36, 4), strich(36, 12, 12, 36, 4)),
                   (30, 60, 200, 255))


def geteilt():
    return zeichen(vereinigt(kreis(24, 14, 5), kreis(24, 34, 5)), (150, 60, 150, 255))


def zukunft():
    """Plain pixels (no supersampling): the picture is large."""
    breite, hoehe = 791, 632
    horizont = 300
    zeilen = []
    for y in range(hoehe):
        zeile = []
        for x in range(breite):
            if y < horizont:
                t = y / horizont
                farbe = (int(60 + 195 * t), int(110 + 110 * t), int(200 - 40 * t))
                if (x - 395) ** 2 + (y - horizont) ** 2 < 90 ** 2:
                    farbe = (255, 210, 80)
            else:
                t = (y - horizont) / (hoehe - horizont)
                farbe = (int(70 + 40 * t), int(150 - 30 * t), int(60 + 10 * t))
                halb = 10 + 330 * t
                if abs(x - 395) < halb:
                    farbe = (110, 110, 115)
                    if abs(x - 395) < 2 + 6 * t and int(t * 40) % 2 == 0:
                        farbe = (250, 250, 250)
            zeile.append(farbe + (255,))
        zeilen.append(zeile)
    return zeilen


def symbol(groesse=32):
    return bild(groesse, groesse, skaliert([
        (kreis(16, 16, 15), (255, 160, 30, 255)),
        (vereinigt(strich(16, 7, 16, 25, 2.5), strich(7, 16, 25, 16, 2.5)), WEISS),
    ], groesse / 32))


def main():
    os.makedirs(ZIEL, exist_ok=True)
    bilder = {
        "ziegelreihe": mauer(397, 61, 0),
        "ziegel_seite": mauer(117, 61, 396),
        "plus": plus(),
        "minus": minus(),
        "mal": mal(),
        "geteilt": geteilt(),
        "richtig": gesicht((25, 105, 40, 255), (50, 165, 70, 255), bogen(16, 15, 7.5, 1.7, 205, 335)),
        "falsch": gesicht((140, 20, 20, 255), (215, 45, 45, 255), bogen(16, 27, 7.5, 1.7, 35, 145)),
        "zukunft": zukunft(),
        "symbol": symbol(),
    }
    for name, zeilen in bilder.items():
        with open(os.path.join(ZIEL, name + ".png"), "wb") as datei:
            datei.write(png(len(zeilen[0]), len(zeilen), zeilen))
    # The window icon is also the icon of the desktop's menu entry.
    menue_symbole_schreiben("de.zanvo.kfxminis", symbol)


if __name__ == "__main__":
    main()
