// The menus and commands kinds of different families share: the computed points' menu,
// the straight lines' menu, the point commands of every point menu and the trace; and the
// frame radius item of the displays' "&Optionen" submenus.
#include "geometry/mainwindow/kontextmenue/geteilte_menues.h"

#include <cassert>
#include <cmath>
#include <memory>
#include <string_view>
#include <type_traits>

#include "common/kern/zahlformat.h"
#include "geometry/dialogs/wert_dialog.h"
#include "geometry/files/programm_helfer.h"
#include "geometry/mainwindow/anschluss/optionen.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/objects/kurve.h"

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

// A shared command: the kinds whose menu holds `befehl` are asked in hover order, and the
// first whose selection names an object acts on it through its piece `teil`; false when
// none does. A kind joins by its menu alone, so its class has that piece (the table test
// of the shared menus walks every kind).
template <class... A>
bool geteilt_anwenden(std::string_view befehl, bool (*geteilte_teile::*teil)(A...),
                      std::type_identity_t<A>... werte) {
  for (const kontext_art* a : arten_mit_befehl(befehl)) {
    const auto tun = a->geteilt.*teil;
    assert(tun && "a kind whose menu holds a shared command has its part");
    if (tun && tun(werte...)) return true;
  }
  return false;
}

// A toggle of the shared menus (`umschalten`): the object takes the item's new mark.
void geteilt_umschalten(QAction& a, std::string_view befehl, bool (*geteilte_teile::*teil)(bool)) {
  if (!geteilt_anwenden(befehl, teil, a.isChecked())) {
    marke_zuruecknehmen(a);
    return;
  }
  neu_zeichnen();
}

// Visible or active of the shared menus, coupled with the other item of the pair in the
// selected object's own menu, the one that runs `partner`.
void paar_umschalten(QAction& a, std::string_view befehl, std::string_view partner,
                     bool (*geteilte_teile::*teil)(bool, std::string_view)) {
  for (const kontext_art* k : arten_mit_befehl(befehl)) {
    const auto tun = k->geteilt.*teil;
    assert(tun && "a kind whose menu holds a shared command has its part");
    if (tun && tun(a.isChecked(), punkt_mit_befehl(k->menue, partner))) {
      neu_zeichnen();
      return;
    }
  }
  marke_zuruecknehmen(a);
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

void rm_form_setzen() { geteilt_anwenden("rm_form_setzen", &geteilte_teile::punktform); }

void rm_farbe_setzen() { geteilt_anwenden("rm_farbe_setzen", &geteilte_teile::punktfarbe); }

void rm_beschriftung_setzen() {
  geteilt_anwenden("rm_beschriftung_setzen", &geteilte_teile::punktbeschriftung);
}

namespace kontext {

namespace {

// Each command is entered under its handler name, which also picks the kinds it asks.
void befehle(befehlstabelle& t) {
  using g = geteilte_teile;
  const auto einmal = [&t](const char* befehl, bool (*g::*teil)()) {
    t[befehl] = [befehl, teil](QAction&) { geteilt_anwenden(befehl, teil); };
  };
  const auto schalter = [&t](const char* befehl, bool (*g::*teil)(bool)) {
    t[befehl] = [befehl, teil](QAction& a) { geteilt_umschalten(a, befehl, teil); };
  };
  const auto paar = [&t](const char* befehl, const char* partner,
                         bool (*g::*teil)(bool, std::string_view)) {
    t[befehl] = [befehl, partner, teil](QAction& a) { paar_umschalten(a, befehl, partner, teil); };
  };

  // --- Points ---
  t["rm_form_setzen"] = [](QAction&) { rm_form_setzen(); };
  t["rm_farbe_setzen"] = [](QAction&) { rm_farbe_setzen(); };
  t["rm_beschriftung_setzen"] = [](QAction&) { rm_beschriftung_setzen(); };
  schalter("rm_ko_ausgeben", &g::koordinaten);
  schalter("rm_hi_ausgeben", &g::hilfslinien);
  schalter("rm_na_ausgeben", &g::beschriftung_zeigen);
  paar("rm_sichtbar_setzen", "rm_aktiv_setzen", &g::sichtbar);
  paar("rm_aktiv_setzen", "rm_sichtbar_setzen", &g::aktiv);
  // No redraw: the trace grows when the point moves.
  t["rmpspurziehen_setzen"] = [](QAction& a) {
    if (!geteilt_anwenden("rmpspurziehen_setzen", &g::spur, a.isChecked())) {
      marke_zuruecknehmen(a);
      return;
    }
    listen_auffrischen();
  };
  einmal("rmpliste_anzeigen", &g::liste);

  // --- Lines ---
  t["rmsform_setzen"] = [](QAction&) { rmsform_setzen(); };
  t["rmsfarbe_setzen"] = [](QAction&) { rmsfarbe_setzen(); };
  einmal("rmsbeschriftung_setzen", &g::linienbeschriftung);
  schalter("rmsna_ausgeben", &g::beschriftung_zeigen);
  paar("rmssichtbar_setzen", "rmsaktiv_setzen", &g::sichtbar);
  paar("rmsaktiv_setzen", "rmssichtbar_setzen", &g::aktiv);
  einmal("rmsListe_anzeigen", &g::liste);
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
