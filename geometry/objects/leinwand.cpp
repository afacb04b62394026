#include "geometry/objects/leinwand.h"

#include <QList>
#include <QRect>
#include <QRectF>

#include <algorithm>
#include <array>
#include <cmath>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand_intern.h"
#include "geometry/objects/spanraster.h"

namespace zirko {

using namespace leinwand_intern;

leinwand::leinwand() {
  z_.schrift.name = einstellungen().beschriftung_schriftname;
  if (z_.schrift.name.empty()) z_.schrift.name = "Arial";
  // A cell that goes while copies of it wait in the collection has what is collected
  // drawn first.
  zellen_.abwarten_setzen(
      [](void* daten) {
        leinwand& l = *static_cast<leinwand*>(daten);
        if (!l.auftraege_.empty()) l.gesammelte_zeichnen();
      },
      this);
}

leinwand::~leinwand() {
  if (maler_.isActive()) maler_.end();
}

void leinwand::bitmap_setzen(QImage* bild) {
  gesammelte_zeichnen();
  formen_vergessen();  // lines were clipped to the old bitmap
  if (maler_.isActive()) maler_.end();
  bild_ = nullptr;
  ++fremde_;
  beschraenkt_ = false;
  puffer_ = nullptr;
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
  if (fett == z_.schrift.fett && kursiv == z_.schrift.kursiv &&
      unterstrichen == z_.schrift.unterstrichen)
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
  // Through the setters, which tell the painter what changed; every field by name, as in
  // the fingerprint.
  const auto& [stift_farbe, stift_breite, stift_stil, stift_modus, pinsel_farbe, pinsel_voll,
               schrift, eigenes_raster, text_vorrat] = z;
  stift_setzen(stift_farbe, stift_breite, stift_stil, stift_modus);
  if (pinsel_voll)
    pinsel_setzen(pinsel_farbe);
  else
    pinsel_leeren();
  if (z_.pinsel_farbe != pinsel_farbe) {
    // A clear brush keeps the colour it had; drawn with it again later, it is the colour.
    z_.pinsel_farbe = pinsel_farbe;
    pinsel_geaendert_ = true;
    zustand_nummer_ = keine_nummer;
  }
  schrift_setzen(schrift);
  eigenes_raster_setzen(eigenes_raster);
  text_vorrat_setzen(text_vorrat);
}

void leinwand::eigenes_raster_setzen(bool an) {
  if (an == z_.eigenes_raster) return;
  z_.eigenes_raster = an;
  zustand_nummer_ = keine_nummer;
}

void leinwand::text_vorrat_setzen(bool an) {
  if (an == z_.text_vorrat) return;
  z_.text_vorrat = an;
  zustand_nummer_ = keine_nummer;
}

int leinwand::pixelgroesse(int punkte) {
  const double px = std::round(static_cast<double>(punkte) * 96.0 / 72.0);
  return static_cast<int>(std::clamp(px, 1.0, 1000.0));
}

// --- Applying the state to the painter ----------------------------------------------

void leinwand::stift_anwenden(double strichversatz) {
  gesammelte_zeichnen();  // every painter drawing comes here first
  if (puffer_) puffer_verfehlt_ = true;  // the painter draws on the bitmap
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
  return stift_fuer(z_.stift_farbe, z_.stift_breite, z_.stift_stil, strichversatz);
}

QPen leinwand::stift_fuer(farbwert f, int breite, int stiftstil, double strichversatz) {
  QPen stift(farbe(f));
  stift.setWidth(breite);
  stift.setCapStyle(Qt::RoundCap);
  stift.setJoinStyle(Qt::RoundJoin);
  if (gemustert(stiftstil)) {
    double periode = 0;
    stift.setDashPattern(strichmuster(stiftstil, breite, periode));
    if (strichversatz != 0 && periode > 0)
      stift.setDashOffset(std::fmod(strichversatz / breite, periode));
  } else {
    stift.setStyle(Qt::SolidLine);
  }
  return stift;
}

void leinwand::pinsel_anwenden() {
  if (puffer_) puffer_verfehlt_ = true;
  if (modus_geaendert_) stift_anwenden(maler_versatz_);
  if (!pinsel_geaendert_) return;
  if (z_.pinsel_voll)
    maler_.setBrush(QBrush(farbe(z_.pinsel_farbe)));
  else
    maler_.setBrush(Qt::NoBrush);
  pinsel_geaendert_ = false;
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
  return z_.eigenes_raster && bild_ && z_.stift_modus == stiftmodus::kopieren &&
         z_.stift_breite % 2 == 0 && bild_->format() == QImage::Format_RGB32;
}

void leinwand::kapsel(double x1, double y1, double x2, double y2, double radius,
                      std::uint32_t wert) {
  if (!verteiler_ || beschraenkt_) {
    if (aufnahme_laeuft_)
      kapsel_aufnehmen(x1, y1, x2, y2, radius, wert);
    else
      kapsel_fuellen(beschraenktes_ziel(), x1, y1, x2, y2, radius, wert);
    return;
  }
  sammeln({auftragsart::kapsel, x1, y1, x2, y2, radius, wert, std::min(y1, y2) - radius,
           std::max(y1, y2) + radius});
}

void leinwand::ring(double mx, double my, double radius, double halbe_breite, std::uint32_t wert) {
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
      if (i % 2 == 0) kapsel(x1 + s * ux, y1 + s * uy, x1 + e * ux, y1 + e * uy, b / 2, wert);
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
    aufnahme_beginnen();
    kapseln_entlang(enden, versatz);
    aufnahme_beenden();
    return;
  }
  if (maler_sammeln(malstift::linie)) {
    malauftrag m = malauftrag_mit_stift(malauftrag::art::linie);
    m.versatz = gemustert(z_.stift_stil) ? versatz : 0;
    const std::array<QPointF, 2> enden = {QPointF(x1, y1), QPointF(x2, y2)};
    maler_punkte_vormerken(std::move(m), enden);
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
  if (maler_sammeln(malstift::umriss)) {
    maler_punkte_vormerken(malauftrag_mit_stift(malauftrag::art::linienzug),
                           punkte.subspan(anfang, ende - anfang + 1));
    return;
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
  const QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
  if (maler_sammeln(malstift::umriss)) {
    malauftrag m = malauftrag_mit_stift(malauftrag::art::rechteck);
    m.kasten = r;
    maler_kasten_vormerken(std::move(m));
    return;
  }
  stift_anwenden();
  pinsel_anwenden();
  maler_.drawRect(r);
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
  const std::array<QPointF, 5> ecken = {QPointF(l, o), QPointF(r, o), QPointF(r, u), QPointF(l, u),
                                        QPointF(l, o)};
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
  const QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
  if (maler_sammeln(malstift::umriss)) {
    malauftrag m = malauftrag_mit_stift(malauftrag::art::rechteck);
    m.pinsel_voll = false;
    m.kasten = r;
    maler_kasten_vormerken(std::move(m));
    return;
  }
  stift_anwenden();
  maler_.setBrush(Qt::NoBrush);
  pinsel_geaendert_ = true;  // the brush is set again before its next use
  maler_.drawRect(r);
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
  const QRectF r = QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized();
  if (maler_sammeln(malstift::keiner)) {
    malauftrag m = malauftrag_mit_stift(malauftrag::art::flaeche);
    m.kasten = r;
    maler_vormerken(std::move(m), r.top() - 2, r.bottom() + 2);
    return;
  }
  stift_anwenden();  // applies the pen mode
  maler_.fillRect(r, farbe(z_.pinsel_farbe));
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
      (!gemustert(z_.stift_stil) || (l - halb >= 0 && o - halb >= 0 && r + halb <= bild_->width() &&
                                     u + halb <= bild_->height()))) {
    if (std::abs(a - b) <= 1e-6 * a && !gemustert(z_.stift_stil)) {
      ring(mx, my, a, halb, pixelwert(z_.stift_farbe));
    } else {
      aufnahme_beginnen();
      ellipsenrand(mx, my, a, b);
      aufnahme_beenden();
    }
    return;
  }
  if (symbol_aus_vorrat(l, o, r, u)) return;
  if (maler_sammeln(malstift::umriss)) {
    malauftrag m = malauftrag_mit_stift(malauftrag::art::ellipse);
    m.kasten = QRectF(QPointF(l, o), QPointF(r, u));
    maler_kasten_vormerken(std::move(m));
    return;
  }
  stift_anwenden();
  pinsel_anwenden();
  maler_.drawEllipse(QRectF(QPointF(l, o), QPointF(r, u)));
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
  for (const QPoint& p : punkte) zugwerte_.push_back(p.x()), zugwerte_.push_back(p.y());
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
  if (maler_sammeln(malstift::umriss)) {
    malauftrag m = malauftrag_mit_stift(malauftrag::art::vieleck);
    m.punkte = static_cast<std::uint32_t>(malecken_.size());
    m.anzahl = static_cast<std::uint32_t>(punkte.size());
    int oben = p[0].y(), unten = p[0].y();
    for (std::size_t i = 0; i < punkte.size(); ++i) {
      malecken_.push_back(p[i]);
      oben = std::min(oben, p[i].y());
      unten = std::max(unten, p[i].y());
    }
    const double rand = strichrand(z_.stift_breite);
    maler_vormerken(std::move(m), oben - rand, unten + rand);
    return;
  }
  stift_anwenden();
  pinsel_anwenden();
  maler_.drawPolygon(p, static_cast<int>(punkte.size()));
}

void leinwand::bogen(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  if (!bild_) return;
  const std::array<double, 8> w = {static_cast<double>(x1), static_cast<double>(y1),
                                   static_cast<double>(x2), static_cast<double>(y2),
                                   static_cast<double>(x3), static_cast<double>(y3),
                                   static_cast<double>(x4), static_cast<double>(y4)};
  if (eintragen(aufrufart::bogen, w)) bogen_zeichnen(x1, y1, x2, y2, x3, y3, x4, y4);
}

void leinwand::bogen_zeichnen(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4) {
  const QRectF kasten =
      QRectF(QPointF(begrenzt(x1), begrenzt(y1)), QPointF(begrenzt(x2), begrenzt(y2))).normalized();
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
  if (maler_sammeln(malstift::umriss)) {
    malauftrag m = malauftrag_mit_stift(malauftrag::art::bogen);
    m.kasten = kasten;
    m.a = static_cast<int>(std::lround(anfang * 16));
    m.b = static_cast<int>(std::lround(spanne * 16));
    maler_kasten_vormerken(std::move(m));
    return;
  }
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
  if ((verteiler_ || (puffer_ && beschraenkt_)) && bild_->format() == QImage::Format_RGB32) {
    // Collected like a shape: the pixel keeps its place in the order without drawing
    // what waits before it; and a restricted canvas's buffer takes it as the shapes.
    kasten(x, y, x + 1, y + 1, farbe(f).rgb());
    return;
  }
  gesammelte_zeichnen();
  if (puffer_) puffer_verfehlt_ = true;
  bild_->setPixel(x, y, farbe(f).rgb());
}

leinwand& zeichen_leinwand() {
  // Never destroyed: the fonts it holds must not outlive the application object.
  static leinwand* l = new leinwand;
  return *l;
}

}  // namespace zirko
