// The list editors of circles, text elements, curves, angle and length displays and the
// rays and lines at an angle.
#include "geometry/dialogs/listen_tabelle.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelstrahl.h"

namespace zirko {

namespace {

editor_beschreibung kreise() {
  editor_beschreibung b =
      grundlage("Kreise bearbeiten", "Kreise", {272, 241}, "k_kontext_menu", 10, 60, "Punkte");
  tabelle<TKreis> t(b);
  t.combo("Mittelpunkt: ", "s_punkt1", quelle_punkte, lies<TKreis>(&TKreis::punkt1),
          setze<TKreis>(&TKreis::setze_punkt1));
  t.combo("Kreispunkt:", "s_punkt2", quelle_punkte, lies<TKreis>(&TKreis::punkt2),
          setze<TKreis>(&TKreis::setze_punkt2));
  t.text("Koordinaten:", "s_koordinaten1", "Koordinaten des Mittelpunktes",
         [](const TKreis& o) { return listen_paar(o.x1(), o.y1()); }).paar();
  t.text("", "s_koordinaten2", "Koordinaten des Punktes auf dem Kreisbogen",
         [](const TKreis& o) { return listen_paar(o.x2(), o.y2()); }).paar();
  // The reset leaves radius and fixed radius of the circle shown last.
  t.text("Radius:", "s_radius", "", [](const TKreis& o) {
     return listen_zahl(o.radius(), 4);
   }).behalten();
  t.text("Form:", "s_form", "", [](const TKreis& o) { return ganz(o.stil()); });
  t.text("Dicke:", "s_dicke", "", [](const TKreis& o) { return ganz(o.breite()); });
  t.farbe("Farbe:", "farbe_bild", "", false, [](const TKreis& o) { return o.farbe(); });
  t.flag("sichtbar:", "s_sichtbar", "", [](const TKreis& o) { return o.sichtbar(); });
  t.flag("aktiv:", "s_aktiv", "", [](const TKreis& o) { return o.aktiv(); });
  t.flag("Beschriftung:", "s_schrift", "",
         [](const TKreis& o) { return o.beschriftung_sichtbar(); });
  t.flag("fester Radius:", "s_fest", "", [](const TKreis& o) {
     return o.fester_radius();
   }).behalten();
  t.menue([](const TKreis& o, const menue_vorbereitung& m) {
    m.haken("rm_kna_ausgeben", o.beschriftung_sichtbar());
    m.text("rm_ksichtbar", "Kreis s&ichtbar");
    m.haken("rm_ksichtbar", o.sichtbar());
    m.text("rm_kaktiv", "Kreis ak&tiv");
    m.haken("rm_kaktiv", o.aktiv());
    m.haken("rmkfestkreis_setzen", o.fester_radius());
    m.text("rmkfestkreis_setzen", o.fester_radius()
                                      ? "fester Ra&dius (" + listen_zahl(o.radius(), 3) + ")"
                                      : std::string("fester Ra&dius"));
    m.frei("rmkradius_angeben", m.hat_haken("rmkfestkreis_setzen"));
  });
  return b;
}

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

editor_beschreibung kurven() {
  editor_beschreibung b =
      grundlage("Kurven bearbeiten", "Kurven", {304, 205}, "ku_kontext_menu", 50, 40, "");
  b.zeilen_index = false;
  b.aktivierung_nur_zeilen = true;
  tabelle<TKurve> t(b);
  t.text("von:", "s_von_x", "linke Intervallgrenze f\xFCr x",
         [](const TKurve& o) { return listen_zahl(o.von(), 4); });
  t.text("bis:", "s_bis_x", "rechte Intervallgrenze f\xFCr x",
         [](const TKurve& o) { return listen_zahl(o.bis(), 4); });
  t.text("Schrittweite:", "s_sw", "",
         [](const TKurve& o) { return listen_zahl(o.schrittweite(), 4); });
  t.farbe("Farbe:", "farbe_bild", "Kurvenfarbe", false, [](const TKurve& o) { return o.farbe(); });
  t.text("Dicke:", "s_dicke", "Dicke der Kurvenlinie",
         [](const TKurve& o) { return ganz(o.breite()); });
  t.flag("sichtbar:", "s_sichtbar", "Kurve ist sichtbar",
         [](const TKurve& o) { return o.sichtbar(); });
  t.flag("aktiv:", "s_aktiv", "Kurve ist aktiv", [](const TKurve& o) { return o.aktiv(); });
  t.flag("Beschriftung:", "s_schrift", "Beschriftung anzeigen",
         [](const TKurve& o) { return o.beschriftung_sichtbar(); });
  t.text("gezogen von:", "s_gezogen", "Kurve wurde als Spurkurve gezogen von Punkt",
         [](const TKurve& o) { return o.spurpunkt().substr(0, 10); });
  b.felder.back().caption_nach_wert = true;
  b.felder.back().caption_name = "s_gezogen_von";
  t.menue([](const TKurve& o, const menue_vorbereitung& m) {
    m.haken("rm_kuna_ausgeben", o.beschriftung_sichtbar());
    m.haken("rm_kusichtbar", o.sichtbar());
    m.haken("rm_kuaktiv", o.aktiv());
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

editor_beschreibung laengenanzeigen() {
  editor_beschreibung b = grundlage("L\xE4ngenanzeigen bearbeiten", "L\xE4ngenanzeigen",
                                    {306, 273}, "la_kontext_menu", 50, 40, "Punkte");
  using L = TLaengenelement;
  tabelle<L> t(b);
  t.combo("1. Punkt: ", "s_punkt1", quelle_punkte, lies<L>(&L::punkt1), setze<L>(&L::setze_punkt1));
  t.combo("2. Punkt:", "s_punkt2", quelle_punkte, lies<L>(&L::punkt2), setze<L>(&L::setze_punkt2));
  rahmen_ecke(t);
  rahmen_radius(t);
  rahmen_linie_felder(t, false);
  t.menue([](const L& o, const menue_vorbereitung& m) {
    m.haken("rm_rlla_anzeigen", o.rahmenlinie_sichtbar());
    m.haken("rm_vlla_anzeigen", o.verbindungslinie_sichtbar());
    m.haken("rm_lana_anzeigen", o.beschriftung_sichtbar());
    m.haken("rm_lasichtbar", o.sichtbar());
    m.haken("rm_latransparent", o.transparent());
  });
  return b;
}

template <class T>
editor_beschreibung winkel_art(std::string caption, std::string plural, std::string art) {
  editor_beschreibung b = grundlage(std::move(caption), std::move(plural), {272, 235},
                                    "wis_kontext_menu", 10, 60, "Punkt- und Linienelement");
  tabelle<T> t(b);
  t.combo("Punkt: ", "s_punkt", quelle_punkte, lies<T>(&T::punkt), setze<T>(&T::setze_punkt));
  t.combo("Linie:", "s_linie", quelle_linien, lies<T>(&T::linie), setze<T>(&T::setze_linie));
  linien_felder(t, "Koordinaten des Anfangspunktes", "Koordinaten des Hilfspunktes");
  t.text("Winkel:", "s_winkel", "", [](const T& o) { return listen_grad(o.winkel(), 2, false); });
  t.menue([art](const T& o, const menue_vorbereitung& m) {
    m.text("rm_wisWinkelangeben", winkel_angeben_caption(o.winkel(), o.name()));
    m.haken("rm_wisna_ausgeben", o.beschriftung_sichtbar());
    m.text("rm_wissichtbar", art + " s&ichtbar");
    m.haken("rm_wissichtbar", o.sichtbar());
    m.text("rm_wisaktiv", art + " ak&tiv");
    m.haken("rm_wisaktiv", o.aktiv());
  });
  return b;
}

editor_beschreibung winkelstrahlen() {
  return winkel_art<TWinkelstrahl>("Winkelstrahlen bearbeiten", "Winkelstrahlen", "Winkelstrahl");
}

editor_beschreibung winkelgeraden() {
  return winkel_art<TWinkelgerade>("Winkelgeraden bearbeiten", "Winkelgeraden", "Winkelgerade");
}

using E = einstellungen_zustand;
// The menu items that name their object, by menu.
constexpr namens_punkt k_namen[] = {{"rm_krform", "&Form ("}};
constexpr namens_punkt te_namen[] = {{"rm_tetext", "&Text ("}};
constexpr namens_punkt ku_namen[] = {{"rm_kuFarbe", "F&arbe ("}};
constexpr namens_punkt wi_namen[] = {{"rm_wiKomplement", "&Komplementwinkel zu 360\xB0 ("}};
constexpr namens_punkt la_namen[] = {{"rm_laRahmenradius", "&Rahmenradius ("}};
// Circles and the angle kinds have their line record, the text elements and displays the
// frame of theirs; the curves' style codes are no list of their own (stil_ziele.cpp).
// Circles, text elements and displays are no parents.
constexpr listen_art zeilen[] = {
    linienart_zeile<TKreis, &E::kreis_vorgaben>({"TForm30", kreise}, quelle_keine, "Kreise",
                                                k_namen),
    rahmenart_zeile<TTextelement, &E::textelement_vorgaben>(
        {"TForm31", textelemente}, quelle_keine, "Textelementrahmen", te_namen),
    art_zeile<TKurve>({"TForm34", kurven}, quelle_kurven, ku_namen),
    rahmenart_zeile<TWinkelelement, &E::winkelanzeige_vorgaben>(
        {"TForm35", winkelanzeigen}, quelle_keine, "Winkelelementrahmen", wi_namen),
    rahmenart_zeile<TLaengenelement, &E::laengenanzeige_vorgaben>(
        {"TForm36", laengenanzeigen}, quelle_keine, "L\xE4ngenelementrahmen", la_namen),
    // Their menu names its object in the angle's item (`winkel_angeben_caption`).
    linienart_zeile<TWinkelstrahl, &E::winkelstrahl_vorgaben>({"TForm37", winkelstrahlen},
                                                              quelle_linien, "Winkelstrahlen"),
    linienart_zeile<TWinkelgerade, &E::winkelgeraden_vorgaben>({"TForm38", winkelgeraden},
                                                               quelle_linien, "Winkelgeraden"),
};
}  // namespace

std::span<const listen_art> weitere_listen_arten() { return zeilen; }

}  // namespace zirko
