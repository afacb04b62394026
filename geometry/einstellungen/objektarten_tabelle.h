#pragma once
// The table of object kinds, `ZIRKO_OBJEKTARTEN`: one row per object class with
// everything the generic code of the geometry program needs of a kind beyond the class's
// own header and source. It sits here, in the settings library, because the settings are
// the lowest library that needs it (each kind's settings record and its stored lines), and
// the objects above include it through the settings. It names the classes only as words:
// nothing here includes or needs a kind's header.
#include <cstdint>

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
//   and recomputed in the same order. Free points lie under every line, text elements and
//   displays over curves, angle rays and angle lines last; a dependency against that order
//   (a midpoint of an intersection point) is settled by the next of the redraw's three
//   sweeps;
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
//   curve's carrier; or `ohne_suche`;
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
// The lists of the construction, the records of the settings and the descriptor rows
// (geometry/objects/objektarten.h; each kind's own source makes its row from its columns)
// are expanded from this one table, in this order; the stored lines take their place by
// line number, not by this order.
#define ZIRKO_OBJEKTARTEN(X)                                                                       \
  X(TPunkt, punkt_liste, kennbuchstabe_punkt, 'P', objektart_punkt, 1, objektart_punkt, 0,         \
    ohne_neuberechnung, punkt_entfernen, punkt_finder(punkt_suchen), TPunktVorgaben,               \
    punkt_vorgaben, punkt_satz(22, 5, 115, 0x000000u, false))                                      \
  X(TStrecke, strecken_liste, kennbuchstabe_strecke, 's', objektart_strecke, 2,                    \
    objektart_strecke_ohne_neue_punkte, 2, TStrecke, linie_entfernen,                              \
    linien_finder(strecke_suchen), TLinienVorgaben, strecken_vorgaben,                             \
    linien_satz(28, {0x800000u, 0x800000u, 0x800000u}))                                            \
  X(TStrahl, strahl_liste, kennbuchstabe_strahl, 'h', objektart_strahl, 6,                         \
    objektart_strahl_ohne_neue_punkte, 3, TStrecke, linie_entfernen, linien_finder(strahl_suchen), \
    TLinienVorgaben, strahl_vorgaben, linien_satz(33, {0xFF0000u, 0x808000u, 0xFF0000u}))          \
  X(TGerade, geraden_liste, kennbuchstabe_gerade, 'g', objektart_gerade, 10,                       \
    objektart_gerade_ohne_neue_punkte, 4, TStrecke, linie_entfernen, linien_finder(gerade_suchen), \
    TLinienVorgaben, geraden_vorgaben, linien_satz(38, {0x0000FFu, 0x0000FFu, 0x0000FFu}))         \
  X(TMittelsenkrechte, mittelsenkrechten_liste, kennbuchstabe_mittelsenkrechte, 'm',               \
    objektart_mittelsenkrechte, 14, objektart_mittelsenkrechte, 5, TMittelsenkrechte,              \
    letztes_entfernen, steigungs_finder(mittelsenkrechte_suchen), TLinienVorgaben,                 \
    mittelsenkrechten_vorgaben, linien_satz(43, {0x000000u, 0xFF0000u, 0xFF0000u}))                \
  X(TMittelpunkt, mittelpunkt_liste, kennbuchstabe_mittelpunkt, 'M', objektart_mittelpunkt, 15,    \
    objektart_mittelpunkt, 1, TMittelpunkt, punkt_entfernen, punkt_finder(mittelpunkt_suchen),     \
    TPunktVorgaben, mittelpunkt_vorgaben, punkt_satz(48, 0, 114, 0x808080u, false))                \
  X(TLotStrecke, lotstrecken_liste, kennbuchstabe_lotstrecke, 'l', objektart_lotstrecke, 16,       \
    objektart_lotstrecke, 6, TLotStrecke, lot_entfernen, linien_finder(lotstrecke_suchen),         \
    TLinienVorgaben, lotstrecken_vorgaben, linien_satz(54, {0x800000u, 0x800000u, 0x800000u}))     \
  X(TLotfusspunkt, lotfusspunkt_liste, kennbuchstabe_lotfusspunkt, 'L', objektart_lotfusspunkt,    \
    17, objektart_lotfusspunkt, 7, TLotfusspunkt, nur_eintrag, punkt_finder(lotfusspunkt_suchen),  \
    TLotfusspunktVorgaben, lotfusspunkt_vorgaben, punkt_satz(64, 0, 116, 0x808080u, false))        \
  X(TLotgerade, lotgeraden_liste, kennbuchstabe_lotgerade, 'o', objektart_lotgerade, 18,           \
    objektart_lotgerade, 8, TLotStrecke, lot_entfernen, linien_finder(lotgerade_suchen),           \
    TLinienVorgaben, lotgeraden_vorgaben, linien_satz(59, {0x800000u, 0x000080u, 0x800000u}))      \
  X(TSchnittpunkt, schnittpunkt_liste, kennbuchstabe_schnittpunkt, 'S', objektart_schnittpunkt,    \
    19, objektart_schnittpunkt, 9, TSchnittpunkt, punkt_entfernen,                                 \
    punkt_finder(schnittpunkt_suchen), TPunktVorgaben, schnittpunkt_vorgaben,                      \
    punkt_satz(70, 0, 5, 0x808080u, false))                                                        \
  X(TWinkelhalbierende1, winkelhalbierende1_liste, kennbuchstabe_winkelhalbierende1, 'v',          \
    objektart_winkelhalbierende1, 20, objektart_winkelhalbierende1, 10, TWinkelhalbierende1,       \
    letztes_entfernen, linien_finder(winkelhalbierende1_suchen), TLinienVorgaben,                  \
    winkelhalbierende1_vorgaben, linien_satz(76, {0x000000u, 0x008000u, 0x800000u}))               \
  X(TWinkelhalbierende2, winkelhalbierende2_liste, kennbuchstabe_winkelhalbierende2, 'w',          \
    objektart_winkelhalbierende2, 21, objektart_winkelhalbierende2, 11, TWinkelhalbierende1,       \
    letztes_entfernen, linien_finder(winkelhalbierende2_suchen), TLinienVorgaben,                  \
    winkelhalbierende2_vorgaben, linien_satz(81, {0x000000u, 0x808000u, 0x800000u}))               \
  X(TSenkrechte, senkrechten_liste, kennbuchstabe_senkrechte, 'n', objektart_senkrechte, 23,       \
    objektart_senkrechte, 12, TSenkrechte, letztes_entfernen, linien_finder(senkrechte_suchen),    \
    TLinienVorgaben, senkrechten_vorgaben, linien_satz(86, {0x000000u, 0xFF0000u, 0xFF0000u}))     \
  X(TParallele, parallelen_liste, kennbuchstabe_parallele, 'p', objektart_parallele, 24,           \
    objektart_parallele, 13, TParallele, letztes_entfernen, linien_finder(parallele_suchen),       \
    TLinienVorgaben, parallelen_vorgaben, linien_satz(91, {0x000000u, 0x008000u, 0xFF0000u}))      \
  X(TKreis, kreis_liste, kennbuchstabe_kreis, 'k', objektart_kreis, 25, objektart_kreis, 14,       \
    TKreis, letztes_entfernen, traeger_finder(kreis_als_traeger), TLinienVorgaben, kreis_vorgaben, \
    linien_satz(96, {0x800000u, 0x000000u, 0x800000u}))                                            \
  X(TTextelement, textelement_liste, kennbuchstabe_textelement, 'T', objektart_textelement, 26,    \
    objektart_textelement, 17, ohne_neuberechnung, letztes_entfernen, ohne_suche, TTextVorgaben,   \
    textelement_vorgaben, von_hand(rahmen_und_lage))                                               \
  X(TSpiegelpunkt, spiegelpunkt_liste, kennbuchstabe_spiegelpunkt, 'Q', objektart_spiegelpunkt,    \
    27, objektart_spiegelpunkt, 15, TSpiegelpunkt, punkt_entfernen,                                \
    punkt_finder(spiegelpunkt_suchen), TSpiegelpunktVorgaben, spiegelpunkt_vorgaben,               \
    von_hand(verbindungslinie))                                                                    \
  X(TKurve, kurven_liste, kennbuchstabe_kurve, 'K', objektart_spurkurve, 29,                       \
    objektart_implizite_kurve, 16, ohne_neuberechnung, letztes_entfernen,                          \
    traeger_finder(kurve_als_traeger), TKurvenVorgaben, kurven_vorgaben,                           \
    linien_satz(148, {0x000000u, 0x000000u, 0x0000FFu}, true))                                     \
  X(TWinkelelement, winkelanzeige_liste, kennbuchstabe_winkelanzeige, 'W',                         \
    objektart_winkelanzeige, 31, objektart_winkelanzeige, 18, TWinkelelement, letztes_entfernen,   \
    ohne_suche, TWinkelanzeigeVorgaben, winkelanzeige_vorgaben, von_hand(rahmen_und_lage))         \
  X(TLaengenelement, laengenanzeige_liste, kennbuchstabe_laengenanzeige, 'D',                      \
    objektart_laengenanzeige, 32, objektart_laengenanzeige, 19, TLaengenelement,                   \
    letztes_entfernen, ohne_suche, TLaengenanzeigeVorgaben, laengenanzeige_vorgaben,               \
    von_hand(rahmen_und_lage))                                                                     \
  X(TWinkelstrahl, winkelstrahl_liste, kennbuchstabe_winkelstrahl, 'e', objektart_winkelstrahl,    \
    33, objektart_winkelstrahl, 20, TWinkelstrahl, letztes_entfernen,                              \
    linien_finder(winkelstrahl_suchen), TWinkellinienVorgaben, winkelstrahl_vorgaben,              \
    linien_satz(191, {0x000000u, 0x808000u, 0x808000u}, false, true))                              \
  X(TWinkelgerade, winkelgeraden_liste, kennbuchstabe_winkelgerade, 'f', objektart_winkelgerade,   \
    34, objektart_winkelgerade, 21, TWinkelstrahl, letztes_entfernen,                              \
    linien_finder(winkelgerade_suchen), TWinkellinienVorgaben, winkelgeraden_vorgaben,             \
    linien_satz(198, {0x000000u, 0x000080u, 0x808000u}))

// The first code and the name letter of each row.
#define ZIRKO_CODE_UND_BUCHSTABE(klasse, liste, buchstabe, zeichen, code, wert, ...) \
  inline constexpr std::int32_t code = wert;                                          \
  inline constexpr char buchstabe = zeichen;
ZIRKO_OBJEKTARTEN(ZIRKO_CODE_UND_BUCHSTABE)
#undef ZIRKO_CODE_UND_BUCHSTABE

}  // namespace zirko
