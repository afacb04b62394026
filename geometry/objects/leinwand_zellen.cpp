#include "geometry/objects/leinwand.h"
// The cells: labels and point symbols made once, kept as runs or glyph images in a bounded
// store, and copied from there.

#include <QGlyphRun>
#include <QGuiApplication>
#include <QList>
#include <QRect>
#include <QRectF>
#include <QString>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>
#include <numbers>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand_intern.h"
#include "geometry/objects/spannen_lesen.h"
#include "geometry/objects/spanraster.h"
#include "platform/gui/farben.h"
#include "platform/gui/schriften.h"
#include "platform/kern/text_1252.h"

namespace zirko {

using namespace leinwand_intern;

// The cell's runs in rows erste_zeile .. hoehe-1 of the target, its top-left corner at
// (x, y).
void leinwand::zelle_kopieren(const spanziel& ziel, int x, int y, const textzelle& z) {
  if (z.gesetzt) {
    gesetzte_zelle_kopieren(ziel, x, y, z);
    return;
  }
  const int y0 = std::max(y, ziel.erste_zeile), y1 = std::min(y + z.hoehe, ziel.hoehe);
  // A cell within the bitmap's columns, the common case, needs no clipping of its runs.
  if (x >= ziel.erste_spalte && x + z.breite <= ziel.breite) {
    for (int r = y0; r < y1; ++r) {
      std::uint32_t* zeile = ziel.pixel + static_cast<std::ptrdiff_t>(r) * ziel.zeilenlaenge + x;
      const std::size_t zr = static_cast<std::size_t>(r - y);
      const std::uint32_t* lauf = z.laeufe.data() + z.zeilen[zr];
      const std::uint32_t* const ende = z.laeufe.data() + z.zeilen[zr + 1];
      for (; lauf != ende; ++lauf)
        kurzen_lauf_fuellen(zeile + (*lauf & 0xFFFFu), zeile + ((*lauf >> 16) & 0x7FFFu),
                            z.werte[*lauf >> 31]);
    }
    return;
  }
  for (int r = y0; r < y1; ++r) {
    std::uint32_t* zeile = ziel.pixel + static_cast<std::ptrdiff_t>(r) * ziel.zeilenlaenge;
    const std::size_t zr = static_cast<std::size_t>(r - y);
    for (std::uint32_t k = z.zeilen[zr]; k < z.zeilen[zr + 1]; ++k) {
      const std::uint32_t lauf = z.laeufe[k];
      const int von = std::max(x + static_cast<int>(lauf & 0xFFFFu), ziel.erste_spalte);
      const int bis = std::min(x + static_cast<int>((lauf >> 16) & 0x7FFFu), ziel.breite);
      if (von < bis) lauf_fuellen(zeile + von, zeile + bis, z.werte[lauf >> 31]);
    }
  }
}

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
  const int breite = static_cast<int>(r - l), hoehe = static_cast<int>(u - o);
  textschluessel_.clear();
  const auto zahl = [&](std::uint64_t v) {
    textschluessel_.append(reinterpret_cast<const char*>(&v), sizeof v);
  };
  zahl(std::uint64_t{pixelwert(z_.stift_farbe)} | std::uint64_t{pixelwert(z_.pinsel_farbe)} << 32);
  zahl(static_cast<std::uint64_t>(breite) | static_cast<std::uint64_t>(hoehe) << 16 |
       static_cast<std::uint64_t>(z_.stift_breite) << 32);
  // Where a label's key has the length of its font's name, no name is this long.
  zahl(~std::uint64_t{0});
  textzelle* z = aus_vorrat([&](textzelle& neu) {
    if (!symbolzelle_machen(breite, hoehe, neu)) return false;
    ++symbolzellen_gemacht_;
    return true;
  });
  if (!z) return false;
  zelle_legen(*z, static_cast<int>(l), static_cast<int>(o));
  return true;
}

// The ellipse in a box of `breite` x `hoehe` with the current pen and solid brush, drawn by
// the painter on a clear image with room for the pen around it, read back as the runs of the
// pen's and the brush's pixels. False where the picture is anything else (a pixel half
// covered, a third value, a pixel on the image's edge): the painter then draws it itself.
bool leinwand::symbolzelle_machen(int breite, int hoehe, textzelle& z) {
  const int rand = z_.stift_breite / 2 + 2;
  z.links = -rand;
  z.oben = -rand;
  z.breite = breite + 2 * rand + 1;
  z.hoehe = hoehe + 2 * rand + 1;
  QImage bild(z.breite, z.hoehe, QImage::Format_ARGB32_Premultiplied);
  if (bild.isNull()) return false;
  bild.fill(Qt::transparent);
  bild.setDotsPerMeterX(punkte_pro_meter);
  bild.setDotsPerMeterY(punkte_pro_meter);
  {
    QPainter p;
    if (!p.begin(&bild)) return false;
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(linienstift());
    p.setBrush(QBrush(farbe(z_.pinsel_farbe)));
    p.drawEllipse(QRectF(QPointF(rand, rand), QPointF(rand + breite, rand + hoehe)));
  }
  int werte = 0;
  zelllaeufe_.clear();
  z.zeilen.reserve(static_cast<std::size_t>(z.hoehe) + 1);
  z.zeilen.push_back(0);
  for (int y = 0; y < z.hoehe; ++y) {
    const auto* zeile = reinterpret_cast<const std::uint32_t*>(bild.constScanLine(y));
    for (int x = 0; x < z.breite;) {
      const std::uint32_t wert = zeile[x];
      if (wert == 0) {
        ++x;
        continue;
      }
      if (qAlpha(wert) != 255 || x == 0 || y == 0 || y == z.hoehe - 1) return false;
      std::uint32_t nummer = 0;
      while (nummer < static_cast<std::uint32_t>(werte) && z.werte[nummer] != wert) ++nummer;
      if (nummer == static_cast<std::uint32_t>(werte)) {
        if (werte == 2) return false;
        z.werte[nummer] = wert;
        ++werte;
      }
      const int von = x;
      while (x < z.breite && zeile[x] == wert) ++x;
      if (x == z.breite) return false;
      zelllaeufe_.push_back(static_cast<std::uint32_t>(von) | static_cast<std::uint32_t>(x) << 16 |
                            nummer << 31);
    }
    z.zeilen.push_back(static_cast<std::uint32_t>(zelllaeufe_.size()));
  }
  z.laeufe.assign(zelllaeufe_.begin(), zelllaeufe_.end());
  return true;
}

// --- Text ------------------------------------------------------------------------------

// The painter's text cell, drawn once on a cell of its own and then copied: measuring
// and rasterising glyphs at the bitmap's size took most of a label's time. The copy is
// the painter's picture pixel for pixel, as the text is drawn without antialiasing at an
// integer position; a not-xor pen needs the pixels below and stays with the painter.
namespace {

bool zellmaler_beginnen(QPainter& p, QImage& bild) {
  bild.setDotsPerMeterX(punkte_pro_meter);
  bild.setDotsPerMeterY(punkte_pro_meter);
  if (!p.begin(&bild)) return false;
  p.setRenderHint(QPainter::Antialiasing, false);
  p.setRenderHint(QPainter::TextAntialiasing, false);
  // The images hold coverage only (Format_Alpha8): what the text covers, drawn in any
  // opaque colour; the cell's colours are laid on its runs.
  p.setPen(QPen(Qt::black));
  return true;
}

}  // namespace

// The kept image at least `breite` x `hoehe` pixels, never smaller than it was, with its
// painter ready; false where that would exceed `zellbild_hoechstens` pixels.
bool leinwand::zellbild_bereit(int breite, int hoehe) {
  breite = std::max(breite, zellbild_.width());
  hoehe = std::max(hoehe, zellbild_.height());
  if (std::int64_t{breite} * hoehe > zellbild_hoechstens) return false;
  if (zellbild_.width() < breite || zellbild_.height() < hoehe) {
    if (zellmaler_.isActive()) zellmaler_.end();
    zellmaler_stand_ = {};
    // Rounded up where that fits, so that growing labels do not make a new image each.
    const int b = (breite + 255) / 256 * 256, h = (hoehe + 63) / 64 * 64;
    zellbild_ = std::int64_t{b} * h > zellbild_hoechstens
                    ? QImage(breite, hoehe, QImage::Format_Alpha8)
                    : QImage(b, h, QImage::Format_Alpha8);
  }
  if (zellbild_.isNull()) return false;
  if (zellmaler_.isActive()) return true;
  zellbild_dreckig_ = zellbild_.rect();  // a new image holds anything
  return zellmaler_beginnen(zellmaler_, zellbild_);
}

void leinwand::zellbild_leeren() {
  const QRect r = zellbild_dreckig_ & zellbild_.rect();
  if (r.isEmpty()) return;
  uchar* bits = zellbild_.bits();
  const qsizetype zeilenlaenge = zellbild_.bytesPerLine();
  for (int y = r.top(); y <= r.bottom(); ++y)
    std::memset(bits + y * zeilenlaenge + r.left(), 0, static_cast<std::size_t>(r.width()));
  zellbild_dreckig_ = QRect();
}

// The runs of a cell from the spans its text covers, after the row offsets' leading 0, as
// the painter's cell in the font and brush colours would hold them: `spannen(r)` gives row
// r's spans (sorted by their first column) in `glyphspannen_`; spans that overlap or touch
// make one run in the font colour, and where the brush is solid its box `kasten` in the
// brush colour fills the gaps. The values are numbered as they first occur row by row;
// false where `spannen` fails or a value is neither clear nor opaque.
template <class F>
bool leinwand::zeilen_zusammensetzen(textzelle& z, const QRect& kasten, F&& spannen) {
  const std::uint32_t schriftwert = qPremultiply(farbe(z_.schrift.farbe).rgba());
  const std::uint32_t pinselwert = z_.pinsel_voll ? qPremultiply(farbe(z_.pinsel_farbe).rgba()) : 0;
  // Only runs of one value may meet: the text's spans are merged already and the brush's
  // lie between them, so runs join only where the brush has the font's colour.
  const bool gleich = schriftwert == pinselwert;
  int werte = 0;
  std::uint32_t schriftnummer = 2, pinselnummer = 2;  // 2: not met yet
  std::size_t zeilenanfang = 0;
  // Columns [von, bis) of `wert` after the row's runs so far. Called for every span of a
  // label read back: as a call of its own it cost a fifth of composing the runs.
  const auto legen = [&](int von, int bis, std::uint32_t wert, std::uint32_t& nummer)
      __attribute__((always_inline)) {
    if (von >= bis || wert == 0) return true;
    if (nummer == 2) {
      if (qAlpha(wert) != 255) return false;
      z.werte[static_cast<std::size_t>(werte)] = wert;
      nummer = static_cast<std::uint32_t>(werte++);
      if (gleich) schriftnummer = pinselnummer = nummer;
    }
    if (gleich && zelllaeufe_.size() > zeilenanfang &&
        ((zelllaeufe_.back() >> 16) & 0x7FFFu) == static_cast<std::uint32_t>(von)) {
      zelllaeufe_.back() = (zelllaeufe_.back() & 0x8000FFFFu) | static_cast<std::uint32_t>(bis)
                                                                    << 16;
      return true;
    }
    zelllaeufe_.push_back(static_cast<std::uint32_t>(von) | static_cast<std::uint32_t>(bis) << 16 |
                          nummer << 31);
    return true;
  };
  const int pinsel_von = kasten.left(), pinsel_bis = kasten.left() + kasten.width();
  for (int r = 0; r < z.hoehe; ++r) {
    zeilenanfang = zelllaeufe_.size();
    glyphspannen_.clear();
    if (!spannen(r)) return false;
    const bool pinsel = pinselwert != 0 && r >= kasten.top() && r <= kasten.bottom();
    int frei = 0;  // the first column after the text's spans so far
    for (std::size_t k = 0; k < glyphspannen_.size();) {
      const int von = glyphspannen_[k].first;
      int bis = glyphspannen_[k].second;
      for (++k; k < glyphspannen_.size() && glyphspannen_[k].first <= bis; ++k)
        bis = std::max(bis, glyphspannen_[k].second);
      if (pinsel &&
          !legen(std::max(frei, pinsel_von), std::min(von, pinsel_bis), pinselwert, pinselnummer))
        return false;
      if (!legen(von, bis, schriftwert, schriftnummer)) return false;
      frei = bis;
    }
    if (pinsel && !legen(std::max(frei, pinsel_von), pinsel_bis, pinselwert, pinselnummer))
      return false;
    z.zeilen.push_back(static_cast<std::uint32_t>(zelllaeufe_.size()));
  }
  return true;
}

// The cell set from the glyphs laid by `glyphen_legen`, on the brush's box `kasten`; false
// where the font's or a solid brush's colour is not opaque (the copies overwrite).
bool leinwand::glyphen_setzen(textzelle& z, const QRect& kasten) {
  const std::uint32_t schriftwert = qPremultiply(farbe(z_.schrift.farbe).rgba());
  const std::uint32_t pinselwert = z_.pinsel_voll ? qPremultiply(farbe(z_.pinsel_farbe).rgba()) : 0;
  if (qAlpha(schriftwert) != 255 || (z_.pinsel_voll && qAlpha(pinselwert) != 255)) return false;
  z.gesetzt = true;
  z.werte = {schriftwert, pinselwert};
  z.pinselkasten = z_.pinsel_voll ? kasten : QRect();
  z.glyphen.clear();
  z.glyphen.reserve(glyphlagen_.size());
  for (const zellglyph& g : glyphlagen_)
    if (!g.bild->laeufe.empty()) z.glyphen.push_back(g);
  return true;
}

bool leinwand::zelle_machen(std::string_view text, textzelle& z) {
  // A label set from glyph images costs a layout; drawn by the painter it costs two
  // shapings, and blitting the glyphs onto the one-byte image and reading them back took
  // more than both. Large glyphs the painter even fills as outlines, label by label.
  bool setzen = glyphsatz_ && !z_.schrift.unterstrichen && schrift_setzbar();
  if (!zelle_zeichnen(text, z, setzen)) return false;
  zellen_gesetzt_ += setzen;
  return true;
}

bool leinwand::zelle_zeichnen(std::string_view text, textzelle& z, bool& setzen) {
  const QFontMetrics* fm = metrik();
  if (!fm) return false;
  const QString t = aus_1252(text);
  const int zeilenhoehe = zeilenhoehe_;
  const auto [rand_x, rand_y, zellhoehe] = zellrahmen_fuer(zeilenhoehe);
  // A text set from glyph images takes its width from their layout, not from a second one.
  int vorschub = 0;
  setzen = setzen && glyphen_legen(t, rand_x, rand_y + oberlaenge_, vorschub);
  if (!setzen) vorschub = fm->horizontalAdvance(t);
  if (vorschub <= 0 || zeilenhoehe <= 0 ||
      std::int64_t{vorschub} * zeilenhoehe > std::int64_t{bild_->width()} * bild_->height())
    return false;
  z.links = -rand_x;
  z.oben = -rand_y;
  z.breite = vorschub + 2 * rand_x;
  z.hoehe = zellhoehe;
  // Runs keep their columns in 15 bits.
  if (z.breite > 0x7FFF) return false;
  const QRect kasten(rand_x, rand_y, vorschub, zeilenhoehe);
  if (setzen) return glyphen_setzen(z, kasten);
  // The label is drawn on the top-left corner of the kept image, clipped to its cell as a
  // cell-sized image would clip it; only the cell is cleared and read.
  QImage eigenes;
  QPainter eigener;
  QImage* bild = &zellbild_;
  QPainter* p = &zellmaler_;
  if (!zellbild_bereit(z.breite, z.hoehe)) {
    eigenes = QImage(z.breite, z.hoehe, QImage::Format_Alpha8);
    bild = &eigenes;
    p = &eigener;
    if (eigenes.isNull()) return false;
    eigenes.fill(0);
    if (!zellmaler_beginnen(eigener, eigenes)) return false;
  }
  const QRect zellrechteck(0, 0, z.breite, z.hoehe);
  if (p == &zellmaler_) {
    // Only what the labels before left is cleared, and the painter is given only what
    // changed: for a small label that was more than drawing it.
    zellbild_leeren();
    if (zellmaler_stand_.klammer != zellrechteck) {
      p->setClipRect(zellrechteck);
      zellmaler_stand_.klammer = zellrechteck;
    }
    zellbild_dreckig_ = zellrechteck;
  } else {
    p->setClipRect(zellrechteck);
  }
  if (p != &zellmaler_ || zellmaler_stand_.schrift != schrift_nummer_) {
    p->setFont(*schrift_qt_);
    if (p == &zellmaler_) zellmaler_stand_.schrift = schrift_nummer_;
  }
  p->drawText(QPoint(rand_x, rand_y + oberlaenge_), t);
  if (p == &eigener) p->end();
  // What the read-back finds covered is what the next label clears.
  int dreckig_von = z.breite, dreckig_bis = 0, dreckig_oben = z.hoehe, dreckig_unten = 0;
  zelllaeufe_.clear();
  z.zeilen.reserve(static_cast<std::size_t>(z.hoehe) + 1);
  z.zeilen.push_back(0);
  const bool gelegt = zeilen_zusammensetzen(z, kasten, [&](int r) {
    if (!spannen_lesen(bild->constScanLine(r), z.breite, glyphspannen_)) return false;
    if (!glyphspannen_.empty()) {
      dreckig_von = std::min(dreckig_von, glyphspannen_.front().first);
      dreckig_bis = std::max(dreckig_bis, glyphspannen_.back().second);
      dreckig_oben = std::min(dreckig_oben, r);
      dreckig_unten = r + 1;
    }
    return true;
  });
  if (!gelegt) return false;
  if (bild == &zellbild_)
    zellbild_dreckig_ =
        QRect(dreckig_von, dreckig_oben, dreckig_bis - dreckig_von, dreckig_unten - dreckig_oben);
  // The cell keeps exactly its runs: one allocation of their size.
  z.laeufe.assign(zelllaeufe_.begin(), zelllaeufe_.end());
  return true;
}

std::string leinwand::schriftteil() const {
  std::string s = std::to_string(z_.schrift.groesse) + (z_.schrift.fett ? "f" : "-") +
                  (z_.schrift.kursiv ? "k" : "-");
  s += z_.schrift.name;
  s += '\0';
  return s;
}

// Whether the glyph images give the painter's own text in the current font, checked once
// per font on a text of letters that kern, overlap, slant and carry marks: a font whose
// glyphs the painter places or fills otherwise keeps drawing every label.
bool leinwand::schrift_setzbar() {
  // Every new label asks; the answer for the font applied last is kept by its number.
  const bool angewandt = schrift_qt_ && !schrift_geaendert_;
  if (angewandt && setzbar_fuer_ == schrift_nummer_) return setzbar_;
  const std::string schluessel = schriftteil();
  if (const auto e = schrift_geprueft_.find(schluessel); e != schrift_geprueft_.end()) {
    if (angewandt) setzbar_fuer_ = schrift_nummer_, setzbar_ = e->second;
    return e->second;
  }
  // The cell's pixels on a clear ground.
  const auto pixel = [](const textzelle& z) {
    std::vector<std::uint32_t> p(static_cast<std::size_t>(z.breite) *
                                 static_cast<std::size_t>(z.hoehe));
    zelle_kopieren({p.data(), z.breite, z.breite, z.hoehe, 0}, 0, 0, z);
    return p;
  };
  // Short pieces, so that each fits the kept image at large sizes.
  bool gleich = true;
  for (const std::string_view probe : {"AVTo", "fi,j\xE4g", "LT yY", "Wa ff", "P1 7/9"}) {
    textzelle maler, gesetzt;
    bool nicht = false, setzen = true;
    gleich = gleich && zelle_zeichnen(probe, maler, nicht) &&
             zelle_zeichnen(probe, gesetzt, setzen) && setzen && maler.breite == gesetzt.breite &&
             maler.hoehe == gesetzt.hoehe && pixel(maler) == pixel(gesetzt);
  }
  schrift_geprueft_.emplace(schluessel, gleich);
  return gleich;
}

// The glyphs of `text` as the painter's layout places them with the pen at (x, grundlinie),
// each with its image (made where missing), and the text's advance as the font's metrics
// give it. False where the text cannot be set from glyph images: more than one line,
// glyphs off the baseline, positions finer than the painter's 1/64 or a glyph whose image
// is unusable.
bool leinwand::glyphen_legen(const QString& text, int x, int grundlinie, int& vorschub) {
  glyphlagen_.clear();
  // The images are remade on demand: a store that outgrows its bound starts anew. The cells
  // set from them refer to them, so the text store starts anew as well (rarely: it takes
  // many faces and sizes), once what waits to be copied is drawn.
  if (glyphvorrat_bytes_ > glyphvorrat_grenze_) {
    vorrat_raeumen(std::numeric_limits<std::size_t>::max() / 2);
    glyphvorrat_.clear();
    glyphindex_.leeren();
    glyphvorrat_bytes_ = 0;
  }
  QTextLayout satz(text, *schrift_qt_, bild_);
  // Kept after the layout, the shaped glyphs serve `glyphRuns`; otherwise it shapes the
  // text a second time.
  satz.setCacheEnabled(true);
  QTextOption option;
  option.setWrapMode(QTextOption::NoWrap);
  satz.setTextOption(option);
  satz.beginLayout();
  QTextLine zeile = satz.createLine();
  if (!zeile.isValid()) {
    satz.endLayout();
    return false;
  }
  zeile.setLineWidth(std::numeric_limits<int>::max() / 4);
  satz.endLayout();
  if (satz.lineCount() != 1 || zeile.textLength() != text.size()) return false;
  vorschub = qRound(zeile.horizontalAdvance());
  const double grundlinie_satz = zeile.ascent();
  for (const QGlyphRun& lauf : zeile.glyphRuns()) {
    const QRawFont schrift = lauf.rawFont();
    const QList<quint32> glyphen = lauf.glyphIndexes();
    const QList<QPointF> lagen = lauf.positions();
    if (glyphen.size() != lagen.size()) return false;
    glyphschluessel_ = schriftteil();
    glyphschluessel_ += schrift.familyName().toStdString();
    const std::uint64_t gesicht =
        gesichter_.try_emplace(glyphschluessel_, static_cast<std::uint32_t>(gesichter_.size()))
            .first->second;
    for (qsizetype i = 0; i < glyphen.size(); ++i) {
      const double gx = lagen[i].x() * 64;
      if (lagen[i].y() != grundlinie_satz || gx != std::floor(gx) || std::abs(gx) > 1e7 ||
          glyphen[i] >= (1u << 26))
        return false;
      const auto ganz = static_cast<std::int64_t>(gx);
      const int achtel = static_cast<int>(((ganz % 64) + 64) % 64);
      const std::uint64_t schluessel =
          gesicht << 32 | std::uint64_t{glyphen[i]} << 6 | static_cast<std::uint64_t>(achtel);
      const glyphbild* bild;
      if (const std::span<const std::uint32_t> f = glyphindex_.finden(schluessel); !f.empty()) {
        bild = &glyphvorrat_[f.front()];
      } else {
        glyphbild g;
        if (!glyphbild_machen(schrift, glyphen[i], achtel, g)) return false;
        const auto nummer = static_cast<std::uint32_t>(glyphvorrat_.size());
        glyphvorrat_.push_back(std::move(g));
        try {
          glyphindex_.einsortieren(schluessel, nummer);
        } catch (...) {
          glyphvorrat_.pop_back();
          throw;
        }
        bild = &glyphvorrat_.back();
        glyphvorrat_bytes_ += bild->laeufe.size() * sizeof(bild->laeufe[0]) +
                              bild->zeilen.size() * sizeof(bild->zeilen[0]) + 64;
      }
      if (!bild->brauchbar) return false;
      glyphlagen_.push_back({bild, x + static_cast<int>((ganz - achtel) / 64), grundlinie});
    }
  }
  return true;
}

// One glyph filled alone on the top-left corner of the kept image, with room around its
// outline; a pixel on that room's edge or one half covered makes the image unusable.
bool leinwand::glyphbild_machen(const QRawFont& schrift, std::uint32_t glyph, int achtel,
                                glyphbild& g) {
  const QRectF umriss = schrift.boundingRect(glyph);
  const int rand = 2 + static_cast<int>(schrift.pixelSize() / 16);
  if (!umriss.isValid() && !umriss.isNull()) return false;
  const double l = std::floor(umriss.left()) - rand, o = std::floor(umriss.top()) - rand;
  const double b = std::ceil(umriss.right()) + rand + 1 - l,
               h = std::ceil(umriss.bottom()) + rand - o;
  if (!(b > 0 && h > 0 && b <= 0x7FFF && h <= 0x7FFF) ||
      !zellbild_bereit(static_cast<int>(b), static_cast<int>(h)))
    return false;
  const int links = static_cast<int>(l), oben = static_cast<int>(o);
  const int breite = static_cast<int>(b), hoehe = static_cast<int>(h);
  QPainter& p = zellmaler_;
  const QRect feld(0, 0, breite, hoehe);
  p.setClipRect(feld);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.fillRect(feld, Qt::transparent);
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  p.setPen(QPen(Qt::black));
  QGlyphRun lauf;
  lauf.setRawFont(schrift);
  lauf.setGlyphIndexes({glyph});
  lauf.setPositions({QPointF(achtel / 64.0, 0)});
  p.drawGlyphRun(QPointF(-links, -oben), lauf);
  zellbild_dreckig_ |= feld;
  zellmaler_stand_.klammer = feld;
  ++glyphbilder_gemacht_;
  g.brauchbar = false;
  for (int r = 0; r < hoehe; ++r) {
    const std::uint8_t* q = zellbild_.constScanLine(r);
    for (int c = 0; c < breite;) {
      if (q[c] == 0) {
        ++c;
        continue;
      }
      if (q[c] != 255 || r == 0 || r == hoehe - 1) return true;
      const int von = c;
      while (c < breite && q[c] == 255) ++c;
      if (von == 0 || c == breite || (c < breite && q[c] != 0)) return true;
      g.laeufe.push_back({r + oben, von + links, c + links});
    }
  }
  g.brauchbar = true;
  if (g.laeufe.empty()) return true;
  g.oben = g.laeufe.front()[0];
  g.unten = g.laeufe.back()[0] + 1;
  g.links = g.rechts = g.laeufe.front()[1];
  g.zeilen.assign(static_cast<std::size_t>(g.unten - g.oben) + 1, 0);
  for (const auto& l : g.laeufe) {
    g.links = std::min(g.links, l[1]);
    g.rechts = std::max(g.rechts, l[2]);
    ++g.zeilen[static_cast<std::size_t>(l[0] - g.oben) + 1];
  }
  for (std::size_t i = 1; i < g.zeilen.size(); ++i) g.zeilen[i] += g.zeilen[i - 1];
  return true;
}

// How a text is drawn: by its cell, by the painter (where no cell can be had), or not at
// all (it lies wholly off the bitmap), and the box it can touch.
leinwand::textweg leinwand::text_vorbereiten(int x, int y, std::string_view text) {
  textweg w;
  if (z_.eigenes_raster && z_.text_vorrat && z_.stift_modus == stiftmodus::kopieren &&
      bild_->format() == QImage::Format_RGB32) {
    // A new cell costs the text's layout, and a label whose cell lies wholly above, below
    // or right of the bitmap draws nothing: it is left out first. How far a cell reaches to
    // the right only its layout tells, so one left of the bitmap is made as before.
    if (metrik()) {
      const zellrahmen r = zellrahmen_fuer(zeilenhoehe_);
      const int links = begrenzt(x) - r.rand_x, oben = begrenzt(y) - r.rand_y;
      if (links > bild_->width() || oben > bild_->height() || oben + r.hoehe < 0) return w;
    }
    textschluessel_.clear();
    const auto zahl = [&](std::uint64_t v) {
      textschluessel_.append(reinterpret_cast<const char*>(&v), sizeof v);
    };
    zahl(static_cast<std::uint64_t>(static_cast<std::uint32_t>(z_.schrift.groesse)) |
         std::uint64_t{z_.schrift.farbe} << 32);
    zahl(std::uint64_t{z_.pinsel_voll ? z_.pinsel_farbe : 0xFFFFFFFFu} |
         std::uint64_t{z_.schrift.fett} << 32 | std::uint64_t{z_.schrift.kursiv} << 33 |
         std::uint64_t{z_.schrift.unterstrichen} << 34);
    zahl(z_.schrift.name.size());
    textschluessel_ += z_.schrift.name;
    textschluessel_ += text;
    textzelle* z = aus_vorrat([&](textzelle& neu) {
      if (!zelle_machen(text, neu)) return false;
      ++zellen_gemacht_;
      return true;
    });
    if (z) {
      const int zx = begrenzt(x) + z->links, zy = begrenzt(y) + z->oben;
      if (zx > bild_->width() || zy > bild_->height() || zx + z->breite < 0 || zy + z->hoehe < 0)
        return w;
      w.zelle = z;
      w.kasten = QRectF(zx, zy, z->breite, z->hoehe);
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
  stift_anwenden();  // pen mode
  if (z_.pinsel_voll) maler_.fillRect(QRect(x, y, w.breite, zeilenhoehe_), farbe(z_.pinsel_farbe));
  if (maler_stift_ != maler_stift::text) {
    maler_.setPen(QPen(farbe(z_.schrift.farbe)));
    maler_stift_ = maler_stift::text;
  }
  maler_.drawText(QPoint(x, y + oberlaenge_), w.text);
}

// The cell of key `textschluessel_`: taken from the store, or made by `machen` and stored;
// nullptr where `machen` fails.
template <class F>
leinwand::textzelle* leinwand::aus_vorrat(F&& machen) {
  const std::uint64_t streuwert = std::hash<std::string_view>{}(textschluessel_);
  for (const eintragsverweis v : textindex_.finden(streuwert)) {
    if (v.eintrag->schluessel != textschluessel_) continue;
    textvorrat_.splice(textvorrat_.begin(), textvorrat_, v.eintrag);
    return &v.eintrag->zelle;
  }
  // The new cell is made in the entry of one that went, in the memory it had.
  if (ersatz_.empty()) {
    ersatz_.emplace_back();
    ersatz_.back().zelle.zeilen = laufvektor(laufallokator<std::uint32_t>(&laufspeicher_));
    ersatz_.back().zelle.laeufe = laufvektor(laufallokator<std::uint32_t>(&laufspeicher_));
    ersatz_.back().zelle.glyphen =
        decltype(textzelle::glyphen)(laufallokator<zellglyph>(&laufspeicher_));
  }
  vorratseintrag& neu = ersatz_.front();
  neu.zelle.zeilen.clear();
  neu.zelle.laeufe.clear();
  neu.zelle.glyphen.clear();
  neu.zelle.gesetzt = false;
  neu.zelle.pinselkasten = QRect();
  neu.zelle.werte = {};
  if (!machen(neu.zelle)) return nullptr;
  neu.schluessel = textschluessel_;
  neu.streuwert = streuwert;
  const std::size_t bytes = eintragsbytes(neu);
  vorrat_raeumen(bytes);
  // Filed before it moves: where the index cannot grow, the store stays as it was.
  textindex_.einsortieren(streuwert, {ersatz_.begin()});
  textvorrat_.splice(textvorrat_.begin(), ersatz_, ersatz_.begin());
  textvorrat_bytes_ += bytes;
  return &textvorrat_.front().zelle;
}

// The cell copied with its anchor at (x, y); collected during a redraw.
void leinwand::zelle_legen(textzelle& z, int x, int y) {
  z.ziehung = ziehung_;
  x = begrenzt(x) + z.links;
  y = begrenzt(y) + z.oben;
  if (x > bild_->width() || y > bild_->height() || x + z.breite < 0 || y + z.hoehe < 0) return;
  if (verteiler_ && !beschraenkt_) {
    sammeln({auftragsart::text, static_cast<double>(x), static_cast<double>(y), 0, 0, 0, 0,
             static_cast<double>(y), static_cast<double>(y + z.hoehe), &z});
  } else {
    zelle_kopieren(beschraenktes_ziel(), x, y, z);
  }
}

// Room for `platz` more bytes within the bound: the least recently used cells go first.
// One that the running collection has used may still wait to be copied, so what is
// collected is drawn first, as before any painter drawing: the pixels stay, and the cells
// of a redraw of many labels no longer pile up beyond the bound.
void leinwand::vorrat_raeumen(std::size_t platz) {
  while (textvorrat_bytes_ + platz > vorrat_grenze_ && !textvorrat_.empty()) {
    auto alt = std::prev(textvorrat_.end());
    if (alt->zelle.ziehung == ziehung_ && !auftraege_.empty()) gesammelte_zeichnen();
    textvorrat_bytes_ -= eintragsbytes(*alt);
    textindex_.austragen(alt->streuwert, {alt});
    // One entry is kept for the next new cell (the one being added may be the other).
    if (ersatz_.size() < 2)
      ersatz_.splice(ersatz_.end(), textvorrat_, alt);
    else
      textvorrat_.erase(alt);
  }
}

}  // namespace zirko
