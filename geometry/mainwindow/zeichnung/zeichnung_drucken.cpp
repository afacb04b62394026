/*
 * Prints the drawing bitmap and draws the marks a print puts on it. A print ends a running action
 * and stops early while a job of ours is open or when the dialog is cancelled. Otherwise it sets
 * the status and brings the whole bitmap up to date. It then draws the border and arrow heads
 * through the canvas, computes the page rectangle from the settings and the printable area,
 * prints, and draws the border again in the grid colour.
 */
#include "geometry/mainwindow/zeichnung/zeichnung_drucken.h"

#include <QPointF>

#include <array>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/objects/koordinaten.h"
#include "platform/gui/dialog_antworten.h"

namespace zirko {
namespace {

constexpr farbwert schwarz = 0x000000;
constexpr farbwert weiss = 0xFFFFFF;

}  // namespace

void druckrahmen_zeichnen(leinwand& l, farbwert farbe) {
  // The last pixel index on each axis keeps the polyline on the bitmap: a bitmap 4000 wide puts
  // the right edge at x = 3999.
  const double w = ansicht().zeichen_bitmap_breite - 1;
  const double h = ansicht().zeichen_bitmap_hoehe - 1;
  l.stift_setzen(farbe, 4, stiftstil_durchgezogen, stiftmodus::kopieren);
  // Five points, the last repeating the first, so the polyline closes the frame.
  const std::array<QPointF, 5> rahmen{QPointF(0, 0), QPointF(w, 0), QPointF(w, h), QPointF(0, h),
                                      QPointF(0, 0)};
  l.linienzug(rahmen);
}

void pfeilspitzen_zeichnen(leinwand& l) {
  const ansicht_zustand& a = ansicht();
  const double rechts = a.bild_rechts;
  const double ux = a.ursprung_x();
  const double uy = a.ursprung_y();
  l.stift_setzen(schwarz, 4, stiftstil_durchgezogen, stiftmodus::kopieren);
  // Two strokes from 7 pixels left of the tip and 3 above and below the axis: with bild_rechts
  // 1000 and the origin's y 500, (993, 497), (1000, 500), (993, 503).
  const std::array<QPointF, 3> x_spitze{QPointF(rechts - 7, uy - 3), QPointF(rechts, uy),
                                        QPointF(rechts - 7, uy + 3)};
  l.linienzug(x_spitze);
  l.pixel_setzen(a.bild_rechts - 7, a.ursprung_y() + 3, schwarz);
  const std::array<QPointF, 3> y_spitze{QPointF(ux - 3, 9), QPointF(ux, 0), QPointF(ux + 3, 9)};
  l.linienzug(y_spitze);
  l.pixel_setzen(a.ursprung_x() + 3, 9, schwarz);
}

void druckmarken_zeichnen(leinwand& l, bool exportrahmen) {
  druckrahmen_zeichnen(l, exportrahmen ? schwarz : weiss);
  pfeilspitzen_zeichnen(l);
}

druck_ausgang zeichnung_drucken(druck_fenster& fenster, QPrinter& d) {
  fenster.zeichenaktion_beenden();
  if (druck_laeuft()) return druck_ausgang::belegt;
  if (!druck_dialog(d, fenster.dialog_eltern())) return druck_ausgang::abgebrochen;
  fenster.status_setzen(druck_status_text);

  const einstellungen_zustand& e = einstellungen();
  leinwand& l = zeichen_leinwand();
  // The print reads the whole bitmap, so blocks no picture filled and tiles a band-buffered drag
  // step left out of date must get their values first.
  zeichen_bitmap_bereit();
  druckmarken_zeichnen(l, e.exportrahmen);
  const ansicht_zustand& a = ansicht();
  const druck_rechteck_werte r =
      druck_rechteck(druck_vorgaben_lesen(5), druck_flaeche_lesen(d), a.zeichen_bitmap_breite,
                     a.zeichen_bitmap_hoehe, a.welt_breite, a.welt_hoehe);
  const bool gelungen = bild_drucken(d, zeichenflaeche().zeichen_bitmap, r, druck_titel);
  // Runs whether or not the print succeeded; the arrow heads stay until the next redraw.
  druckrahmen_zeichnen(l, e.rasterfarbe);
  if (!gelungen) return druck_ausgang::fehler;
  fenster.ok_anzeige();
  return druck_ausgang::gedruckt;
}

druck_ausgang zeichnung_drucken(druck_fenster& fenster) {
  return zeichnung_drucken(fenster, drucker());
}

void druckereinstellungen_zeigen(druck_fenster& fenster) {
  fenster.zeichenaktion_beenden();
  seiten_dialog(drucker(), fenster.dialog_eltern());
}

}  // namespace zirko
