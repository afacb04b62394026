#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <limits>
#include <new>
#include <system_error>
#include <utility>
#include <vector>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/zeichnung/fadenpool.h"
#include "geometry/mainwindow/zeichnung/koordinatensystem.h"
#include "geometry/mainwindow/zeichnung/neuberechnung.h"
#include "geometry/objects/kacheln.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/pixelkerne.h"
#include "geometry/objects/spanraster.h"
#include "geometry/objects/zeichnen_grundformen.h"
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

// Rows von .. bis-1 of the screen bitmap from the drawing bitmap.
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
// The wish for huge pages is given only once the whole bitmap is filled (`seiten`): until
// then the frame and axes of an empty picture, touching every 2 MB range of rows, would
// make all of it resident.
QImage zeichen_bitmap_anlegen(int breite, int hoehe, grosse_seiten*& seiten_aus) {
  seiten_aus = nullptr;
  const std::size_t zeile = static_cast<std::size_t>(breite) * 4;
  grosse_seiten seiten(zeile * static_cast<std::size_t>(hoehe), false);
  if (seiten) {
    uchar* daten = reinterpret_cast<uchar*>(seiten.daten());
    auto* info = new (std::nothrow) grosse_seiten(std::move(seiten));
    if (info) {
      QImage bild(daten, breite, hoehe, static_cast<qsizetype>(zeile), QImage::Format_RGB32,
                  seiten_freigeben, info);
      if (!bild.isNull()) {
        seiten_aus = info;
        return bild;
      }
      delete info;
    }
  }
  return QImage(breite, hoehe, QImage::Format_RGB32);
}

// For each run of set bits of `bits` (columns `basis` + 0..63): f(first column, column after).
template <class F>
void laeufe(std::uint64_t bits, int basis, F&& f) {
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

ansicht_stand ansicht_jetzt() {
  const einstellungen_zustand& e = einstellungen();
  const ansicht_zustand& a = ansicht();
  return {e.welt_xmin, e.welt_xmax, e.welt_ymin, e.welt_ymax, a.zeichen_bitmap_breite,
          a.zeichen_bitmap_hoehe};
}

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
};

teilzustand& teil() {
  static teilzustand* t = new teilzustand;  // never destroyed, as the drawing surface
  return *t;
}

}  // namespace

namespace {

// Gives every block no picture filled the value it stands for: white before the first
// picture, the last picture's background after it.
void ungefuellte_fuellen(teilzustand& t) {
  if (!t.ungefuellte) return;
  t.ungefuellte = false;
  QImage& b = zeichenflaeche().zeichen_bitmap;
  // The whole bitmap becomes resident: in huge pages, as a bitmap filled at once would be.
  if (t.seiten) t.seiten->wuenschen();
  if (t.ungefuellt.breite() == b.width() && t.ungefuellt.hoehe() == b.height())
    bitmap_fuellen(b, b.width(), b.height(), t.stellvertreter, verkleinern_faeden(b.height() / 4),
                   0, &t.ungefuellt);
  t.ungefuellt.leeren();
}

// A drawing on the bitmap outside a redraw (the sheet the window shows first, the blinking
// point, a rubber line) meets whole pixels where it can draw: the blocks it can touch are
// filled first. A fill of the whole sheet is kept by block instead: every block then holds
// its value without a page being touched.
bool vor_fremdem_zeichnen(const leinwand& l, const leinwand::protokoll& p) {
  teilzustand& t = teil();
  QImage& b = zeichenflaeche().zeichen_bitmap;
  if (l.bitmap() != &b || !t.ungefuellte || t.ungefuellt.breite() != b.width() ||
      t.ungefuellt.hoehe() != b.height())
    return true;
  const leinwand::protokolleintrag& e = p.eintraege.front();
  if (e.art == leinwand::aufrufart::flaeche && e.anzahl == 4 && p.werte[1] == 0 &&
      p.werte[2] == b.height() && p.werte[3] == b.width()) {
    t.ungefuellt.alle_setzen();
    t.stellvertreter = 0xFF000000u | (static_cast<std::uint32_t>(p.werte[0]) & 0xFFFFFFu);
    return false;
  }
  if (e.leer()) return true;
  // Whole blocks: the fill below takes a block's rows together.
  constexpr int s = ueberabtastung;
  const int oben = e.oben / s * s, unten = std::min((e.unten + s - 1) / s * s, b.height());
  kachelmaske& m = t.fremd_maske;
  if (m.breite() != b.width() || m.hoehe() != b.height() || m.seite() != s)
    m.anlegen(b.width(), b.height(), s);
  m.zeilen_begrenzen(oben, unten);
  l.kacheln_markieren(p, 0, m);
  m.zeilen_freigeben();
  t.ungefuellt.entnehmen(m, oben, unten);
  fuellauftrag a;
  if (a.anlegen(b, b.width(), unten, t.stellvertreter, oben, &m))
    for (int i = 0; i < a.baender(); ++i) a(i);
  m.zeilen_leeren(oben, unten);
  return true;
}

}  // namespace

void zeichen_bitmap_bereit() { ungefuellte_fuellen(teil()); }

double zeichen_bitmap_ungefuellt() {
  const teilzustand& t = teil();
  const double alle = static_cast<double>(t.ungefuellt.spalten()) * t.ungefuellt.zeilen();
  return t.ungefuellte && alle > 0 ? static_cast<double>(t.ungefuellt.anzahl()) / alle : 0.0;
}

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

  grosse_seiten* seiten = nullptr;
  QImage gross = zeichen_bitmap_anlegen(static_cast<int>(ueberabtastung * breite),
                                       static_cast<int>(ueberabtastung * hoehe), seiten);
  if (gross.isNull()) return false;
  QImage klein(static_cast<int>(breite), static_cast<int>(hoehe), QImage::Format_RGB32);
  if (klein.isNull()) return false;
  klein.fill(Qt::white);

  z.schirm_breite = static_cast<std::int32_t>(breite);
  z.schirm_hoehe = static_cast<std::int32_t>(hoehe);
  z.zeichen_bitmap = std::move(gross);
  // Nothing touches the drawing bitmap's pages before a picture draws on them.
  teilzustand& t = teil();
  t.seiten = seiten;
  t.ungefuellt.anlegen(z.zeichen_bitmap.width(), z.zeichen_bitmap.height(), ueberabtastung);
  t.ungefuellt.alle_setzen();
  t.ungefuellte = true;
  t.stellvertreter = 0xFFFFFFFFu;
  t.belegt_gueltig = false;
  z.schirm_bitmap = std::move(klein);
  ansicht().zeichen_bitmap_breite = z.zeichen_bitmap.width();
  ansicht().zeichen_bitmap_hoehe = z.zeichen_bitmap.height();
  zeichen_leinwand().bitmap_setzen(&z.zeichen_bitmap);
  zeichen_leinwand().vor_fremdem_zeichnen_setzen(vor_fremdem_zeichnen);
  return true;
}

void zeichenflaeche_freigeben() {
  teilzustand& t = teil();
  t.gueltig = false;
  t.ungefuellte = false;
  t.seiten = nullptr;
  t.ungefuellt.anlegen(0, 0);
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

std::span<const objektart_beschreibung* const> arten_in_zeichenfolge() { return folge(); }

void alle_neu_berechnen() {
  for (int durchgang = 0; durchgang < 3; ++durchgang) sweep();
  // Changed unwatched: the next redraw runs every call.
  teil().rechnung.vergessen();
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

// Screen rows von .. bis-1, columns spalte_von .. spalte_bis-1: a pixel whose 4 x 4 block
// holds only the background is the background (16 equal values sum to 16 times one), written
// without reading the drawing, and only where the screen may show something else there.
void bloecke_verkleinern(const verkleinerung& v, int von, int bis, int spalte_von,
                         int spalte_bis) {
  spalte_bis = std::min(spalte_bis, v.breite);
  const std::uint32_t grund = 0xFF000000u | v.hintergrund;
  for (int r = von; r < bis; ++r) {
    const uchar* q = v.quelle + 4 * r * v.quelle_zeile;
    auto* ziel = reinterpret_cast<std::uint32_t*>(v.ziel + r * v.ziel_zeile);
    const auto lesen = [&](int c0, int c1) {
      zeile_verkleinern(reinterpret_cast<const std::uint32_t*>(q) + 4 * c0,
                        reinterpret_cast<const std::uint32_t*>(q + v.quelle_zeile) + 4 * c0,
                        reinterpret_cast<const std::uint32_t*>(q + 2 * v.quelle_zeile) + 4 * c0,
                        reinterpret_cast<const std::uint32_t*>(q + 3 * v.quelle_zeile) + 4 * c0,
                        ziel + c0, c1 - c0);
    };
    if (!v.belegt) {
      if (spalte_von < spalte_bis) lesen(spalte_von, spalte_bis);
      continue;
    }
    // The masks have a block per screen pixel: row r, column c.
    const std::uint64_t* neu = v.belegt->zeilenbits(r);
    const std::uint64_t* alt = v.vorher ? v.vorher->zeilenbits(r) : nullptr;
    for (int w = spalte_von / 64; w * 64 < spalte_bis; ++w) {
      const int a = std::max(spalte_von - w * 64, 0), e = std::min(spalte_bis - w * 64, 64);
      if (a >= e) continue;
      const std::uint64_t maske =
          (e == 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << e) - 1) & (~std::uint64_t{0} << a);
      const std::uint64_t l = neu[w] & maske;
      const std::uint64_t g = (alt ? alt[w] : ~std::uint64_t{0}) & ~neu[w] & maske;
      laeufe(l, w * 64, lesen);
      laeufe(g, w * 64, [&](int c0, int c1) { std::fill(ziel + c0, ziel + c1, grund); });
    }
  }
}

// Screen rows von/4 .. bis/4-1 from drawing rows von .. bis-1 (a band's edges lie on
// multiples of 4).
void band_verkleinern(void* daten, int von, int bis) {
  const verkleinerung& v = *static_cast<const verkleinerung*>(daten);
  bloecke_verkleinern(v, von / ueberabtastung, std::min(bis / ueberabtastung, v.hoehe), 0,
                      v.breite);
}

}  // namespace

void alle_zeichnen() {
  sammeln_beginnen();
  objekte_zeichnen();
  zeichen_leinwand().sammeln_beenden();
}

namespace {

// Beyond this share of the drawing's tiles a drag step draws the whole picture again from
// its journal: the changed tiles are drawn on the calling thread alone, the whole on all of
// them (see `teil_hoechstens`).
constexpr double teil_anteil = 0.35;

// The journal's calls in the order of the picture: the sheet's, then each object's.
template <class F>
void in_bildfolge(const teilzustand& t, F&& f) {
  for (std::uint32_t i = t.vorspann.anfang; i < t.vorspann.anfang + t.vorspann.anzahl; ++i) f(i);
  for (const abschnitt& a : t.abschnitte)
    for (std::uint32_t i = a.anfang; i < a.anfang + a.anzahl; ++i) f(i);
}

// The canvas as a whole redraw leaves it: in the state the picture's last object left.
// What draws on the bitmap after a redraw (the blinking point's disc takes the pen's width
// it finds) then draws the same pixels whichever way the picture was made; a drag step
// leaves the state of the last object it walked or drew again otherwise.
void endzustand_setzen(const teilzustand& t) {
  const std::uint32_t z = t.abschnitte.empty() ? t.vorspann.nachher : t.abschnitte.back().nachher;
  if (z < t.bild.zustaende.size()) zeichen_leinwand().zustand_setzen(t.bild.zustaende[z]);
}

// What a whole picture's erase and reduction may leave out: whether the sheet is filled
// with one background value (`grund`: then the redraw fills it itself), and whether the
// picture holds few enough shapes for its blocks to pay (`duenn`: then `belegt` has the
// blocks that hold anything but the background).
struct belegung {
  bool grund = false;
  bool duenn = false;
};

// Whether the sheet's first call fills the whole sheet with one value: then the redraw
// fills it itself, with `t.hintergrund`.
bool grund_ermitteln(teilzustand& t, int breite, int hoehe) {
  if (t.vorspann.anzahl == 0) return false;
  const leinwand::protokolleintrag& e = t.bild.eintraege[t.vorspann.anfang];
  if (e.art != leinwand::aufrufart::flaeche || e.oben != 0 || e.links != 0 || e.unten != hoehe ||
      e.rechts != breite)
    return false;
  t.hintergrund = static_cast<std::uint32_t>(t.bild.werte[e.werte]) & 0xFFFFFFu;
  return true;
}

belegung belegung_ermitteln(teilzustand& t, kachelmaske& belegt) {
  const leinwand& l = zeichen_leinwand();
  const QImage* b = l.bitmap();
  const int breite = b ? b->width() : 0, hoehe = b ? b->height() : 0;
  belegung ergebnis;
  ergebnis.grund = grund_ermitteln(t, breite, hoehe);
  const auto jede = [&](auto&& f) {
    in_bildfolge(t, [&](std::uint32_t i) {
      // The sheet's fill, the first call of the sheet: a second one, or one of part of the
      // sheet, counts as a shape.
      if (ergebnis.grund && i == t.vorspann.anfang) return;
      f(i);
    });
  };
  kachelmaske& grob = t.grob;
  grob.anlegen(breite, hoehe);
  // Once more tiles are marked than a thin picture has, the rest cannot make it thin: the
  // calls still to come are left unmarked (a dense construction's whole redraw spares the
  // marking of nearly every call).
  const double dicht = zeichenflaeche().dicht_ab * grob.spalten() * grob.zeilen();
  bool zu_dicht = false;
  unsigned bis_zur_zaehlung = 0;
  jede([&](std::uint32_t i) {
    if (zu_dicht) return;
    l.kacheln_markieren(t.bild, i, grob);
    // The count walks the whole mask: every few calls is often enough.
    if (++bis_zur_zaehlung == 16) {
      bis_zur_zaehlung = 0;
      zu_dicht = static_cast<double>(grob.anzahl()) > dicht;
    }
  });
  if (!ergebnis.grund || zu_dicht || static_cast<double>(grob.anzahl()) > dicht) return ergebnis;
  ergebnis.duenn = true;
  belegt.anlegen(breite, hoehe, ueberabtastung);
  jede([&](std::uint32_t i) { l.kacheln_markieren(t.bild, i, belegt); });
  return ergebnis;
}

// The reduction for a whole picture: only the blocks under tiles that hold anything are
// read, and the background's blocks are written only where the screen may hold another
// picture there.
void verkleinerung_ergaenzen(teilzustand& t, verkleinerung& v, bool duenn) {
  if (!duenn) return;
  v.belegt = &t.belegt_neu;
  v.hintergrund = t.hintergrund;
  v.vorher = t.schirm_gueltig ? &t.belegt : nullptr;
}

// The picture just drawn is the bitmap's now.
void bild_uebernehmen(teilzustand& t, bool duenn, bool schirm) {
  const zeichenflaeche_zustand& z = zeichenflaeche();
  leinwand& l = zeichen_leinwand();
  std::swap(t.belegt, t.belegt_neu);
  t.belegt_gueltig = duenn;
  t.schirm_gueltig = duenn && schirm;
  t.gueltig = !z.zeichen_bitmap.isNull() && l.bitmap() == &z.zeichen_bitmap;
  t.fremde = l.fremde_zeichnungen();
  t.ansicht = ansicht_jetzt();
}

// Fills the drawing bitmap's background where the old picture held anything (`nur`), or
// everywhere; in bands on the pool's threads.
const kachelmaske* loesch_nur = nullptr;

// The reduction and presentation of a whole picture after its collection was drawn.
void ganz_abschliessen(teilzustand& t, verkleinerung& v, bool verkleinert, bool duenn) {
  leinwand& l = zeichen_leinwand();
  if (!verkleinert) l.sammeln_beenden();
  l.protokoll_beenden();
  endzustand_setzen(t);
  bild_uebernehmen(t, duenn, true);
  ++t.zaehler.ganz;
  if (verkleinert) {
    bild_ausgeben();
  } else {
    zeichenflaeche_zustand& z = zeichenflaeche();
    if (verkleinerung_vorbereiten(z.zeichen_bitmap, z.schirm_bitmap, v)) {
      v.belegt = nullptr;
      bloecke_verkleinern(v, 0, v.hoehe, 0, v.breite);
    }
    bild_ausgeben();
  }
}

void aus_protokoll_zeichnen(teilzustand& t, bool fremd);

// The whole redraw: every call runs (three sweeps and the walk), the picture is drawn and
// journalled as it goes.
void ganz_zeichnen() {
  teilzustand& t = teil();
  zeichenflaeche_zustand& z = zeichenflaeche();
  leinwand& l = zeichen_leinwand();
  neuberechnung& r = t.rechnung;
  if (!r.passt()) r.anlegen();
  r.beginnen(true);
  r.sweeps();
  t.bild.leeren();
  t.tote = 0;
  t.abschnitte.assign(r.anzahl(), abschnitt{});
  // In a drag, the old picture's background needs no fill where it held nothing (what drew
  // on the bitmap since, or a view of another size, makes every block count); any other
  // redraw fills and reduces everything, whatever the bitmaps hold.
  const bool alt_bekannt = t.erlaubt > 0 && t.gueltig && t.belegt_gueltig &&
                           l.bitmap() == &z.zeichen_bitmap &&
                           l.fremde_zeichnungen() == t.fremde &&
                           t.belegt.breite() == z.zeichen_bitmap.width() &&
                           t.belegt.hoehe() == z.zeichen_bitmap.height();
  if (!alt_bekannt) t.schirm_gueltig = false;
  // While blocks of the bitmap were never filled, the walk only enters the calls: which
  // blocks the picture draws on is known once they are all in the journal, and the picture
  // is then drawn from it, filling those blocks alone.
  const bool erst_eintragen = t.ungefuellte && l.bitmap() == &z.zeichen_bitmap;
  const bool alt_gilt = t.gueltig && t.belegt_gueltig && l.bitmap() == &z.zeichen_bitmap &&
                        l.fremde_zeichnungen() == t.fremde &&
                        t.belegt.breite() == z.zeichen_bitmap.width() &&
                        t.belegt.hoehe() == z.zeichen_bitmap.height();
  l.protokoll_beginnen(&t.bild, erst_eintragen ? leinwand::protokollart::nur_eintragen
                                               : leinwand::protokollart::mitschreiben);
  // Grid, frame and axes are collected with the shapes, after the background's own pass
  // (streamed, which measured faster than laying it in each band before its shapes), and
  // where the painter draws nothing after the last collected shape, each band is reduced
  // to the screen by the thread that drew it, right after its shapes, the rows they wrote
  // still in the cache. Otherwise the reduction follows as a pass of its own.
  // A picture drawn as it walks may draw on any block: those never filled get their
  // value first.
  if (!erst_eintragen) {
    ungefuellte_fuellen(t);
    sammeln_beginnen();
  }
  loesch_nur = alt_bekannt ? &t.belegt : nullptr;
  bitmap_loeschen(0);
  loesch_nur = nullptr;
  leinwand::protokoll& p = t.bild;
  t.vorspann = {0, static_cast<std::uint32_t>(p.eintraege.size()), 0, 0};
  t.vorspann.nachher = p.zustand_nummer(l.zustand());
  r.gang(
      [&](std::uint32_t n) {
        abschnitt& a = t.abschnitte[n];
        a.anfang = static_cast<std::uint32_t>(p.eintraege.size());
        a.vorher = p.zustand_nummer(l.zustand());
      },
      [&](std::uint32_t n) {
        abschnitt& a = t.abschnitte[n];
        a.anzahl = static_cast<std::uint32_t>(p.eintraege.size()) - a.anfang;
        a.nachher = p.zustand_nummer(l.zustand());
        return false;
      });
  r.beenden();
  if (erst_eintragen) {
    l.protokoll_beenden();
    return aus_protokoll_zeichnen(t, !alt_gilt);
  }
  const belegung b = belegung_ermitteln(t, t.belegt_neu);
  if (t.hintergrund != t.alter_hintergrund) t.schirm_gueltig = false;
  verkleinerung v;
  const bool vorbereitet =
      l.bitmap() == &z.zeichen_bitmap && verkleinerung_vorbereiten(z.zeichen_bitmap, z.schirm_bitmap, v);
  if (vorbereitet) verkleinerung_ergaenzen(t, v, b.duenn);
  const bool verkleinert = vorbereitet && l.sammeln_beenden(band_verkleinern, &v);
  t.alter_hintergrund = t.hintergrund;
  ganz_abschliessen(t, v, verkleinert, b.duenn);
}

// The journal again without the entries no object refers to any more.
void verdichten(teilzustand& t) {
  leinwand::protokoll& p = t.bild;
  std::vector<leinwand::protokolleintrag> eintraege;
  std::vector<double> werte;
  std::string texte;
  eintraege.reserve(p.eintraege.size() - t.tote);
  const auto kopieren = [&](abschnitt& a) {
    const std::uint32_t anfang = static_cast<std::uint32_t>(eintraege.size());
    for (std::uint32_t i = a.anfang; i < a.anfang + a.anzahl; ++i) {
      leinwand::protokolleintrag e = p.eintraege[i];
      const std::uint32_t w = static_cast<std::uint32_t>(werte.size());
      werte.insert(werte.end(), p.werte.begin() + e.werte, p.werte.begin() + e.werte + e.anzahl);
      e.werte = w;
      const std::uint32_t tx = static_cast<std::uint32_t>(texte.size());
      texte.append(p.texte, e.text, e.textlaenge);
      e.text = tx;
      eintraege.push_back(e);
    }
    a.anfang = anfang;
  };
  kopieren(t.vorspann);
  for (abschnitt& a : t.abschnitte) kopieren(a);
  p.eintraege.swap(eintraege);
  p.werte.swap(werte);
  p.texte.swap(texte);
  t.tote = 0;
}

// Marks the tiles where an object's old calls `alt` and new calls `neu` can give other
// pixels (see `geaenderte_kacheln`).
void vergleichen(teilzustand& t, const abschnitt& alt, const abschnitt& neu) {
  geaenderte_kacheln(zeichen_leinwand(), t.bild, alt.anfang, alt.anzahl, neu.anfang, neu.anzahl,
                     t.geaendert);
}

// Where the erase of a whole picture drawn from the journal fills: where the old picture held
// anything, or everywhere.
const kachelmaske* loesch_maske(const teilzustand& t, bool fremd) {
  return fremd || !t.belegt_gueltig ? nullptr : &t.belegt;
}

// The erase of `aus_protokoll_zeichnen` begun on the pool's helpers, for a drag step known
// to draw the whole picture while it still walks its objects (which draw nothing on the
// bitmap meanwhile).
void loeschen_beginnen(teilzustand& t, bool fremd) {
  zeichenflaeche_zustand& z = zeichenflaeche();
  QImage& b = z.zeichen_bitmap;
  // Blocks no picture filled yet are filled only where the new picture draws, which the
  // walk has yet to tell.
  if (t.loeschen_begonnen || t.ungefuellte || !grund_ermitteln(t, b.width(), b.height()))
    return;
  if (!t.loeschen.anlegen(b, b.width(), b.height(), 0xFF000000u | t.hintergrund, 0,
                          loesch_maske(t, fremd)))
    return;
  zeichen_pool().beginnen(t.loeschen.baender(), verkleinern_faeden(b.height() / 4), t.loeschen);
  t.loeschen_begonnen = true;
}

// The whole picture drawn again from the journal (no object walked): the background where
// the old picture held anything, every call in its order, the reduction as in a whole redraw.
void aus_protokoll_zeichnen(teilzustand& t, bool fremd) {
  zeichenflaeche_zustand& z = zeichenflaeche();
  leinwand& l = zeichen_leinwand();
  const belegung b = belegung_ermitteln(t, t.belegt_neu);
  const bool grund = b.grund;
  if (fremd || t.hintergrund != t.alter_hintergrund) t.schirm_gueltig = false;
  const kachelmaske* maske = loesch_maske(t, fremd);
  if (t.ungefuellte) {
    // Where the blocks not filled yet hold the new picture's background, only those it
    // draws on are filled; the others keep their untouched pages. Of the filled blocks,
    // those the old picture drew on are erased where it is known block by block, and
    // every one otherwise. Where they hold another value, every block is filled.
    const std::uint32_t grundwert = 0xFF000000u | t.hintergrund;
    const bool alt_bekannt = maske && t.hintergrund == t.alter_hintergrund;
    if (grund && b.duenn && t.stellvertreter == grundwert) {
      kachelmaske& loesch = t.loesch_neu;
      if (alt_bekannt) {
        loesch = t.belegt_neu;
        loesch &= t.ungefuellt;
        loesch |= *maske;
        t.ungefuellt.ohne(t.belegt_neu);
      } else {
        t.ungefuellt.ohne(t.belegt_neu);
        loesch = t.ungefuellt;
        loesch.umkehren();
      }
      maske = &loesch;
    } else {
      ungefuellte_fuellen(t);
      if (t.stellvertreter != grundwert || !alt_bekannt) maske = nullptr;
    }
  }
  sammeln_beginnen();
  if (t.loeschen_begonnen) {
    zeichen_pool().abwarten();  // the same fill, begun during the walk
    t.loeschen_begonnen = false;
  } else if (grund) {
    bitmap_fuellen(z.zeichen_bitmap, z.zeichen_bitmap.width(), z.zeichen_bitmap.height(),
                   0xFF000000u | t.hintergrund, verkleinern_faeden(z.zeichen_bitmap.height() / 4),
                   0, maske);
  }
  l.protokoll_beginnen(nullptr, leinwand::protokollart::aus);
  in_bildfolge(t, [&](std::uint32_t i) {
    if (grund && t.bild.eintraege[i].art == leinwand::aufrufart::flaeche &&
        i == t.vorspann.anfang)
      return;  // filled above
    l.nachzeichnen(t.bild, i);
  });
  verkleinerung v;
  const bool vorbereitet = verkleinerung_vorbereiten(z.zeichen_bitmap, z.schirm_bitmap, v);
  if (vorbereitet) verkleinerung_ergaenzen(t, v, b.duenn);
  const bool verkleinert = vorbereitet && l.sammeln_beenden(band_verkleinern, &v);
  t.alter_hintergrund = t.hintergrund;
  ganz_abschliessen(t, v, verkleinert, b.duenn);
}

// After a part was drawn: its blocks hold what their calls now draw.
void belegung_nachfuehren(teilzustand& t) {
  const leinwand& l = zeichen_leinwand();
  kachelmaske& belegt = t.belegt;
  kachelmaske& neu = t.sortier_maske;
  if (neu.breite() != belegt.breite() || neu.hoehe() != belegt.hoehe() ||
      neu.seite() != belegt.seite())
    neu.anlegen(belegt.breite(), belegt.hoehe(), belegt.seite());
  else
    neu.leeren();
  for (std::size_t k = 0; k < t.rechtecke.size(); ++k) {
    const QRect& r = t.rechtecke[k];
    neu.zeilen_begrenzen(r.top(), r.top() + r.height());
    for (const std::uint32_t i : t.auftraege[k])
      if (t.bild.eintraege[i].art != leinwand::aufrufart::flaeche || i != t.vorspann.anfang)
        l.kacheln_markieren(t.bild, i, neu);
  }
  neu.zeilen_freigeben();
  for (const QRect& r : t.rechtecke) belegt.uebernehmen(neu, r);
}

// Only the changed tiles drawn again: each of their rectangles erased and given every call
// that can touch it, in order, then reduced and shown.
void teil_zeichnen(teilzustand& t) {
  zeichenflaeche_zustand& z = zeichenflaeche();
  leinwand& l = zeichen_leinwand();
  kachelmaske& g = t.geaendert;
  g.rechtecke(t.rechtecke);
  const std::size_t n = t.rechtecke.size();
  if (t.auftraege.size() < n) t.auftraege.resize(n);
  for (std::size_t k = 0; k < n; ++k) t.auftraege[k].clear();
  // The rectangles lie in tile rows, top to bottom: each row's first rectangle.
  std::vector<std::uint32_t> zeilenanfang(static_cast<std::size_t>(g.zeilen()) + 1, 0);
  for (const QRect& r : t.rechtecke)
    ++zeilenanfang[static_cast<std::size_t>(r.top() / g.seite()) + 1];
  for (std::size_t i = 1; i < zeilenanfang.size(); ++i) zeilenanfang[i] += zeilenanfang[i - 1];
  in_bildfolge(t, [&](std::uint32_t i) {
    const leinwand::protokolleintrag& e = t.bild.eintraege[i];
    if (e.leer()) return;
    const int z0 = e.oben / g.seite(), z1 = (e.unten - 1) / g.seite();
    for (int zr = z0; zr <= z1 && zr < g.zeilen(); ++zr)
      for (std::uint32_t k = zeilenanfang[static_cast<std::size_t>(zr)];
           k < zeilenanfang[static_cast<std::size_t>(zr) + 1]; ++k)
        if (l.beruehrt(t.bild, i, t.rechtecke[k])) t.auftraege[k].push_back(i);
  });
  l.protokoll_beginnen(nullptr, leinwand::protokollart::aus);
  for (std::size_t k = 0; k < n; ++k) {
    l.bereich_beschraenken(t.rechtecke[k]);
    for (const std::uint32_t i : t.auftraege[k]) l.nachzeichnen(t.bild, i);
  }
  l.bereich_freigeben();
  if (t.ungefuellte) {
    // Each rectangle was filled by the sheet's call.
    kachelmaske& leer = t.loesch_neu;
    leer.anlegen(t.ungefuellt.breite(), t.ungefuellt.hoehe(), t.ungefuellt.seite());
    for (const QRect& r : t.rechtecke) t.ungefuellt.uebernehmen(leer, r);
  }
  if (t.belegt_gueltig) belegung_nachfuehren(t);
  verkleinerung v;
  QRegion bereich;
  if (verkleinerung_vorbereiten(z.zeichen_bitmap, z.schirm_bitmap, v)) {
    verkleinerung_ergaenzen(t, v, t.belegt_gueltig);
    v.belegt = t.belegt_gueltig ? &t.belegt : nullptr;
    v.vorher = nullptr;  // the changed blocks are written in any case
    constexpr int s = ueberabtastung;
    for (const QRect& r : t.rechtecke) {
      const QRect schirm(r.left() / s, r.top() / s, r.width() / s, r.height() / s);
      bloecke_verkleinern(v, schirm.top(), std::min(schirm.top() + schirm.height(), v.hoehe),
                          schirm.left(), schirm.left() + schirm.width());
      bereich += schirm;
    }
  }
  endzustand_setzen(t);
  t.fremde = l.fremde_zeichnungen();
  ++t.zaehler.teilweise;
  t.zaehler.letzte_kacheln = g.anzahl();
  bild_ausgeben_bereich(bereich);
}

// The redraw of a drag step: only the calls that can change something run (the recompute's
// and the walk's), the objects that drew again are compared with their calls in the
// picture, and only the tiles where those differ are drawn again, every call that touches
// them in its place in the order.
void geaendertes_zeichnen() {
  teilzustand& t = teil();
  zeichenflaeche_zustand& z = zeichenflaeche();
  leinwand& l = zeichen_leinwand();
  neuberechnung& r = t.rechnung;
  if (!t.gueltig || l.bitmap() != &z.zeichen_bitmap || !(t.ansicht == ansicht_jetzt()) ||
      !r.passt() || t.abschnitte.size() != r.anzahl())
    return ganz_zeichnen();
  // Something drew on the bitmap since: its pixels are not the journal's any more.
  const bool fremd = l.fremde_zeichnungen() != t.fremde;
  r.beginnen(false);
  r.sweeps();
  if (t.geaendert.breite() != z.zeichen_bitmap.width() ||
      t.geaendert.hoehe() != z.zeichen_bitmap.height())
    t.geaendert.anlegen(z.zeichen_bitmap.width(), z.zeichen_bitmap.height());
  else
    t.geaendert.leeren();
  leinwand::protokoll& p = t.bild;
  l.protokoll_beginnen(&p, leinwand::protokollart::nur_eintragen);
  std::int64_t zuletzt = std::numeric_limits<std::int64_t>::min();
  abschnitt neu;
  // Once the step must draw the whole picture (something drew on the bitmap, or more tiles
  // changed than a partial redraw may have), which tiles changed no longer matters: the
  // objects still to come are entered without being compared, which on a drag of a point
  // that everything depends on spares the marking of nearly every call; and the erase of the
  // whole picture begins on the pool's helpers meanwhile.
  const double alle = static_cast<double>(t.geaendert.spalten()) * t.geaendert.zeilen();
  bool ganz = fremd;
  unsigned bis_zur_zaehlung = 0;
  if (ganz) loeschen_beginnen(t, fremd);
  r.gang(
      [&](std::uint32_t n) {
        // An object drawn alone meets the state the object before it left.
        if (zuletzt != static_cast<std::int64_t>(n) - 1) {
          l.zustand_setzen(p.zustaende[t.abschnitte[n].vorher]);
          neu.vorher = t.abschnitte[n].vorher;
        } else {
          neu.vorher = p.zustand_nummer(l.zustand());
        }
        neu.anfang = static_cast<std::uint32_t>(p.eintraege.size());
      },
      [&](std::uint32_t n) {
        neu.anzahl = static_cast<std::uint32_t>(p.eintraege.size()) - neu.anfang;
        neu.nachher = p.zustand_nummer(l.zustand());
        if (!ganz) {
          vergleichen(t, t.abschnitte[n], neu);
          // The count walks the whole mask: every few objects is often enough.
          if (++bis_zur_zaehlung == 16) {
            bis_zur_zaehlung = 0;
            ganz = static_cast<double>(t.geaendert.anzahl()) > z.teil_hoechstens * alle;
            if (ganz) loeschen_beginnen(t, fremd);
          }
        }
        t.tote += t.abschnitte[n].anzahl;
        t.abschnitte[n] = neu;
        zuletzt = n;
        return n + 1 < t.abschnitte.size() && neu.nachher != t.abschnitte[n + 1].vorher;
      });
  l.protokoll_beenden();
  r.beenden();
  if (t.tote > 4096 && t.tote > p.eintraege.size() / 2) verdichten(t);
  const std::size_t kacheln = ganz ? 0 : t.geaendert.anzahl();
  if (!ganz && kacheln == 0) {
    endzustand_setzen(t);
    ++t.zaehler.unveraendert;
    bild_ausgeben();
    return;
  }
  if (ganz || static_cast<double>(kacheln) > z.teil_hoechstens * alle)
    return aus_protokoll_zeichnen(t, fremd);
  teil_zeichnen(t);
}

}  // namespace

nur_geaendertes_zeichnen::nur_geaendertes_zeichnen() { ++teil().erlaubt; }
nur_geaendertes_zeichnen::~nur_geaendertes_zeichnen() { --teil().erlaubt; }

const neuzeichnen_zaehler& neuzeichnen_zaehlung() { return teil().zaehler; }

std::size_t neuberechnung_aufrufe() { return teil().rechnung.gerechnet(); }

void geaenderte_kacheln(const leinwand& l, const leinwand::protokoll& p, std::uint32_t alt_anfang,
                        std::uint32_t alt_anzahl, std::uint32_t neu_anfang,
                        std::uint32_t neu_anzahl, kachelmaske& maske) {
  // Both sorted by fingerprint, each fingerprint's calls in their order; the k-th call of
  // a fingerprint in one is paired with the k-th in the other.
  teilzustand& t = teil();
  const auto sortieren = [&](std::uint32_t anfang, std::uint32_t anzahl, auto& s) {
    s.resize(anzahl);
    for (std::uint32_t i = 0; i < anzahl; ++i) s[i] = {p.eintraege[anfang + i].kennung, anfang + i};
    std::sort(s.begin(), s.end());
  };
  sortieren(alt_anfang, alt_anzahl, t.sortiert_alt);
  sortieren(neu_anfang, neu_anzahl, t.sortiert_neu);
  const auto& a = t.sortiert_alt;
  const auto& n = t.sortiert_neu;
  constexpr std::uint32_t keiner = 0xFFFFFFFFu;
  t.partner.assign(neu_anzahl, keiner);
  std::size_t i = 0, j = 0;
  bool ungepaart = false;
  const auto pruefen = [&] {
    while (i < a.size() || j < n.size()) {
      if (j == n.size() || (i < a.size() && a[i].first < n[j].first)) {
        l.kacheln_markieren(p, a[i++].second, maske);
        ungepaart = true;
      } else if (i == a.size() || n[j].first < a[i].first) {
        l.kacheln_markieren(p, n[j++].second, maske);
        ungepaart = true;
      } else {
        t.partner[n[j++].second - neu_anfang] = a[i++].second;
      }
    }
  };
  pruefen();
  (void)ungepaart;
  // Pixels outside the marked tiles see the paired calls alone; they come out alike only
  // when those calls keep their order. Where not, every call of both counts.
  std::uint32_t zuletzt = 0;
  bool erster = true;
  for (const std::uint32_t q : t.partner) {
    if (q == keiner) continue;
    if (!erster && q < zuletzt) {
      for (std::uint32_t k = 0; k < alt_anzahl; ++k) l.kacheln_markieren(p, alt_anfang + k, maske);
      for (std::uint32_t k = 0; k < neu_anzahl; ++k) l.kacheln_markieren(p, neu_anfang + k, maske);
      return;
    }
    zuletzt = q;
    erster = false;
  }
}

void neuzeichnen() {
  if (teil().erlaubt > 0)
    geaendertes_zeichnen();
  else
    ganz_zeichnen();
}

void hintergrund_fuellen(QImage& bild, std::uint32_t pixel, int erste_zeile, int zeilen_ende) {
  bitmap_fuellen(bild, bild.width(), zeilen_ende, pixel, verkleinern_faeden(bild.height() / 4),
                 erste_zeile, loesch_nur);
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
  return n > 0 ? n : std::min(prozessoren(), 8u);
}

unsigned verkleinern_faeden(int zeilen) {
  unsigned n = zeichenflaeche().faeden;
  // The reduction is bound by memory bandwidth: beyond four threads nothing is gained,
  // and on a busy machine every further thread is one more to wait for.
  if (n == 0) n = std::min(prozessoren(), 4u);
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
                    int erste_zeile, const kachelmaske* nur) {
  fuellauftrag a;
  if (a.anlegen(bild, breite, hoehe, pixel, erste_zeile, nur))
    zeichen_pool().verteilen(a.baender(), faeden, a);
}

void blinkpunkt_markieren() {
  const einstellungen_zustand& e = einstellungen();
  blinkpunkt_zustand& b = blinkpunkt();
  const std::int32_t bx = bild_x(b.x);
  const std::int32_t by = bild_y(b.y);
  const farbwert farbe = b.phase ? e.blinkfarbe : e.bild_hintergrundfarbe;
  leinwand& l = zeichen_leinwand();
  l.stift_farbe_setzen(farbe);
  l.stift_stil_setzen(stiftstil_durchgezogen);
  l.stift_modus_setzen(stiftmodus::kopieren);
  l.pinsel_setzen(farbe);
  l.ellipse(bx - 23, by - 23, bx + 23, by + 23);
  b.phase = !b.phase;
  bild_verkleinern();
}

void bild_verkleinern() {
  zeichenflaeche_zustand& z = zeichenflaeche();
  teilzustand& t = teil();
  verkleinerung v;
  if (t.ungefuellte && t.ungefuellt.breite() == z.zeichen_bitmap.width() &&
      t.ungefuellt.hoehe() == z.zeichen_bitmap.height() &&
      verkleinerung_vorbereiten(z.zeichen_bitmap, z.schirm_bitmap, v)) {
    // A block not filled yet holds its stand-in value: only the filled ones are read.
    t.gefuellt = t.ungefuellt;
    t.gefuellt.umkehren();
    v.belegt = &t.gefuellt;
    v.hintergrund = t.stellvertreter & 0xFFFFFFu;
    constexpr int band = 16;
    zeichen_pool().verteilen((v.hoehe + band - 1) / band, verkleinern_faeden(v.hoehe), [&](int i) {
      bloecke_verkleinern(v, i * band, std::min(i * band + band, v.hoehe), 0, v.breite);
    });
  } else {
    // The canvas keeps painting on the drawing bitmap; reading its pixels meanwhile is safe.
    verkleinern(z.zeichen_bitmap, z.schirm_bitmap, verkleinern_faeden(z.schirm_bitmap.height()));
  }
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

namespace {

void ausgeben(int von, int bis, const QRegion* bereich) {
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
  else if (bereich)
    f->darstellen_bereich(z.schirm_bitmap, quelle, *bereich);
  else
    f->darstellen_zeilen(z.schirm_bitmap, quelle, von, bis);
}

}  // namespace

void bild_ausgeben() { ausgeben(0, -1, nullptr); }

void bild_ausgeben_zeilen(int von, int bis) { ausgeben(von, bis, nullptr); }

void bild_ausgeben_bereich(const QRegion& bereich) {
  const QRect huelle = bereich.boundingRect();
  if (huelle.isEmpty()) return bild_ausgeben();
  ausgeben(huelle.top(), huelle.top() + huelle.height(), &bereich);
}

}  // namespace zirko
