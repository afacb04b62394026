#include "geometry/mainwindow/zeiger/zustand.h"

#include "geometry/mainwindow/zeiger/konstruktion.h"

namespace zirko {

namespace {

using enum werkzeug;
using enum halbes_objekt;

// Ending a tool looks at the rows in this order and acts on the first that is on.
constexpr std::array<werkzeug_angaben, werkzeug_anzahl> werkzeug_tabelle{{
    {punkt, "punkt_knopf", nichts},
    {strecke, "strecken_knopf", vergessen},
    {strahl, "strahl_knopf", vergessen},
    {gerade, "geraden_knopf", vergessen},
    {mittelsenkrechte, "mittelsenk_knopf", zuruecknehmen},
    {mittelpunkt, "mittelpunkt_knopf", zuruecknehmen},
    {lotstrecke, "lotstrecken_knopf", zuruecknehmen},
    {lotgerade, "lotgeraden_knopf", zuruecknehmen},
    {schnittpunkt, "schnittpunkt_knopf", zuruecknehmen},
    {winkelhalbierende1, "winkelhalb1_knopf", zuruecknehmen},
    {winkelhalbierende2, "winkelhalb2_knopf", zuruecknehmen},
    {senkrechte, "senkrechten_knopf", zuruecknehmen},
    {parallele, "parallelen_knopf", zuruecknehmen},
    {kreis, "kreis_knopf", zuruecknehmen},
    {text, "text_knopf", zuruecknehmen},
    {spiegelpunkt, "spiegel_knopf", zuruecknehmen},
    {kurve, "kurven_knopf", nichts},
    {winkelanzeige, "winkel_knopf", zuruecknehmen},
    {laengenanzeige, "laengen_knopf", zuruecknehmen},
    {winkelstrahl, "winkelstrahl_knopf", zuruecknehmen},
    {winkelgerade, "winkelgeraden_knopf", zuruecknehmen},
    {bildausschnitt, "bild_export_knopf", nichts},
}};

}  // namespace

const std::array<werkzeug_angaben, werkzeug_anzahl>& werkzeuge() { return werkzeug_tabelle; }

bool& werkzeug_flag(werkzeug w, einstellungen_zustand& e) {
  switch (w) {
    case punkt: return e.punkt_vorgaben.werkzeug_aktiv;
    case strecke: return e.strecken_vorgaben.werkzeug_aktiv;
    case strahl: return e.strahl_vorgaben.werkzeug_aktiv;
    case gerade: return e.geraden_vorgaben.werkzeug_aktiv;
    case mittelsenkrechte: return e.mittelsenkrechten_vorgaben.werkzeug_aktiv;
    case mittelpunkt: return e.mittelpunkt_vorgaben.werkzeug_aktiv;
    case lotstrecke: return e.lotstrecken_vorgaben.werkzeug_aktiv;
    case lotgerade: return e.lotgeraden_vorgaben.werkzeug_aktiv;
    case schnittpunkt: return e.schnittpunkt_vorgaben.werkzeug_aktiv;
    case winkelhalbierende1: return e.winkelhalbierende1_vorgaben.werkzeug_aktiv;
    case winkelhalbierende2: return e.winkelhalbierende2_vorgaben.werkzeug_aktiv;
    case senkrechte: return e.senkrechten_vorgaben.werkzeug_aktiv;
    case parallele: return e.parallelen_vorgaben.werkzeug_aktiv;
    case kreis: return e.kreis_vorgaben.werkzeug_aktiv;
    case text: return e.textelement_vorgaben.werkzeug_aktiv;
    case spiegelpunkt: return e.spiegelpunkt_vorgaben.werkzeug_aktiv;
    case kurve: return e.kurven_vorgaben.werkzeug_aktiv;
    case winkelanzeige: return e.winkelanzeige_vorgaben.werkzeug_aktiv;
    case laengenanzeige: return e.laengenanzeige_vorgaben.werkzeug_aktiv;
    case winkelstrahl: return e.winkelstrahl_vorgaben.werkzeug_aktiv;
    case winkelgerade: return e.winkelgeraden_vorgaben.werkzeug_aktiv;
    case bildausschnitt: break;
  }
  return e.bildausschnitt_modus;
}

bool& werkzeug_flag(werkzeug w) { return werkzeug_flag(w, einstellungen()); }

bool zeichenaktion_aktiv(const einstellungen_zustand& e) {
  auto& z = const_cast<einstellungen_zustand&>(e);
  for (const werkzeug_angaben& a : werkzeug_tabelle) {
    // The curve tool only opens its dialog; it leaves the drawing free.
    if (a.art != kurve && werkzeug_flag(a.art, z)) return true;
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
