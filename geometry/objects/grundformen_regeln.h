#pragma once
// The rules of the drawing primitives that need no pixels: style codes, the pieces of
// dashed lines, the end of a ray at the world window, label texts and label positions.
// zeichnen_grundformen.h draws with them; tests check them without a bitmap.
//
// Sizes are drawing-bitmap pixels (four per screen pixel); the fixed sizes below are
// already bitmap pixels.
#include <cstdint>
#include <string>
#include <string_view>

namespace zirko {

// --- Point style codes (`punktform`) ---------------------------------------------------

// Shape of a point symbol (units digit of `stil` mod 100).
enum class punktsymbol {
  blinkpunkt,       // 0: no symbol, the point is the blinking picked point
  keins,            // 1: label only
  plus,             // 2
  kreuz,            // 3: the diagonals
  kreis,            // 4
  quadrat,          // 5 and 9, and any negative remainder
  raute,            // 6
  dreieck_oben,     // 7: apex up
  dreieck_unten,    // 8: apex down
};

struct punktstil_angaben {
  bool gefuellt = false;   // filled in the point's colour, else white
  int halbe_groesse = 6;   // h
  int stiftbreite = 2;     // symbol pen width
  int abstand = 36;        // label offset d
  punktsymbol form = punktsymbol::quadrat;
};

// Hundreds digit 1 fills; r = stil mod 100 (sign of stil, as integer division cuts toward
// zero) picks the size: 1-9 h 12 pen 6 d 28, 10-19 h 18 pen 10 d 36, 20-29 h 24 pen 15
// d 44, anything else h 6 pen 2 d 36; r mod 10 picks the shape.
punktstil_angaben punktstil_zerlegen(std::int32_t stil);

// --- Dashed lines ----------------------------------------------------------------------

// `linienstil`: 1 solid, 2 dashed, 3 fine dashed; 0 and everything else draws only the
// label.
inline constexpr std::int32_t linienstil_durchgezogen = 1;
inline constexpr std::int32_t linienstil_gestrichelt = 2;
inline constexpr std::int32_t linienstil_fein_gestrichelt = 3;

// Drawn length L of a line in bitmap pixels: trunc(sqrt(dx^2 + dy^2) + 0.5) of its two
// drawn ends, in double (clamped ends can lie 2^31 apart). NaN gives 0.
double gezeichnete_laenge(double bx1, double by1, double bx2, double by2);

// The odd number n of equal pieces of a dashed (2) or fine dashed (3) line of drawn length
// L; pieces 1, 3, ..., n are drawn. 0 for other styles.
int stueckzahl(std::int32_t linienstil, double laenge);

// Division point Q_i = P1 + i/n (P2 - P1), in world coordinates.
void teilpunkt(double x1, double y1, double x2, double y2, int i, int n, double& x, double& y);

// --- Rays and lines --------------------------------------------------------------------

// Where the ray from (x1, y1) through (x2, y2) leaves the world window of the settings,
// given the line's slope m (1e25 when vertical) and intercept b. The point lies on the
// carrier line at or beyond the window edge in the main direction (|m| <= 1 ends on the
// left or right edge line, otherwise on the top or bottom edge line).
void auf_fenster_begrenzen(double x1, double y1, double x2, double y2, double steigung,
                           double achsenabschnitt, double& x, double& y);

// --- Labels ----------------------------------------------------------------------------

inline constexpr std::size_t beschriftung_laenge = 25;  // labels are cut to this
inline constexpr std::size_t punkttext_laenge = 60;     // a point's whole label text

// Labels shown for an empty label text.
inline constexpr std::string_view standard_punkt = "P01";
inline constexpr std::string_view standard_strecke = "s01";
inline constexpr std::string_view standard_strahl = "h01";
inline constexpr std::string_view standard_gerade = "g01";
inline constexpr std::string_view standard_mittelsenkrechte = "ms01";
inline constexpr std::string_view standard_kreis = "k01";

// The label cut to 25 characters, or `ersatz` when it is empty.
std::string beschriftung_oder(std::string_view beschriftung, std::string_view ersatz);

// A computed value as the drawing shows it: two decimals, tidied by zahltext_grob, so with
// a decimal point and without group dots ("28.65", "3", "-120", "1234.5"). Takes the
// 80-bit value, so a display never shows the noise of a double ("331.26").
std::string anzeigezahl(long double wert);

// A point's label text: "X/Y" with only the coordinates shown, the label (or "P01") with
// only the label, "label (X/Y)" with both, "" with neither. X and Y are written with two
// decimals and tidied by zahltext_grob (decimal point). Cut to 60 characters.
std::string punkt_beschriftungstext(bool koordinaten_sichtbar, bool beschriftung_sichtbar,
                                    std::string_view beschriftung, double x, double y);

struct bildpunkt {
  std::int32_t x = 0;
  std::int32_t y = 0;
  bool operator==(const bildpunkt&) const = default;
};

// Top-left corner of a point's label of `zeichen` characters: C is the point's bitmap
// position, s the font size in points (before the factor 4), d the style's label offset,
// `bildbreite` the bitmap width. A label starting right of the bitmap moves to 20 pixels
// left of its edge; one reaching above the top goes 10 pixels below the point's row
// before the offset is taken off.
bildpunkt punkt_beschriftungsort(bildpunkt c, std::size_t zeichen, std::int32_t schriftgroesse,
                                 int abstand, std::int32_t bildbreite);

// Top-left corner of the label of a segment, ray or line, placed by the bitmap position M
// of the midpoint of its two defining points and the sign of its slope.
bildpunkt linien_beschriftungsort(bildpunkt m, double steigung);

// Top-left corner of a circle's label: (bild_x(x + r) + 40, bild_y(y)).
bildpunkt kreis_beschriftungsort(double x, double y, double radius);

}  // namespace zirko
