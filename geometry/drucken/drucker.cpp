/*
 * Printer-side printing: one `QPrinter` made on the first call of `drucker()` and kept for the
 * run, a busy flag kept by `druck_belegung`, and the printer's area and the print settings read
 * into the plain structs that `druck_rechteck` takes. `bild_drucken` then stretches one image into
 * the resulting rectangle on one page. On failure it aborts the job and shows the print error
 * after the wait cursor is gone.
 */
#include "geometry/drucken/drucker.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPainter>
#include <QPrinter>

#include "common/kern/hinweis.h"
#include "geometry/einstellungen/einstellungen.h"
#include "platform/gui/sanduhr.h"
#include "platform/kern/text_1252.h"

namespace zirko {
namespace {

// Null until the first `drucker()` call; afterwards freed only by the post routine registered
// there.
QPrinter* der_drucker = nullptr;
bool belegt = false;

void drucker_freigeben() {
  delete der_drucker;
  der_drucker = nullptr;
}

}  // namespace

QPrinter& drucker() {
  if (!der_drucker) {
    der_drucker = new QPrinter(QPrinter::HighResolution);
    // Before the application object is gone: a printer outliving it may still talk to
    // the print system.
    qAddPostRoutine(drucker_freigeben);
  }
  return *der_drucker;
}

bool druck_laeuft() { return belegt; }

// Keeps the flag as it was, so an inner job ending first puts back true rather than clearing the
// outer job's flag.
druck_belegung::druck_belegung() : vorher_(belegt) { belegt = true; }
druck_belegung::~druck_belegung() { belegt = vorher_; }

druck_flaeche druck_flaeche_lesen(const QPrinter& d) {
  const QPageLayout seite = d.pageLayout();
  // Pixels and millimetres come from the same paint rectangle, so for example 4800 px over 200 mm
  // gives 24 px per mm; an empty area gives 0 through `pixel_pro_mm`.
  const QRect pixel = seite.paintRectPixels(d.resolution());
  const QRectF mm = seite.paintRect(QPageLayout::Millimeter);
  druck_flaeche f;
  f.breite = pixel.width();
  f.hoehe = pixel.height();
  f.px = pixel_pro_mm(pixel.width(), mm.width());
  f.py = pixel_pro_mm(pixel.height(), mm.height());
  return f;
}

// The right margin is not a setting, so the caller supplies it.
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
    sanduhr warten_zeigen;
    druck_belegung auftrag;
    d.setDocName(aus_1252(titel));
    QPainter maler;
    if (maler.begin(&d)) {
      maler.drawImage(QRect(r.links, r.oben, r.breite, r.hoehe), bild);
      // An error after drawing aborts before `end()`, so the page is thrown away rather than
      // finished.
      if (d.printerState() == QPrinter::Error) {
        d.abort();
        maler.end();
      } else {
        // Success needs both a clean `end()` and no error state left after it.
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

}  // namespace zirko
