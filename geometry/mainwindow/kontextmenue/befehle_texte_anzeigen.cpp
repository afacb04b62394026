// The commands of the angle and length display menus, of the angle ray and angle line
// menu, and the text element's "&transparent".
#include <cmath>
#include <numbers>
#include <string>

#include "common/kern/zahltexte.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue_intern.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelstrahl.h"

namespace zirko::kontext {

namespace {

template <class F>
bool wis_alle(F&& f) {
  return anwenden<TWinkelstrahl, TWinkelgerade>(f);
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

// A display colour: taken on OK; the redraw follows in any case.
template <class A, class Holen, class Setzen>
void anzeigefarbe(Holen holen, Setzen setzen) {
  anwenden<A>([&](A& o, wahl<A> w) {
    if (const auto c = farbe_waehlen(holen(o))) {
      if (A* q = w.holen()) setzen(*q, *c);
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

}  // namespace

void befehle_texte_anzeigen(befehlstabelle& t) {
  // The text element's background (the other text element commands are with the circles).
  // Its mark flips even without a selection, as with every toggle of that menu.
  t["rm_tetransparent_setzen"] = [](QAction& a) {
    TTextelement* te = gewaehlt<TTextelement>();
    if (!te) return;
    te->setze_transparent(a.isChecked());
    neu_zeichnen();
  };

  // --- Angle displays ---
  const auto wi = [](auto f) { return anwenden<TWinkelelement>(f); };
  t["rm_wikomplement_setzen"] = [wi](QAction& a) {
    umschalten(a, wi, [](TWinkelelement& o, bool an) { o.setze_komplementwinkel(an); });
  };
  t["rm_wiNebenwinkel_setzen"] = [wi](QAction& a) {
    umschalten(a, wi, [](TWinkelelement& o, bool an) { o.setze_nebenwinkel(an); });
  };
  t["rm_wiRahmenradiusClick"] = [](QAction&) {
    rahmenradius<TWinkelelement>("Rahmenradius bei Winkelanzeige \xE4ndern",
                                 "Radius des Winkelelement-Rahmens",
                                 "Radius des Winkelelement-Rahmens eingeben");
  };
  t["rm_wiRahmenformClick"] = [](QAction&) { rmsform_setzen(); };
  t["rm_wiRahmenstrichbreiteClick"] = [](QAction&) { rmsform_setzen(); };
  t["rm_wiRahmenfarbe_edit"] = [](QAction&) {
    anzeigefarbe<TWinkelelement>([](TWinkelelement& o) { return o.rahmenfarbe(); },
                                 [](TWinkelelement& o, farbwert c) { o.setze_rahmenfarbe(c); });
  };
  t["rm_wihintergrundfarbe_edit"] = [](QAction&) {
    anzeigefarbe<TWinkelelement>(
        [](TWinkelelement& o) { return o.hintergrundfarbe(); },
        [](TWinkelelement& o, farbwert c) { o.setze_hintergrundfarbe(c); });
  };
  anzeige_befehle<TWinkelelement>(t, "rm_witransparent_setzen", "rm_rlwi_anzeigenClick",
                                  "rm_vlwi_anzeigenClick", "rm_wina_anzeigenClick",
                                  "rm_wisichtbar_setzen");
  t["rmwiListe_anzeigen"] = [](QAction&) {
    if (gewaehlt<TWinkelelement>()) liste_zeigen("TForm35");
  };

  // --- Length displays ---
  t["rm_laRahmenradiusClick"] = [](QAction&) {
    rahmenradius<TLaengenelement>("Rahmenradius bei L\xE4ngenanzeige \xE4ndern",
                                  "Radius des L\xE4ngenelement-Rahmens",
                                  "Radius des L\xE4ngenelement-Rahmens eingeben");
  };
  t["Rahmenform3Click"] = [](QAction&) { rmsform_setzen(); };
  t["Rahmenstrichbreite2Click"] = [](QAction&) { rmsform_setzen(); };
  t["rm_laRahmenfarbeClick"] = [](QAction&) {
    anzeigefarbe<TLaengenelement>([](TLaengenelement& o) { return o.rahmenfarbe(); },
                                  [](TLaengenelement& o, farbwert c) { o.setze_rahmenfarbe(c); });
  };
  t["rm_laHintergrundfarbeClick"] = [](QAction&) {
    anzeigefarbe<TLaengenelement>(
        [](TLaengenelement& o) { return o.hintergrundfarbe(); },
        [](TLaengenelement& o, farbwert c) { o.setze_hintergrundfarbe(c); });
  };
  anzeige_befehle<TLaengenelement>(t, "rm_latransparentClick", "rm_rlla_anzeigenClick",
                                   "rm_vlla_anzeigenClick", "rm_lana_anzeigenClick",
                                   "rm_lasichtbarClick");
  t["rmLaListe_anzeigen"] = [](QAction&) {
    if (gewaehlt<TLaengenelement>()) liste_zeigen("TForm36");
  };

  // --- Angle rays and angle lines (the ray first) ---
  t["rmwisWinkel_setzen"] = [](QAction&) {
    wis_alle([](auto& o, auto w) {
      const bool strahl = std::is_same_v<klasse_von<decltype(o)>, TWinkelstrahl>;
      const auto v = wert_abfragen(
          zahl_text(o.winkel() / std::numbers::pi * 180),
          strahl ? "Winkel eines Winkelstrahls \xE4ndern" : "Winkel einer Winkelgeraden \xE4ndern",
          "Winkel in \xB0", strahl ? "Winkel des Winkelstrahls" : "Winkel der Winkelgeraden",
          "Winkel:",
          strahl ? "Winkel des Winkelstrahls in \xB0 eingeben"
                 : "Winkel der Winkelgeraden in \xB0 eingeben",
          platz_angepasst(200, 150));
      if (!v) return;
      if (auto* q = w.holen()) q->setze_winkel(static_cast<double>(*v / 180 * std::numbers::pi_v<long double>));
      neu_zeichnen();
    });
  };
  const auto wis = [](auto f) { return wis_alle(f); };
  t["rmwisKomp180_setzen"] = [wis](QAction& a) {
    umschalten(a, wis, [](auto& o, bool an) { o.setze_richtungsumkehr(an); });
  };
  t["rmwisform_setzen"] = [](QAction&) {
    wis_alle([](auto& o, auto w) {
      linienstil_bearbeiten(
          art_von<klasse_von<decltype(o)>>(), o.stil(), o.breite(),
          [w] { return w.holen() != nullptr; },
          [w](std::int32_t s, std::int32_t b) {
            if (auto* q = w.holen()) {
              q->setze_stil(s);
              q->setze_breite(b);
            }
          });
    });
  };
  // A cancelled colour dialog leaves the drawing alone.
  t["rmwisfarbe_setzen"] = [](QAction&) {
    wis_alle([](auto& o, auto w) {
      const auto c = farbe_waehlen(o.farbe());
      if (!c) return;
      if (auto* q = w.holen()) q->setze_farbe(*c);
      neu_zeichnen();
    });
  };
  t["rm_wisBeschriftung_setzen"] = [](QAction&) {
    wis_alle([](auto& o, auto w) {
      beschriftung_bearbeiten(w, art_von<klasse_von<decltype(o)>>(), platz_angepasst(200, 150));
    });
  };
  t["rmwisna_ausgeben"] = [wis](QAction& a) {
    umschalten(a, wis, [](auto& o, bool an) { o.setze_beschriftung_sichtbar(an); });
  };
  t["rmwisWi_ausgeben"] = [wis](QAction& a) {
    umschalten(a, wis, [](auto& o, bool an) { o.setze_winkel_sichtbar(an); });
  };
  t["rmwisichtbar_setzen"] = [wis](QAction& a) {
    umschalten(a, wis, [](auto& o, bool an) { sichtbar_koppeln(o, an, "rm_wisaktiv"); });
  };
  t["rmwisaktiv_setzen"] = [wis](QAction& a) {
    umschalten(a, wis, [](auto& o, bool an) { aktiv_koppeln(o, an, "rm_wissichtbar"); });
  };
  // The only list item that opens while a construction tool is on.
  t["rmwisliste_anzeigen"] = [](QAction&) {
    if (gewaehlt<TWinkelstrahl>()) liste_zeigen("TForm37", true);
    else if (gewaehlt<TWinkelgerade>()) liste_zeigen("TForm38", true);
  };
}

}  // namespace zirko::kontext
