/*
 * Holds the arithmetic behind the grid and axes window: it rounds a span to a grid spacing, parses
 * numbers, turns a zoom percentage into factors, sets the zoom limits, checks entries, copies the
 * 13 backed-up settings and derives one axis from the other. `eingaben_pruefen` writes into the
 * settings state each entry that passes its own test. It reports through `raster_urteil` whether
 * all entries passed and whether the result can be drawn. The automatic-axis functions store three
 * typed bounds, then overwrite the fourth axis's bounds and both spacings.
 */
#include "geometry/dialogs/raster_rechnung.h"

#include <cmath>

#include "common/kern/zahlformat.h"
#include "geometry/dialogs/koordinaten_dialog.h"

namespace zirko {

// Divides by 10 until below 1, counting the steps n, then picks 0.01 or 0.025 times 10^n by the
// remaining mantissa. For example, 16.4 becomes 0.164 with n = 2, which gives 1; 60 becomes 0.6,
// which gives 2.5; 9.999 becomes 0.9999 with n = 1, which gives 0.25. Negative spans are clamped
// to 0.05 and give 0.025.
double rasterabstand_runden(long double s) {
  long double v = s;
  if (!(v >= 0.05L)) v = 0.05L;  // also a span that is not a number
  if (v < 0.1L) return 0.025;
  int n = 0;
  while (v >= 1) {
    v /= 10;
    ++n;
  }
  const long double stufe = std::pow(10.0L, n);
  return static_cast<double>((v < 0.5L ? 0.01L : 0.025L) * stufe);
}

std::string raster_zahltext(double v) { return wert_als_feldtext(v); }

// Empty when the text does not parse or when the value does not fit a finite double.
std::optional<double> raster_zahl(const std::string& text) {
  long double v = 0;
  if (!zahl_umwandeln(text, v)) return std::nullopt;
  const double d = static_cast<double>(v);
  if (!std::isfinite(d)) return std::nullopt;
  return d;
}

// Percentages below 10 count as 10. For example, 40 gives f = 2.5 and g = 2; 300 gives f = 1/3 and
// g = 1/3; 250 gives g = 1/2.
zoomfaktoren zoomfaktoren_berechnen(std::int32_t prozent) {
  if (prozent < 10) prozent = 10;
  zoomfaktoren z;
  z.f = 100.0L / prozent;
  if (z.f >= 1) {
    z.g = std::trunc(z.f);
  } else {
    // 1 / f taken as p / 100, which is exact: 1 / (100 / 300) in binary lies just below 3
    // and would truncate to 2.
    z.g = 1 / std::trunc(prozent / 100.0L);
  }
  return z;
}

// Zooming in stops once a span is below 0.02 or the spacing is below 0.01.
bool vergroesserung_gesperrt(double von, double bis, double abstand) {
  return std::fabs(bis - von) < 0.02 || std::fabs(abstand) < 0.01;
}

// Zooming out stops once a span exceeds 1500 or the spacing exceeds 3000.
bool verkleinerung_gesperrt(double von, double bis, double abstand) {
  return std::fabs(bis - von) > 1500 || std::fabs(abstand) > 3000;
}

bool spanne_ausreichend(double xu, double xo, double yu, double yo) {
  return std::fabs(xo - xu) > raster_mindestspanne && std::fabs(yo - yu) > raster_mindestspanne;
}

// More than 50 grid lines on either axis count as too dense; for example, a span of 20 at a
// spacing of 0.25 gives 80.
bool raster_zu_dicht(double xmin, double xmax, double ymin, double ymax, double abstand_x,
                     double abstand_y) {
  return std::fabs(xmax - xmin) / abstand_x > 50 || std::fabs(ymax - ymin) / abstand_y > 50;
}

namespace {

bool im_bereich(const std::optional<double>& v) {
  return v && *v >= -raster_grenze && *v <= raster_grenze;
}

// A pair of bounds goes into the window only as a pair that leaves the window a width.
bool grenzen_uebernehmen(const std::optional<double>& von, const std::optional<double>& bis,
                         double& ziel_von, double& ziel_bis) {
  if (!im_bereich(von) || !im_bereich(bis)) return false;
  // A reversed pair, with `bis` below `von`, also passes, since only the absolute width is tested.
  if (std::fabs(*bis - *von) <= raster_mindestspanne) return false;
  ziel_von = *von;
  ziel_bis = *bis;
  return true;
}

bool abstand_uebernehmen(const std::string& text, double& ziel) {
  const std::optional<double> v = raster_zahl(text);
  // Spacings are accepted from 0.005 up to `raster_grenze`; anything else leaves the stored
  // spacing unchanged.
  if (!v || *v < 0.005 || *v > raster_grenze) return false;
  ziel = *v;
  return true;
}

bool kennziffer_uebernehmen(const std::optional<std::int32_t>& v, std::int32_t hoechstens,
                            std::int32_t& ziel) {
  // Identifiers run from 1 to `hoechstens`.
  if (!v || *v < 1 || *v > hoechstens) return false;
  ziel = *v;
  return true;
}

}  // namespace

// Each entry is tested on its own, so one bad field does not block the others from being stored. A
// failing field keeps its old setting and sets `fehler`.
raster_urteil eingaben_pruefen(const raster_eingaben& e, einstellungen_zustand& z) {
  raster_urteil u;
  const std::optional<double> xu = raster_zahl(e.xu), xo = raster_zahl(e.xo);
  const std::optional<double> yu = raster_zahl(e.yu), yo = raster_zahl(e.yo);
  if (!grenzen_uebernehmen(xu, xo, z.welt_xmin, z.welt_xmax)) u.fehler = true;
  if (!grenzen_uebernehmen(yu, yo, z.welt_ymin, z.welt_ymax)) u.fehler = true;
  const bool spanne = xu && xo && yu && yo && spanne_ausreichend(*xu, *xo, *yu, *yo);

  if (!abstand_uebernehmen(e.horraster, z.rasterabstand_x)) u.fehler = true;
  if (!abstand_uebernehmen(e.vertraster, z.rasterabstand_y)) u.fehler = true;
  if (!kennziffer_uebernehmen(e.achsenart, 3, z.achsenbeschriftung)) u.fehler = true;
  if (!kennziffer_uebernehmen(e.schriftgroesse, 3, z.achsenbeschriftung_groesse)) u.fehler = true;
  if (!kennziffer_uebernehmen(e.rasterform, 5, z.rasterart)) u.fehler = true;
  // The two visibility flags are stored without any test.
  z.raster_sichtbar = e.raster_ein;
  z.achsen_sichtbar = e.achsen_ein;

  u.gueltig = spanne && !u.fehler;
  // Density is checked only for a visible grid whose entries all passed, so both spacings are then
  // at least 0.005.
  if (z.raster_sichtbar && !u.fehler &&
      raster_zu_dicht(z.welt_xmin, z.welt_xmax, z.welt_ymin, z.welt_ymax, z.rasterabstand_x,
                      z.rasterabstand_y)) {
    u.gueltig = false;
  }
  return u;
}

// Together with `raster_werte_schreiben`, this copies the same 13 settings out of and back into
// the state.
raster_werte raster_werte_lesen(const einstellungen_zustand& z) {
  raster_werte w;
  w.welt_xmin = z.welt_xmin;
  w.welt_xmax = z.welt_xmax;
  w.welt_ymin = z.welt_ymin;
  w.welt_ymax = z.welt_ymax;
  w.achsenbeschriftung = z.achsenbeschriftung;
  w.achsenbeschriftung_groesse = z.achsenbeschriftung_groesse;
  w.rasterabstand_x = z.rasterabstand_x;
  w.rasterabstand_y = z.rasterabstand_y;
  w.rasterart = z.rasterart;
  w.raster_sichtbar = z.raster_sichtbar;
  w.achsen_sichtbar = z.achsen_sichtbar;
  w.rasterfarbe = z.rasterfarbe;
  w.bild_hintergrundfarbe = z.bild_hintergrundfarbe;
  return w;
}

void raster_werte_schreiben(const raster_werte& w, einstellungen_zustand& z) {
  z.welt_xmin = w.welt_xmin;
  z.welt_xmax = w.welt_xmax;
  z.welt_ymin = w.welt_ymin;
  z.welt_ymax = w.welt_ymax;
  z.achsenbeschriftung = w.achsenbeschriftung;
  z.achsenbeschriftung_groesse = w.achsenbeschriftung_groesse;
  z.rasterabstand_x = w.rasterabstand_x;
  z.rasterabstand_y = w.rasterabstand_y;
  z.rasterart = w.rasterart;
  z.raster_sichtbar = w.raster_sichtbar;
  z.achsen_sichtbar = w.achsen_sichtbar;
  z.rasterfarbe = w.rasterfarbe;
  z.bild_hintergrundfarbe = w.bild_hintergrundfarbe;
}

namespace {

// Reads a bound into `ziel` when it parses and lies within +-1500.
bool grenze_lesen(const std::string& text, double& ziel) {
  const std::optional<double> v = raster_zahl(text);
  if (!im_bereich(v)) return false;
  ziel = *v;
  return true;
}

// The shared step of both automatic axes: the derived axis [von, bis] gets the span
// `neu` and keeps the share of its old window below 0 (the caller has made sure that the
// old window is wider than 0.0001).
void achse_ableiten(long double neu, double& von, double& bis) {
  // q is the share of the old window below 0. For example, an old window of -5..5 gives q = -0.5,
  // and a new span of 8 makes it -4..4.
  const long double q = static_cast<long double>(von) / (static_cast<long double>(bis) - von);
  von = static_cast<double>(neu * q);
  // This uses the `von` just written, so the new width is exactly `neu`.
  bis = static_cast<double>(von + neu);
}

}  // namespace

bool y_achse_automatisch(const std::string& xu, const std::string& xo, const std::string& yu,
                         double bildverhaeltnis, einstellungen_zustand& z) {
  // The reads are written as `read && gueltig`, so every bound is read even after an earlier one
  // failed. `welt_ymax` is not read from a field, and its stored value fixes the old y window.
  bool gueltig = grenze_lesen(xu, z.welt_xmin);
  gueltig = grenze_lesen(xo, z.welt_xmax) && gueltig;
  gueltig = grenze_lesen(yu, z.welt_ymin) && gueltig;
  // Fails when the ratio is 0 or not a number, which happens when `schirm_groesse` is missing.
  if (!gueltig || !(bildverhaeltnis > 0)) return false;
  const long double breite = static_cast<long double>(z.welt_xmax) - z.welt_xmin;
  if (std::fabs(breite) <= raster_mindestspanne) return false;
  if (std::fabs(static_cast<long double>(z.welt_ymax) - z.welt_ymin) <= raster_mindestspanne) {
    return false;
  }
  // The span is a double, as the window stores it: 16.4 / 1.64 then is 10, not a hair
  // below, and gets the spacing of 10.
  const double h = static_cast<double>(breite / bildverhaeltnis);
  // For example, a width of 16.4 at ratio 1.64 gives h = 10; an old window of -5..5 stays -5..5,
  // and both spacings become 1.
  achse_ableiten(h, z.welt_ymin, z.welt_ymax);
  z.rasterabstand_y = rasterabstand_runden(h);
  z.rasterabstand_x = rasterabstand_runden(breite);
  return true;
}

// Mirrors `y_achse_automatisch` with the axes swapped: the stored `welt_xmax` fixes the old x
// window, and the new width is the height times the ratio.
bool x_achse_automatisch(const std::string& yu, const std::string& yo, const std::string& xu,
                         double bildverhaeltnis, einstellungen_zustand& z) {
  bool gueltig = grenze_lesen(yu, z.welt_ymin);
  gueltig = grenze_lesen(yo, z.welt_ymax) && gueltig;
  gueltig = grenze_lesen(xu, z.welt_xmin) && gueltig;
  if (!gueltig || !(bildverhaeltnis > 0)) return false;
  const long double hoehe = static_cast<long double>(z.welt_ymax) - z.welt_ymin;
  if (std::fabs(hoehe) <= raster_mindestspanne) return false;
  if (std::fabs(static_cast<long double>(z.welt_xmax) - z.welt_xmin) <= raster_mindestspanne) {
    return false;
  }
  const double w = static_cast<double>(hoehe * bildverhaeltnis);
  achse_ableiten(w, z.welt_xmin, z.welt_xmax);
  z.rasterabstand_x = rasterabstand_runden(w);
  z.rasterabstand_y = rasterabstand_runden(hoehe);
  return true;
}

}  // namespace zirko
