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

constexpr menue_zeile spl_zeilen[] = {
    {"rm_splform", "Punkt&form", "rm_form_setzen", false},
    {"rm_splfarbe", "Punktf&arbe", "rm_farbe_setzen", false},
    {"rm_splbeschriftung", "Punktbes&chriftung", "rm_beschriftung_setzen", false},
    trenner,
    {"rm_splvlform", "F&orm der Verbindungslinie", "rmsform_setzen", false},
    {"rm_splvlfarbe", "Fa&rbe der Verbindungslinie", "rmsfarbe_setzen", false},
    {"rm_splvlbreite", "Strichbreite der Verbin&dungslinie", "rmsform_setzen", false},
    {"rm_vl_sichtbar", "&Verbindungslinie sichtbar", "rm_vlsichtbar_setzen", true},
    trenner,
    {"rm_splko_ausgeben", "&Koordinaten ausgeben", "rm_ko_ausgeben", true},
    {"rm_splhi_ausgeben", "&Hilfslinien ausgeben", "rm_hi_ausgeben", true},
    {"rm_splna_ausgeben", "&Beschriftung anzeigen", "rm_na_ausgeben", true},
    trenner,
    {"rm_spl_sichtbar", "s&ichtbar", "rm_sichtbar_setzen", true},
    {"rm_spl_aktiv", "ak&tiv", "rm_aktiv_setzen", true},
    trenner,
    {"rm_splspur_ziehen", "&Spur ziehen", "rmsplspurziehen_setzen", true},
    trenner,
    {"rm_splListe", "&Liste aller Spiegelpunkte", "rmsplliste_anzeigen", false},
    trenner,
    {"schliessen3", "schli&e\xDF" "en", nullptr, false},
};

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

constexpr menue_angaben menues[] = {
    {"spl_kontext_menu", false, spl_zeilen},
    {"w_kontext_menu", false, w_zeilen},
};

// --- Preparation ----------------------------------------------------------------------------

void spl_menue(const TSpiegelpunkt& p, const kontext_art&) {
  caption("rm_splform", namens_caption("rm_splform", p.name()));
  marke("rm_splko_ausgeben", p.koordinaten_sichtbar());
  marke("rm_splhi_ausgeben", p.hilfslinien_sichtbar());
  marke("rm_splna_ausgeben", p.beschriftung_sichtbar());
  marke("rm_spl_sichtbar", p.sichtbar());
  marke("rm_spl_aktiv", p.aktiv());
  marke("rm_splspur_ziehen", p.spur());
  marke("rm_vl_sichtbar", p.verbindungslinie_sichtbar());
}

// The angle bisectors; only the ray's direction can be reversed.
template <class W, bool richtung>
void w_menue(const W& w, const kontext_art& a) {
  caption("rm_wNebenwinkel_setzen", namens_caption("rm_wNebenwinkel_setzen", w.name()));
  caption("rm_wsichtbar", a.sichtbar);
  caption("rm_waktiv", a.aktiv);
  marke("rm_wna_ausgeben", w.beschriftung_sichtbar());
  marke("rm_wsichtbar", w.sichtbar());
  marke("rm_waktiv", w.aktiv());
  frei("rm_wrichtung_setzen", richtung);
}

// --- The kinds' share of the shared line style and colour ------------------------------------
// The lines take part with their own style and colour (`linienstil_von`, `linienfarbe_von`),
// the mirror point with its connecting line.

bool verbindungslinie_form() {
  return anwenden<TSpiegelpunkt>([](TSpiegelpunkt& p, wahl<TSpiegelpunkt> w) {
    linienstil_fuer(w, objektart_spiegel_verbindungslinie, p.verbindungslinie_stil(),
                    p.verbindungslinie_breite(),
                    [](TSpiegelpunkt& q, std::int32_t s, std::int32_t b) {
                      q.setze_verbindungslinie_stil(s);
                      q.setze_verbindungslinie_breite(b);
                    });
  });
}

bool verbindungslinie_farbe() {
  return anwenden<TSpiegelpunkt>([](TSpiegelpunkt& p, wahl<TSpiegelpunkt> w) {
    const auto c = farbe_waehlen(p.verbindungslinie_farbe());
    if (!c) return;
    if (TSpiegelpunkt* q = w.holen()) q->setze_verbindungslinie_farbe(*c);
    neu_zeichnen();
  });
}

// --- The kinds' rows ------------------------------------------------------------------------

using W1 = TWinkelhalbierende1;
using W2 = TWinkelhalbierende2;

constexpr kontext_art arten[] = {
    linien_zeile<TLotStrecke>("Lotstrecke s&ichtbar", "Lotstrecke ak&tiv",
                              "&Liste aller Lotstrecken"),
    art_zeile<TLotfusspunkt, p_menue<TLotfusspunkt>>("p_kontext_menu", "Lotfusspunkt s&ichtbar",
                                                     "Lotfusspunkt ak&tiv",
                                                     "&Liste aller Lotfusspunkte"),
    // (its active caption is spelt as its users know it)
    linien_zeile<TLotgerade>("Lotgerade s&ichtbar", "Logerade ak&tiv",
                             "&Liste aller Lotgeraden"),
    art_zeile<TSchnittpunkt, p_menue<TSchnittpunkt>>("p_kontext_menu", "Schnittpunkt s&ichtbar",
                                                     "Schnittpunkt ak&tiv",
                                                     "&Liste aller Schnittpunkte"),
    art_zeile<W1, w_menue<W1, true>>("w_kontext_menu", "Winkelhalbierende s&ichtbar",
                                     "Winkelhalbierende ak&tiv", nullptr),
    art_zeile<W2, w_menue<W2, false>>("w_kontext_menu", "Winkelhalbierende s&ichtbar",
                                      "Winkelhalbierende ak&tiv", nullptr),
    linien_zeile<TSenkrechte>("Senkrechte s&ichtbar", "Senkrechte ak&tiv",
                              "&Liste aller Senkrechten"),
    art_zeile<TSpiegelpunkt, spl_menue>("spl_kontext_menu", nullptr, nullptr, nullptr,
                                        verbindungslinie_form, verbindungslinie_farbe),
};

// --- What the commands share ----------------------------------------------------------------

template <class F>
bool w_alle(F&& f) {
  return anwenden<TWinkelhalbierende1, TWinkelhalbierende2>(f);
}

}  // namespace

namespace kontext {

namespace {

void befehle(befehlstabelle& t) {
  t["rm_vlsichtbar_setzen"] = [](QAction& a) {
    umschalten(a, [](auto f) { return anwenden<TSpiegelpunkt>(f); },
               [](TSpiegelpunkt& p, bool an) { p.setze_verbindungslinie_sichtbar(an); });
  };
  t["rmsplspurziehen_setzen"] = [](QAction& a) {
    spur_schalten(a, [](auto f) { return anwenden<TSpiegelpunkt>(f); }, true);
  };
  t["rmsplliste_anzeigen"] = [](QAction&) {
    if (gewaehlt<TSpiegelpunkt>()) liste_zeigen("TForm19");
  };

  // --- Angle bisectors ---
  t["rmwnebenwinkel_setzen"] = [](QAction&) {
    if (w_alle([](auto& w, auto) { w.schalte_nebenwinkel(); })) neu_zeichnen();
  };
  t["rmwrichtung_setzen"] = [](QAction&) {
    if (anwenden<TWinkelhalbierende1>([](auto& w, auto) { w.schalte_richtungsumkehr(); }))
      neu_zeichnen();
  };
  t["rmwform_setzen"] = [](QAction&) {
    if (!linienstil_von<TWinkelhalbierende1>()) linienstil_von<TWinkelhalbierende2>();
  };
  t["rmwfarbe_setzen"] = [](QAction&) {
    if (!linienfarbe_von<TWinkelhalbierende1>()) linienfarbe_von<TWinkelhalbierende2>();
  };
  t["rmwbeschriftung_setzen"] = [](QAction&) {
    w_alle([](auto& l, auto w) {
      beschriftung_bearbeiten(w, art_von<klasse_von<decltype(l)>>(), platz_angepasst(200, 150));
    });
  };
  t["rmwna_ausgeben"] = [](QAction& a) {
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
    if (gewaehlt<TWinkelhalbierende1>()) liste_zeigen("TForm26");
    else if (gewaehlt<TWinkelhalbierende2>()) liste_zeigen("TForm27");
  };
}

}  // namespace

familie punkte_linien() { return {arten, menues, befehle}; }

}  // namespace kontext

}  // namespace zirko

// --- The kinds' "&Optionen" rows -------------------------------------------------------------

namespace zirko::optionen {

namespace {

using E = einstellungen_zustand;

// The mirror point's submenu ends with its connecting line.
void verbindungslinie(eintrag& spl, umgebung_zeiger u) {
  const std::int32_t art = objektart_spiegel_verbindungslinie;
  spl.kinder.push_back(trenner());
  spl.kinder.push_back(linienstil("F&orm der Verbindungslinie", "vl_form_edit", u, art));
  spl.kinder.push_back(einzelfarbe("Fa&rbe der Verbindungslinie", "vl_farbe_edit", u,
                                   [](E& z) -> farbwert& {
                                     return z.spiegelpunkt_vorgaben.verbindungslinie_farbe;
                                   }));
  spl.kinder.push_back(linienstil("S&trichbreite der Verbindungslinie", "vl_breite_edit", u, art));
  spl.kinder.push_back(umschalter("Verbindungslinie an&zeigen", "vl_anzeigen", marke_folgt,
                                  [](E& z) -> bool& {
                                    return z.spiegelpunkt_vorgaben.verbindungslinie_sichtbar;
                                  }));
}

// rank, title, record, kind code, item names (form, colour, coordinates, help lines,
// label), further items
constexpr punktart_zeile punktarten[] = {
    {2, "Lot&fusspunkt-Parameter", [](E& z) { return punktfelder_von(z.lotfusspunkt_vorgaben); },
     objektart_lotfusspunkt,
     {"lfp_form_edit", "lfp_farbe_setzen", "lfpko_ausgeben", "lfphi_ausgeben", "lfpna_ausgeben"},
     nullptr},
    {3, "Sch&nittpunkt-Parameter", [](E& z) { return punktfelder_von(z.schnittpunkt_vorgaben); },
     objektart_schnittpunkt,
     {"sp_form_edit", "sp_farbe_setzen", "spko_ausgeben", "sphi_ausgeben", "spna_ausgeben"},
     nullptr},
    {4, "Spiegelp&unkt-Parameter", [](E& z) { return punktfelder_von(z.spiegelpunkt_vorgaben); },
     objektart_spiegelpunkt,
     {"spl_form_edit", "spl_farbe_setzen", "splko_ausgeben", "splhi_ausgeben", "splNa_ausgeben"},
     verbindungslinie},
};

// rank, title, record, kind code, item names (form, colour, width, label), label toggle,
// among all lines, separator before, further items
constexpr linienart_zeile linienarten[] = {
    {9, "&Lotstrecken-Parameter", [](E& z) { return linienfelder_von(z.lotstrecken_vorgaben); },
     objektart_lotstrecke,
     {"ls_form_setzen", "ls_farbe_setzen", "ls_dicke_setzen", "lstr_namen_ausgeben"},
     marke_folgt, true, false, nullptr},
    {10, "L&otgeraden-Parameter", [](E& z) { return linienfelder_von(z.lotgeraden_vorgaben); },
     objektart_lotgerade,
     {"lg_form_setzen", "lg_farbe_setzen", "lg_dicke_setzen", "lg_namen_ausgeben"},
     marke_folgt, true, false, nullptr},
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
    {13, "Senkre&chten-Parameter", [](E& z) { return linienfelder_von(z.senkrechten_vorgaben); },
     objektart_senkrechte,
     {"sr_form_setzen", "sr_farbe_setzen", "sr_dicke_setzen", "srnamen_ausgeben"},
     folgt_marke, true, false, nullptr},
};

}  // namespace

}  // namespace zirko::optionen

namespace zirko::kontext {

optionen::familie punkte_linien_optionen() {
  return {optionen::punktarten, optionen::linienarten, {}};
}

}  // namespace zirko::kontext
