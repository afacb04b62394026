// The list editors of the dropped, perpendicular, parallel and bisecting lines.
#include "geometry/dialogs/listen_formen.h"
#include "geometry/dialogs/listen_tabelle.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"

namespace zirko {

namespace {

template <class T>
void punkt_linie(tabelle<T>& t) {
  t.combo("Punkt: ", "s_punkt", quelle_punkte, lies<T>(&T::punkt), setze<T>(&T::setze_punkt));
  t.combo("Linie:", "s_linie", quelle_linien, lies<T>(&T::linie), setze<T>(&T::setze_linie));
}

template <class T>
editor_beschreibung lot_art(std::string caption, std::string plural, QSize groesse,
                            std::string art) {
  editor_beschreibung b = linien_grundlage(std::move(caption), std::move(plural), groesse,
                                           "s_kontext_menu", "Punkt- und Linienelement");
  tabelle<T> t(b);
  punkt_linie(t);
  linien_felder(t, punkt_1, "Koordinaten des Lotfusspunktes");
  t.menue(s_menue<T>(std::move(art)));
  return b;
}

template <class T>
editor_beschreibung winkelhalbierende(QSize groesse, std::string form_hinweis) {
  editor_beschreibung b = linien_grundlage("Winkelhalbierende bearbeiten", "Winkelhalbierenden",
                                           groesse, "w_kontext_menu", "Linienelemente");
  b.form_hinweis = std::move(form_hinweis);
  tabelle<T> t(b);
  t.combo("1. Linie: ", "s_linie1", quelle_linien, lies<T>(&T::linie1), setze<T>(&T::setze_linie1));
  t.combo("2. Linie:", "s_linie2", quelle_linien, lies<T>(&T::linie2), setze<T>(&T::setze_linie2));
  linien_felder(t, punkt_1, punkt_2);
  t.menue([](const T& o, const menue_vorbereitung& m) {
    m.haken("rm_wna_ausgeben", o.beschriftung_sichtbar());
    m.text("rm_wsichtbar", "Winkelhalbierende s&ichtbar");
    m.haken("rm_wsichtbar", o.sichtbar());
    m.text("rm_waktiv", "Winkelhalbierende ak&tiv");
    m.haken("rm_waktiv", o.aktiv());
  });
  return b;
}

editor_beschreibung senkrechten() {
  editor_beschreibung b = linien_grundlage("Senkrechte bearbeiten", "Senkrechten", {272, 220},
                                           "s_kontext_menu", "Punkt- und Linienelement");
  tabelle<TSenkrechte> t(b);
  punkt_linie(t);
  linien_felder(t, punkt_1, punkt_2);
  t.menue(s_menue<TSenkrechte>("Senkrechte"));
  return b;
}

editor_beschreibung parallelen() {
  editor_beschreibung b = linien_grundlage("Parallelen bearbeiten", "Parallelen", {341, 298},
                                           "pa_kontext_menu", "Punkt- und Linienelement");
  tabelle<TParallele> t(b);
  punkt_linie(t);
  linien_felder(t, punkt_1, "Koordinaten des Hilfspunktes");
  t.flag("fester Abstand:", "s_fest", "", [](const TParallele& o) { return o.fester_abstand(); });
  t.text("Abstand:", "s_abstand", "",
         [](const TParallele& o) { return listen_zahl(o.abstand(), 3); });
  t.menue([](const TParallele& o, const menue_vorbereitung& m) {
    m.haken("rm_pana_ausgeben", o.beschriftung_sichtbar());
    m.text("rm_pasichtbar", "Parallele s&ichtbar");
    m.haken("rm_pasichtbar", o.sichtbar());
    m.text("rm_paaktiv", "Parallele ak&tiv");
    m.haken("rm_paaktiv", o.aktiv());
    m.haken("rmpafestabstand_setzen", o.fester_abstand());
    m.text("rmpafestabstand_setzen", o.fester_abstand()
                                         ? "fester Abstan&d (" + listen_zahl(o.abstand(), 3) + ")"
                                         : std::string("fester Abstan&d"));
    m.frei("paAbstand_angeben", m.hat_haken("rmpafestabstand_setzen"));
  });
  return b;
}

editor_beschreibung lotstrecken() {
  return lot_art<TLotStrecke>("Lotstrecken bearbeiten", "Lotstrecken", {272, 220}, "Lotstrecke");
}
editor_beschreibung lotgeraden() {
  return lot_art<TLotgerade>("Lotgeraden bearbeiten", "Lotgeraden", {272, 218}, "Lotgerade");
}
editor_beschreibung winkelhalbierende_strahlen() {
  return winkelhalbierende<TWinkelhalbierende1>(
      {298, 247}, "Liste der Winkelhalbierenden (Strahlen) zum Bearbeiten");
}
editor_beschreibung winkelhalbierende_geraden() {
  return winkelhalbierende<TWinkelhalbierende2>(
      {272, 220}, "Liste der Winkelhalbierenden (Geraden) zum Bearbeiten");
}

using E = einstellungen_zustand;
// The menu items that name their object, by menu.
constexpr namens_punkt w_namen[] = {{"rm_wNebenwinkel_setzen", "&Nebenwinkel ("}};
constexpr namens_punkt pa_namen[] = {{"rm_paform", "&Form ("}};
// Each straight line kind is a parent of the line source and has its line record.
constexpr listen_art zeilen[] = {
    linienart_zeile<TLotStrecke, &E::lotstrecken_vorgaben>({"TForm24", lotstrecken},
                                                           quelle_linien, "Lotstrecken", s_namen),
    linienart_zeile<TLotgerade, &E::lotgeraden_vorgaben>({"TForm25", lotgeraden}, quelle_linien,
                                                         "Lotgeraden", s_namen),
    linienart_zeile<TWinkelhalbierende1, &E::winkelhalbierende1_vorgaben>(
        {"TForm26", winkelhalbierende_strahlen}, quelle_linien, "Winkelhalbierenden/Strahl",
        w_namen),
    linienart_zeile<TWinkelhalbierende2, &E::winkelhalbierende2_vorgaben>(
        {"TForm27", winkelhalbierende_geraden}, quelle_linien, "Winkelhalbierenden/Gerade",
        w_namen),
    linienart_zeile<TSenkrechte, &E::senkrechten_vorgaben>({"TForm28", senkrechten},
                                                           quelle_linien, "Senkrechten", s_namen),
    linienart_zeile<TParallele, &E::parallelen_vorgaben>({"TForm29", parallelen}, quelle_linien,
                                                         "Parallelen", pa_namen),
};
}  // namespace

std::span<const listen_art> linien_listen_arten() { return zeilen; }

}  // namespace zirko
