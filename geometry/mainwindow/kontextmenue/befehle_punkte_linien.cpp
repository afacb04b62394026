// The commands of the point menus (midpoints, foot, intersection and mirror points, and
// the first four of the free point's), of the segment-like lines and of the angle
// bisectors.
#include "common/kern/zahltexte.h"
#include "geometry/dialogs/koordinaten_dialog.h"
#include "geometry/dialogs/punktstil_dialog.h"
#include "geometry/mainwindow/anschluss/optionen.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue_intern.h"
#include "geometry/objects/laengenelement.h"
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
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "platform/kern/klang.h"

namespace zirko {

using namespace kontext;

namespace {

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

void rmsform_setzen() {
  const auto nach_art = [](std::int32_t art, std::int32_t stil, std::int32_t breite, auto w,
                           auto geben) {
    linienstil_bearbeiten(
        art, stil, breite, [w] { return w.holen() != nullptr; },
        [w, geben](std::int32_t s, std::int32_t b) {
          if (auto* q = w.holen()) geben(*q, s, b);
        });
  };
  const auto linie = [&](auto& l, auto w) {
    nach_art(art_von<klasse_von<decltype(l)>>(), l.stil(), l.breite(), w,
             [](auto& q, std::int32_t s, std::int32_t b) {
               q.setze_stil(s);
               q.setze_breite(b);
             });
  };
  const auto rahmen = [&](auto& r, auto w) {
    nach_art(art_von<klasse_von<decltype(r)>>(), r.rahmenstil(), r.rahmenstrichbreite(), w,
             [](auto& q, std::int32_t s, std::int32_t b) {
               q.setze_rahmenstil(s);
               q.setze_rahmenstrichbreite(b);
             });
  };
  if (l_alle(linie)) return;
  if (anwenden<TTextelement>(rahmen)) return;
  if (anwenden<TSpiegelpunkt>([&](TSpiegelpunkt& p, auto w) {
        nach_art(objektart_spiegel_verbindungslinie, p.verbindungslinie_stil(),
                 p.verbindungslinie_breite(), w, [](TSpiegelpunkt& q, std::int32_t s, std::int32_t b) {
                   q.setze_verbindungslinie_stil(s);
                   q.setze_verbindungslinie_breite(b);
                 });
      }))
    return;
  anwenden<TWinkelelement, TLaengenelement>(rahmen);
}

void rmsfarbe_setzen() {
  const auto linie = [](auto& l, auto w) {
    const auto c = farbe_waehlen(l.farbe());
    if (!c) return;
    if (auto* q = w.holen()) q->setze_farbe(*c);
    neu_zeichnen();
  };
  if (l_alle(linie)) return;
  anwenden<TSpiegelpunkt>([](TSpiegelpunkt& p, auto w) {
    const auto c = farbe_waehlen(p.verbindungslinie_farbe());
    if (!c) return;
    if (auto* q = w.holen()) q->setze_verbindungslinie_farbe(*c);
    neu_zeichnen();
  });
}

namespace kontext {

void befehle_punkte_linien(befehlstabelle& t) {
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
    w_alle([](auto& l, auto w) {
      linienstil_bearbeiten(
          art_von<klasse_von<decltype(l)>>(), l.stil(), l.breite(),
          [w] { return w.holen() != nullptr; },
          [w](std::int32_t s, std::int32_t b) {
            if (auto* q = w.holen()) {
              q->setze_stil(s);
              q->setze_breite(b);
            }
          });
    });
  };
  t["rmwfarbe_setzen"] = [](QAction&) {
    w_alle([](auto& l, auto w) {
      const auto c = farbe_waehlen(l.farbe());
      if (!c) return;
      if (auto* q = w.holen()) q->setze_farbe(*c);
      neu_zeichnen();
    });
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

}  // namespace kontext

}  // namespace zirko
