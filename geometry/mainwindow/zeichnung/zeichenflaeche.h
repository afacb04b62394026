#pragma once
// The drawing surface of the main window and its redraw.
//
// Every change that can move an object or alter its look ends in one redraw
// (`neuzeichnen`): three recompute sweeps over the object lists, the empty sheet with grid
// and axes, every object in a fixed kind order on the drawing bitmap at four times the
// screen resolution, then the 4:1 reduction onto the screen bitmap and the copy of its
// visible part into the paint box. The sweeps are not replaced by a dependency order. A
// drag step runs only the recompute calls that can change something and draws again only
// the tiles that can have changed, with the same values and pixels (README.md says how).
//
// The bitmaps are QImages in Format_RGB32 (the fourth byte is ignored by the reduction
// and written as 0xFF), made once at start-up from the screen size and never resized. The
// drawing bitmap is attached to the canvas `zeichen_leinwand()`, through which the grid,
// the axes and every object draw. No widget is used here: what the redraw needs of the
// main window (scroll bars, paint-box size, presenting, the status bar) comes through
// `zeichenflaeche_fenster`, which the main window implements.
#include <QImage>
#include <QPoint>
#include <QRegion>
#include <QSize>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "geometry/objects/kacheln.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/objektarten.h"

namespace zirko {

// What the redraw needs of the main window.
class zeichenflaeche_fenster {
 public:
  virtual ~zeichenflaeche_fenster() = default;

  // Position and maximum of the horizontal and the vertical scroll bar.
  virtual int hor_position() const = 0;
  virtual int hor_maximum() const = 0;
  virtual int vert_position() const = 0;
  virtual int vert_maximum() const = 0;
  // Client size of the paint box.
  virtual QSize malflaeche_groesse() const = 0;
  // Shows `schirm_bitmap` from the source point `quelle` at (0, 0) of the paint box and
  // returns after it was painted (PaintBox::zeigen does exactly this).
  virtual void darstellen(const QImage& schirm_bitmap, QPoint quelle) = 0;
  // The same after a redraw of rows von .. bis-1 of the screen bitmap alone: only they
  // need to be copied again (the paint box may still show all of it).
  virtual void darstellen_zeilen(const QImage& schirm_bitmap, QPoint quelle, int von, int bis) {
    (void)von, (void)bis;
    darstellen(schirm_bitmap, quelle);
  }
  // The same after a redraw of the region `bereich` of the screen bitmap alone.
  virtual void darstellen_bereich(const QImage& schirm_bitmap, QPoint quelle,
                                  const QRegion& bereich) {
    const QRect huelle = bereich.boundingRect();
    darstellen_zeilen(schirm_bitmap, quelle, huelle.top(), huelle.top() + huelle.height());
  }
  // Puts a text into a panel of the status bar, repainted at once.
  virtual void statusfeld_setzen(int feld, std::string_view text) = 0;
  // The main window's background becomes white (done whenever the y axis is drawn).
  virtual void hintergrund_weiss() = 0;
};

struct zeichenflaeche_zustand {
  // The screen bitmap's size: screen width - 56 and screen height - 122 (logical pixels).
  std::int32_t schirm_breite = 0;
  std::int32_t schirm_hoehe = 0;
  // 4 x schirm_breite by 4 x schirm_hoehe; its size is also in `ansicht()`.
  QImage zeichen_bitmap;
  QImage schirm_bitmap;
  // The main window; without one the redraw still draws and reduces, and presents
  // nothing (scroll offsets as without scroll bars).
  zeichenflaeche_fenster* fenster = nullptr;
  // Threads of the erase and the reduction, and of the shapes' bands; 0 picks by the
  // machine (at most 4 for the erase and the reduction alone, at most 8 for the bands).
  unsigned faeden = 0;
  // The largest share of the drawing bitmap's tiles a drag step draws in part; beyond it the
  // whole picture is drawn again from its journal (README.md says why this share). Tests
  // set 1 to compare partial redraws of any size.
  double teil_hoechstens = 0.35;
  // Beyond this share of the tiles touched, a picture counts as full: lines across the
  // drawing touch most tiles, the erase and the reduction then stream the whole bitmap (a
  // block at a time measured no faster there), and its blocks are not worth finding. Tests
  // set 1 to erase and reduce by blocks whatever the picture.
  double dicht_ab = 0.5;
  // A whole picture drawn again from its journal over one background is drawn band by band
  // in buffers that stay in the cache, where nothing in it needs the painter (the same
  // pixels; tests turn it off to compare).
  bool baender_im_puffer = true;
};

// The program's one drawing surface. Global because the pointer handlers, the dialogs' host
// hooks and the print redraw through it without holding the main window.
zeichenflaeche_zustand& zeichenflaeche();

// Makes both bitmaps from `bildschirm_groesse()`, enters the drawing bitmap's size into
// `ansicht()` and attaches it to the canvas. False when a bitmap cannot be made (too
// little memory, or a screen too small or too large for one); then nothing is attached
// and both bitmaps are empty. The caller shows the message and ends the program.
bool zeichenflaeche_anlegen();
// Detaches the canvas and frees both bitmaps.
void zeichenflaeche_freigeben();
// A new drawing bitmap's pages are not touched before a picture draws on them: each
// picture fills (and so first touches) only the 4 x 4 blocks it draws on, and a block no
// picture filled stands for the background (white before the first picture).
// A drag step that draws the whole picture in band buffers takes it to the screen alone and
// leaves the drawing bitmap out of date. `zeichen_bitmap_bereit` gives every such block its
// value and draws the picture where the bitmap is out of date; whatever reads the whole
// bitmap outside a redraw calls it first (exports, the print; `bild_verkleinern` does so
// itself), and a drawing on it outside a redraw has the canvas bring the tiles it touches up
// to date first.
// `zeichen_bitmap_ungefuellt`: the share of blocks not yet filled (0 to 1).
void zeichen_bitmap_bereit();
double zeichen_bitmap_ungefuellt();

// --- The redraw ---------------------------------------------------------------------------

// The full redraw: `alle_neu_berechnen`, `bitmap_loeschen(0)`, `alle_zeichnen`,
// `bild_verkleinern`, its calls watched and journalled. The main window's `neuzeichnen`
// handler calls this. While a `nur_geaendertes_zeichnen` lives (a drag step), it runs only
// the calls that can change something and draws again only the tiles that can differ
// from the picture on the bitmap; the values and pixels are those of the full redraw all
// the same.
void neuzeichnen();

// Lets the redraws made while it lives draw only what changed where that is cheaper.
class nur_geaendertes_zeichnen {
 public:
  nur_geaendertes_zeichnen();
  ~nur_geaendertes_zeichnen();
  nur_geaendertes_zeichnen(const nur_geaendertes_zeichnen&) = delete;
  nur_geaendertes_zeichnen& operator=(const nur_geaendertes_zeichnen&) = delete;
};

// How the redraws went (for tests and benches): whole, only some tiles (as many as
// `letzte_kacheln` the last time, for which the walk looked at `letzte_gepruefte` calls
// whether they touch them), or with nothing changed at all.
struct neuzeichnen_zaehler {
  std::uint64_t ganz = 0;
  std::uint64_t teilweise = 0;
  std::uint64_t unveraendert = 0;
  std::size_t letzte_kacheln = 0;
  std::size_t letzte_gepruefte = 0;
  std::size_t letzte_im_puffer = 0;  // rectangles of the last partial redraw drawn in a buffer
};
const neuzeichnen_zaehler& neuzeichnen_zaehlung();
// How many recompute calls (`berechnen` in the sweeps) the last redraw ran.
std::size_t neuberechnung_aufrufe();

// Marks in `maske` the tiles where one object's old calls (alt_anzahl calls of journal `p`
// from alt_anfang) and its new calls can give different pixels: every call of one that the
// other has not, paired in order by fingerprint, with the tiles its shape can touch; where
// the paired calls come in another order, every call of both.
void geaenderte_kacheln(const leinwand& l, const leinwand::protokoll& p, std::uint32_t alt_anfang,
                        std::uint32_t alt_anzahl, std::uint32_t neu_anfang,
                        std::uint32_t neu_anzahl, kachelmaske& maske);
// Three recompute sweeps over the lists of the kinds that are recomputed, in the fixed
// kind order. Free points, text elements and curves keep what they have. (The redraw runs
// them watched, and a drag step only where they can change something: neuberechnung.h.)
void alle_neu_berechnen();
// The kinds' rows in drawing order (by `zeichenrang`), which is also the sweeps' order.
std::span<const objektart_beschreibung* const> arten_in_zeichenfolge();
// Every object of all 22 lists draws itself, in the fixed kind order; later kinds paint
// over earlier ones. Each list's count is taken before its loop.
void alle_zeichnen();
// Erases the drawing bitmap to background, grid, frame and axes (koordinaten_zeichnen
// without presenting), attaching the canvas to it again if it was lent to another image.
// The integer is ignored.
void bitmap_loeschen(int);
// Reduces the drawing bitmap onto the screen bitmap, then presents (`bild_ausgeben`).
void bild_verkleinern();
// Computes `scroll_x`/`scroll_y` into `ansicht()` and shows the visible part of the
// screen bitmap at the scroll bars' positions.
void bild_ausgeben();
// The same after only rows von .. bis-1 of the screen bitmap changed (bis < 0: all), or
// only the region `bereich` of it.
void bild_ausgeben_zeilen(int von, int bis);
void bild_ausgeben_bereich(const QRegion& bereich);
// One tick of the blinking point's timer: a filled disc of half size 23 around the
// blinking point, in the blink colour while the phase is on, else in the sheet's
// background colour; the phase flips and the bitmap is presented.
void blinkpunkt_markieren();

// --- Pieces that need no window ------------------------------------------------------------

// The 4:1 box filter: for every pixel of `ziel` and each byte channel blue, green, red the
// sum of the 4 x 4 block of `quelle` shifted right by 4 (truncating); the fourth byte is
// written as 0xFF. Both images are 32 bits per pixel; the covered area is the smaller of
// `ziel` and a quarter of `quelle`. Rows are split over `faeden` threads of the redraw's
// pool (0 or 1: the calling thread alone); the result does not depend on the count.
void verkleinern(const QImage& quelle, QImage& ziel, unsigned faeden);
// The same for rows von .. bis-1 of `ziel` alone.
void verkleinern_zeilen(const QImage& quelle, QImage& ziel, int von, int bis, unsigned faeden);
// Fills the region of `bild` (32 bits per pixel) left of column `breite` and in rows
// `erste_zeile` .. `hoehe`-1 with the pixel value `pixel`, in bands of rows on `faeden` threads of the
// redraw's pool (0 or 1: the calling thread alone); the result does not depend on the count.
// With `nur`, only within its tiles.
void bitmap_fuellen(QImage& bild, int breite, int hoehe, std::uint32_t pixel, unsigned faeden,
                    int erste_zeile = 0, const kachelmaske* nur = nullptr);
// The sheet's background in rows erste_zeile .. zeilen_ende-1 of the drawing bitmap, as the
// erase fills it: where the old picture held nothing, the background is left as it is.
void hintergrund_fuellen(QImage& bild, std::uint32_t pixel, int erste_zeile, int zeilen_ende);
// The thread count `verkleinern` gets from the redraw for `zeilen` rows of the screen
// bitmap: `zeichenflaeche().faeden`, or by the machine when that is 0.
unsigned verkleinern_faeden(int zeilen);
// The thread count of the shapes' bands (in a whole redraw with the erase and the
// reduction among them): `zeichenflaeche().faeden`, or by the machine when that is 0.
unsigned zeichen_faeden();

// The scroll offsets of a presentation. The vertical one mixes units on purpose (bitmap
// height minus screen pixels): the paint-box-to-world conversion relies on it.
struct scroll_werte {
  std::int32_t scroll_x = 0;
  std::int32_t scroll_y = 0;
  bool operator==(const scroll_werte&) const = default;
};
scroll_werte scroll_berechnen(std::int32_t schirm_breite, std::int32_t schirm_hoehe,
                              std::int32_t bild_hoehe, std::int32_t zeichen_bitmap_hoehe,
                              int hor_position, int hor_maximum, int vert_position,
                              int vert_maximum, QSize malflaeche);

// --- The fixed kind order, for tests and tools ------------------------------------------

// One row of the kind order: the class, its list, the class whose `berechnen` the sweep
// calls on it (empty when the sweep leaves the list alone), and whether the sweep and the
// drawing visit the list.
struct zeichenschritt_angaben {
  std::string_view klasse;
  std::string_view listenname;
  std::string_view rechner;
  bool berechnet = false;
  bool zeichnet = false;
};
// The 22 rows in drawing order; the sweep visits the rows with a `rechner`, in this order.
std::span<const zeichenschritt_angaben> zeichenfolge();

}  // namespace zirko
