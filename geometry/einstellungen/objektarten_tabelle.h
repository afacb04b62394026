#pragma once
// The table of object kinds, `ZIRKO_OBJEKTARTEN`: one row per object class with
// everything the generic code of the geometry program needs of a kind beyond the class's
// own header and source. It sits here, in the settings library, because the settings are
// the lowest library that needs it (each kind's settings record and its stored lines), and
// the objects above include it through the settings. It names the classes only as words:
// nothing here includes or needs a kind's header.
#include <cstddef>
#include <cstdint>
#include <span>

#include "geometry/einstellungen/fensterklassen.h"

namespace zirko {

// --- Kind codes (`objektart`) and name letters (`kennbuchstabe`) -------------------------
// The first code and the name letter of every kind are declared from its row below. The
// codes that are not the first of a row are written out here:
// - a segment, ray or line is registered with the first code of its group when both end
//   points were made with it, the second when only `punkt2` was, the third when only
//   `punkt1` was, the fourth when neither was (undo removes the end points made with it);
// - a curve is a trace curve (first code) or an implicit curve.
inline constexpr std::int32_t objektart_strecke_neuer_punkt2 = 3;
inline constexpr std::int32_t objektart_strecke_neuer_punkt1 = 4;
inline constexpr std::int32_t objektart_strecke_ohne_neue_punkte = 5;
inline constexpr std::int32_t objektart_strahl_neuer_punkt2 = 7;
inline constexpr std::int32_t objektart_strahl_neuer_punkt1 = 8;
inline constexpr std::int32_t objektart_strahl_ohne_neue_punkte = 9;
inline constexpr std::int32_t objektart_gerade_neuer_punkt2 = 11;
inline constexpr std::int32_t objektart_gerade_neuer_punkt1 = 12;
inline constexpr std::int32_t objektart_gerade_ohne_neue_punkte = 13;
// 22 is not used.
// The connecting line of a mirror point: only the style dialogs use it; never registered.
inline constexpr std::int32_t objektart_spiegel_verbindungslinie = 28;
inline constexpr std::int32_t objektart_implizite_kurve = 30;
// The style dialogs: all point kinds, or all line kinds. Never registered.
inline constexpr std::int32_t objektart_alle = 999;

// --- The table ---------------------------------------------------------------------------
// Columns of a row:
// - class and its list in the construction;
// - name letter: the constant's name and its value (the first character of every name);
// - kind code: the constant's name and value of the first code, and the last code (the
//   codes of the class run from the first to the last);
// - drawing rank: kinds are drawn by rising rank, so later kinds paint over earlier ones,
//   and recomputed in the same order. Like the hover rank it is a group and a place in it,
//   `zeichnen_figuren + 3` (the groups below): the figures (points, straight lines and
//   circles, in the order they have always had among each other), then the curves, the
//   text elements and displays, the angle rays and angle lines last; a kind's group follows
//   from its shape. A dependency against that order (a midpoint of an intersection point)
//   is settled by the next of the redraw's three sweeps;
// - the class whose `berechnen` the recompute sweep calls on the list (rays and lines use
//   the segment's, the perpendicular line the perpendicular segment's, the second bisector
//   the first's, the angle line the angle ray's), or `ohne_neuberechnung`;
// - how undo takes the last object back (geometry/objects/objektart_teile.h):
//   `punkt_entfernen` gives the point's letter back, `linie_entfernen` takes the end points
//   its code says were made with it, `lot_entfernen` the foot point, `nur_eintrag` leaves
//   the object to its perpendicular, `letztes_entfernen` just takes it;
// - its finder by name, declared in the kind's header, in the form that gives its
//   signature: `punkt_finder` a point kind's position, `linien_finder` a line kind's two
//   points, `steigungs_finder` those with the stored slope, `traeger_finder` a circle's or
//   curve's carrier; or, for a kind that needs no finder of its own, the shared form it
//   takes, `geteilter_finder(punkt | linie_durch_punkte | lot_durch_punkte |
//   gespeicherte_linie)` (geometry/objects/objekt_suche.h); or `ohne_suche`;
// - its settings record (einstellungen.h): type and field of `einstellungen_zustand`;
// - the stored lines of that record (einstellungs_tabelle.cpp): `punkt_satz(first line,
//   style start, style built-in, colour built-in, automatic colour reset by the built-ins)`
//   and `linien_satz(first line, {colour start, built-in, line default}[, automatic colour
//   reset by the built-ins[, angle shown by the built-ins]])` write the regular records;
//   `von_hand(reason)` marks a record whose lines are written by hand there: text element
//   and displays (`rahmen_und_lage`: frame size or radius and placement around the lines
//   the boxes share), the mirror point (`verbindungslinie`: its connecting line's lines
//   follow the point's). The angle of rays and lines at an angle is a value of its own,
//   written by hand in the line before its kind's record.
// - where the kind stands in the window, `stellen(...)` (`objektart_stellen` below): the
//   number of its list editor's class name "TForm<fenster>", which no other window of the
//   program has (`eigene_fensterklassen`, fensterklassen.h); its hover rank (the pointer's
//   hit tests and picks look at the kinds by rising rank): its shape's group and its place
//   in it, `zeiger_punkte + 2` (the groups below); the place of its list
//   editor's item in "&Bearbeiten", of its submenu in "&Optionen", of its tool's button in
//   the tool column and of its tool's item in "&Zeichnen" (each from 1, or from 0 for the
//   options); its tool's step rank (a press asks the tools by rising rank). 0 for a tool
//   column stands for a kind whose tool has no such place (or no tool). The window's
//   family files (geometry/mainwindow/arten/) take every one of these numbers from here,
//   so this is the one place a new kind picks them; a number twice fails to compile.
// The lists of the construction, the records of the settings and the descriptor rows
// (geometry/objects/objektarten.h; each kind's own source makes its row from its columns)
// are expanded from this one table, in this order; the stored lines take their place by
// line number, not by this order.
#define ZIRKO_OBJEKTARTEN(X)                                                                       \
  X(TPunkt, punkt_liste, kennbuchstabe_punkt, 'P', objektart_punkt, 1, objektart_punkt,            \
    zeichnen_figuren, ohne_neuberechnung, punkt_entfernen, punkt_finder(punkt_suchen),             \
    TPunktVorgaben, punkt_vorgaben, punkt_satz(22, 5, 115, 0x000000u, false),                      \
    stellen(.fenster = 15, .zeiger = zeiger_punkte, .bearbeiten = 1, .optionen = 0, .knopf = 1,    \
            .zeichnen = 1, .schritt = 0))                                                          \
  X(TStrecke, strecken_liste, kennbuchstabe_strecke, 's', objektart_strecke, 2,                    \
    objektart_strecke_ohne_neue_punkte, zeichnen_figuren + 2, TStrecke, linie_entfernen,           \
    linien_finder(strecke_suchen), TLinienVorgaben, strecken_vorgaben,                             \
    linien_satz(28, {0x800000u, 0x800000u, 0x800000u}),                                            \
    stellen(.fenster = 20, .zeiger = zeiger_linien, .bearbeiten = 6, .optionen = 5, .knopf = 2,    \
            .zeichnen = 4, .schritt = 0))                                                          \
  X(TStrahl, strahl_liste, kennbuchstabe_strahl, 'h', objektart_strahl, 6,                         \
    objektart_strahl_ohne_neue_punkte, zeichnen_figuren + 3, TStrecke, linie_entfernen,            \
    geteilter_finder(linie_durch_punkte), TLinienVorgaben, strahl_vorgaben,                        \
    linien_satz(33, {0xFF0000u, 0x808000u, 0xFF0000u}),                                            \
    stellen(.fenster = 21, .zeiger = zeiger_linien + 1, .bearbeiten = 7, .optionen = 6,            \
            .knopf = 3, .zeichnen = 5, .schritt = 0))                                              \
  X(TGerade, geraden_liste, kennbuchstabe_gerade, 'g', objektart_gerade, 10,                       \
    objektart_gerade_ohne_neue_punkte, zeichnen_figuren + 4, TStrecke, linie_entfernen,            \
    linien_finder(gerade_suchen), TLinienVorgaben, geraden_vorgaben,                               \
    linien_satz(38, {0x0000FFu, 0x0000FFu, 0x0000FFu}),                                            \
    stellen(.fenster = 22, .zeiger = zeiger_linien + 2, .bearbeiten = 8, .optionen = 7,            \
            .knopf = 4, .zeichnen = 6, .schritt = 0))                                              \
  X(TMittelsenkrechte, mittelsenkrechten_liste, kennbuchstabe_mittelsenkrechte, 'm',               \
    objektart_mittelsenkrechte, 14, objektart_mittelsenkrechte, zeichnen_figuren + 5,              \
    TMittelsenkrechte, letztes_entfernen, steigungs_finder(mittelsenkrechte_suchen),               \
    TLinienVorgaben, mittelsenkrechten_vorgaben,                                                   \
    linien_satz(43, {0x000000u, 0xFF0000u, 0xFF0000u}),                                            \
    stellen(.fenster = 23, .zeiger = zeiger_linien + 3, .bearbeiten = 9, .optionen = 8,            \
            .knopf = 5, .zeichnen = 7, .schritt = 1))                                              \
  X(TMittelpunkt, mittelpunkt_liste, kennbuchstabe_mittelpunkt, 'M', objektart_mittelpunkt, 15,    \
    objektart_mittelpunkt, zeichnen_figuren + 1, TMittelpunkt, punkt_entfernen,                    \
    punkt_finder(mittelpunkt_suchen), TPunktVorgaben, mittelpunkt_vorgaben,                        \
    punkt_satz(48, 0, 114, 0x808080u, false),                                                      \
    stellen(.fenster = 16, .zeiger = zeiger_punkte + 1, .bearbeiten = 2, .optionen = 1,            \
            .knopf = 6, .zeichnen = 2, .schritt = 2))                                              \
  X(TLotStrecke, lotstrecken_liste, kennbuchstabe_lotstrecke, 'l', objektart_lotstrecke, 16,       \
    objektart_lotstrecke, zeichnen_figuren + 6, TLotStrecke, lot_entfernen,                        \
    linien_finder(lotstrecke_suchen), TLinienVorgaben, lotstrecken_vorgaben,                       \
    linien_satz(54, {0x800000u, 0x800000u, 0x800000u}),                                            \
    stellen(.fenster = 24, .zeiger = zeiger_linien + 4, .bearbeiten = 10, .optionen = 9,           \
            .knopf = 7, .zeichnen = 8, .schritt = 3))                                              \
  X(TLotfusspunkt, lotfusspunkt_liste, kennbuchstabe_lotfusspunkt, 'L', objektart_lotfusspunkt,    \
    17, objektart_lotfusspunkt, zeichnen_figuren + 7, TLotfusspunkt, nur_eintrag,                  \
    geteilter_finder(punkt), TLotfusspunktVorgaben, lotfusspunkt_vorgaben,                         \
    punkt_satz(64, 0, 116, 0x808080u, false),                                                      \
    stellen(.fenster = 17, .zeiger = zeiger_punkte + 2, .bearbeiten = 4, .optionen = 2,            \
            .knopf = 0, .zeichnen = 0, .schritt = 0))                                              \
  X(TLotgerade, lotgeraden_liste, kennbuchstabe_lotgerade, 'o', objektart_lotgerade, 18,           \
    objektart_lotgerade, zeichnen_figuren + 8, TLotStrecke, lot_entfernen,                         \
    geteilter_finder(lot_durch_punkte), TLinienVorgaben, lotgeraden_vorgaben,                      \
    linien_satz(59, {0x800000u, 0x000080u, 0x800000u}),                                            \
    stellen(.fenster = 25, .zeiger = zeiger_linien + 5, .bearbeiten = 11, .optionen = 10,          \
            .knopf = 8, .zeichnen = 9, .schritt = 4))                                              \
  X(TSchnittpunkt, schnittpunkt_liste, kennbuchstabe_schnittpunkt, 'S', objektart_schnittpunkt,    \
    19, objektart_schnittpunkt, zeichnen_figuren + 9, TSchnittpunkt, punkt_entfernen,              \
    punkt_finder(schnittpunkt_suchen), TPunktVorgaben, schnittpunkt_vorgaben,                      \
    punkt_satz(70, 0, 5, 0x808080u, false),                                                        \
    stellen(.fenster = 18, .zeiger = zeiger_punkte + 3, .bearbeiten = 3, .optionen = 3,            \
            .knopf = 9, .zeichnen = 3, .schritt = 5))                                              \
  X(TWinkelhalbierende1, winkelhalbierende1_liste, kennbuchstabe_winkelhalbierende1, 'v',          \
    objektart_winkelhalbierende1, 20, objektart_winkelhalbierende1, zeichnen_figuren + 10,         \
    TWinkelhalbierende1, letztes_entfernen, linien_finder(winkelhalbierende1_suchen),              \
    TLinienVorgaben, winkelhalbierende1_vorgaben,                                                  \
    linien_satz(76, {0x000000u, 0x008000u, 0x800000u}),                                            \
    stellen(.fenster = 26, .zeiger = zeiger_linien + 6, .bearbeiten = 12, .optionen = 11,          \
            .knopf = 10, .zeichnen = 10, .schritt = 6))                                            \
  X(TWinkelhalbierende2, winkelhalbierende2_liste, kennbuchstabe_winkelhalbierende2, 'w',          \
    objektart_winkelhalbierende2, 21, objektart_winkelhalbierende2, zeichnen_figuren + 11,         \
    TWinkelhalbierende1, letztes_entfernen, geteilter_finder(gespeicherte_linie), TLinienVorgaben, \
    winkelhalbierende2_vorgaben, linien_satz(81, {0x000000u, 0x808000u, 0x800000u}),               \
    stellen(.fenster = 27, .zeiger = zeiger_linien + 7, .bearbeiten = 13, .optionen = 12,          \
            .knopf = 11, .zeichnen = 11, .schritt = 7))                                            \
  X(TSenkrechte, senkrechten_liste, kennbuchstabe_senkrechte, 'n', objektart_senkrechte, 23,       \
    objektart_senkrechte, zeichnen_figuren + 12, TSenkrechte, letztes_entfernen,                   \
    linien_finder(senkrechte_suchen), TLinienVorgaben, senkrechten_vorgaben,                       \
    linien_satz(86, {0x000000u, 0xFF0000u, 0xFF0000u}),                                            \
    stellen(.fenster = 28, .zeiger = zeiger_linien + 8, .bearbeiten = 14, .optionen = 13,          \
            .knopf = 12, .zeichnen = 12, .schritt = 8))                                            \
  X(TParallele, parallelen_liste, kennbuchstabe_parallele, 'p', objektart_parallele, 24,           \
    objektart_parallele, zeichnen_figuren + 13, TParallele, letztes_entfernen,                     \
    geteilter_finder(gespeicherte_linie), TLinienVorgaben, parallelen_vorgaben,                    \
    linien_satz(91, {0x000000u, 0x008000u, 0xFF0000u}),                                            \
    stellen(.fenster = 29, .zeiger = zeiger_linien + 9, .bearbeiten = 15, .optionen = 14,          \
            .knopf = 13, .zeichnen = 14, .schritt = 9))                                            \
  X(TKreis, kreis_liste, kennbuchstabe_kreis, 'k', objektart_kreis, 25, objektart_kreis,           \
    zeichnen_figuren + 14, TKreis, letztes_entfernen, traeger_finder(kreis_als_traeger),           \
    TLinienVorgaben, kreis_vorgaben, linien_satz(96, {0x800000u, 0x000000u, 0x800000u}),           \
    stellen(.fenster = 30, .zeiger = zeiger_kreise, .bearbeiten = 16, .optionen = 17, .knopf = 14, \
            .zeichnen = 13, .schritt = 10))                                                        \
  X(TTextelement, textelement_liste, kennbuchstabe_textelement, 'T', objektart_textelement, 26,    \
    objektart_textelement, zeichnen_kaesten, ohne_neuberechnung, letztes_entfernen, ohne_suche,    \
    TTextVorgaben, textelement_vorgaben, von_hand(rahmen_und_lage),                                \
    stellen(.fenster = 31, .zeiger = zeiger_kaesten, .bearbeiten = 20, .optionen = 19,             \
            .knopf = 15, .zeichnen = 16, .schritt = 11))                                           \
  X(TSpiegelpunkt, spiegelpunkt_liste, kennbuchstabe_spiegelpunkt, 'Q', objektart_spiegelpunkt,    \
    27, objektart_spiegelpunkt, zeichnen_figuren + 15, TSpiegelpunkt, punkt_entfernen,             \
    punkt_finder(spiegelpunkt_suchen), TSpiegelpunktVorgaben, spiegelpunkt_vorgaben,               \
    von_hand(verbindungslinie),                                                                    \
    stellen(.fenster = 19, .zeiger = zeiger_punkte + 4, .bearbeiten = 5, .optionen = 4,            \
            .knopf = 18, .zeichnen = 15, .schritt = 14))                                           \
  X(TKurve, kurven_liste, kennbuchstabe_kurve, 'K', objektart_spurkurve, 29,                       \
    objektart_implizite_kurve, zeichnen_kurven, ohne_neuberechnung, letztes_entfernen,             \
    traeger_finder(kurve_als_traeger), TKurvenVorgaben, kurven_vorgaben,                           \
    linien_satz(148, {0x000000u, 0x000000u, 0x0000FFu}, true),                                     \
    stellen(.fenster = 34, .zeiger = zeiger_kurven, .bearbeiten = 19, .optionen = 18, .knopf = 0,  \
            .zeichnen = 0, .schritt = 0))                                                          \
  X(TWinkelelement, winkelanzeige_liste, kennbuchstabe_winkelanzeige, 'W',                         \
    objektart_winkelanzeige, 31, objektart_winkelanzeige, zeichnen_kaesten + 1, TWinkelelement,    \
    letztes_entfernen, ohne_suche, TWinkelanzeigeVorgaben, winkelanzeige_vorgaben,                 \
    von_hand(rahmen_und_lage),                                                                     \
    stellen(.fenster = 35, .zeiger = zeiger_kaesten + 1, .bearbeiten = 21, .optionen = 20,         \
            .knopf = 16, .zeichnen = 17, .schritt = 12))                                           \
  X(TLaengenelement, laengenanzeige_liste, kennbuchstabe_laengenanzeige, 'D',                      \
    objektart_laengenanzeige, 32, objektart_laengenanzeige, zeichnen_kaesten + 2, TLaengenelement, \
    letztes_entfernen, ohne_suche, TLaengenanzeigeVorgaben, laengenanzeige_vorgaben,               \
    von_hand(rahmen_und_lage),                                                                     \
    stellen(.fenster = 36, .zeiger = zeiger_kaesten + 2, .bearbeiten = 22, .optionen = 21,         \
            .knopf = 17, .zeichnen = 18, .schritt = 13))                                           \
  X(TWinkelstrahl, winkelstrahl_liste, kennbuchstabe_winkelstrahl, 'e', objektart_winkelstrahl,    \
    33, objektart_winkelstrahl, zeichnen_winkellinien, TWinkelstrahl, letztes_entfernen,           \
    linien_finder(winkelstrahl_suchen), TWinkellinienVorgaben, winkelstrahl_vorgaben,              \
    linien_satz(191, {0x000000u, 0x808000u, 0x808000u}, false, true),                              \
    stellen(.fenster = 37, .zeiger = zeiger_winkellinien, .bearbeiten = 17, .optionen = 15,        \
            .knopf = 19, .zeichnen = 0, .schritt = 15))                                            \
  X(TWinkelgerade, winkelgeraden_liste, kennbuchstabe_winkelgerade, 'f', objektart_winkelgerade,   \
    34, objektart_winkelgerade, zeichnen_winkellinien + 1, TWinkelstrahl, letztes_entfernen,       \
    linien_finder(winkelgerade_suchen), TWinkellinienVorgaben, winkelgeraden_vorgaben,             \
    linien_satz(198, {0x000000u, 0x000080u, 0x808000u}),                                           \
    stellen(.fenster = 38, .zeiger = zeiger_winkellinien + 1, .bearbeiten = 18, .optionen = 16,    \
            .knopf = 20, .zeichnen = 0, .schritt = 16))

// --- Where each kind stands in the window ------------------------------------------------

// The hover groups. The pointer asks the points first, then the straight lines, the circles,
// the curves, the text boxes and displays, and last the rays and lines at an angle (straight
// lines too, which have always come after the boxes). A kind's hover rank is its group's
// start plus its place among the group's kinds, from 0 without a gap; a new kind takes the
// next place of its group, and no other kind's rank changes.
inline constexpr int zeiger_gruppe = 100;  // places a group has room for
inline constexpr int zeiger_punkte = 0 * zeiger_gruppe;
inline constexpr int zeiger_linien = 1 * zeiger_gruppe;
inline constexpr int zeiger_kreise = 2 * zeiger_gruppe;
inline constexpr int zeiger_kurven = 3 * zeiger_gruppe;
inline constexpr int zeiger_kaesten = 4 * zeiger_gruppe;
inline constexpr int zeiger_winkellinien = 5 * zeiger_gruppe;
inline constexpr int zeiger_gruppen = 6;

// The start of the group a hover rank lies in.
constexpr int zeigergruppe_von(int rang) { return rang / zeiger_gruppe * zeiger_gruppe; }

// The drawing groups. The figures come first, so every curve, box, display and angle line
// is drawn over them; a kind's group follows from its shape (its hover group), and its place
// in the group counts from 0 without a gap. A new kind takes the next place of its group:
// a new point, line or circle kind is drawn after the mirror point and under every curve
// and text, and no other kind's order changes.
inline constexpr int zeichen_gruppe = 100;                   // places a group has room for
inline constexpr int zeichnen_figuren = 0 * zeichen_gruppe;  // points, straight lines, circles
inline constexpr int zeichnen_kurven = 1 * zeichen_gruppe;
inline constexpr int zeichnen_kaesten = 2 * zeichen_gruppe;
inline constexpr int zeichnen_winkellinien = 3 * zeichen_gruppe;
inline constexpr int zeichen_gruppen = 4;

// The start of the drawing group of the kinds in the hover group `zeigergruppe`.
constexpr int zeichengruppe_zu(int zeigergruppe) {
  switch (zeigergruppe) {
    case zeiger_kurven: return zeichnen_kurven;
    case zeiger_kaesten: return zeichnen_kaesten;
    case zeiger_winkellinien: return zeichnen_winkellinien;
    default: return zeichnen_figuren;
  }
}

struct objektart_stellen {
  int fenster = 0;     // its list editor is "TForm<fenster>"
  int zeiger = 0;      // hover rank: group and place (`zeiger_punkte + 1`)
  int bearbeiten = 0;  // its list editor's item in "&Bearbeiten", from 1
  int optionen = 0;    // its submenu in "&Optionen", from 0
  int knopf = 0;       // its tool's button, from 1 at the top; 0: none
  int zeichnen = 0;    // its tool's item in "&Zeichnen", from 1; 0: none
  int schritt = 0;     // its tool's step rank, from 1; 0: its tool takes no picks
};

// One entry per row, in the table's order, with the row's code, letter and drawing rank.
struct objektart_eintrag {
  const char* klasse;
  std::int32_t code;
  char buchstabe;
  int zeichenrang;
  objektart_stellen stellen;
};
#define stellen(...) \
  objektart_stellen { __VA_ARGS__ }
#define ZIRKO_EINTRAG(klasse, liste, buchstabe, zeichen, code, wert, letzte, rang, rechner, \
                      entfernen, suchen, typ, feld, zeilen, stellen_)                       \
  objektart_eintrag{#klasse, wert, zeichen, rang, stellen_},
inline constexpr objektart_eintrag objektart_reihe[] = {ZIRKO_OBJEKTARTEN(ZIRKO_EINTRAG)};
#undef ZIRKO_EINTRAG
#undef stellen

namespace detail {
// No two entries share the value `wert` gives (0 does not count where `null_frei`).
template <class Wert>
constexpr bool einmalig(std::span<const objektart_eintrag> reihe, Wert wert,
                        bool null_frei = false) {
  for (const objektart_eintrag& a : reihe) {
    int gleiche = 0;
    for (const objektart_eintrag& b : reihe) gleiche += wert(a) == wert(b);
    if (gleiche != 1 && !(null_frei && wert(a) == 0)) return false;
  }
  return true;
}
// The values `wert` gives, without 0 where `null_frei`, are `erste`, `erste` + 1, ...
template <class Wert>
constexpr bool lueckenlos(std::span<const objektart_eintrag> reihe, Wert wert, int erste,
                          bool null_frei = false) {
  int anzahl = 0, hoechste = erste - 1;
  for (const objektart_eintrag& a : reihe) {
    const int w = wert(a);
    if (null_frei && w == 0) continue;
    if (w < erste) return false;
    ++anzahl;
    hoechste = w > hoechste ? w : hoechste;
  }
  return hoechste - erste + 1 == anzahl;
}
}  // namespace detail

// Whether every code, letter, drawing rank, window name and place of `reihe` is its
// entry's own, no list editor takes the number of a window in `andere_fenster`, the ranks
// that count from the start have no gap, and the hover and drawing ranks of each group
// count from its start without a gap, each drawing rank in the group of its kind's shape. The table
// must pass; a test hands it a row too many.
constexpr const char* objektart_reihe_fehler(
    std::span<const objektart_eintrag> reihe,
    std::span<const fensterklasse> andere_fenster = eigene_fensterklassen) {
  using e = const objektart_eintrag&;
  if (!detail::einmalig(reihe, [](e a) { return a.code; })) return "a first code twice";
  if (!detail::einmalig(reihe, [](e a) { return a.buchstabe; })) return "a name letter twice";
  if (!detail::einmalig(reihe, [](e a) { return a.zeichenrang; })) return "a drawing rank twice";
  if (!detail::einmalig(reihe, [](e a) { return a.stellen.fenster; }))
    return "a list editor's class name twice";
  for (e a : reihe)
    for (const fensterklasse& f : andere_fenster)
      if (a.stellen.fenster == f.nummer) return "a list editor's class name is another window's";
  if (!detail::einmalig(reihe, [](e a) { return a.stellen.zeiger; })) return "a hover rank twice";
  for (e a : reihe)
    if (a.stellen.zeiger < 0 || a.stellen.zeiger >= zeiger_gruppen * zeiger_gruppe)
      return "a hover rank in no group";
  for (int g = 0; g < zeiger_gruppen; ++g) {
    const int start = g * zeiger_gruppe;
    // The group's ranks, counted as places from 1; every other rank as 0.
    const auto platz = [start](e a) {
      return zeigergruppe_von(a.stellen.zeiger) == start ? a.stellen.zeiger - start + 1 : 0;
    };
    if (!detail::lueckenlos(reihe, platz, 1, true)) return "a hover group's places not from 0";
  }
  for (e a : reihe)
    if (a.zeichenrang / zeichen_gruppe * zeichen_gruppe !=
            zeichengruppe_zu(zeigergruppe_von(a.stellen.zeiger)) ||
        a.zeichenrang < 0)
      return "a drawing rank outside its shape's group";
  for (int g = 0; g < zeichen_gruppen; ++g) {
    const int start = g * zeichen_gruppe;
    const auto platz = [start](e a) {
      return a.zeichenrang / zeichen_gruppe * zeichen_gruppe == start ? a.zeichenrang - start + 1
                                                                      : 0;
    };
    if (!detail::lueckenlos(reihe, platz, 1, true)) return "a drawing group's places not from 0";
  }
  const auto bearbeiten = [](e a) { return a.stellen.bearbeiten; };
  if (!detail::einmalig(reihe, bearbeiten) || !detail::lueckenlos(reihe, bearbeiten, 1))
    return "\"&Bearbeiten\" places not each once from 1";
  if (!detail::einmalig(reihe, [](e a) { return a.stellen.optionen; }))
    return "an \"&Optionen\" place twice";
  const auto knopf = [](e a) { return a.stellen.knopf; };
  if (!detail::einmalig(reihe, knopf, true) || !detail::lueckenlos(reihe, knopf, 1, true))
    return "buttons not each once from 1";
  const auto zeichnen = [](e a) { return a.stellen.zeichnen; };
  if (!detail::einmalig(reihe, zeichnen, true) || !detail::lueckenlos(reihe, zeichnen, 1, true))
    return "\"&Zeichnen\" places not each once from 1";
  if (!detail::einmalig(
          reihe, [](e a) { return a.stellen.schritt; }, true))
    return "a step rank twice";
  return nullptr;
}
// A failed check names its reason in the error itself: the reason becomes the template
// argument of a class that exists only for "no reason".
struct objektart_reihe_grund {
  char text[64]{};
};
constexpr objektart_reihe_grund als_grund(const char* fehler) {
  objektart_reihe_grund g;
  for (std::size_t i = 0; fehler && fehler[i] != '\0' && i + 1 < sizeof g.text; ++i)
    g.text[i] = fehler[i];
  return g;
}
template <objektart_reihe_grund grund>
struct tabelle_der_objektarten;
template <>
struct tabelle_der_objektarten<objektart_reihe_grund{}> {
  static constexpr bool stimmt = true;
};
static_assert(tabelle_der_objektarten<als_grund(objektart_reihe_fehler(objektart_reihe))>::stimmt,
              "a number of the kinds' table is taken twice, or is another window's");

// The first code and the name letter of each row.
#define ZIRKO_CODE_UND_BUCHSTABE(klasse, liste, buchstabe, zeichen, code, wert, ...) \
  inline constexpr std::int32_t code = wert;                                         \
  inline constexpr char buchstabe = zeichen;
ZIRKO_OBJEKTARTEN(ZIRKO_CODE_UND_BUCHSTABE)
#undef ZIRKO_CODE_UND_BUCHSTABE

}  // namespace zirko
