#include "geometry/objects/leinwand.h"
// The journal of a redraw: the calls with their state and box, their fingerprints, the
// shapes their pixels lie in, and drawing a call again within a restricted rectangle.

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

// --- The journal -------------------------------------------------------------------------

// A 64-bit fingerprint of a drawing call: the words are mixed one after the other, so the
// order counts. Two calls with equal fingerprints draw the same pixels (a collision of
// 64-bit mixes is left to chance: one in 2^64 per pair).
class leinwand::fingerabdruck {
 public:
  void zahl(std::uint64_t v) {
    h_ += v + 0x9E3779B97F4A7C15ull;
    h_ = (h_ ^ (h_ >> 30)) * 0xBF58476D1CE4E5B9ull;
    h_ = (h_ ^ (h_ >> 27)) * 0x94D049BB133111EBull;
    h_ ^= h_ >> 31;
  }
  void zahl(std::int64_t v) { zahl(static_cast<std::uint64_t>(v)); }
  void zahl(int v) { zahl(static_cast<std::uint64_t>(static_cast<std::int64_t>(v))); }
  void zahl(unsigned v) { zahl(std::uint64_t{v}); }
  void wert(double d) { zahl(std::bit_cast<std::uint64_t>(d)); }
  void text(std::string_view t) {
    zahl(std::uint64_t{t.size()});
    for (std::size_t i = 0; i < t.size(); i += 8) {
      std::uint64_t w = 0;
      std::memcpy(&w, t.data() + i, std::min<std::size_t>(8, t.size() - i));
      zahl(w);
    }
  }
  std::uint64_t ergebnis() const { return h_; }

 private:
  std::uint64_t h_ = 0;
};

void leinwand::protokoll::leeren() {
  eintraege.clear();
  werte.clear();
  texte.clear();
  zustaende.clear();
  zustandsindex_.clear();
  abdruecke_.clear();
  zuletzt_ = {};
  zuletzt_frei_ = 0;
}

// The state's fields, each by name: a field added to `malzustand` or `schrift_angaben`
// changes the count of the bindings and fails to compile here until it has its place. With
// `alles` every field counts (the journal's index of states); without, only what the call
// of kind `art` draws with: the font for text alone, the brush's colour where it fills.
void leinwand::zustand_abdrucken(fingerabdruck& f, const malzustand& z, aufrufart art, bool alles) {
  const auto& [stift_farbe, stift_breite, stift_stil, stift_modus, pinsel_farbe, pinsel_voll,
               schrift, eigenes_raster, text_vorrat] = z;
  f.zahl(stift_farbe), f.zahl(stift_breite), f.zahl(stift_stil);
  f.zahl(static_cast<int>(stift_modus));
  f.zahl(pinsel_voll || alles ? pinsel_farbe : 0xFFFFFFFFu);
  f.zahl(pinsel_voll * 1u + eigenes_raster * 2u + text_vorrat * 4u);
  if (!alles && art != aufrufart::text) return;
  const auto& [name, groesse, farbe, fett, kursiv, unterstrichen] = schrift;
  f.text(name), f.zahl(groesse), f.zahl(farbe);
  f.zahl(fett * 1u + kursiv * 2u + unterstrichen * 4u);
}

std::uint32_t leinwand::protokoll::zustand_nummer(const malzustand& z) {
  // A state is entered once, so an equal one's number is its number.
  for (const std::uint32_t n : zuletzt_)
    if (n < zustaende.size() && zustaende[n] == z) return n;
  fingerabdruck f;
  zustand_abdrucken(f, z, aufrufart::text, true);
  std::uint32_t nummer = keine_nummer;
  const auto [von, bis] = zustandsindex_.equal_range(f.ergebnis());
  for (auto it = von; it != bis && nummer == keine_nummer; ++it)
    if (zustaende[it->second] == z) nummer = it->second;
  if (nummer == keine_nummer) {
    nummer = static_cast<std::uint32_t>(zustaende.size());
    zustaende.push_back(z);
    zustandsindex_.emplace(f.ergebnis(), nummer);
    // Its words for the fingerprints, kept by number (unless states were entered past here).
    if (abdruecke_.size() == nummer) {
      std::array<std::uint64_t, 2> w{};
      for (const bool text : {false, true}) {
        fingerabdruck a;
        zustand_abdrucken(a, z, text ? aufrufart::text : aufrufart::linie, false);
        w[text] = a.ergebnis();
      }
      abdruecke_.push_back(w);
    }
  }
  zuletzt_[zuletzt_frei_] = nummer;
  zuletzt_frei_ = (zuletzt_frei_ + 1) % zuletzt_anzahl;
  return nummer;
}

std::uint64_t leinwand::protokoll::zustandsabdruck(std::uint32_t nummer, bool text) const {
  if (nummer < abdruecke_.size()) return abdruecke_[nummer][text];
  fingerabdruck a;
  zustand_abdrucken(a, zustaende[nummer], text ? aufrufart::text : aufrufart::linie, false);
  return a.ergebnis();
}

bool leinwand::eintragen(aufrufart art, std::span<const double> werte, std::string_view text,
                         const QRectF* kasten, const zellenspeicher::zellgriff* zelle) {
  if (eingetragen_) return true;
  if (!protokoll_ && !beschraenkt_ && !vor_fremdem_) {
    ++fremde_;
    return true;
  }
  // The box in whole pixels within the bitmap; not a number: every pixel.
  const QRectF kf = kasten ? *kasten : kasten_fuer(art, werte);
  const double b = bild_ ? bild_->width() : 0, h = bild_ ? bild_->height() : 0;
  double l = kf.left(), o = kf.top(), r = kf.right(), u = kf.bottom();
  if (std::isnan(l) || std::isnan(o) || std::isnan(r) || std::isnan(u)) l = o = 0, r = b, u = h;
  QRect k;
  if (l < r && o < u) {
    const int x0 = static_cast<int>(std::clamp(std::floor(l), 0.0, b));
    const int y0 = static_cast<int>(std::clamp(std::floor(o), 0.0, h));
    const int x1 = static_cast<int>(std::clamp(std::ceil(r), static_cast<double>(x0), b));
    const int y1 = static_cast<int>(std::clamp(std::ceil(u), static_cast<double>(y0), h));
    k = QRect(x0, y0, x1 - x0, y1 - y0);
  }
  if (!protokoll_ && !beschraenkt_) {
    ++fremde_;
    protokoll& p = fremder_aufruf_;
    p.leeren();
    p.zustaende.push_back(z_);
    protokolleintrag e;
    e.links = k.left(), e.oben = k.top();
    e.rechts = k.isEmpty() ? k.left() : k.left() + k.width();
    e.unten = k.isEmpty() ? k.top() : k.top() + k.height();
    e.anzahl = static_cast<std::uint32_t>(werte.size());
    e.textlaenge = static_cast<std::uint32_t>(text.size());
    e.art = art;
    p.werte.assign(werte.begin(), werte.end());
    p.texte = text;
    p.eintraege.push_back(e);
    return vor_fremdem_(*this, p);
  }
  if (protokoll_) {
    // What decides the call's pixels: the call, pen and brush, its arguments, and for text
    // the font; equal fingerprints draw the same pixels.
    protokoll& p = *protokoll_;
    if (zustand_nummer_ == keine_nummer) zustand_nummer_ = p.zustand_nummer(z_);
    fingerabdruck f;
    f.zahl(static_cast<int>(art));
    f.zahl(p.zustandsabdruck(zustand_nummer_, art == aufrufart::text));
    for (const double v : werte) f.wert(v);
    if (art == aufrufart::text) f.text(text);
    protokolleintrag e;
    e.kennung = f.ergebnis();
    e.links = k.left(), e.oben = k.top();
    e.rechts = k.isEmpty() ? k.left() : k.left() + k.width();
    e.unten = k.isEmpty() ? k.top() : k.top() + k.height();
    e.werte = static_cast<std::uint32_t>(p.werte.size());
    e.anzahl = static_cast<std::uint32_t>(werte.size());
    e.text = static_cast<std::uint32_t>(p.texte.size());
    e.textlaenge = static_cast<std::uint32_t>(text.size());
    e.zustand = zustand_nummer_;
    e.art = art;
    if (zelle) e.zelle = *zelle;
    p.werte.insert(p.werte.end(), werte.begin(), werte.end());
    p.texte += text;
    p.eintraege.push_back(e);
    if (protokollart_ == protokollart::nur_eintragen) return false;
  }
  return kasten_zulassen(k);
}

std::uint32_t leinwand::protokollzustand() {
  if (zustand_nummer_ == keine_nummer) zustand_nummer_ = protokoll_->zustand_nummer(z_);
  return zustand_nummer_;
}

bool leinwand::kasten_zulassen(const QRect& kasten) const {
  return !beschraenkt_ || kasten.intersects(bereich_);
}

void leinwand::protokoll_beginnen(protokoll* ziel, protokollart art) {
  gesammelte_zeichnen();
  protokoll_ = art == protokollart::aus ? nullptr : ziel;
  protokollart_ = protokoll_ ? art : protokollart::aus;
  zustand_nummer_ = keine_nummer;
}

bool leinwand::flaeche_eintragen(std::uint32_t pixel, int oben, int unten) {
  if (!bild_) return true;
  const std::array<double, 4> w = {static_cast<double>(pixel), static_cast<double>(oben),
                                   static_cast<double>(unten), static_cast<double>(bild_->width())};
  const bool zeichnen = eintragen(aufrufart::flaeche, w);
  // What the caller draws itself comes after what waits.
  if (zeichnen) gesammelte_zeichnen();
  return zeichnen;
}

void leinwand::bereich_beschraenken(const QRect& bereich) {
  gesammelte_zeichnen();
  beschraenkt_ = true;
  bereich_ = bild_ ? bereich & bild_->rect() : QRect();
  if (bild_) maler_.setClipRect(bereich_);
}

void leinwand::bereich_freigeben() {
  gesammelte_zeichnen();
  beschraenkt_ = false;
  bereich_ = bild_ ? bild_->rect() : QRect();
  if (bild_) maler_.setClipping(false);
}

QRect leinwand::bereich() const { return bereich_; }

spanziel leinwand::beschraenktes_ziel() const {
  // Asked once for every shape of a restricted redraw: where a buffer stands for the area,
  // the image (whose pixel pointer checks for sharing on every call) is not asked at all.
  spanziel z;
  if (beschraenkt_ && puffer_) {
    z.pixel = puffer_->pixel;
    z.zeilenlaenge = puffer_->zeilenlaenge;
  } else {
    z = ziel_von(*bild_);
  }
  if (beschraenkt_) {
    z.erste_zeile = bereich_.top();
    z.hoehe = bereich_.isEmpty() ? z.erste_zeile : bereich_.top() + bereich_.height();
    z.erste_spalte = bereich_.left();
    z.breite = bereich_.isEmpty() ? z.erste_spalte : bereich_.left() + bereich_.width();
  }
  return z;
}

QRectF leinwand::kasten_fuer(aufrufart art, std::span<const double> w) const {
  // The hull of the first `n` values taken as points, widened by `rand`; not a number
  // where one is.
  const auto huelle = [&](std::size_t n, double rand) {
    double l = std::numeric_limits<double>::infinity(), o = l, r = -l, u = -l;
    for (std::size_t i = 0; i + 1 < n; i += 2) {
      if (std::isnan(w[i]) || std::isnan(w[i + 1])) {
        const double nan = std::numeric_limits<double>::quiet_NaN();
        return QRectF(nan, nan, nan, nan);
      }
      l = std::min(l, w[i]), r = std::max(r, w[i]);
      o = std::min(o, w[i + 1]), u = std::max(u, w[i + 1]);
    }
    return QRectF(QPointF(l - rand, o - rand), QPointF(r + rand, u + rand));
  };
  switch (art) {
    case aufrufart::flaeche: return QRectF(0, w[1], w[3], w[2] - w[1]);
    case aufrufart::pixel: return QRectF(w[0], w[1], 1, 1);
    case aufrufart::rechteck_fuellen: return huelle(4, 2);
    case aufrufart::bogen: return huelle(4, strichrand(z_.stift_breite));
    case aufrufart::text: return {};  // the cell's, given by the call
    default: return huelle(w.size(), strichrand(z_.stift_breite));
  }
}

template <class F>
void leinwand::formen(const protokoll& p, std::uint32_t i, F&& f) const {
  const protokolleintrag& e = p.eintraege[i];
  const double* w = p.werte.data() + e.werte;
  const malzustand& z = p.zustaende[e.zustand];
  const double rand = strichrand(z.stift_breite);
  const form kasten{form::art::kasten,
                    static_cast<double>(e.links),
                    static_cast<double>(e.oben),
                    static_cast<double>(e.rechts),
                    static_cast<double>(e.unten),
                    0};
  const auto kapsel = [&](double x1, double y1, double x2, double y2) {
    f(form{form::art::kapsel, x1, y1, x2, y2, rand});
  };
  const auto umriss = [&] {
    const double l = std::min(w[0], w[2]), r = std::max(w[0], w[2]);
    const double o = std::min(w[1], w[3]), u = std::max(w[1], w[3]);
    kapsel(l, o, r, o), kapsel(r, o, r, u), kapsel(r, u, l, u), kapsel(l, u, l, o);
  };
  if (e.leer()) return;
  switch (e.art) {
    case aufrufart::linie: kapsel(w[0], w[1], w[2], w[3]); return;
    case aufrufart::linienzug:
      for (std::uint32_t k = 0; k + 3 < e.anzahl; k += 2)
        kapsel(w[k], w[k + 1], w[k + 2], w[k + 3]);
      return;
    case aufrufart::rechteck:
      if (z.pinsel_voll) break;
      umriss();
      return;
    case aufrufart::rechteck_umriss: umriss(); return;
    case aufrufart::ellipse: {
      // An outlined circle is a ring; anything else its box.
      const double a = std::abs(w[2] - w[0]) / 2, b = std::abs(w[3] - w[1]) / 2;
      if (z.pinsel_voll || !(std::abs(a - b) <= 1e-6 * a)) break;
      f(form{form::art::ring, w[0] / 2 + w[2] / 2, w[1] / 2 + w[3] / 2, a - rand, a + rand, 0});
      return;
    }
    default: break;
  }
  f(kasten);
}

void leinwand::kacheln_markieren(const protokoll& p, std::uint32_t i, kachelmaske& maske) const {
  formen(p, i, [&](const form& f) {
    switch (f.art) {
      case form::art::kasten: maske.kasten(f.a, f.b, f.c, f.d); break;
      case form::art::kapsel: maske.kapsel(f.a, f.b, f.c, f.d, f.e); break;
      case form::art::ring: maske.ring(f.a, f.b, f.c, f.d); break;
    }
  });
}

bool leinwand::beruehrt(const protokoll& p, std::uint32_t i, const QRect& bereich) const {
  const protokolleintrag& e = p.eintraege[i];
  const double l = bereich.left(), o = bereich.top();
  const double r = l + bereich.width(), u = o + bereich.height();
  if (e.leer() || e.rechts <= l || e.links >= r || e.unten <= o || e.oben >= u) return false;
  bool ja = false;
  formen(p, i, [&](const form& f) {
    if (ja) return;
    switch (f.art) {
      case form::art::kasten: ja = true; return;  // the entry's box, tested above
      case form::art::kapsel: {
        // The segment clipped to the rectangle widened by the radius and a pixel.
        const double rand = f.e + 1;
        if (!std::isfinite(f.a) || !std::isfinite(f.b) || !std::isfinite(f.c) ||
            !std::isfinite(f.d)) {
          ja = true;
          return;
        }
        double t0 = 0, t1 = 1;
        const double dx = f.c - f.a, dy = f.d - f.b;
        const auto grenze = [&](double q, double d) {
          // q + d t >= 0 on the stretch kept.
          if (d == 0) return q >= 0;
          const double t = -q / d;
          if (d > 0)
            t0 = std::max(t0, t);
          else
            t1 = std::min(t1, t);
          return t0 <= t1;
        };
        ja = grenze(f.a - (l - rand), dx) && grenze((r + rand) - f.a, -dx) &&
             grenze(f.b - (o - rand), dy) && grenze((u + rand) - f.b, -dy);
        return;
      }
      case form::art::ring: {
        const double nx = std::clamp(f.a, l, r) - f.a, ny = std::clamp(f.b, o, u) - f.b;
        const double fx = std::max(std::abs(l - f.a), std::abs(r - f.a));
        const double fy = std::max(std::abs(o - f.b), std::abs(u - f.b));
        ja = std::hypot(nx, ny) <= f.d + 1 && std::hypot(fx, fy) >= f.c - 1;
        return;
      }
    }
  });
  return ja;
}

void leinwand::formen_merken(const protokoll& p) {
  formen_protokoll_ = &p;
  gemerkte_kapseln_.clear();
  if (++formstand_ == 0) {
    // Counted round: every call's stand is cleared, and counting starts over.
    gemerkte_aufrufe_.assign(gemerkte_aufrufe_.size(), gemerkter_aufruf{});
    formstand_ = 1;
  }
}

bool leinwand::gemerkt_zeichnen(const protokoll& p, std::uint32_t i) {
  if (gemerkte_aufrufe_.size() <= i)
    gemerkte_aufrufe_.resize(std::max<std::size_t>(i + 1, p.eintraege.size()));
  gemerkter_aufruf& a = gemerkte_aufrufe_[i];
  if (a.stand == formstand_) {
    if (!a.fertig) return false;
    const spanziel ziel = beschraenktes_ziel();
    for (std::uint32_t k = a.anfang; k < a.anfang + a.anzahl; ++k)
      kapsel_fuellen(ziel, gemerkte_kapseln_[k], a.wert);
    return true;
  }
  // Drawn the first time: its capsules are taken down as they are drawn.
  a = gemerkter_aufruf{};
  a.stand = formstand_;
  a.anfang = static_cast<std::uint32_t>(gemerkte_kapseln_.size());
  aufnahme_ = i;
  aufnahme_bereit_ = true;
  return false;
}

void leinwand::aufnahme_beginnen() {
  aufnahme_laeuft_ = aufnahme_bereit_;
  aufnahme_bereit_ = false;
  aufnahme_gemischt_ = false;
}

void leinwand::aufnahme_beenden() {
  if (!aufnahme_laeuft_) return;
  aufnahme_laeuft_ = false;
  gemerkter_aufruf& a = gemerkte_aufrufe_[aufnahme_];
  // Capsules of another value than the first would need their own.
  a.fertig = !aufnahme_gemischt_;
}

void leinwand::kapsel_aufnehmen(double x1, double y1, double x2, double y2, double radius,
                                std::uint32_t wert) {
  gemerkter_aufruf& a = gemerkte_aufrufe_[aufnahme_];
  if (a.anzahl == 0)
    a.wert = wert;
  else
    aufnahme_gemischt_ = aufnahme_gemischt_ || wert != a.wert;
  gemerkte_kapseln_.push_back(kapsel_merken(x1, y1, x2, y2, radius));
  ++a.anzahl;
  kapsel_fuellen(beschraenktes_ziel(), gemerkte_kapseln_.back(), wert);
}

void leinwand::nachzeichnen(const protokoll& p, std::uint32_t i) {
  if (!bild_) return;
  const protokolleintrag& e = p.eintraege[i];
  zustand_setzen(p.zustaende[e.zustand]);
  const double* w = p.werte.data() + e.werte;
  const auto ganz = [&](std::uint32_t k) { return static_cast<int>(w[k]); };
  // Its inner calls (a polyline's clipped pieces) belong to it, as when it was entered.
  const bool vorher = eingetragen_;
  eingetragen_ = true;
  if (formen_protokoll_ == &p && beschraenkt_ &&
      (e.art == aufrufart::linie || e.art == aufrufart::ellipse) && gemerkt_zeichnen(p, i)) {
    eingetragen_ = vorher;
    return;
  }
  switch (e.art) {
    case aufrufart::flaeche:
      kasten(0, ganz(1), bild_->width(), ganz(2), static_cast<std::uint32_t>(w[0]));
      break;
    case aufrufart::linie: linie_zeichnen(w[0], w[1], w[2], w[3]); break;
    case aufrufart::linienzug:
      zugpunkte_.clear();
      for (std::uint32_t k = 0; k + 1 < e.anzahl; k += 2) zugpunkte_.emplace_back(w[k], w[k + 1]);
      linienzug_zeichnen(zugpunkte_);
      break;
    case aufrufart::rechteck: rechteck_zeichnen(ganz(0), ganz(1), ganz(2), ganz(3)); break;
    case aufrufart::rechteck_umriss:
      rechteck_umriss_zeichnen(ganz(0), ganz(1), ganz(2), ganz(3));
      break;
    case aufrufart::rechteck_fuellen:
      rechteck_fuellen_zeichnen(ganz(0), ganz(1), ganz(2), ganz(3));
      break;
    case aufrufart::ellipse: ellipse_zeichnen(w[0], w[1], w[2], w[3]); break;
    case aufrufart::vieleck:
      eckpunkte_.clear();
      for (std::uint32_t k = 0; k + 1 < e.anzahl; k += 2)
        eckpunkte_.emplace_back(ganz(k), ganz(k + 1));
      vieleck_zeichnen(eckpunkte_);
      break;
    case aufrufart::bogen:
      bogen_zeichnen(ganz(0), ganz(1), ganz(2), ganz(3), ganz(4), ganz(5), ganz(6), ganz(7));
      break;
    case aufrufart::pixel: pixel_zeichnen(ganz(0), ganz(1), static_cast<farbwert>(w[2])); break;
    case aufrufart::text: {
      // The cell found when it was entered, while no cell has left the store since (its key
      // was the same state's and text's).
      if (textzelle* z = text_aus_vorrat() ? zellen_.wiederfinden(e.zelle) : nullptr) {
        text_zeichnen(ganz(0), ganz(1), zellweg(z, ganz(0), ganz(1)));
        break;
      }
      const std::string_view t(p.texte.data() + e.text, e.textlaenge);
      text_zeichnen(ganz(0), ganz(1), text_vorbereiten(ganz(0), ganz(1), t));
      break;
    }
  }
  // A call that drew otherwise than by capsules alone was not taken down (`fertig` stays
  // false): it is drawn as before wherever it is drawn again.
  aufnahme_bereit_ = false;
  eingetragen_ = vorher;
}

}  // namespace zirko
