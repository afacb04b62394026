// The list editors of text elements and angle displays.
#include "geometry/dialogs/listen_tabelle.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"

namespace zirko {

namespace {

editor_beschreibung textelemente() {
  editor_beschreibung b = grundlage("Textelemente bearbeiten", "Textelemente", {272, 241},
                                    "te_kontext_menu", 50, 40, "Punkt- oder Linienelement");
  tabelle<TTextelement> t(b);
  t.combo("beschriftetes Element: ", "s_linie", quelle_punkte | quelle_linien,
          lies<TTextelement>(&TTextelement::element),
          setze<TTextelement>(&TTextelement::setze_element));
  rahmen_ecke(t);
  t.text("Breite:", "s_breite", "", [](const TTextelement& o) { return ganz(o.rahmenbreite()); });
  t.text("H\xF6he:", "s_hoehe", "", [](const TTextelement& o) { return ganz(o.rahmenhoehe()); });
  rahmen_linie_felder(t, true);
  t.menue([](const TTextelement& o, const menue_vorbereitung& m) {
    m.haken("rm_tetransparent", o.transparent());
    m.haken("rm_rl_anzeigen", o.rahmenlinie_sichtbar());
    m.haken("rm_vl_anzeigen", o.verbindungslinie_sichtbar());
    m.haken("rm_tena_anzeigen", o.beschriftung_sichtbar());
    m.haken("rm_tesichtbar", o.sichtbar());
  });
  return b;
}

editor_beschreibung winkelanzeigen() {
  editor_beschreibung b = grundlage("Winkelanzeigen bearbeiten", "Winkelanzeigen", {317, 274},
                                    "wi_kontext_menu", 50, 40, "Linienelemente");
  tabelle<TWinkelelement> t(b);
  t.combo("1. Linie:", "s_linie1", quelle_linien, lies<TWinkelelement>(&TWinkelelement::linie1),
          setze<TWinkelelement>(&TWinkelelement::setze_linie1));
  t.combo("2. Linie:", "s_linie2", quelle_linien, lies<TWinkelelement>(&TWinkelelement::linie2),
          setze<TWinkelelement>(&TWinkelelement::setze_linie2));
  rahmen_ecke(t);
  rahmen_radius(t);
  rahmen_linie_felder(t, false);
  t.menue([](const TWinkelelement& o, const menue_vorbereitung& m) {
    m.haken("rm_witransparent", o.transparent());
    m.haken("rm_rlwi_anzeigen", o.rahmenlinie_sichtbar());
    m.haken("rm_vlwi_anzeigen", o.verbindungslinie_sichtbar());
    m.haken("rm_wina_anzeigen", o.beschriftung_sichtbar());
    m.haken("rm_wisichtbar", o.sichtbar());
  });
  return b;
}

using E = einstellungen_zustand;
// The menu items that name their object, by menu.
constexpr namens_punkt te_namen[] = {{"rm_tetext", "&Text ("}};
constexpr namens_punkt wi_namen[] = {{"rm_wiKomplement", "&Komplementwinkel zu 360\xB0 ("}};
// Circles and the angle kinds have their line record, the text elements and displays the
// frame of theirs; the curves' style codes are no list of their own (stil_ziele.cpp).
// Circles, text elements and displays are no parents.
constexpr listen_art zeilen[] = {
    rahmenart_zeile<TTextelement, &E::textelement_vorgaben>(
        {"TForm31", textelemente}, quelle_keine, "Textelementrahmen", te_namen),
    rahmenart_zeile<TWinkelelement, &E::winkelanzeige_vorgaben>(
        {"TForm35", winkelanzeigen}, quelle_keine, "Winkelelementrahmen", wi_namen),
};
}  // namespace

std::span<const listen_art> weitere_listen_arten() { return zeilen; }

}  // namespace zirko
