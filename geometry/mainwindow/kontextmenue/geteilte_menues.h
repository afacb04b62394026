#pragma once
// What kinds of different families share in their context menus and "&Optionen" rows
// (private to the context menus and the kinds' family files, geometry/mainwindow/arten/):
// the menu of the computed points ("p_kontext_menu") and the menu of the straight lines
// ("s_kontext_menu") with the forms that prime them and build their kinds' rows, the
// trace, the display frames' commands, and the submenu of a display's "&Optionen" row.
// The two menus and every command that serves kinds of several families live in
// geteilte_menues.cpp (`geteilte_menues`); a family file's rows name the forms below.
#include <QAction>

#include <cmath>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "common/kern/zahltexte.h"
#include "geometry/dialogs/listen_editor.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/anschluss/optionen_zeilen.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue_intern.h"

namespace zirko::kontext {

// The menus "p_kontext_menu" and "s_kontext_menu" and the commands that serve kinds of
// several families: the point commands of every point menu, the computed points' toggles,
// the straight lines' commands. `kontextmenues_anlegen` builds them with the families.
familie geteilte_menues();

// --- The computed points' menu ---------------------------------------------------------------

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

// --- The straight lines' menu ----------------------------------------------------------------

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

// The row of a line kind other than the segment: the s menu, and its share of the shared
// line style and colour with its own style and colour.
template <class L>
constexpr kontext_art linien_zeile(const char* sichtbar, const char* aktiv,
                                   const char* liste) {
  return art_zeile<L, s_menue<L>>("s_kontext_menu", sichtbar, aktiv, liste, linienstil_von<L>,
                                  linienfarbe_von<L>);
}

// --- The trace -------------------------------------------------------------------------------

// A trace curve for the point named `name`; its name, or empty when it could not be
// registered. `betraege`: the step from the magnitudes of the two world extents.
std::string spurkurve_anlegen(const std::string& punktname, bool betraege);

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

// --- The frames of texts and displays ---------------------------------------------------------

// The kinds' share of the shared line style: their frames.
template <class R>
bool rahmen_form() {
  return anwenden<R>([](R& r, wahl<R> w) {
    linienstil_fuer(w, art_von<R>(), r.rahmenstil(), r.rahmenstrichbreite(),
                    [](R& q, std::int32_t s, std::int32_t b) {
                      q.setze_rahmenstil(s);
                      q.setze_rahmenstrichbreite(b);
                    });
  });
}

// The frame radius of a display: a whole number from 1 to 100; the redraw follows in any
// case.
template <class A>
void rahmenradius(const char* fenster_hinweis, const char* rahmen_hinweis,
                  const char* feld_hinweis) {
  anwenden<A>([&](A& o, wahl<A> w) {
    const auto v = wert_abfragen(zahltext_grob(std::to_string(o.rahmenradius())),
                                 fenster_hinweis, "Rahmenradius", rahmen_hinweis, "Radius:",
                                 feld_hinweis, platz_angepasst(200, 150));
    if (v && *v >= 1 && *v <= 100) {
      if (A* q = w.holen()) q->setze_rahmenradius(static_cast<std::int32_t>(std::trunc(*v)));
    }
    neu_zeichnen();
  });
}

// The toggles both display menus share.
template <class A>
void anzeige_befehle(befehlstabelle& t, const char* transparent, const char* rahmenlinie,
                     const char* verbindungslinie, const char* beschriftung,
                     const char* sichtbar) {
  const auto reihe = [](auto f) { return anwenden<A>(f); };
  t[transparent] = [reihe](QAction& a) {
    umschalten(a, reihe, [](A& o, bool an) { o.setze_transparent(an); });
  };
  t[rahmenlinie] = [reihe](QAction& a) {
    umschalten(a, reihe, [](A& o, bool an) { o.setze_rahmenlinie_sichtbar(an); });
  };
  t[verbindungslinie] = [reihe](QAction& a) {
    umschalten(a, reihe, [](A& o, bool an) { o.setze_verbindungslinie_sichtbar(an); });
  };
  t[beschriftung] = [reihe](QAction& a) {
    umschalten(a, reihe, [](A& o, bool an) { o.setze_beschriftung_sichtbar(an); });
  };
  // Displays have no activity: visibility alone.
  t[sichtbar] = [reihe](QAction& a) {
    umschalten(a, reihe, [](A& o, bool an) { o.setze_sichtbar(an); });
  };
}

}  // namespace zirko::kontext

namespace zirko::optionen {

// --- The displays' "&Optionen" submenus --------------------------------------------------------

// The frame radius of new angle or length displays: 1 to 100, the fraction cut off.
eintrag rahmenradius(std::string name, umgebung_zeiger u, feld<std::int32_t> radius, bool winkel);

// The item names of a display's submenu; `praefix` begins the handlers' names.
struct anzeigenamen {
  const char* praefix;
  const char *radius, *schrift;
  const char *rahmenlinie, *verbindungslinie, *transparent;
};

// The submenu of the angle or the length display: radius, frame, colours and font, then
// the three toggles.
template <class R>
eintrag anzeige(const char* titel, R einstellungen_zustand::*satz, std::int32_t art,
                const anzeigenamen& n, const char* verbindungslinie_caption, bool winkel,
                umgebung_zeiger u) {
  const std::string v = n.praefix;
  std::vector<eintrag> k;
  k.push_back(rahmenradius(n.radius, u, satzfeld(satz, &R::rahmenradius), winkel));
  k.push_back(linienstil("Rahmen&form", v + "RahmenformClick", u, art));
  k.push_back(farbpaar("Rahmenf&arbe", v + "RahmenfarbeClick", u,
                       satzfeld(satz, &R::rahmenfarbe_standard), satzfeld(satz, &R::rahmenfarbe)));
  k.push_back(linienstil("Rahmen&strichbreite", v + "RahmenstrichbreiteClick", u, art));
  k.push_back(farbpaar("&Hintergrundfarbe", v + "HintergrundfarbeClick", u,
                       satzfeld(satz, &R::hintergrundfarbe_standard),
                       satzfeld(satz, &R::hintergrundfarbe)));
  k.push_back(schrift("Schrifth&\xF6he", n.schrift, u,
                      {satzfeld(satz, &R::schriftgroesse), satzfeld(satz, &R::schriftfarbe),
                       satzfeld(satz, &R::fett), satzfeld(satz, &R::kursiv),
                       satzfeld(satz, &R::unterstrichen)},
                      false));
  k.push_back(farbpaar("Schr&iftfarbe", v + "SchriftfarbeClick", u,
                       satzfeld(satz, &R::schriftfarbe_standard), satzfeld(satz, &R::schriftfarbe)));
  k.push_back(umschalter("&Rahmenlinie anzeigen", n.rahmenlinie, marke_folgt,
                         satzfeld(satz, &R::rahmenlinie_sichtbar)));
  k.push_back(umschalter(verbindungslinie_caption, n.verbindungslinie, marke_folgt,
                         satzfeld(satz, &R::verbindungslinie_sichtbar)));
  k.push_back(umschalter("&transparent", n.transparent, marke_folgt,
                         satzfeld(satz, &R::transparent)));
  return untermenue(titel, std::move(k));
}

}  // namespace zirko::optionen
