#include "geometry/objects/leinwand.h"
// The canvas's text and point symbols: the font applied to the painter, and each label or
// symbol taken as a cell from the cell store and copied (collected during a redraw), or
// drawn by the painter where no cell can be had.

#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <array>
#include <cmath>
#include <mutex>

#include "geometry/objects/leinwand_intern.h"
#include "platform/gui/schriften.h"
#include "platform/kern/text_1252.h"

namespace zirko {

using namespace leinwand_intern;

// --- Font ------------------------------------------------------------------------------

namespace {

// The family a font's name is asked for by: the name where the font database holds it, else
// its first stand-in the database holds (the suite's table of stand-ins), which is what Qt
// takes in the end. Asked by a name it does not hold, Qt first has fontconfig sort every
// installed face as fallbacks for that name, and finds none: the first label of a scene in
// "Arial" paid several million instructions for that. Kept by name for the process (the
// bands ask from their threads too).
QString familie_fuer(const QString& name) {
  // Without a QGuiApplication there is no font database to ask.
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return name;
  static std::mutex sperre;
  static QHash<QString, QString> familien;
  const std::lock_guard<std::mutex> gesperrt(sperre);
  if (const auto e = familien.constFind(name); e != familien.cend()) return *e;
  const QStringList vorhanden = QFontDatabase::families();
  QString familie = name;
  if (!vorhanden.contains(name, Qt::CaseInsensitive)) {
    for (const QString& ersatz : QFont::substitutes(name))
      if (vorhanden.contains(ersatz, Qt::CaseInsensitive)) {
        familie = ersatz;
        break;
      }
  }
  familien.insert(name, familie);
  return familie;
}

}  // namespace

void leinwand::schrift_anwenden() {
  if (!schrift_geaendert_ && schrift_qt_) return;
  schriften_einrichten();
  const QFont f = schrift_fuer(z_.schrift);
  schrift_qt_ = f;
  ++schrift_nummer_;
  metrik_.reset();
  schrift_geaendert_ = false;
  if (bild_) maler_.setFont(f);
}

QFont leinwand::schrift_fuer(const schrift_angaben& s) {
  QFont f(familie_fuer(aus_1252(s.name)));
  f.setPixelSize(pixelgroesse(s.groesse));
  f.setBold(s.fett);
  f.setItalic(s.kursiv);
  f.setUnderline(s.unterstrichen);
  f.setStyleStrategy(QFont::NoAntialias);
  return f;
}

const QFontMetrics* leinwand::metrik() {
  // Made (with a QGuiApplication) for the font applied, they serve as they are: every label
  // asks, most of them twice.
  if (metrik_ && !schrift_geaendert_) return &*metrik_;
  if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return nullptr;
  schrift_anwenden();
  if (!metrik_) {
    // Asked of every label: the metrics look them up in the font's engine each time.
    metrik_.emplace(*schrift_qt_, bild_);
    zeilenhoehe_ = metrik_->height();
    oberlaenge_ = metrik_->ascent();
  }
  return &*metrik_;
}

// --- Text ------------------------------------------------------------------------------

void leinwand::text_ausgeben(int x, int y, std::string_view text) {
  if (!bild_ || text.empty()) return;
  const textweg w = text_vorbereiten(x, y, text);
  const std::array<double, 2> werte = {static_cast<double>(x), static_cast<double>(y)};
  if (eintragen(aufrufart::text, werte, text, &w.kasten, &w.griff)) text_zeichnen(x, y, w);
}

int leinwand::text_breite(std::string_view text) {
  const QFontMetrics* fm = metrik();
  return fm ? fm->horizontalAdvance(aus_1252(text)) : 0;
}

int leinwand::text_hoehe(std::string_view text) {
  (void)text;
  const QFontMetrics* fm = metrik();
  return fm ? zeilenhoehe_ : 0;
}

// How a text is drawn: by its cell, by the painter (where no cell can be had), or not at
// all (it lies wholly off the bitmap), and the box it can touch.
bool leinwand::text_aus_vorrat() const {
  return z_.eigenes_raster && z_.text_vorrat && z_.stift_modus == stiftmodus::kopieren &&
         bild_->format() == QImage::Format_RGB32;
}

leinwand::textweg leinwand::zellweg(textzelle* z, int x, int y) const {
  textweg w;
  const int zx = begrenzt(x) + z->links, zy = begrenzt(y) + z->oben;
  if (zx > bild_->width() || zy > bild_->height() || zx + z->breite < 0 || zy + z->hoehe < 0)
    return w;
  w.zelle = z;
  w.kasten = QRectF(zx, zy, z->breite, z->hoehe);
  return w;
}

leinwand::textweg leinwand::text_vorbereiten(int x, int y, std::string_view text) {
  textweg w;
  if (text_aus_vorrat()) {
    // A new cell costs the text's layout, and a label whose cell lies wholly above, below
    // or right of the bitmap draws nothing: it is left out first. How far a cell reaches to
    // the right only its layout tells, so one left of the bitmap is made as before.
    const QFontMetrics* fm = metrik();
    if (fm) {
      const zellenspeicher::rahmen r = zellenspeicher::rahmen_fuer(zeilenhoehe_);
      const int links = begrenzt(x) - r.rand_x, oben = begrenzt(y) - r.rand_y;
      if (links > bild_->width() || oben > bild_->height() || oben + r.hoehe < 0) return w;
    }
    // The font as applied: none where there is no QGuiApplication to measure with.
    zellenspeicher::textlage lage;
    lage.angaben = &z_.schrift;
    lage.schrift = fm ? &*schrift_qt_ : nullptr;
    lage.metrik = fm;
    lage.schrift_nummer = schrift_nummer_;
    lage.zeilenhoehe = zeilenhoehe_;
    lage.oberlaenge = oberlaenge_;
    lage.pinsel_voll = z_.pinsel_voll;
    lage.pinsel_farbe = z_.pinsel_farbe;
    lage.bild = bild_;
    zellenspeicher::zellgriff griff;
    if (textzelle* z = zellen_.textzelle_holen(text, lage, &griff)) {
      w = zellweg(z, x, y);
      // Kept also where it lies off the bitmap: drawn again, it is found the same way.
      w.griff = griff;
      return w;
    }
  }
  const QFontMetrics* fm = metrik();
  if (!fm) return w;
  x = begrenzt(x);
  y = begrenzt(y);
  // The width takes a layout of the text: it is asked only of a text that may show.
  if (x > bild_->width() || y > bild_->height() || y + zeilenhoehe_ < 0) return w;
  w.text = aus_1252(text);
  w.breite = fm->horizontalAdvance(w.text);
  if (x + w.breite < 0) return w;
  w.maler = true;
  // Glyphs may reach beyond the advance and the line (accents, slanted letters), never by a
  // whole size.
  const double rand = pixelgroesse(z_.schrift.groesse);
  w.kasten = QRectF(x - rand, y - rand, w.breite + 2 * rand, zeilenhoehe_ + 2 * rand);
  return w;
}

void leinwand::text_zeichnen(int x, int y, const textweg& w) {
  if (w.zelle) {
    zelle_legen(*w.zelle, x, y);
    return;
  }
  if (!w.maler) return;
  x = begrenzt(x);
  y = begrenzt(y);
  if (maler_sammeln(malstift::keiner)) {
    malauftrag m;
    m.was = malauftrag::art::text;
    m.modus = z_.stift_modus;
    m.stift_farbe = z_.schrift.farbe;
    m.pinsel_voll = z_.pinsel_voll;
    m.pinsel_farbe = z_.pinsel_farbe;
    m.kasten = QRectF(QRect(x, y, w.breite, zeilenhoehe_));
    m.a = x;
    m.b = y + oberlaenge_;
    m.text = w.text;
    m.schrift = z_.schrift;
    maler_vormerken(std::move(m), w.kasten.top(), w.kasten.bottom());
    return;
  }
  stift_anwenden();  // pen mode
  if (z_.pinsel_voll) maler_.fillRect(QRect(x, y, w.breite, zeilenhoehe_), farbe(z_.pinsel_farbe));
  if (maler_stift_ != maler_stift::text) {
    maler_.setPen(QPen(farbe(z_.schrift.farbe)));
    maler_stift_ = maler_stift::text;
  }
  maler_.drawText(QPoint(x, y + oberlaenge_), w.text);
}

// The cell copied with its anchor at (x, y); collected during a redraw.
void leinwand::zelle_legen(textzelle& z, int x, int y) {
  zellen_.vormerken(z);
  x = begrenzt(x) + z.links;
  y = begrenzt(y) + z.oben;
  if (x > bild_->width() || y > bild_->height() || x + z.breite < 0 || y + z.hoehe < 0) return;
  if (verteiler_ && !beschraenkt_) {
    sammeln({auftragsart::text, static_cast<double>(x), static_cast<double>(y), 0, 0, 0, 0,
             static_cast<double>(y), static_cast<double>(y + z.hoehe), &z});
  } else {
    zellenspeicher::kopieren(beschraenktes_ziel(), x, y, z);
  }
}

// --- Symbols ---------------------------------------------------------------------------

// A small filled ellipse on integer corners (a point's symbol) is drawn by the painter once
// per look and size into a cell and copied from there like a label, so a redraw of
// thousands of points neither draws them one by one through the painter on its own thread
// nor first draws what is collected for each. The painter's aliased picture moves with the
// box by whole pixels, so the copy is its picture pixel for pixel.
bool leinwand::symbol_aus_vorrat(double l, double o, double r, double u) {
  if (!z_.eigenes_raster || z_.stift_modus != stiftmodus::kopieren || !z_.pinsel_voll ||
      gemustert(z_.stift_stil) || bild_->format() != QImage::Format_RGB32 || l != std::floor(l) ||
      o != std::floor(o) || r != std::floor(r) || u != std::floor(u) || !(r > l) || !(u > o) ||
      r - l > symbol_hoechstens || u - o > symbol_hoechstens)
    return false;
  zellenspeicher::symbollage s;
  s.breite = static_cast<int>(r - l);
  s.hoehe = static_cast<int>(u - o);
  s.stift_breite = z_.stift_breite;
  s.stift_farbe = z_.stift_farbe;
  s.pinsel_farbe = z_.pinsel_farbe;
  s.stift = [](const void* daten) { return static_cast<const leinwand*>(daten)->linienstift(); };
  s.stift_daten = this;
  textzelle* z = zellen_.symbolzelle_holen(s);
  if (!z) return false;
  zelle_legen(*z, static_cast<int>(l), static_cast<int>(o));
  return true;
}

}  // namespace zirko
