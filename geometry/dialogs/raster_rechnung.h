#pragma once
// The arithmetic of the grid and axes window (`TForm11`), without any widget: the grid
// spacing for a span, the free zoom's factors, the zoom limits, the take-over's checks
// and the two automatic axes. The window reads its fields into `raster_eingaben` and
// writes back what these routines give.
//
// A window whose bounds lie 0.0001 or less apart is never stored: the drawing divides by
// its width and height, and so do the automatic axes.
#include <cstdint>
#include <optional>
#include <string>

#include "geometry/einstellungen/einstellungen.h"

namespace zirko {

// Bounds closer than this count as one value.
inline constexpr double raster_mindestspanne = 0.0001;
// Range of a typed window bound.
inline constexpr double raster_grenze = 1500;

// The grid spacing for a span s, in 80-bit arithmetic: every span of at least 0.1 gets
// between 10 and 50 grid lines (1 to < 5 gives 0.1, 5 to < 10 gives 0.25, 10 to < 50
// gives 1, ...); spans below 0.1, zero and negative ones give 0.025.
double rasterabstand_runden(long double s);

// A number written into a field of the window: three decimals (at least four characters),
// cut to 10 characters and tidied by `zahltext_grob`.
std::string raster_zahltext(double v);

// A field's text as a number (the suite's strict converter); nothing when it is none.
std::optional<double> raster_zahl(const std::string& text);

// The free zoom: the range factor f = 100 / p and the spacing factor g, a whole number
// or the inverse of one (p = 40: f 2.5, g 2; p = 300: f 1/3, g 1/3). `prozent` is at
// least 10.
struct zoomfaktoren {
  long double f = 1;
  long double g = 1;
};
zoomfaktoren zoomfaktoren_berechnen(std::int32_t prozent);

// The zoom limits of one axis: zooming in stops when the span falls below 0.02 or the
// spacing below 0.01; zooming out when the span exceeds 1500 or the spacing 3000.
bool vergroesserung_gesperrt(double von, double bis, double abstand);
bool verkleinerung_gesperrt(double von, double bis, double abstand);

// True when both pairs lie more than 0.0001 apart.
bool spanne_ausreichend(double xu, double xo, double yu, double yo);
// True when the grid of the window would have more than 50 lines on an axis.
bool raster_zu_dicht(double xmin, double xmax, double ymin, double ymax, double abstand_x,
                     double abstand_y);

// The texts and values of the window's fields at a take-over. A spin field that holds
// nothing is std::nullopt.
struct raster_eingaben {
  std::string xu, xo, yu, yo;
  std::string horraster, vertraster;
  std::optional<std::int32_t> achsenart, schriftgroesse, rasterform;
  bool raster_ein = true;
  bool achsen_ein = true;
};

// The verdict of a take-over. Each entry that passes its own test is stored in `z` as it
// is read; a pair of bounds only together, when both parse, lie within +-1500 and more
// than 0.0001 apart (otherwise the pair keeps its old values and `fehler` is set).
// `gueltig` is false on any error, on bounds not spread and, with the grid on, on a grid
// too dense.
struct raster_urteil {
  bool fehler = false;
  bool gueltig = false;
};
raster_urteil eingaben_pruefen(const raster_eingaben& e, einstellungen_zustand& z);

// The 13 values the window edits, for the backup and the "changed" test (exact).
struct raster_werte {
  double welt_xmin = 0, welt_xmax = 0, welt_ymin = 0, welt_ymax = 0;
  std::int32_t achsenbeschriftung = 0, achsenbeschriftung_groesse = 0;
  double rasterabstand_x = 0, rasterabstand_y = 0;
  std::int32_t rasterart = 0;
  bool raster_sichtbar = false, achsen_sichtbar = false;
  farbwert rasterfarbe = 0, bild_hintergrundfarbe = 0;
  bool operator==(const raster_werte&) const = default;
};
raster_werte raster_werte_lesen(const einstellungen_zustand& z);
void raster_werte_schreiben(const raster_werte& w, einstellungen_zustand& z);

// The automatic axes. `y_achse_automatisch` reads xu, xo and yu into the window
// (each one that parses and lies within +-1500), then gives the y axis the scale of
// the x axis on a bitmap of the ratio `bildverhaeltnis` (width / height), keeping the
// share of the window below y = 0 with the current `welt_ymax`, and both spacings from
// `rasterabstand_runden`. `x_achse_automatisch` is its mirror image. The result is false
// (the caller restores its backup) when an input was invalid or a span involved is
// 0.0001 or less, or the ratio is not positive; then no division by that span happens.
bool y_achse_automatisch(const std::string& xu, const std::string& xo, const std::string& yu,
                         double bildverhaeltnis, einstellungen_zustand& z);
bool x_achse_automatisch(const std::string& yu, const std::string& yo, const std::string& xu,
                         double bildverhaeltnis, einstellungen_zustand& z);

}  // namespace zirko
