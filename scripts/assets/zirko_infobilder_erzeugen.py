#!/usr/bin/env python3
"""Draws the pictures of the geometry program's information window into assets/zirko/:

  autor.png    120 x 142, the author picture: an emblem of compass and set square with
               the arc the compass has just drawn, on a blue medallion;
  widmung.png  445 x 300, the dedication picture: a triangle with its circumcircle,
               incircle, perpendicular bisectors and angle bisectors on squared paper.

The close button of the information window shows the glyph of the calculator's
information window (assets/kalkulixo/fenster_zu.png); the resource file points at it.

The shapes, the edge supersampling and the PNG writer are those of
kalkulixo_infobilder_erzeugen.py, whose drawing routine paints a picture of the size and
on the background set in its module. The build does not run this script; its output is
committed. Run it again from the repository root after changing it."""

import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import kalkulixo_infobilder_erzeugen as ki  # noqa: E402

Form = ki.Form


def ring(cx, cy, radius, r):
    """A circle line of half width r."""
    return Form(lambda x, y: abs(math.hypot(x - cx, y - cy) - radius) <= r,
                (cx - radius - r, cy - radius - r, cx + radius + r, cy + radius + r))


def ohne(aussen, loch):
    """`aussen` with `loch` cut out."""
    return Form(lambda x, y: aussen.innen(x, y) and not loch.innen(x, y), aussen.box)


def gestrichelt(ax, ay, bx, by, r, strich_lang, luecke):
    """A dashed line."""
    laenge = math.hypot(bx - ax, by - ay)
    ux, uy = (bx - ax) / laenge, (by - ay) / laenge
    teile = []
    s = 0.0
    while s < laenge:
        e = min(s + strich_lang, laenge)
        teile.append(ki.strich(ax + ux * s, ay + uy * s, ax + ux * e, ay + uy * e, r))
        s = e + luecke
    return ki.vereinigt(*teile)


def malen(breite, hoehe, hintergrund, ebenen):
    ki.BREITE, ki.HOEHE, ki.hintergrund = breite, hoehe, hintergrund
    return ki.png_mit_filter(breite, hoehe, ki.zeichnen(ebenen))


# --- the author picture -------------------------------------------------------------------

def autor_hintergrund(x, y):
    t = y / 142
    return tuple(int(round(c)) for c in (232 - 18 * t, 238 - 14 * t, 246 - 8 * t))


def autor():
    stahl, dunkel = (96, 104, 118), (52, 58, 70)
    ebenen = [
        # the medallion
        (ki.kreis(60, 70, 56), (150, 170, 206)),
        (ki.kreis(60, 70, 53), (214, 226, 244)),
        # the set square, cut out inside
        (ohne(ki.dreieck((18, 118), (104, 118), (18, 46)),
              ki.dreieck((30, 108), (78, 108), (30, 68))), (232, 176, 60)),
        (ki.linienzug([(18, 118), (104, 118), (18, 46), (18, 118)], 1.0), (150, 106, 30)),
    ]
    # tick marks on the set square's lower edge
    for i in range(1, 8):
        x = 18 + i * 10
        ebenen.append((ki.strich(x, 118, x, 114 if i % 2 else 111, 0.6), (150, 106, 30)))
    ebenen += [
        # the arc the compass has drawn around its needle
        (ki.bogen(40, 122, 48, 1.4, 8, 62), (200, 60, 50)),
        # the compass: handle, hinge, legs, needle and lead
        (ki.abgerundet(57, 6, 63, 20, 2), dunkel),
        (ki.kreis(60, 24, 6.5), dunkel),
        (ki.kreis(60, 24, 3), (200, 206, 216)),
        (ki.strich(57, 28, 40, 112, 3.2), stahl),
        (ki.strich(63, 28, 86, 108, 3.2), stahl),
        (ki.strich(40, 112, 40, 122, 1.0), dunkel),
        (ki.dreieck((83.5, 106), (89, 106), (86.5, 116)), (200, 60, 50)),
    ]
    return malen(120, 142, autor_hintergrund, ebenen)


# --- the dedication picture -----------------------------------------------------------------

WB, WH = 445, 300


def papier(x, y):
    t = y / WH
    farbe = [248 - 10 * t, 250 - 8 * t, 252 - 4 * t]
    if x % 20 < 1 or y % 20 < 1:
        farbe = [c - 16 for c in farbe]
    return tuple(int(round(c)) for c in farbe)


def umkreis(a, b, c):
    d = 2 * (a[0] * (b[1] - c[1]) + b[0] * (c[1] - a[1]) + c[0] * (a[1] - b[1]))
    ux = ((a[0] ** 2 + a[1] ** 2) * (b[1] - c[1]) + (b[0] ** 2 + b[1] ** 2) * (c[1] - a[1])
          + (c[0] ** 2 + c[1] ** 2) * (a[1] - b[1])) / d
    uy = ((a[0] ** 2 + a[1] ** 2) * (c[0] - b[0]) + (b[0] ** 2 + b[1] ** 2) * (a[0] - c[0])
          + (c[0] ** 2 + c[1] ** 2) * (b[0] - a[0])) / d
    return (ux, uy), math.hypot(a[0] - ux, a[1] - uy)


def inkreis(a, b, c):
    la, lb, lc = (math.hypot(b[0] - c[0], b[1] - c[1]), math.hypot(a[0] - c[0], a[1] - c[1]),
                  math.hypot(a[0] - b[0], a[1] - b[1]))
    s = la + lb + lc
    m = ((la * a[0] + lb * b[0] + lc * c[0]) / s, (la * a[1] + lb * b[1] + lc * c[1]) / s)
    flaeche = abs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1])) / 2
    return m, 2 * flaeche / s


def widmung():
    a, b, c = (120, 214), (318, 222), (252, 64)
    u, ru = umkreis(a, b, c)
    i, ri = inkreis(a, b, c)
    rot, blau, gruen, dunkel = (206, 60, 50), (40, 96, 206), (46, 150, 84), (44, 48, 58)
    ebenen = [(ki.dreieck(a, b, c), (255, 246, 214))]
    # the perpendicular bisectors, dashed, through the circumcentre
    for p, q in ((a, b), (b, c), (c, a)):
        mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
        nx, ny = -(q[1] - p[1]), q[0] - p[0]
        n = math.hypot(nx, ny)
        nx, ny = nx / n, ny / n
        ebenen.append((gestrichelt(mx - nx * 150, my - ny * 150, mx + nx * 150, my + ny * 150,
                                   0.8, 7, 5), (226, 140, 130)))
    # the angle bisectors to the incentre
    for p in (a, b, c):
        ebenen.append((ki.strich(p[0], p[1], i[0], i[1], 0.9), (120, 170, 230)))
    ebenen += [
        (ring(u[0], u[1], ru, 1.6), rot),
        (ring(i[0], i[1], ri, 1.6), blau),
        (ki.linienzug([a, b, c, a], 1.8), dunkel),
        (ki.kreis(u[0], u[1], 4), rot),
        (ki.kreis(i[0], i[1], 4), blau),
    ]
    # the vertices and the touch points of the incircle
    for p in (a, b, c):
        ebenen += [(ki.kreis(p[0], p[1], 5), dunkel), (ki.kreis(p[0], p[1], 2.5), (255, 255, 255))]
    for p, q in ((a, b), (b, c), (c, a)):
        dx, dy = q[0] - p[0], q[1] - p[1]
        t = ((i[0] - p[0]) * dx + (i[1] - p[1]) * dy) / (dx * dx + dy * dy)
        ebenen.append((ki.kreis(p[0] + t * dx, p[1] + t * dy, 2.6), gruen))
    return malen(WB, WH, papier, ebenen)


def main():
    ordner = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "zirko")
    os.makedirs(ordner, exist_ok=True)
    with open(os.path.join(ordner, "autor.png"), "wb") as f:
        f.write(autor())
    with open(os.path.join(ordner, "widmung.png"), "wb") as f:
        f.write(widmung())


if __name__ == "__main__":
    main()
