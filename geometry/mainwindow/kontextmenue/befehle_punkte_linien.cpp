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

constexpr menue_zeile pp_zeilen[] = {
    {"rm_ppwerte", "Koordinaten&werte", "rm_pwerte_setzen", false},
    trenner,
    {"MenuItem4", "&Form", "rm_form_setzen", false},
    {"MenuItem6", "F&arbe", "rm_farbe_setzen", false},
    {"MenuItem8", "Bes&chriftung", "rm_beschriftung_setzen", false},
    trenner,
    {"rm_ppko_ausgeben", "&Koordinaten ausgeben", "rmppko_ausgeben", true},
    {"rm_pphi_ausgeben", "&Hilfslinien darstellen", "rmpphi_ausgeben", true},
    {"rm_ppna_ausgeben", "&Beschriftung anzeigen", "rmppna_ausgeben", true},
    trenner,
    {"rm_pp_sichtbar", "s&ichtbar", "rmppsichtbar_setzen", true},
    {"rm_pp_aktiv", "ak&tiv", "rmppaktiv_setzen", true},
    trenner,
    {"rm_ppspur_ziehen", "&Spur ziehen", "rmppspurziehen_setzen", true},
    trenner,
    {"rm_pp_fixiert", "fi&xiert", "rmppfixiert_setzen", true},
    {"rm_pp_gebunden", "geb&unden", "rmppgebunden_setzen", true},
    {"rm_pp_linie", "bi&nden an Linienobjekt", "rmpplinie_setzen", false},
    trenner,
    {"rm_ppListe", "&Liste aller Punkte", "rmppliste_anzeigen", false},
    trenner,
    {"schliessen1", "schli&e\xDF" "en", nullptr, false},
};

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
    {"pp_kontext_menu", false, pp_zeilen}, {"p_kontext_menu", false, p_zeilen},
    {"spl_kontext_menu", false, spl_zeilen}, {"s_kontext_menu", false, s_zeilen},
    {"w_kontext_menu", false, w_zeilen},
};

// --- Preparation ----------------------------------------------------------------------------

void pp_menue(const TPunkt& p, const kontext_art& a) {
  caption("rm_ppwerte", namens_caption("rm_ppwerte", p.name()));
  caption("rm_pp_sichtbar", a.sichtbar);
  caption("rm_pp_aktiv", a.aktiv);
  caption("rm_pp_linie", p.gebunden() ? "binden an Linienobjekt (" + p.gebunden_an() + ")"
                                      : std::string("binden an Linienobjekt"));
  marke("rm_ppko_ausgeben", p.koordinaten_sichtbar());
  marke("rm_pphi_ausgeben", p.hilfslinien_sichtbar());
  marke("rm_ppna_ausgeben", p.beschriftung_sichtbar());
  marke("rm_pp_sichtbar", p.sichtbar());
  marke("rm_pp_aktiv", p.aktiv());
  marke("rm_pp_gebunden", p.gebunden());
  marke("rm_pp_fixiert", p.fixiert());
  marke("rm_ppspur_ziehen", p.spur());
}

// The p menu of the midpoints, foot and intersection points.
template <class P>
void p_menue(const P& p, const kontext_art& a) {
  caption("rm_pForm", namens_caption("rm_pForm", p.name()));
  caption("rm_sichtbar", a.sichtbar);
  caption("rm_aktiv", a.aktiv);
  caption("rm_pliste", a.liste);
  marke("rm_pko_ausgeben", p.koordinaten_sichtbar());
  marke("rm_phi_ausgeben", p.hilfslinien_sichtbar());
  marke("rm_pna_ausgeben", p.beschriftung_sichtbar());
  marke("rm_sichtbar", p.sichtbar());
  marke("rm_aktiv", p.aktiv());
  marke("rm_pSpur_ziehen", p.spur());
}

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

// The s menu for a line kind other than the segment: no fixed length.
template <class L>
void s_menue(const L& l, const kontext_art& a) {
  caption("rm_sform_setzen", namens_caption("rm_sform_setzen", l.name()));
  caption("rm_ssichtbar", a.sichtbar);
  caption("rm_saktiv", a.aktiv);
  caption("rm_sfest", "feste &L\xE4nge");
  caption("rm_sListe", a.liste);
  marke("rm_sna_ausgeben", l.beschriftung_sichtbar());
  marke("rm_ssichtbar", l.sichtbar());
  marke("rm_saktiv", l.aktiv());
  marke("rm_sfest", false);
  frei("rm_sfest", false);
  frei("rm_slaenge", false);
}

void strecke_menue(const TStrecke& s, const kontext_art& a) {
  caption("rm_sform_setzen", namens_caption("rm_sform_setzen", s.name()));
  caption("rm_ssichtbar", a.sichtbar);
  caption("rm_saktiv", a.aktiv);
  caption("rm_sListe", a.liste);
  marke("rm_sna_ausgeben", s.beschriftung_sichtbar());
  marke("rm_ssichtbar", s.sichtbar());
  marke("rm_saktiv", s.aktiv());
  // Only a free end (name letter "P") can be pulled to a fixed length.
  const bool freies_ende = s.punkt1().starts_with('P') || s.punkt2().starts_with('P');
  const bool fest = freies_ende && s.feste_laenge();
  marke("rm_sfest", fest);
  frei("rm_sfest", freies_ende);
  caption("rm_sfest", fest ? "feste &L\xE4nge (" + kontext::zahl_text(s.laenge()) + ")"
                           : std::string("feste &L\xE4nge"));
  frei("rm_slaenge", fest);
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

template <class L>
constexpr kontext_art linien_zeile(const char* sichtbar, const char* aktiv,
                                   const char* liste) {
  return art_zeile<L, s_menue<L>>("s_kontext_menu", sichtbar, aktiv, liste, linienstil_von<L>,
                                  linienfarbe_von<L>);
}

constexpr kontext_art arten[] = {
    art_zeile<TPunkt, pp_menue>("pp_kontext_menu", "Punkt s&ichtbar", "Punkt ak&tiv", nullptr),
    art_zeile<TStrecke, strecke_menue>("s_kontext_menu", "Strecke s&ichtbar", "Strecke ak&tiv",
                                       "&Liste aller Strecken", linienstil_von<TStrecke>,
                                       linienfarbe_von<TStrecke>),
    linien_zeile<TStrahl>("Strahl s&ichtbar", "Strahl ak&tiv", "&Liste aller Strahlen"),
    linien_zeile<TGerade>("Gerade s&ichtbar", "Gerade ak&tiv", "&Liste aller Geraden"),
    linien_zeile<TMittelsenkrechte>("Mittelsenkrechte s&ichtbar", "Mittelsenkrechte ak&tiv",
                                    "&Liste aller Mittelsenkrechten"),
    art_zeile<TMittelpunkt, p_menue<TMittelpunkt>>("p_kontext_menu", "Mittelpunkt s&ichtbar",
                                                   "Mittelpunkt ak&tiv",
                                                   "&Liste aller Mittelpunkte"),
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

// Point order with and without the free point, line order, bisector order.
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
template <class F>
bool w_alle(F&& f) {
  return anwenden<TWinkelhalbierende1, TWinkelhalbierende2>(f);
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

// A trace curve for the point named `name`; its name, or empty when it could not be
// registered. `betraege`: the step from the magnitudes of the two world extents.
std::string spurkurve_anlegen(const std::string& punktname, bool betraege) {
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

// "&Spur ziehen" of a computed point.
template <class Reihe>
void spur_schalten(QAction& a, Reihe reihe, bool betraege) {
  const bool an = a.isChecked();
  const bool gefunden = reihe([&](auto& p, auto w) {
    p.setze_spur(an);
    if (!an) {
      p.setze_spurkurve("");
      return;
    }
    const std::string punkt = p.name();
    const std::string kurve = spurkurve_anlegen(punkt, betraege);
    if (auto* q = w.holen()) q->setze_spurkurve(kurve);
  });
  if (!gefunden) {
    marke_zuruecknehmen(a);
    return;
  }
  listen_auffrischen();
}

// What the binding pick needs of the window: the mode text in status panel 0.
class binde_umgebung : public maus_umgebung {
 public:
  explicit binde_umgebung(TForm1& f) : form_(f) {}
  void fuss_anzeige(std::string_view text) override { form_.fuss_anzeige(text); }
  void werkzeug_beenden() override {}
  void ok_anzeige() override { form_.ok_anzeige(); }
  void neuzeichnen() override { neu_zeichnen(); }
  void listenfenster_aktualisieren(std::string_view) override {
    form_.listenfenster_aktualisieren();
  }
  void verschieben_beginnen() override {}
  void paintbox_zeiger(std::int32_t) override {}
  void bildschirm_zeiger(std::int32_t) override {}
  void statusfeld(int panel, std::string_view text) override {
    if (form_.fuss) form_.fuss->text_setzen(panel, text);
  }
  void blinkuhr_stoppen() override {}
  void rueckgaengig_freigeben() override {}
  void kontextmenue(std::int32_t, std::int32_t) override {}
  void textdialog() override {}

 private:
  TForm1& form_;
};

}  // namespace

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
  t["rm_pwerte_setzen"] = [](QAction&) {
    auto* d = dialog<TForm10>("TForm10");
    if (!d) return;
    anwenden<TPunkt>([d](TPunkt& p, wahl<TPunkt> w) {
      einstellungen().dialog_objektart = objektart_punkt;
      d->beschriftung = p.beschriftung();
      d->x = p.x();
      d->y = p.y();
      modal_zeigen(*d, platz_angepasst(200, 100));
      // The dialog leaves x and y as they were unless OK took valid numbers; the point is
      // moved either way (a fixed point stays, a bound one goes onto its carrier).
      if (TPunkt* q = w.holen()) q->verschieben(d->x, d->y);
      neu_zeichnen();
    });
  };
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
  t["rm_vlsichtbar_setzen"] = [](QAction& a) {
    umschalten(a, [](auto f) { return anwenden<TSpiegelpunkt>(f); },
               [](TSpiegelpunkt& p, bool an) { p.setze_verbindungslinie_sichtbar(an); });
  };
  t["rmpspurziehen_setzen"] = [](QAction& a) {
    spur_schalten(
        a, [](auto f) { return anwenden<TMittelpunkt, TLotfusspunkt, TSchnittpunkt>(f); },
        false);
  };
  t["rmsplspurziehen_setzen"] = [](QAction& a) {
    spur_schalten(a, [](auto f) { return anwenden<TSpiegelpunkt>(f); }, true);
  };
  t["rmpliste_anzeigen"] = [](QAction&) {
    if (gewaehlt<TMittelpunkt>()) liste_zeigen("TForm16");
    else if (gewaehlt<TLotfusspunkt>()) liste_zeigen("TForm17");
    else if (gewaehlt<TSchnittpunkt>()) liste_zeigen("TForm18");
  };
  t["rmsplliste_anzeigen"] = [](QAction&) {
    if (gewaehlt<TSpiegelpunkt>()) liste_zeigen("TForm19");
  };

  // --- Free points (after their first four) ---
  t["rmppko_ausgeben"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { p.setze_koordinaten_sichtbar(an); });
  };
  t["rmpphi_ausgeben"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { p.setze_hilfslinien_sichtbar(an); });
  };
  t["rmppna_ausgeben"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { p.setze_beschriftung_sichtbar(an); });
  };
  t["rmppsichtbar_setzen"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { sichtbar_koppeln(p, an, "rm_pp_aktiv"); });
  };
  t["rmppaktiv_setzen"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { aktiv_koppeln(p, an, "rm_pp_sichtbar"); });
  };
  t["rmppfixiert_setzen"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { p.setze_fixiert(an); });
  };
  t["rmppgebunden_setzen"] = [](QAction& a) {
    schalten<TPunkt>(a, [](TPunkt& p, bool an) { p.setze_gebunden(an); });
  };
  // Without a selected point not even the mark changes; no redraw (the trace grows when
  // the point moves).
  t["rmppspurziehen_setzen"] = [](QAction& a) {
    TPunkt* p = gewaehlt<TPunkt>();
    if (!p) {
      marke_zuruecknehmen(a);
      return;
    }
    const bool an = a.isChecked();
    p->setze_spur(an);
    if (an) {
      const std::int32_t i = auswahl_von<TPunkt>();
      const std::string kurve = spurkurve_anlegen(p->name(), true);
      if (TPunkt* q = schritte::objekt_bei<TPunkt>(i)) q->setze_spurkurve(kurve);
    } else {
      p->setze_spurkurve("");
    }
    listen_auffrischen();
  };
  t["rmpplinie_setzen"] = [](QAction&) {
    TForm1* f = fenster();
    if (!f || !gewaehlt<TPunkt>()) return;
    binde_umgebung u(*f);
    binden_vorbereiten(u, auswahl_von<TPunkt>());
  };
  t["rmppliste_anzeigen"] = [](QAction&) {
    if (TForm1* f = fenster()) listenfenster_umschalten(*f, "TForm15");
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
  // No redraw: the length takes effect with the next move of an end point.
  t["rmsfest_setzen"] = [](QAction& a) {
    TStrecke* s = gewaehlt<TStrecke>();
    if (!s) {
      marke_zuruecknehmen(a);
      return;
    }
    s->setze_feste_laenge(a.isChecked());
  };
  t["slaenge_setzen"] = [](QAction&) {
    anwenden<TStrecke>([](TStrecke& s, wahl<TStrecke> w) {
      const auto v = wert_abfragen(zahl_text(s.laenge()), "L\xE4nge einer Strecke \xE4ndern",
                                   "Streckenl\xE4nge", "feste L\xE4nge der Strecke",
                                   "L\xE4nge:", "feste L\xE4nge der Strecke eingeben",
                                   platz_angepasst(200, 150));
      if (!v) return;
      // A length of zero or less would fold the segment onto one point: refused.
      if (*v <= 0) {
        klang::meldungston();
        return;
      }
      if (TStrecke* q = w.holen()) q->setze_laenge(static_cast<double>(*v));
      neu_zeichnen();
    });
  };
  t["rmsListe_anzeigen"] = [](QAction&) {
    if (gewaehlt<TStrecke>()) liste_zeigen("TForm20");
    else if (gewaehlt<TStrahl>()) liste_zeigen("TForm21");
    else if (gewaehlt<TGerade>()) liste_zeigen("TForm22");
    else if (gewaehlt<TMittelsenkrechte>()) liste_zeigen("TForm23");
    else if (gewaehlt<TLotStrecke>()) liste_zeigen("TForm24");
    else if (gewaehlt<TLotgerade>()) liste_zeigen("TForm25");
    else if (gewaehlt<TSenkrechte>()) liste_zeigen("TForm28");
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
    {0, "&Punkt-Parameter", [](E& z) { return punktfelder_von(z.punkt_vorgaben); },
     objektart_punkt,
     {"punktform_edit", "punkt_farbe_setzen", "pko_ausgeben", "phi_ausgeben", "puna_ausgeben"},
     nullptr},
    {1, "&Mittelpunkt-Parameter", [](E& z) { return punktfelder_von(z.mittelpunkt_vorgaben); },
     objektart_mittelpunkt,
     {"mp_form_edit", "mp_farbe_setzen", "mpko_ausgeben", "mphi_ausgeben",
      "mpu_namen_ausgeben"},
     nullptr},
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
    {5, "&Strecken-Parameter", [](E& z) { return linienfelder_von(z.strecken_vorgaben); },
     objektart_strecke,
     {"str_form_setzen", "str_farbe_setzen", "str_dicke_setzen", "str_namen_ausgeben"},
     marke_folgt, true, false, nullptr},
    {6, "S&trahl-Parameter", [](E& z) { return linienfelder_von(z.strahl_vorgaben); },
     objektart_strahl,
     {"stra_form_edit", "stra_farbe_setzen", "stra_dicke_setzen", "stra_namen_ausgeben"},
     marke_folgt, true, false, nullptr},
    {7, "&Geraden-Parameter", [](E& z) { return linienfelder_von(z.geraden_vorgaben); },
     objektart_gerade,
     {"g_form_setzen", "g_farbe_setzen", "g_dicke_setzen", "ge_namen_ausgeben"},
     marke_folgt, true, false, nullptr},
    {8, "M&ittelsenkrechten-Parameter",
     [](E& z) { return linienfelder_von(z.mittelsenkrechten_vorgaben); },
     objektart_mittelsenkrechte,
     {"ms_form_setzen", "ms_farbe_setzen", "ms_dicke_setzen", "msnamen_ausgeben"},
     marke_folgt, true, false, nullptr},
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
