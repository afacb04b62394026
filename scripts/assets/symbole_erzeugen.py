#!/usr/bin/env python3
"""Draws the four 32 x 32 icons of the question dialog into assets/symbole/:
ausrufezeichen.png (exclamation mark), fragezeichen.png (question mark), okzeichen.png
(tick) and fehlerzeichen.png (error sign). RGBA PNG with a transparent background, edges
smoothed by 4 x 4 supersampling. The build does not run this script; its output is
committed. Run it again from the repository root after changing it."""

import math
import os
import struct
import zlib

GROESSE = 32
FEIN = 4  # samples per pixel and axis


# --- shapes: each answers whether the point (x, y) lies inside --------------------------

def kreis(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def strich(ax, ay, bx, by, r):
    """A line with round ends."""
    def innen(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= r * r
    return innen


def bogen(cx, cy, radius, r, von, bis):
    """A thick arc from angle `von` to `bis` (degrees, counter-clockwise, y up)."""
    def innen(x, y):
        d = math.hypot(x - cx, y - cy)
        if abs(d - radius) > r:
            return False
        w = math.degrees(math.atan2(cy - y, x - cx)) % 360
        return (w - von) % 360 <= (bis - von) % 360
    return innen


def dreieck(p1, p2, p3):
    def seite(a, b, x, y):
        return (b[0] - a[0]) * (y - a[1]) - (b[1] - a[1]) * (x - a[0])

    def innen(x, y):
        s1, s2, s3 = seite(p1, p2, x, y), seite(p2, p3, x, y), seite(p3, p1, x, y)
        return (s1 >= 0 and s2 >= 0 and s3 >= 0) or (s1 <= 0 and s2 <= 0 and s3 <= 0)
    return innen


def vergroessert(p1, p2, p3, um):
    """The triangle grown by `um` pixels around its centre (for the outline)."""
    mx, my = (p1[0] + p2[0] + p3[0]) / 3, (p1[1] + p2[1] + p3[1]) / 3
    def weg(p):
        d = math.hypot(p[0] - mx, p[1] - my)
        f = (d + um) / d
        return (mx + (p[0] - mx) * f, my + (p[1] - my) * f)
    return weg(p1), weg(p2), weg(p3)


def vereinigt(*formen):
    return lambda x, y: any(f(x, y) for f in formen)


# --- the icons: layers from the bottom up, each (shape, RGBA colour) --------------------

def scheibe(rand, fuellung):
    return [(kreis(16, 16, 15), rand), (kreis(16, 16, 13.8), fuellung)]


WEISS = (255, 255, 255, 255)
SCHWARZ = (20, 20, 20, 255)

A, B, C = (16, 2.5), (30, 28.5), (2, 28.5)
SYMBOLE = {
    "ausrufezeichen": [
        (dreieck(*vergroessert(A, B, C, 1.6)), (150, 110, 0, 255)),
        (dreieck(A, B, C), (255, 210, 40, 255)),
        (strich(16, 11, 16, 19.5, 1.9), SCHWARZ),
        (kreis(16, 24.3, 1.9), SCHWARZ),
    ],
    "fragezeichen": scheibe((20, 70, 150, 255), (45, 115, 215, 255)) + [
        (vereinigt(bogen(16, 11.5, 4.6, 1.7, 270, 180),
                   strich(16, 16.1, 16, 18.6, 1.7)), WEISS),
        (kreis(16, 23.6, 1.9), WEISS),
    ],
    "okzeichen": scheibe((25, 105, 40, 255), (50, 160, 70, 255)) + [
        (vereinigt(strich(9, 16.5, 14, 21.5, 2.1), strich(14, 21.5, 23, 10.5, 2.1)), WEISS),
    ],
    "fehlerzeichen": scheibe((140, 20, 20, 255), (215, 45, 45, 255)) + [
        (vereinigt(strich(10.5, 10.5, 21.5, 21.5, 2.2), strich(21.5, 10.5, 10.5, 21.5, 2.2)),
         WEISS),
    ],
}


def pixel(ebenen, px, py):
    """Averages premultiplied colour over the samples of one pixel."""
    summe = [0.0, 0.0, 0.0, 0.0]
    for sy in range(FEIN):
        for sx in range(FEIN):
            x, y = px + (sx + 0.5) / FEIN, py + (sy + 0.5) / FEIN
            farbe = (0, 0, 0, 0)
            for form, f in ebenen:
                if form(x, y):
                    farbe = f  # every layer is opaque
            a = farbe[3] / 255
            for i in range(3):
                summe[i] += farbe[i] * a
            summe[3] += a
    n = FEIN * FEIN
    alpha = summe[3] / n
    if alpha == 0:
        return (0, 0, 0, 0)
    return tuple(int(round(summe[i] / summe[3])) for i in range(3)) + (int(round(alpha * 255)),)


def png(breite, hoehe, zeilen):
    def block(art, daten):
        roh = art + daten
        return struct.pack(">I", len(daten)) + roh + struct.pack(">I", zlib.crc32(roh) & 0xFFFFFFFF)
    kopf = struct.pack(">IIBBBBB", breite, hoehe, 8, 6, 0, 0, 0)  # 8-bit RGBA
    roh = b"".join(b"\x00" + bytes(v for p in zeile for v in p) for zeile in zeilen)
    return (b"\x89PNG\r\n\x1a\n" + block(b"IHDR", kopf) + block(b"IDAT", zlib.compress(roh, 9))
            + block(b"IEND", b""))


# --- menu icons: a program's window icon drawn again at the desktop's icon sizes ------------

MENUE_GROESSEN = (16, 24, 32, 48, 64, 128, 256)


def skaliert(ebenen, faktor):
    """The layers drawn `faktor` times as large."""
    return [(lambda x, y, form=form: form(x / faktor, y / faktor), farbe) for form, farbe in ebenen]


def menue_symbole_schreiben(name, zeichnen):
    """Writes assets/menue/<n>/<name>.png for every menu size n; zeichnen(n) gives the
    rows of the n x n picture (the window icon's drawing at that size). The build installs
    them as the program's icon in the desktop's menu."""
    for groesse in MENUE_GROESSEN:
        ordner = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                              "assets", "menue",
                              str(groesse))
        os.makedirs(ordner, exist_ok=True)
        zeilen = zeichnen(groesse)
        with open(os.path.join(ordner, name + ".png"), "wb") as f:
            f.write(png(groesse, groesse, zeilen))


def main():
    ordner = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                          "assets", "symbole")
    os.makedirs(ordner, exist_ok=True)
    for name, ebenen in SYMBOLE.items():
        zeilen = [[pixel(ebenen, x, y) for x in range(GROESSE)] for y in range(GROESSE)]
        with open(os.path.join(ordner, name + ".png"), "wb") as f:
            f.write(png(GROESSE, GROESSE, zeilen))


if __name__ == "__main__":
    main()
