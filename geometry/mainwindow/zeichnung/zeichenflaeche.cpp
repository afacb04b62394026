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
#include "geometry/mainwindow/zeichnung/zeichenflaeche_intern.h"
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
// make all of it resident. A bitmap filled whole at once (`sofort`, the screen bitmap)
// gets the wish at once: its fill then costs a fault per 2 MB instead of one per page.
QImage zeichen_bitmap_anlegen(int breite, int hoehe, grosse_seiten*& seiten_aus,
                              bool sofort = false) {
  seiten_aus = nullptr;
  const std::size_t zeile = static_cast<std::size_t>(breite) * 4;
  grosse_seiten seiten(zeile * static_cast<std::size_t>(hoehe), sofort);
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

}  // namespace

namespace flaeche_intern {

teilzustand& teil() {
  static teilzustand* t = new teilzustand;  // never destroyed, as the drawing surface
  return *t;
}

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

void ungefuellte_aufgeben(teilzustand& t) {
  if (!t.ungefuellte) return;
  t.ungefuellte = false;
  if (t.seiten) t.seiten->wuenschen();
  t.ungefuellt.leeren();
}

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

void puffer_verkleinern(void* daten, const spanziel& band) {
  verkleinerung v = *static_cast<const verkleinerung*>(daten);
  v.quelle = reinterpret_cast<const uchar*>(band.pixel);
  v.quelle_zeile = band.zeilenlaenge * 4;
  band_verkleinern(&v, band.erste_zeile, band.hoehe);
}

}  // namespace flaeche_intern

using namespace flaeche_intern;

namespace {

// A drawing on the bitmap outside a redraw (the blinking point, a rubber line, the sheet
// drawn without axes) meets whole pixels where it can draw: the blocks it can touch are
// filled first. A fill of the whole sheet is kept by block instead: every block then holds
// its value without a page being touched.
bool vor_fremdem_zeichnen(const leinwand& l, const leinwand::protokoll& p) {
  teilzustand& t = teil();
  QImage& b = zeichenflaeche().zeichen_bitmap;
  if (l.bitmap() != &b) return true;
  const leinwand::protokolleintrag& e = p.eintraege.front();
  const bool ganzes_blatt = e.art == leinwand::aufrufart::flaeche && e.anzahl == 4 &&
                            p.werte[1] == 0 && p.werte[2] == b.height() &&
                            p.werte[3] == b.width();
  if (t.veraltete) {
    // The call may read what it draws over (not-xor pens): the tiles it can touch get the
    // picture first. A fill of the whole sheet leaves nothing of it.
    if (ganzes_blatt) {
      t.veraltete = false;
    } else if (!e.leer()) {
      kachelmaske& m = t.veraltet_fremd;
      if (m.breite() != b.width() || m.hoehe() != b.height() || m.seite() != t.veraltet.seite())
        m.anlegen(b.width(), b.height(), t.veraltet.seite());
      else
        m.leeren();
      l.kacheln_markieren(p, 0, m);
      veraltetes_nachzeichnen(t, &m);
    }
  }
  if (!t.ungefuellte || t.ungefuellt.breite() != b.width() || t.ungefuellt.hoehe() != b.height())
    return true;
  if (ganzes_blatt) {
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

void zeichen_bitmap_bereit() {
  ungefuellte_fuellen(teil());
  veraltetes_nachzeichnen(teil(), nullptr);
}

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
  grosse_seiten* schirm_seiten = nullptr;
  QImage klein = zeichen_bitmap_anlegen(static_cast<int>(breite), static_cast<int>(hoehe),
                                        schirm_seiten, true);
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
  t.veraltete = false;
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
  t.veraltete = false;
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

void alle_zeichnen() {
  sammeln_beginnen();
  objekte_zeichnen();
  zeichen_leinwand().sammeln_beenden();
}

void hintergrund_fuellen(QImage& bild, std::uint32_t pixel, int erste_zeile, int zeilen_ende) {
  bitmap_fuellen(bild, bild.width(), zeilen_ende, pixel, verkleinern_faeden(bild.height() / 4),
                 erste_zeile, teil().loesch_nur);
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
  const QImage& b = z.zeichen_bitmap;
  const bool ungefuellte = t.ungefuellte && t.ungefuellt.breite() == b.width() &&
                           t.ungefuellt.hoehe() == b.height();
  const bool veraltete =
      t.veraltete && t.veraltet.breite() == b.width() && t.veraltet.hoehe() == b.height();
  verkleinerung v;
  if ((ungefuellte || veraltete) && verkleinerung_vorbereiten(b, z.schirm_bitmap, v)) {
    if (ungefuellte) {
      // A block not filled yet holds its stand-in value: only the filled ones are read.
      t.gefuellt = t.ungefuellt;
      t.gefuellt.umkehren();
      v.belegt = &t.gefuellt;
      v.hintergrund = t.stellvertreter & 0xFFFFFFu;
    }
    if (veraltete) {
      // A tile out of date holds an older picture than the screen, which got the journal's
      // through the band buffers: only the other tiles are reduced, and those out of date
      // keep their pages untouched.
      kachelmaske& m = t.veraltet_teil;
      m = t.veraltet;
      m.umkehren();
      m.rechtecke(t.veraltet_rechtecke);
      const std::vector<QRect>& r = t.veraltet_rechtecke;
      constexpr int s = ueberabtastung;
      zeichen_pool().verteilen(static_cast<int>(r.size()), verkleinern_faeden(v.hoehe), [&](int i) {
        const QRect& k = r[static_cast<std::size_t>(i)];
        bloecke_verkleinern(v, k.top() / s, std::min((k.top() + k.height()) / s, v.hoehe),
                            k.left() / s, (k.left() + k.width()) / s);
      });
    } else {
      constexpr int band = 16;
      zeichen_pool().verteilen((v.hoehe + band - 1) / band, verkleinern_faeden(v.hoehe),
                               [&](int i) {
                                 bloecke_verkleinern(v, i * band,
                                                     std::min(i * band + band, v.hoehe), 0,
                                                     v.breite);
                               });
    }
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
