#!/usr/bin/env python3
"""Draws the pictures of the calculator's information and picture windows into
assets/kalkulixo/:

  widmung.png     1030 x 502, the picture window: a pocket calculator showing 1.234,5
                  beside a coordinate system with a parabola and a sine curve, on
                  squared paper;
  fenster_zu.png  20 x 20, the close buttons of the information and help windows: a
                  small window with a red cross.

RGBA PNG. The icon uses the shapes and the 4 x 4 supersampling of symbole_erzeugen.py.
The large picture is built from shapes that know their bounding box; each pixel is
sampled 2 x 2, and only pixels whose samples disagree (edges) are sampled 4 x 4. The
build does not run this script; its output is committed. Run it again from the
repository root after changing it (it takes about a minute)."""

import math
import os
import struct
import sys
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import symbole_erzeugen as se  # noqa: E402


# --- shapes with a bounding box ---------------------------------------------------------

class Form:
    def __init__(self, innen, box):
        self.innen = innen
        self.box = box  # (x0, y0, x1, y1)


def rechteck(x0, y0, x1, y1):
    return Form(lambda x, y: x0 <= x <= x1 and y0 <= y <= y1, (x0, y0, x1, y1))


def abgerundet(x0, y0, x1, y1, r):
    def innen(x, y):
        if not (x0 <= x <= x1 and y0 <= y <= y1):
            return False
        cx = min(max(x, x0 + r), x1 - r)
        cy = min(max(y, y0 + r), y1 - r)
        return (x - cx) ** 2 + (y - cy) ** 2 <= r * r
    return Form(innen, (x0, y0, x1, y1))


def kreis(cx, cy, r):
    return Form(lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r,
                (cx - r, cy - r, cx + r, cy + r))


def strich(ax, ay, bx, by, r):
    """A line with round ends."""
    dx, dy = bx - ax, by - ay
    ll = dx * dx + dy * dy or 1e-9

    def innen(x, y):
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / ll))
        px, py = ax + t * dx, ay + t * dy
        return (x - px) ** 2 + (y - py) ** 2 <= r * r
    return Form(innen, (min(ax, bx) - r, min(ay, by) - r, max(ax, bx) + r, max(ay, by) + r))


def bogen(cx, cy, radius, r, von, bis):
    """A thick arc from angle `von` to `bis` (degrees, counter-clockwise, y up)."""
    return Form(se.bogen(cx, cy, radius, r, von, bis),
                (cx - radius - r, cy - radius - r, cx + radius + r, cy + radius + r))


def dreieck(p1, p2, p3):
    xs, ys = (p1[0], p2[0], p3[0]), (p1[1], p2[1], p3[1])
    return Form(se.dreieck(p1, p2, p3), (min(xs), min(ys), max(xs), max(ys)))


def linienzug(punkte, r):
    return vereinigt(*[strich(*punkte[i], *punkte[i + 1], r) for i in range(len(punkte) - 1)])


def vereinigt(*formen):
    box = (min(f.box[0] for f in formen), min(f.box[1] for f in formen),
           max(f.box[2] for f in formen), max(f.box[3] for f in formen))
    return Form(lambda x, y: any(f.innen(x, y) for f in formen), box)


def graph(f, df, x0, x1, r, oben, unten):
    """The graph of y = f(x) for x0 <= x <= x1 as a line of half width r (screen
    coordinates), cut to oben <= y <= unten."""
    def innen(x, y):
        if not (x0 <= x <= x1 and oben <= y <= unten):
            return False
        return abs(y - f(x)) <= r * math.sqrt(1 + df(x) ** 2)
    return Form(innen, (x0, oben, x1, unten))


# Seven-segment digits: which of the segments a b c d e f g each digit lights.
SEGMENTE = {
    "0": "abcdef", "1": "bc", "2": "abged", "3": "abgcd", "4": "fgbc",
    "5": "afgcd", "6": "afgedc", "7": "abc", "8": "abcdefg", "9": "abcdfg",
}


def ziffer(z, x, y, b, h, r):
    """The digit z in a box b x h at (x, y), strokes of half width r."""
    l, rr, o, m, u = x + r, x + b - r, y + r, y + h / 2, y + h - r
    g = r * 0.9  # gap at the joints
    striche = {
        "a": (l + g, o, rr - g, o), "g": (l + g, m, rr - g, m), "d": (l + g, u, rr - g, u),
        "f": (l, o + g, l, m - g), "b": (rr, o + g, rr, m - g),
        "e": (l, m + g, l, u - g), "c": (rr, m + g, rr, u - g),
    }
    return vereinigt(*[strich(*striche[s], r) for s in SEGMENTE[z]])


# --- the picture -------------------------------------------------------------------------

BREITE, HOEHE = 1030, 502
KACHEL = 16


def hintergrund(x, y):
    """Squared paper on a soft blue gradient."""
    t = y / HOEHE
    farbe = [236 - 30 * t, 242 - 22 * t, 250 - 12 * t]
    if x % 24 < 1 or y % 24 < 1:
        farbe = [c - 14 for c in farbe]
    return tuple(int(round(c)) for c in farbe)


WEISS = (255, 255, 255)
DUNKEL = (40, 44, 52)


def taste_beschriftung(text, cx, cy, farbe):
    if text in SEGMENTE:
        return [(ziffer(text, cx - 7, cy - 12, 14, 24, 2.1), farbe)]
    zeichen = {
        "+": [strich(cx - 9, cy, cx + 9, cy, 2.2), strich(cx, cy - 9, cx, cy + 9, 2.2)],
        "-": [strich(cx - 9, cy, cx + 9, cy, 2.2)],
        "x": [strich(cx - 7, cy - 7, cx + 7, cy + 7, 2.2), strich(cx + 7, cy - 7, cx - 7, cy + 7, 2.2)],
        ":": [strich(cx - 9, cy, cx + 9, cy, 2.0), kreis(cx, cy - 7, 2.4), kreis(cx, cy + 7, 2.4)],
        "=": [strich(cx - 9, cy - 4.5, cx + 9, cy - 4.5, 2.1), strich(cx - 9, cy + 4.5, cx + 9, cy + 4.5, 2.1)],
        "C": [bogen(cx, cy, 9, 2.3, 45, 315)],
        "w": [linienzug([(cx - 12, cy + 1), (cx - 8, cy - 1), (cx - 3, cy + 10), (cx + 2, cy - 11),
                         (cx + 12, cy - 11)], 1.8)],
        "p": [strich(cx - 10, cy - 8, cx + 10, cy - 8, 2.0), strich(cx - 5, cy - 8, cx - 6, cy + 10, 2.0),
              strich(cx + 5, cy - 8, cx + 6, cy + 10, 2.0)],
        ",": [kreis(cx, cy + 6, 2.8), strich(cx + 1.5, cy + 7, cx - 2, cy + 13, 1.5)],
    }
    return [(f, farbe) for f in zeichen[text]]


def rechner():
    ebenen = [
        (abgerundet(66, 44, 406, 478, 26), (150, 160, 180)),  # shadow
        (abgerundet(60, 36, 400, 470, 26), (52, 58, 70)),
        (abgerundet(68, 44, 392, 462, 20), (70, 77, 92)),
        (abgerundet(88, 66, 372, 156, 10), (30, 34, 40)),
        (abgerundet(94, 72, 366, 150, 7), (196, 216, 184)),
    ]
    # The display shows 1.234,5 in the calculator's number format.
    lcd = (40, 52, 40)
    for z, x in (("1", 124), ("2", 176), ("3", 216), ("4", 256), ("5", 318)):
        ebenen.append((ziffer(z, x, 84, 30, 56, 3.2), lcd))
    ebenen.append((kreis(166, 137, 3.6), lcd))                                   # "."
    ebenen += [(kreis(302, 137, 3.6), lcd), (strich(303, 138, 298, 148, 2.0), lcd)]  # ","

    reihen = [
        ["C", ":", "x", "-"],
        ["7", "8", "9", "+"],
        ["4", "5", "6", "w"],
        ["1", "2", "3", "p"],
        ["0", None, ",", "="],
    ]
    b, h = 56, 42
    dx, dy = (276 - 4 * b) / 3, (268 - 5 * h) / 4
    for r, reihe in enumerate(reihen):
        for s, text in enumerate(reihe):
            if text is None:
                continue
            x0 = 92 + s * (b + dx)
            y0 = 178 + r * (h + dy)
            x1 = x0 + b + (b + dx if text == "0" else 0)  # the 0 spans two columns
            y1 = y0 + h
            if text in SEGMENTE or text == ",":
                flaeche, schrift = (226, 228, 222), DUNKEL
            elif text == "C":
                flaeche, schrift = (214, 72, 60), WEISS
            elif text == "=":
                flaeche, schrift = (64, 166, 88), WEISS
            else:
                flaeche, schrift = (244, 160, 52), WEISS
            ebenen.append((abgerundet(x0 + 2, y0 + 3, x1 + 2, y1 + 3, 8), (34, 37, 44)))
            ebenen.append((abgerundet(x0, y0, x1, y1, 8), flaeche))
            ebenen += taste_beschriftung(text, (x0 + x1) / 2, (y0 + y1) / 2, schrift)
    return ebenen


def koordinaten():
    x0, y0, x1, y1 = 450, 36, 990, 470
    ebenen = [
        (abgerundet(x0 + 6, y0 + 8, x1 + 6, y1 + 8, 18), (150, 160, 180)),
        (abgerundet(x0, y0, x1, y1, 18), (150, 166, 196)),
        (abgerundet(x0 + 3, y0 + 3, x1 - 3, y1 - 3, 15), (251, 252, 255)),
    ]
    ox, oy, e = 720, 300, 60  # origin and pixels per unit
    netz = (222, 230, 242)
    for gx in range(ox - 4 * e, ox + 4 * e + 1, e // 2):
        ebenen.append((rechteck(gx - 0.5, y0 + 18, gx + 0.5, y1 - 18), netz))
    for gy in range(oy - 7 * e // 2, oy + 5 * e // 2 + 1, e // 2):
        ebenen.append((rechteck(x0 + 20, gy - 0.5, x1 - 20, gy + 0.5), netz))
    achse = (60, 66, 80)
    ebenen += [
        (strich(x0 + 20, oy, x1 - 34, oy, 1.4), achse),
        (dreieck((x1 - 20, oy), (x1 - 36, oy - 7), (x1 - 36, oy + 7)), achse),
        (strich(ox, y1 - 18, ox, y0 + 34, 1.4), achse),
        (dreieck((ox, y0 + 18), (ox - 7, y0 + 34), (ox + 7, y0 + 34)), achse),
    ]
    for k in range(-4, 5):
        if k:
            ebenen.append((strich(ox + k * e, oy - 5, ox + k * e, oy + 5, 1.2), achse))
    for k in range(-2, 4):
        if k:
            ebenen.append((strich(ox - 5, oy - k * e, ox + 5, oy - k * e, 1.2), achse))

    def parabel(x):
        u = (x - ox) / e
        return oy - e * (u * u / 2 - 1)

    def parabel_ab(x):
        return -(x - ox) / e

    def sinus(x):
        return oy - e * 1.5 * math.sin((x - ox) / e * 1.2)

    def sinus_ab(x):
        return -1.5 * 1.2 * math.cos((x - ox) / e * 1.2)

    ebenen += [
        (graph(sinus, sinus_ab, x0 + 24, x1 - 24, 2.6, y0 + 20, y1 - 20), (40, 96, 206)),
        (graph(parabel, parabel_ab, ox - 3.3 * e, ox + 3.3 * e, 2.8, y0 + 20, y1 - 20), (212, 62, 50)),
        (kreis(ox, oy + e, 7), (212, 62, 50)),
        (kreis(ox, oy + e, 3.5), WEISS),
    ]
    return ebenen


def oben(ebenen, kandidaten, x, y):
    """The colour of the top layer at (x, y), or None for the background."""
    for i in reversed(kandidaten):
        if ebenen[i][0].innen(x, y):
            return ebenen[i][1]
    return None


def zeichnen(ebenen):
    spalten = (BREITE + KACHEL - 1) // KACHEL
    reihen = (HOEHE + KACHEL - 1) // KACHEL
    kacheln = [[[] for _ in range(spalten)] for _ in range(reihen)]
    for i, (form, _) in enumerate(ebenen):
        bx0, by0, bx1, by1 = form.box
        for ky in range(max(0, int(by0) // KACHEL - 1), min(reihen, int(by1) // KACHEL + 2)):
            for kx in range(max(0, int(bx0) // KACHEL - 1), min(spalten, int(bx1) // KACHEL + 2)):
                kacheln[ky][kx].append(i)

    zeilen = []
    for py in range(HOEHE):
        zeile = []
        for px in range(BREITE):
            grund = hintergrund(px, py)
            kand = kacheln[py // KACHEL][px // KACHEL]
            if not kand:
                zeile.append(grund + (255,))
                continue
            proben = [oben(ebenen, kand, px + sx, py + sy) for sx in (0.25, 0.75) for sy in (0.25, 0.75)]
            if all(p == proben[0] for p in proben):
                zeile.append((proben[0] or grund) + (255,))
                continue
            summe = [0, 0, 0]
            for sy in range(4):
                for sx in range(4):
                    f = oben(ebenen, kand, px + (sx + 0.5) / 4, py + (sy + 0.5) / 4) or grund
                    for k in range(3):
                        summe[k] += f[k]
            zeile.append(tuple(int(round(c / 16)) for c in summe) + (255,))
        zeilen.append(zeile)
    return zeilen


def png_mit_filter(breite, hoehe, zeilen):
    """RGBA PNG with the "up" filter on every row, which packs the gradient well."""
    def block(art, daten):
        roh = art + daten
        return struct.pack(">I", len(daten)) + roh + struct.pack(">I", zlib.crc32(roh) & 0xFFFFFFFF)
    kopf = struct.pack(">IIBBBBB", breite, hoehe, 8, 6, 0, 0, 0)
    roh = bytearray()
    vorher = bytes(4 * breite)
    for zeile in zeilen:
        jetzt = bytes(v for p in zeile for v in p)
        roh.append(2)
        roh += bytes((a - b) & 0xFF for a, b in zip(jetzt, vorher))
        vorher = jetzt
    return (b"\x89PNG\r\n\x1a\n" + block(b"IHDR", kopf) + block(b"IDAT", zlib.compress(bytes(roh), 9))
            + block(b"IEND", b""))


# --- the close button's picture ----------------------------------------------------------

FENSTER_ZU = [
    (lambda x, y: 1.5 <= x <= 15.5 and 2.5 <= y <= 15.5, (60, 64, 76, 255)),
    (lambda x, y: 2.7 <= x <= 14.3 and 3.7 <= y <= 6.3, (45, 115, 215, 255)),
    (lambda x, y: 2.7 <= x <= 14.3 and 7.3 <= y <= 14.3, (246, 246, 246, 255)),
    (se.kreis(14, 14, 5.6), (150, 25, 25, 255)),
    (se.kreis(14, 14, 4.6), (215, 50, 45, 255)),
    (se.vereinigt(se.strich(11.8, 11.8, 16.2, 16.2, 0.9), se.strich(16.2, 11.8, 11.8, 16.2, 0.9)),
     (255, 255, 255, 255)),
]


def main():
    ordner = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                          "assets", "kalkulixo")
    os.makedirs(ordner, exist_ok=True)

    groesse = 20
    zeilen = [[se.pixel(FENSTER_ZU, x, y) for x in range(groesse)] for y in range(groesse)]
    with open(os.path.join(ordner, "fenster_zu.png"), "wb") as f:
        f.write(se.png(groesse, groesse, zeilen))

    with open(os.path.join(ordner, "widmung.png"), "wb") as f:
        f.write(png_mit_filter(BREITE, HOEHE, zeichnen(rechner() + koordinaten())))


if __name__ == "__main__":
    main()
