#include "geometry/mainwindow/zeichnung/koordinatensystem.h"

#include <QPointF>
#include <algorithm>
#include <array>
#include <cmath>

#include "common/kern/zahlformat.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche_intern.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"

namespace zirko {

namespace {

struct teilungszeile {
  double bis;  // inclusive; the last row takes everything above
  achsenteilung x;
  achsenteilung y;
};

constexpr std::array<teilungszeile, 13> teilungstabelle = {{
    {0.2, {0.01, 2}, {0.02, 2}},
    {0.5, {0.025, 3}, {0.05, 2}},
    {1, {0.05, 2}, {0.1, 1}},
    {2, {0.1, 1}, {0.2, 1}},
    {5, {0.25, 2}, {0.5, 1}},
    {10, {0.5, 1}, {1, 0}},
    {20, {1, 0}, {1, 0}},
    {50, {2.5, 1}, {5, 0}},
    {100, {5, 0}, {10, 0}},
    {200, {20, 0}, {20, 0}},
    {500, {25, 0}, {25, 0}},
    {1000, {50, 0}, {50, 0}},
    {0, {100, 0}, {100, 0}},
}};

const teilungszeile& teilungszeile_fuer(double breite) {
  for (std::size_t i = 0; i + 1 < teilungstabelle.size(); ++i)
    if (breite <= teilungstabelle[i].bis) return teilungstabelle[i];
  return teilungstabelle.back();
}

// Largest index a window/spacing quotient is counted up to; far beyond any bitmap.
constexpr double index_grenze = 4611686018427387904.0;  // 2^62

// Trunc(|v|) as an index; NaN gives 0.
std::int64_t anzahl_bis(double v) {
  v = std::fabs(v);
  if (!(v >= 0)) return 0;
  return static_cast<std::int64_t>(std::min(v, index_grenze));
}

// Grid lines are kept when their position lies this close to the bitmap: a pen of 4
// pixels reaches 2 pixels to each side. Marks reach 8 pixels plus the pen.
constexpr double linien_rand = 4;
constexpr double marken_rand = 16;
// Ticks are kept within this of the bitmap: their labels (at most 10 characters in a font
// of at most 1000 pixels) reach a few thousand pixels from the tick.
constexpr double teilstrich_rand = 65536;

void end_pixel(int x, int y, farbwert f) { zeichen_leinwand().pixel_setzen(x, y, f); }

// --- Grid ---

void marke_zeichnen(std::int32_t rasterart, int x, int y, farbwert f) {
  leinwand& l = zeichen_leinwand();
  if (rasterart == 4) {
    l.linie(x - 8, y, x + 8, y);
    end_pixel(x + 8, y, f);
    l.linie(x, y - 8, x, y + 8);
    end_pixel(x, y + 8, f);
  } else {
    end_pixel(x - 1, y, f);
    end_pixel(x, y, f);
    end_pixel(x + 1, y, f);
    end_pixel(x, y - 1, f);
    end_pixel(x, y + 1, f);
  }
}

// --- Ticks ---

// The ticks of one half-axis: k = 1 (mode 2) or k = 1, 2, ... up to and including the
// first one beyond the window (mode 3), of which only those near the bitmap are visited.
// `jenseits(k)` tells whether the k-th tick lies beyond the window (the loop's end test).
template <class Jenseits, class Zeichnen>
void teilstriche(std::int32_t modus, double ursprung, int richtung, double schritt, double massstab,
                 double rand_oben, Jenseits jenseits, Zeichnen zeichnen) {
  if (modus != 2 && modus != 3) return;
  if (modus == 2) {
    zeichnen(std::int64_t{1});
    return;
  }
  if (!(schritt > 0)) return;
  // The first k whose tick lies beyond the window, by doubling and then bisecting (the
  // end test is monotonic in k); the loop draws up to and including it.
  std::int64_t unten = 0, oben = 1;
  while (!jenseits(oben) && oben < (std::int64_t{1} << 62)) {
    unten = oben;
    oben *= 2;
  }
  while (oben - unten > 1) {
    const std::int64_t mitte = unten + (oben - unten) / 2;
    if (jenseits(mitte))
      oben = mitte;
    else
      unten = mitte;
  }
  const std::int64_t k_ende = oben;

  indexbereich b = sichtbarer_bereich(ursprung, richtung, schritt, massstab, k_ende,
                                      -teilstrich_rand, rand_oben);
  b.von = std::max<std::int64_t>(b.von, 1);
  if (b.anzahl() > raster_linien_grenze) return;
  for (std::int64_t k = b.von; k <= b.bis; ++k) zeichnen(k);
}

}  // namespace

achsenteilung x_teilung(double w) { return teilungszeile_fuer(w).x; }
achsenteilung y_teilung(double h) { return teilungszeile_fuer(h).y; }

beschriftungsmass achsenbeschriftung_mass(std::int32_t groesse) {
  switch (groesse) {
    case 2: return {6, 88, 20};
    case 3: return {7, 94, 24};
    default: return {5, 82, 16};
  }
}

std::string x_achsentext(double s, int stellen) { return fix(s, 6, stellen).substr(0, 10); }

std::string y_achsentext(double s, int stellen) {
  std::string t = fix(s, 1, stellen).substr(0, 10).substr(0, 5);
  if (t.size() < 5) t.insert(0, 5 - t.size(), ' ');
  return t;
}

std::string mauskoordinaten_text(double wx, double wy) {
  const std::string t = "    x=" + fix(wx, 1, 3) + "   y=" + fix(wy, 1, 3);
  return t.substr(0, 60);
}

indexbereich sichtbarer_bereich(double ursprung, int richtung, double abstand, double massstab,
                                std::int64_t k_max, double unten, double oben) {
  indexbereich b;
  if (k_max < 0 || !(unten <= oben) || std::isnan(ursprung) || std::isnan(abstand * massstab))
    return b;
  // The position as drawn: the double expression, then cut toward zero. It runs
  // monotonically with k (each step of the expression is monotonic), so the indices in
  // the band form one range, whose ends two bisections find.
  const auto lage = [&](std::int64_t k) {
    return std::trunc(rasterposition(ursprung, richtung, abstand, k, massstab));
  };
  // The first k in 0..k_max for which `erreicht` holds (k_max + 1 when none does);
  // `erreicht` turns from false to true once as k grows.
  const auto erste = [&](auto erreicht) {
    std::int64_t l = 0, r = k_max + 1;
    while (l < r) {
      const std::int64_t m = l + (r - l) / 2;
      if (erreicht(m))
        r = m;
      else
        l = m + 1;
    }
    return l;
  };
  const bool steigend = richtung > 0 ? abstand * massstab >= 0 : abstand * massstab <= 0;
  if (steigend) {
    b.von = erste([&](std::int64_t k) { return lage(k) >= unten; });
    b.bis = erste([&](std::int64_t k) { return lage(k) > oben; }) - 1;
  } else {
    b.von = erste([&](std::int64_t k) { return lage(k) <= oben; });
    b.bis = erste([&](std::int64_t k) { return lage(k) < unten; }) - 1;
  }
  if (b.von > b.bis) b = indexbereich{};
  return b;
}

bool raster_zeichnen(int, bool, double sx, double sy) {
  if (!(sx >= 0.01)) sx = 0.01;
  if (!(sy >= 0.01)) sy = 0.01;
  const einstellungen_zustand& e = einstellungen();
  const ansicht_zustand& a = ansicht();
  leinwand& l = zeichen_leinwand();
  const farbwert f = e.rasterfarbe;

  l.stift_farbe_setzen(f);
  l.stift_breite_setzen(4);
  switch (e.rasterart) {
    case 1: l.stift_stil_setzen(stiftstil_durchgezogen); break;
    case 2: l.stift_stil_setzen(stiftstil_strich); break;
    case 3: l.stift_stil_setzen(stiftstil_punkt); break;
    case 4:
    case 5: l.stift_stil_setzen(stiftstil_durchgezogen); break;
    default: break;
  }

  const double ux = static_cast<double>(a.ursprung_x_voll);
  const double uy = static_cast<double>(a.ursprung_y_voll);
  const std::int64_t n_links = anzahl_bis(e.welt_xmin / sx);
  const std::int64_t n_rechts = anzahl_bis(e.welt_xmax / sx);
  const std::int64_t n_unten = anzahl_bis(e.welt_ymin / sy);
  const std::int64_t n_oben = anzahl_bis(e.welt_ymax / sy);
  const bool linien = e.rasterart >= 1 && e.rasterart <= 3;
  const double rand = linien ? linien_rand : marken_rand;
  const double b = a.bild_breite, h = a.bild_hoehe;

  // Only the lines that can touch the bitmap are visited; the others draw nothing.
  const indexbereich links = sichtbarer_bereich(ux, -1, sx, a.massstab_x, n_links, -rand, b + rand);
  const indexbereich rechts =
      sichtbarer_bereich(ux, +1, sx, a.massstab_x, n_rechts, -rand, b + rand);
  const indexbereich unten = sichtbarer_bereich(uy, +1, sy, a.massstab_y, n_unten, -rand, h + rand);
  const indexbereich oben = sichtbarer_bereich(uy, -1, sy, a.massstab_y, n_oben, -rand, h + rand);
  if (links.anzahl() + rechts.anzahl() > raster_linien_grenze ||
      unten.anzahl() + oben.anzahl() > raster_linien_grenze)
    return false;

  const auto spalte = [&](int richtung, std::int64_t k) {
    return bildpunkt_runden(rasterposition(ux, richtung, sx, k, a.massstab_x));
  };
  const auto zeile = [&](int richtung, std::int64_t k) {
    return bildpunkt_runden(rasterposition(uy, richtung, sy, k, a.massstab_y));
  };

  if (linien) {
    // The lines through the origin (k = 0) are drawn twice, once from each side.
    const auto senkrecht = [&](int x) {
      l.linie(x, 4, x, a.bild_hoehe - 4);
      end_pixel(x, a.bild_hoehe - 4, f);
    };
    const auto waagrecht = [&](int y) {
      l.linie(4, y, a.bild_breite - 4, y);
      end_pixel(a.bild_breite - 4, y, f);
    };
    for (std::int64_t k = links.von; k <= links.bis; ++k) senkrecht(spalte(-1, k));
    for (std::int64_t k = rechts.von; k <= rechts.bis; ++k) senkrecht(spalte(+1, k));
    for (std::int64_t k = unten.von; k <= unten.bis; ++k) waagrecht(zeile(+1, k));
    for (std::int64_t k = oben.von; k <= oben.bis; ++k) waagrecht(zeile(-1, k));
    return true;
  }

  // Marks at the grid points, quadrant by quadrant; the points on the axes are left out
  // while the axes are shown.
  const std::int64_t k0 = e.achsen_sichtbar ? 1 : 0;
  const auto quadrant = [&](const indexbereich& spalten, int rx, const indexbereich& zeilen,
                            int ry) {
    for (std::int64_t k = std::max(spalten.von, k0); k <= spalten.bis; ++k) {
      const int x = spalte(rx, k);
      for (std::int64_t m = std::max(zeilen.von, k0); m <= zeilen.bis; ++m)
        marke_zeichnen(e.rasterart, x, zeile(ry, m), f);
    }
  };
  quadrant(rechts, +1, oben, -1);
  quadrant(links, -1, oben, -1);
  quadrant(rechts, +1, unten, +1);
  quadrant(links, -1, unten, +1);
  return true;
}

void koordinaten_zeichnen(int, bool praesentieren) {
  // Shown at once outside a redraw (the window's first show), the sheet is the bitmap's
  // picture: it reaches the screen without the drawing bitmap's pages being touched.
  if (praesentieren && flaeche_intern::blatt_gepuffert_zeigen()) return;
  transformation_berechnen();
  const einstellungen_zustand& e = einstellungen();
  const ansicht_zustand& a = ansicht();
  leinwand& l = zeichen_leinwand();
  zeichenflaeche_fenster* fenster = zeichenflaeche().fenster;

  const std::int32_t ux = a.ursprung_x(), uy = a.ursprung_y();
  const bool y_achse_innen = 0 < ux && ux <= a.bild_breite;
  const bool x_achse_innen = 0 < uy && uy <= a.bild_hoehe;
  constexpr farbwert schwarz = 0;

  // Background; the brush stays, so every label below is drawn opaque on it. The sheet is
  // filled in bands on several threads, then the rectangle's outline is added: the same
  // pixels as the painter's filled rectangle, in a fraction of its time.
  l.stift_setzen(e.rasterfarbe, 4, stiftstil_durchgezogen, stiftmodus::kopieren);
  l.pinsel_setzen(e.bild_hintergrundfarbe);
  // A bitmap whose pixels are shared with a copy is left to the painter: writing to it
  // would first give it pixels of its own, away from those the painter draws on.
  QImage* bild = l.bitmap();
  if (bild && bild->isDetached()) {
    // The fill enters itself in a redraw's journal (leinwand.h) like any drawing, and
    // covers only the rows a partial redraw draws.
    const std::uint32_t hintergrund = leinwand::pixelwert(e.bild_hintergrundfarbe);
    if (l.flaeche_eintragen(hintergrund, 0, a.zeichen_bitmap_hoehe))
      hintergrund_fuellen(*bild, hintergrund, l.erste_zeile(),
                          std::min(a.zeichen_bitmap_hoehe, l.zeilen_ende()));
    l.rechteck_umriss(0, 0, a.zeichen_bitmap_breite, a.zeichen_bitmap_hoehe);
  } else {
    l.rechteck(0, 0, a.zeichen_bitmap_breite, a.zeichen_bitmap_hoehe);
  }

  if (e.raster_sichtbar) raster_zeichnen(0, true, e.rasterabstand_x, e.rasterabstand_y);

  // Frame.
  l.stift_setzen(schwarz, 4, stiftstil_durchgezogen, stiftmodus::kopieren);
  const double rb = a.zeichen_bitmap_breite - 1.0, rh = a.zeichen_bitmap_hoehe;
  const std::array<QPointF, 5> rahmen = {QPointF(0, 0), QPointF(rb, 0), QPointF(rb, rh),
                                         QPointF(0, rh), QPointF(0, 0)};
  l.linienzug(rahmen);

  if (!e.achsen_sichtbar) {
    // Without axes the picture is not presented here, even when asked to.
    return;
  }

  // Axis letters at the size of the axis numbers: the bitmap is shown at a quarter of its
  // size, so a letter must be as large here as the numbers are to be read as well.
  const std::int32_t buchstaben_groesse =
      achsenbeschriftung_mass(e.achsenbeschriftung_groesse).faktor * e.beschriftung_schriftgroesse;
  l.schrift_setzen({"MS Sans Serif", buchstaben_groesse, schwarz, false, false, false});

  if (y_achse_innen) {
    if (fenster) fenster->hintergrund_weiss();
    l.stift_setzen(schwarz, 4);
    l.linie(ux, 0, ux, a.bild_unten);
    end_pixel(ux, a.bild_unten, schwarz);
    const std::array<QPointF, 3> spitze = {QPointF(ux - 12, 40), QPointF(ux, 0),
                                           QPointF(ux + 12, 40)};
    l.linienzug(spitze);
    end_pixel(ux + 12, 40, schwarz);
    l.text_ausgeben(ux + 26, 6, "y");
  }

  if (x_achse_innen) {
    l.stift_setzen(schwarz, 4);
    l.linie(0, uy, a.bild_rechts, uy);
    end_pixel(a.bild_rechts, uy, schwarz);
    const std::array<QPointF, 3> spitze = {QPointF(a.bild_rechts - 36, uy - 12),
                                           QPointF(a.bild_rechts, uy),
                                           QPointF(a.bild_rechts - 36, uy + 12)};
    l.linienzug(spitze);
    end_pixel(a.bild_rechts - 36, uy + 12, schwarz);
    // Below the axis, or above it where the axis runs along the bottom edge.
    const int x_hoehe = l.text_hoehe("x");
    l.text_ausgeben(a.bild_rechts - 40,
                    uy + 16 + x_hoehe > a.bild_hoehe ? uy - 12 - x_hoehe : uy + 16, "x");
  }

  // Ticks and labels.
  const beschriftungsmass mass = achsenbeschriftung_mass(e.achsenbeschriftung_groesse);
  l.schrift_name_setzen("MS Sans Serif");
  l.schrift_groesse_setzen(mass.faktor * e.beschriftung_schriftgroesse);
  l.stift_setzen(schwarz, 4);
  const std::int64_t p = mass.p, q = mass.q;
  const std::int64_t bild_unten = a.bild_unten, bild_rechts = a.bild_rechts;
  const double ux_voll = static_cast<double>(a.ursprung_x_voll);
  const double uy_voll = static_cast<double>(a.ursprung_y_voll);

  const achsenteilung tx = x_teilung(std::fabs(e.welt_xmin) + std::fabs(e.welt_xmax));
  const achsenteilung ty = y_teilung(std::fabs(e.welt_ymin) + std::fabs(e.welt_ymax));
  const auto s_von = [](double schritt, int vorzeichen, std::int64_t k) {
    return vorzeichen * (static_cast<double>(k) * schritt);
  };

  // x ticks at row ursprung_y, labels below.
  const bool x_zeile_frei = 20 < uy + q && uy + q < bild_unten - 20;
  const auto x_strich = [&](double s, bool links) {
    const std::int64_t c = bild_x(s);
    l.linie(static_cast<double>(c), uy, static_cast<double>(c), uy + 16.0);
    end_pixel(static_cast<int>(c), uy + 16, schwarz);
    const bool frei = links ? c - p > 2 : c - p < bild_rechts - 30;
    if (frei && x_zeile_frei)
      l.text_ausgeben(static_cast<int>(c - p - 16), static_cast<int>(uy + q + 8),
                      x_achsentext(s, tx.stellen));
  };
  const double x_rand = a.bild_breite + teilstrich_rand;
  if (e.welt_xmin < 0)
    teilstriche(
        e.achsenbeschriftung, ux_voll, -1, tx.schritt, a.massstab_x, x_rand,
        [&](std::int64_t k) { return !(s_von(tx.schritt, -1, k) >= e.welt_xmin); },
        [&](std::int64_t k) { x_strich(s_von(tx.schritt, -1, k), true); });
  if (e.welt_xmax > 0)
    teilstriche(
        e.achsenbeschriftung, ux_voll, +1, tx.schritt, a.massstab_x, x_rand,
        [&](std::int64_t k) { return !(s_von(tx.schritt, +1, k) <= e.welt_xmax); },
        [&](std::int64_t k) { x_strich(s_von(tx.schritt, +1, k), false); });

  // y ticks left of column ursprung_x, labels left of them.
  const std::int64_t y_spalte = std::int64_t{ux} - 64 - p;
  const bool y_spalte_frei = 20 < y_spalte && y_spalte < bild_rechts - 20;
  const auto y_strich = [&](double s, bool unten) {
    const std::int64_t r = bild_y(s);
    l.linie(ux - 16.0, static_cast<double>(r), ux, static_cast<double>(r));
    end_pixel(ux, static_cast<int>(r), schwarz);
    const bool frei = unten ? r - q < bild_unten - 20 : r - q > 20;
    if (frei && y_spalte_frei)
      l.text_ausgeben(static_cast<int>(y_spalte), static_cast<int>(r - q - 8),
                      y_achsentext(s, ty.stellen));
  };
  const double y_rand = a.bild_hoehe + teilstrich_rand;
  if (e.welt_ymin < 0)
    teilstriche(
        e.achsenbeschriftung, uy_voll, +1, ty.schritt, a.massstab_y, y_rand,
        [&](std::int64_t k) { return !(s_von(ty.schritt, -1, k) >= e.welt_ymin); },
        [&](std::int64_t k) { y_strich(s_von(ty.schritt, -1, k), true); });
  if (e.welt_ymax > 0)
    teilstriche(
        e.achsenbeschriftung, uy_voll, -1, ty.schritt, a.massstab_y, y_rand,
        [&](std::int64_t k) { return !(s_von(ty.schritt, +1, k) <= e.welt_ymax); },
        [&](std::int64_t k) { y_strich(s_von(ty.schritt, +1, k), false); });

  if (praesentieren) bild_verkleinern();
}

void mauskoordinaten_anzeigen(std::int32_t x, std::int32_t y) {
  const std::string text = mauskoordinaten_text(welt_x(x), welt_y(y));
  if (zeichenflaeche_fenster* f = zeichenflaeche().fenster) f->statusfeld_setzen(2, text);
}

}  // namespace zirko
