// The list editors of the constructed point kinds other than the midpoint.
#include "geometry/dialogs/listen_formen.h"
#include "geometry/dialogs/listen_tabelle.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/spiegelpunkt.h"

namespace zirko {

namespace {

editor_beschreibung lotfusspunkte() {
  editor_beschreibung b = grundlage("Lotfusspunkte bearbeiten", "Lotfusspunkte", {273, 242},
                                    "p_kontext_menu", 10, 60, "Punkt- und Linienelement");
  // Its combos show nothing and change nothing.
  b.zeilen_index = false;
  b.combos_traege = true;
  tabelle<TLotfusspunkt> t(b);
  t.combo("Punkt: ", "s_punkt", quelle_punkte, {}, {});
  t.combo("Linie:", "s_linie", quelle_linien, {}, {});
  punkt_felder(t, "s_koordinaten", "aktuelle Punktkoordinaten", "farbe_bild",
               "aktuelle Lotfu\xDFpunktfarbe", true);
  t.menue(punktmenue<TLotfusspunkt>);
  return b;
}

editor_beschreibung schnittpunkte() {
  editor_beschreibung b = grundlage("Schnittpunkte bearbeiten", "Schnittpunkte", {276, 251},
                                    "p_kontext_menu", 10, 60, "Linienelemente");
  tabelle<TSchnittpunkt> t(b);
  t.combo("1. Linie: ", "s_linie1", quelle_linien, lies<TSchnittpunkt>(&TSchnittpunkt::linie1),
          setze<TSchnittpunkt>(&TSchnittpunkt::setze_linie1));
  t.combo("2. Linie:", "s_linie2", quelle_linien, lies<TSchnittpunkt>(&TSchnittpunkt::linie2),
          setze<TSchnittpunkt>(&TSchnittpunkt::setze_linie2));
  punkt_felder(t, "s_koordinaten", "aktuelle Punktkoordinaten", "farbe_bild",
               "aktuelle Schnittpunktfarbe", true);
  t.menue(punktmenue<TSchnittpunkt>);
  return b;
}

editor_beschreibung spiegelpunkte() {
  editor_beschreibung b = grundlage("Spiegelpunkte bearbeiten", "Spiegelpunkte", {313, 310},
                                    "spl_kontext_menu", 50, 40, "Punkt und Spiegelzentrum");
  using S = TSpiegelpunkt;
  tabelle<S> t(b);
  t.mit_stil();
  t.combo("Punkt: ", "s_punkt", quelle_punkte, lies<S>(&S::punkt), setze<S>(&S::setze_punkt));
  t.combo("Spiegelzentrum:", "s_spiegelzentrum", quelle_punkte | quelle_linien | quelle_kurven,
          lies<S>(&S::spiegelzentrum), setze<S>(&S::setze_spiegelzentrum));
  t.text("Koordinaten:", "s_koordinaten1", "aktuelle Koordinaten des Spiegelpunktes",
         [](const S& o) { return listen_paar(o.x(), o.y()); }).paar();
  t.text("Spiegelzentrum:", "s_zentrum", "", [](const S& o) { return o.spiegelzentrum(); });
  t.text("Form:", "s_form", "", [](const S& o) {
     return ganz(o.stil() % 10);
   }).aktion(doppelklick::punktstil, 1);
  t.text(
       "Gr\xF6\xDF"
       "e:",
       "s_groesse", "", [](const S& o) { return ganz((o.stil() % 100) / 10 + 1); })
      .aktion(doppelklick::punktstil, 2);
  t.farbe("Farbe:", "pfarbe_bild", "aktuelle Spiegelpunktfarbe", true, [](const S& o) {
     return o.farbe();
   }).aktion(doppelklick::punktfarbe, 3);
  t.text("voll:", "s_voll", "", [](const S& o) {
     return listen_janein(o.stil() / 100 == 1);
   }).aktion(doppelklick::voll, 4);
  t.flag("sichtbar:", "s_sichtbar", "", [](const S& o) {
     return o.sichtbar();
   }).schalter(5, &S::sichtbar, &S::setze_sichtbar);
  t.flag("aktiv:", "s_aktiv", "", [](const S& o) {
     return o.aktiv();
   }).schalter(6, &S::aktiv, &S::setze_aktiv);
  t.flag("Koordinaten:", "s_koord", "", [](const S& o) {
     return o.koordinaten_sichtbar();
   }).schalter(7, &S::koordinaten_sichtbar, &S::setze_koordinaten_sichtbar);
  t.flag("Hilfslinien:", "s_hili", "", [](const S& o) {
     return o.hilfslinien_sichtbar();
   }).schalter(8, &S::hilfslinien_sichtbar, &S::setze_hilfslinien_sichtbar);
  t.flag("Beschriftung:", "s_schrift", "", [](const S& o) {
     return o.beschriftung_sichtbar();
   }).schalter(9, &S::beschriftung_sichtbar, &S::setze_beschriftung_sichtbar);
  t.text("Form:", "s_vform", "Form der Verbindungslinie",
         [](const S& o) { return ganz(o.verbindungslinie_stil()); })
      .trenner()
      .aktion(doppelklick::linienstil, 10);
  t.text("Dicke:", "s_vdicke", "Breite der Verbindungslinie", [](const S& o) {
     return ganz(o.verbindungslinie_breite());
   }).aktion(doppelklick::linienstil, 11);
  t.farbe("Farbe:", "vfarbe_bild", "aktuelle Farbe der Verbindungslinie", true, [](const S& o) {
     return o.verbindungslinie_farbe();
   }).aktion(doppelklick::linienfarbe, 12);
  t.flag("sichtbar:", "s_vsichtbar", "Verbindungslinie wird dargestellt", [](const S& o) {
     return o.verbindungslinie_sichtbar();
   }).schalter(13, &S::verbindungslinie_sichtbar, &S::setze_verbindungslinie_sichtbar);
  t.menue([](const S& o, const menue_vorbereitung& m) {
    m.haken("rm_splko_ausgeben", o.koordinaten_sichtbar());
    m.haken("rm_splhi_ausgeben", o.hilfslinien_sichtbar());
    m.haken("rm_splna_ausgeben", o.beschriftung_sichtbar());
    m.haken("rm_spl_sichtbar", o.sichtbar());
    m.haken("rm_spl_aktiv", o.aktiv());
    m.haken("rm_vl_sichtbar", o.verbindungslinie_sichtbar());
  });
  return b;
}

using E = einstellungen_zustand;
// The menu items that name their object, by menu.
constexpr namens_punkt spl_namen[] = {{"rm_splform", "Punkt&form ("}};
// Each point kind is a parent of the point source and has its point record.
constexpr listen_art zeilen[] = {
    punktart_zeile<TLotfusspunkt, &E::lotfusspunkt_vorgaben>({"TForm17", lotfusspunkte},
                                                             quelle_punkte, p_namen),
    punktart_zeile<TSchnittpunkt, &E::schnittpunkt_vorgaben>({"TForm18", schnittpunkte},
                                                             quelle_punkte, p_namen),
    punktart_zeile<TSpiegelpunkt, &E::spiegelpunkt_vorgaben>({"TForm19", spiegelpunkte},
                                                             quelle_punkte, spl_namen),
};
}  // namespace

std::span<const listen_art> punkt_listen_arten() { return zeilen; }

}  // namespace zirko
