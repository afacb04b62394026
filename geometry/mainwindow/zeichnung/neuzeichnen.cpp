// The redraw: its decision (whole, in part, or nothing changed), the whole picture and a
// drag step's walk of the changed tiles. The bitmaps, the erase, the reduction and the
// presentation are the surface's (zeichenflaeche.cpp); what both share is in
// zeichenflaeche_intern.h.
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/zeichnung/fadenpool.h"
#include "geometry/mainwindow/zeichnung/koordinatensystem.h"
#include "geometry/mainwindow/zeichnung/neuberechnung.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche_intern.h"
#include "geometry/objects/kacheln.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"

namespace zirko {

using namespace flaeche_intern;

namespace {

ansicht_stand ansicht_jetzt() {
  const einstellungen_zustand& e = einstellungen();
  const ansicht_zustand& a = ansicht();
  return {e.welt_xmin, e.welt_xmax, e.welt_ymin, e.welt_ymax, a.zeichen_bitmap_breite,
          a.zeichen_bitmap_hoehe};
}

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
  if (!blatt_mit_grund(t, breite, hoehe)) return false;
  const leinwand::protokolleintrag& e = t.bild.eintraege[t.vorspann.anfang];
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
  t.ablage_gueltig = false;
  // In a drag, the old picture's background needs no fill where it held nothing (what drew
  // on the bitmap since, or a view of another size, makes every block count); any other
  // redraw fills and reduces everything, whatever the bitmaps hold.
  const bool alt_bekannt = t.erlaubt > 0 && t.gueltig && t.belegt_gueltig && !t.veraltete &&
                           l.bitmap() == &z.zeichen_bitmap &&
                           l.fremde_zeichnungen() == t.fremde &&
                           t.belegt.breite() == z.zeichen_bitmap.width() &&
                           t.belegt.hoehe() == z.zeichen_bitmap.height();
  if (!alt_bekannt) t.schirm_gueltig = false;
  // The walk only enters the calls, and the picture is then drawn from the journal: while
  // blocks of the bitmap were never filled, which of them the picture draws on is known
  // once they are all in it, and those alone are filled; and a picture over one background
  // goes to the screen through the band buffers, the bitmap left out of date.
  const bool erst_eintragen =
      (t.ungefuellte || z.baender_im_puffer) && l.bitmap() == &z.zeichen_bitmap;
  const bool alt_gilt = t.gueltig && t.belegt_gueltig && !t.veraltete &&
                        l.bitmap() == &z.zeichen_bitmap &&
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
  t.loesch_nur = alt_bekannt ? &t.belegt : nullptr;
  bitmap_loeschen(0);
  t.loesch_nur = nullptr;
  leinwand::protokoll& p = t.bild;
  t.vorspann = {0, static_cast<std::uint32_t>(p.eintraege.size()), 0, 0};
  t.vorspann.nachher = l.protokollzustand();
  r.gang(
      [&](std::uint32_t n) {
        abschnitt& a = t.abschnitte[n];
        a.anfang = static_cast<std::uint32_t>(p.eintraege.size());
        a.vorher = l.protokollzustand();
      },
      [&](std::uint32_t n) {
        abschnitt& a = t.abschnitte[n];
        a.anzahl = static_cast<std::uint32_t>(p.eintraege.size()) - a.anfang;
        a.nachher = l.protokollzustand();
        return false;
      });
  r.beenden();
  if (erst_eintragen) {
    l.protokoll_beenden();
    // Blocks never filled are left as they are where the old picture is known block by
    // block; otherwise, as below, every block counts.
    return aus_protokoll_zeichnen(t, t.ungefuellte ? !alt_gilt : !alt_bekannt);
  }
  const belegung b = belegung_ermitteln(t, t.belegt_neu);
  if (t.hintergrund != t.alter_hintergrund) t.schirm_gueltig = false;
  verkleinerung v;
  const bool vorbereitet =
      l.bitmap() == &z.zeichen_bitmap && verkleinerung_vorbereiten(z.zeichen_bitmap, z.schirm_bitmap, v);
  if (vorbereitet) verkleinerung_ergaenzen(t, v, b.duenn);
  const bool verkleinert = vorbereitet && l.sammeln_beenden(band_verkleinern, &v);
  t.veraltete = false;
  t.alter_hintergrund = t.hintergrund;
  ganz_abschliessen(t, v, verkleinert, b.duenn);
}

// The journal again without the entries no object refers to any more.
void verdichten(teilzustand& t) {
  leinwand::protokoll& p = t.bild;
  std::vector<leinwand::protokolleintrag>& eintraege = t.verdichtet.eintraege;
  std::vector<double>& werte = t.verdichtet.werte;
  std::string& texte = t.verdichtet.texte;
  eintraege.clear();
  werte.clear();
  texte.clear();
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
  return fremd || !t.belegt_gueltig || t.veraltete ? nullptr : &t.belegt;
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
  // Where the whole sheet is to be erased, the bands lay it in their buffers instead.
  if (z.baender_im_puffer && !loesch_maske(t, fremd)) return;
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
  // Over one background on the whole sheet, the picture is laid, drawn and reduced band by
  // band in buffers that stay in the cache, and the bitmap is left alone; where something
  // draws on the bitmap before the end (the painter), the sheet is erased then. Blocks not
  // filled yet need no fill for it: the bitmap is then out of date everywhere, and whoever
  // reads it or draws on it gives them their value first.
  const bool gepuffert =
      grund && (!maske || t.ungefuellte) && !t.loeschen_begonnen && z.baender_im_puffer;
  if (t.ungefuellte && !gepuffert) {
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
  } else if (grund && !gepuffert) {
    bitmap_fuellen(z.zeichen_bitmap, z.zeichen_bitmap.width(), z.zeichen_bitmap.height(),
                   0xFF000000u | t.hintergrund, verkleinern_faeden(z.zeichen_bitmap.height() / 4),
                   0, maske);
  }
  l.protokoll_beginnen(nullptr, leinwand::protokollart::aus);
  if (gepuffert)
    l.loeschen_aufschieben(0xFF000000u | t.hintergrund, [](void*) {
      QImage& bild = zeichenflaeche().zeichen_bitmap;
      ungefuellte_aufgeben(teil());
      bitmap_fuellen(bild, bild.width(), bild.height(), 0xFF000000u | teil().hintergrund,
                     verkleinern_faeden(bild.height() / 4), 0, nullptr);
    }, nullptr);
  in_bildfolge(t, [&](std::uint32_t i) {
    if (grund && t.bild.eintraege[i].art == leinwand::aufrufart::flaeche &&
        i == t.vorspann.anfang)
      return;  // filled above
    l.nachzeichnen(t.bild, i);
  });
  verkleinerung v;
  const bool vorbereitet = verkleinerung_vorbereiten(z.zeichen_bitmap, z.schirm_bitmap, v);
  if (vorbereitet) verkleinerung_ergaenzen(t, v, b.duenn);
  const bool im_puffer = gepuffert && vorbereitet && l.gepuffert_beenden(puffer_verkleinern, &v);
  const bool verkleinert = im_puffer || (vorbereitet && l.sammeln_beenden(band_verkleinern, &v));
  // Drawn in the buffers, the picture reached the screen alone: every tile of the bitmap
  // still holds an older one.
  t.veraltete = im_puffer;
  if (im_puffer) {
    if (t.veraltet.breite() != z.zeichen_bitmap.width() ||
        t.veraltet.hoehe() != z.zeichen_bitmap.height())
      t.veraltet.anlegen(z.zeichen_bitmap.width(), z.zeichen_bitmap.height());
    t.veraltet.alle_setzen();
  }
  t.alter_hintergrund = t.hintergrund;
  ganz_abschliessen(t, v, verkleinert, b.duenn);
}

// After the changed tiles were drawn: their blocks hold what their calls now draw.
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

// Marks in `t.ablage_maske` the tiles an object's calls `a` can touch.
void ablage_markieren(teilzustand& t, const abschnitt& a) {
  kachelmaske& m = t.ablage_maske;
  if (m.breite() != t.geaendert.breite() || m.hoehe() != t.geaendert.hoehe())
    m.anlegen(t.geaendert.breite(), t.geaendert.hoehe());
  else
    m.leeren();
  const leinwand& l = zeichen_leinwand();
  for (std::uint32_t i = a.anfang; i < a.anfang + a.anzahl; ++i)
    l.kacheln_markieren(t.bild, i, m);
}

// Every object filed under the tiles its calls can touch, where the filing is not up to
// date with the journal (after a whole picture, or a step that drew the whole picture).
void ablage_bereitstellen(teilzustand& t) {
  if (t.ablage_gueltig && t.ablage.passt(t.geaendert)) return;
  t.ablage.anlegen(t.geaendert);
  for (std::uint32_t o = 0; o < t.abschnitte.size(); ++o) {
    if (t.abschnitte[o].anzahl == 0) continue;
    ablage_markieren(t, t.abschnitte[o]);
    t.ablage.einordnen(o, t.ablage_maske);
  }
  t.ablage_gueltig = true;
}

// Object `o` drew `neu` where it drew `alt`: it moves to the tiles of its new calls. The
// same calls in the same order touch the same tiles.
void ablage_nachfuehren(teilzustand& t, std::uint32_t o, const abschnitt& alt,
                        const abschnitt& neu) {
  if (!t.ablage_gueltig) return;
  if (alt.anzahl == neu.anzahl) {
    bool gleich = true;
    for (std::uint32_t k = 0; k < alt.anzahl && gleich; ++k)
      gleich = t.bild.eintraege[alt.anfang + k].kennung == t.bild.eintraege[neu.anfang + k].kennung;
    if (gleich) return;
  }
  if (!t.ablage.passt(t.geaendert)) {
    t.ablage_gueltig = false;
    return;
  }
  ablage_markieren(t, alt);
  t.ablage.entnehmen(o, t.ablage_maske);
  ablage_markieren(t, neu);
  t.ablage.einordnen(o, t.ablage_maske);
}

// Rectangle `k` of a partial redraw drawn on the bitmap: every call that touches it, in
// the picture's order.
void rechteck_zeichnen(teilzustand& t, std::size_t k) {
  leinwand& l = zeichen_leinwand();
  l.bereich_beschraenken(t.rechtecke[k]);
  for (const std::uint32_t i : t.auftraege[k]) l.nachzeichnen(t.bild, i);
}

// Rectangle `k` of a partial redraw drawn in a buffer that stays in the cache, a few rows
// at a time, each stretch reduced to the screen right after its calls. False where a call
// needs the bitmap (the painter's): the rectangle is to be drawn there then.
bool rechteck_gepuffert(teilzustand& t, const verkleinerung& v, std::size_t k) {
  leinwand& l = zeichen_leinwand();
  const QRect& r = t.rechtecke[k];
  constexpr int s = ueberabtastung;
  // Rows of whole blocks, about 256 KB of them.
  const int breite = r.width();
  const int zeilen = std::max(s, (1 << 16) / std::max(breite, 1) / s * s);
  thread_local zeichenpuffer puffer;
  std::uint32_t* const streifenpuffer =
      puffer.mindestens(static_cast<std::size_t>(breite) * static_cast<std::size_t>(zeilen));
  const int ende = r.top() + r.height();
  for (int oben = r.top(); oben < ende; oben += zeilen) {
    const int unten = std::min(oben + zeilen, ende);
    const QRect streifen(r.left(), oben, breite, unten - oben);
    // The buffer stands for these rows and columns: the shapes keep the bitmap's coordinates.
    spanziel ziel;
    ziel.zeilenlaenge = breite;
    ziel.pixel = puffer_als_bitmap(streifenpuffer, oben, r.left(), breite);
    l.bereich_beschraenken(streifen);
    l.puffer_setzen(&ziel);
    // The rectangle's calls were found by this very test on the whole rectangle: a strip that
    // is all of it need not ask again.
    const bool ganz = unten - oben == r.height();
    for (const std::uint32_t i : t.auftraege[k]) {
      if (!ganz && !l.beruehrt(t.bild, i, streifen)) continue;
      l.nachzeichnen(t.bild, i);
      if (l.puffer_verfehlt()) break;
    }
    const bool verfehlt = l.puffer_verfehlt();
    l.puffer_setzen(nullptr);
    if (verfehlt) return false;
    verkleinerung w = v;
    w.quelle = reinterpret_cast<const uchar*>(ziel.pixel);
    w.quelle_zeile = static_cast<qsizetype>(breite) * 4;
    bloecke_verkleinern(w, oben / s, std::min(unten / s, v.hoehe), r.left() / s,
                        (r.left() + breite) / s);
  }
  return true;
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
  std::size_t gepruefte = 0;
  const auto pruefen = [&](std::uint32_t i, std::size_t k) {
    if (++gepruefte, l.beruehrt(t.bild, i, t.rechtecke[k])) t.auftraege[k].push_back(i);
  };
  // The sheet's few calls (background, grid, frame, axes) reach across the drawing: each is
  // tried on the rectangles of the rows it spans.
  for (std::uint32_t i = t.vorspann.anfang; i < t.vorspann.anfang + t.vorspann.anzahl; ++i) {
    const leinwand::protokolleintrag& e = t.bild.eintraege[i];
    if (e.leer()) continue;
    const int z0 = e.oben / g.seite(), z1 = (e.unten - 1) / g.seite();
    for (int zr = z0; zr <= z1 && zr < g.zeilen(); ++zr)
      for (std::uint32_t k = zeilenanfang[static_cast<std::size_t>(zr)];
           k < zeilenanfang[static_cast<std::size_t>(zr) + 1]; ++k)
        pruefen(i, k);
  }
  // The objects' calls: only those of the objects filed under a rectangle's tiles, in the
  // picture's order.
  ablage_bereitstellen(t);
  for (std::size_t k = 0; k < n; ++k) {
    t.ablage.sammeln(t.rechtecke[k], t.ablage_objekte);
    for (const std::uint32_t o : t.ablage_objekte) {
      const abschnitt& a = t.abschnitte[o];
      for (std::uint32_t i = a.anfang; i < a.anfang + a.anzahl; ++i) pruefen(i, k);
    }
  }
  // The blocks the changed tiles hold are known from the journal before they are drawn: a rectangle
  // drawn in a buffer is reduced from there at once.
  if (t.belegt_gueltig) belegung_nachfuehren(t);
  verkleinerung v;
  const bool vorbereitet = verkleinerung_vorbereiten(z.zeichen_bitmap, z.schirm_bitmap, v);
  if (vorbereitet) {
    verkleinerung_ergaenzen(t, v, t.belegt_gueltig);
    v.belegt = t.belegt_gueltig ? &t.belegt : nullptr;
    v.vorher = nullptr;  // the changed blocks are written in any case
  }
  // A rectangle whose first call fills it with the sheet's background is drawn in a buffer
  // and reduced from there: the drawing bitmap's pages under it are not touched (a first
  // touch costs more than drawing the rectangle), and its tiles are left out of date.
  const bool puffern = vorbereitet && z.baender_im_puffer && l.bitmap() == &z.zeichen_bitmap &&
                       z.zeichen_bitmap.format() == QImage::Format_RGB32 &&
                       blatt_mit_grund(t, z.zeichen_bitmap.width(), z.zeichen_bitmap.height());
  t.im_puffer.assign(n, false);
  l.protokoll_beginnen(nullptr, leinwand::protokollart::aus);
  // A long line crosses many of the rectangles: it is worked out once for all of them.
  l.formen_merken(t.bild);
  for (std::size_t k = 0; k < n; ++k) {
    if (puffern && !t.auftraege[k].empty() && t.auftraege[k].front() == t.vorspann.anfang &&
        rechteck_gepuffert(t, v, k))
      t.im_puffer[k] = true;
    else
      rechteck_zeichnen(t, k);
  }
  l.formen_vergessen();
  l.bereich_freigeben();
  if (t.ungefuellte) {
    // Each rectangle drawn on the bitmap was filled by the sheet's call.
    kachelmaske& leer = t.loesch_neu;
    leer.anlegen(t.ungefuellt.breite(), t.ungefuellt.hoehe(), t.ungefuellt.seite());
    for (std::size_t k = 0; k < n; ++k)
      if (!t.im_puffer[k]) t.ungefuellt.uebernehmen(leer, t.rechtecke[k]);
  }
  const bool gepuffert =
      std::find(t.im_puffer.begin(), t.im_puffer.end(), true) != t.im_puffer.end();
  if (t.veraltete || gepuffert) {
    // The tiles drawn on the bitmap hold the picture again; those drawn in a buffer do not
    // (any more); the others it neither read nor reduced.
    QImage& b = z.zeichen_bitmap;
    if (!t.veraltete) {
      if (t.veraltet.breite() != b.width() || t.veraltet.hoehe() != b.height())
        t.veraltet.anlegen(b.width(), b.height());
      else
        t.veraltet.leeren();
    }
    kachelmaske& m = t.veraltet_teil;
    m.anlegen(t.veraltet.breite(), t.veraltet.hoehe(), t.veraltet.seite());
    for (std::size_t k = 0; k < n; ++k)
      if (!t.im_puffer[k]) t.veraltet.uebernehmen(m, t.rechtecke[k]);
    m.alle_setzen();
    for (std::size_t k = 0; k < n; ++k)
      if (t.im_puffer[k]) t.veraltet.uebernehmen(m, t.rechtecke[k]);
    t.veraltete = !t.veraltet.leer();
  }
  QRegion bereich;
  constexpr int s = ueberabtastung;
  for (std::size_t k = 0; k < n; ++k) {
    const QRect& r = t.rechtecke[k];
    const QRect schirm(r.left() / s, r.top() / s, r.width() / s, r.height() / s);
    if (vorbereitet && !t.im_puffer[k])
      bloecke_verkleinern(v, schirm.top(), std::min(schirm.top() + schirm.height(), v.hoehe),
                          schirm.left(), schirm.left() + schirm.width());
    if (vorbereitet) bereich += schirm;
  }
  endzustand_setzen(t);
  t.fremde = l.fremde_zeichnungen();
  ++t.zaehler.teilweise;
  t.zaehler.letzte_kacheln = g.anzahl();
  t.zaehler.letzte_gepruefte = gepruefte;
  t.zaehler.letzte_im_puffer =
      static_cast<std::size_t>(std::count(t.im_puffer.begin(), t.im_puffer.end(), true));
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
          neu.vorher = l.protokollzustand();
        }
        neu.anfang = static_cast<std::uint32_t>(p.eintraege.size());
      },
      [&](std::uint32_t n) {
        neu.anzahl = static_cast<std::uint32_t>(p.eintraege.size()) - neu.anfang;
        neu.nachher = l.protokollzustand();
        if (!ganz) {
          vergleichen(t, t.abschnitte[n], neu);
          // The count walks the whole mask: every few objects is often enough.
          if (++bis_zur_zaehlung == 16) {
            bis_zur_zaehlung = 0;
            ganz = static_cast<double>(t.geaendert.anzahl()) > z.teil_hoechstens * alle;
            if (ganz) loeschen_beginnen(t, fremd);
          }
        }
        // Once the step draws the whole picture, the filing is made anew when next needed.
        if (ganz)
          t.ablage_gueltig = false;
        else
          ablage_nachfuehren(t, n, t.abschnitte[n], neu);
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

void flaeche_intern::veraltetes_nachzeichnen(teilzustand& t, const kachelmaske* nur) {
  if (!t.veraltete) return;
  zeichenflaeche_zustand& z = zeichenflaeche();
  leinwand& l = zeichen_leinwand();
  // A canvas lent to another image draws on the drawing bitmap for the time being.
  QImage* geliehen = l.bitmap();
  const bool leihe = geliehen != &z.zeichen_bitmap;
  if (leihe) l.bitmap_setzen(&z.zeichen_bitmap);
  const leinwand::malzustand vorher = l.zustand();
  l.protokoll_beginnen(nullptr, leinwand::protokollart::aus);
  // Where every tile is out of date, the whole picture is drawn as a whole redraw draws it;
  // otherwise tiles that hold the picture may also hold what was drawn on it since (the
  // blinking point's disc), and only the others are drawn.
  const std::size_t alle = static_cast<std::size_t>(t.veraltet.spalten()) * t.veraltet.zeilen();
  // Blocks not filled yet: a picture that begins with the sheet's background fills every
  // tile it is drawn on whole; any other gets them their value first.
  const bool grund = blatt_mit_grund(t, z.zeichen_bitmap.width(), z.zeichen_bitmap.height());
  if (t.ungefuellte && !grund) ungefuellte_fuellen(t);
  if (!nur && t.veraltet.anzahl() == alle) {
    ungefuellte_aufgeben(t);
    sammeln_beginnen();
    in_bildfolge(t, [&](std::uint32_t i) { l.nachzeichnen(t.bild, i); });
    l.sammeln_beenden();
    t.veraltete = false;
  } else {
    // Each rectangle of those tiles as a partial redraw draws it: every call that touches
    // it, in the picture's order, the sheet's background first.
    kachelmaske& m = t.veraltet_teil;
    m = t.veraltet;
    if (nur) m &= *nur;
    m.rechtecke(t.veraltet_rechtecke);
    if (t.ungefuellte) {
      kachelmaske& leer = t.loesch_neu;
      leer.anlegen(t.ungefuellt.breite(), t.ungefuellt.hoehe(), t.ungefuellt.seite());
      for (const QRect& r : t.veraltet_rechtecke) t.ungefuellt.uebernehmen(leer, r);
    }
    l.formen_merken(t.bild);
    for (const QRect& r : t.veraltet_rechtecke) {
      l.bereich_beschraenken(r);
      in_bildfolge(t, [&](std::uint32_t i) {
        if (l.beruehrt(t.bild, i, r)) l.nachzeichnen(t.bild, i);
      });
    }
    l.formen_vergessen();
    l.bereich_freigeben();
    t.veraltet.ohne(m);
    t.veraltete = !t.veraltet.leer();
  }
  l.zustand_setzen(vorher);
  if (leihe) l.bitmap_setzen(geliehen);
}

bool flaeche_intern::blatt_mit_grund(const teilzustand& t, int breite, int hoehe) {
  if (t.vorspann.anzahl == 0 || t.vorspann.anfang >= t.bild.eintraege.size()) return false;
  const leinwand::protokolleintrag& e = t.bild.eintraege[t.vorspann.anfang];
  return e.art == leinwand::aufrufart::flaeche && e.oben == 0 && e.links == 0 &&
         e.unten == hoehe && e.rechts == breite;
}

bool flaeche_intern::blatt_gepuffert_zeigen() {
  teilzustand& t = teil();
  zeichenflaeche_zustand& z = zeichenflaeche();
  leinwand& l = zeichen_leinwand();
  // Without axes the sheet is drawn and not shown; inside a redraw it is the redraw's.
  if (!einstellungen().achsen_sichtbar || !z.baender_im_puffer || z.zeichen_bitmap.isNull() ||
      l.bitmap() != &z.zeichen_bitmap || l.laufendes_protokoll())
    return false;
  t.bild.leeren();
  t.tote = 0;
  t.abschnitte.clear();
  t.ablage_gueltig = false;
  l.protokoll_beginnen(&t.bild, leinwand::protokollart::nur_eintragen);
  koordinaten_zeichnen(0, false);
  t.vorspann = {0, static_cast<std::uint32_t>(t.bild.eintraege.size()), 0,
                t.bild.zustand_nummer(l.zustand())};
  l.protokoll_beenden();
  const neuzeichnen_zaehler zaehler = t.zaehler;
  aus_protokoll_zeichnen(t, true);
  // The sheet alone is no redraw: the counts stay, and the next redraw draws whole.
  t.zaehler = zaehler;
  t.gueltig = false;
  return true;
}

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

}  // namespace zirko
