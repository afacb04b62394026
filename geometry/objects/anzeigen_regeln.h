#pragma once
// The rules of the annotations that need no pixels: where a text box or display frame sits
// against the object it belongs to (placement codes), how far a text box grows, the texts
// the displays show, the layout of text rows and labels, which chords of a curve are drawn
// and which radials bound the arc of an angle ray. The annotation classes and
// zeichnen_anzeigen.h use them; tests check them without a bitmap.
//
// Box and frame sizes are screen pixels, as the classes store them; positions handed back
// as `bildpunkt` are drawing-bitmap pixels. Sizes come from scene files unchecked, so every
// product of one is taken in 64 bits and every position is brought back into the range of
// `bild_x`/`bild_y` (+-2^30): absurd sizes draw clamped, never overflow.
#include <cstdint>
#include <string>
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/grundformen_regeln.h"

namespace zirko {

// --- Placement codes (`lage`) ---------------------------------------------------------
// Where a box or frame lies as seen from its anchor: 1 lower right, 2 right, 3 upper
// right, 4 above, 5 upper left, 6 left, 7 lower left, 8 below. Any other stored value
// (a scene file may hold one) leaves the attachment point unchanged.

// The code of a direction d in degrees, by sectors of 45 degrees around the eight
// directions: 0 <= d <= 23 gives 2, up to 68 gives 3, ... up to 338 gives 1, below 360
// gives 2 again. Anything else (negative, 360 and above, NaN) gives 1.
std::int32_t lage_aus_richtung(double grad);

// The code of the direction from the anchor (ax, ay) to (zx, zy).
std::int32_t lage_bestimmen(double zx, double zy, double ax, double ay);

// The point of a box with top-left corner (x, y) and size breite x hoehe screen pixels that
// faces the anchor: a corner for the diagonal codes, the middle of an edge for the others
// (half sizes cut toward zero). Another code leaves (ecke_x, ecke_y) as they are.
void rahmen_ausrichten(std::int32_t lage, std::int32_t breite, std::int32_t hoehe, double x,
                       double y, double& ecke_x, double& ecke_y);

// The point of a frame circle of `radius` screen pixels, drawn in the square with top-left
// corner (x, y), that faces the anchor. Another code leaves the outputs as they are.
void marke_ausrichten(std::int32_t lage, std::int32_t radius, double x, double y,
                      double& anschluss_x, double& anschluss_y);

// The point P1 + t/(t+1) (P2 - P1) that anchors an annotation on a line or circle; t = 1
// is the midpoint.
void verhaeltnispunkt(double x1, double y1, double x2, double y2, double t, double& x,
                      double& y);

// --- Text boxes ----------------------------------------------------------------------

struct rahmenmass {
  std::int32_t breite = 0;
  std::int32_t hoehe = 0;
  bool operator==(const rahmenmass&) const = default;
};

// The box size that fits `zeilen` at font size s, never smaller than (breite, hoehe):
// n characters of the longest line need n x trunc(0.8 s + 0.5) pixels; with lh =
// trunc(1.9 s + 0.5) the last non-empty line k needs trunc(1.5 lh + 0.5) for k = 1 (also
// when all lines are empty), else k x lh. Products in 64 bits, results saturated to 32.
rahmenmass rahmen_fuer_text(const TTextzeilen& zeilen, std::int32_t schriftgroesse,
                            std::int32_t breite, std::int32_t hoehe);

// Line pitch trunc(1.6 x 4 s + 0.5) and top margin trunc(0.5 x 4 s + 0.5) of the text
// lines, in bitmap pixels.
std::int64_t zeilenabstand(std::int32_t schriftgroesse);
std::int64_t textrand(std::int32_t schriftgroesse);

// Top-left corner of text line `zeile` (1 to 4; an empty line keeps its row) of a box
// whose top-left corner is `kasten` on the bitmap.
bildpunkt textzeile_ort(bildpunkt kasten, int zeile, std::int32_t schriftgroesse);

// Top-left corner of a text box's label: 40 percent of the box width right of its corner,
// 100 bitmap pixels above it.
bildpunkt textelement_beschriftungsort(double x, double y, std::int32_t rahmenbreite);

// --- Display frames --------------------------------------------------------------------

// Bitmap position `b` moved by `bildpunkte`, kept in the range of `bild_x`.
std::int32_t bild_versetzt(std::int32_t b, std::int64_t bildpunkte);

// Top-left corner of the value text in a frame of radius r (screen pixels) whose square
// starts at `kasten`: (kasten.x + 16, kasten.y + trunc(1.25 r + 4 s + 0.5)).
bildpunkt anzeige_wertort(bildpunkt kasten, std::int32_t rahmenradius,
                          std::int32_t schriftgroesse);

// Top-left corner of a display's label: 50 bitmap pixels above the frame's corner.
bildpunkt anzeige_beschriftungsort(double x, double y);

// The value shown by an angle display: 2 pi - winkel with `komplementwinkel`, then pi
// minus that with `nebenwinkel` (which may be negative).
double anzeigewinkel(double winkel, bool komplementwinkel, bool nebenwinkel);

// The texts in the frames, centred to 9 characters: the angle in degrees with a degree
// sign (0.5 rad gives "28.65" and the sign, one blank before and two after), the length
// without a unit (3 gives "    3    ").
inline constexpr int anzeigetext_breite = 9;
std::string winkelanzeige_text(double winkel);
std::string laengenanzeige_text(double laenge);

// --- Curves ----------------------------------------------------------------------------

// The chord between two vertices is drawn when both are valid and both y values lie in
// the world window's y range (bounds included); x is not tested.
bool sehne_zeichnen(double ya, double yb, bool gueltig_a, bool gueltig_b);

// Top-left corner of a curve's label, by its first vertex: 80 pixels left of it and 120
// above, kept inside the drawing (a label starting left of it moves to 10 pixels from the
// left edge, one starting right of it to 20 pixels left of the right edge, one reaching
// above the top goes 10 pixels below the vertex).
bildpunkt kurven_beschriftungsort(double x, double y);

// --- Angle rays and lines --------------------------------------------------------------

// The arc marking the angle of a ray from S = (x1, y1) through (x2, y2) measured against
// the line with midpoint M: it runs counter-clockwise from the radial through `anfang` to
// the radial through `ende`.
struct winkelbogen {
  double anfang_x = 0;
  double anfang_y = 0;
  double ende_x = 0;
  double ende_y = 0;
};
winkelbogen winkelbogen_waehlen(double x1, double y1, double x2, double y2, double mitte_x,
                                double mitte_y, double winkel);

// Radius of the arc in bitmap pixels.
inline constexpr int winkelbogen_radius = 160;

// The angle in degrees with one decimal and a decimal point, cut to 10 characters, then
// the degree sign, at most 10 characters in all (30 degrees give "30.0" and the sign).
std::string winkelstrahl_text(double winkel);

// Top-left corner of that text: (S.x + 40, S.y - 64).
bildpunkt winkelstrahl_textort(double x1, double y1);

// --- Labels shown for an empty label text ----------------------------------------------
inline constexpr std::string_view standard_textelement = "T01";
inline constexpr std::string_view standard_winkelanzeige = "W01";
inline constexpr std::string_view standard_laengenanzeige = "D01";
inline constexpr std::string_view standard_kurve = "K01";

}  // namespace zirko
