#!/usr/bin/env python3
"""Draws the pictures of the geometry program's main window into assets/zirko/:
the 19 cursor images cursor/cursor_<n>.png (32 x 32, the numbers the cursor table loads),
the glyphs of the tool-bar buttons knoepfe/<button>.png (24 x 24), the splash picture
startbild.png (463 x 310) and the window symbol zirko_symbol.png (32 x 32), which is also
drawn at the menu's icon sizes into assets/menue/<size>/de.zanvo.zirko.png. RGBA PNG,
edges smoothed by 4 x 4 supersampling. The build does not run this script; its output is
committed. Run it again from the repository root after changing it."""

import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from symbole_erzeugen import menue_symbole_schreiben, skaliert  # noqa: E402

FEIN = 4
ZIEL = os.path.join("assets", "zirko")


def png_schreiben(pfad, breite, hoehe, pixel):
    roh = b"".join(
        b"\x00" + b"".join(struct.pack("BBBB", *pixel[y * breite + x]) for x in range(breite))
        for y in range(hoehe))

    def block(art, daten):
        return (struct.pack(">I", len(daten)) + art + daten
                + struct.pack(">I", zlib.crc32(art + daten) & 0xFFFFFFFF))

    with open(pfad, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(block(b"IHDR", struct.pack(">IIBBBBB", breite, hoehe, 8, 6, 0, 0, 0)))
        f.write(block(b"IDAT", zlib.compress(roh, 9)))
        f.write(block(b"IEND", b""))


# --- shapes: each answers whether the point (x, y) lies inside ---------------------------

def kreis(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, d):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= d / 2


def strich(ax, ay, bx, by, d):
    r = d / 2

    def innen(x, y):
        dx, dy = bx - ax, by - ay
        n = dx * dx + dy * dy
        t = 0.0 if n == 0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / n))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= r * r
    return innen


def rechteck(x1, y1, x2, y2):
    return lambda x, y: x1 <= x <= x2 and y1 <= y <= y2


def vieleck(punkte):
    def innen(x, y):
        drin = False
        n = len(punkte)
        for i in range(n):
            ax, ay = punkte[i]
            bx, by = punkte[(i + 1) % n]
            if (ay > y) != (by > y) and x < (bx - ax) * (y - ay) / (by - ay) + ax:
                drin = not drin
        return drin
    return innen


def bogen(cx, cy, radius, d, von, bis):
    """A thick arc from angle `von` to `bis` (degrees, counter-clockwise, y up)."""
    def innen(x, y):
        if abs(math.hypot(x - cx, y - cy) - radius) > d / 2:
            return False
        w = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return (w - von) % 360 <= (bis - von) % 360
    return innen


def vereinigung(*formen):
    return lambda x, y: any(f(x, y) for f in formen)


def rand(form, d):
    """The shape grown by d (tested at a few offsets; enough for outlines)."""
    versatz = [(d * math.cos(a), d * math.sin(a)) for a in
               [i * math.pi / 8 for i in range(16)]] + [(0, 0)]
    return lambda x, y: any(form(x + u, y + v) for u, v in versatz)


def malen(breite, hoehe, schichten, hintergrund=(0, 0, 0, 0)):
    """Layers of (shape, RGBA) painted in order, each pixel the mean of its samples."""
    pixel = []
    for py in range(hoehe):
        for px in range(breite):
            summe = [0.0, 0.0, 0.0, 0.0]
            for sy in range(FEIN):
                for sx in range(FEIN):
                    x = px + (sx + 0.5) / FEIN
                    y = py + (sy + 0.5) / FEIN
                    farbe = hintergrund
                    for form, f in schichten:
                        if form(x, y):
                            farbe = f
                    a = farbe[3] / 255.0
                    summe[0] += farbe[0] * a
                    summe[1] += farbe[1] * a
                    summe[2] += farbe[2] * a
                    summe[3] += a
            a = summe[3] / (FEIN * FEIN)
            if a == 0:
                pixel.append((0, 0, 0, 0))
            else:
                pixel.append(tuple(int(round(summe[i] / summe[3])) for i in range(3))
                             + (int(round(a * 255)),))
    return pixel


SCHWARZ = (0, 0, 0, 255)
WEISS = (255, 255, 255, 255)

# --- cursors ----------------------------------------------------------------------------
# Crosshair cursors have their hot spot at the centre (15.5, 15.5), arrow cursors at the
# tip (1, 1); the window's cursor table names the same hot spots.


def kreuz(luecke=3):
    c = 15.5
    return vereinigung(strich(c, 2, c, c - luecke, 1.2), strich(c, c + luecke, c, 29, 1.2),
                       strich(2, c, c - luecke, c, 1.2), strich(c + luecke, c, 29, c, 1.2))


def pfeil():
    return vieleck([(1, 1), (1, 22), (6, 17), (10, 26), (13, 25), (9, 16), (16, 16)])


def mit_rand(form, farbe=SCHWARZ, d=1.2):
    return [(rand(form, d), WEISS), (form, farbe)]


def vierpfeil():
    c = 15.5
    spitzen = [vieleck([(c, 2), (c - 4, 7), (c + 4, 7)]), vieleck([(c, 29), (c - 4, 24), (c + 4, 24)]),
               vieleck([(2, c), (7, c - 4), (7, c + 4)]), vieleck([(29, c), (24, c - 4), (24, c + 4)])]
    return vereinigung(strich(c, 5, c, 26, 1.6), strich(5, c, 26, c, 1.6), *spitzen)


def abzeichen(form, farbe):
    return [(rand(form, 1.0), WEISS), (form, farbe)]


BLAU = (20, 60, 200, 255)
ROT = (200, 30, 30, 255)
GRUEN = (20, 140, 40, 255)

CURSOR = {
    # normal drawing cursor, the tools and the hit tests
    107: mit_rand(kreuz(2)),                                                       # 24
    137: mit_rand(kreuz()) + abzeichen(kreis(22, 9, 3), BLAU),                     # 13 point
    102: mit_rand(kreuz()) + abzeichen(strich(18, 13, 28, 3, 2), BLAU),            # 14 lines
    3: mit_rand(kreuz()) + abzeichen(vereinigung(                                  # 10, 16
        rechteck(19, 3, 29, 4), rechteck(19, 11, 29, 12), rechteck(19, 3, 20, 12),
        rechteck(28, 3, 29, 12)), BLAU),
    151: mit_rand(kreuz()) + abzeichen(rechteck(12.5, 12.5, 18.5, 18.5), GRUEN),   # 22 takes
    150: mit_rand(vierpfeil(), BLAU),                                              # 18 movable
    101: mit_rand(vierpfeil()),                                                    # 17 dragging
    122: mit_rand(vierpfeil()) + abzeichen(ring(15.5, 15.5, 4, 1.6), ROT),         # 28 panning
    160: mit_rand(pfeil()) + abzeichen(kreis(22, 24, 3.5), (120, 120, 120, 255)),  # 26 shown
    # arrow cursors of the other tools' windows
    131: mit_rand(pfeil()) + abzeichen(strich(18, 24, 28, 24, 2), BLAU),           # 2
    135: mit_rand(pfeil()) + abzeichen(ring(23, 23, 4, 1.6), BLAU),                # 8
    4: mit_rand(pfeil()) + abzeichen(rechteck(18, 19, 28, 27), BLAU),              # 12
    117: mit_rand(pfeil()) + abzeichen(vieleck([(23, 17), (18, 28), (29, 28)]), BLAU),  # 15
    149: mit_rand(pfeil()) + abzeichen(strich(18, 28, 28, 18, 2), GRUEN),          # 19
    158: mit_rand(pfeil()) + abzeichen(ring(23, 23, 4, 1.6), GRUEN),               # 20
    119: mit_rand(pfeil()) + abzeichen(strich(18, 23, 28, 23, 2), ROT),            # 21
    155: mit_rand(pfeil()) + abzeichen(kreis(23, 23, 3.5), GRUEN),                 # 23
    105: mit_rand(pfeil()) + abzeichen(kreis(23, 23, 3.5), ROT),                   # 25
    111: mit_rand(pfeil()) + abzeichen(ring(23, 23, 4, 1.6), ROT),                 # 27
}

# --- button glyphs ------------------------------------------------------------------------


def lupe(zusatz):
    return [(ring(10, 10, 6.5, 2.4), (40, 40, 40, 255)), (kreis(10, 10, 5.3), (210, 235, 255, 255)),
            (strich(15, 15, 21, 21, 3.2), (90, 60, 30, 255))] + zusatz


KNOEPFE = {
    "knopf19": [(bogen(12, 13, 8, 2.6, 120, 60), ROT), (strich(12, 3, 12, 12, 2.6), ROT)],
    "abbruch_knopf": [(kreis(12, 12, 10), ROT), (rechteck(6, 10.5, 18, 13.5), WEISS)],
    "loesch_knopf": [(vieleck([(3, 15), (12, 6), (21, 13), (13, 21)]), (240, 150, 170, 255)),
                     (vieleck([(3, 15), (7.5, 10.5), (16.5, 17.5), (13, 21)]),
                      (90, 110, 200, 255)), (strich(3, 22, 21, 22, 1.2), (60, 60, 60, 255))],
    "rueck_knopf": [(bogen(13, 13, 7, 2.6, 300, 180), BLAU),
                    (vieleck([(1, 13), (11, 13), (6, 19)]), BLAU)],
    "speichern_knopf": [(rechteck(3, 3, 21, 21), BLAU), (rechteck(7, 3, 17, 9), WEISS),
                        (rechteck(6, 13, 18, 21), (230, 230, 230, 255)),
                        (rechteck(13, 4, 15, 8), BLAU)],
    "laden_knopf": [(rechteck(2, 7, 21, 20), (220, 170, 40, 255)),
                    (rechteck(2, 5, 9, 8), (220, 170, 40, 255)),
                    (vieleck([(5, 10), (23, 10), (20, 20), (2, 20)]), (250, 210, 90, 255))],
    "plus_knopf": [(rechteck(2, 7, 21, 20), (220, 170, 40, 255)),
                   (rechteck(10, 8, 13, 19), GRUEN), (rechteck(6, 12, 17, 15), GRUEN)],
    "zoom1_knopf": lupe([(rechteck(6.5, 9, 13.5, 11), SCHWARZ), (rechteck(9, 6.5, 11, 13.5), SCHWARZ)]),
    "zoom2_knopf": lupe([(rechteck(6.5, 9, 13.5, 11), SCHWARZ)]),
    "std_koord_knopf": [(rechteck(2, 2, 22, 22), (255, 255, 255, 255)),
                        (vereinigung(*[strich(2, v, 22, v, 0.6) for v in (6, 16, 21)],
                                     *[strich(v, 2, v, 22, 0.6) for v in (3, 8, 18)]),
                         (170, 190, 230, 255)),
                        (strich(2, 11, 21, 11, 1.4), SCHWARZ), (strich(13, 3, 13, 22, 1.4), SCHWARZ),
                        (vieleck([(23, 11), (19, 8.5), (19, 13.5)]), SCHWARZ),
                        (vieleck([(13, 1), (10.5, 5), (15.5, 5)]), SCHWARZ)],
    # the calculator window "Kalkulo": a pocket calculator with its display and keys
    "rechnen_knopf": [(rechteck(4, 1, 20, 23), (70, 80, 100, 255)),
                      (rechteck(6, 3, 18, 8), (205, 235, 205, 255)),
                      (vereinigung(*[rechteck(x, y, x + 2.5, y + 2.5)
                                     for x in (6.5, 10.75, 15) for y in (11, 15, 19)]), WEISS),
                      (rechteck(15, 19, 17.5, 21.5), (240, 150, 40, 255))],
}

# --- splash picture and window symbol ---------------------------------------------------------


def startbild():
    b, h = 463, 310
    schichten = []
    gitter = vereinigung(*[strich(x, 0, x, h, 0.8) for x in range(11, b, 30)],
                         *[strich(0, y, b, y, 0.8) for y in range(5, h, 30)])
    schichten.append((gitter, (205, 220, 245, 255)))
    schichten.append((strich(0, 185, b, 185, 2), (60, 60, 60, 255)))
    schichten.append((strich(131, 0, 131, h, 2), (60, 60, 60, 255)))
    a, bb, c = (80, 250), (390, 235), (240, 45)
    # circumcircle of the triangle
    ax, ay = a
    bx, by = bb
    cx, cy = c
    d = 2 * (ax * (by - cy) + bx * (cy - ay) + cx * (ay - by))
    ux = ((ax * ax + ay * ay) * (by - cy) + (bx * bx + by * by) * (cy - ay)
          + (cx * cx + cy * cy) * (ay - by)) / d
    uy = ((ax * ax + ay * ay) * (cx - bx) + (bx * bx + by * by) * (ax - cx)
          + (cx * cx + cy * cy) * (bx - ax)) / d
    r = math.hypot(ax - ux, ay - uy)
    schichten.append((vieleck([a, bb, c]), (255, 240, 200, 255)))
    schichten.append((ring(ux, uy, r, 3), (30, 120, 60, 255)))
    for p, q in ((a, bb), (bb, c), (c, a)):
        m = ((p[0] + q[0]) / 2, (p[1] + q[1]) / 2)
        schichten.append((strich(m[0], m[1], ux, uy, 1.5), (200, 60, 60, 255)))
    schichten.append((vereinigung(strich(*a, *bb, 3), strich(*bb, *c, 3), strich(*c, *a, 3)),
                      (20, 50, 170, 255)))
    for p in (a, bb, c):
        schichten.append((kreis(p[0], p[1], 6), (200, 30, 30, 255)))
    schichten.append((kreis(ux, uy, 5), (30, 120, 60, 255)))
    return malen(b, h, schichten, hintergrund=(248, 250, 255, 255))


def symbol(groesse=32):
    return malen(groesse, groesse, skaliert([
        (kreis(16, 16, 15), (255, 255, 255, 255)),
        (ring(16, 16, 13, 2.4), (30, 120, 60, 255)),
        (vereinigung(strich(5, 22, 27, 22, 2.2), strich(27, 22, 16, 3, 2.2),
                     strich(16, 3, 5, 22, 2.2)), (20, 50, 170, 255)),
        (kreis(5, 22, 2.6), ROT), (kreis(27, 22, 2.6), ROT),
        (kreis(16, 3, 2.6), ROT)], groesse / 32))


def symbol_zeilen(groesse):
    pixel = symbol(groesse)
    return [pixel[y * groesse:(y + 1) * groesse] for y in range(groesse)]


def main():
    os.makedirs(os.path.join(ZIEL, "cursor"), exist_ok=True)
    os.makedirs(os.path.join(ZIEL, "knoepfe"), exist_ok=True)
    for nummer, schichten in CURSOR.items():
        png_schreiben(os.path.join(ZIEL, "cursor", f"cursor_{nummer}.png"), 32, 32,
                      malen(32, 32, schichten))
    for name, schichten in KNOEPFE.items():
        png_schreiben(os.path.join(ZIEL, "knoepfe", f"{name}.png"), 24, 24,
                      malen(24, 24, schichten))
    png_schreiben(os.path.join(ZIEL, "startbild.png"), 463, 310, startbild())
    png_schreiben(os.path.join(ZIEL, "zirko_symbol.png"), 32, 32, symbol())
    # The window symbol is also the icon of the desktop's menu entry.
    menue_symbole_schreiben("de.zanvo.zirko", symbol_zeilen)


if __name__ == "__main__":
    main()
