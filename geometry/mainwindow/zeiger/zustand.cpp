#include "geometry/mainwindow/zeiger/zustand.h"

#include <cassert>
#include <vector>

#include "geometry/mainwindow/zeiger/konstruktion.h"

namespace zirko {

namespace {

// The region export is no construction tool and has no family of steps.
constexpr schritte::werkzeugzeile bildausschnitt_zeile{
    .angaben = {werkzeug::bildausschnitt, "bild_export_knopf", halbes_objekt::nichts},
    .flag = [](einstellungen_zustand& e) -> bool& { return e.bildausschnitt_modus; }};

constexpr std::size_t kein_werkzeug = static_cast<std::size_t>(-1);

struct werkzeugtabelle {
  // The rows in the order in which ending a tool looks at them: each family file of the
  // steps brings the rows of its tools, and they stand here in their kinds' list order,
  // the region export last.
  std::vector<schritte::werkzeugzeile> zeilen;
  std::vector<werkzeug_angaben> angaben;
  // The place of each tool's row in `zeilen`, by the tool's value.
  std::array<std::size_t, anzahl_listen + 1> platz{};
};

werkzeugtabelle tabelle_bauen() {
  std::array<const schritte::werkzeugzeile*, anzahl_listen + 1> nach_wert{};
  for (const schritte::zeigerfamilie& f : schritte::eingetragene_familien())
    for (const schritte::werkzeugzeile& w : f.werkzeuge)
      nach_wert[static_cast<std::size_t>(w.angaben.art)] = &w;
  nach_wert[static_cast<std::size_t>(werkzeug::bildausschnitt)] = &bildausschnitt_zeile;
  werkzeugtabelle t;
  t.platz.fill(kein_werkzeug);
  for (std::size_t wert = 0; wert < nach_wert.size(); ++wert) {
    if (!nach_wert[wert]) continue;
    t.platz[wert] = t.zeilen.size();
    t.zeilen.push_back(*nach_wert[wert]);
    t.angaben.push_back(nach_wert[wert]->angaben);
  }
  return t;
}

const werkzeugtabelle& tabelle() {
  static const werkzeugtabelle t = tabelle_bauen();
  return t;
}

// A kind without a tool (the foot point) has no row; asking for one is the caller's fault,
// and it throws rather than reads past the table.
const schritte::werkzeugzeile& zeile_von(werkzeug w) {
  const std::size_t i = tabelle().platz.at(static_cast<std::size_t>(w));
  assert(i != kein_werkzeug && "a kind without a tool");
  return tabelle().zeilen.at(i);
}

}  // namespace

std::span<const schritte::werkzeugzeile> schritte::werkzeugzeilen() { return tabelle().zeilen; }

const schritte::werkzeugzeile& schritte::werkzeugzeile_von(werkzeug w) { return zeile_von(w); }

std::span<const werkzeug_angaben> werkzeuge() { return tabelle().angaben; }

const werkzeug_angaben& angaben_von(werkzeug w) { return zeile_von(w).angaben; }

bool& werkzeug_flag(werkzeug w, einstellungen_zustand& e) { return zeile_von(w).flag(e); }

bool& werkzeug_flag(werkzeug w) { return werkzeug_flag(w, einstellungen()); }

bool zeichenaktion_aktiv(const einstellungen_zustand& e) {
  auto& z = const_cast<einstellungen_zustand&>(e);
  for (const schritte::werkzeugzeile& w : schritte::werkzeugzeilen()) {
    // A tool that only opens its dialog leaves the drawing free.
    if (!w.nur_dialog && w.flag(z)) return true;
  }
  return false;
}

bool zeichenaktion_aktiv() { return zeichenaktion_aktiv(einstellungen()); }

hauptfenster_zustand& hauptzustand() {
  static hauptfenster_zustand z;
  return z;
}

void punktauswahl_zuruecksetzen(hauptfenster_zustand& z) {
  for (const schritte::zeigerart& r : schritte::zeigerarten())
    if (r.form == schritte::gestalt_punkt) z.auswahl[r.listennummer] = -1;
}

void objektauswahl_zuruecksetzen(hauptfenster_zustand& z) {
  for (const schritte::zeigerart& r : schritte::zeigerarten())
    if (r.form != schritte::gestalt_punkt) z.auswahl[r.listennummer] = -1;
}

void auswahl_zuruecksetzen(hauptfenster_zustand& z) {
  punktauswahl_zuruecksetzen(z);
  objektauswahl_zuruecksetzen(z);
}

void auswahl_zuruecksetzen() { auswahl_zuruecksetzen(hauptzustand()); }

void listen_auswahl_setzen(hauptfenster_zustand& z, std::string_view klasse, std::int32_t zeile) {
  for (const schritte::zeigerart& r : schritte::zeigerarten()) {
    if (r.listenfenster == klasse) {
      z.auswahl[r.listennummer] = zeile;
      return;
    }
  }
}

void listen_auswahl_setzen(std::string_view klasse, std::int32_t zeile) {
  listen_auswahl_setzen(hauptzustand(), klasse, zeile);
}

void gewaehlte_punkte_zuruecksetzen(hauptfenster_zustand& z) {
  z.gewaehlte_punkte = keine_auswahl();
}

void gewaehlte_punkte_zuruecksetzen() { gewaehlte_punkte_zuruecksetzen(hauptzustand()); }

bool gewaehlter_punkt_stil_zurueck(const hauptfenster_zustand& z) {
  for (const schritte::zeigerart& r : schritte::zeigerarten()) {
    const std::int32_t i = r.punkt ? z.gewaehlte_punkte[r.listennummer] : -1;
    if (i < 0) continue;
    if (punkt_basis* p = r.punkt(i)) p->setze_stil(z.gewaehlter_stil);
    return true;
  }
  return false;
}

}  // namespace zirko
