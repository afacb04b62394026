// The context menus of the points (free points, midpoints, foot, intersection and mirror
// points), of the segment-like lines and of the angle bisectors: their menus, their kinds'
// rows and their commands.
#include <cmath>
#include <memory>

#include "common/kern/zahltexte.h"
#include "geometry/dialogs/koordinaten_dialog.h"
#include "geometry/dialogs/listen_editor.h"
#include "geometry/dialogs/punktstil_dialog.h"
#include "geometry/files/programm_helfer.h"
#include "geometry/mainwindow/anschluss/oeffnen.h"
#include "geometry/mainwindow/anschluss/optionen.h"
#include "geometry/mainwindow/kontextmenue/geteilte_menues.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue_intern.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/kern/klang.h"

namespace zirko {

using namespace kontext;

namespace {

// --- The menus ----------------------------------------------------------------------------

constexpr menue_zeile w_zeilen[] = {
    {"rm_wNebenwinkel_setzen", "&Nebenwinkel", "rmwnebenwinkel_setzen", false},
    {"rm_wrichtung_setzen", "&Richtungsumkehr", "rmwrichtung_setzen", false},
    trenner,
    {"rm_wform", "&Form", "rmwform_setzen", false},
    {"rm_wfarbe", "F&arbe", "rmwfarbe_setzen", false},
    {"rm_wstrichbreite", "&Strichbreite", "rmwform_setzen", false},
    {"rm_wbeschriftung", "Bes&chriftung", "rmwbeschriftung_setzen", false},
    trenner,
    {"rm_wna_ausgeben", "&Beschriftung anzeigen", "rmwna_ausgeben", true},
    {"rm_wsichtbar", "s&ichtbar", "rmwsichtbar_setzen", true},
    {"rm_waktiv", "ak&tiv", "rmwaktiv_setzen", true},
    trenner,
    {"rm_wListe", "&Liste aller Winkelhalbierenden", "rmwhliste_anzeigen", false},
    trenner,
    {"schliessen6", "schli&e\xDF" "en", nullptr, false},
};

// This one menu is shared by both angle-bisector kinds and does not use the wide box. Its Form and
// Strichbreite rows run the same command.
constexpr menue_angaben menues[] = {
    {"w_kontext_menu", false, w_zeilen},
};

// --- Preparation ----------------------------------------------------------------------------

// The angle bisectors; only the ray's direction can be reversed.
template <class W, bool richtung>
void w_menue(const W& w, const kontext_art& a) {
  // The Nebenwinkel row, the first, carries the bisector's name in its caption.
  caption("rm_wNebenwinkel_setzen", namens_caption("rm_wNebenwinkel_setzen", w.name()));
  // The visible and active captions come from the kind's row, which gives the same texts for both
  // kinds.
  caption("rm_wsichtbar", a.sichtbar);
  caption("rm_waktiv", a.aktiv);
  marke("rm_wna_ausgeben", w.beschriftung_sichtbar());
  marke("rm_wsichtbar", w.sichtbar());
  marke("rm_waktiv", w.aktiv());
  // The direction row is enabled only for the instance made with richtung true, the ray class
  // TWinkelhalbierende1. For the line class it is disabled.
  frei("rm_wrichtung_setzen", richtung);
}

// --- The kinds' rows ------------------------------------------------------------------------

using W1 = TWinkelhalbierende1;
using W2 = TWinkelhalbierende2;

// Intersection points reuse p_menue on p_kontext_menu with their own captions and list title. The
// two bisector kinds share one menu and differ only in the richtung argument.
constexpr kontext_art arten[] = {
    art_zeile<TSchnittpunkt, p_menue<TSchnittpunkt>>("p_kontext_menu", "Schnittpunkt s&ichtbar",
                                                     "Schnittpunkt ak&tiv",
                                                     "&Liste aller Schnittpunkte"),
    art_zeile<W1, w_menue<W1, true>>("w_kontext_menu", "Winkelhalbierende s&ichtbar",
                                     "Winkelhalbierende ak&tiv", nullptr),
    art_zeile<W2, w_menue<W2, false>>("w_kontext_menu", "Winkelhalbierende s&ichtbar",
                                      "Winkelhalbierende ak&tiv", nullptr),
};

// --- What the commands share ----------------------------------------------------------------

template <class F>
bool w_alle(F&& f) {
  // Tries both bisector classes with one function and passes on anwenden's result. The commands
  // use that result to decide whether to redraw.
  return anwenden<TWinkelhalbierende1, TWinkelhalbierende2>(f);
}

}  // namespace

namespace kontext {

namespace {

void befehle(befehlstabelle& t) {
  // --- Angle bisectors ---
  t["rmwnebenwinkel_setzen"] = [](QAction&) {
    if (w_alle([](auto& w, auto) { w.schalte_nebenwinkel(); })) neu_zeichnen();
  };
  t["rmwrichtung_setzen"] = [](QAction&) {
    // Reversal is applied to the ray class only, matching the row being enabled only for it.
    if (anwenden<TWinkelhalbierende1>([](auto& w, auto) { w.schalte_richtungsumkehr(); }))
      neu_zeichnen();
  };
  t["rmwform_setzen"] = [](QAction&) {
    // The ray class is tried first; the line class is tried only when linienstil_von gives false
    // for the ray. The colour command below works the same way.
    if (!linienstil_von<TWinkelhalbierende1>()) linienstil_von<TWinkelhalbierende2>();
  };
  t["rmwfarbe_setzen"] = [](QAction&) {
    if (!linienfarbe_von<TWinkelhalbierende1>()) linienfarbe_von<TWinkelhalbierende2>();
  };
  t["rmwbeschriftung_setzen"] = [](QAction&) {
    w_alle([](auto& l, auto w) {
      // art_von<klasse_von<decltype(l)>> takes the kind code from the concrete class the generic
      // lambda received, so each bisector kind edits its label under its own code.
      beschriftung_bearbeiten(w, art_von<klasse_von<decltype(l)>>(), platz_angepasst(200, 150));
    });
  };
  t["rmwna_ausgeben"] = [](QAction& a) {
    // umschalten gets an applier that forwards to w_alle, so one toggle reaches whichever bisector
    // class is selected.
    umschalten(a, [](auto f) { return w_alle(f); },
               [](auto& l, bool an) { l.setze_beschriftung_sichtbar(an); });
  };
  t["rmwsichtbar_setzen"] = [](QAction& a) {
    umschalten(a, [](auto f) { return w_alle(f); },
               [](auto& l, bool an) { sichtbar_koppeln(l, an, "rm_waktiv"); });
  };
  t["rmwaktiv_setzen"] = [](QAction& a) {
    umschalten(a, [](auto f) { return w_alle(f); },
               [](auto& l, bool an) { aktiv_koppeln(l, an, "rm_wsichtbar"); });
  };
  t["rmwhliste_anzeigen"] = [](QAction&) {
    // The list window follows the selected class: TForm26 for the ray, TForm27 for the line. None
    // opens when neither is selected.
    if (gewaehlt<TWinkelhalbierende1>()) liste_zeigen("TForm26");
    else if (gewaehlt<TWinkelhalbierende2>()) liste_zeigen("TForm27");
  };
}

}  // namespace

// Hands this file's kind rows, menus and command registration to the caller as one family.
familie punkte_linien() { return {arten, menues, befehle}; }

}  // namespace kontext

}  // namespace zirko

// --- The kinds' "&Optionen" rows -------------------------------------------------------------

namespace zirko::optionen {

namespace {

using E = einstellungen_zustand;

// rank, title, record, kind code, item names (form, colour, coordinates, help lines,
// label), further items
constexpr punktart_zeile punktarten[] = {
    {3, "Sch&nittpunkt-Parameter", [](E& z) { return punktfelder_von(z.schnittpunkt_vorgaben); },
     objektart_schnittpunkt,
     {"sp_form_edit", "sp_farbe_setzen", "spko_ausgeben", "sphi_ausgeben", "spna_ausgeben"},
     nullptr},
};

// rank, title, record, kind code, item names (form, colour, width, label), label toggle,
// among all lines, separator before, further items
constexpr linienart_zeile linienarten[] = {
    {11, "&Winkelhalbierenden-Parameter (Strahl)",
     [](E& z) { return linienfelder_von(z.winkelhalbierende1_vorgaben); },
     objektart_winkelhalbierende1,
     {"wh1_form_setzen", "wh1_farbe_setzen", "wh1_dicke_setzen", "wh1_namen_anzeigen"},
     marke_folgt, true, false, nullptr},
    {12, "Winkel&halbierenden-Parameter (Gerade)",
     [](E& z) { return linienfelder_von(z.winkelhalbierende2_vorgaben); },
     objektart_winkelhalbierende2,
     {"wh2_form_setzen", "wh2_farbe_setzen", "wh2_dicke_setzen", "wh2_namen_anzeigen"},
     marke_folgt, true, false, nullptr},
};

}  // namespace

}  // namespace zirko::optionen

namespace zirko::kontext {

// Gives one point-kind row (intersection points, rank 3) and two line-kind rows (ranks 11 and 12),
// with no further submenus.
optionen::familie punkte_linien_optionen() {
  return {optionen::punktarten, optionen::linienarten, {}};
}

}  // namespace zirko::kontext
