#pragma once
// The canvas of the drawing bitmap. Every drawing of the geometry program (objects, grid
// and axes, the blinking point, rubber lines and frames, print markings) goes through one
// `leinwand`, which fixes the picture's look:
//
// - the bitmap is a QImage in Format_RGB32 at 96 dpi; antialiasing is off for lines and
//   text;
// - pens have round caps and joins; widths are bitmap pixels, clamped to 1..100 (never 0,
//   which Qt would draw as a hairline); `nutzerstift_setzen` takes a user width and
//   multiplies it by 4 (`ueberabtastung`);
// - pen styles 2..5 are dash, dot, dash-dot and dash-dot-dot with patterns in bitmap
//   pixels (the screen look of those pens, times 4), so they do not grow with the width;
//   every other style is solid;
// - font sizes are points on the bitmap (a user size times 4 through
//   `schrift_nutzergroesse_setzen`), drawn at 96 dpi, pixel size clamped to 1..1000;
// - colours are 0x00BBGGRR or system colours (platform/gui/farben.h);
// - text is placed by its top-left corner; with a solid brush its cell is filled in the
//   brush colour first, with a clear brush it is not;
// - nothing unclamped reaches QPainter: lines are clipped in double against the bitmap
//   plus a margin wider than any pen (far ends keep the line's direction), ellipses whose
//   box lies beyond +-2^22 are drawn as polylines of their visible arcs, every other
//   coordinate is clamped to +-2^20.
//
// Solid and dashed lines, polylines with a solid pen, circles and ellipses outlined
// with a clear brush (dashed ones only when wholly on the bitmap) and rectangles with a
// solid pen are rasterised by the canvas itself (geometry/objects/spanraster.h) when the
// pen copies and its width is even: the painter's stroker spent most of a redraw on them.
// Text drawn with a copying pen is drawn by the painter once per font, brush and text
// into a cell of its own, kept as runs of pixels, and copied from there; so are small filled
// ellipses on whole pixels (the points' symbols), one cell per size and look (the cells and
// their store: zellenspeicher.h). Everything else (not-xor, odd widths, other filled shapes)
// goes to QPainter.
//
// The canvas keeps pen, brush and font between calls, as a painter's state. Without a
// bitmap every drawing call does nothing and the state setters still record, so code
// that draws can run in tests without images (and without a QGuiApplication).
#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QRect>

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/kern/farbwert.h"
#include "geometry/objects/kacheln.h"
#include "geometry/objects/spanraster.h"
#include "geometry/objects/zellenspeicher.h"

namespace zirko {

enum class stiftmodus {
  kopieren,   // the pen's colour replaces the pixel
  nicht_xor,  // not (pen xor pixel): drawing twice restores the picture
};

// `stiftstil` codes: 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot; anything else is solid.
inline constexpr int stiftstil_durchgezogen = 1;
inline constexpr int stiftstil_strich = 2;
inline constexpr int stiftstil_punkt = 3;
inline constexpr int stiftstil_strichpunkt = 4;
inline constexpr int stiftstil_strichpunktpunkt = 5;

class leinwand {
 public:
  // Widest pen in bitmap pixels; the clip margin around the bitmap exceeds it.
  static constexpr int max_stiftbreite = 100;
  static constexpr int rand = 128;

  // Starts with a black pen of 4 pixels, a white solid brush and the label face of the
  // settings (`beschriftung_schriftname`, "Arial" when empty), size 8, black, plain.
  leinwand();
  ~leinwand();
  leinwand(const leinwand&) = delete;
  leinwand& operator=(const leinwand&) = delete;

  // Attaches the bitmap (expected in Format_RGB32; the canvas sets 96 dpi on it) and
  // starts painting on it; nullptr ends painting. The image must outlive its attachment:
  // detach before resizing, replacing or destroying it. Pixels may be read while attached.
  void bitmap_setzen(QImage* bild);
  QImage* bitmap() const { return bild_; }

  // --- Pen ---
  void stift_setzen(farbwert farbe, int bildpunkte, int stiftstil = stiftstil_durchgezogen,
                    stiftmodus modus = stiftmodus::kopieren);
  // The same with a user width (1..5), drawn 4 times as wide.
  void nutzerstift_setzen(farbwert farbe, int breite, int stiftstil = stiftstil_durchgezogen,
                          stiftmodus modus = stiftmodus::kopieren);
  void stift_farbe_setzen(farbwert farbe);
  void stift_breite_setzen(int bildpunkte);
  void stift_stil_setzen(int stiftstil);
  void stift_modus_setzen(stiftmodus modus);
  farbwert stift_farbe() const { return z_.stift_farbe; }
  int stift_breite() const { return z_.stift_breite; }
  int stift_stil() const { return z_.stift_stil; }
  stiftmodus stift_modus() const { return z_.stift_modus; }

  // A user width in bitmap pixels (x 4, clamped to 1..100).
  static int bildbreite(int nutzerbreite);

  // --- Brush ---
  void pinsel_setzen(farbwert farbe);  // solid
  void pinsel_leeren();                // clear: shapes are not filled, text not backed
  farbwert pinsel_farbe() const { return z_.pinsel_farbe; }
  bool pinsel_voll() const { return z_.pinsel_voll; }

  // --- Font ---
  using schrift_angaben = zellenspeicher::schrift_angaben;
  void schrift_name_setzen(std::string_view name);
  void schrift_groesse_setzen(int punkte);
  // A user size in points, drawn 4 times as large.
  void schrift_nutzergroesse_setzen(int punkte);
  void schrift_farbe_setzen(farbwert farbe);
  // Clears the style, then sets what is flagged.
  void schrift_stil_setzen(bool fett, bool kursiv, bool unterstrichen);
  const schrift_angaben& schrift() const { return z_.schrift; }
  void schrift_setzen(const schrift_angaben& s);

  // Everything that decides the pixels of the next drawing call: pen, brush, font and
  // whether the own rasteriser and the text store draw. A redraw that draws an object again
  // on its own gives the canvas the state that object met when it was drawn with all the
  // others. The journal's fingerprints, its index of states and `zustand_setzen` take the
  // fields by a structured binding each, so a field added here without a place there
  // fails to compile.
  struct malzustand {
    farbwert stift_farbe = 0;
    int stift_breite = 4;
    int stift_stil = stiftstil_durchgezogen;
    stiftmodus stift_modus = stiftmodus::kopieren;
    farbwert pinsel_farbe = 0xFFFFFF;
    bool pinsel_voll = true;
    schrift_angaben schrift;
    bool eigenes_raster = true;
    bool text_vorrat = true;
    bool operator==(const malzustand&) const = default;
  };
  const malzustand& zustand() const { return z_; }
  void zustand_setzen(const malzustand& z);

  // Pixel size of a font of `punkte` points at 96 dpi, clamped to 1..1000.
  static int pixelgroesse(int punkte);

  // --- Drawing, in bitmap pixels ---
  void linie(double x1, double y1, double x2, double y2);
  // A connected line through the points (one path, so joins are round and a not-xor
  // line does not cancel itself at its corners).
  void linienzug(std::span<const QPointF> punkte);
  // Outline with the pen, filled with the brush.
  void rechteck(int x1, int y1, int x2, int y2);
  // Filled with the brush, no outline.
  void rechteck_fuellen(int x1, int y1, int x2, int y2);
  // The outline of `rechteck` alone: what `rechteck` leaves when the area inside was
  // already filled with the brush's colour (the redraw fills the sheet itself, on several
  // threads). The brush is kept for later drawings.
  void rechteck_umriss(int x1, int y1, int x2, int y2);
  // The pixel value a colour has on the bitmap (Format_RGB32).
  static std::uint32_t pixelwert(farbwert f);
  // The ellipse in the box (corners in any order; a reversed box draws the same
  // ellipse), outline with the pen, filled with the brush.
  void ellipse(double x1, double y1, double x2, double y2);
  // Closed polygon, outline with the pen, filled with the brush.
  void vieleck(std::span<const QPoint> punkte);
  // Arc of the ellipse in the box (x1, y1)-(x2, y2), counter-clockwise on the screen from
  // the radial through (x3, y3) to the radial through (x4, y4); equal radials give the
  // whole ellipse.
  void bogen(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  // Sets one pixel, whatever the pen mode; outside the bitmap nothing happens.
  void pixel_setzen(int x, int y, farbwert farbe);
  // Text (Windows-1252) with its top-left corner at (x, y), in the font colour.
  void text_ausgeben(int x, int y, std::string_view text);
  // Size of the text cell in the current font (0 without a QGuiApplication).
  int text_breite(std::string_view text);
  int text_hoehe(std::string_view text);

  // Off: every shape goes to QPainter (to compare the own rasteriser with it).
  void eigenes_raster_setzen(bool an);
  // Off: text goes to the painter (to compare the text store's copies with it).
  void text_vorrat_setzen(bool an);
  // The text store's bound in bytes (tests make it small to see cells go mid-redraw).
  void vorrat_grenze_setzen(std::size_t bytes) { zellen_.grenze_setzen(bytes); }
  // The glyph images' bound in bytes, beyond which they are made anew (tests make it small).
  void glyphvorrat_grenze_setzen(std::size_t bytes) { zellen_.glyphgrenze_setzen(bytes); }

  // Hands `baender` pieces of work to threads: runs `arbeit(daten, band)` for every band
  // 0 .. baender-1 and returns when all are done.
  using bandarbeit = void (*)(void* daten, int band);
  using bandverteiler = void (*)(int baender, bandarbeit arbeit, void* daten);

  // Between these two calls the shapes of the own rasteriser are collected instead of
  // drawn, and drawn in horizontal bands of the bitmap on the threads of `verteiler`,
  // each band taking every collected shape in order: the picture is the same pixel for
  // pixel as when drawn one after the other. Anything the painter draws (and a changed
  // bitmap) first draws what is collected, so the order of all drawings stays. Whoever
  // reads the bitmap's pixels between the calls sees the collected shapes missing.
  void sammeln_beginnen(bandverteiler verteiler);
  // With `nachher`, the last drawing of what is collected hands every band's rows
  // von .. bis-1 to `nachher(daten, von, bis)` on the band's thread, right after the band's
  // shapes, and every row of the bitmap once, also in bands that got no shape (the redraw
  // reduces them to the screen, the rows just drawn still in the cache). Band edges lie on
  // multiples of 4 rows. True when it did so; false without a bitmap or a collection (the
  // caller then reads the rows itself).
  using bandende = void (*)(void* daten, int von, int bis);
  bool sammeln_beenden(bandende nachher = nullptr, void* daten = nullptr);
  // Rows per band of the collected drawing, rounded up to a multiple of 4 (tests and
  // benches compare heights; the picture does not depend on it).
  void bandhoehe_setzen(int zeilen);
  int bandhoehe() const { return bandhoehe_; }

  // A picture whose background (`grund` on every pixel) is not laid yet: the first drawing
  // on the bitmap (what the painter draws, what is collected drawn before the end) has
  // `loeschen(daten)` lay it first. Where nothing drew on the bitmap by the end of the
  // collection, `gepuffert_beenden` lays each band in a buffer of its own per thread, small
  // enough to stay in the cache, draws the band's shapes there, hands the band to
  // `nachher(daten, band)` (`band` addresses the buffer in the bitmap's coordinates, rows
  // band.erste_zeile .. band.hoehe-1, edges on multiples of 4), and leaves the bitmap
  // itself alone: the caller keeps the picture elsewhere (the redraw's journal) and draws it
  // on the bitmap only when someone reads it. The painter's calls wait in the collection
  // meanwhile and are drawn into each band through a painter on its buffer, except those
  // whose pixels a band's edge would move (see `maler_sammeln`), which lay the background
  // and draw on the bitmap. False, drawing nothing, where the background was laid already
  // (then the caller ends the collection as before).
  using loeschauftrag = void (*)(void* daten);
  void loeschen_aufschieben(std::uint32_t grund, loeschauftrag loeschen, void* daten);
  using pufferende = void (*)(void* daten, const spanziel& band);
  bool gepuffert_beenden(pufferende nachher, void* daten);
  // How many collections ended in buffers so far, and the painter's calls collected for a
  // buffered picture (for tests and benches).
  std::uint64_t gepufferte_bilder() const { return gepufferte_bilder_; }
  std::uint64_t gesammelte_malaufrufe() const { return gesammelte_malaufrufe_; }

 private:
  bool eigenes_raster() const;
  void kapsel(double x1, double y1, double x2, double y2, double radius, std::uint32_t wert);
  void ring(double mx, double my, double radius, double halbe_breite, std::uint32_t wert);
  void kasten(int x0, int y0, int x1, int y1, std::uint32_t wert);
  // The rectangle by the own rasteriser (its outline, and with `fuellen` the brush's
  // area); false, drawing nothing, where it is the painter's.
  bool rechteck_eigen(int x1, int y1, int x2, int y2, bool fuellen);
  void gesammelte_zeichnen(bandende nachher = nullptr, void* daten = nullptr);
  void kapseln_entlang(std::span<const QPointF> punkte, double versatz);
  void ellipsenrand(double mx, double my, double a, double b);
  void stift_anwenden(double strichversatz = 0);
  QPen linienstift(double strichversatz = 0) const;
  static QPen stift_fuer(farbwert farbe, int breite, int stiftstil, double strichversatz);
  static QFont schrift_fuer(const schrift_angaben& s);
  void pinsel_anwenden();
  void schrift_anwenden();
  const QFontMetrics* metrik();
  bool beschneiden(double& x1, double& y1, double& x2, double& y2, double& versatz) const;
  void grosse_ellipse(double l, double o, double r, double u);
  void linienzug_zeichnen(std::span<const QPointF> punkte);
  void linienstueck_zeichnen(std::size_t anfang, std::size_t ende, std::span<const QPointF> punkte);

  QImage* bild_ = nullptr;
  QPainter maler_;

  malzustand z_;
  // The index of `z_` in the running journal's states, or none (it changed since).
  static constexpr std::uint32_t keine_nummer = 0xFFFFFFFFu;
  std::uint32_t zustand_nummer_ = keine_nummer;

  // What the painter holds: the line pen, the text pen or nothing known.
  enum class maler_stift { unbekannt, linie, text };
  maler_stift maler_stift_ = maler_stift::unbekannt;
  double maler_versatz_ = 0;
  bool pinsel_geaendert_ = true;
  bool modus_geaendert_ = true;
  bool schrift_geaendert_ = true;
  std::optional<QFont> schrift_qt_;
  std::uint64_t schrift_nummer_ = 0;  // counts the fonts `schrift_qt_` held
  std::optional<QFontMetrics> metrik_;
  int zeilenhoehe_ = 0, oberlaenge_ = 0;  // of `metrik_`

  // The cells of labels and symbols, which the text and symbol calls ask for and copy.
  using textzelle = zellenspeicher::textzelle;
  zellenspeicher zellen_;
  bool symbol_aus_vorrat(double l, double o, double r, double u);
  // Symbols up to this box size are kept as cells; larger ones are rare and costly to keep.
  static constexpr double symbol_hoechstens = 256;
  void zelle_legen(textzelle& z, int x, int y);
  // How a text is drawn (`text_vorbereiten`): its cell, the painter with the text's width,
  // or nothing; and the box it can touch.
  struct textweg {
    textzelle* zelle = nullptr;
    zellenspeicher::zellgriff griff;  // the cell's handle
    bool maler = false;
    QString text;
    int breite = 0;
    QRectF kasten;
  };
  textweg text_vorbereiten(int x, int y, std::string_view text);
  // Whether the canvas takes a text's cell from the store, in its state and on its bitmap.
  bool text_aus_vorrat() const;
  // The way of the cell `z` with the text's top-left corner at (x, y): none where it lies
  // wholly off the bitmap.
  textweg zellweg(textzelle* z, int x, int y) const;
  void text_zeichnen(int x, int y, const textweg& w);

 public:
  // What the text store holds now: cells and their bytes, and how many cells were made
  // so far (for tests and benches).
  std::size_t textvorrat_zellen() const { return zellen_.zellen(); }
  std::size_t textvorrat_bytes() const { return zellen_.bytes(); }
  std::uint64_t textzellen_gemacht() const { return zellen_.textzellen_gemacht(); }
  // Cells of filled ellipses (point symbols) made so far; they share the text store.
  std::uint64_t symbolzellen_gemacht() const { return zellen_.symbolzellen_gemacht(); }
  // Glyph images made so far (a label of glyphs seen before makes none), and the cells
  // set from them instead of drawn by the painter.
  std::uint64_t glyphbilder_gemacht() const { return zellen_.glyphbilder_gemacht(); }
  std::uint64_t zellen_gesetzt() const { return zellen_.zellen_gesetzt(); }
  // Of those, the cells placed by the font's advances and kerning instead of a layout.
  std::uint64_t zellen_vorgeschoben() const { return zellen_.zellen_vorgeschoben(); }
  // Labels the band drawings left out of a band because later labels' boxes cover them.
  std::uint64_t verdeckte_zellen() const {
    return verdeckte_zellen_.load(std::memory_order_relaxed);
  }
  // Off, the painter draws every new cell, also where glyph images would set it (for tests
  // that compare the two).
  void glyphsatz_setzen(bool an) { zellen_.glyphsatz_setzen(an); }
  // Off, every label set from glyph images is laid out (the twin the tests compare with).
  void vorschubsatz_setzen(bool an) { zellen_.vorschubsatz_setzen(an); }

 private:
  // Shapes of the own rasteriser waiting for their band drawing, with the rows they touch.
  enum class auftragsart : std::uint8_t { kapsel, ring, text, kasten, maler };
  struct spanauftrag {
    auftragsart art = auftragsart::kapsel;
    double a = 0, b = 0, c = 0, d = 0, e = 0;  // kapsel: x1 y1 x2 y2 radius; ring: mx my r h;
                                               // text: x y; kasten: x0 y0 x1 y1
    std::uint32_t wert = 0;  // the pixel value; maler: the index in malauftraege_
    double oben = 0, unten = 0;
    const textzelle* zelle = nullptr;
    // kapsel: its form in kapselformen_, where it was worked out for many bands.
    std::uint32_t form = keine_form;
  };
  static constexpr std::uint32_t keine_form = 0xFFFFFFFFu;
  static void auftrag_ausfuehren(const spanziel& ziel, const spanauftrag& s);

  // A call the painter draws, waiting with the shapes of a picture whose background waits
  // (`loeschen_aufschieben`): each band it reaches draws it through a painter of its own on
  // the band's rows, shifted so the call keeps the bitmap's coordinates. The painter's
  // state is kept as values and each band makes its pen, brush and font from them: the
  // bands' threads share no painter object.
  struct malauftrag {
    enum class art : std::uint8_t { linie, linienzug, rechteck, flaeche, ellipse, vieleck, bogen, text };
    art was = art::linie;
    stiftmodus modus = stiftmodus::kopieren;
    farbwert stift_farbe = 0;  // text: the font's colour
    int stift_breite = 1, stift_stil = stiftstil_durchgezogen;
    double versatz = 0;  // the dash phase
    bool pinsel_voll = false;
    farbwert pinsel_farbe = 0;  // flaeche: its colour
    QRectF kasten;              // rechteck, flaeche, ellipse, bogen; text: its backing
    std::uint32_t punkte = 0, anzahl = 0;  // linie, linienzug: malpunkte_; vieleck: malecken_
    int a = 0, b = 0;                      // bogen: start and span; text: the baseline's start
    QString text;
    schrift_angaben schrift;
  };
  std::vector<malauftrag> malauftraege_;
  std::vector<QPointF> malpunkte_;
  std::vector<QPoint> malecken_;
  // True where a painter call now goes into the collection instead of onto the bitmap: one
  // that draws no pen, a line, or an outline. The painter's pixels in a band are those on
  // the whole bitmap except where its pen is walked from the clip's edge on, which a band's
  // edge then moves: the one-pixel pen (a line walker starting where the line enters the
  // clip) and the dashes of any outline but a single line (the dasher passes whole patterns
  // outside the clip and its phase drifts); those calls draw on the bitmap as before.
  enum class malstift : std::uint8_t { keiner, linie, umriss };
  bool maler_sammeln(malstift stift) const;
  // A call of that kind with the canvas's pen, pen mode and brush.
  malauftrag malauftrag_mit_stift(malauftrag::art was) const;
  // Collects `m`, which can touch rows oben .. unten at most; with its points (the pen's
  // reach around them), or its box and the pen's reach around it.
  void maler_vormerken(malauftrag&& m, double oben, double unten);
  void maler_punkte_vormerken(malauftrag&& m, std::span<const QPointF> punkte);
  void maler_kasten_vormerken(malauftrag&& m);
  static void malauftrag_ausfuehren(QPainter& p, const malauftrag& m,
                                    std::span<const QPointF> punkte, std::span<const QPoint> ecken);
  // The shape `s` drawn into band `ziel`; `maler` is the band's painter, begun on first use.
  class bandmaler;
  void im_band_ausfuehren(const spanziel& ziel, const spanauftrag& s, bandmaler& maler) const;
  // Band `ziel`'s collected shapes band_auftraege_[von .. bis-1], in order.
  void band_zeichnen(const spanziel& ziel, std::size_t von, std::size_t bis) const;
  mutable std::atomic<std::uint64_t> verdeckte_zellen_{0};
  void sammeln(const spanauftrag& s);
  bandverteiler verteiler_ = nullptr;
  // Bands of 128 rows, some thirty on a full-screen bitmap: enough to keep the threads busy
  // to the end, and few enough that a line across the drawing, which every band it crosses
  // visits, costs little more than drawn in one go (smaller bands were slower, measured).
  int bandhoehe_ = 128;
  // At most this many shapes wait: a scene of many is drawn in parts of this size, each in
  // bands and in order (the same pixels), and the collection's memory is reused. A part
  // whose label boxes already add up to the bitmap's area grows to the larger bound: the
  // later a box comes, the more of the earlier ones it hides, and a hidden part is left
  // out (a part larger than needed costs in the cache, so this stays the exception).
  static constexpr std::size_t auftraege_hoechstens = std::size_t{1} << 14;
  static constexpr std::size_t auftraege_dicht_hoechstens = std::size_t{1} << 16;
  std::vector<spanauftrag> auftraege_;
  void auftraege_leeren();  // with the painter's calls among them
  std::int64_t kastenpixel_ = 0;  // of the waiting labels' opaque boxes
  // Per band, the collected shapes that reach into it, in drawing order: band b's are
  // band_auftraege_[band_anfang_[b] .. band_anfang_[b+1]-1].
  std::vector<std::uint32_t> band_anfang_, band_auftraege_;
  // The filing's scratch, kept for its memory: each shape's first and last band, and each
  // band's next free place in band_auftraege_.
  std::vector<std::pair<std::int32_t, std::int32_t>> band_grenzen_;
  std::vector<std::uint32_t> band_frei_;
  // The forms of the capsules that reach more than two bands, worked out once when the
  // collection is filed by bands.
  std::vector<kapselform> kapselformen_;
  // Files the collected shapes by bands of `band` rows of a bitmap `hoehe` rows high;
  // returns the number of bands.
  int baender_einteilen(int band, int hoehe);
  // The background still to be laid, and who lays it on the bitmap.
  loeschauftrag aufgeschoben_ = nullptr;
  void* aufgeschoben_daten_ = nullptr;
  std::uint32_t aufgeschoben_grund_ = 0;
  void aufgeschobenes_loeschen();
  // Rows of a buffered band: 16 rows of a full-screen bitmap are below half a megabyte.
  static constexpr int pufferband = 16;
  // While the background waits, the whole picture is collected, up to this many shapes.
  static constexpr std::size_t auftraege_aufgeschoben_hoechstens = std::size_t{1} << 18;
  std::uint64_t gepufferte_bilder_ = 0;
  std::uint64_t gesammelte_malaufrufe_ = 0;

  // Scratch of the huge-ellipse path, reused between calls.
  std::vector<double> winkel_;
  std::vector<QPointF> punkte_;

 public:
  // --- The journal of a redraw and the redraw of a part ---
  //
  // A redraw may keep a journal: every drawing call enters what it draws (the call, its
  // arguments, and pen, brush and font as the canvas then held them), a 64-bit fingerprint
  // of all that, and the box of bitmap pixels it can touch at most. From the journal a call
  // can be drawn again (`nachzeichnen`), alone and within any part of the bitmap, with the
  // pixels it drew among the others; two journals tell where their pictures can differ
  // (zeichenflaeche.h). The box of every call comes from one place (`kasten_fuer`, and the
  // text cell for text), and so do the tiles its shape touches (`kacheln_markieren`).
  //
  // Between `bereich_beschraenken` and `bereich_freigeben` the canvas draws into one
  // rectangle only, each call as it would whole (the painter clipped, the own rasteriser
  // given those rows and columns); a call whose box misses it is skipped.
  enum class aufrufart : std::uint8_t {
    flaeche,  // the sheet's background, filled outside the canvas
    linie,
    linienzug,
    rechteck,
    rechteck_umriss,
    rechteck_fuellen,
    ellipse,
    vieleck,
    bogen,
    pixel,
    text,
  };
  struct protokolleintrag {
    std::uint64_t kennung = 0;
    // The box it can touch: columns links .. rechts-1, rows oben .. unten-1 (clamped to the
    // bitmap; empty when it touches nothing).
    std::int32_t links = 0, oben = 0, rechts = 0, unten = 0;
    std::uint32_t werte = 0, anzahl = 0;     // its arguments: protokoll::werte[werte ..]
    std::uint32_t text = 0, textlaenge = 0;  // a text's bytes in protokoll::texte
    std::uint32_t zustand = 0;               // pen, brush and font: protokoll::zustaende[zustand]
    aufrufart art = aufrufart::linie;
    // A text's cell as it was found when entered: drawn again, the label takes it from
    // there while it is good instead of looking its key up again.
    zellenspeicher::zellgriff zelle;
    bool leer() const { return links >= rechts || oben >= unten; }
  };
  // The calls in order, with what they need to be drawn again.
  struct protokoll {
    std::vector<protokolleintrag> eintraege;
    std::vector<double> werte;
    std::string texte;
    std::vector<malzustand> zustaende;
    // Empties it, keeping its memory.
    void leeren();
    // The index of `z` in `zustaende`, entered if new.
    std::uint32_t zustand_nummer(const malzustand& z);
    // What of state `nummer` decides a call's pixels, as one word for its fingerprint: for
    // text (with the font) or for any other call.
    std::uint64_t zustandsabdruck(std::uint32_t nummer, bool text) const;

   private:
    std::unordered_multimap<std::uint64_t, std::uint32_t> zustandsindex_;
    // Each state's two words, by number, as it was entered.
    std::vector<std::array<std::uint64_t, 2>> abdruecke_;
    // The numbers asked for last: a redraw switches back and forth between a few states (an
    // object's pen, its label's font and brush), and comparing a state with them costs less
    // than hashing it whole, font name included.
    static constexpr std::size_t zuletzt_anzahl = 4;
    std::array<std::uint32_t, zuletzt_anzahl> zuletzt_{};
    std::size_t zuletzt_frei_ = 0;  // the slot the next number takes
  };
  enum class protokollart {
    aus,            // nothing is entered; each drawing call counts as one from outside
    mitschreiben,   // entered and drawn
    nur_eintragen,  // entered, nothing drawn
  };
  // Entries go to the end of `ziel`, which must outlive the journal (nullptr: `aus`).
  void protokoll_beginnen(protokoll* ziel, protokollart art);
  // The current state's index in the running journal's states (entered if new), as
  // `zustand_nummer` gives it: kept until the state changes, so a redraw that notes the
  // state before and after each object does not look it up twice for every one.
  std::uint32_t protokollzustand();
  void protokoll_beenden() { protokoll_beginnen(nullptr, protokollart::aus); }
  protokoll* laufendes_protokoll() const { return protokoll_; }
  // A drawing made outside the canvas (the sheet's background fill, `pixel` in rows
  // oben .. unten-1 and every column) enters itself here: true when it is to be drawn
  // (what was collected is drawn by then). With the bitmap restricted the caller fills
  // only the rectangle `bereich()`.
  bool flaeche_eintragen(std::uint32_t pixel, int oben, int unten);

  // The call `i` of `p` drawn again as it was drawn the first time, within the current
  // restriction (a background fill fills it with its pixel). The state it leaves on the
  // canvas is the call's own.
  void nachzeichnen(const protokoll& p, std::uint32_t i);
  // The tiles the shape of call `i` of `p` can touch, and whether it can touch `bereich`.
  void kacheln_markieren(const protokoll& p, std::uint32_t i, kachelmaske& maske) const;
  bool beruehrt(const protokoll& p, std::uint32_t i, const QRect& bereich) const;

  void bereich_beschraenken(const QRect& bereich);
  void bereich_freigeben();
  // With `ziel` (memory standing for the restricted rectangle, the shapes in the bitmap's
  // coordinates), the own rasteriser's shapes and the cells of a restricted canvas go there
  // instead of the bitmap. A call that needs the painter, or writes the bitmap itself, still
  // draws on the bitmap and is noted (`puffer_verfehlt`): the buffer then lacks it, and the
  // caller draws the rectangle on the bitmap instead. nullptr: the bitmap again.
  void puffer_setzen(const spanziel* ziel) {
    puffer_ = ziel;
    puffer_verfehlt_ = false;
  }
  bool puffer_verfehlt() const { return puffer_verfehlt_; }
  // Between `formen_merken(p)` and `formen_vergessen()`, a restricted canvas keeps what a
  // line or an ellipse's outline of journal `p` drawn by the own rasteriser comes to (the
  // line clipped, its dashes walked, the outline's chords, each capsule's setup once it
  // first reaches a rectangle) and draws the call from that in every further rectangle: a
  // redraw of many rectangles otherwise worked a long line out again in each one it crosses.
  // The same pixels. `p` must not change meanwhile; a new bitmap forgets what was kept.
  void formen_merken(const protokoll& p);
  void formen_vergessen() { formen_protokoll_ = nullptr; }
  // The rectangle drawn into: the restricted one, or the whole bitmap.
  QRect bereich() const;
  // Its rows.
  int erste_zeile() const { return bereich_.top(); }
  int zeilen_ende() const { return bereich_.top() + bereich_.height(); }
  // Drawing calls made while no journal was kept, and changes of the bitmap: a picture
  // journalled before is the bitmap's picture only while this stays.
  std::uint64_t fremde_zeichnungen() const { return fremde_; }
  // Called before each such call with the call entered alone as call 0 of a journal: the
  // owner of a bitmap whose pixels are given only where a picture drew gives the pixels
  // the call can touch theirs first (the call may read them). False: the owner took the
  // call over (a fill of the whole sheet it keeps by block), and it is not drawn.
  using vor_fremdem_zeichnen_t = bool (*)(const leinwand& l, const protokoll& p);
  void vor_fremdem_zeichnen_setzen(vor_fremdem_zeichnen_t f) { vor_fremdem_ = f; }

 private:
  class fingerabdruck;
  // Mixes the state into a fingerprint: all of it, or what a call of kind `art` draws with.
  static void zustand_abdrucken(fingerabdruck& f, const malzustand& z, aufrufart art, bool alles);
  // Enters the call (its kind, state and arguments) with its box (`kasten`, or the one
  // `kasten_fuer` gives; clamped here): true when it is to be drawn.
  bool eintragen(aufrufart art, std::span<const double> werte, std::string_view text = {},
                 const QRectF* kasten = nullptr, const zellenspeicher::zellgriff* zelle = nullptr);
  // The box a call of that kind with those arguments can touch with the current state
  // (not for text, whose box is its cell's).
  QRectF kasten_fuer(aufrufart art, std::span<const double> werte) const;
  bool kasten_zulassen(const QRect& kasten) const;
  // The shapes a call's pixels lie in: a box, the pixels within a radius of a segment, or a
  // ring; each call's from `formen`, for the tiles and for the test against a rectangle.
  struct form {
    enum class art : std::uint8_t { kasten, kapsel, ring } art = art::kasten;
    double a = 0, b = 0, c = 0, d = 0, e = 0;  // kasten: l o r u; kapsel: x1 y1 x2 y2 radius;
                                               // ring: mx my inner and outer radius
  };
  template <class F>
  void formen(const protokoll& p, std::uint32_t i, F&& f) const;
  // The calls' drawing after their entry, which a journalled call is drawn again by.
  void linie_zeichnen(double x1, double y1, double x2, double y2);
  void rechteck_zeichnen(int x1, int y1, int x2, int y2);
  void rechteck_umriss_zeichnen(int x1, int y1, int x2, int y2);
  void rechteck_fuellen_zeichnen(int x1, int y1, int x2, int y2);
  void ellipse_zeichnen(double x1, double y1, double x2, double y2);
  void vieleck_zeichnen(std::span<const QPoint> punkte);
  void bogen_zeichnen(int x1, int y1, int x2, int y2, int x3, int y3, int x4, int y4);
  void pixel_zeichnen(int x, int y, farbwert f);
  std::vector<double> zugwerte_;    // a polyline's or polygon's points as entered
  std::vector<QPointF> zugpunkte_;  // and as drawn again
  std::vector<QPoint> eckpunkte_;
  spanziel beschraenktes_ziel() const;
  bool beschraenkt() const { return beschraenkt_; }
  // What `formen_merken` keeps: per call of the journal, the capsules it came to, valid in
  // the keeping whose `stand` it carries (a new keeping forgets the others by counting on).
  struct gemerkter_aufruf {
    std::uint32_t stand = 0;
    std::uint32_t anfang = 0, anzahl = 0;  // its capsules in gemerkte_kapseln_
    std::uint32_t wert = 0;                // their pixel value
    // False: the call draws otherwise than by capsules of one value alone, and is drawn as
    // before in every rectangle.
    bool fertig = false;
  };
  const protokoll* formen_protokoll_ = nullptr;
  std::uint32_t formstand_ = 0;
  std::vector<gemerkter_aufruf> gemerkte_aufrufe_;
  std::vector<gemerkte_kapsel> gemerkte_kapseln_;
  // The call whose capsules are taken down while it is drawn the first time: `bereit` from
  // the start of the call, `laeuft` while its only drawing, the walk of its capsules, runs.
  std::uint32_t aufnahme_ = 0;
  bool aufnahme_bereit_ = false, aufnahme_laeuft_ = false;
  bool aufnahme_gemischt_ = false;  // capsules of another value than the first came
  // Call `i` of `p` drawn from what was kept of it: false where nothing is kept (it is then
  // drawn as before, and taken down where it can be).
  bool gemerkt_zeichnen(const protokoll& p, std::uint32_t i);
  void aufnahme_beginnen();
  void aufnahme_beenden();
  void kapsel_aufnehmen(double x1, double y1, double x2, double y2, double radius,
                        std::uint32_t wert);
  protokoll* protokoll_ = nullptr;
  protokollart protokollart_ = protokollart::aus;
  bool eingetragen_ = false;  // a call's inner calls (a polyline's clipped pieces) are part of it
  bool beschraenkt_ = false;
  const spanziel* puffer_ = nullptr;
  bool puffer_verfehlt_ = false;
  QRect bereich_;  // the restriction, or the whole bitmap
  std::uint64_t fremde_ = 0;
  vor_fremdem_zeichnen_t vor_fremdem_ = nullptr;
  protokoll fremder_aufruf_;  // the call handed to `vor_fremdem_`
};

// The canvas of `zeichen_bitmap` that all primitives draw on. Made on first use; the
// redraw attaches the bitmap. Global because each object's `zeichnen` draws through it
// without a handle, and the window's blink timer and rubber lines paint on the same bitmap.
leinwand& zeichen_leinwand();

}  // namespace zirko
