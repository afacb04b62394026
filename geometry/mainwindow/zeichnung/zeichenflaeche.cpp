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
#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "geometry/mainwindow/zeichnung/fadenpool.h"
#include "geometry/mainwindow/zeichnung/koordinatensystem.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/objektarten.h"
#include "platform/gui/bildschirm.h"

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

#if defined(__linux__)
struct abbildung {
  void* anfang;
  std::size_t laenge;
};

void abbildung_freigeben(void* info) {
  auto* a = static_cast<abbildung*>(info);
  munmap(a->anfang, a->laenge);
  delete a;
}
#endif

// The drawing bitmap in memory of its own, aligned to 2 MB and offered for huge pages.
// Its rows lie about 30 KB apart: a steep line or a circle touches a new 4 KB page in
// every row it crosses, and with small pages nearly every row of such a shape waits on a
// page walk. Where the memory cannot be had that way, an ordinary image.
QImage zeichen_bitmap_anlegen(int breite, int hoehe) {
#if defined(__linux__)
  constexpr std::size_t seite = std::size_t{2} << 20;
  const std::size_t zeile = static_cast<std::size_t>(breite) * 4;
  const std::size_t groesse = zeile * static_cast<std::size_t>(hoehe);
  const std::size_t laenge = groesse + seite;
  void* p = mmap(nullptr, laenge, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p != MAP_FAILED) {
    const std::uintptr_t roh = reinterpret_cast<std::uintptr_t>(p);
    auto* daten = reinterpret_cast<uchar*>((roh + seite - 1) / seite * seite);
    madvise(daten, groesse, MADV_HUGEPAGE);  // only a wish: small pages work as well
    auto* info = new (std::nothrow) abbildung{p, laenge};
    if (info) {
      QImage bild(daten, breite, hoehe, static_cast<qsizetype>(zeile), QImage::Format_RGB32,
                  abbildung_freigeben, info);
      if (!bild.isNull()) return bild;
      delete info;
    }
    munmap(p, laenge);
  }
#endif
  return QImage(breite, hoehe, QImage::Format_RGB32);
}

// The first touch of the drawing bitmap's pages, which makes the kernel zero each of them
// (half a second for 114 MB of small pages on a busy machine): done by threads of its
// own while the start screen shows and the windows are made, and waited for before the
// first picture is drawn. The pixels are set to white.
class vorbereitung {
 public:
  void starten(QImage& bild) {
    abwarten();
    uchar* anfang = bild.bits();  // detaches here, on the calling thread
    const std::size_t bytes = static_cast<std::size_t>(bild.bytesPerLine()) *
                              static_cast<std::size_t>(bild.height());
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
    for (std::thread& t : faeden_) t.join();
    faeden_.clear();
  }

 private:
  std::vector<std::thread> faeden_;
};

vorbereitung& bitmap_vorbereitung() {
  static vorbereitung* v = new vorbereitung;  // never destroyed, as the bitmap
  return *v;
}

}  // namespace

void zeichen_bitmap_bereit() { bitmap_vorbereitung().abwarten(); }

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
  // The start screen does not wait for the pages of the drawing bitmap.
  bitmap_vorbereitung().starten(gross);
  klein.fill(Qt::white);

  z.schirm_breite = static_cast<std::int32_t>(breite);
  z.schirm_hoehe = static_cast<std::int32_t>(hoehe);
  z.zeichen_bitmap = std::move(gross);
  z.schirm_bitmap = std::move(klein);
  ansicht().zeichen_bitmap_breite = z.zeichen_bitmap.width();
  ansicht().zeichen_bitmap_hoehe = z.zeichen_bitmap.height();
  zeichen_leinwand().bitmap_setzen(&z.zeichen_bitmap);
  return true;
}

void zeichenflaeche_freigeben() {
  zeichen_bitmap_bereit();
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

void alle_zeichnen() {
  // The shapes of the canvas's own rasteriser are drawn in bands on the pool's threads;
  // what the painter draws stays on this thread, in its place in the order.
  zeichen_leinwand().sammeln_beginnen([](int baender, leinwand::bandarbeit arbeit, void* daten) {
    zeichen_pool().verteilen(baender, verkleinern_faeden(zeichenflaeche().zeichen_bitmap.height()),
                             [&](int band) { arbeit(daten, band); });
  });
  for (const objektart_beschreibung* b : folge()) b->zeichnen();
  zeichen_leinwand().sammeln_beenden();
}

void neuzeichnen() {
  alle_neu_berechnen();
  bitmap_loeschen(0);
  alle_zeichnen();
  bild_verkleinern();
}

void bitmap_loeschen(int) {
  // Whoever borrowed the canvas for another image (a print, an export) may not have given
  // it back; every picture starts here, on the drawing bitmap.
  zeichenflaeche_zustand& z = zeichenflaeche();
  if (!z.zeichen_bitmap.isNull() && zeichen_leinwand().bitmap() != &z.zeichen_bitmap)
    zeichen_leinwand().bitmap_setzen(&z.zeichen_bitmap);
  koordinaten_zeichnen(0, false);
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
  if (quelle.isNull() || ziel.isNull() || quelle.depth() != 32 || ziel.depth() != 32) return;
  const int breite = std::min(ziel.width(), quelle.width() / 4);
  const int hoehe = std::min(ziel.height(), quelle.height() / 4);
  if (breite <= 0 || hoehe <= 0) return;

  // Detach and take the row pointers here, on the calling thread; the bands only write.
  uchar* z = ziel.bits();
  const uchar* q = quelle.constBits();
  const qsizetype zl = ziel.bytesPerLine(), ql = quelle.bytesPerLine();

  // Bands of 16 rows, handed out one at a time: a helper that starts late or is put to
  // sleep by a busy machine holds up one band at most, not a fixed share of the picture.
  constexpr int band = 16;
  zeichen_pool().verteilen((hoehe + band - 1) / band, faeden, [&](int b) {
    const int von = b * band;
    zeilen_verkleinern(q, ql, z, zl, breite, von, std::min(von + band, hoehe));
  });
}

void bitmap_fuellen(QImage& bild, int breite, int hoehe, std::uint32_t pixel, unsigned faeden) {
  if (bild.isNull() || bild.depth() != 32) return;
  breite = std::min(breite, bild.width());
  hoehe = std::min(hoehe, bild.height());
  if (breite <= 0 || hoehe <= 0) return;
  uchar* anfang = bild.bits();  // detaches here, on the calling thread
  const qsizetype zeile = bild.bytesPerLine();
  // Whole rows form one block (a 32-bit image has no gaps between rows beyond its own
  // width); otherwise row by row.
  const bool ganze_zeilen = static_cast<qsizetype>(breite) * 4 == zeile;
  constexpr int band = 32;
  zeichen_pool().verteilen((hoehe + band - 1) / band, faeden, [&](int b) {
    const int von = b * band, bis = std::min(von + band, hoehe);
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

void bild_ausgeben() {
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
  if (f) f->darstellen(z.schirm_bitmap, QPoint(f->hor_position(), f->vert_position()));
}

}  // namespace zirko
