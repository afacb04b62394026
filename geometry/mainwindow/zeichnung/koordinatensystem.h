#pragma once
// The empty sheet every picture starts from: background, grid, frame, axes with arrow
// heads and letters, tick marks with number labels; and the world position under the
// pointer in the status bar.
//
// Everything is drawn on `zeichen_leinwand()` in pixels of the 4x drawing bitmap, from the
// world window of the settings and the view state `ansicht()`. The rules that need no
// pixels (tick table, label texts, label size class, the readout text, which grid lines
// can touch the bitmap) are plain functions here, so tests check them without a bitmap.
#include <cstdint>
#include <string>

namespace zirko {

// --- Ticks ------------------------------------------------------------------------------

// Step and decimals of the ticks of one axis.
struct achsenteilung {
  double schritt = 1;
  int stellen = 0;
  bool operator==(const achsenteilung&) const = default;
};

// The x ticks for w = |welt_xmin| + |welt_xmax|: the first row of the table whose bound
// (inclusive) w does not exceed. A width of 16.4 gets step 1 with no decimals: the table
// is taken as written.
achsenteilung x_teilung(double w);
// The y ticks for h = |welt_ymin| + |welt_ymax|; the y column of the same table.
achsenteilung y_teilung(double h);

// Label size of the ticks: font size factor on `beschriftung_schriftgroesse` and the
// offsets p, q, by `achsenbeschriftung_groesse` (1, 2, 3; any other value as 1).
struct beschriftungsmass {
  int faktor = 5;
  int p = 82;
  int q = 16;
  bool operator==(const beschriftungsmass&) const = default;
};
beschriftungsmass achsenbeschriftung_mass(std::int32_t groesse);

// Label of an x tick: s with `stellen` decimals right-aligned in 6 characters (decimal
// point, negative zero as zero), cut to 10 characters.
std::string x_achsentext(double s, int stellen);
// Label of a y tick: s with `stellen` decimals without leading blanks, cut to 10, then to
// its first 5 characters, padded on the left to 5 ("-12.75" shows "-12.7").
std::string y_achsentext(double s, int stellen);

// --- Pointer readout --------------------------------------------------------------------

// "    x=" wx "   y=" wy, both with three decimals without leading blanks, at most 60
// characters.
std::string mauskoordinaten_text(double wx, double wy);

// --- Which lines can touch the bitmap ----------------------------------------------------

// The indices k = von..bis (none when von > bis) out of 0..k_max for which the position
// Trunc(ursprung + richtung * abstand * k * massstab) lies within [unten, oben]. The
// position is monotonic in k, so this is one range; its ends are found by bisection on
// the very expression the drawing uses, so the lines it keeps are exactly the ones a plain
// loop over 0..k_max would put there, in a few dozen steps however large k_max is.
// `richtung` is +1 or -1.
struct indexbereich {
  std::int64_t von = 0;
  std::int64_t bis = -1;
  std::int64_t anzahl() const { return bis >= von ? bis - von + 1 : 0; }
};
indexbereich sichtbarer_bereich(double ursprung, int richtung, double abstand, double massstab,
                                std::int64_t k_max, double unten, double oben);

// The grid position of index k exactly as drawn (before the clamp to a bitmap position).
inline double rasterposition(double ursprung, int richtung, double abstand, std::int64_t k,
                             double massstab) {
  return richtung > 0 ? ursprung + abstand * static_cast<double>(k) * massstab
                      : ursprung - abstand * static_cast<double>(k) * massstab;
}

// More grid lines than this per axis (counting only the lines that can touch the bitmap)
// and the grid is left out of that redraw: a spacing far below a pixel draws nothing
// useful and would take minutes. The same bound limits the ticks of one half-axis.
inline constexpr std::int64_t raster_linien_grenze = 2000;

// --- Drawing ----------------------------------------------------------------------------

// Paints background, grid, frame, axes and ticks onto the drawing bitmap. The integer is
// ignored. When `praesentieren` is true and the axes are shown, the picture is reduced
// and presented (`bild_verkleinern`); with the axes hidden it is not, which the start-up
// relies on as it always was.
void koordinaten_zeichnen(int, bool praesentieren);

// Draws the grid with the spacings sx, sy (each raised to 0.01 at least) in the style
// `rasterart`. The integer and the boolean are ignored. Returns false when the grid was
// left out because it would have more than `raster_linien_grenze` lines per axis.
bool raster_zeichnen(int, bool, double sx, double sy);

// Shows the world position of paint-box pixel (x, y) in status panel 2 of the main
// window (through the view interface of the drawing surface).
void mauskoordinaten_anzeigen(std::int32_t x, std::int32_t y);

}  // namespace zirko
