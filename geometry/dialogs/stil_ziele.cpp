/*
 * Builds, once each, the tables of point-style rows and line-style rows, sorted by kind code, and
 * answers lookups in them. The point table comes from the list kinds. The line table comes from
 * the three rows defined here plus the list kinds. Each row holds a function that takes a settings
 * state and returns pointers into it. The public functions call that function on the caller's
 * state, so the pointers they return stay valid only while that state lives.
 */
#include "geometry/dialogs/stil_ziele.h"

#include <algorithm>

#include "geometry/dialogs/listen_editor.h"
#include "geometry/dialogs/stil_codes.h"

namespace zirko {

namespace {

// --- The rows of the codes that are no list of their own ------------------------------------

linienstil_ziel verbindungslinie(einstellungen_zustand& z) {
  // The connecting line keeps a remembered form and a remembered width. It has no auto colour, so
  // its last pointer is null.
  TSpiegelpunktVorgaben& r = z.spiegelpunkt_vorgaben;
  return {&r.verbindungslinie_stil, &r.verbindungslinie_stil_gemerkt,
          &r.verbindungslinie_breite, &r.verbindungslinie_breite_gemerkt, nullptr};
}

linienstil_ziel kurve(einstellungen_zustand& z) {
  TKurvenVorgaben& r = z.kurven_vorgaben;
  // Curves keep no remembered form, so stil_gemerkt is null, but they do have an auto colour.
  return {&r.stil, nullptr, &r.breite, &r.breite_gemerkt, &r.autofarbe};
}

// art, record, plural, among all, without auto colour, without line form
constexpr linienstil_art eigene_linienstil_zeilen[] = {
    {objektart_spiegel_verbindungslinie, verbindungslinie, "Spiegelpunkt-Verbindungslinien",
     true, true, false},
    {objektart_spurkurve, kurve, "Kurven", false, false, true},
    {objektart_implizite_kurve, kurve, "Kurven", false, false, true},
};

// --- All rows, by rising code -----------------------------------------------------------------

template <class Z>
void nach_code(std::vector<Z>& zeilen) {
  // stable_sort keeps rows with the same code in the order they were collected. For line rows,
  // that puts the rows of this file ahead of the list kinds' rows.
  std::stable_sort(zeilen.begin(), zeilen.end(),
                   [](const Z& a, const Z& b) { return a.art < b.art; });
}

const std::vector<punktstil_art>& punktstil_zeilen() {
  // A function-local static, so the table is built at the first call and initialised only once,
  // even across threads.
  static const std::vector<punktstil_art> zeilen = [] {
    std::vector<punktstil_art> z;
    for (const listen_art& a : listen_arten())
      if (a.punktstil.ziel) z.push_back(a.punktstil);
    nach_code(z);
    return z;
  }();
  return zeilen;
}

const std::vector<linienstil_art>& linienstil_zeilen() {
  static const std::vector<linienstil_art> zeilen = [] {
    std::vector<linienstil_art> z(std::begin(eigene_linienstil_zeilen),
                                  std::end(eigene_linienstil_zeilen));
    for (const listen_art& a : listen_arten())
      if (a.linienstil.ziel) z.push_back(a.linienstil);
    nach_code(z);
    return z;
  }();
  return zeilen;
}

// Linear search that returns the first row with the code. It returns null when no row has the
// code, and the three queries below turn that into empty text or false.
const linienstil_art* linienstil_art_zu(std::int32_t art) {
  for (const linienstil_art& r : linienstil_zeilen())
    if (r.art == art) return &r;
  return nullptr;
}

}  // namespace

std::vector<punktstil_ziel> punktstil_ziele(einstellungen_zustand& z, std::int32_t art) {
  std::vector<punktstil_ziel> ziele;
  for (const punktstil_art& r : punktstil_zeilen())
    if (art == objektart_alle || r.art == art) ziele.push_back(r.ziel(z));
  return ziele;
}

std::string punktstil_wort(std::int32_t art) {
  for (const punktstil_art& r : punktstil_zeilen())
    if (r.art == art) return r.wort;
  return "Punkt";
}

std::vector<linienstil_ziel> linienstil_ziele(einstellungen_zustand& z, std::int32_t art) {
  std::vector<linienstil_ziel> ziele;
  for (const linienstil_art& r : linienstil_zeilen())
    if (art == objektart_alle ? r.unter_allen : r.art == art) ziele.push_back(r.ziel(z));
  return ziele;
}

std::string linienstil_mehrzahl(std::int32_t art) {
  // Answered before the table is searched.
  if (art == objektart_alle) return "alle Linienobjekte";
  const linienstil_art* r = linienstil_art_zu(art);
  return r ? r->mehrzahl : std::string();
}

bool linienstil_ohne_autofarbe(std::int32_t art) {
  const linienstil_art* r = linienstil_art_zu(art);
  return r && r->ohne_autofarbe;
}

bool linienstil_ohne_form(std::int32_t art) {
  const linienstil_art* r = linienstil_art_zu(art);
  return r && r->ohne_form;
}

}  // namespace zirko
