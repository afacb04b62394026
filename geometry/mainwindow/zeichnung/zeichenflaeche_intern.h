#pragma once
// What the drawing surface (zeichenflaeche.cpp: the bitmaps, the erase, the reduction, the
// presentation) and its redraw (neuzeichnen.cpp: the whole redraw, a drag step's decision
// and its tile walk) share: the redraw's state of the picture on the bitmap, the fill job
// of the erase, and the reduction's rows.
#include <QImage>
#include <QRect>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>
#include <vector>

#include "geometry/mainwindow/zeichnung/neuberechnung.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/objects/kacheln.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/pixelkerne.h"
#include "platform/kern/grosse_seiten.h"

namespace zirko::flaeche_intern {

// For each run of set bits of `bits` (columns `basis` + 0..63): f(first column, column after).
template <class F>
inline void laeufe(std::uint64_t bits, int basis, F&& f) {
  while (bits) {
    const int a = std::countr_zero(bits);
    const std::uint64_t rest = ~(bits >> a);
    const int n = rest ? std::countr_zero(rest) : 64 - a;
    f(basis + a, basis + a + n);
    bits &= n + a >= 64 ? 0 : ~std::uint64_t{0} << (a + n);
  }
}

// The fill of `bitmap_fuellen` as a job of the pool: its bands of 32 rows.
struct fuellauftrag {
  uchar* anfang = nullptr;
  qsizetype zeile = 0;
  int breite = 0, hoehe = 0, erste_zeile = 0;
  std::uint32_t pixel = 0;
  const kachelmaske* nur = nullptr;
  bool ganze_zeilen = false;
  static constexpr int band = 32;

  // False where there is nothing to fill.
  bool anlegen(QImage& bild, int b, int h, std::uint32_t p, int erste, const kachelmaske* n) {
    if (bild.isNull() || bild.depth() != 32) return false;
    erste_zeile = std::max(erste, 0);
    breite = std::min(b, bild.width());
    hoehe = std::min(h, bild.height());
    if (breite <= 0 || hoehe <= erste_zeile) return false;
    anfang = bild.bits();  // detaches here, on the calling thread
    zeile = bild.bytesPerLine();
    pixel = p;
    nur = n;
    // Whole rows form one block (a 32-bit image has no gaps between rows beyond its own
    // width); otherwise row by row.
    ganze_zeilen = static_cast<qsizetype>(breite) * 4 == zeile;
    return true;
  }
  int baender() const { return (hoehe - erste_zeile + band - 1) / band; }

  void operator()(int b) const {
    const int von = erste_zeile + b * band, bis = std::min(von + band, hoehe);
    if (nur) {
      // Only the runs of tiles given, row by row.
      for (int r = von; r < bis; ++r) {
        const std::uint64_t* bits = nur->zeilenbits(r / nur->seite());
        auto* z = reinterpret_cast<std::uint32_t*>(anfang + r * zeile);
        for (int w = 0; w < nur->woerter(); ++w)
          laeufe(bits[w], w * 64, [&](int k0, int k1) {
            const int x0 = k0 * nur->seite(), x1 = std::min(k1 * nur->seite(), breite);
            if (x0 < x1) lauf_fuellen(z + x0, z + x1, pixel);
          });
      }
      return;
    }
    if (ganze_zeilen) {
      pixel_fuellen(reinterpret_cast<std::uint32_t*>(anfang + von * zeile),
                    static_cast<std::size_t>(bis - von) * static_cast<std::size_t>(breite), pixel);
    } else {
      for (int r = von; r < bis; ++r)
        pixel_fuellen(reinterpret_cast<std::uint32_t*>(anfang + r * zeile),
                      static_cast<std::size_t>(breite), pixel);
    }
  }
};

// The view a journal's picture was drawn in, as the erase sets it from the world window and
// the bitmap's size: another one moves every call.
struct ansicht_stand {
  double welt_xmin = 0, welt_xmax = 0, welt_ymin = 0, welt_ymax = 0;
  std::int32_t breite = 0, hoehe = 0;
  bool operator==(const ansicht_stand&) const = default;
};

// Where an object's calls lie in the journal, and the canvas state it met and left.
struct abschnitt {
  std::uint32_t anfang = 0, anzahl = 0;
  std::uint32_t vorher = 0, nachher = 0;  // indices of the journal's states
};

// What the redraw knows of the picture on the bitmap: the journal that draws it (the sheet's
// calls first, then each object's, in drawing order), the tiles that hold anything but the
// background, and whether anything drew on the bitmap since; and the recompute's
// bookkeeping of the objects.
struct teilzustand {
  neuberechnung rechnung;
  leinwand::protokoll bild;
  abschnitt vorspann;                 // background, grid, frame and axes
  std::vector<abschnitt> abschnitte;  // by object number
  std::size_t tote = 0;               // entries of the journal no longer in the picture
  // What the journal is compacted into, kept with its memory: a drag of a point that
  // everything depends on compacts it on every step, and fresh arrays would grow again
  // (and first touch their pages) as the next step enters its calls.
  leinwand::protokoll verdichtet;
  ansicht_stand ansicht;
  bool gueltig = false;
  std::uint64_t fremde = 0;
  // Tiles of the drawing bitmap that hold anything but the background, in the picture on
  // it (`belegt`) and in the one being made; the background value of the others.
  kachelmaske belegt, belegt_neu;
  std::uint32_t hintergrund = 0;
  bool belegt_gueltig = false;
  // The screen bitmap's blocks under tiles that held nothing hold the background already.
  bool schirm_gueltig = false;
  int erlaubt = 0;
  neuzeichnen_zaehler zaehler;
  // Kept from one drag step to the next.
  kachelmaske geaendert;
  std::vector<QRect> rechtecke;
  std::vector<std::vector<std::uint32_t>> auftraege;  // per rectangle, the calls to draw
  std::vector<bool> im_puffer;                        // per rectangle, drawn in a buffer
  std::vector<std::pair<std::uint64_t, std::uint32_t>> sortiert_alt, sortiert_neu;
  std::vector<std::uint32_t> partner;
  kachelmaske sortier_maske, grob;
  std::uint32_t alter_hintergrund = 0;
  // The erase of a drag step that draws the whole picture, begun on the pool's helpers
  // while the step still walks its objects.
  fuellauftrag loeschen;
  bool loeschen_begonnen = false;
  // The blocks of the drawing bitmap not filled yet (`ungefuellte`: any). A new bitmap's
  // memory is left untouched (the kernel gives it pages on their first write), and each
  // picture or drawing fills only the blocks it draws on; the others hold `stellvertreter`
  // (white on a new bitmap, the sheet's background once a sheet was laid) wherever anything
  // reads the bitmap (`zeichen_bitmap_bereit`, the reduction).
  kachelmaske ungefuellt, loesch_neu, fremd_maske, gefuellt;
  bool ungefuellte = false;
  std::uint32_t stellvertreter = 0xFFFFFFFFu;
  grosse_seiten* seiten = nullptr;  // the drawing bitmap's memory, where it has its own
  // The objects filed under the tiles their calls can touch (`ablage_gueltig`: as the
  // journal has them), for a partial redraw's walk; with its scratch mask and list.
  kachelablage ablage;
  bool ablage_gueltig = false;
  kachelmaske ablage_maske;
  std::vector<std::uint32_t> ablage_objekte;
  // Where the erase of a whole redraw fills the background: where the old picture held
  // anything, or (null) everywhere.
  const kachelmaske* loesch_nur = nullptr;
  // The tiles of the drawing bitmap that do not hold the journal's picture (`veraltete`:
  // any). A whole picture drawn in band buffers goes to the screen alone: the 114 MB bitmap
  // is written only where something reads it or draws on it (`veraltetes_nachzeichnen`),
  // and a partial redraw's tiles hold their picture again.
  kachelmaske veraltet, veraltet_teil, veraltet_fremd;
  std::vector<QRect> veraltet_rechtecke;
  bool veraltete = false;
};

// The one state of the redraw, never destroyed (as the drawing surface).
teilzustand& teil();

// Gives every block no picture filled the value it stands for.
void ungefuellte_fuellen(teilzustand& t);
// Every block is about to be filled whole (the sheet's background over all of it): none
// stands for a value any more, and the bitmap becomes resident as one filled at once.
void ungefuellte_aufgeben(teilzustand& t);
// Whether the journal's picture begins with one background over the whole sheet: then
// every tile it is drawn on is filled whole first.
bool blatt_mit_grund(const teilzustand& t, int breite, int hoehe);
// Draws the journal's picture on the tiles of the drawing bitmap that do not hold it: all of
// them, or (with `nur`) those among the tiles of `nur`. The canvas keeps its state.
void veraltetes_nachzeichnen(teilzustand& t, const kachelmaske* nur);
// The empty sheet (background, grid, frame, axes) as the picture of the drawing bitmap,
// shown at once: entered in the journal and taken to the screen through the band buffers
// where it can, so that no page of the drawing bitmap is touched before something reads it
// or draws on it. False, having done nothing, where it cannot (the caller draws the sheet
// on the bitmap then).
bool blatt_gepuffert_zeigen();
// Every kind's objects draw themselves, in drawing order, onto the canvas.
void objekte_zeichnen();
// The shapes of the canvas's own rasteriser are drawn in bands on the pool's threads.
void sammeln_beginnen();

// The rows of the reduction, taken on the calling thread, for the bands of the drawing to
// reduce their own rows right after their last shapes. With `belegt`, only the blocks under
// its tiles are read; the others are the background, written where `vorher` (or, without
// it, every block) may hold something else.
struct verkleinerung {
  const uchar* quelle = nullptr;
  qsizetype quelle_zeile = 0;
  uchar* ziel = nullptr;
  qsizetype ziel_zeile = 0;
  int breite = 0;
  int hoehe = 0;  // rows of the screen bitmap
  const kachelmaske* belegt = nullptr;
  const kachelmaske* vorher = nullptr;
  std::uint32_t hintergrund = 0;
};

bool verkleinerung_vorbereiten(const QImage& quelle, QImage& ziel, verkleinerung& v);
// Screen rows von .. bis-1, columns spalte_von .. spalte_bis-1 (see zeichenflaeche.cpp).
void bloecke_verkleinern(const verkleinerung& v, int von, int bis, int spalte_von,
                         int spalte_bis);
// Screen rows von/4 .. bis/4-1 from drawing rows von .. bis-1, for the bands of the drawing.
void band_verkleinern(void* daten, int von, int bis);
// The same for a band the canvas drew in a buffer of its own (`leinwand::gepuffert_beenden`).
void puffer_verkleinern(void* daten, const spanziel& band);

}  // namespace zirko::flaeche_intern
