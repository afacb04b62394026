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
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "common/kern/zahltexte.h"
#include "geometry/dialogs/listen_editor.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/anschluss/optionen_zeilen.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue_intern.h"
#include "geometry/objects/objekt_basis.h"

namespace zirko::kontext {

// The menus "p_kontext_menu" and "s_kontext_menu" and the commands that serve kinds of
// several families: the point commands of every point menu, the computed points' toggles,
// the straight lines' commands. `kontextmenues_anlegen` builds them with the families.
// Each command acts on the first selected object among the kinds whose menu holds it
// (`arten_mit_befehl`), through that kind's `geteilte_teile`.
familie geteilte_menues();

// --- The trace -------------------------------------------------------------------------------

// A trace curve for the point named `name`; its name, or empty when it could not be
// registered. `betraege`: the step from the magnitudes of the two world extents.
std::string spurkurve_anlegen(const std::string& punktname, bool betraege);

// The trace of the point `p` (kept by `w`) goes on or off: on, a new trace curve records
// it.
template <class P>
void spur_umstellen(P& p, wahl<P> w, bool an, bool betraege) {
  p.setze_spur(an);
  if (!an) {
    p.setze_spurkurve("");
    return;
  }
  const std::string punkt = p.name();
  const std::string kurve = spurkurve_anlegen(punkt, betraege);
  if (P* q = w.holen()) q->setze_spurkurve(kurve);
}

// "&Spur ziehen" of a point: the object of the first selection `reihe` finds, then the
// shown list windows are refreshed (no redraw: the trace grows when the point moves).
// With no selection the mark goes back.
template <class Reihe>
void spur_schalten(QAction& a, Reihe reihe, bool betraege) {
  const bool an = a.isChecked();
  if (!reihe([&](auto& p, auto w) { spur_umstellen(p, w, an, betraege); })) {
    marke_zuruecknehmen(a);
    return;
  }
  listen_auffrischen();
}

// --- The rows --------------------------------------------------------------------------------

// The shared commands' share of T's kind: every part its class has something to act on.
// Which of them a kind takes part in, its menu says: a command asks the kinds whose menu
// holds it.
template <class T>
constexpr geteilte_teile geteilte_teile_von() {
  geteilte_teile g;
  if constexpr (std::derived_from<T, punkt_basis>) {
    g.punktform = [] {
      return anwenden<T>([](T& p, wahl<T> w) {
        punktstil_bearbeiten(
            art_von<T>(), p.stil(), [w] { return w.holen() != nullptr; },
            [w](std::int32_t stil) {
              if (T* q = w.holen()) q->setze_stil(stil);
            });
      });
    };
    g.punktfarbe = [] {
      return anwenden<T>([](T& p, wahl<T> w) {
        const auto c = farbe_waehlen(p.farbe());
        if (!c) return;
        if (T* q = w.holen()) q->setze_farbe(*c);
        neu_zeichnen();
      });
    };
    g.punktbeschriftung = [] {
      return anwenden<T>([](T&, wahl<T> w) {
        beschriftung_bearbeiten<beschriftung_weg::mit_namen>(w, art_von<T>(),
                                                             platz_angepasst(200, 150));
      });
    };
    g.koordinaten = [](bool an) {
      return anwenden<T>([an](T& p, wahl<T>) { p.setze_koordinaten_sichtbar(an); });
    };
    g.hilfslinien = [](bool an) {
      return anwenden<T>([an](T& p, wahl<T>) { p.setze_hilfslinien_sichtbar(an); });
    };
    g.spur = [](bool an) {
      return anwenden<T>([an](T& p, wahl<T> w) { spur_umstellen(p, w, an, false); });
    };
  }
  if constexpr (std::derived_from<T, linien_basis>) {
    g.linienbeschriftung = [] {
      return anwenden<T>([](T&, wahl<T> w) {
        beschriftung_bearbeiten(w, art_von<T>(), platz_angepasst(200, 150));
      });
    };
  }
  g.beschriftung_zeigen = [](bool an) {
    return anwenden<T>([an](T& o, wahl<T>) { o.setze_beschriftung_sichtbar(an); });
  };
  if constexpr (std::derived_from<T, strich_basis>) {
    g.sichtbar = [](bool an, std::string_view aktiv_punkt) {
      return anwenden<T>([&](T& o, wahl<T>) { sichtbar_koppeln(o, an, aktiv_punkt); });
    };
    g.aktiv = [](bool an, std::string_view sichtbar_punkt) {
      return anwenden<T>([&](T& o, wahl<T>) { aktiv_koppeln(o, an, sichtbar_punkt); });
    };
  }
  g.liste = [] { return anwenden<T>([](T&, wahl<T>) { liste_zeigen(fenstername<T>); }); };
  return g;
}

// The primer of a kind: `F` with the selected object, when there is one.
template <class T, void (*F)(const T&, const kontext_art&)>
bool wenn_gewaehlt(const kontext_art& a) {
  const T* o = gewaehlt<T>();
  if (!o) return false;
  F(*o, a);
  return true;
}

// The row of T's kind, primed by `F`, with its share of the shared commands.
template <class T, void (*F)(const T&, const kontext_art&)>
constexpr kontext_art art_zeile(const char* menue, const char* sichtbar, const char* aktiv,
                                const char* liste, bool (*linienform)() = nullptr,
                                bool (*linienfarbe)() = nullptr) {
  return {objektart_angaben<T>::nummer,
          menue,
          sichtbar,
          aktiv,
          liste,
          wenn_gewaehlt<T, F>,
          linienform,
          linienfarbe,
          geteilte_teile_von<T>()};
}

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
