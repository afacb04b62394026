#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <new>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "geometry/mainwindow/zeichnung/fadenpool.h"
#include "geometry/mainwindow/zeichnung/koordinatensystem.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/objektarten.h"
#include "platform/gui/bildschirm.h"
#include "platform/kern/grosse_seiten.h"

namespace zirko {

namespace {

// --- The kind order ----------------------------------------------------------------------
//
// Both walks of the redraw visit the kinds by their drawing rank (objektarten.h): drawing
// all 22 lists, so later kinds paint over earlier ones, and the recompute sweep the lists
// whose row names a recomputing class, in the same order.

using kindfolge = std::array<const objektart_beschreibung*, anzahl_listen>;

kindfolge folge_bilden() {
  kindfolge f{};
  for (const objektart_beschreibung& b : objektarten()) f[b.nummer] = &b;
  std::sort(f.begin(), f.end(), [](auto* a, auto* b) { return a->zeichenrang < b->zeichenrang; });
  return f;
}

const kindfolge& folge() {
  static const kindfolge f = folge_bilden();
  return f;
}

std::array<zeichenschritt_angaben, anzahl_listen> angaben_bilden() {
  std::array<zeichenschritt_angaben, anzahl_listen> a{};
  for (std::size_t i = 0; i < anzahl_listen; ++i) {
    const objektart_beschreibung& b = *folge()[i];
    a[i] = {b.klasse, b.listenname, b.rechner, b.berechnen != nullptr, b.zeichnen != nullptr};
  }
  return a;
}

void sweep() {
  for (const objektart_beschreibung* b : folge())
    if (b->berechnen) b->berechnen();
}

// --- The reduction -----------------------------------------------------------------------

// One row of the screen bitmap from four rows of the drawing bitmap. Blue and red are
// summed in the two 16-bit halves of one word, green (and the ignored fourth byte) in
// another: 16 bytes sum to at most 4080, so the halves never carry into each other and
// the result is the plain per-channel sum.
void zeile_verkleinern(const std::uint32_t* z0, const std::uint32_t* z1, const std::uint32_t* z2,
                       const std::uint32_t* z3, std::uint32_t* ziel, int breite) {
#if defined(__SSE2__)
  // The same sums with each channel in a 16-bit lane of its own: a block's four rows of
  // four pixels add up to two pixels of sums, and their halves to the block's.
  const __m128i null = _mm_setzero_si128();
  const auto zeile_dazu = [&](__m128i summe, const std::uint32_t* z) {
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(z));
    return _mm_add_epi16(summe, _mm_add_epi16(_mm_unpacklo_epi8(v, null), _mm_unpackhi_epi8(v, null)));
  };
  for (int c = 0; c < breite; ++c) {
    __m128i summe = zeile_dazu(zeile_dazu(zeile_dazu(zeile_dazu(null, z0), z1), z2), z3);
    summe = _mm_srli_epi16(_mm_add_epi16(summe, _mm_srli_si128(summe, 8)), 4);
    ziel[c] = 0xFF000000u | static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(summe, null)));
    z0 += 4;
    z1 += 4;
    z2 += 4;
    z3 += 4;
  }
#else
  constexpr std::uint32_t maske = 0x00FF00FF;
  for (int c = 0; c < breite; ++c) {
    std::uint32_t rb = 0, g = 0;
    for (int i = 0; i < 4; ++i) {
      const std::uint32_t a = z0[i], b = z1[i], d = z2[i], e = z3[i];
      rb += (a & maske) + (b & maske) + (d & maske) + (e & maske);
      g += ((a >> 8) & maske) + ((b >> 8) & maske) + ((d >> 8) & maske) + ((e >> 8) & maske);
    }
    ziel[c] = 0xFF000000u | ((rb >> 4) & maske) | (((g >> 4) & 0xFFu) << 8);
    z0 += 4;
    z1 += 4;
    z2 += 4;
    z3 += 4;
  }
#endif
}

// `anzahl` pixels from `ziel` on set to `pixel`. The bulk goes with streaming stores: the
// bitmap is far larger than any cache, and plain stores would first read every line they
// write.
void pixel_fuellen(std::uint32_t* ziel, std::size_t anzahl, std::uint32_t pixel) {
#if defined(__SSE2__)
  std::size_t i = 0;
  while (i < anzahl && (reinterpret_cast<std::uintptr_t>(ziel + i) & 15u) != 0) ziel[i++] = pixel;
  const __m128i vier = _mm_set1_epi32(static_cast<int>(pixel));
  for (; i + 4 <= anzahl; i += 4) _mm_stream_si128(reinterpret_cast<__m128i*>(ziel + i), vier);
  for (; i < anzahl; ++i) ziel[i] = pixel;
  _mm_sfence();  // the streamed pixels are visible before the band counts as done
#else
  std::fill(ziel, ziel + anzahl, pixel);
#endif
}

void zeilen_verkleinern(const uchar* quelle, qsizetype quelle_zeile, uchar* ziel,
                        qsizetype ziel_zeile, int breite, int von, int bis) {
  for (int r = von; r < bis; ++r) {
    const uchar* q = quelle + 4 * r * quelle_zeile;
    zeile_verkleinern(reinterpret_cast<const std::uint32_t*>(q),
                      reinterpret_cast<const std::uint32_t*>(q + quelle_zeile),
                      reinterpret_cast<const std::uint32_t*>(q + 2 * quelle_zeile),
                      reinterpret_cast<const std::uint32_t*>(q + 3 * quelle_zeile),
                      reinterpret_cast<std::uint32_t*>(ziel + r * ziel_zeile), breite);
  }
}

void seiten_freigeben(void* info) { delete static_cast<grosse_seiten*>(info); }

// The drawing bitmap in memory of its own, aligned to 2 MB and offered for huge pages.
// Its rows lie about 30 KB apart: a steep line or a circle touches a new 4 KB page in
// every row it crosses, and with small pages nearly every row of such a shape waits on a
// page walk. Where the memory cannot be had that way, an ordinary image.
QImage zeichen_bitmap_anlegen(int breite, int hoehe) {
  const std::size_t zeile = static_cast<std::size_t>(breite) * 4;
  grosse_seiten seiten(zeile * static_cast<std::size_t>(hoehe));
  if (seiten) {
    uchar* daten = reinterpret_cast<uchar*>(seiten.daten());
    auto* info = new (std::nothrow) grosse_seiten(std::move(seiten));
    if (info) {
      QImage bild(daten, breite, hoehe, static_cast<qsizetype>(zeile), QImage::Format_RGB32,
                  seiten_freigeben, info);
      if (!bild.isNull()) return bild;
      delete info;
    }
  }
  return QImage(breite, hoehe, QImage::Format_RGB32);
}

// The first touch of the drawing bitmap's pages, which makes the kernel zero each of them
// (half a second for 114 MB of small pages on a busy machine): done by threads of its
// own, and waited for before the first picture is drawn. The pixels are set to white.
// The bitmap is only noted when it is made; the threads start once the start screen is
// shown (`zeichen_bitmap_vorbereiten`), since page faults on other threads still slow the
// thread that builds and shows the windows. Whoever needs the bitmap before that gets
// it filled there and then.
class vorbereitung {
 public:
  void vormerken(QImage& bild) {
    abwarten();
    bild_ = &bild;
    beruehrt_ = false;
  }
  void starten() {
    if (!bild_) return;
    uchar* anfang = bild_->bits();  // detaches here, on the calling thread
    const std::size_t bytes = static_cast<std::size_t>(bild_->bytesPerLine()) *
                              static_cast<std::size_t>(bild_->height());
    bild_ = nullptr;
    beruehrt_ = true;
    const unsigned n = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
    const std::size_t stueck = (bytes / 4 / n + 1023) / 1024 * 1024;  // pixels per thread
    for (unsigned i = 0; i < n; ++i) {
      const std::size_t von = i * stueck;
      if (von * 4 >= bytes) break;
      const std::size_t anzahl = std::min(stueck, bytes / 4 - von);
      auto* ziel = reinterpret_cast<std::uint32_t*>(anfang) + von;
      try {
        faeden_.emplace_back([ziel, anzahl] { pixel_fuellen(ziel, anzahl, 0xFFFFFFFFu); });
      } catch (const std::system_error&) {
        pixel_fuellen(ziel, anzahl, 0xFFFFFFFFu);  // no thread to be had: done here
      }
    }
  }
  void abwarten() {
    starten();
    for (std::thread& t : faeden_) t.join();
    faeden_.clear();
  }
  // A bitmap that is freed before anything touched it needs no filling.
  void vergessen() {
    bild_ = nullptr;
    abwarten();
  }
  bool beruehrt() const { return beruehrt_; }

 private:
  QImage* bild_ = nullptr;
  bool beruehrt_ = false;
  std::vector<std::thread> faeden_;
};

vorbereitung& bitmap_vorbereitung() {
  static vorbereitung* v = new vorbereitung;  // never destroyed, as the bitmap
  return *v;
}

// What the redraw of a drag step needs to know of the picture on the bitmap: the journal
// of the redraw that made it, and whether anything drew on the bitmap since.
struct teilzustand {
  std::vector<leinwand::protokolleintrag> bild, neu, pruef;
  bool gueltig = false;
  std::uint64_t fremde = 0;
  int erlaubt = 0;
  // Redraws that go whole without a try after one that found most of the picture changed:
  // a drag that moves much keeps doing so, and each try costs a walk over every object.
  int pause = 0;
  neuzeichnen_zaehler zaehler;
  // The comparison's sorted journals, kept from one drag step to the next: fresh memory
  // of their size comes from the kernel, which clears every page of it first.
  std::vector<std::pair<std::uint64_t, std::uint32_t>> sortiert_alt, sortiert_neu;
  std::vector<std::uint32_t> partner;
};

teilzustand& teil() {
  static teilzustand* t = new teilzustand;  // never destroyed, as the drawing surface
  return *t;
}

}  // namespace

void zeichen_bitmap_vorbereiten() { bitmap_vorbereitung().starten(); }

void zeichen_bitmap_bereit() { bitmap_vorbereitung().abwarten(); }

bool zeichen_bitmap_beruehrt() { return bitmap_vorbereitung().beruehrt(); }

zeichenflaeche_zustand& zeichenflaeche() {
  // Never destroyed: its images must not outlive the canvas they are attached to, which
  // is never destroyed either.
  static zeichenflaeche_zustand* z = new zeichenflaeche_zustand;
  return *z;
}

bool zeichenflaeche_anlegen() {
  zeichenflaeche_freigeben();
  zeichenflaeche_zustand& z = zeichenflaeche();
  const QSize schirm = bildschirm_groesse();
  const std::int64_t breite = std::int64_t{schirm.width()} - 56;
  const std::int64_t hoehe = std::int64_t{schirm.height()} - 122;
  // Bitmap positions stay far inside 32 bits; a screen that gives a larger bitmap, or
  // none at all, is a failure like a failed allocation.
  constexpr std::int64_t groesste_seite = std::int64_t{1} << 28;
  if (breite <= 0 || hoehe <= 0 || ueberabtastung * breite > groesste_seite ||
      ueberabtastung * hoehe > groesste_seite)
    return false;

  QImage gross = zeichen_bitmap_anlegen(static_cast<int>(ueberabtastung * breite),
                                       static_cast<int>(ueberabtastung * hoehe));
  if (gross.isNull()) return false;
  QImage klein(static_cast<int>(breite), static_cast<int>(hoehe), QImage::Format_RGB32);
  if (klein.isNull()) return false;
  klein.fill(Qt::white);

  z.schirm_breite = static_cast<std::int32_t>(breite);
  z.schirm_hoehe = static_cast<std::int32_t>(hoehe);
  z.zeichen_bitmap = std::move(gross);
  // The start screen does not wait for the pages of the drawing bitmap.
  bitmap_vorbereitung().vormerken(z.zeichen_bitmap);
  z.schirm_bitmap = std::move(klein);
  ansicht().zeichen_bitmap_breite = z.zeichen_bitmap.width();
  ansicht().zeichen_bitmap_hoehe = z.zeichen_bitmap.height();
  zeichen_leinwand().bitmap_setzen(&z.zeichen_bitmap);
  return true;
}

void zeichenflaeche_freigeben() {
  bitmap_vorbereitung().vergessen();
  teil().gueltig = false;
  zeichenflaeche_zustand& z = zeichenflaeche();
  if (zeichen_leinwand().bitmap() == &z.zeichen_bitmap) zeichen_leinwand().bitmap_setzen(nullptr);
  z.zeichen_bitmap = QImage();
  z.schirm_bitmap = QImage();
  z.schirm_breite = 0;
  z.schirm_hoehe = 0;
}

std::span<const zeichenschritt_angaben> zeichenfolge() {
  static const std::array<zeichenschritt_angaben, anzahl_listen> angaben = angaben_bilden();
  return angaben;
}

void alle_neu_berechnen() {
  for (int durchgang = 0; durchgang < 3; ++durchgang) sweep();
}

namespace {

// The shapes of the canvas's own rasteriser are drawn in bands on the pool's threads;
// what the painter draws stays on this thread, in its place in the order.
void sammeln_beginnen() {
  zeichen_leinwand().sammeln_beginnen([](int baender, leinwand::bandarbeit arbeit, void* daten) {
    zeichen_pool().verteilen(baender, zeichen_faeden(), [&](int band) { arbeit(daten, band); });
  });
}

void objekte_zeichnen() {
  for (const objektart_beschreibung* b : folge()) b->zeichnen();
}

// The rows of the reduction, taken on the calling thread, for the bands of the drawing to
// reduce their own rows right after their last shapes.
struct verkleinerung {
  const uchar* quelle = nullptr;
  qsizetype quelle_zeile = 0;
  uchar* ziel = nullptr;
  qsizetype ziel_zeile = 0;
  int breite = 0;
  int hoehe = 0;  // rows of the screen bitmap
};

bool verkleinerung_vorbereiten(const QImage& quelle, QImage& ziel, verkleinerung& v) {
  if (quelle.isNull() || ziel.isNull() || quelle.depth() != 32 || ziel.depth() != 32) return false;
  v.breite = std::min(ziel.width(), quelle.width() / 4);
  v.hoehe = std::min(ziel.height(), quelle.height() / 4);
  if (v.breite <= 0 || v.hoehe <= 0) return false;
  v.ziel = ziel.bits();  // detaches here; the bands only write
  v.quelle = quelle.constBits();
  v.ziel_zeile = ziel.bytesPerLine();
  v.quelle_zeile = quelle.bytesPerLine();
  return true;
}

// Screen rows von/4 .. bis/4-1 from drawing rows von .. bis-1 (a band's edges lie on
// multiples of 4).
void band_verkleinern(void* daten, int von, int bis) {
  const verkleinerung& v = *static_cast<const verkleinerung*>(daten);
  zeilen_verkleinern(v.quelle, v.quelle_zeile, v.ziel, v.ziel_zeile, v.breite,
                     von / ueberabtastung, std::min(bis / ueberabtastung, v.hoehe));
}

}  // namespace

void alle_zeichnen() {
  sammeln_beginnen();
  objekte_zeichnen();
  zeichen_leinwand().sammeln_beenden();
}

namespace {


// The bound `teil_hoechstens` is a quarter of the rows: a partial redraw draws on the calling
// thread alone, while the whole one hands the shapes, the erase and the reduction to up to
// four threads, and it walks every object twice (once to learn what changed). Beyond a
// quarter of the rows it would cost about as much as the whole redraw.
constexpr int teil_pause = 4;

void ganz_zeichnen() {
  teilzustand& t = teil();
  zeichenflaeche_zustand& z = zeichenflaeche();
  leinwand& l = zeichen_leinwand();
  t.neu.clear();
  l.protokoll_beginnen(&t.neu, leinwand::protokollart::mitschreiben);
  // Grid, frame and axes are collected with the shapes, after the background's own pass
  // (streamed, which measured faster than laying it in each band before its shapes), and
  // where the painter draws nothing after the last collected shape, each band is reduced
  // to the screen by the thread that drew it, right after its shapes, the rows they wrote
  // still in the cache. Otherwise the reduction follows as a pass of its own.
  sammeln_beginnen();
  bitmap_loeschen(0);
  objekte_zeichnen();
  verkleinerung v;
  const bool verkleinert =
      l.bitmap() == &z.zeichen_bitmap && verkleinerung_vorbereiten(z.zeichen_bitmap, z.schirm_bitmap, v) &&
      l.sammeln_beenden(band_verkleinern, &v);
  if (!verkleinert) l.sammeln_beenden();
  l.protokoll_beenden();
  std::swap(t.bild, t.neu);
  t.gueltig = !z.zeichen_bitmap.isNull() && l.bitmap() == &z.zeichen_bitmap;
  t.fremde = l.fremde_zeichnungen();
  ++t.zaehler.ganz;
  if (verkleinert)
    bild_ausgeben();
  else
    bild_verkleinern();
}

// The redraw of a drag step: the calls of the redraw are first only entered, their journal
// compared with the picture's, and only the rows that can differ are erased and drawn
// again, every call that touches them in its place in the order.
void geaendertes_zeichnen() {
  teilzustand& t = teil();
  zeichenflaeche_zustand& z = zeichenflaeche();
  leinwand& l = zeichen_leinwand();
  if (!t.gueltig || l.fremde_zeichnungen() != t.fremde || l.bitmap() != &z.zeichen_bitmap ||
      t.pause > 0) {
    if (t.pause > 0) --t.pause;
    return ganz_zeichnen();
  }
  t.neu.clear();
  l.protokoll_beginnen(&t.neu, leinwand::protokollart::nur_eintragen);
  bitmap_loeschen(0);
  objekte_zeichnen();
  l.protokoll_beenden();
  int von = 0, bis = 0;
  const int hoehe = z.zeichen_bitmap.height();
  if (!geaenderte_zeilen(t.bild, t.neu, von, bis)) return ganz_zeichnen();
  if (bis - von > z.teil_hoechstens * hoehe) {
    t.pause = teil_pause;
    return ganz_zeichnen();
  }
  if (von < bis) {
    // Drawing recomputes the objects once more. Where the three sweeps left a construction
    // unsettled (dependencies against the kind order deeper than they reach) this walk
    // moves objects again; then the rows no longer match the journal and the whole
    // picture is drawn, so that the bitmap always shows one walk's objects.
    t.pruef.clear();
    l.protokoll_beginnen(&t.pruef, leinwand::protokollart::mitschreiben);
    l.zeilen_beschraenken(von, bis);
    bitmap_loeschen(0);
    objekte_zeichnen();
    l.zeilen_freigeben();
    l.protokoll_beenden();
    const auto gleich = [](const leinwand::protokolleintrag& a, const leinwand::protokolleintrag& b) {
      return a.kennung == b.kennung;
    };
    if (!std::equal(t.pruef.begin(), t.pruef.end(), t.neu.begin(), t.neu.end(), gleich))
      return ganz_zeichnen();
  }
  std::swap(t.bild, t.neu);
  t.fremde = l.fremde_zeichnungen();
  if (von == bis) {
    ++t.zaehler.unveraendert;
    bild_ausgeben();
    return;
  }
  ++t.zaehler.teilweise;
  t.zaehler.letzte_von = von;
  t.zaehler.letzte_bis = bis;
  // The screen rows whose 4 x 4 blocks reach into the redrawn rows.
  const int s_von = von / ueberabtastung, s_bis = (bis + ueberabtastung - 1) / ueberabtastung;
  verkleinern_zeilen(z.zeichen_bitmap, z.schirm_bitmap, s_von, s_bis,
                     verkleinern_faeden(s_bis - s_von));
  bild_ausgeben_zeilen(s_von, s_bis);
}

}  // namespace

nur_geaendertes_zeichnen::nur_geaendertes_zeichnen() { ++teil().erlaubt; }
nur_geaendertes_zeichnen::~nur_geaendertes_zeichnen() { --teil().erlaubt; }

const neuzeichnen_zaehler& neuzeichnen_zaehlung() { return teil().zaehler; }

bool geaenderte_zeilen(std::span<const leinwand::protokolleintrag> alt,
                       std::span<const leinwand::protokolleintrag> neu, int& von, int& bis) {
  // Both journals sorted by fingerprint, each fingerprint's calls in their order; the k-th
  // call of a fingerprint in one is paired with the k-th in the other.
  teilzustand& t = teil();
  const auto sortieren = [](std::span<const leinwand::protokolleintrag> p, auto& s) {
    s.resize(p.size());
    for (std::size_t i = 0; i < p.size(); ++i) s[i] = {p[i].kennung, static_cast<std::uint32_t>(i)};
    std::sort(s.begin(), s.end());
  };
  sortieren(alt, t.sortiert_alt);
  sortieren(neu, t.sortiert_neu);
  const auto& a = t.sortiert_alt;
  const auto& n = t.sortiert_neu;
  constexpr std::uint32_t keiner = 0xFFFFFFFFu;
  std::vector<std::uint32_t>& partner = t.partner;
  partner.assign(neu.size(), keiner);
  von = std::numeric_limits<int>::max();
  bis = std::numeric_limits<int>::min();
  const auto dazu = [&](const leinwand::protokolleintrag& e) {
    if (e.oben >= e.unten) return;
    von = std::min(von, e.oben);
    bis = std::max(bis, e.unten);
  };
  std::size_t i = 0, j = 0;
  while (i < a.size() || j < n.size()) {
    if (j == n.size() || (i < a.size() && a[i].first < n[j].first)) {
      dazu(alt[a[i++].second]);
    } else if (i == a.size() || n[j].first < a[i].first) {
      dazu(neu[n[j++].second]);
    } else {
      partner[n[j++].second] = a[i++].second;
    }
  }
  if (von >= bis) von = bis = 0;
  // Pixels outside the rows see the paired calls alone; they come out alike only when
  // those calls keep their order.
  std::uint32_t zuletzt = 0;
  bool erster = true;
  for (const std::uint32_t p : partner) {
    if (p == keiner) continue;
    if (!erster && p < zuletzt) return false;
    zuletzt = p;
    erster = false;
  }
  return true;
}

void neuzeichnen() {
  alle_neu_berechnen();
  if (teil().erlaubt > 0)
    geaendertes_zeichnen();
  else
    ganz_zeichnen();
}

void bitmap_loeschen(int) {
  // Whoever borrowed the canvas for another image (a print, an export) may not have given
  // it back; every picture starts here, on the drawing bitmap.
  zeichenflaeche_zustand& z = zeichenflaeche();
  if (!z.zeichen_bitmap.isNull() && zeichen_leinwand().bitmap() != &z.zeichen_bitmap)
    zeichen_leinwand().bitmap_setzen(&z.zeichen_bitmap);
  koordinaten_zeichnen(0, false);
}

unsigned zeichen_faeden() {
  const unsigned n = zeichenflaeche().faeden;
  // Drawing the shapes keeps the processors busy, not only the memory: on eight processors
  // eight threads drew a drag step of a labelled construction about a fifth faster than
  // four (programm_bench).
  return n > 0 ? n : std::clamp(std::thread::hardware_concurrency(), 1u, 8u);
}

unsigned verkleinern_faeden(int zeilen) {
  unsigned n = zeichenflaeche().faeden;
  // The reduction is bound by memory bandwidth: beyond four threads nothing is gained,
  // and on a busy machine every further thread is one more to wait for.
  if (n == 0) n = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
  // Bands of fewer than 64 rows cost more to hand out than they take.
  const unsigned sinnvoll = static_cast<unsigned>(std::max(zeilen / 64, 1));
  return std::min(n, sinnvoll);
}

void verkleinern(const QImage& quelle, QImage& ziel, unsigned faeden) {
  verkleinern_zeilen(quelle, ziel, 0, ziel.height(), faeden);
}

void verkleinern_zeilen(const QImage& quelle, QImage& ziel, int erste, int ende, unsigned faeden) {
  verkleinerung v;
  if (!verkleinerung_vorbereiten(quelle, ziel, v)) return;
  erste = std::max(erste, 0);
  ende = std::min(ende, v.hoehe);
  if (ende <= erste) return;
  // Bands of 16 rows, handed out one at a time: a helper that starts late or is put to
  // sleep by a busy machine holds up one band at most, not a fixed share of the picture.
  constexpr int band = 16;
  zeichen_pool().verteilen((ende - erste + band - 1) / band, faeden, [&](int b) {
    const int von = erste + b * band;
    zeilen_verkleinern(v.quelle, v.quelle_zeile, v.ziel, v.ziel_zeile, v.breite, von,
                       std::min(von + band, ende));
  });
}

void bitmap_fuellen(QImage& bild, int breite, int hoehe, std::uint32_t pixel, unsigned faeden,
                    int erste_zeile) {
  if (bild.isNull() || bild.depth() != 32) return;
  erste_zeile = std::max(erste_zeile, 0);
  breite = std::min(breite, bild.width());
  hoehe = std::min(hoehe, bild.height());
  if (breite <= 0 || hoehe <= erste_zeile) return;
  uchar* anfang = bild.bits();  // detaches here, on the calling thread
  const qsizetype zeile = bild.bytesPerLine();
  // Whole rows form one block (a 32-bit image has no gaps between rows beyond its own
  // width); otherwise row by row.
  const bool ganze_zeilen = static_cast<qsizetype>(breite) * 4 == zeile;
  constexpr int band = 32;
  zeichen_pool().verteilen((hoehe - erste_zeile + band - 1) / band, faeden, [&](int b) {
    const int von = erste_zeile + b * band, bis = std::min(von + band, hoehe);
    if (ganze_zeilen) {
      pixel_fuellen(reinterpret_cast<std::uint32_t*>(anfang + von * zeile),
                    static_cast<std::size_t>(bis - von) * static_cast<std::size_t>(breite), pixel);
    } else {
      for (int r = von; r < bis; ++r)
        pixel_fuellen(reinterpret_cast<std::uint32_t*>(anfang + r * zeile),
                      static_cast<std::size_t>(breite), pixel);
    }
  });
}

void bild_verkleinern() {
  zeichenflaeche_zustand& z = zeichenflaeche();
  // The canvas keeps painting on the drawing bitmap; reading its pixels meanwhile is safe.
  verkleinern(z.zeichen_bitmap, z.schirm_bitmap, verkleinern_faeden(z.schirm_bitmap.height()));
  bild_ausgeben();
}

scroll_werte scroll_berechnen(std::int32_t schirm_breite, std::int32_t schirm_hoehe,
                              std::int32_t bild_hoehe, std::int32_t zeichen_bitmap_hoehe,
                              int hor_position, int hor_maximum, int vert_position,
                              int vert_maximum, QSize malflaeche) {
  scroll_werte w;
  if (hor_maximum > 0) {
    const double anteil = static_cast<double>(hor_position) / hor_maximum;
    w.scroll_x = bildpunkt_runden(
        static_cast<double>(std::int64_t{schirm_breite} - malflaeche.width()) * anteil);
  } else {
    w.scroll_x = 0;
  }
  if (vert_maximum > 0) {
    const double anteil = static_cast<double>(vert_position) / vert_maximum;
    const std::int32_t versatz = bildpunkt_runden(
        static_cast<double>(std::int64_t{schirm_hoehe} - malflaeche.height()) * anteil);
    w.scroll_y = static_cast<std::int32_t>(std::clamp<std::int64_t>(
        std::int64_t{bild_hoehe} - versatz, std::numeric_limits<std::int32_t>::min(),
        std::numeric_limits<std::int32_t>::max()));
  } else {
    w.scroll_y = zeichen_bitmap_hoehe;
  }
  return w;
}

void bild_ausgeben() { bild_ausgeben_zeilen(0, -1); }

void bild_ausgeben_zeilen(int von, int bis) {
  const zeichenflaeche_zustand& z = zeichenflaeche();
  ansicht_zustand& a = ansicht();
  zeichenflaeche_fenster* f = z.fenster;
  const scroll_werte w =
      f ? scroll_berechnen(z.schirm_breite, z.schirm_hoehe, a.bild_hoehe, a.zeichen_bitmap_hoehe,
                           f->hor_position(), f->hor_maximum(), f->vert_position(),
                           f->vert_maximum(), f->malflaeche_groesse())
        : scroll_berechnen(z.schirm_breite, z.schirm_hoehe, a.bild_hoehe, a.zeichen_bitmap_hoehe, 0,
                           0, 0, 0, QSize());
  a.scroll_x = w.scroll_x;
  a.scroll_y = w.scroll_y;
  // The copy starts at the scroll bars' positions, whatever the offsets came out as.
  if (!f) return;
  const QPoint quelle(f->hor_position(), f->vert_position());
  if (bis < 0)
    f->darstellen(z.schirm_bitmap, quelle);
  else
    f->darstellen_zeilen(z.schirm_bitmap, quelle, von, bis);
}

}  // namespace zirko
