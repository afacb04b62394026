#include "geometry/objects/leinwand.h"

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
#include "geometry/objects/spanraster.h"
#include "geometry/objects/spannen_lesen.h"
#include "platform/gui/farben.h"
#include "platform/gui/schriften.h"
#include "platform/kern/text_1252.h"

namespace zirko {

namespace {

// Coordinates other than line ends are clamped to this before they reach QPainter.
constexpr int koordinaten_grenze = 1 << 20;
// Ellipses whose box reaches beyond this are drawn as polylines of their visible arcs.
constexpr double ellipsen_grenze = 4194304.0;  // 2^22
// Bitmap dots per metre for 96 dpi.
constexpr int punkte_pro_meter = 3780;

constexpr double pi = std::numbers::pi;

int begrenzt(int v) { return std::clamp(v, -koordinaten_grenze, koordinaten_grenze); }

// The cell a text's line takes: a margin left and right (`rand_x`) and above and below
// (`rand_y`), since the painter's glyphs may reach beyond the line (italic and bold ones to
// the right, some to the left, marks above), and the height with both margins.
struct zellrahmen {
  int rand_x, rand_y, hoehe;
};
zellrahmen zellrahmen_fuer(int zeilenhoehe) {
  const int rand_y = zeilenhoehe / 8 + 2;
  return {zeilenhoehe / 4 + 2, rand_y, zeilenhoehe + 2 * rand_y};
}

QColor farbe(farbwert f) { return farbe_als_qcolor(f); }

// The screen look of the patterned pens in screen pixels (dash, gap, ...), as the
// system's cosmetic pens draw them.
std::span<const double> muster_fuer(int stiftstil) {
  static constexpr std::array<double, 2> strich = {18, 6};
  static constexpr std::array<double, 2> punkt = {3, 3};
  static constexpr std::array<double, 4> strichpunkt = {9, 6, 3, 6};
  static constexpr std::array<double, 6> strichpunktpunkt = {9, 3, 3, 3, 3, 3};
  switch (stiftstil) {
    case stiftstil_strich: return strich;
    case stiftstil_punkt: return punkt;
    case stiftstil_strichpunkt: return strichpunkt;
    case stiftstil_strichpunktpunkt: return strichpunktpunkt;
    default: return {};
  }
}

// The pattern in multiples of the pen width (what QPen wants). Each dash is shortened and
// each gap lengthened by the width, because the round caps add half a width at both ends
// of every dash; so the gaps stay open and the pattern keeps its bitmap-pixel length.
QList<qreal> strichmuster(int stiftstil, int breite, double& periode) {
  QList<qreal> muster;
  periode = 0;
  const auto basis = muster_fuer(stiftstil);
  for (std::size_t i = 0; i < basis.size(); ++i) {
    const double bildpunkte = basis[i] * ueberabtastung;
    const double laenge = i % 2 == 0 ? std::max(bildpunkte - breite, 1.0) : bildpunkte + breite;
    muster.append(laenge / breite);
    periode += laenge / breite;
  }
  return muster;
}

bool gemustert(int stiftstil) { return !muster_fuer(stiftstil).empty(); }

spanziel ziel_von(QImage& bild) {
  spanziel z;
  z.pixel = reinterpret_cast<std::uint32_t*>(bild.bits());
  z.zeilenlaenge = bild.bytesPerLine() / 4;
  z.breite = bild.width();
  z.hoehe = bild.height();
  return z;
}

}  // namespace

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
}

std::uint32_t leinwand::protokoll::zustand_nummer(const malzustand& z) {
  fingerabdruck f;
  f.zahl(z.stift_farbe), f.zahl(z.stift_breite), f.zahl(z.stift_stil);
  f.zahl(static_cast<int>(z.stift_modus)), f.zahl(z.pinsel_farbe), f.zahl(unsigned{z.pinsel_voll});
  f.text(z.schrift.name), f.zahl(z.schrift.groesse), f.zahl(z.schrift.farbe);
  f.zahl(z.schrift.fett * 1u + z.schrift.kursiv * 2u + z.schrift.unterstrichen * 4u);
  const auto [von, bis] = zustandsindex_.equal_range(f.ergebnis());
  for (auto it = von; it != bis; ++it)
    if (zustaende[it->second] == z) return it->second;
  const auto nummer = static_cast<std::uint32_t>(zustaende.size());
  zustaende.push_back(z);
  zustandsindex_.emplace(f.ergebnis(), nummer);
  return nummer;
}

bool leinwand::eintragen(aufrufart art, std::span<const double> werte, std::string_view text,
                         const QRectF* kasten) {
  if (eingetragen_) return true;
  if (!protokoll_ && !beschraenkt_) {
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
  if (protokoll_) {
    // What decides the call's pixels: the call, pen and brush, its arguments, and for text
    // the font; equal fingerprints draw the same pixels.
    fingerabdruck f;
    f.zahl(static_cast<int>(art));
    f.zahl(z_.stift_farbe), f.zahl(z_.stift_breite), f.zahl(z_.stift_stil);
    f.zahl(static_cast<int>(z_.stift_modus));
    f.zahl(z_.pinsel_voll ? z_.pinsel_farbe : 0xFFFFFFFFu);
    f.zahl(eigenes_raster_ * 1u + text_vorrat_ * 2u);
    for (const double v : werte) f.wert(v);
    if (art == aufrufart::text) {
      f.text(text), f.text(z_.schrift.name);
      f.zahl(static_cast<std::uint32_t>(z_.schrift.groesse)), f.zahl(z_.schrift.farbe);
      f.zahl(z_.schrift.fett * 1u + z_.schrift.kursiv * 2u + z_.schrift.unterstrichen * 4u);
    }
    protokoll& p = *protokoll_;
    if (zustand_nummer_ == keine_nummer) zustand_nummer_ = p.zustand_nummer(z_);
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
    p.werte.insert(p.werte.end(), werte.begin(), werte.end());
    p.texte += text;
    p.eintraege.push_back(e);
    if (protokollart_ == protokollart::nur_eintragen) return false;
  }
  return kasten_zulassen(k);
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
                                   static_cast<double>(unten),
                                   static_cast<double>(bild_->width())};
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
  spanziel z = ziel_von(*bild_);
  if (beschraenkt_) {
    z.erste_zeile = bereich_.top();
    z.hoehe = bereich_.isEmpty() ? z.erste_zeile : bereich_.top() + bereich_.height();
    z.erste_spalte = bereich_.left();
    z.breite = bereich_.isEmpty() ? z.erste_spalte : bereich_.left() + bereich_.width();
  }
  return z;
}

namespace {

// How far a pen's pixels can lie from its path: half its width, and a margin for the
// painter's rounding of odd widths, its curves and its caps.
double strichrand(int breite) { return breite / 2.0 + 3; }

}  // namespace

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
  const form kasten{form::art::kasten, static_cast<double>(e.links), static_cast<double>(e.oben),
                    static_cast<double>(e.rechts), static_cast<double>(e.unten), 0};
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
      for (std::uint32_t k = 0; k + 3 < e.anzahl; k += 2) kapsel(w[k], w[k + 1], w[k + 2], w[k + 3]);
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
          // q + d t >= 0 on the part kept.
          if (d == 0) return q >= 0;
          const double t = -q / d;
          if (d > 0) t0 = std::max(t0, t);
          else t1 = std::min(t1, t);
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

void leinwand::nachzeichnen(const protokoll& p, std::uint32_t i) {
  if (!bild_) return;
  const protokolleintrag& e = p.eintraege[i];
  zustand_setzen(p.zustaende[e.zustand]);
  const double* w = p.werte.data() + e.werte;
  const auto ganz = [&](std::uint32_t k) { return static_cast<int>(w[k]); };
  // Its inner calls (a polyline's clipped pieces) belong to it, as when it was entered.
  const bool vorher = eingetragen_;
  eingetragen_ = true;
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
      for (std::uint32_t k = 0; k + 1 < e.anzahl; k += 2) eckpunkte_.emplace_back(ganz(k), ganz(k + 1));
      vieleck_zeichnen(eckpunkte_);
      break;
    case aufrufart::bogen:
      bogen_zeichnen(ganz(0), ganz(1), ganz(2), ganz(3), ganz(4), ganz(5), ganz(6), ganz(7));
      break;
    case aufrufart::pixel:
      pixel_zeichnen(ganz(0), ganz(1), static_cast<farbwert>(w[2]));
      break;
    case aufrufart::text: {
      const std::string_view t(p.texte.data() + e.text, e.textlaenge);
      text_zeichnen(ganz(0), ganz(1), text_vorbereiten(ganz(0), ganz(1), t));
      break;
    }
  }
  eingetragen_ = vorher;
}

leinwand::leinwand() {
  z_.schrift.name = einstellungen().beschriftung_schriftname;
  if (z_.schrift.name.empty()) z_.schrift.name = "Arial";
}

leinwand::~leinwand() {
  if (maler_.isActive()) maler_.end();
  if (zellmaler_.isActive()) zellmaler_.end();
}

void leinwand::bitmap_setzen(QImage* bild) {
  gesammelte_zeichnen();
  if (maler_.isActive()) maler_.end();
  bild_ = nullptr;
  ++fremde_;
  beschraenkt_ = false;
  bereich_ = QRect();
  if (!bild || bild->isNull()) return;
  bild->setDotsPerMeterX(punkte_pro_meter);
  bild->setDotsPerMeterY(punkte_pro_meter);
  if (!maler_.begin(bild)) return;
  bild_ = bild;
  bereich_ = bild->rect();
  maler_.setRenderHint(QPainter::Antialiasing, false);
  maler_.setRenderHint(QPainter::TextAntialiasing, false);
  maler_stift_ = maler_stift::unbekannt;
  pinsel_geaendert_ = true;
  modus_geaendert_ = true;
  schrift_geaendert_ = true;
}

// --- State -----------------------------------------------------------------------------

int leinwand::bildbreite(int nutzerbreite) {
  const std::int64_t b = std::int64_t{nutzerbreite} * ueberabtastung;
  return static_cast<int>(std::clamp<std::int64_t>(b, 1, max_stiftbreite));
}

void leinwand::stift_setzen(farbwert farbe, int bildpunkte, int stiftstil, stiftmodus modus) {
  stift_farbe_setzen(farbe);
  stift_breite_setzen(bildpunkte);
  stift_stil_setzen(stiftstil);
  stift_modus_setzen(modus);
}

void leinwand::nutzerstift_setzen(farbwert farbe, int breite, int stiftstil, stiftmodus modus) {
  stift_setzen(farbe, bildbreite(breite), stiftstil, modus);
}

void leinwand::stift_farbe_setzen(farbwert farbe) {
  if (farbe == z_.stift_farbe) return;
  z_.stift_farbe = farbe;
  maler_stift_ = maler_stift::unbekannt;
  zustand_nummer_ = keine_nummer;
}

void leinwand::stift_breite_setzen(int bildpunkte) {
  const int b = std::clamp(bildpunkte, 1, max_stiftbreite);
  if (b == z_.stift_breite) return;
  z_.stift_breite = b;
  maler_stift_ = maler_stift::unbekannt;
  zustand_nummer_ = keine_nummer;
}

void leinwand::stift_stil_setzen(int stiftstil) {
  if (!gemustert(stiftstil)) stiftstil = stiftstil_durchgezogen;
  if (stiftstil == z_.stift_stil) return;
  z_.stift_stil = stiftstil;
  maler_stift_ = maler_stift::unbekannt;
  zustand_nummer_ = keine_nummer;
}

void leinwand::stift_modus_setzen(stiftmodus modus) {
  if (modus == z_.stift_modus) return;
  z_.stift_modus = modus;
  modus_geaendert_ = true;
  zustand_nummer_ = keine_nummer;
}

void leinwand::pinsel_setzen(farbwert farbe) {
  if (z_.pinsel_voll && farbe == z_.pinsel_farbe) return;
  z_.pinsel_voll = true;
  z_.pinsel_farbe = farbe;
  pinsel_geaendert_ = true;
  zustand_nummer_ = keine_nummer;
}

void leinwand::pinsel_leeren() {
  if (!z_.pinsel_voll) return;
  z_.pinsel_voll = false;
  pinsel_geaendert_ = true;
  zustand_nummer_ = keine_nummer;
}

void leinwand::schrift_name_setzen(std::string_view name) {
  if (name == z_.schrift.name) return;
  z_.schrift.name = std::string(name);
  schrift_geaendert_ = true;
  zustand_nummer_ = keine_nummer;
}

void leinwand::schrift_groesse_setzen(int punkte) {
  if (punkte == z_.schrift.groesse) return;
  z_.schrift.groesse = punkte;
  schrift_geaendert_ = true;
  zustand_nummer_ = keine_nummer;
}

void leinwand::schrift_nutzergroesse_setzen(int punkte) {
  const std::int64_t p = std::int64_t{punkte} * ueberabtastung;
  schrift_groesse_setzen(static_cast<int>(std::clamp<std::int64_t>(p, -1000000, 1000000)));
}

void leinwand::schrift_farbe_setzen(farbwert farbe) {
  if (farbe == z_.schrift.farbe) return;
  z_.schrift.farbe = farbe;
  if (maler_stift_ == maler_stift::text) maler_stift_ = maler_stift::unbekannt;
  zustand_nummer_ = keine_nummer;
}

void leinwand::schrift_stil_setzen(bool fett, bool kursiv, bool unterstrichen) {
  if (fett == z_.schrift.fett && kursiv == z_.schrift.kursiv && unterstrichen == z_.schrift.unterstrichen)
    return;
  z_.schrift.fett = fett;
  z_.schrift.kursiv = kursiv;
  z_.schrift.unterstrichen = unterstrichen;
  schrift_geaendert_ = true;
  zustand_nummer_ = keine_nummer;
}

void leinwand::schrift_setzen(const schrift_angaben& s) {
  schrift_name_setzen(s.name);
  schrift_groesse_setzen(s.groesse);
  schrift_farbe_setzen(s.farbe);
  schrift_stil_setzen(s.fett, s.kursiv, s.unterstrichen);
}

void leinwand::zustand_setzen(const malzustand& z) {
  // Through the setters, which tell the painter what changed.
  stift_setzen(z.stift_farbe, z.stift_breite, z.stift_stil, z.stift_modus);
  if (z.pinsel_voll)
    pinsel_setzen(z.pinsel_farbe);
  else
    pinsel_leeren();
  if (z_.pinsel_farbe != z.pinsel_farbe) {
    // A clear brush keeps the colour it had; drawn with it again later, it is the colour.
    z_.pinsel_farbe = z.pinsel_farbe;
    pinsel_geaendert_ = true;
    zustand_nummer_ = keine_nummer;
  }
  schrift_setzen(z.schrift);
}

int leinwand::pixelgroesse(int punkte) {
  const double px = std::round(static_cast<double>(punkte) * 96.0 / 72.0);
  return static_cast<int>(std::clamp(px, 1.0, 1000.0));
}

// --- Applying the state to the painter ----------------------------------------------

void leinwand::stift_anwenden(double strichversatz) {
  gesammelte_zeichnen();  // every painter drawing comes here first
  if (modus_geaendert_) {
    maler_.setCompositionMode(z_.stift_modus == stiftmodus::nicht_xor
                                  ? QPainter::RasterOp_NotSourceXorDestination
                                  : QPainter::CompositionMode_SourceOver);
    modus_geaendert_ = false;
  }
  if (maler_stift_ == maler_stift::linie && strichversatz == maler_versatz_) return;
  maler_.setPen(linienstift(strichversatz));
  maler_stift_ = maler_stift::linie;
  maler_versatz_ = strichversatz;
}

QPen leinwand::linienstift(double strichversatz) const {
  QPen stift(farbe(z_.stift_farbe));
  stift.setWidth(z_.stift_breite);
  stift.setCapStyle(Qt::RoundCap);
  stift.setJoinStyle(Qt::RoundJoin);
  if (gemustert(z_.stift_stil)) {
    double periode = 0;
    stift.setDashPattern(strichmuster(z_.stift_stil, z_.stift_breite, periode));
    if (strichversatz != 0 && periode > 0)
      stift.setDashOffset(std::fmod(strichversatz / z_.stift_breite, periode));
  } else {
    stift.setStyle(Qt::SolidLine);
  }
  return stift;
}

void leinwand::pinsel_anwenden() {
  if (modus_geaendert_) stift_anwenden(maler_versatz_);
  if (!pinsel_geaendert_) return;
  if (z_.pinsel_voll)
    maler_.setBrush(QBrush(farbe(z_.pinsel_farbe)));
  else
    maler_.setBrush(Qt::NoBrush);
  pinsel_geaendert_ = false;
}

void leinwand::schrift_anwenden() {
  if (!schrift_geaendert_ && schrift_qt_) return;
  schriften_einrichten();
  QFont f(aus_1252(z_.schrift.name));
  f.setPixelSize(pixelgroesse(z_.schrift.groesse));
  f.setBold(z_.schrift.fett);
  f.setItalic(z_.schrift.kursiv);
  f.setUnderline(z_.schrift.unterstrichen);
  f.setStyleStrategy(QFont::NoAntialias);
  schrift_qt_ = f;
  ++schrift_nummer_;
  metrik_.reset();
  schrift_geaendert_ = false;
  if (bild_) maler_.setFont(f);
}

const QFontMetrics* leinwand::metrik() {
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

// --- Lines -----------------------------------------------------------------------------

// Clips the segment to the bitmap plus the margin. Works from the end nearer the bitmap
// so that a far end loses no precision where the line is visible; `versatz` is how far
// the drawn start lies from the given start (for the dash phase).
bool leinwand::beschneiden(double& x1, double& y1, double& x2, double& y2, double& versatz) const {
  if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return false;
  const long double links = -rand, oben = -rand;
  const long double rechts = static_cast<long double>(bild_->width()) + rand;
  const long double unten = static_cast<long double>(bild_->height()) + rand;

  const auto ferne = [&](long double x, long double y) {
    return std::max({links - x, x - rechts, oben - y, y - unten, 0.0L});
  };
  const bool getauscht = ferne(x2, y2) < ferne(x1, y1);
  long double px = getauscht ? x2 : x1, py = getauscht ? y2 : y1;
  const long double dx = (getauscht ? x1 : x2) - px;
  const long double dy = (getauscht ? y1 : y2) - py;

  long double t0 = 0, t1 = 1;
  const auto grenze = [&](long double p, long double q) {
    // p * t <= q must hold on the drawn part.
    if (p == 0) return q >= 0;
    const long double t = q / p;
    if (p < 0) {
      if (t > t1) return false;
      t0 = std::max(t0, t);
    } else {
      if (t < t0) return false;
      t1 = std::min(t1, t);
    }
    return true;
  };
  if (!grenze(-dx, px - links) || !grenze(dx, rechts - px) || !grenze(-dy, py - oben) ||
      !grenze(dy, unten - py))
    return false;
  if (t0 > t1) return false;

  const long double ax = px + t0 * dx, ay = py + t0 * dy;
  const long double bx = px + t1 * dx, by = py + t1 * dy;
  const long double laenge = std::sqrt(dx * dx + dy * dy);
  if (getauscht) {
    // Drawn from the given start (the far end): it lies at t = 1.
    x1 = static_cast<double>(bx);
    y1 = static_cast<double>(by);
    x2 = static_cast<double>(ax);
    y2 = static_cast<double>(ay);
    versatz = static_cast<double>((1 - t1) * laenge);
  } else {
    x1 = static_cast<double>(ax);
    y1 = static_cast<double>(ay);
    x2 = static_cast<double>(bx);
    y2 = static_cast<double>(by);
    versatz = static_cast<double>(t0 * laenge);
  }
  if (!std::isfinite(versatz)) versatz = 0;
  return true;
}

// The own rasteriser draws what the painter would within its outline noise: a copying
// pen of even width (the painter shifts odd widths by half a pixel) on a 32-bit bitmap.
bool leinwand::eigenes_raster() const {
  return eigenes_raster_ && bild_ && z_.stift_modus == stiftmodus::kopieren &&
         z_.stift_breite % 2 == 0 && bild_->format() == QImage::Format_RGB32;
}

void leinwand::kapsel(double x1, double y1, double x2, double y2, double radius,
                      std::uint32_t wert) {
  if (!verteiler_ || beschraenkt_) {
    kapsel_fuellen(beschraenktes_ziel(), x1, y1, x2, y2, radius, wert);
    return;
  }
  sammeln({auftragsart::kapsel, x1, y1, x2, y2, radius, wert, std::min(y1, y2) - radius,
           std::max(y1, y2) + radius});
}

void leinwand::ring(double mx, double my, double radius, double halbe_breite,
                    std::uint32_t wert) {
  if (!verteiler_ || beschraenkt_) {
    ring_fuellen(beschraenktes_ziel(), mx, my, radius, halbe_breite, wert);
    return;
  }
  const double aussen = radius + halbe_breite;
  sammeln({auftragsart::ring, mx, my, radius, halbe_breite, 0, wert, my - aussen, my + aussen});
}

void leinwand::kasten(int x0, int y0, int x1, int y1, std::uint32_t wert) {
  if (!verteiler_ || beschraenkt_) {
    kasten_fuellen(beschraenktes_ziel(), x0, y0, x1, y1, wert);
    return;
  }
  sammeln({auftragsart::kasten, static_cast<double>(x0), static_cast<double>(y0),
           static_cast<double>(x1), static_cast<double>(y1), 0, wert, static_cast<double>(y0),
           static_cast<double>(y1)});
}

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

namespace {

// Where the boxes of later labels cover a band, in tiles of 8 rows and 64 columns from the
// band's first row and the bitmap's first column: a tile counts as covered once a single
// box covers all of it (a tile under the edges of two boxes does not count, which only
// leaves less out). A tile row's bits are `woerter` words.
struct kacheldeckel {
  static constexpr int zeilen = 8, spalten = 64;
  int erste = 0, hoehe = 0, breite = 0, woerter = 0;
  std::vector<std::uint64_t> bits;

  void anlegen(int erste_zeile, int bis_zeile, int bitmapbreite) {
    erste = erste_zeile;
    hoehe = bis_zeile;
    breite = bitmapbreite;
    woerter = (breite + spalten * 64 - 1) / (spalten * 64);
    const int gruppen = (hoehe - erste + zeilen - 1) / zeilen;
    bits.assign(static_cast<std::size_t>(gruppen) * static_cast<std::size_t>(woerter), 0);
  }
  std::uint64_t* gruppe(int g) {
    return bits.data() + static_cast<std::size_t>(g) * static_cast<std::size_t>(woerter);
  }

  // The box's columns l .. r-1 in rows o .. u-1, all within the band and the bitmap.
  void decken(int l, int o, int r, int u) {
    const int g0 = (o - erste + zeilen - 1) / zeilen;
    const int g1 = u == hoehe ? (hoehe - erste + zeilen - 1) / zeilen : (u - erste) / zeilen;
    const int k0 = (l + spalten - 1) / spalten;
    const int k1 = r == breite ? (breite + spalten - 1) / spalten : r / spalten;
    if (g0 >= g1 || k0 >= k1) return;
    for (int g = g0; g < g1; ++g) {
      std::uint64_t* w = gruppe(g);
      for (int k = k0; k < k1;) {
        const int bit = k % 64, n = std::min(k1 - k, 64 - bit);
        w[k / 64] |= (n == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << n) - 1)) << bit;
        k += n;
      }
    }
  }

  // What tile row g leaves free of columns von .. bis-1: one run from the first free tile's
  // start to the last one's end, within von .. bis-1.
  std::array<int, 2> frei(int g, int von, int bis) {
    const std::uint64_t* w = gruppe(g);
    const int k0 = von / spalten, k1 = (bis - 1) / spalten;
    const auto offen = [&](int k) { return !(w[k / 64] >> (k % 64) & 1); };
    int a = k0;
    while (a <= k1 && !offen(a)) {
      const std::uint64_t rest = ~w[a / 64] >> (a % 64);
      a = rest ? a + std::countr_zero(rest) : (a / 64 + 1) * 64;
    }
    if (a > k1) return {von, von};
    int e = k1;
    while (!offen(e)) {
      const std::uint64_t rest = ~w[e / 64] << (63 - e % 64);
      e = rest ? e - std::countl_zero(rest) : e / 64 * 64 - 1;
    }
    return {std::max(von, a * spalten), std::min(bis, (e + 1) * spalten)};
  }
};

}  // namespace

// A cell set from glyph images: the brush's box, then every glyph's runs over it, all
// clipped to the cell and to rows erste_zeile .. hoehe-1 of the target (and with `frei` to
// the columns each of its tile rows leaves free).
void leinwand::gesetzte_zelle_kopieren(const spanziel& ziel, int x, int y, const textzelle& z,
                                       const spalten* frei) {
  const int y0 = std::max(y, ziel.erste_zeile), y1 = std::min(y + z.hoehe, ziel.hoehe);
  const int x0 = std::max(x, ziel.erste_spalte), x1 = std::min(x + z.breite, ziel.breite);
  if (y0 >= y1 || x0 >= x1) return;
  const auto zeile = [&](int r) {
    return ziel.pixel + static_cast<std::ptrdiff_t>(r) * ziel.zeilenlaenge;
  };
  // `frei` starts at the tile row of the cell's first row in the target.
  const int erste_gruppe = (y0 - ziel.erste_zeile) / kacheldeckel::zeilen;
  const auto spalten_von = [&](int r) {
    return frei ? frei[(r - ziel.erste_zeile) / kacheldeckel::zeilen - erste_gruppe]
                : spalten{x0, x1};
  };
  if (!z.pinselkasten.isEmpty()) {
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
    auto lauf = b.laeufe.begin();
    const auto ende = b.laeufe.end();
    // The glyph's runs are in row order; a band may start within the glyph.
    if (gy + b.oben < y0)
      lauf = std::partition_point(lauf, ende, [&](const auto& l) { return gy + l[0] < y0; });
    if (gx + b.links >= x0 && gx + b.rechts <= x1 && gy + b.unten <= y1) {
      // Within the cell and the target, the common case: no clipping.
      for (; lauf != ende; ++lauf) {
        std::uint32_t* const p = zeile(gy + (*lauf)[0]) + gx;
        kurzen_lauf_fuellen(p + (*lauf)[1], p + (*lauf)[2], wert);
      }
      continue;
    }
    for (; lauf != ende && gy + (*lauf)[0] < y1; ++lauf) {
      const int von = std::max(gx + (*lauf)[1], x0), bis = std::min(gx + (*lauf)[2], x1);
      std::uint32_t* const p = zeile(gy + (*lauf)[0]);
      if (von < bis) lauf_fuellen(p + von, p + bis, wert);
    }
  }
}

// Labels on an opaque box are copied only where no later label's box covers them, in a
// band whose boxes add up to more than four times its area (a dense scene of labelled
// points writes each pixel dozens of times over, at large sizes most of a redraw; where
// the boxes lie side by side, the walk would cost more than it leaves out): the band's labels
// are walked back to front first, each noting per row the columns the later boxes leave
// free, and then everything is drawn front to back. A pixel left out is one a later box
// writes over, and whatever follows that box is drawn as before: the picture stays.
void leinwand::band_zeichnen(const spanziel& ziel, std::size_t von, std::size_t bis) const {
  const auto gesetzt = [&](std::size_t k) -> const spanauftrag* {
    const spanauftrag& s = auftraege_[band_auftraege_[k]];
    return s.art == auftragsart::text && s.zelle->gesetzt ? &s : nullptr;
  };
  // The box of a label in the band's rows and the bitmap's columns.
  const auto kasten_von = [&](const spanauftrag& s) {
    const QRect& k = s.zelle->pinselkasten;
    const int x = static_cast<int>(s.a), y = static_cast<int>(s.b);
    return std::array<int, 4>{std::max(x + k.left(), 0), std::max(y + k.top(), ziel.erste_zeile),
                              std::min(x + k.left() + k.width(), ziel.breite),
                              std::min(y + k.top() + k.height(), ziel.hoehe)};
  };
  std::int64_t kastenpixel = 0;
  for (std::size_t k = von; k < bis; ++k)
    if (const spanauftrag* s = gesetzt(k); s && !s->zelle->pinselkasten.isEmpty()) {
      const auto [l, o, r, u] = kasten_von(*s);
      if (l < r && o < u) kastenpixel += std::int64_t{r - l} * (u - o);
    }
  if (kastenpixel <= 4 * std::int64_t{ziel.breite} * (ziel.hoehe - ziel.erste_zeile)) {
    for (std::size_t k = von; k < bis; ++k)
      auftrag_ausfuehren(ziel, auftraege_[band_auftraege_[k]]);
    return;
  }
  constexpr std::uint32_t ganz = std::numeric_limits<std::uint32_t>::max();
  constexpr std::uint32_t verdeckt_ganz = ganz - 1;
  thread_local kacheldeckel deckel;
  thread_local std::vector<spalten> frei;
  thread_local std::vector<std::uint32_t> anfang;
  deckel.anlegen(ziel.erste_zeile, ziel.hoehe, ziel.breite);
  frei.clear();
  anfang.assign(bis - von, ganz);
  std::uint64_t verdeckt = 0;
  for (std::size_t k = bis; k-- > von;) {
    const spanauftrag* s = gesetzt(k);
    if (!s) continue;
    const textzelle& z = *s->zelle;
    const int x = static_cast<int>(s->a), y = static_cast<int>(s->b);
    const int y0 = std::max(y, ziel.erste_zeile), y1 = std::min(y + z.hoehe, ziel.hoehe);
    const int x0 = std::max(x, ziel.erste_spalte), x1 = std::min(x + z.breite, ziel.breite);
    if (y0 >= y1 || x0 >= x1) continue;
    // The cell's rows by tile rows: a cell nothing covers is copied as it is, and one
    // wholly covered is left out altogether.
    const std::size_t erstes = frei.size();
    bool sichtbar = false, offen = true;
    const int g1 = (y1 - 1 - ziel.erste_zeile) / kacheldeckel::zeilen;
    for (int g = (y0 - ziel.erste_zeile) / kacheldeckel::zeilen; g <= g1; ++g) {
      const auto [l, h] = deckel.frei(g, x0, x1);
      frei.push_back({l, h});
      sichtbar = sichtbar || l < h;
      offen = offen && l == x0 && h == x1;
    }
    if (offen) {
      frei.resize(erstes);
    } else if (sichtbar) {
      anfang[k - von] = static_cast<std::uint32_t>(erstes);
    } else {
      anfang[k - von] = verdeckt_ganz;
      frei.resize(erstes);
      ++verdeckt;
    }
    if (z.pinselkasten.isEmpty()) continue;
    const auto [l, o, r, u] = kasten_von(*s);
    if (l < r && o < u) deckel.decken(l, o, r, u);
  }
  for (std::size_t k = von; k < bis; ++k) {
    const spanauftrag& s = auftraege_[band_auftraege_[k]];
    const std::uint32_t a = anfang[k - von];
    if (a == ganz) {
      auftrag_ausfuehren(ziel, s);
    } else if (a != verdeckt_ganz) {
      gesetzte_zelle_kopieren(ziel, static_cast<int>(s.a), static_cast<int>(s.b), *s.zelle,
                              frei.data() + a);
    }
  }
  verdeckte_zellen_.fetch_add(verdeckt, std::memory_order_relaxed);
}

void leinwand::auftrag_ausfuehren(const spanziel& ziel, const spanauftrag& s) {
  switch (s.art) {
    case auftragsart::kapsel: kapsel_fuellen(ziel, s.a, s.b, s.c, s.d, s.e, s.wert); break;
    case auftragsart::ring: ring_fuellen(ziel, s.a, s.b, s.c, s.d, s.wert); break;
    case auftragsart::text:
      zelle_kopieren(ziel, static_cast<int>(s.a), static_cast<int>(s.b), *s.zelle);
      break;
    case auftragsart::kasten:
      kasten_fuellen(ziel, static_cast<int>(s.a), static_cast<int>(s.b), static_cast<int>(s.c),
                     static_cast<int>(s.d), s.wert);
      break;
  }
}

void leinwand::sammeln(const spanauftrag& s) {
  if (auftraege_.empty()) auftraege_.reserve(auftraege_hoechstens);
  auftraege_.push_back(s);
  if (s.art == auftragsart::text && s.zelle->gesetzt)
    kastenpixel_ += std::int64_t{s.zelle->pinselkasten.width()} * s.zelle->pinselkasten.height();
  if (auftraege_.size() < auftraege_hoechstens) return;
  const bool dicht = bild_ && kastenpixel_ >= std::int64_t{bild_->width()} * bild_->height();
  if (!dicht || auftraege_.size() >= auftraege_dicht_hoechstens) gesammelte_zeichnen();
}

void leinwand::sammeln_beginnen(bandverteiler verteiler) {
  gesammelte_zeichnen();
  verteiler_ = verteiler;
  ++ziehung_;
}

bool leinwand::sammeln_beenden(bandende nachher, void* daten) {
  const bool reichen = nachher && bild_ && verteiler_;
  gesammelte_zeichnen(reichen ? nachher : nullptr, daten);
  verteiler_ = nullptr;
  return reichen;
}

void leinwand::bandhoehe_setzen(int zeilen) {
  gesammelte_zeichnen();
  bandhoehe_ = (std::clamp(zeilen, 1, 1 << 20) + 3) / 4 * 4;
}

void leinwand::gesammelte_zeichnen(bandende nachher, void* daten) {
  if (auftraege_.empty() && !nachher) return;
  ++ziehung_;  // no cell used so far waits any more
  kastenpixel_ = 0;
  if (!bild_ || !verteiler_) {
    auftraege_.clear();
    return;
  }
  const int band = bandhoehe_;
  const spanziel ganz = ziel_von(*bild_);
  // A few small shapes (a point's symbol before its label) cost less than waking the
  // threads: they are drawn here, whole, with the same result.
  constexpr double wenige_zeilen = 512;
  double zeilen = 0;
  // A shape above or below the bitmap counts no rows, not fewer than none: otherwise a
  // scene whose objects lie mostly off the drawing would always be drawn on one thread.
  for (const spanauftrag& s : auftraege_)
    zeilen += std::max(std::min(s.unten, static_cast<double>(ganz.hoehe)) - std::max(s.oben, 0.0),
                       0.0);
  if (!nachher && zeilen < wenige_zeilen) {
    for (const spanauftrag& s : auftraege_) auftrag_ausfuehren(ganz, s);
    auftraege_.clear();
    return;
  }
  // Each band visits only the shapes that reach into it (a scene of many small shapes
  // would otherwise pass over all of them once per band): a shape's rows have their
  // centres in [oben, unten], so they lie in the bands of oben .. unten.
  const int baender = (ganz.hoehe + band - 1) / band;
  const auto band_von = [&](double y, int sonst) {
    if (std::isnan(y)) return sonst;
    return static_cast<int>(std::clamp(std::floor(y / band), 0.0, baender - 1.0));
  };
  band_anfang_.assign(static_cast<std::size_t>(baender) + 1, 0);
  for (const spanauftrag& s : auftraege_) {
    const int b1 = band_von(s.unten, baender - 1);
    for (int b = band_von(s.oben, 0); b <= b1; ++b) ++band_anfang_[static_cast<std::size_t>(b) + 1];
  }
  for (std::size_t b = 1; b < band_anfang_.size(); ++b) band_anfang_[b] += band_anfang_[b - 1];
  band_auftraege_.resize(band_anfang_.back());
  {
    std::vector<std::uint32_t> frei(band_anfang_.begin(), band_anfang_.end() - 1);
    for (std::size_t i = 0; i < auftraege_.size(); ++i) {
      const spanauftrag& s = auftraege_[i];
      const int b1 = band_von(s.unten, baender - 1);
      for (int b = band_von(s.oben, 0); b <= b1; ++b)
        band_auftraege_[frei[static_cast<std::size_t>(b)]++] = static_cast<std::uint32_t>(i);
    }
  }
  struct auftrag {
    const spanziel* bitmap;
    const leinwand* l;
    int band;
    bandende nachher;
    void* daten;
  } arbeit{&ganz, this, band, nachher, daten};
  verteiler_(
      baender,
      [](void* daten, int b) {
        const auftrag& a = *static_cast<auftrag*>(daten);
        spanziel ziel = *a.bitmap;
        ziel.erste_zeile = b * a.band;
        ziel.hoehe = std::min(ziel.erste_zeile + a.band, a.bitmap->hoehe);
        a.l->band_zeichnen(ziel, a.l->band_anfang_[static_cast<std::size_t>(b)],
                           a.l->band_anfang_[static_cast<std::size_t>(b) + 1]);
        if (a.nachher) a.nachher(a.daten, ziel.erste_zeile, ziel.hoehe);
      },
      &arbeit);
  auftraege_.clear();
}

// Capsules along the polyline through `punkte`: solid, or with the pen's dashes walked
// along it from `versatz` pixels into the pattern on, as the painter's dasher does (a dash
// round a corner is the capsules of its pieces, which the round join joins).
void leinwand::kapseln_entlang(std::span<const QPointF> punkte, double versatz) {
  const std::uint32_t wert = pixelwert(z_.stift_farbe);
  const double b = z_.stift_breite;
  if (!gemustert(z_.stift_stil)) {
    for (std::size_t k = 0; k + 1 < punkte.size(); ++k)
      kapsel(punkte[k].x(), punkte[k].y(), punkte[k + 1].x(), punkte[k + 1].y(), b / 2, wert);
    return;
  }
  double periode = 0;
  const QList<qreal> muster = strichmuster(z_.stift_stil, z_.stift_breite, periode);
  double phase = versatz != 0 ? std::fmod(versatz / b, periode) * b : 0;
  if (phase < 0) phase += periode * b;
  qsizetype i = 0;
  while (phase >= muster[i] * b) {
    phase -= muster[i] * b;
    i = (i + 1) % muster.size();
  }
  double rest = muster[i] * b - phase;  // of the current element
  for (std::size_t k = 0; k + 1 < punkte.size(); ++k) {
    const double x1 = punkte[k].x(), y1 = punkte[k].y();
    const double laenge = std::hypot(punkte[k + 1].x() - x1, punkte[k + 1].y() - y1);
    if (!(laenge > 0)) continue;
    const double ux = (punkte[k + 1].x() - x1) / laenge, uy = (punkte[k + 1].y() - y1) / laenge;
    double s = 0;
    while (s < laenge) {
      const double e = std::min(s + rest, laenge);
      if (i % 2 == 0)
        kapsel(x1 + s * ux, y1 + s * uy, x1 + e * ux, y1 + e * uy, b / 2, wert);
      if (s + rest <= laenge) {
        // The element ends on this piece (also when what is left of it is below the
        // precision of s: the walk always moves on).
        s = e;
        i = (i + 1) % muster.size();
        rest = muster[i] * b;
      } else {
        rest -= laenge - s;
        s = laenge;
      }
    }
  }
}

// The ellipse as a closed polygon from its rightmost point towards +y on the bitmap (where
// and whither the painter's path of it runs), its chords within a twentieth of a pixel of
// the curve (the painter's own curve lies farther from it on large ellipses).
void leinwand::ellipsenrand(double mx, double my, double a, double b) {
  constexpr double sehnenfehler = 0.05;
  const double schritt = std::sqrt(8 * sehnenfehler / std::max(a, b));
  const int stuecke = static_cast<int>(std::clamp(std::ceil(2 * pi / schritt), 16.0, 65536.0));
  punkte_.clear();
  for (int k = 0; k < stuecke; ++k) {
    const double t = 2 * pi * k / stuecke;
    punkte_.emplace_back(mx + a * std::cos(t), my + b * std::sin(t));
  }
  punkte_.emplace_back(mx + a, my);
  kapseln_entlang(punkte_, 0);
}

void leinwand::linie(double x1, double y1, double x2, double y2) {
  if (!bild_) return;
  const std::array<double, 4> w = {x1, y1, x2, y2};
  if (eintragen(aufrufart::linie, w)) linie_zeichnen(x1, y1, x2, y2);
}

void leinwand::linie_zeichnen(double x1, double y1, double x2, double y2) {
  double versatz = 0;
  if (!beschneiden(x1, y1, x2, y2, versatz)) return;
  if (eigenes_raster() && (x1 != x2 || y1 != y2)) {
    const std::array<QPointF, 2> enden = {QPointF(x1, y1), QPointF(x2, y2)};
    kapseln_entlang(enden, versatz);
    return;
  }
  stift_anwenden(gemustert(z_.stift_stil) ? versatz : 0);
  maler_.drawLine(QLineF(x1, y1, x2, y2));
}

void leinwand::linienstueck_zeichnen(std::size_t anfang, std::size_t ende,
                                     std::span<const QPointF> punkte) {
  if (ende - anfang < 1) return;
  if (eigenes_raster() && !gemustert(z_.stift_stil)) {
    // Round joins add nothing to the union of the pieces' capsules. A run whose points
    // all coincide stays with the painter.
    bool laenge = false;
    for (std::size_t i = anfang; i < ende && !laenge; ++i) laenge = punkte[i] != punkte[i + 1];
    if (laenge) {
      const std::uint32_t wert = pixelwert(z_.stift_farbe);
      for (std::size_t i = anfang; i < ende; ++i)
        kapsel(punkte[i].x(), punkte[i].y(), punkte[i + 1].x(), punkte[i + 1].y(),
               z_.stift_breite / 2.0, wert);
      return;
    }
  }
  stift_anwenden();
  maler_.drawPolyline(punkte.data() + anfang, static_cast<int>(ende - anfang + 1));
}

void leinwand::linienzug(std::span<const QPointF> punkte) {
  if (!bild_ || punkte.size() < 2) return;
  zugwerte_.clear();
  for (const QPointF& p : punkte) zugwerte_.push_back(p.x()), zugwerte_.push_back(p.y());
  if (!eintragen(aufrufart::linienzug, zugwerte_)) return;
  // Its clipped pieces are drawn as lines, which belong to this entry.
  const bool vorher = eingetragen_;
  eingetragen_ = true;
  linienzug_zeichnen(punkte);
  eingetragen_ = vorher;
}

void leinwand::linienzug_zeichnen(std::span<const QPointF> punkte) {
  const double links = -rand, oben = -rand;
  const double rechts = bild_->width() + rand, unten = bild_->height() + rand;
  const auto innen = [&](const QPointF& p) {
    return p.x() >= links && p.x() <= rechts && p.y() >= oben && p.y() <= unten;
  };
  // Runs of points inside the clip area are drawn as one path; a piece with an end
  // outside is clipped on its own.
  std::size_t anfang = 0;
  for (std::size_t i = 0; i + 1 < punkte.size(); ++i) {
    if (innen(punkte[i]) && innen(punkte[i + 1])) continue;
    linienstueck_zeichnen(anfang, i, punkte);
    linie(punkte[i].x(), punkte[i].y(), punkte[i + 1].x(), punkte[i + 1].y());
    anfang = i + 1;
  }
  linienstueck_zeichnen(anfang, punkte.size() - 1, punkte);
}

// --- Shapes ----------------------------------------------------------------------------

void leinwand::rechteck(int x1, int y1, int x2, int y2) {
  if (!bild_) return;
  const std::array<double, 4> w = {static_cast<double>(x1), static_cast<double>(y1),
                                   static_cast<double>(x2), static_cast<double>(y2)};
  if (eintragen(aufrufart::rechteck, w)) rechteck_zeichnen(x1, y1, x2, y2);
}

void leinwand::rechteck_zeichnen(int x1, int y1, int x2, int y2) {
  x1 = begrenzt(x1), y1 = begrenzt(y1), x2 = begrenzt(x2), y2 = begrenzt(y2);
  if (rechteck_eigen(x1, y1, x2, y2, z_.pinsel_voll)) return;
  stift_anwenden();
  pinsel_anwenden();
  maler_.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

bool leinwand::rechteck_eigen(int x1, int y1, int x2, int y2, bool fuellen) {
  if (!eigenes_raster() || gemustert(z_.stift_stil) || x1 == x2 || y1 == y2) return false;
  // The brush fills the pixels whose centres lie inside; where the painter's fill rule
  // differs, at the edges, the pen covers both. The outline with round joins is the
  // union of the sides' capsules.
  const double l = std::min(x1, x2), r = std::max(x1, x2);
  const double o = std::min(y1, y2), u = std::max(y1, y2);
  // The fill: in each row o .. u-1, the pixels whose centres lie within half a pixel
  // of the row's centre line from l to r, columns l-1 .. r.
  if (fuellen)
    kasten(static_cast<int>(l) - 1, static_cast<int>(o), static_cast<int>(r) + 1,
           static_cast<int>(u), pixelwert(z_.pinsel_farbe));
  const std::array<QPointF, 5> ecken = {QPointF(l, o), QPointF(r, o), QPointF(r, u),
                                        QPointF(l, u), QPointF(l, o)};
  kapseln_entlang(ecken, 0);
  return true;
}

void leinwand::rechteck_umriss(int x1, int y1, int x2, int y2) {
  if (!bild_) return;
  const std::array<double, 4> w = {static_cast<double>(x1), static_cast<double>(y1),
                                   static_cast<double>(x2), static_cast<double>(y2)};
  if (eintragen(aufrufart::rechteck_umriss, w)) rechteck_umriss_zeichnen(x1, y1, x2, y2);
}

void leinwand::rechteck_umriss_zeichnen(int x1, int y1, int x2, int y2) {
  x1 = begrenzt(x1), y1 = begrenzt(y1), x2 = begrenzt(x2), y2 = begrenzt(y2);
  // The own rasteriser's outline keeps a collection going: the sheet's grid and axes that
  // follow are collected with the shapes instead of drawing what waits.
  if (rechteck_eigen(x1, y1, x2, y2, false)) return;
  stift_anwenden();
  maler_.setBrush(Qt::NoBrush);
  pinsel_geaendert_ = true;  // the brush is set again before its next use
  maler_.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
}

std::uint32_t leinwand::pixelwert(farbwert f) { return farbe(f).rgb(); }

void leinwand::rechteck_fuellen(int x1, int y1, int x2, int y2) {
  if (!bild_ || !z_.pinsel_voll) return;
  const std::array<double, 4> w = {static_cast<double>(x1), static_cast<double>(y1),
                                   static_cast<double>(x2), static_cast<double>(y2)};
  if (eintragen(aufrufart::rechteck_fuellen, w)) rechteck_fuellen_zeichnen(x1, y1, x2, y2);
}

void leinwand::rechteck_fuellen_zeichnen(int x1, int y1, int x2, int y2) {
  x1 = begrenzt(x1), y1 = begrenzt(y1), x2 = begrenzt(x2), y2 = begrenzt(y2);
  stift_anwenden();  // applies the pen mode
  maler_.fillRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized(), farbe(z_.pinsel_farbe));
}

void leinwand::ellipse(double x1, double y1, double x2, double y2) {
  if (!bild_) return;
  const std::array<double, 4> w = {x1, y1, x2, y2};
  if (eintragen(aufrufart::ellipse, w)) ellipse_zeichnen(x1, y1, x2, y2);
}

void leinwand::ellipse_zeichnen(double x1, double y1, double x2, double y2) {
  if (std::isnan(x1) || std::isnan(y1) || std::isnan(x2) || std::isnan(y2)) return;
  const double l = std::min(x1, x2), r = std::max(x1, x2);
  const double o = std::min(y1, y2), u = std::max(y1, y2);
  if (r < -rand || o > bild_->height() + rand || l > bild_->width() + rand || u < -rand) return;
  if (std::max({-l, r, -o, u}) > ellipsen_grenze) {
    grosse_ellipse(l, o, r, u);
    return;
  }
  const double a = r / 2 - l / 2, b = u / 2 - o / 2;
  const double halb = z_.stift_breite / 2.0;
  // An ellipse narrower than the pen keeps the painter: its stroke leaves a hole there.
  // A dashed one only when it lies wholly on the bitmap: the painter's dasher skips what
  // lies outside in steps of its own, and its dashes then drift along the curve.
  const double mx = l / 2 + r / 2, my = o / 2 + u / 2;
  if (eigenes_raster() && !z_.pinsel_voll && a > halb && b > halb &&
      (!gemustert(z_.stift_stil) || (l - halb >= 0 && o - halb >= 0 &&
                                   r + halb <= bild_->width() && u + halb <= bild_->height()))) {
    if (std::abs(a - b) <= 1e-6 * a && !gemustert(z_.stift_stil))
      ring(mx, my, a, halb, pixelwert(z_.stift_farbe));
    else
      ellipsenrand(mx, my, a, b);
    return;
  }
  if (symbol_aus_vorrat(l, o, r, u)) return;
  stift_anwenden();
  pinsel_anwenden();
  maler_.drawEllipse(QRectF(QPointF(l, o), QPointF(r, u)));
}

// A small filled ellipse on integer corners (a point's symbol) is drawn by the painter once
// per look and size into a cell and copied from there like a label, so a redraw of
// thousands of points neither draws them one by one through the painter on its own thread
// nor first draws what is collected for each. The painter's aliased picture moves with the
// box by whole pixels, so the copy is its picture pixel for pixel.
bool leinwand::symbol_aus_vorrat(double l, double o, double r, double u) {
  if (!eigenes_raster_ || z_.stift_modus != stiftmodus::kopieren || !z_.pinsel_voll ||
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

// An ellipse too large for the painter: its visible arcs as polylines (chord error below
// a pixel) and, with a solid brush, its visible area row by row. The box may be up to
// any finite size; halves are taken before sums so nothing overflows.
void leinwand::grosse_ellipse(double l, double o, double r, double u) {
  if (!std::isfinite(l) || !std::isfinite(o) || !std::isfinite(r) || !std::isfinite(u)) return;
  const double mx = l / 2 + r / 2, my = o / 2 + u / 2;
  const double a = r / 2 - l / 2, b = u / 2 - o / 2;
  if (!(a > 0) || !(b > 0)) return;
  const double links = -rand, oben = -rand;
  const double rechts = bild_->width() + rand, unten = bild_->height() + rand;
  const auto innen = [&](double x, double y) {
    return x >= links && x <= rechts && y >= oben && y <= unten;
  };

  if (z_.pinsel_voll) {
    // Left edge top to bottom, right edge bottom to top, one row per pixel.
    punkte_.clear();
    const double y_von = std::ceil(std::max(o, oben)), y_bis = std::floor(std::min(u, unten));
    for (double y = y_von; y <= y_bis; y += 1) {
      const double w = a * (std::sqrt(u - y) * std::sqrt(y - o)) / b;
      punkte_.emplace_back(std::clamp(mx - w, links, rechts), y);
    }
    const std::size_t n = punkte_.size();
    for (std::size_t i = n; i-- > 0;) {
      const double y = punkte_[i].y();
      const double w = a * (std::sqrt(u - y) * std::sqrt(y - o)) / b;
      punkte_.emplace_back(std::clamp(mx + w, links, rechts), y);
    }
    if (punkte_.size() >= 3) {
      stift_anwenden();
      pinsel_anwenden();
      maler_.save();
      maler_.setPen(Qt::NoPen);
      maler_.drawPolygon(punkte_.data(), static_cast<int>(punkte_.size()));
      maler_.restore();
    }
  }

  // Parameters t of the points (mx + a cos t, my + b sin t) where the ellipse crosses an
  // edge of the clip area; between two of them it is wholly inside or wholly outside.
  winkel_.clear();
  winkel_.push_back(0);
  winkel_.push_back(2 * pi);
  const auto aufnehmen = [&](double t) { winkel_.push_back(t < 0 ? t + 2 * pi : t); };
  for (const double xe : {links, rechts}) {
    if (!(l < xe && xe < r)) continue;
    const double c = (xe - mx) / a;
    const double s = std::sqrt(r - xe) * std::sqrt(xe - l) / a;
    aufnehmen(std::atan2(s, c));
    aufnehmen(std::atan2(-s, c));
  }
  for (const double ye : {oben, unten}) {
    if (!(o < ye && ye < u)) continue;
    const double s = (ye - my) / b;
    const double c = std::sqrt(u - ye) * std::sqrt(ye - o) / b;
    aufnehmen(std::atan2(s, c));
    aufnehmen(std::atan2(s, -c));
  }
  std::sort(winkel_.begin(), winkel_.end());

  // Step for a chord error below half a pixel at the flattest part of the curve.
  const double kruemmungsradius = std::max(a, b) / std::min(a, b) * std::max(a, b);
  const double schritt = 2 / std::sqrt(kruemmungsradius);
  constexpr double max_stuecke = 65536;
  stift_anwenden();
  for (std::size_t i = 0; i + 1 < winkel_.size(); ++i) {
    const double t0 = winkel_[i], t1 = winkel_[i + 1];
    if (!(t1 > t0)) continue;
    const double tm = t0 / 2 + t1 / 2;
    if (!innen(mx + a * std::cos(tm), my + b * std::sin(tm))) continue;
    const double stuecke = std::clamp(std::ceil((t1 - t0) / schritt), 1.0, max_stuecke);
    punkte_.clear();
    for (int k = 0; k <= static_cast<int>(stuecke); ++k) {
      const double t = t0 + (t1 - t0) * (k / stuecke);
      punkte_.emplace_back(std::clamp(mx + a * std::cos(t), links, rechts),
                           std::clamp(my + b * std::sin(t), oben, unten));
    }
    maler_.drawPolyline(punkte_.data(), static_cast<int>(punkte_.size()));
  }
}

void leinwand::vieleck(std::span<const QPoint> punkte) {
  if (!bild_ || punkte.size() < 2) return;
  zugwerte_.clear();
  for (const QPoint& p : punkte)
    zugwerte_.push_back(p.x()), zugwerte_.push_back(p.y());
  if (eintragen(aufrufart::vieleck, zugwerte_)) vieleck_zeichnen(punkte);
}

void leinwand::vieleck_zeichnen(std::span<const QPoint> punkte) {
  std::array<QPoint, 16> kurz;
  std::vector<QPoint> lang;
  QPoint* p = kurz.data();
  if (punkte.size() > kurz.size()) {
    lang.resize(punkte.size());
    p = lang.data();
  }
  for (std::size_t i = 0; i < punkte.size(); ++i)
    p[i] = QPoint(begrenzt(punkte[i].x()), begrenzt(punkte[i].y()));
  stift_anwenden();
  pinsel_anwenden();
  maler_.drawPolygon(p, static_cast<int>(punkte.size()));
}

void leinwand::bogen(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!bild_) return;
  const std::array<double, 8> w = {
      static_cast<double>(x1), static_cast<double>(y1), static_cast<double>(x2),
      static_cast<double>(y2), static_cast<double>(x3), static_cast<double>(y3),
      static_cast<double>(x4), static_cast<double>(y4)};
  if (eintragen(aufrufart::bogen, w)) bogen_zeichnen(x1, y1, x2, y2, x3, y3, x4, y4);
}

void leinwand::bogen_zeichnen(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const QRectF kasten = QRectF(QPointF(begrenzt(x1), begrenzt(y1)),
                               QPointF(begrenzt(x2), begrenzt(y2))).normalized();
  if (kasten.width() <= 0 || kasten.height() <= 0) return;
  const QPointF m = kasten.center();
  const double a = kasten.width() / 2, b = kasten.height() / 2;
  // The painter's angles are those of the circle the ellipse is stretched from, counted
  // counter-clockwise with y up; a radial through a point maps onto that circle first.
  const auto winkel = [&](int x, int y) {
    const double dx = begrenzt(x) - m.x(), dy = m.y() - begrenzt(y);
    return std::atan2(dy / b, dx / a) * 180 / pi;
  };
  const double anfang = winkel(x3, y3);
  double spanne = winkel(x4, y4) - anfang;
  while (spanne <= 0) spanne += 360;
  stift_anwenden();
  maler_.drawArc(kasten, static_cast<int>(std::lround(anfang * 16)),
                 static_cast<int>(std::lround(spanne * 16)));
}

void leinwand::pixel_setzen(int x, int y, farbwert f) {
  if (!bild_ || x < 0 || y < 0 || x >= bild_->width() || y >= bild_->height()) return;
  const std::array<double, 3> w = {static_cast<double>(x), static_cast<double>(y),
                                   static_cast<double>(f)};
  if (eintragen(aufrufart::pixel, w)) pixel_zeichnen(x, y, f);
}

void leinwand::pixel_zeichnen(int x, int y, farbwert f) {
  if (verteiler_ && bild_->format() == QImage::Format_RGB32) {
    // Collected like a shape: the pixel keeps its place in the order without drawing
    // what waits before it.
    kasten(x, y, x + 1, y + 1, farbe(f).rgb());
    return;
  }
  gesammelte_zeichnen();
  bild_->setPixel(x, y, farbe(f).rgb());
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
  const auto legen = [&](int von, int bis, std::uint32_t wert,
                         std::uint32_t& nummer) __attribute__((always_inline)) {
    if (von >= bis || wert == 0) return true;
    if (nummer == 2) {
      if (qAlpha(wert) != 255) return false;
      z.werte[static_cast<std::size_t>(werte)] = wert;
      nummer = static_cast<std::uint32_t>(werte++);
      if (gleich) schriftnummer = pinselnummer = nummer;
    }
    if (gleich && zelllaeufe_.size() > zeilenanfang &&
        ((zelllaeufe_.back() >> 16) & 0x7FFFu) == static_cast<std::uint32_t>(von)) {
      zelllaeufe_.back() = (zelllaeufe_.back() & 0x8000FFFFu) | static_cast<std::uint32_t>(bis) << 16;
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
      if (pinsel && !legen(std::max(frei, pinsel_von), std::min(von, pinsel_bis), pinselwert,
                           pinselnummer))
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
    std::vector<std::uint32_t> p(static_cast<std::size_t>(z.breite) * static_cast<std::size_t>(z.hoehe));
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
  const double b = std::ceil(umriss.right()) + rand + 1 - l, h = std::ceil(umriss.bottom()) + rand - o;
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
  if (eigenes_raster_ && text_vorrat_ && z_.stift_modus == stiftmodus::kopieren &&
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

void leinwand::text_ausgeben(int x, int y, std::string_view text) {
  if (!bild_ || text.empty()) return;
  const textweg w = text_vorbereiten(x, y, text);
  const std::array<double, 2> werte = {static_cast<double>(x), static_cast<double>(y)};
  if (eintragen(aufrufart::text, werte, text, &w.kasten)) text_zeichnen(x, y, w);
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

leinwand& zeichen_leinwand() {
  // Never destroyed: the fonts it holds must not outlive the application object.
  static leinwand* l = new leinwand;
  return *l;
}

}  // namespace zirko
