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

constexpr menue_zeile k_zeilen[] = {
    {"rm_krform", "&Form", "rmkform_setzen", false},
    {"kfarbe1", "F&arbe", "rmkfarbe_setzen", false},
    {"kstrichbreite1", "&Strichbreite", "rmkform_setzen", false},
    {"kbeschriftung1", "Bes&chriftung", "rmkbeschriftung_setzen", false},
    trenner,
    {"rm_kna_ausgeben", "&Beschriftung anzeigen", "rmkna_ausgeben", true},
    {"rm_ksichtbar", "s&ichtbar", "rmksichtbar_setzen", true},
    {"rm_kaktiv", "ak&tiv", "rmkaktiv_setzen", true},
    trenner,
    {"rmkradius_angeben", "Radius a&ngeben", "rmkradius_setzen", false},
    {"rmkfestkreis_setzen", "fester Ra&dius", "rmk_festkreis_setzen", true},
    trenner,
    {"rm_krListe", "&Liste aller Kreise", "rmkrListe_anzeigen", false},
    trenner,
    {"MenuItem19", "schli&e\xDF" "en", nullptr, false},
};

constexpr menue_zeile ku_zeilen[] = {
    {"rm_kuFarbe", "F&arbe", "kufarbe_setzen", false},
    {"Strichbreite11", "&Strichbreite", "rmkudicke_setzen", false},
    {"Beschriftung1", "&Beschriftung", "rmkubeschriftung_setzen", false},
    trenner,
    {"rm_kuna_ausgeben", "Beschriftung anzeigen", "rmkunamen_ausgeben", true},
    {"rm_kusichtbar", "Kurve sichtbar", "rmkusichtbar_setzen", true},
    {"rm_kuaktiv", "Kurve aktiv", "rmkuaktiv_setzen", true},
    trenner,
    {"rm_KuListe", "&Liste aller Kurven", "rmkuliste_anzeigen", false},
    trenner,
    {"rm_ku_schliessen", "schlie\xDF" "en", nullptr, false},
};

constexpr menue_angaben menues[] = {
    {"pa_kontext_menu", false, pa_zeilen},
    {"k_kontext_menu", false, k_zeilen},
    {"ku_kontext_menu", false, ku_zeilen},
};

// --- Preparation ----------------------------------------------------------------------------

void pa_menue(const TParallele& pa, const kontext_art& a) {
  caption("rm_paform", namens_caption("rm_paform", pa.name()));
  caption("rm_pasichtbar", a.sichtbar);
  caption("rm_paaktiv", a.aktiv);
  caption("rmpafestabstand_setzen",
          pa.fester_abstand() ? "fester Abstan&d (" + zahl_text(pa.abstand()) + ")"
                              : std::string("fester Abstan&d"));
  marke("rm_pana_ausgeben", pa.beschriftung_sichtbar());
  marke("rm_pasichtbar", pa.sichtbar());
  marke("rm_paaktiv", pa.aktiv());
  marke("rmpafestabstand_setzen", pa.fester_abstand());
  frei("paAbstand_angeben", pa.fester_abstand());
}

void k_menue(const TKreis& k, const kontext_art& a) {
  caption("rm_krform", namens_caption("rm_krform", k.name()));
  caption("rm_ksichtbar", a.sichtbar);
  caption("rm_kaktiv", a.aktiv);
  caption("rmkfestkreis_setzen",
          k.fester_radius() ? "fester Ra&dius (" + zahl_text(k.radius()) + ")"
                            : std::string("fester Ra&dius"));
  marke("rm_kna_ausgeben", k.beschriftung_sichtbar());
  marke("rm_ksichtbar", k.sichtbar());
  marke("rm_kaktiv", k.aktiv());
  marke("rmkfestkreis_setzen", k.fester_radius());
  frei("rmkradius_angeben", k.fester_radius());
}

void ku_menue(const TKurve& k, const kontext_art&) {
  caption("rm_kuFarbe", namens_caption("rm_kuFarbe", k.name()));
  marke("rm_kuna_ausgeben", k.beschriftung_sichtbar());
  marke("rm_kusichtbar", k.sichtbar());
  marke("rm_kuaktiv", k.aktiv());
}

// --- The kinds' rows ------------------------------------------------------------------------

constexpr kontext_art arten[] = {
    art_zeile<TParallele, pa_menue>("pa_kontext_menu", "Parallele s&ichtbar",
                                    "Parallele ak&tiv", nullptr),
    art_zeile<TKreis, k_menue>("k_kontext_menu", "Kreis s&ichtbar", "Kreis ak&tiv", nullptr),
    art_zeile<TKurve, ku_menue>("ku_kontext_menu", nullptr, nullptr, nullptr),
};

// --- The commands --------------------------------------------------------------------------

void befehle(befehlstabelle& t) {
  // --- Circles ---
  t["rmkform_setzen"] = [](QAction&) { linienstil_von<TKreis>(); };
  t["rmkfarbe_setzen"] = [](QAction&) { linienfarbe_von<TKreis>(); };
  t["rmkbeschriftung_setzen"] = [](QAction&) {
    anwenden<TKreis>([](TKreis&, wahl<TKreis> w) {
      beschriftung_bearbeiten(w, objektart_kreis, platz_angepasst(200, 150));
    });
  };
  t["rmkna_ausgeben"] = [](QAction& a) {
    schalten<TKreis>(a, [](TKreis& k, bool an) { k.setze_beschriftung_sichtbar(an); });
  };
  t["rmksichtbar_setzen"] = [](QAction& a) {
    schalten<TKreis>(a, [](TKreis& k, bool an) { sichtbar_koppeln(k, an, "rm_kaktiv"); });
  };
  t["rmkaktiv_setzen"] = [](QAction& a) {
    schalten<TKreis>(a, [](TKreis& k, bool an) { aktiv_koppeln(k, an, "rm_ksichtbar"); });
  };
  t["rmkradius_setzen"] = [](QAction&) {
    anwenden<TKreis>([](TKreis& k, wahl<TKreis> w) {
      const auto v = wert_abfragen(zahl_text(k.radius()), "Kreisradius \xE4ndern",
                                   "Kreisradius", "Radius des Kreises", "Radius:",
                                   "festen Radius des Kreises eingeben",
                                   platz_angepasst(200, 150));
      if (!v) return;
      // A radius of zero or less leaves no circle: refused.
      if (*v <= 0) {
        klang::meldungston();
        return;
      }
      if (TKreis* q = w.holen()) q->setze_radius(static_cast<double>(*v));
      neu_zeichnen();
    });
  };
  t["rmk_festkreis_setzen"] = [](QAction& a) {
    schalten<TKreis>(a, [](TKreis& k, bool an) { k.setze_fester_radius(an); });
  };
  t["rmkrListe_anzeigen"] = [](QAction&) { liste_zeigen("TForm30"); };

  // --- Parallels ---
  t["rmpaform_setzen"] = [](QAction&) { linienstil_von<TParallele>(); };
  t["rmpafarbe_setzen"] = [](QAction&) { linienfarbe_von<TParallele>(); };
  t["rmpabeschriftung_setzen"] = [](QAction&) {
    anwenden<TParallele>([](TParallele&, wahl<TParallele> w) {
      beschriftung_bearbeiten(w, objektart_parallele, platz_angepasst(200, 150));
    });
  };
  t["rmpana_ausgeben"] = [](QAction& a) {
    schalten<TParallele>(a, [](TParallele& p, bool an) { p.setze_beschriftung_sichtbar(an); });
  };
  t["rmpasichtbar_setzen"] = [](QAction& a) {
    schalten<TParallele>(a,
                         [](TParallele& p, bool an) { sichtbar_koppeln(p, an, "rm_paaktiv"); });
  };
  t["rmpaAktiv_setzen"] = [](QAction& a) {
    schalten<TParallele>(a,
                         [](TParallele& p, bool an) { aktiv_koppeln(p, an, "rm_pasichtbar"); });
  };
  // The distance is signed (it gives the side); the dialog keeps it within -1500 ... 1500.
  t["rmpaAbstand_setzen"] = [](QAction&) {
    anwenden<TParallele>([](TParallele& p, wahl<TParallele> w) {
      const auto v = wert_abfragen(zahl_text(p.abstand()), "Abstand einer Parallelen \xE4ndern",
                                   "Abstand", "Abstand der Parallelen", "Abstand:",
                                   "festen Abstand der Parallelen eingeben", platz_angepasst(200, 150));
      if (!v) return;
      if (TParallele* q = w.holen()) q->setze_abstand(static_cast<double>(*v));
      neu_zeichnen();
    });
  };
  t["rmpa_festabstand_setzen"] = [](QAction& a) {
    schalten<TParallele>(a, [](TParallele& p, bool an) { p.setze_fester_abstand(an); });
  };
  t["rmpaListe_anzeigen"] = [](QAction&) { liste_zeigen("TForm29"); };

  // --- Curves ---
  t["kufarbe_setzen"] = [](QAction&) {
    objektfarbe<TKurve>(true, [](TKurve& k) { return k.farbe(); },
                        [](TKurve& k, farbwert c) { k.setze_farbe(c); });
  };
  // The width alone: curves keep no form of their own.
  t["rmkudicke_setzen"] = [](QAction&) {
    anwenden<TKurve>([](TKurve& k, wahl<TKurve> w) {
      linienstil_bearbeiten(
          objektart_implizite_kurve, einstellungen().kurven_vorgaben.stil, k.breite(),
          [w] { return w.holen() != nullptr; },
          [w](std::int32_t, std::int32_t b) {
            if (TKurve* q = w.holen()) q->setze_breite(b);
          });
    });
  };
  t["rmkubeschriftung_setzen"] = [](QAction&) {
    anwenden<TKurve>([](TKurve&, wahl<TKurve> w) {
      beschriftung_bearbeiten(w, objektart_implizite_kurve, platz_angepasst(200, 150));
    });
  };
  t["rmkunamen_ausgeben"] = [](QAction& a) {
    schalten<TKurve>(a, [](TKurve& k, bool an) { k.setze_beschriftung_sichtbar(an); });
  };
  t["rmkusichtbar_setzen"] = [](QAction& a) {
    schalten<TKurve>(a, [](TKurve& k, bool an) { sichtbar_koppeln(k, an, "rm_kuaktiv"); });
  };
  t["rmkuaktiv_setzen"] = [](QAction& a) {
    schalten<TKurve>(a, [](TKurve& k, bool an) { aktiv_koppeln(k, an, "rm_kusichtbar"); });
  };
  t["rmkuliste_anzeigen"] = [](QAction&) { liste_zeigen("TForm34"); };
}

}  // namespace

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
    {17, "&Kreis-Parameter", [](E& z) { return linienfelder_von(z.kreis_vorgaben); },
     objektart_kreis,
     {"kr_form_setzen", "kr_farbe_setzen", "kr_dicke_setzen", "krnamen_ausgeben"},
     folgt_marke, true, true, nullptr},
    // Curves keep no form of their own: no form item.
    {18, "Kurven-Parameter", [](E& z) { return linienfelder_von(z.kurven_vorgaben); },
     objektart_implizite_kurve,
     {nullptr, "ku_farbe_setzen", "ku_dicke_setzen", "kuna_ausgeben"},
     folgt_marke, false, false, nullptr},
};

}  // namespace

}  // namespace zirko::optionen

namespace zirko::kontext {

optionen::familie kreise_kurven_optionen() { return {{}, optionen::linienarten, {}}; }

}  // namespace zirko::kontext
