// The context menus of the parallels, circles and curves: their menus, their kinds' rows
// and their commands.
#include "geometry/dialogs/listen_editor.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue_intern.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/parallele.h"
#include "platform/kern/klang.h"

namespace zirko::kontext {

namespace {

// --- The menus ----------------------------------------------------------------------------

constexpr menue_zeile pa_zeilen[] = {
    {"rm_paform", "&Form", "rmpaform_setzen", false},
    {"rm_paFarbe", "F&arbe", "rmpafarbe_setzen", false},
    {"rm_paStrichbreite", "&Strichbreite", "rmpaform_setzen", false},
    {"rm_paBeschriftung", "Bes&chriftung", "rmpabeschriftung_setzen", false},
    trenner,
    {"rm_pana_ausgeben", "&Beschriftung anzeigen", "rmpana_ausgeben", true},
    {"rm_pasichtbar", "s&ichtbar", "rmpasichtbar_setzen", true},
    {"rm_paaktiv", "ak&tiv", "rmpaAktiv_setzen", true},
    trenner,
    {"paAbstand_angeben", "Abstand a&ngeben", "rmpaAbstand_setzen", false},
    {"rmpafestabstand_setzen", "fester Abstan&d", "rmpa_festabstand_setzen", true},
    trenner,
    {"rm_paListe", "&Liste aller Parallelen", "rmpaListe_anzeigen", false},
    trenner,
    {"MenuItem26", "schli&e\xDF" "en", nullptr, false},
};

// The single menu is the parallels' menu, which does not use the wide box that texts and displays
// use. Its Strichbreite row runs the same command as Form.
constexpr menue_angaben menues[] = {
    {"pa_kontext_menu", false, pa_zeilen},
};

// --- Preparation ----------------------------------------------------------------------------

void pa_menue(const TParallele& pa, const kontext_art& a) {
  // The form row's caption is built from the parallel's name.
  caption("rm_paform", namens_caption("rm_paform", pa.name()));
  // The visible and active captions come from the kind's row below.
  caption("rm_pasichtbar", a.sichtbar);
  caption("rm_paaktiv", a.aktiv);
  // With a fixed distance the caption carries the value, as zahl_text writes it, in parentheses.
  // Otherwise it is the bare text.
  caption("rmpafestabstand_setzen",
          pa.fester_abstand() ? "fester Abstan&d (" + zahl_text(pa.abstand()) + ")"
                              : std::string("fester Abstan&d"));
  marke("rm_pana_ausgeben", pa.beschriftung_sichtbar());
  marke("rm_pasichtbar", pa.sichtbar());
  marke("rm_paaktiv", pa.aktiv());
  marke("rmpafestabstand_setzen", pa.fester_abstand());
  // The distance can be entered only while it is fixed.
  frei("paAbstand_angeben", pa.fester_abstand());
}

// --- The kinds' rows ------------------------------------------------------------------------

constexpr kontext_art arten[] = {
    art_zeile<TParallele, pa_menue>("pa_kontext_menu", "Parallele s&ichtbar",
                                    "Parallele ak&tiv", nullptr),
};

// --- The commands --------------------------------------------------------------------------

void befehle(befehlstabelle& t) {
  // --- Parallels ---
  t["rmpaform_setzen"] = [](QAction&) { linienstil_von<TParallele>(); };
  t["rmpafarbe_setzen"] = [](QAction&) { linienfarbe_von<TParallele>(); };
  t["rmpabeschriftung_setzen"] = [](QAction&) {
    // Only the selection handle w is passed on; the parallel itself is not used here.
    anwenden<TParallele>([](TParallele&, wahl<TParallele> w) {
      beschriftung_bearbeiten(w, objektart_parallele, platz_angepasst(200, 150));
    });
  };
  // Each toggle gives schalten the triggered item and a setter taking the on/off state.
  t["rmpana_ausgeben"] = [](QAction& a) {
    schalten<TParallele>(a, [](TParallele& p, bool an) { p.setze_beschriftung_sichtbar(an); });
  };
  t["rmpasichtbar_setzen"] = [](QAction& a) {
    // The visible toggle names the active row's item, and the active toggle below names the
    // visible row's.
    schalten<TParallele>(a,
                         [](TParallele& p, bool an) { sichtbar_koppeln(p, an, "rm_paaktiv"); });
  };
  t["rmpaAktiv_setzen"] = [](QAction& a) {
    schalten<TParallele>(a,
                         [](TParallele& p, bool an) { aktiv_koppeln(p, an, "rm_pasichtbar"); });
  };
  // The distance is signed (it gives the side); the dialog keeps it within -1500 ... 1500.
  t["rmpaAbstand_setzen"] = [](QAction&) {
    // Asks for the new distance, starting from the current one. An empty result changes and
    // redraws nothing.
    anwenden<TParallele>([](TParallele& p, wahl<TParallele> w) {
      const auto v = wert_abfragen(zahl_text(p.abstand()), "Abstand einer Parallelen \xE4ndern",
                                   "Abstand", "Abstand der Parallelen", "Abstand:",
                                   "festen Abstand der Parallelen eingeben", platz_angepasst(200, 150));
      if (!v) return;
      // The value is written through w.holen() rather than p. If that gives null nothing is set,
      // but the drawing is still redrawn.
      if (TParallele* q = w.holen()) q->setze_abstand(static_cast<double>(*v));
      neu_zeichnen();
    });
  };
  t["rmpa_festabstand_setzen"] = [](QAction& a) {
    schalten<TParallele>(a, [](TParallele& p, bool an) { p.setze_fester_abstand(an); });
  };
  // Opens the list window registered as TForm29, whether or not a parallel is selected.
  t["rmpaListe_anzeigen"] = [](QAction&) { liste_zeigen("TForm29"); };

}

}  // namespace

// Hands this file's kind rows, menus and command registration to the caller as one family.
familie kreise_kurven() { return {arten, menues, befehle}; }

}  // namespace zirko::kontext

// --- The kinds' "&Optionen" rows -------------------------------------------------------------

namespace zirko::optionen {

namespace {

using E = einstellungen_zustand;

// rank, title, record, kind code, item names (form, colour, width, label), label toggle,
// among all lines, separator before, further items
constexpr linienart_zeile linienarten[] = {
    {14, "P&arallelen-Parameter", [](E& z) { return linienfelder_von(z.parallelen_vorgaben); },
     objektart_parallele,
     {"Pa_form_setzen", "Pa_farbe_setzen", "Pa_dicke_setzen", "panamen_ausgeben"},
     folgt_marke, true, false, nullptr},
};

}  // namespace

}  // namespace zirko::optionen

namespace zirko::kontext {

// Gives only one line-kind row for the options menu: no point kinds and no further submenus.
optionen::familie kreise_kurven_optionen() { return {{}, optionen::linienarten, {}}; }

}  // namespace zirko::kontext
