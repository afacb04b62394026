#include "geometry/objects/zellenspeicher.h"

#include <QGlyphRun>
#include <QList>
#include <QRectF>
#include <QTextLayout>
#include <QTextOption>

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <cstring>
#include <limits>

#include "geometry/objects/pixelkerne.h"
#include "geometry/objects/spannen_lesen.h"
#include "platform/gui/farben.h"
#include "platform/kern/text_1252.h"

namespace zirko {

zellenspeicher::zellenspeicher() = default;

std::uint64_t zellenspeicher::neuer_stand() {
  // Shared by every store: a handle of one store is never good in another.
  static std::atomic<std::uint64_t> naechster{1};
  return naechster.fetch_add(1, std::memory_order_relaxed);
}

zellenspeicher::~zellenspeicher() {
  if (zellmaler_.isActive()) zellmaler_.end();
}

// The cell's runs in rows erste_zeile .. hoehe-1 of the target, its top-left corner at
// (x, y).
void zellenspeicher::kopieren(const spanziel& ziel, int x, int y, const textzelle& z) {
  if (z.gesetzt) {
    gesetzt_kopieren(ziel, x, y, z);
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

// A cell set from glyph images: the brush's box, then every glyph's runs over it, all
// clipped to the cell and to rows erste_zeile .. hoehe-1 of the target (and with `frei` to
// the columns each of its tile rows leaves free).
void zellenspeicher::gesetzt_kopieren(const spanziel& ziel, int x, int y, const textzelle& z,
                                      const spalten* frei) {
  const int y0 = std::max(y, ziel.erste_zeile), y1 = std::min(y + z.hoehe, ziel.hoehe);
  const int x0 = std::max(x, ziel.erste_spalte), x1 = std::min(x + z.breite, ziel.breite);
  if (y0 >= y1 || x0 >= x1) return;
  const auto zeile = [&](int r) {
    return ziel.pixel + static_cast<std::ptrdiff_t>(r) * ziel.zeilenlaenge;
  };
  // `frei` starts at the tile row of the cell's first row in the target.
  const int erste_gruppe = (y0 - ziel.erste_zeile) / gruppenzeilen;
  const auto spalten_von = [&](int r) {
    return frei ? frei[(r - ziel.erste_zeile) / gruppenzeilen - erste_gruppe] : spalten{x0, x1};
  };
  if (!z.pinselkasten.isEmpty() && !frei) {
    // The box lies within the cell: the target's rows and columns are its only bounds.
    kasten_fuellen(ziel, x + z.pinselkasten.left(), y + z.pinselkasten.top(),
                   x + z.pinselkasten.left() + z.pinselkasten.width(),
                   y + z.pinselkasten.top() + z.pinselkasten.height(), z.werte[1]);
  } else if (!z.pinselkasten.isEmpty()) {
    const int von = std::max(x0, x + z.pinselkasten.left());
    const int bis = std::min(x1, x + z.pinselkasten.left() + z.pinselkasten.width());
    const int r1 = std::min(y1, y + z.pinselkasten.top() + z.pinselkasten.height());
    if (von < bis)
      for (int r = std::max(y0, y + z.pinselkasten.top()); r < r1; ++r) {
        const spalten s = spalten_von(r);
        const int l = std::max(von, s.von), h = std::min(bis, s.bis);
        if (l < h) lauf_fuellen(zeile(r) + l, zeile(r) + h, z.werte[1]);
      }
  }
  const std::uint32_t wert = z.werte[0];
  for (const zellglyph& g : z.glyphen) {
    const glyphbild& b = *g.bild;
    const int gx = x + g.x, gy = y + g.y;
    if (frei) {
      // Row by row, and only the rows the later labels leave free.
      const int r0 = std::max(y0, gy + b.oben), r1 = std::min(y1, gy + b.unten);
      for (int r = r0; r < r1; ++r) {
        const spalten s = spalten_von(r);
        if (s.von >= gx + b.rechts || s.bis <= gx + b.links) continue;
        const std::size_t i = static_cast<std::size_t>(r - gy - b.oben);
        std::uint32_t* const p = zeile(r);
        if (s.von <= gx + b.links && gx + b.rechts <= s.bis) {
          for (std::uint32_t k = b.zeilen[i]; k < b.zeilen[i + 1]; ++k)
            kurzen_lauf_fuellen(p + gx + b.laeufe[k][1], p + gx + b.laeufe[k][2], wert);
          continue;
        }
        for (std::uint32_t k = b.zeilen[i]; k < b.zeilen[i + 1]; ++k) {
          const int von = std::max(gx + b.laeufe[k][1], s.von);
          const int bis = std::min(gx + b.laeufe[k][2], s.bis);
          if (von < bis) lauf_fuellen(p + von, p + bis, wert);
        }
      }
      continue;
    }
    if (b.laeufe.empty()) continue;
    if (gx + b.links >= x0 && gx + b.rechts <= x1 && gy + b.unten <= y1) {
      // Within the cell and the target, the common case: no clipping, row after row (a
      // band may start within the glyph).
      const int r0 = std::max(y0, gy + b.oben);
      if (r0 >= gy + b.unten) continue;
      const std::uint32_t* const k = b.zeilen.data() + (r0 - gy - b.oben);
      const std::uint32_t* const k_ende = b.zeilen.data() + (b.unten - b.oben);
      glyphzeilen_fuellen(zeile(r0) + gx, ziel.zeilenlaenge, k, k_ende, b.laeufe.data(), wert);
      continue;
    }
    auto lauf = b.laeufe.begin();
    const auto ende = b.laeufe.end();
    // The glyph's runs are in row order; a band may start within the glyph.
    if (gy + b.oben < y0)
      lauf = std::partition_point(lauf, ende, [&](const auto& l) { return gy + l[0] < y0; });
    for (; lauf != ende && gy + (*lauf)[0] < y1; ++lauf) {
      const int von = std::max(gx + (*lauf)[1], x0), bis = std::min(gx + (*lauf)[2], x1);
      std::uint32_t* const p = zeile(gy + (*lauf)[0]);
      if (von < bis) lauf_fuellen(p + von, p + bis, wert);
    }
  }
}

// The cell of the ellipse, under a key of its colours' pixel values, its size and the
// pen's width, after four bytes of ones: a label's key starts with its look's number, which
// never has all bits set.
zellenspeicher::textzelle* zellenspeicher::symbolzelle_holen(const symbollage& s) {
  textschluessel_.clear();
  const auto zahl = [&](std::uint64_t v) {
    textschluessel_.append(reinterpret_cast<const char*>(&v), sizeof v);
  };
  const std::uint32_t kein_aussehen = ~std::uint32_t{0};
  textschluessel_.append(reinterpret_cast<const char*>(&kein_aussehen), sizeof kein_aussehen);
  zahl(std::uint64_t{farbe_als_qcolor(s.stift_farbe).rgb()} |
       std::uint64_t{farbe_als_qcolor(s.pinsel_farbe).rgb()} << 32);
  zahl(static_cast<std::uint64_t>(s.breite) | static_cast<std::uint64_t>(s.hoehe) << 16 |
       static_cast<std::uint64_t>(s.stift_breite) << 32);
  return aus_vorrat([&](textzelle& neu) {
    if (!symbolzelle_machen(s, neu)) return false;
    ++symbolzellen_gemacht_;
    return true;
  });
}

// The ellipse in a box of `breite` x `hoehe` with the current pen and solid brush, drawn by
// the painter on a clear image with room for the pen around it, read back as the runs of the
// pen's and the brush's pixels. False where the picture is anything else (a pixel half
// covered, a third value, a pixel on the image's edge): the painter then draws it itself.
bool zellenspeicher::symbolzelle_machen(const symbollage& s, textzelle& z) {
  const int breite = s.breite, hoehe = s.hoehe;
  const int rand = s.stift_breite / 2 + 2;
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
    p.setPen(s.stift(s.stift_daten));
    p.setBrush(QBrush(farbe_als_qcolor(s.pinsel_farbe)));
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
  bild.setDotsPerMeterX(zellenspeicher::punkte_pro_meter);
  bild.setDotsPerMeterY(zellenspeicher::punkte_pro_meter);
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
bool zellenspeicher::zellbild_bereit(int breite, int hoehe) {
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

void zellenspeicher::zellbild_leeren() {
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
bool zellenspeicher::zeilen_zusammensetzen(const textlage& l, textzelle& z, const QRect& kasten,
                                           F&& spannen) {
  const std::uint32_t schriftwert = qPremultiply(farbe_als_qcolor(l.angaben->farbe).rgba());
  const std::uint32_t pinselwert =
      l.pinsel_voll ? qPremultiply(farbe_als_qcolor(l.pinsel_farbe).rgba()) : 0;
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
bool zellenspeicher::glyphen_setzen(const textlage& l, textzelle& z, const QRect& kasten) {
  const std::uint32_t schriftwert = qPremultiply(farbe_als_qcolor(l.angaben->farbe).rgba());
  const std::uint32_t pinselwert =
      l.pinsel_voll ? qPremultiply(farbe_als_qcolor(l.pinsel_farbe).rgba()) : 0;
  if (qAlpha(schriftwert) != 255 || (l.pinsel_voll && qAlpha(pinselwert) != 255)) return false;
  z.gesetzt = true;
  z.werte = {schriftwert, pinselwert};
  z.pinselkasten = l.pinsel_voll ? kasten : QRect();
  z.glyphen.clear();
  z.glyphen.reserve(glyphlagen_.size());
  for (const zellglyph& g : glyphlagen_)
    if (!g.bild->laeufe.empty()) z.glyphen.push_back(g);
  return true;
}

bool zellenspeicher::zelle_machen(std::string_view text, const textlage& l, textzelle& z) {
  // A label set from glyph images costs a layout; drawn by the painter it costs two
  // shapings, and blitting the glyphs onto the one-byte image and reading them back took
  // more than both. Large glyphs the painter even fills as outlines, label by label.
  bool setzen = glyphsatz_ && !l.angaben->unterstrichen && schrift_setzbar(l);
  if (!zelle_zeichnen(text, l, z, setzen)) return false;
  zellen_gesetzt_ += setzen;
  zellen_vorgeschoben_ += setzen && vorgeschoben_;
  return true;
}

bool zellenspeicher::zelle_zeichnen(std::string_view text, const textlage& l, textzelle& z,
                                    bool& setzen) {
  const QFontMetrics* fm = l.metrik;
  if (!fm) return false;
  const int zeilenhoehe = l.zeilenhoehe;
  const auto [rand_x, rand_y, zellhoehe] = rahmen_fuer(zeilenhoehe);
  // A text set from glyph images takes its width from their layout, not from a second one.
  int vorschub = 0;
  setzen = setzen && glyphen_legen(text, l, rand_x, rand_y + l.oberlaenge, vorschub);
  // The text as the painter takes it, made only where the painter measures and draws it: a
  // label the font's table places needs none, and making it cost about what placing its
  // glyphs does.
  QString t;
  if (!setzen) {
    t = aus_1252(text);
    vorschub = fm->horizontalAdvance(t);
  }
  if (vorschub <= 0 || zeilenhoehe <= 0 ||
      std::int64_t{vorschub} * zeilenhoehe > std::int64_t{l.bild->width()} * l.bild->height())
    return false;
  z.links = -rand_x;
  z.oben = -rand_y;
  z.breite = vorschub + 2 * rand_x;
  z.hoehe = zellhoehe;
  // Runs keep their columns in 15 bits.
  if (z.breite > 0x7FFF) return false;
  const QRect kasten(rand_x, rand_y, vorschub, zeilenhoehe);
  if (setzen) return glyphen_setzen(l, z, kasten);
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
  if (p != &zellmaler_ || zellmaler_stand_.schrift != l.schrift_nummer) {
    p->setFont(*l.schrift);
    if (p == &zellmaler_) zellmaler_stand_.schrift = l.schrift_nummer;
  }
  p->drawText(QPoint(rand_x, rand_y + l.oberlaenge), t);
  if (p == &eigener) p->end();
  // What the read-back finds covered is what the next label clears.
  int dreckig_von = z.breite, dreckig_bis = 0, dreckig_oben = z.hoehe, dreckig_unten = 0;
  zelllaeufe_.clear();
  z.zeilen.reserve(static_cast<std::size_t>(z.hoehe) + 1);
  z.zeilen.push_back(0);
  const bool gelegt = zeilen_zusammensetzen(l, z, kasten, [&](int r) {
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

std::string zellenspeicher::schriftteil(const schrift_angaben& a) {
  std::string s = std::to_string(a.groesse) + (a.fett ? "f" : "-") + (a.kursiv ? "k" : "-");
  s += a.name;
  s += '\0';
  return s;
}

// Whether the glyph images give the painter's own text in the current font, checked once
// per font on a text of letters that kern, overlap, slant and carry marks: a font whose
// glyphs the painter places or fills otherwise keeps drawing every label.
bool zellenspeicher::schrift_setzbar(const textlage& l) {
  // Every new label asks; the answer for the font applied last is kept by its number.
  const bool angewandt = l.schrift != nullptr;
  if (angewandt && setzbar_fuer_ == l.schrift_nummer) return setzbar_;
  const std::string schluessel = schriftteil(*l.angaben);
  if (const auto e = schrift_geprueft_.find(schluessel); e != schrift_geprueft_.end()) {
    if (angewandt) setzbar_fuer_ = l.schrift_nummer, setzbar_ = e->second;
    return e->second;
  }
  // The cell's pixels on a clear ground.
  const auto pixel = [](const textzelle& z) {
    std::vector<std::uint32_t> p(static_cast<std::size_t>(z.breite) *
                                 static_cast<std::size_t>(z.hoehe));
    kopieren({p.data(), z.breite, z.breite, z.hoehe, 0}, 0, 0, z);
    return p;
  };
  // The glyph images are compared with the painter at the layout's places: that the table
  // places them alike is its own check, made for no more than the labels need.
  struct wieder {
    bool& an;
    const bool war;
    ~wieder() { an = war; }
  } vorschub_wieder{vorschubsatz_, std::exchange(vorschubsatz_, false)};
  // Short pieces, so that each fits the kept image at large sizes.
  bool gleich = true;
  for (const std::string_view probe : {"AVTo", "fi,j\xE4g", "LT yY", "Wa ff", "P1 7/9"}) {
    textzelle maler, gesetzt;
    bool nicht = false, setzen = true;
    gleich = gleich && zelle_zeichnen(probe, l, maler, nicht) &&
             zelle_zeichnen(probe, l, gesetzt, setzen) && setzen &&
             maler.breite == gesetzt.breite && maler.hoehe == gesetzt.hoehe &&
             pixel(maler) == pixel(gesetzt);
  }
  schrift_geprueft_.emplace(schluessel, gleich);
  return gleich;
}

// The layout every label shares, in the applied font as resolved for the bitmap's device:
// made anew for each, it cost more than a short label's copy.
void zellenspeicher::satz_einrichten(const textlage& l) {
  if (!satz_) {
    satz_.emplace();
    // Kept after the layout, the shaped glyphs serve `glyphRuns`; otherwise it shapes the
    // text a second time.
    satz_->setCacheEnabled(true);
    QTextOption option;
    option.setWrapMode(QTextOption::NoWrap);
    satz_->setTextOption(option);
  }
  if (l.schrift_nummer == 0 || satz_schrift_ != l.schrift_nummer || satz_geraet_ != l.bild) {
    satz_->setFont(QFont(*l.schrift, l.bild));
    satz_schrift_ = l.schrift_nummer;
    satz_geraet_ = l.bild;
  }
}

// The face's number, kept for the font applied last and the family its glyphs came from:
// the key names both, and building it took more than a short label's copy.
void zellenspeicher::gesicht_waehlen(const textlage& l, const QString& familie) {
  if (l.schrift_nummer != 0 && gesicht_fuer_ == l.schrift_nummer && gesicht_familie_ == familie)
    return;
  glyphschluessel_ = schriftteil(*l.angaben);
  glyphschluessel_ += familie.toStdString();
  gesicht_ = gesichter_.try_emplace(glyphschluessel_, static_cast<std::uint32_t>(gesichter_.size()))
                 .first->second;
  gesicht_fuer_ = l.schrift_nummer;
  gesicht_familie_ = familie;
}

// The glyph of the face `gesicht_` with its pen at x64 / 64 pixels from the text's start,
// its image made where missing, placed with that start at (x, grundlinie); false where its
// image is unusable. `nummern`, where given, keeps the images' numbers of this glyph by
// fraction of a pixel (plus one, 0: not known yet): a table's label finds them there.
bool zellenspeicher::glyph_legen(const QRawFont& schrift, std::uint32_t glyph, std::int64_t x64,
                                 int x, int grundlinie, std::uint32_t* nummern) {
  if (std::abs(x64) > std::int64_t{10000000} || glyph >= (1u << 26)) return false;
  const int achtel = static_cast<int>(((x64 % 64) + 64) % 64);
  const std::uint64_t schluessel = std::uint64_t{gesicht_} << 32 | std::uint64_t{glyph} << 6 |
                                   static_cast<std::uint64_t>(achtel);
  const glyphbild* bild;
  if (nummern && nummern[achtel] != 0) {
    bild = &glyphvorrat_[nummern[achtel] - 1];
  } else if (const std::span<const std::uint32_t> f = glyphindex_.finden(schluessel);
             !f.empty()) {
    bild = &glyphvorrat_[f.front()];
    if (nummern) nummern[achtel] = f.front() + 1;
  } else {
    glyphbild g;
    if (!glyphbild_machen(schrift, glyph, achtel, g)) return false;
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
    if (nummern) nummern[achtel] = nummer + 1;
  }
  if (!bild->brauchbar) return false;
  glyphlagen_.push_back({bild, x + static_cast<int>((x64 - achtel) / 64), grundlinie});
  return true;
}

// The table of the applied font, its face and glyphs found once per font; nullptr where the
// layout of plain letters is not one run of one face. Its advances are checked group by
// group, as labels need them (`tafel_deckt`).
zellenspeicher::vorschubtafel* zellenspeicher::tafel_fuer(const textlage& l) {
  if (l.schrift_nummer != 0 && tafel_fuer_ == l.schrift_nummer) return tafel_;
  auto [e, neu] = vorschubtafeln_.try_emplace(schriftteil(*l.angaben));
  if (neu) e->second.gueltig = tafel_einrichten(l, e->second);
  tafel_ = e->second.gueltig ? &e->second : nullptr;
  tafel_fuer_ = l.schrift_nummer;
  return tafel_;
}

namespace {

// The characters a label may set from advances: the printable ASCII ones, umlauts, sharp
// s and the signs of degrees, powers and micro. Windows-1252 bytes.
bool vorschubzeichen(unsigned char c) {
  if (c >= 0x20 && c <= 0x7E) return true;
  for (const unsigned char d : {0xB0, 0xB2, 0xB3, 0xB5, 0xC4, 0xD6, 0xDC, 0xDF, 0xE4, 0xF6, 0xFC})
    if (c == d) return true;
  return false;
}

// The group a character's advances are checked with: capitals, small letters, digits and
// the rest (space, punctuation, signs). Names are mostly capitals and digits, so their
// labels never pay for the pairs of small letters and signs.
int zeichengruppe(unsigned char c) {
  if ((c >= 'A' && c <= 'Z') || c == 0xC4 || c == 0xD6 || c == 0xDC) return 0;
  if ((c >= 'a' && c <= 'z') || c == 0xDF || c == 0xE4 || c == 0xF6 || c == 0xFC) return 1;
  if (c >= '0' && c <= '9') return 2;
  return 3;
}

// A closed walk that takes every step from a place of `a` to one of `b` and from one of `b`
// to one of `a` once (where `a` and `b` are one, every ordered pair of its places): its
// places, the first repeated at the end. Every place has as many steps in as out, so the
// walk exists (Hierholzer: follow unused steps, and splice in the loops met on the way back).
std::vector<int> rundweg(const std::vector<int>& a, const std::vector<int>& b) {
  const bool gleich = &a == &b;
  const int na = static_cast<int>(a.size()), n = gleich ? na : na + static_cast<int>(b.size());
  // Place k of the walk: a[k] for k < na, else b[k - na]; the steps of a place of `a` lead
  // to every place of `b`, and back.
  const auto ziel = [&](int k, int i) { return gleich ? i : (k < na ? na + i : i); };
  const auto schritte = [&](int k) { return gleich || k >= na ? na : n - na; };
  if (a.empty() || b.empty()) return {};
  std::vector<int> naechster(static_cast<std::size_t>(n), 0), stapel{0}, weg;
  weg.reserve(static_cast<std::size_t>(gleich ? na * na : 2 * na * (n - na)) + 1);
  while (!stapel.empty()) {
    const int k = stapel.back();
    int& i = naechster[static_cast<std::size_t>(k)];
    if (i < schritte(k)) {
      stapel.push_back(ziel(k, i++));
    } else {
      weg.push_back(k);
      stapel.pop_back();
    }
  }
  std::reverse(weg.begin(), weg.end());
  for (int& k : weg)
    k = k < na ? a[static_cast<std::size_t>(k)] : b[static_cast<std::size_t>(k - na)];
  return weg;
}

// The whole multiple of 1/64 that `v` is, or false.
bool in_64steln(double v, std::int32_t& aus) {
  const double w = v * 64;
  if (!(std::abs(w) < 1e9) || w != std::floor(w)) return false;
  aus = static_cast<std::int32_t>(w);
  return true;
}

}  // namespace

// `text` laid out in the table's face: its glyphs, their places and its width in 1/64
// pixel. False where it is not one line of one run of that face on the baseline, or where
// a place is finer than 1/64.
bool zellenspeicher::tafel_legen(vorschubtafel& t, const QString& text) {
  QTextLayout& satz = *satz_;
  satz.setText(text);
  satz.beginLayout();
  QTextLine zeile = satz.createLine();
  if (zeile.isValid()) zeile.setLineWidth(std::numeric_limits<int>::max() / 4);
  satz.endLayout();
  if (!zeile.isValid() || satz.lineCount() != 1 || zeile.textLength() != text.size())
    return false;
  const QList<QGlyphRun> laeufe = zeile.glyphRuns();
  if (laeufe.size() != 1) return false;
  if (!t.schrift.isValid()) {
    t.schrift = laeufe.front().rawFont();
    t.familie = t.schrift.familyName();
  } else if (laeufe.front().rawFont() != t.schrift) {
    return false;
  }
  tafel_glyphen_ = laeufe.front().glyphIndexes();
  const QList<QPointF> p = laeufe.front().positions();
  if (tafel_glyphen_.size() != text.size() || p.size() != text.size()) return false;
  tafel_lagen_.resize(static_cast<std::size_t>(p.size()));
  std::int32_t w = 0;
  for (qsizetype i = 0; i < p.size(); ++i) {
    if (p[i].y() != zeile.ascent() || !in_64steln(p[i].x(), w)) return false;
    tafel_lagen_[static_cast<std::size_t>(i)] = w;
  }
  if (!in_64steln(zeile.horizontalAdvance(), w)) return false;
  tafel_breite_ = w;
  return true;
}

// The face the layout takes for plain letters, and every character with a glyph of its
// own there, by group. Nothing is checked yet: each group and each pair of groups is checked
// when a label first needs it.
bool zellenspeicher::tafel_einrichten(const textlage& l, vorschubtafel& t) {
  t.stelle.fill(-1);
  satz_einrichten(l);
  if (!tafel_legen(t, QStringLiteral("Ag")) || !t.schrift.isValid()) return false;
  for (int c = 0; c < 256; ++c) {
    if (!vorschubzeichen(static_cast<unsigned char>(c))) continue;
    const char b = static_cast<char>(c);
    const QString q = aus_1252(std::string_view(&b, 1));
    quint32 g = 0;
    int anzahl = 1;
    if (q.size() != 1 ||
        !t.schrift.glyphIndexesForChars(q.constData(), 1, &g, &anzahl) || anzahl != 1 || g == 0)
      continue;
    const int stelle = static_cast<int>(t.glyph.size());
    const int gruppe = zeichengruppe(static_cast<unsigned char>(c));
    t.stelle[static_cast<std::size_t>(c)] = static_cast<std::int16_t>(stelle);
    t.gruppe.push_back(static_cast<std::uint8_t>(gruppe));
    t.glyph.push_back(g);
    t.vorschub.push_back(0);
    t.allein.push_back(0);
    t.zeichen += q;
    t.mitglieder[static_cast<std::size_t>(gruppe)].push_back(stelle);
  }
  const std::size_t n = t.glyph.size();
  if (n == 0) return false;
  t.gekernt.assign(n * n, std::numeric_limits<std::int32_t>::min());
  return true;
}

// Whether the table places every glyph of `text` as its layout does: every character has a
// place in it and checks out alone, and each pair of groups the text's neighbours belong to
// checks out (checked here where a label first needs it).
bool zellenspeicher::tafel_deckt(const textlage& l, vorschubtafel& t, std::string_view text) {
  if (text.empty()) return false;
  std::uint32_t bedarf = 0;
  bool offen = false;  // a character not checked alone yet
  int vorher = -1;
  for (const char c : text) {
    const int stelle = t.stelle[static_cast<unsigned char>(c)];
    if (stelle < 0) return false;
    const std::uint8_t allein = t.allein[static_cast<std::size_t>(stelle)];
    if (allein == 2) return false;
    offen = offen || allein == 0;
    const int g = t.gruppe[static_cast<std::size_t>(stelle)];
    if (vorher >= 0) bedarf |= vorschubtafel::paar_bit(vorher, g);
    vorher = g;
  }
  if (!offen && (bedarf & t.gut) == bedarf) return true;
  if (bedarf & t.schlecht) return false;
  // The characters alone first: the pairs' checks take their advances.
  if (offen)
    for (const char c : text) {
      const auto stelle = static_cast<std::size_t>(t.stelle[static_cast<unsigned char>(c)]);
      if (t.allein[stelle] == 0) {
        t.allein[stelle] = allein_pruefen(l, t, stelle) ? 1 : 2;
        ++tafelteile_geprueft_;
      }
      if (t.allein[stelle] != 1) return false;
    }
  for (std::uint32_t pruefen = bedarf & ~t.gut; pruefen != 0; pruefen &= pruefen - 1) {
    const int bit = std::countr_zero(pruefen);
    constexpr int g = vorschubtafel::gruppen;
    const bool gut = paar_pruefen(l, t, (bit - g) / g, (bit - g) % g);
    ++tafelteile_geprueft_;
    (gut ? t.gut : t.schlecht) |= std::uint32_t{1} << bit;
    if (!gut) return false;
  }
  return true;
}

// The character at `stelle` laid out alone: its glyph, at 0, and its advance.
bool zellenspeicher::allein_pruefen(const textlage& l, vorschubtafel& t, std::size_t stelle) {
  satz_einrichten(l);
  if (!tafel_legen(t, QString(t.zeichen[static_cast<qsizetype>(stelle)])) ||
      tafel_glyphen_.front() != t.glyph[stelle] || tafel_lagen_.front() != 0 ||
      tafel_breite_ > 0x7FFFFFFF)
    return false;
  t.vorschub[stelle] = static_cast<std::int32_t>(tafel_breite_);
  return true;
}

// Fills the kerned advances of the ordered pairs between groups `g1` and `g2` (within it,
// where both are one) from the layout and checks them there: the layout of a walk that takes
// every such pair once fills them, and then the layout of a second walk, in which every pair
// has other neighbours, must put every glyph where the table does. (The font's own kerning
// as QRawFont gives it is rounded otherwise than the layout's at some sizes, by 1/64 pixel.)
// Each piece of a walk (a few hundred characters, each starting where the last ended) must be
// one run of the table's face, with one glyph a character, the glyph the face maps the
// character to, on the baseline, and its width the table's. Ligatures, marks and contextual
// forms all show as a difference: a label with such a pair keeps being laid out. Each piece
// ends on a character checked alone (the label's own are, before), whose advance alone the
// piece's width must end with.
bool zellenspeicher::paar_pruefen(const textlage& l, vorschubtafel& t, int g1, int g2) {
  satz_einrichten(l);
  const std::vector<int>& a = t.mitglieder[static_cast<std::size_t>(g1)];
  const std::vector<int>& b = t.mitglieder[static_cast<std::size_t>(g2)];
  const std::size_t n = t.glyph.size();
  const auto stelle = [n](int x, int y) {
    return static_cast<std::size_t>(x) * n + static_cast<std::size_t>(y);
  };
  std::vector<int> erste = rundweg(a, b);
  // The second walk is the first with each group's places in reverse order: the same pairs
  // in other neighbours.
  std::array<int, 256> spiegel{};
  for (const std::vector<int>* m : {&a, &b})
    for (std::size_t i = 0; i < m->size(); ++i)
      spiegel[static_cast<std::size_t>((*m)[i])] = (*m)[m->size() - 1 - i];
  std::vector<int> zweite = erste;
  for (int& c : zweite) c = spiegel[static_cast<std::size_t>(c)];
  const auto geprueft = [&t](int c) { return t.allein[static_cast<std::size_t>(c)] == 1; };
  // Both walks are closed: begun at a character checked alone, they end on it too.
  for (std::vector<int>* weg : {&erste, &zweite}) {
    if (weg->size() < 2) continue;
    const auto anfang = std::find_if(weg->begin(), weg->end() - 1, geprueft);
    if (anfang == weg->end() - 1) return false;
    weg->pop_back();
    std::rotate(weg->begin(), anfang, weg->end());
    weg->push_back(weg->front());
  }
  QString text;
  for (const std::vector<int>* folge : std::array<const std::vector<int>*, 2>{&erste, &zweite}) {
    constexpr std::size_t stueck = 400;
    for (std::size_t anfang = 0, ende = 0; anfang + 1 < folge->size(); anfang = ende - 1) {
      // Some 400 characters, up to the next one checked alone.
      ende = std::min(folge->size(), anfang + stueck + 1);
      while (!geprueft((*folge)[ende - 1]) && ende < folge->size()) ++ende;
      if (!geprueft((*folge)[ende - 1])) return false;
      text.clear();
      for (std::size_t i = anfang; i < ende; ++i) text += t.zeichen[(*folge)[i]];
      if (!tafel_legen(t, text)) return false;
      std::int64_t x64 = 0;
      for (std::size_t i = anfang; i < ende; ++i) {
        const std::size_t k = i - anfang;
        const int c = (*folge)[i];
        if (tafel_glyphen_[static_cast<qsizetype>(k)] != t.glyph[static_cast<std::size_t>(c)] ||
            tafel_lagen_[k] != x64)
          return false;
        if (i + 1 == ende) {
          x64 += t.vorschub[static_cast<std::size_t>(c)];
          break;
        }
        std::int32_t& w = t.gekernt[stelle(c, (*folge)[i + 1])];
        if (folge == &erste) {
          const std::int64_t d = tafel_lagen_[k + 1] - tafel_lagen_[k];
          if (d < -0x7FFFFFFF || d > 0x7FFFFFFF) return false;
          w = static_cast<std::int32_t>(d);
        }
        if (w == std::numeric_limits<std::int32_t>::min()) return false;
        x64 += w;
      }
      if (x64 != tafel_breite_) return false;
    }
  }
  // Every pair has its advance before any label reads one.
  for (const int x : a)
    for (const int y : b)
      if (t.gekernt[stelle(x, y)] == std::numeric_limits<std::int32_t>::min() ||
          t.gekernt[stelle(y, x)] == std::numeric_limits<std::int32_t>::min())
        return false;
  return true;
}

// The glyphs of `text` as the painter's layout places them with the pen at (x, grundlinie),
// each with its image (made where missing), and the text's advance as the font's metrics
// give it: from the font's table where it holds every character and their groups check out,
// else from a layout. False where the text cannot be set from glyph images: more than one
// line, glyphs off the baseline, positions finer than the painter's 1/64 or a glyph whose
// image is unusable.
bool zellenspeicher::glyphen_legen(std::string_view text, const textlage& l, int x,
                                   int grundlinie, int& vorschub) {
  glyphlagen_.clear();
  vorgeschoben_ = false;
  // The images are remade on demand: a store that outgrows its bound starts anew. The cells
  // set from them refer to them, so the text store starts anew as well (rarely: it takes
  // many faces and sizes), once what waits to be copied is drawn.
  if (glyphvorrat_bytes_ > glyphvorrat_grenze_) {
    vorrat_raeumen(std::numeric_limits<std::size_t>::max() / 2);
    glyphvorrat_.clear();
    glyphindex_.leeren();
    glyphvorrat_bytes_ = 0;
    for (auto& [schluessel, t] : vorschubtafeln_) t.bilder.clear();
  }
  if (vorschubtafel* tafel = vorschubsatz_ ? tafel_fuer(l) : nullptr;
      tafel && tafel_deckt(l, *tafel, text)) {
    gesicht_waehlen(l, tafel->familie);
    const std::size_t n = tafel->glyph.size();
    if (tafel->bilder.empty()) tafel->bilder.assign(n * 64, 0);
    std::int64_t x64 = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
      const auto a = static_cast<std::size_t>(tafel->stelle[static_cast<unsigned char>(text[i])]);
      // Most glyphs of a new label were placed at that fraction of a pixel before: their
      // image is taken here, without the call that finds or makes one (a fifth of a new
      // label's placing). The same pixel and fraction as `glyph_legen` takes.
      if (const std::uint32_t nummer = tafel->bilder[a * 64 + static_cast<std::size_t>(x64 & 63)];
          nummer != 0 && std::abs(x64) <= std::int64_t{10000000}) {
        const glyphbild& bild = glyphvorrat_[nummer - 1];
        if (!bild.brauchbar) return false;
        glyphlagen_.push_back({&bild, x + static_cast<int>(x64 >> 6), grundlinie});
      } else if (!glyph_legen(tafel->schrift, tafel->glyph[a], x64, x, grundlinie,
                              tafel->bilder.data() + a * 64)) {
        return false;
      }
      x64 += i + 1 < text.size()
                 ? tafel->gekernt[a * n + static_cast<std::size_t>(
                                              tafel->stelle[static_cast<unsigned char>(text[i + 1])])]
                 : tafel->vorschub[a];
    }
    vorschub = qRound(static_cast<double>(x64) / 64);
    vorgeschoben_ = true;
    return true;
  }
  satz_einrichten(l);
  QTextLayout& satz = *satz_;
  const QString t = aus_1252(text);
  satz.setText(t);
  satz.beginLayout();
  QTextLine zeile = satz.createLine();
  if (!zeile.isValid()) {
    satz.endLayout();
    return false;
  }
  zeile.setLineWidth(std::numeric_limits<int>::max() / 4);
  satz.endLayout();
  if (satz.lineCount() != 1 || zeile.textLength() != t.size()) return false;
  vorschub = qRound(zeile.horizontalAdvance());
  const double grundlinie_satz = zeile.ascent();
  for (const QGlyphRun& lauf : zeile.glyphRuns()) {
    const QRawFont schrift = lauf.rawFont();
    const QList<quint32> glyphen = lauf.glyphIndexes();
    const QList<QPointF> lagen = lauf.positions();
    if (glyphen.size() != lagen.size()) return false;
    gesicht_waehlen(l, schrift.familyName());
    for (qsizetype i = 0; i < glyphen.size(); ++i) {
      const double gx = lagen[i].x() * 64;
      if (lagen[i].y() != grundlinie_satz || gx != std::floor(gx) || std::abs(gx) > 1e7 ||
          !glyph_legen(schrift, glyphen[i], static_cast<std::int64_t>(gx), x, grundlinie))
        return false;
    }
  }
  return true;
}

// One glyph filled alone on the top-left corner of the kept image, with room around its
// outline; a pixel on that room's edge or one half covered makes the image unusable.
bool zellenspeicher::glyphbild_machen(const QRawFont& schrift, std::uint32_t glyph, int achtel,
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

// The number of the label's look: the font's size, colour and style, the brush and the
// font's name. Kept for the applied font in one colour and brush: a scene's labels mostly
// share one look.
std::uint32_t zellenspeicher::aussehen_nummer(const textlage& l) {
  const schrift_angaben& a = *l.angaben;
  const std::uint32_t pinsel = l.pinsel_voll ? l.pinsel_farbe : 0xFFFFFFFFu;
  // The applied font's number names its name, size and style for good.
  const bool angewandt = l.schrift != nullptr && l.schrift_nummer != 0;
  if (angewandt && aussehen_schrift_ == l.schrift_nummer && aussehen_farbe_ == a.farbe &&
      aussehen_pinsel_ == pinsel)
    return aussehen_nummer_;
  aussehen_schluessel_.clear();
  const auto zahl = [&](std::uint64_t v) {
    aussehen_schluessel_.append(reinterpret_cast<const char*>(&v), sizeof v);
  };
  zahl(static_cast<std::uint32_t>(a.groesse) | std::uint64_t{a.farbe} << 32);
  zahl(std::uint64_t{pinsel} | std::uint64_t{a.fett} << 32 | std::uint64_t{a.kursiv} << 33 |
       std::uint64_t{a.unterstrichen} << 34);
  aussehen_schluessel_ += a.name;
  const std::uint32_t nummer =
      aussehen_.try_emplace(aussehen_schluessel_, static_cast<std::uint32_t>(aussehen_.size()))
          .first->second;
  if (angewandt) {
    aussehen_schrift_ = l.schrift_nummer;
    aussehen_farbe_ = a.farbe;
    aussehen_pinsel_ = pinsel;
    aussehen_nummer_ = nummer;
  }
  return nummer;
}

// The cell under a key of the label's look and the text.
zellenspeicher::textzelle* zellenspeicher::textzelle_holen(std::string_view text,
                                                           const textlage& l, zellgriff* griff) {
  if (griff) *griff = {};
  const std::uint32_t aussehen = aussehen_nummer(l);
  // All bits set start a symbol's key.
  if (aussehen == ~std::uint32_t{0}) return nullptr;
  textschluessel_.assign(reinterpret_cast<const char*>(&aussehen), sizeof aussehen);
  textschluessel_ += text;
  textzelle* z = aus_vorrat([&](textzelle& neu) {
    if (!zelle_machen(text, l, neu)) return false;
    ++zellen_gemacht_;
    return true;
  });
  // Found or made, it is the most recently used.
  if (z && griff) *griff = {textvorrat_.begin(), stand_};
  return z;
}

// The cell of key `textschluessel_`: taken from the store, or made by `machen` and stored;
// nullptr where `machen` fails.
template <class F>
zellenspeicher::textzelle* zellenspeicher::aus_vorrat(F&& machen) {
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

zellenspeicher::textzelle* zellenspeicher::wiederfinden(const zellgriff& g) {
  if (g.stand == 0 || g.stand != stand_) return nullptr;
  textvorrat_.splice(textvorrat_.begin(), textvorrat_, g.eintrag);
  return &g.eintrag->zelle;
}

// Room for `platz` more bytes within the bound: the least recently used cells go first.
// One that the running collection has used may still wait to be copied, so what is
// collected is drawn first, as before any painter drawing: the pixels stay, and the cells
// of a redraw of many labels no longer pile up beyond the bound.
void zellenspeicher::vorrat_raeumen(std::size_t platz) {
  while (textvorrat_bytes_ + platz > vorrat_grenze_ && !textvorrat_.empty()) {
    // Every handle handed out so far may name the cell that goes, or the one made in its
    // memory next.
    stand_ = neuer_stand();
    auto alt = std::prev(textvorrat_.end());
    if (alt->zelle.ziehung == ziehung_ && abwarten_) abwarten_(abwarten_daten_);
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
