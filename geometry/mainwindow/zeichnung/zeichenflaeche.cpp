#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <new>
#include <thread>
#include <tuple>
#include <type_traits>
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
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "geometry/objects/winkelstrahl.h"
#include "platform/bildschirm.h"

namespace zirko {

namespace {

// --- The fixed kind order ---------------------------------------------------------------
//
// One table for both walks of the redraw. Drawing visits all 22 lists in this order, so
// later kinds paint over earlier ones: free points under every line, text elements and
// displays over curves, angle rays and angle lines last. The recompute sweep visits the
// rows that name a recompute class, in the same order; free points, curves and text
// elements are not recomputed. A dependency against this order (a midpoint of an
// intersection point) is settled by the next of the three sweeps.
//
// The second class is the one whose `berechnen` the sweep calls: rays and lines use the
// segment's, perpendicular lines the perpendicular segment's, second bisectors the first
// bisector's, angle lines the angle ray's.

struct ohne_neuberechnung {};

template <class Klasse, class Rechner>
struct zeichenschritt {
  using klasse = Klasse;
  using rechner = Rechner;
};

// clang-format off
using zeichenfolge_tabelle = std::tuple<
    //             class                 recomputed by
    zeichenschritt<TPunkt,               ohne_neuberechnung>,
    zeichenschritt<TMittelpunkt,         TMittelpunkt>,
    zeichenschritt<TStrecke,             TStrecke>,
    zeichenschritt<TStrahl,              TStrecke>,
    zeichenschritt<TGerade,              TStrecke>,
    zeichenschritt<TMittelsenkrechte,    TMittelsenkrechte>,
    zeichenschritt<TLotStrecke,          TLotStrecke>,
    zeichenschritt<TLotfusspunkt,        TLotfusspunkt>,
    zeichenschritt<TLotgerade,           TLotStrecke>,
    zeichenschritt<TSchnittpunkt,        TSchnittpunkt>,
    zeichenschritt<TWinkelhalbierende1,  TWinkelhalbierende1>,
    zeichenschritt<TWinkelhalbierende2,  TWinkelhalbierende1>,
    zeichenschritt<TSenkrechte,          TSenkrechte>,
    zeichenschritt<TParallele,           TParallele>,
    zeichenschritt<TKreis,               TKreis>,
    zeichenschritt<TSpiegelpunkt,        TSpiegelpunkt>,
    zeichenschritt<TKurve,               ohne_neuberechnung>,
    zeichenschritt<TTextelement,         ohne_neuberechnung>,
    zeichenschritt<TWinkelelement,       TWinkelelement>,
    zeichenschritt<TLaengenelement,      TLaengenelement>,
    zeichenschritt<TWinkelstrahl,        TWinkelstrahl>,
    zeichenschritt<TWinkelgerade,        TWinkelstrahl>>;
// clang-format on

#define ZIRKO_ZAEHLEN(klasse, liste, buchstabe, erste, letzte) +1
constexpr std::size_t anzahl_objektarten = 0 ZIRKO_OBJEKTARTEN(ZIRKO_ZAEHLEN);
#undef ZIRKO_ZAEHLEN
static_assert(std::tuple_size_v<zeichenfolge_tabelle> == anzahl_objektarten,
              "every object kind has its place in the kind order");

// The class that declares a member, from the type of a pointer to it: an inherited member
// names its base. A derived class that computes or draws differently declares its own
// `berechnen`/`zeichnen`; until it does, the base's must not stand in for it.
template <class M>
struct deklariert_in;
template <class R, class C>
struct deklariert_in<R C::*> {
  using typ = C;
};

// A kind takes part once its class declares these itself (checked with `requires`, so
// the redraw needs no change when a class gains them).
// clang-format off
template <class K>
concept rechnet_selbst =
    requires(K& objekt) { &K::berechnen; objekt.K::berechnen(); } &&
    std::is_same_v<typename deklariert_in<decltype(&K::berechnen)>::typ, K>;

template <class K>
concept zeichnet_selbst =
    requires(K& objekt) { &K::zeichnen; objekt.K::zeichnen(); } &&
    std::is_same_v<typename deklariert_in<decltype(&K::zeichnen)>::typ, K>;
// clang-format on

template <class Schritt>
constexpr bool wird_berechnet() {
  using R = typename Schritt::rechner;
  if constexpr (std::is_same_v<R, ohne_neuberechnung>)
    return false;
  else
    return rechnet_selbst<R>;
}

template <class Schritt>
constexpr bool wird_gezeichnet() {
  return zeichnet_selbst<typename Schritt::klasse>;
}

template <class Schritt>
void liste_berechnen() {
  using K = typename Schritt::klasse;
  using R = typename Schritt::rechner;
  static_assert(std::is_same_v<R, ohne_neuberechnung> || std::is_base_of_v<R, K>,
                "a list is recomputed by its own class or a base of it");
  if constexpr (wird_berechnet<Schritt>()) {
    auto& liste = konstruktion().*(objektart_angaben<K>::liste);
    // The count is taken before the loop; the bound check only guards against a list
    // that shrank meanwhile, which no recompute does.
    const std::size_t n = liste.size();
    for (std::size_t i = 0; i < n && i < liste.size(); ++i)
      if (liste[i]) liste[i]->R::berechnen();
  }
}

template <class Schritt>
void liste_zeichnen() {
  using K = typename Schritt::klasse;
  if constexpr (wird_gezeichnet<Schritt>()) {
    auto& liste = konstruktion().*(objektart_angaben<K>::liste);
    const std::size_t n = liste.size();
    for (std::size_t i = 0; i < n && i < liste.size(); ++i)
      if (liste[i]) liste[i]->zeichnen();
  }
}

template <class Schritt>
constexpr zeichenschritt_angaben angaben_von() {
  using K = typename Schritt::klasse;
  using R = typename Schritt::rechner;
  std::string_view rechner;
  if constexpr (!std::is_same_v<R, ohne_neuberechnung>) rechner = objektart_angaben<R>::klasse;
  return {objektart_angaben<K>::klasse, objektart_angaben<K>::listenname, rechner,
          wird_berechnet<Schritt>(), wird_gezeichnet<Schritt>()};
}

template <std::size_t... I>
constexpr auto angaben_tabelle(std::index_sequence<I...>) {
  return std::array<zeichenschritt_angaben, sizeof...(I)>{
      angaben_von<std::tuple_element_t<I, zeichenfolge_tabelle>>()...};
}

constexpr auto zeichenfolge_angaben =
    angaben_tabelle(std::make_index_sequence<std::tuple_size_v<zeichenfolge_tabelle>>());

template <std::size_t... I>
void sweep(std::index_sequence<I...>) {
  (liste_berechnen<std::tuple_element_t<I, zeichenfolge_tabelle>>(), ...);
}

template <std::size_t... I>
void alle_listen_zeichnen(std::index_sequence<I...>) {
  (liste_zeichnen<std::tuple_element_t<I, zeichenfolge_tabelle>>(), ...);
}

constexpr auto alle_schritte = std::make_index_sequence<std::tuple_size_v<zeichenfolge_tabelle>>();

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

}  // namespace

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
  // The first touch of each page makes the kernel zero it: on several threads, so that
  // the start screen does not wait on a single one.
  bitmap_fuellen(gross, gross.width(), gross.height(), 0xFFFFFFFFu,
                 verkleinern_faeden(gross.height()));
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
  zeichenflaeche_zustand& z = zeichenflaeche();
  if (zeichen_leinwand().bitmap() == &z.zeichen_bitmap) zeichen_leinwand().bitmap_setzen(nullptr);
  z.zeichen_bitmap = QImage();
  z.schirm_bitmap = QImage();
  z.schirm_breite = 0;
  z.schirm_hoehe = 0;
}

std::span<const zeichenschritt_angaben> zeichenfolge() { return zeichenfolge_angaben; }

void alle_neu_berechnen() {
  for (int durchgang = 0; durchgang < 3; ++durchgang) sweep(alle_schritte);
}

void alle_zeichnen() {
  // The shapes of the canvas's own rasteriser are drawn in bands on the pool's threads;
  // what the painter draws stays on this thread, in its place in the order.
  zeichen_leinwand().sammeln_beginnen([](int baender, leinwand::bandarbeit arbeit, void* daten) {
    zeichen_pool().verteilen(baender, verkleinern_faeden(zeichenflaeche().zeichen_bitmap.height()),
                             [&](int band) { arbeit(daten, band); });
  });
  alle_listen_zeichnen(alle_schritte);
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
