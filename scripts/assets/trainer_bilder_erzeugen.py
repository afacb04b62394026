#!/usr/bin/env python3
"""Draws the pictures of the mental-arithmetic trainer into assets/trainer/:

  ziegelreihe.png    286 x 41   the brick row laid on a lane after a wrong answer
  ziegel_seite.png    65 x 41   the same wall on the side strip, continuing the row
  bahnbild_1.png      97 x 105  pylon   } put on the pile of bricks with a bitwise AND,
  bahnbild_2.png     113 x 120  tree    } so they stand on a WHITE background: white
  bahnbild_3.png      92 x 87   snail   } leaves the bricks under it visible
  richtig.png         32 x 32   icon of the right-answer window (transparent background)
  falsch.png          32 x 32   icon of the wrong-answer window (transparent background)
  autor.png          115 x 142  the author at work (picture window)

Shapes are smoothed by 4 x 4 supersampling; the bricks are drawn pixel by pixel. The
shape helpers and the PNG writer are those of symbole_erzeugen.py. The build does not
run this script; its output is committed. Run it again from the repository root after
changing it."""

import os

from symbole_erzeugen import bogen, dreieck, kreis, pixel, png, strich, vereinigt

WEISS = (255, 255, 255, 255)
SCHWARZ = (25, 25, 25, 255)


# --- further shapes ----------------------------------------------------------------------

def rechteck(x1, y1, x2, y2):
    return lambda x, y: x1 <= x < x2 and y1 <= y < y2


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def vieleck(*punkte):
    """A convex polygon, corners in either order."""
    n = len(punkte)

    def innen(x, y):
        vorzeichen = 0
        for i in range(n):
            ax, ay = punkte[i]
            bx, by = punkte[(i + 1) % n]
            s = (bx - ax) * (y - ay) - (by - ay) * (x - ax)
            if s != 0:
                if vorzeichen == 0:
                    vorzeichen = 1 if s > 0 else -1
                elif (s > 0) != (vorzeichen > 0):
                    return False
        return True
    return innen


def geschnitten(a, b):
    return lambda x, y: a(x, y) and b(x, y)


def bild(breite, hoehe, ebenen, grund=None):
    """Rows of RGBA pixels; `grund` is an opaque colour under every layer."""
    if grund is not None:
        ebenen = [(rechteck(0, 0, breite, hoehe), grund)] + ebenen
    return [[pixel(ebenen, x, y) for x in range(breite)] for y in range(hoehe)]


# --- bricks ------------------------------------------------------------------------------

MOERTEL = (208, 202, 190, 255)
STEIN_LAENGE = 24  # plus one pixel of mortar
STEIN_HOEHE = 9    # plus one pixel of mortar: four courses in 41 rows


def steinfarbe(nummer, zeile):
    """A slightly different red for every brick, the same on every run of the script."""
    h = (nummer * 7919 + zeile * 104729) % 23 - 11
    grund = (172 + h, 66 + h // 2, 46 + h // 3)
    return grund


def mauer(breite, hoehe, versatz):
    """A wall whose pattern starts `versatz` pixels into the endless wall, so that the
    side strip continues the lane's row."""
    zeilen = []
    for y in range(hoehe):
        zeile = []
        lage, in_lage = divmod(y, STEIN_HOEHE + 1)
        for px in range(breite):
            x = px + versatz + (0 if lage % 2 == 0 else (STEIN_LAENGE + 1) // 2)
            nummer, in_stein = divmod(x, STEIN_LAENGE + 1)
            if in_lage == 0 or in_stein == STEIN_LAENGE:
                zeile.append(MOERTEL)
                continue
            r, g, b = steinfarbe(nummer, lage)
            if in_lage == 1:  # lit top edge
                r, g, b = r + 24, g + 18, b + 14
            elif in_lage == STEIN_HOEHE:  # shadowed bottom edge
                r, g, b = r - 34, g - 20, b - 14
            zeile.append((max(0, min(255, r)), max(0, min(255, g)), max(0, min(255, b)), 255))
        zeilen.append(zeile)
    return zeilen


# --- the three lane pictures ---------------------------------------------------------------

def pylon():
    orange = (240, 112, 24, 255)
    kante = (120, 52, 12, 255)
    kegel = vieleck((44, 6), (53, 6), (78, 92), (19, 92))
    rand = vieleck((42.5, 4.5), (54.5, 4.5), (80, 93), (17, 93))
    return bild(97, 105, [
        (rand, kante),
        (kegel, orange),
        (geschnitten(kegel, vereinigt(rechteck(0, 30, 97, 41), rechteck(0, 58, 97, 70))), WEISS),
        (rechteck(7, 91, 90, 101), (60, 60, 60, 255)),
        (rechteck(9, 92.5, 88, 99.5), (95, 95, 95, 255)),
    ], grund=WEISS)


def baum():
    rinde = (110, 70, 35, 255)
    laub_dunkel = (40, 110, 40, 255)
    laub = (70, 160, 60, 255)
    krone = vereinigt(kreis(56, 34, 27), kreis(33, 54, 22), kreis(80, 54, 22),
                      kreis(56, 62, 24))
    krone_innen = vereinigt(kreis(56, 34, 25), kreis(33, 54, 20), kreis(80, 54, 20),
                            kreis(56, 62, 22))
    return bild(113, 120, [
        (vieleck((49, 70), (63, 70), (66, 114), (46, 114)), rinde),
        (strich(56, 90, 74, 76, 3), rinde),
        (krone, laub_dunkel),
        (krone_innen, laub),
        (kreis(46, 36, 5), (120, 200, 100, 255)),
        (kreis(72, 50, 4), (120, 200, 100, 255)),
        (kreis(40, 64, 4), (200, 30, 30, 255)),
        (kreis(66, 40, 4), (200, 30, 30, 255)),
        (kreis(78, 62, 4), (200, 30, 30, 255)),
        (rechteck(30, 113, 83, 116), (90, 60, 30, 255)),
    ], grund=WEISS)


def schnecke():
    koerper = (150, 160, 110, 255)
    koerper_rand = (80, 90, 55, 255)
    haus = (170, 110, 50, 255)
    haus_rand = (95, 55, 20, 255)
    return bild(92, 87, [
        (vereinigt(ellipse(48, 74, 42, 9), strich(76, 70, 80, 40, 6.5)), koerper_rand),
        (vereinigt(ellipse(48, 74, 40, 7.5), strich(76, 70, 80, 40, 5)), koerper),
        (strich(78, 40, 72, 20, 1.3), koerper_rand),
        (strich(82, 40, 88, 22, 1.3), koerper_rand),
        (kreis(72, 19, 3), SCHWARZ),
        (kreis(88, 21, 3), SCHWARZ),
        (kreis(40, 44, 29), haus_rand),
        (kreis(40, 44, 27), haus),
        (bogen(40, 44, 19, 2.2, 0, 359), haus_rand),
        (bogen(40, 44, 11, 2.2, 0, 359), haus_rand),
        (kreis(40, 44, 4), haus_rand),
    ], grund=WEISS)


# --- the icons of the feedback windows -------------------------------------------------------

def gesicht(rand, fuellung, mund):
    return bild(32, 32, [
        (kreis(16, 16, 15), rand),
        (kreis(16, 16, 13.8), fuellung),
        (kreis(11.5, 12, 2.1), WEISS),
        (kreis(20.5, 12, 2.1), WEISS),
        (mund, WEISS),
    ])


def richtig():
    return gesicht((25, 105, 40, 255), (50, 165, 70, 255), bogen(16, 15, 7.5, 1.7, 205, 335))


def falsch():
    return gesicht((140, 20, 20, 255), (215, 45, 45, 255), bogen(16, 27, 7.5, 1.7, 35, 145))


# --- the author at work ------------------------------------------------------------------------

def autor():
    haut = (236, 196, 158, 255)
    hemd = (60, 95, 165, 255)
    hemd_dunkel = (40, 65, 120, 255)
    holz = (150, 100, 55, 255)
    holz_dunkel = (105, 68, 35, 255)
    return bild(115, 142, [
        (rechteck(0, 112, 115, 142), (176, 156, 126, 255)),          # floor
        (rechteck(70, 8, 108, 40), (250, 250, 245, 255)),             # window
        (rechteck(70, 8, 108, 40.5), (120, 120, 120, 255)),
        (rechteck(71.5, 9.5, 88, 24), (170, 210, 240, 255)),
        (rechteck(90, 9.5, 106.5, 24), (170, 210, 240, 255)),
        (rechteck(71.5, 25.5, 88, 39), (170, 210, 240, 255)),
        (rechteck(90, 25.5, 106.5, 39), (170, 210, 240, 255)),
        (rechteck(14, 96, 20, 132), (50, 50, 50, 255)),               # chair
        (rechteck(6, 92, 44, 99), (70, 70, 70, 255)),
        (rechteck(4, 60, 10, 99), (70, 70, 70, 255)),
        (rechteck(30, 96, 56, 104), hemd_dunkel),                     # thigh
        (rechteck(50, 96, 57, 126), hemd_dunkel),                     # lower leg
        (rechteck(48, 124, 64, 130), SCHWARZ),                        # shoe
        (vieleck((16, 64), (42, 64), (46, 100), (14, 100)), hemd),    # body
        (kreis(30, 47, 12), haut),                                    # head
        (geschnitten(kreis(30, 47, 12.5), rechteck(0, 30, 115, 44)), (90, 60, 35, 255)),
        (kreis(40, 50, 1.4), SCHWARZ),                                # eye
        (rechteck(58, 95, 115, 101), holz),                           # desk
        (rechteck(60, 101, 66, 128), holz_dunkel),
        (rechteck(104, 101, 110, 128), holz_dunkel),
        (rechteck(78, 86, 86, 95), (90, 90, 90, 255)),                # monitor stand
        (rechteck(64, 52, 108, 87), (60, 60, 65, 255)),               # monitor
        (rechteck(67, 55, 105, 84), (40, 90, 170, 255)),
        (rechteck(71, 60, 95, 62), (230, 230, 230, 255)),             # lines on the screen
        (rechteck(71, 66, 100, 68), (230, 230, 230, 255)),
        (rechteck(71, 72, 88, 74), (230, 230, 230, 255)),
        (rechteck(62, 92, 82, 95), (200, 200, 200, 255)),             # keyboard
        (strich(38, 72, 62, 90, 4), hemd),                            # arm
        (kreis(64, 91, 3.5), haut),                                   # hand
        (rechteck(98, 85, 106, 95), (200, 40, 40, 255)),              # mug
        (dreieck((96, 40), (112, 40), (104, 30)), (100, 150, 60, 255)),
    ], grund=(232, 226, 210, 255))


def main():
    ordner = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                          "assets", "trainer")
    os.makedirs(ordner, exist_ok=True)
    bilder = {
        "ziegelreihe": mauer(286, 41, 0),
        # The side strip begins one pixel before the lane ends.
        "ziegel_seite": mauer(65, 41, 285),
        "bahnbild_1": pylon(),
        "bahnbild_2": baum(),
        "bahnbild_3": schnecke(),
        "richtig": richtig(),
        "falsch": falsch(),
        "autor": autor(),
    }
    for name, zeilen in bilder.items():
        with open(os.path.join(ordner, name + ".png"), "wb") as f:
            f.write(png(len(zeilen[0]), len(zeilen), zeilen))


if __name__ == "__main__":
    main()
