#include "geometry/objects/leinwand.h"
// The collection of a redraw: the own rasteriser's shapes and the cell copies wait and
// are drawn in horizontal bands on the redraw's threads, each band every shape in order.

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>
#include <vector>

#include "geometry/objects/leinwand_intern.h"
#include "geometry/objects/pixelkerne.h"
#include "geometry/objects/spanraster.h"
#include "geometry/objects/zellenspeicher.h"

namespace zirko {

using namespace leinwand_intern;

namespace {

// Where the boxes of later labels cover a band, in tiles of 8 rows and 64 columns from the
// band's first row and the bitmap's first column: a tile counts as covered once a single
// box covers all of it (a tile under the edges of two boxes does not count, which only
// leaves less out). A tile row's bits are `woerter` words.
struct kacheldeckel {
  static constexpr int zeilen = zellenspeicher::gruppenzeilen, spalten = 64;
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

// The painter of one band's rows, begun at its first call and ended with the band, before
// anyone reads the rows. Shifted by the band's first row, each call keeps the bitmap's
// coordinates and meets the band's edges as the clip.
class leinwand::bandmaler {
 public:
  explicit bandmaler(const spanziel& ziel) : ziel_(ziel) {}
  ~bandmaler() {
    if (maler_.isActive()) maler_.end();
  }
  bandmaler(const bandmaler&) = delete;
  bandmaler& operator=(const bandmaler&) = delete;

  QPainter& maler() {
    if (maler_.isActive()) return maler_;
    const std::uintptr_t anfang =
        reinterpret_cast<std::uintptr_t>(ziel_.pixel) +
        static_cast<std::uintptr_t>(ziel_.erste_zeile) * static_cast<std::uintptr_t>(ziel_.zeilenlaenge) * 4;
    bild_ = QImage(reinterpret_cast<uchar*>(anfang), ziel_.breite, ziel_.hoehe - ziel_.erste_zeile,
                   static_cast<qsizetype>(ziel_.zeilenlaenge) * 4, QImage::Format_RGB32);
    bild_.setDotsPerMeterX(punkte_pro_meter);
    bild_.setDotsPerMeterY(punkte_pro_meter);
    maler_.begin(&bild_);
    maler_.setRenderHint(QPainter::Antialiasing, false);
    maler_.setRenderHint(QPainter::TextAntialiasing, false);
    maler_.translate(0, -ziel_.erste_zeile);
    return maler_;
  }

 private:
  const spanziel& ziel_;
  QImage bild_;
  QPainter maler_;
};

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
  bandmaler maler(ziel);
  std::int64_t kastenpixel = 0;
  for (std::size_t k = von; k < bis; ++k)
    if (const spanauftrag* s = gesetzt(k); s && !s->zelle->pinselkasten.isEmpty()) {
      const auto [l, o, r, u] = kasten_von(*s);
      if (l < r && o < u) kastenpixel += std::int64_t{r - l} * (u - o);
    }
  if (kastenpixel <= 4 * std::int64_t{ziel.breite} * (ziel.hoehe - ziel.erste_zeile)) {
    for (std::size_t k = von; k < bis; ++k)
      im_band_ausfuehren(ziel, auftraege_[band_auftraege_[k]], maler);
    return;
  }
  constexpr std::uint32_t ganz = std::numeric_limits<std::uint32_t>::max();
  constexpr std::uint32_t verdeckt_ganz = ganz - 1;
  thread_local kacheldeckel deckel;
  thread_local std::vector<zellenspeicher::spalten> frei;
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
      im_band_ausfuehren(ziel, s, maler);
    } else if (a != verdeckt_ganz) {
      zellenspeicher::gesetzt_kopieren(ziel, static_cast<int>(s.a), static_cast<int>(s.b), *s.zelle,
                                       frei.data() + a);
    }
  }
  verdeckte_zellen_.fetch_add(verdeckt, std::memory_order_relaxed);
}

void leinwand::im_band_ausfuehren(const spanziel& ziel, const spanauftrag& s,
                                  bandmaler& maler) const {
  if (s.art == auftragsart::maler)
    malauftrag_ausfuehren(maler.maler(), malauftraege_[s.wert], malpunkte_, malecken_);
  else if (s.art == auftragsart::kapsel && s.form != keine_form)
    kapsel_fuellen(ziel, kapselformen_[s.form], s.wert);
  else
    auftrag_ausfuehren(ziel, s);
}

void leinwand::malauftrag_ausfuehren(QPainter& p, const malauftrag& m,
                                     std::span<const QPointF> punkte, std::span<const QPoint> ecken) {
  p.setCompositionMode(m.modus == stiftmodus::nicht_xor ? QPainter::RasterOp_NotSourceXorDestination
                                                        : QPainter::CompositionMode_SourceOver);
  using art = malauftrag::art;
  if (m.was == art::flaeche) {
    p.fillRect(m.kasten, farbe(m.pinsel_farbe));
    return;
  }
  if (m.was == art::text) {
    if (m.pinsel_voll) p.fillRect(m.kasten.toRect(), farbe(m.pinsel_farbe));
    p.setPen(QPen(farbe(m.stift_farbe)));
    p.setFont(schrift_fuer(m.schrift));
    p.drawText(QPoint(m.a, m.b), m.text);
    return;
  }
  p.setPen(stift_fuer(m.stift_farbe, m.stift_breite, m.stift_stil, m.versatz));
  if (m.pinsel_voll)
    p.setBrush(QBrush(farbe(m.pinsel_farbe)));
  else
    p.setBrush(Qt::NoBrush);
  switch (m.was) {
    case art::linie: p.drawLine(QLineF(punkte[m.punkte], punkte[m.punkte + 1])); break;
    case art::linienzug: p.drawPolyline(punkte.data() + m.punkte, static_cast<int>(m.anzahl)); break;
    case art::rechteck: p.drawRect(m.kasten); break;
    case art::ellipse: p.drawEllipse(m.kasten); break;
    case art::vieleck: p.drawPolygon(ecken.data() + m.punkte, static_cast<int>(m.anzahl)); break;
    case art::bogen: p.drawArc(m.kasten, m.a, m.b); break;
    case art::flaeche:
    case art::text: break;
  }
}

bool leinwand::maler_sammeln(malstift stift) const {
  if (!aufgeschoben_ || !verteiler_ || beschraenkt_ || !bild_ ||
      bild_->format() != QImage::Format_RGB32)
    return false;
  if (stift == malstift::keiner) return true;
  return z_.stift_breite > 1 && (stift == malstift::linie || !gemustert(z_.stift_stil));
}

leinwand::malauftrag leinwand::malauftrag_mit_stift(malauftrag::art was) const {
  malauftrag m;
  m.was = was;
  m.modus = z_.stift_modus;
  m.stift_farbe = z_.stift_farbe;
  m.stift_breite = z_.stift_breite;
  m.stift_stil = z_.stift_stil;
  m.pinsel_voll = z_.pinsel_voll;
  m.pinsel_farbe = z_.pinsel_farbe;
  return m;
}

void leinwand::maler_vormerken(malauftrag&& m, double oben, double unten) {
  spanauftrag s;
  s.art = auftragsart::maler;
  s.wert = static_cast<std::uint32_t>(malauftraege_.size());
  s.oben = oben;
  s.unten = unten;
  malauftraege_.push_back(std::move(m));
  ++gesammelte_malaufrufe_;
  sammeln(s);
}

void leinwand::maler_punkte_vormerken(malauftrag&& m, std::span<const QPointF> punkte) {
  m.punkte = static_cast<std::uint32_t>(malpunkte_.size());
  m.anzahl = static_cast<std::uint32_t>(punkte.size());
  double oben = punkte[0].y(), unten = punkte[0].y();
  for (const QPointF& p : punkte) {
    malpunkte_.push_back(p);
    oben = std::min(oben, p.y());
    unten = std::max(unten, p.y());
  }
  const double rand = strichrand(m.stift_breite);
  maler_vormerken(std::move(m), oben - rand, unten + rand);
}

void leinwand::maler_kasten_vormerken(malauftrag&& m) {
  const double rand = strichrand(m.stift_breite);
  const double oben = m.kasten.top() - rand, unten = m.kasten.bottom() + rand;
  maler_vormerken(std::move(m), oben, unten);
}

void leinwand::auftrag_ausfuehren(const spanziel& ziel, const spanauftrag& s) {
  switch (s.art) {
    case auftragsart::kapsel: kapsel_fuellen(ziel, s.a, s.b, s.c, s.d, s.e, s.wert); break;
    case auftragsart::ring: ring_fuellen(ziel, s.a, s.b, s.c, s.d, s.wert); break;
    case auftragsart::text:
      zellenspeicher::kopieren(ziel, static_cast<int>(s.a), static_cast<int>(s.b), *s.zelle);
      break;
    case auftragsart::kasten:
      kasten_fuellen(ziel, static_cast<int>(s.a), static_cast<int>(s.b), static_cast<int>(s.c),
                     static_cast<int>(s.d), s.wert);
      break;
    case auftragsart::maler: break;  // needs the band's painter: im_band_ausfuehren
  }
}

void leinwand::sammeln(const spanauftrag& s) {
  if (auftraege_.empty()) auftraege_.reserve(auftraege_hoechstens);
  auftraege_.push_back(s);
  if (s.art == auftragsart::text && s.zelle->gesetzt)
    kastenpixel_ += std::int64_t{s.zelle->pinselkasten.width()} * s.zelle->pinselkasten.height();
  if (aufgeschoben_) {
    // Drawn before the collection ends, these shapes would need the background laid on the
    // bitmap first.
    if (auftraege_.size() >= auftraege_aufgeschoben_hoechstens) gesammelte_zeichnen();
    return;
  }
  if (auftraege_.size() < auftraege_hoechstens) return;
  const bool dicht = bild_ && kastenpixel_ >= std::int64_t{bild_->width()} * bild_->height();
  if (!dicht || auftraege_.size() >= auftraege_dicht_hoechstens) gesammelte_zeichnen();
}

void leinwand::sammeln_beginnen(bandverteiler verteiler) {
  gesammelte_zeichnen();
  verteiler_ = verteiler;
  zellen_.kopien_erledigt();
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
  // Whatever comes here draws on the bitmap next: the background goes first.
  if (aufgeschoben_) aufgeschobenes_loeschen();
  if (auftraege_.empty() && !nachher) return;
  zellen_.kopien_erledigt();  // no cell used so far waits any more
  kastenpixel_ = 0;
  if (!bild_ || !verteiler_) {
    auftraege_leeren();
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
    zeilen +=
        std::max(std::min(s.unten, static_cast<double>(ganz.hoehe)) - std::max(s.oben, 0.0), 0.0);
  if (!nachher && zeilen < wenige_zeilen) {
    bandmaler maler(ganz);
    for (const spanauftrag& s : auftraege_) im_band_ausfuehren(ganz, s, maler);
    auftraege_leeren();
    return;
  }
  const int baender = baender_einteilen(band, ganz.hoehe);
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
  auftraege_leeren();
}

void leinwand::auftraege_leeren() {
  auftraege_.clear();
  kapselformen_.clear();
  malauftraege_.clear();
  malpunkte_.clear();
  malecken_.clear();
}

int leinwand::baender_einteilen(int band, int hoehe) {
  // Each band visits only the shapes that reach into it (a scene of many small shapes
  // would otherwise pass over all of them once per band): a shape's rows have their
  // centres in [oben, unten], so they lie in the bands of oben .. unten. Each shape's
  // first and last band are worked out once and kept for the second pass, which files it.
  const int baender = (hoehe + band - 1) / band;
  const auto band_von = [&](double y, int sonst) {
    if (std::isnan(y)) return sonst;
    return static_cast<int>(std::clamp(std::floor(y / band), 0.0, baender - 1.0));
  };
  band_anfang_.assign(static_cast<std::size_t>(baender) + 1, 0);
  kapselformen_.clear();
  band_grenzen_.resize(auftraege_.size());
  for (std::size_t i = 0; i < auftraege_.size(); ++i) {
    spanauftrag& s = auftraege_[i];
    const int b0 = band_von(s.oben, 0), b1 = band_von(s.unten, baender - 1);
    band_grenzen_[i] = {b0, b1};
    for (int b = b0; b <= b1; ++b) ++band_anfang_[static_cast<std::size_t>(b) + 1];
    // A capsule's form costs about what a band's few rows of it do: one drawn in many bands
    // has it worked out here once. (In two bands, working it out first saves no time.)
    s.form = keine_form;
    if (s.art == auftragsart::kapsel && b1 - b0 >= 2) {
      s.form = static_cast<std::uint32_t>(kapselformen_.size());
      kapselformen_.push_back(kapsel_vorbereiten(s.a, s.b, s.c, s.d, s.e));
    }
  }
  for (std::size_t b = 1; b < band_anfang_.size(); ++b) band_anfang_[b] += band_anfang_[b - 1];
  band_auftraege_.resize(band_anfang_.back());
  band_frei_.assign(band_anfang_.begin(), band_anfang_.end() - 1);
  std::uint32_t* const frei = band_frei_.data();
  std::uint32_t* const ziel = band_auftraege_.data();
  for (std::size_t i = 0; i < auftraege_.size(); ++i) {
    const auto [b0, b1] = band_grenzen_[i];
    for (int b = b0; b <= b1; ++b) ziel[frei[b]++] = static_cast<std::uint32_t>(i);
  }
  return baender;
}

void leinwand::loeschen_aufschieben(std::uint32_t grund, loeschauftrag loeschen, void* daten) {
  gesammelte_zeichnen();
  aufgeschoben_ = loeschen;
  aufgeschoben_daten_ = daten;
  aufgeschoben_grund_ = grund;
}

void leinwand::aufgeschobenes_loeschen() {
  const loeschauftrag f = aufgeschoben_;
  aufgeschoben_ = nullptr;
  f(aufgeschoben_daten_);
}

bool leinwand::gepuffert_beenden(pufferende nachher, void* daten) {
  if (!aufgeschoben_) return false;
  if (!bild_ || !verteiler_ || !nachher || bild_->format() != QImage::Format_RGB32) {
    aufgeschobenes_loeschen();
    return false;
  }
  aufgeschoben_ = nullptr;
  zellen_.kopien_erledigt();  // no cell used so far waits any more
  kastenpixel_ = 0;
  const spanziel ganz = ziel_von(*bild_);
  const int baender = baender_einteilen(pufferband, ganz.hoehe);
  struct auftrag {
    const spanziel* bitmap;
    const leinwand* l;
    std::uint32_t grund;
    pufferende nachher;
    void* daten;
  } arbeit{&ganz, this, aufgeschoben_grund_, nachher, daten};
  verteiler_(
      baender,
      [](void* daten, int b) {
        const auftrag& a = *static_cast<auftrag*>(daten);
        const spanziel& bitmap = *a.bitmap;
        const int von = b * pufferband, bis = std::min(von + pufferband, bitmap.hoehe);
        const std::size_t breite = static_cast<std::size_t>(bitmap.breite);
        const std::size_t pixel = breite * static_cast<std::size_t>(bis - von);
        thread_local zeichenpuffer puffer;
        std::uint32_t* const band = puffer.mindestens(breite * pufferband);
        langen_lauf_fuellen(band, band + pixel, a.grund);
        // The buffer stands for rows von .. bis-1: the shapes keep the bitmap's coordinates.
        spanziel ziel = bitmap;
        ziel.pixel = puffer_als_bitmap(band, von, 0, bitmap.breite);
        ziel.zeilenlaenge = bitmap.breite;
        ziel.erste_zeile = von;
        ziel.hoehe = bis;
        a.l->band_zeichnen(ziel, a.l->band_anfang_[static_cast<std::size_t>(b)],
                           a.l->band_anfang_[static_cast<std::size_t>(b) + 1]);
        a.nachher(a.daten, ziel);
      },
      &arbeit);
  auftraege_leeren();
  verteiler_ = nullptr;
  ++gepufferte_bilder_;
  return true;
}

}  // namespace zirko
