// The menus and commands kinds of different families share: the computed points' menu,
// the straight lines' menu, the point commands of every point menu and the trace; and the
// frame radius item of the displays' "&Optionen" submenus.
#include "geometry/mainwindow/kontextmenue/geteilte_menues.h"

#include <cmath>
#include <memory>
#include <string_view>
#include <type_traits>

#include "common/kern/zahlformat.h"
#include "geometry/dialogs/punktstil_dialog.h"
#include "geometry/dialogs/wert_dialog.h"
#include "geometry/files/programm_helfer.h"
#include "geometry/mainwindow/anschluss/optionen.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/strecke.h"

namespace zirko {

using namespace kontext;

namespace {

// --- The menus ----------------------------------------------------------------------------

constexpr menue_zeile p_zeilen[] = {
    {"rm_pForm", "&Form", "rm_form_setzen", false},
    {"rm_pFarbe", "F&arbe", "rm_farbe_setzen", false},
    {"rm_pBeschriftung", "Bes&chriftung", "rm_beschriftung_setzen", false},
    trenner,
    {"rm_pko_ausgeben", "&Koordinaten ausgeben", "rm_ko_ausgeben", true},
    {"rm_phi_ausgeben", "&Hilfslinien darstellen", "rm_hi_ausgeben", true},
    {"rm_pna_ausgeben", "&Beschriftung anzeigen", "rm_na_ausgeben", true},
    trenner,
    {"rm_sichtbar", "s&ichtbar", "rm_sichtbar_setzen", true},
    {"rm_aktiv", "ak&tiv", "rm_aktiv_setzen", true},
    trenner,
    {"rm_pSpur_ziehen", "&Spur ziehen", "rmpspurziehen_setzen", true},
    trenner,
    {"rm_pliste", "&Liste aller Schnittpunkte", "rmpliste_anzeigen", false},
    trenner,
    {"schliessen2", "schli&e\xDF" "en", nullptr, false},
};

constexpr menue_zeile s_zeilen[] = {
    {"rm_sform_setzen", "&Form", "rmsform_setzen", false},
    {"rm_sfarbe", "F&arbe", "rmsfarbe_setzen", false},
    {"rm_sstrichbreite", "&Strichbreite", "rmsform_setzen", false},
    {"rm_sbeschriftung", "Bes&chriftung", "rmsbeschriftung_setzen", false},
    trenner,
    {"rm_sna_ausgeben", "&Beschriftung anzeigen", "rmsna_ausgeben", true},
    {"rm_ssichtbar", "s&ichtbar", "rmssichtbar_setzen", true},
    {"rm_saktiv", "ak&tiv", "rmsaktiv_setzen", true},
    trenner,
    {"rm_slaenge", "L\xE4nge a&ngeben", "slaenge_setzen", false},
    {"rm_sfest", "feste &L\xE4nge", "rmsfest_setzen", true},
    trenner,
    {"rm_sListe", "&Liste aller Strecken", "rmsListe_anzeigen", false},
    trenner,
    {"schliessen5", "schli&e\xDF" "en", nullptr, false},
};

constexpr menue_angaben menues[] = {
    {"p_kontext_menu", false, p_zeilen},
    {"s_kontext_menu", false, s_zeilen},
};

// --- What the commands share ----------------------------------------------------------------

// Point order with and without the free point, line order.
template <class F>
bool p_alle(F&& f) {
  return anwenden<TPunkt, TMittelpunkt, TLotfusspunkt, TSchnittpunkt, TSpiegelpunkt>(f);
}
template <class F>
bool p_ohne_frei(F&& f) {
  return anwenden<TMittelpunkt, TLotfusspunkt, TSchnittpunkt, TSpiegelpunkt>(f);
}
template <class F>
bool l_alle(F&& f) {
  return anwenden<TStrecke, TStrahl, TGerade, TMittelsenkrechte, TLotStrecke, TLotgerade,
                  TSenkrechte>(f);
}

// The visible and active items of a point's own menu.
template <class P>
std::string_view sichtbar_punkt() {
  return std::is_same_v<P, TSpiegelpunkt> ? "rm_spl_sichtbar" : "rm_sichtbar";
}
template <class P>
std::string_view aktiv_punkt() {
  return std::is_same_v<P, TSpiegelpunkt> ? "rm_spl_aktiv" : "rm_aktiv";
}

}  // namespace

std::string kontext::spurkurve_anlegen(const std::string& punktname, bool betraege) {
  einstellungen_zustand& e = einstellungen();
  // The curve takes the current curve colour; the next curve gets a new one.
  auto kurve = std::make_unique<TKurve>();
  TKurvenVorgaben& v = e.kurven_vorgaben;
  v.farbe = v.autofarbe ? zufallsfarbe(false) : v.farbe_standard;
  const std::string name = neuer_kurvenname();
  kurve->setze_name(name);
  double dx = (e.welt_xmax - e.welt_xmin) / 100;
  double dy = (e.welt_ymax - e.welt_ymin) / 100;
  if (betraege) {
    dx = std::fabs(dx);
    dy = std::fabs(dy);
  }
  konstruktion().spur_schrittweite = (dx + dy) / 2;
  kurve->setze_schrittweite(konstruktion().spur_schrittweite);
  kurve->setze_kurvenart(objektart_spurkurve);
  kurve->setze_term("");
  kurve->setze_spurpunkt(punktname);
  if (!TKurve::eintragen(kurve, objektart_spurkurve)) return {};
  return text_kuerzen(name, name_laenge);
}

// --- Commands the list editors use too --------------------------------------------------------

void rm_form_setzen() {
  TForm3* d = dialog<TForm3>("TForm3");
  if (!d) return;
  p_alle([&](auto& p, auto w) {
    punktstil_fuer_objekt(
        *d, art_von<klasse_von<decltype(p)>>(), p.stil(), [w] { return w.holen() != nullptr; },
        [w](std::int32_t stil) {
          if (auto* q = w.holen()) q->setze_stil(stil);
        });
    neu_zeichnen();
  });
}

void rm_farbe_setzen() {
  p_alle([](auto& p, auto w) {
    const auto c = farbe_waehlen(p.farbe());
    if (!c) return;
    if (auto* q = w.holen()) q->setze_farbe(*c);
    neu_zeichnen();
  });
}

void rm_beschriftung_setzen() {
  p_alle([](auto& p, auto w) {
    beschriftung_bearbeiten<beschriftung_weg::mit_namen>(w, art_von<klasse_von<decltype(p)>>(),
                                                         platz_angepasst(200, 150));
  });
}

namespace kontext {

namespace {

void befehle(befehlstabelle& t) {
  // --- Points ---
  t["rm_form_setzen"] = [](QAction&) { rm_form_setzen(); };
  t["rm_farbe_setzen"] = [](QAction&) { rm_farbe_setzen(); };
  t["rm_beschriftung_setzen"] = [](QAction&) { rm_beschriftung_setzen(); };
  t["rm_ko_ausgeben"] = [](QAction& a) {
    umschalten(a, [](auto f) { return p_ohne_frei(f); },
               [](auto& p, bool an) { p.setze_koordinaten_sichtbar(an); });
  };
  t["rm_hi_ausgeben"] = [](QAction& a) {
    umschalten(a, [](auto f) { return p_ohne_frei(f); },
               [](auto& p, bool an) { p.setze_hilfslinien_sichtbar(an); });
  };
  t["rm_na_ausgeben"] = [](QAction& a) {
    umschalten(a, [](auto f) { return p_ohne_frei(f); },
               [](auto& p, bool an) { p.setze_beschriftung_sichtbar(an); });
  };
  t["rm_sichtbar_setzen"] = [](QAction& a) {
    umschalten(a, [](auto f) { return p_ohne_frei(f); }, [](auto& p, bool an) {
      sichtbar_koppeln(p, an, aktiv_punkt<klasse_von<decltype(p)>>());
    });
  };
  t["rm_aktiv_setzen"] = [](QAction& a) {
    umschalten(a, [](auto f) { return p_ohne_frei(f); }, [](auto& p, bool an) {
      aktiv_koppeln(p, an, sichtbar_punkt<klasse_von<decltype(p)>>());
    });
  };
  t["rmpspurziehen_setzen"] = [](QAction& a) {
    spur_schalten(
        a, [](auto f) { return anwenden<TMittelpunkt, TLotfusspunkt, TSchnittpunkt>(f); },
        false);
  };
  t["rmpliste_anzeigen"] = [](QAction&) {
    if (gewaehlt<TMittelpunkt>())
      liste_zeigen(fenstername<TMittelpunkt>);
    else if (gewaehlt<TLotfusspunkt>())
      liste_zeigen(fenstername<TLotfusspunkt>);
    else if (gewaehlt<TSchnittpunkt>())
      liste_zeigen(fenstername<TSchnittpunkt>);
  };

  // --- Lines ---
  t["rmsform_setzen"] = [](QAction&) { rmsform_setzen(); };
  t["rmsfarbe_setzen"] = [](QAction&) { rmsfarbe_setzen(); };
  t["rmsbeschriftung_setzen"] = [](QAction&) {
    l_alle([](auto& l, auto w) {
      beschriftung_bearbeiten(w, art_von<klasse_von<decltype(l)>>(), platz_angepasst(200, 150));
    });
  };
  t["rmsna_ausgeben"] = [](QAction& a) {
    umschalten(a, [](auto f) { return l_alle(f); },
               [](auto& l, bool an) { l.setze_beschriftung_sichtbar(an); });
  };
  t["rmssichtbar_setzen"] = [](QAction& a) {
    umschalten(a, [](auto f) { return l_alle(f); },
               [](auto& l, bool an) { sichtbar_koppeln(l, an, "rm_saktiv"); });
  };
  t["rmsaktiv_setzen"] = [](QAction& a) {
    umschalten(a, [](auto f) { return l_alle(f); },
               [](auto& l, bool an) { aktiv_koppeln(l, an, "rm_ssichtbar"); });
  };
  t["rmsListe_anzeigen"] = [](QAction&) {
    if (gewaehlt<TStrecke>())
      liste_zeigen(fenstername<TStrecke>);
    else if (gewaehlt<TStrahl>())
      liste_zeigen(fenstername<TStrahl>);
    else if (gewaehlt<TGerade>())
      liste_zeigen(fenstername<TGerade>);
    else if (gewaehlt<TMittelsenkrechte>())
      liste_zeigen(fenstername<TMittelsenkrechte>);
    else if (gewaehlt<TLotStrecke>())
      liste_zeigen(fenstername<TLotStrecke>);
    else if (gewaehlt<TLotgerade>())
      liste_zeigen(fenstername<TLotgerade>);
    else if (gewaehlt<TSenkrechte>())
      liste_zeigen(fenstername<TSenkrechte>);
  };
}

}  // namespace

familie geteilte_menues() { return {{}, menues, befehle}; }

}  // namespace kontext

}  // namespace zirko

// --- The displays' "&Optionen" submenus ----------------------------------------------------------

namespace zirko::optionen {

eintrag rahmenradius(std::string name, umgebung_zeiger u, feld<std::int32_t> radius, bool winkel) {
  return punkt("Rahmenradi&us", std::move(name), [u, radius, winkel](QAction&) {
    TForm12* d = u->wert_dialog ? u->wert_dialog() : nullptr;
    if (!d) return;
    d->wert = zahltext_grob(std::to_string(radius(einstellungen())));
    if (winkel)
      d->texte_setzen("Rahmenradius bei Winkelanzeige \xE4ndern", "Rahmenradius",
                      "Radius des Winkelelement-Rahmens", "Radius:",
                      "Radius des Winkelelement-Rahmens eingeben");
    else
      d->texte_setzen("Rahmenradius bei L\xE4ngenanzeige \xE4ndern", "Rahmenradius",
                      "Radius des L\xE4ngenelement-Rahmens", "Radius:",
                      "Radius des L\xE4ngenelement-Rahmens eingeben");
    d->move(zeiger_platz(*d, 200, 150));
    d->exec();
    long double v = 0;
    if (zahl_umwandeln(d->wert, v) && v >= 1 && v <= 100)
      radius(einstellungen()) = static_cast<std::int32_t>(v);
  });
}

}  // namespace zirko::optionen
