#include "geometry/mainwindow/zeiger/zustand.h"

#include "geometry/mainwindow/zeiger/konstruktion.h"

namespace zirko {

namespace {

// The region export is no construction tool and has no family of steps.
constexpr schritte::werkzeugzeile bildausschnitt_zeile{
    .angaben = {werkzeug::bildausschnitt, "bild_export_knopf", halbes_objekt::nichts},
    .flag = [](einstellungen_zustand& e) -> bool& { return e.bildausschnitt_modus; }};

// Each family file of the steps brings the rows of its tools; here they stand in the
// order of `werkzeug`, which is also the order in which ending a tool looks at them.
std::array<schritte::werkzeugzeile, werkzeug_anzahl> zeilen_bauen() {
  std::array<schritte::werkzeugzeile, werkzeug_anzahl> zeilen{};
  auto einsetzen = [&](const schritte::werkzeugzeile& w) {
    zeilen[static_cast<std::size_t>(w.angaben.art)] = w;
  };
  for (auto familie : {schritte::werkzeuge_punkte, schritte::werkzeuge_punkt_linie,
                       schritte::werkzeuge_linienpaare})
    for (const schritte::werkzeugzeile& w : familie()) einsetzen(w);
  einsetzen(bildausschnitt_zeile);
  return zeilen;
}

std::array<werkzeug_angaben, werkzeug_anzahl> angaben_bauen() {
  std::array<werkzeug_angaben, werkzeug_anzahl> angaben{};
  for (std::size_t i = 0; i < werkzeug_anzahl; ++i)
    angaben[i] = schritte::werkzeugzeilen()[i].angaben;
  return angaben;
}

}  // namespace

const std::array<schritte::werkzeugzeile, werkzeug_anzahl>& schritte::werkzeugzeilen() {
  static const std::array<werkzeugzeile, werkzeug_anzahl> zeilen = zeilen_bauen();
  return zeilen;
}

const std::array<werkzeug_angaben, werkzeug_anzahl>& werkzeuge() {
  static const std::array<werkzeug_angaben, werkzeug_anzahl> angaben = angaben_bauen();
  return angaben;
}

bool& werkzeug_flag(werkzeug w, einstellungen_zustand& e) {
  return schritte::werkzeugzeilen()[static_cast<std::size_t>(w)].flag(e);
}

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
    if (r.form == schritte::gestalt_punkt) z.*r.auswahl = -1;
}

void objektauswahl_zuruecksetzen(hauptfenster_zustand& z) {
  for (const schritte::zeigerart& r : schritte::zeigerarten())
    if (r.form != schritte::gestalt_punkt) z.*r.auswahl = -1;
}

void auswahl_zuruecksetzen(hauptfenster_zustand& z) {
  punktauswahl_zuruecksetzen(z);
  objektauswahl_zuruecksetzen(z);
}

void auswahl_zuruecksetzen() { auswahl_zuruecksetzen(hauptzustand()); }

void listen_auswahl_setzen(hauptfenster_zustand& z, std::string_view klasse, std::int32_t zeile) {
  for (const schritte::zeigerart& r : schritte::zeigerarten()) {
    if (r.listenfenster == klasse) {
      z.*r.auswahl = zeile;
      return;
    }
  }
}

void listen_auswahl_setzen(std::string_view klasse, std::int32_t zeile) {
  listen_auswahl_setzen(hauptzustand(), klasse, zeile);
}

void gewaehlte_punkte_zuruecksetzen(hauptfenster_zustand& z) {
  for (const schritte::zeigerart& r : schritte::zeigerarten())
    if (r.gewaehlter_punkt) z.*r.gewaehlter_punkt = -1;
}

void gewaehlte_punkte_zuruecksetzen() { gewaehlte_punkte_zuruecksetzen(hauptzustand()); }

}  // namespace zirko
