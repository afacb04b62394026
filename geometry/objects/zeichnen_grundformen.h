#pragma once
// Drawing primitives for points, segments, rays, lines and circles. Each construction
// class's `zeichnen` recomputes its object and calls exactly one of these with plain
// values: its look (`aussehen`: style code, width, colour, label and label font) and world
// coordinates. They draw on
// `zeichen_leinwand()` (geometry/objects/leinwand.h) in bitmap pixels of the 4x drawing
// bitmap; user pen widths and font sizes are drawn four times as large, the fixed symbol
// sizes and label offsets are bitmap pixels already.
//
// Style codes: `stil` of points is a `punktform` (grundformen_regeln.h:
// punktstil_zerlegen), of segments, rays and lines a `linienstil` (1 solid, 2 dashed,
// 3 fine dashed, anything else only the label), of circles a `stiftstil` (leinwand.h).
// Labels are cut to 25 characters; an empty label shows the kind's default ("P01",
// "s01", "h01", "g01", "ms01", "k01"). Line and circle labels are written in the face the
// canvas has at that moment (the point labels and the axes set it); point labels set the
// face `beschriftung_schriftname` of the settings.
//
// Every routine sets the pen, brush and font attributes it relies on and leaves them so.
// Without a bitmap attached nothing is drawn, but a point of shape 0 still becomes the
// blinking point.
#include <cstdint>
#include <functional>

#include "geometry/objects/aussehen.h"

namespace zirko {

// The blinking picked point: written when a point of shape 0 is drawn; the main window's
// 400 ms timer marks it at (x, y) and flips the phase (true at start). `timer_starten`
// is set by the main window and starts that timer; empty means no timer.
struct blinkpunkt_zustand {
  double x = 0;
  double y = 0;
  bool phase = true;
  std::function<void()> timer_starten;
  // Counts the drawings that set it: a redraw that draws only some objects draws every
  // one that does, so the last one drawn stays the blinking point.
  std::uint64_t gesetzt = 0;
};
// Global because the primitive that meets the picked point runs deep inside an object's
// `zeichnen`, far from the window whose timer marks it.
blinkpunkt_zustand& blinkpunkt();

void punkt_zeichnen(const aussehen& a, double x, double y, bool koordinaten_sichtbar,
                    bool hilfslinien_sichtbar);

void mittelpunkt_zeichnen(const aussehen& a, double x, double y, bool koordinaten_sichtbar,
                          bool hilfslinien_sichtbar);

// The point at (x, y) and, when `verbindungslinie_sichtbar`, the line to the point it
// mirrors, (punkt_x, punkt_y), drawn over the symbol in the `stiftstil`
// `verbindungslinie_stil`.
void spiegelpunkt_zeichnen(const aussehen& a, double x, double y, bool koordinaten_sichtbar,
                           bool hilfslinien_sichtbar, double punkt_x, double punkt_y,
                           bool verbindungslinie_sichtbar, std::int32_t verbindungslinie_stil,
                           std::int32_t verbindungslinie_breite,
                           farbwert verbindungslinie_farbe);

// `steigung` only places the label (by its sign).
void strecke_zeichnen(const aussehen& a, double x1, double y1, double x2, double y2,
                      double steigung);

void lotstrecke_zeichnen(const aussehen& a, double x1, double y1, double x2, double y2,
                         double steigung);

// From (x1, y1) through (x2, y2) to the edge of the world window; the label sits by the
// midpoint of the two given points.
void strahl_zeichnen(const aussehen& a, double x1, double y1, double x2, double y2,
                     double steigung, double achsenabschnitt);

// Through both points from window edge to window edge.
void gerade_zeichnen(const aussehen& a, double x1, double y1, double x2, double y2,
                     double steigung, double achsenabschnitt);

void lotgerade_zeichnen(const aussehen& a, double x1, double y1, double x2, double y2,
                        double steigung, double achsenabschnitt);

void mittelsenkrechte_zeichnen(const aussehen& a, double x1, double y1, double x2, double y2,
                               double steigung, double achsenabschnitt);

// Circle around (x, y); not filled. A negative radius draws the circle of radius |r|; a
// circle of radius 0 gets no label.
void kreis_zeichnen(const aussehen& a, double x, double y, double radius);

}  // namespace zirko
