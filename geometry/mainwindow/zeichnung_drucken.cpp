/*
 * Holds the run's one printer and a flag that marks one of our print jobs as open. The printer is
 * made on first use at high resolution and deleted by a post routine of the application. The page
 * layout and the print settings are read into the values `druck_rechteck` takes, and one image is
 * printed stretched into that rectangle under the wait cursor, with a message on failure. The
 * drawing's print ends an action and stops early while a job is open or when the dialog is
 * cancelled. Otherwise it marks the bitmap with border and arrow heads, prints it, and draws the
 * border again in the grid colour.
 */
#include "geometry/mainwindow/zeichnung_drucken.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPointF>
#include <QPrinter>

#include <array>

#include "common/hinweis.h"
#include "geometry/files/einstellungen.h"
#include "geometry/mainwindow/zeichenflaeche.h"
#include "geometry/objects/koordinaten.h"
#include "platform/dialog_antworten.h"
#include "platform/sanduhr.h"
#include "platform/text_1252.h"

namespace zirko {
namespace {

QPrinter* der_drucker = nullptr;
bool belegt = false;

void drucker_freigeben() {
  delete der_drucker;
  der_drucker = nullptr;
}

constexpr farbwert schwarz = 0x000000;
constexpr farbwert weiss = 0xFFFFFF;

}  // namespace

QPrinter& drucker() {
  // Made once; every later call returns the same printer, whose settings carry over from print to
  // print.
  if (!der_drucker) {
    der_drucker = new QPrinter(QPrinter::HighResolution);
    // Before the application object is gone: a printer outliving it may still talk to
    // the print system.
    qAddPostRoutine(drucker_freigeben);
  }
  return *der_drucker;
}

bool druck_laeuft() { return belegt; }

// Keeps the earlier flag so that nested objects restore it in turn: an inner one ending while an
// outer one lives leaves the flag set.
druck_belegung::druck_belegung() : vorher_(belegt) { belegt = true; }
druck_belegung::~druck_belegung() { belegt = vorher_; }

druck_flaeche druck_flaeche_lesen(const QPrinter& d) {
  const QPageLayout seite = d.pageLayout();
  // The printable area in device pixels at the printer's resolution and in millimetres; the pair
  // per axis gives pixels per millimetre.
  const QRect pixel = seite.paintRectPixels(d.resolution());
  const QRectF mm = seite.paintRect(QPageLayout::Millimeter);
  druck_flaeche f;
  f.breite = pixel.width();
  f.hoehe = pixel.height();
  f.px = pixel_pro_mm(pixel.width(), mm.width());
  f.py = pixel_pro_mm(pixel.height(), mm.height());
  return f;
}

druck_vorgaben druck_vorgaben_lesen(double rand_rechts_mm) {
  const einstellungen_zustand& e = einstellungen();
  druck_vorgaben v;
  v.modus = e.druckmodus;
  v.prozent = e.druck_prozent;
  v.laenge_bild = e.druck_laenge_bild;
  v.laenge_papier = e.druck_laenge_papier;
  v.rand_links = e.druckrand_links;
  v.rand_oben = e.druckrand_oben;
  v.hoehenfaktor = e.druck_hoehenfaktor;
  // The right margin is not a setting but the caller's value (5 mm for the drawing).
  v.rand_rechts = rand_rechts_mm;
  return v;
}

void druckfehler_melden() {
  hinweis_zeigen(1, "Der Druck konnte nicht ausgef\xFChrt werden!", "", "", "Druckfehler", 1, 1,
                 true);
}

bool bild_drucken(QPrinter& d, const QImage& bild, const druck_rechteck_werte& r,
                  std::string_view titel) {
  bool gelungen = false;
  {
    // The block bounds the wait cursor and the job flag: both end at its close, before any
    // message.
    sanduhr warten_zeigen;
    druck_belegung auftrag;
    d.setDocName(aus_1252(titel));
    QPainter maler;
    if (maler.begin(&d)) {
      // The whole image is stretched into the rectangle; the printer scales its pixels to the
      // device.
      maler.drawImage(QRect(r.links, r.oben, r.breite, r.hoehe), bild);
      // An error after drawing aborts the job; the painter is still ended and the result stays
      // false.
      if (d.printerState() == QPrinter::Error) {
        d.abort();
        maler.end();
      } else {
        // Success needs both a clean end of the painter and no error state after it.
        gelungen = maler.end() && d.printerState() != QPrinter::Error;
      }
    } else {
      // Nothing may stay open of a job that never started.
      d.abort();
    }
  }
  // The cursor is back before the message asks for a click.
  if (!gelungen) druckfehler_melden();
  return gelungen;
}

void druckrahmen_zeichnen(leinwand& l, farbwert farbe) {
  const double w = ansicht().zeichen_bitmap_breite - 1;
  const double h = ansicht().zeichen_bitmap_hoehe - 1;
  l.stift_setzen(farbe, 4, stiftstil_durchgezogen, stiftmodus::kopieren);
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
  // Checked only after the action is ended; a job still open leaves the bitmap and the status
  // untouched.
  if (druck_laeuft()) return druck_ausgang::belegt;
  if (!druck_dialog(d, fenster.dialog_eltern())) return druck_ausgang::abgebrochen;
  fenster.status_setzen(druck_status_text);

  const einstellungen_zustand& e = einstellungen();
  leinwand& l = zeichen_leinwand();
  // The marks go onto the drawing bitmap itself, so the printed image carries them.
  druckmarken_zeichnen(l, e.exportrahmen);
  const ansicht_zustand& a = ansicht();
  const druck_rechteck_werte r =
      druck_rechteck(druck_vorgaben_lesen(5), druck_flaeche_lesen(d), a.zeichen_bitmap_breite,
                     a.zeichen_bitmap_hoehe, a.welt_breite, a.welt_hoehe);
  const bool gelungen = bild_drucken(d, zeichenflaeche().zeichen_bitmap, r, druck_titel);
  // Runs on failure too, so the grid-coloured border is back before the caller sees the outcome.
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
  // Only the page set-up dialog; nothing is drawn or printed.
  seiten_dialog(drucker(), fenster.dialog_eltern());
}

}  // namespace zirko
