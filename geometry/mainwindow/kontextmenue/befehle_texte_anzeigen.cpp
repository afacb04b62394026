// The context menus of the text elements, the angle and length displays, the angle rays
// and the angle lines: their menus, their kinds' rows and their commands.
#include <cmath>
#include <numbers>
#include <string>

#include "common/kern/zahlformat.h"
#include "common/kern/zahltexte.h"
#include "geometry/dialogs/listen_editor.h"
#include "geometry/dialogs/text_dialog.h"
#include "geometry/dialogs/textrahmen_dialog.h"
#include "geometry/dialogs/wert_dialog.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/kontextmenue/geteilte_menues.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue_intern.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelstrahl.h"

namespace zirko::kontext {

namespace {

// --- The menus ----------------------------------------------------------------------------

constexpr menue_zeile te_zeilen[] = {
    {"rm_tetext", "&Text", "rm_text_eingabe", false},
    trenner,
    {"Breite_und_hoehe", "&Rahmenbreite und -h\xF6he", "rm_breite_und_hoehe_setzen", false},
    {"Rahmenform2", "Rahmen&form", "rm_Rahmenform_edit", false},
    {"Rahmenfarbe2", "Rahmenf&arbe", "rm_Rahmenfarbe_edit", false},
    {"Rahmenstrichbreite1", "Rahmen&strichbreite", "rm_Rahmenform_edit", false},
    {"Hintergrundfarbe2", "&Hintergrundfarbe", "rm_hintergrundfarbe_edit", false},
    {"rm_tetransparent", "&transparent", "rm_tetransparent_setzen", true},
    trenner,
    {"rm_rl_anzeigen", "Rahmen&linie anzeigen", "rm_Rahmen_setzen", true},
    {"rm_vl_anzeigen", "&Verbindungslinie anzeigen", "rm_verbindung_setzen", true},
    trenner,
    {"rm_tena_anzeigen", "&Beschriftung anzeigen", "rm_tebe_anzeigen", true},
    {"rm_tesichtbar", "Textelement s&ichtbar", "rm_tesichtbar_setzen", true},
    trenner,
    {"rm_teListe", "&Liste aller Textelemente", "rmteListe_anzeigen", false},
    trenner,
    {"schliessen4", "schli&e\xDF" "en", nullptr, false},
};

constexpr menue_zeile wi_zeilen[] = {
    {"rm_wiKomplement", "&Komplementwinkel zu 360\xB0", "rm_wikomplement_setzen", true},
    {"rm_wiNebenwinkel", "&Nebenwinkel", "rm_wiNebenwinkel_setzen", true},
    trenner,
    {"rm_wiRahmenradius", "&Rahmenradius", "rm_wiRahmenradiusClick", false},
    {"rm_wiRahmenform", "Rahmen&form", "rm_wiRahmenformClick", false},
    {"rm_wiRahmenstrichbreite", "Rahmen&strichbreite", "rm_wiRahmenstrichbreiteClick", false},
    {"rm_wiRahmenfarbe", "Rahmenf&arbe", "rm_wiRahmenfarbe_edit", false},
    {"rm_wiHintergrundfarbe", "&Hintergrundfarbe", "rm_wihintergrundfarbe_edit", false},
    {"rm_witransparent", "&transparent", "rm_witransparent_setzen", true},
    trenner,
    {"rm_rlwi_anzeigen", "Rahmen&linie anzeigen", "rm_rlwi_anzeigenClick", true},
    {"rm_vlwi_anzeigen", "&Verbindungslinie anzeigen", "rm_vlwi_anzeigenClick", true},
    trenner,
    {"rm_wina_anzeigen", "&Beschriftung anzeigen", "rm_wina_anzeigenClick", true},
    {"rm_wisichtbar", "Winkelanzeige s&ichtbar", "rm_wisichtbar_setzen", true},
    trenner,
    {"rm_wiListe", "&Liste aller Winkelanzeigen", "rmwiListe_anzeigen", false},
    trenner,
    {"schliessen7", "schli&e\xDF" "en", nullptr, false},
};

constexpr menue_zeile wis_zeilen[] = {
    {"rm_wisWinkelangeben", "&Winkel in \xB0", "rmwisWinkel_setzen", false},
    {"rm_wisKomp180", "&Richtungsumkehr", "rmwisKomp180_setzen", true},
    trenner,
    {"rm_wisform", "&Form", "rmwisform_setzen", false},
    {"rm_wisfarbe", "F&arbe", "rmwisfarbe_setzen", false},
    {"rm_wisstrichbreite", "&Strichbreite", "rmwisform_setzen", false},
    {"rm_wisbeschriftung", "Bes&chriftung", "rm_wisBeschriftung_setzen", false},
    trenner,
    {"rm_wisna_ausgeben", "&Beschriftung anzeigen", "rmwisna_ausgeben", true},
    {"rm_wisWi_ausgeben", "&Winkelangabe anzeigen", "rmwisWi_ausgeben", true},
    {"rm_wissichtbar", "s&ichtbar", "rmwisichtbar_setzen", true},
    {"rm_wisaktiv", "ak&tiv", "rmwisaktiv_setzen", true},
    trenner,
    {"rm_WisListe", "&Liste aller Winkelstrahlen", "rmwisliste_anzeigen", false},
    trenner,
    {"schliessen9", "schli&e\xDF" "en", nullptr, false},
};

// Texts and displays pop up in the wide box.
constexpr menue_angaben menues[] = {
    {"te_kontext_menu", true, te_zeilen},
    {"wi_kontext_menu", true, wi_zeilen},
    {"wis_kontext_menu", false, wis_zeilen},
};

// --- Preparation ----------------------------------------------------------------------------

void te_menue(const TTextelement& t, const kontext_art&) {
  caption("rm_tetext", namens_caption("rm_tetext", t.name()));
  marke("rm_rl_anzeigen", t.rahmenlinie_sichtbar());
  marke("rm_vl_anzeigen", t.verbindungslinie_sichtbar());
  marke("rm_tena_anzeigen", t.beschriftung_sichtbar());
  marke("rm_tesichtbar", t.sichtbar());
  marke("rm_tetransparent", t.transparent());
}

void wi_menue(const TWinkelelement& w, const kontext_art&) {
  caption("rm_wiKomplement", namens_caption("rm_wiKomplement", w.name()));
  marke("rm_wiKomplement", w.komplementwinkel());
  // The adjacent angle's mark too, so that its toggle inverts this display's own flag.
  marke("rm_wiNebenwinkel", w.nebenwinkel());
  marke("rm_rlwi_anzeigen", w.rahmenlinie_sichtbar());
  marke("rm_vlwi_anzeigen", w.verbindungslinie_sichtbar());
  marke("rm_wina_anzeigen", w.beschriftung_sichtbar());
  marke("rm_wisichtbar", w.sichtbar());
  marke("rm_witransparent", w.transparent());
}

// Angle rays and angle lines; only the ray's direction can be reversed.
template <class W, bool strahl>
void wis_menue(const W& w, const kontext_art& a) {
  caption("rm_wisWinkelangeben", winkel_angeben_caption(w.winkel(), w.name()));
  caption("rm_wisform", "&Form");
  caption("rm_wissichtbar", a.sichtbar);
  caption("rm_wisaktiv", a.aktiv);
  caption("rm_WisListe", a.liste);
  marke("rm_wisna_ausgeben", w.beschriftung_sichtbar());
  marke("rm_wissichtbar", w.sichtbar());
  marke("rm_wisaktiv", w.aktiv());
  // The angle text's mark too, so that its toggle inverts this object's own flag.
  marke("rm_wisWi_ausgeben", w.winkel_sichtbar());
  if constexpr (strahl) marke("rm_wisKomp180", w.richtungsumkehr());
  frei("rm_wisKomp180", strahl);
}

// --- The kinds' rows ------------------------------------------------------------------------

constexpr kontext_art arten[] = {
    art_zeile<TTextelement, te_menue>("te_kontext_menu", nullptr, nullptr, nullptr,
                                      rahmen_form<TTextelement>),
    art_zeile<TWinkelelement, wi_menue>("wi_kontext_menu", nullptr, nullptr, nullptr,
                                        rahmen_form<TWinkelelement>),
    art_zeile<TWinkelstrahl, wis_menue<TWinkelstrahl, true>>("wis_kontext_menu", "Winkelstrahl s&ichtbar", "Winkelstrahl ak&tiv",
        "&Liste aller Winkelstrahlen"),
    art_zeile<TWinkelgerade, wis_menue<TWinkelgerade, false>>("wis_kontext_menu", "Winkelgerade s&ichtbar", "Winkelgerade ak&tiv",
        "&Liste aller Winkelgeraden"),
};

// --- What the commands share ----------------------------------------------------------------

template <class F>
bool wis_alle(F&& f) {
  return anwenden<TWinkelstrahl, TWinkelgerade>(f);
}

void befehle(befehlstabelle& t) {
  // --- Text elements ---
  t["rm_text_eingabe"] = [](QAction&) {
    auto* d = dialog<Tform6>("Tform6");
    if (!d) return;
    anwenden<TTextelement>([d](TTextelement& te, wahl<TTextelement> w) {
      einstellungen_zustand& e = einstellungen();
      // An element without a first line offers the text typed last.
      if (!te.text()[0].empty()) e.textzeilen_eingabe = te.text();
      TTextVorgaben& v = e.textelement_vorgaben;
      const TTextVorgaben gemerkt = v;
      v.schriftgroesse = te.schriftgroesse();
      v.schriftfarbe = te.schriftfarbe();
      v.fett = te.fett();
      v.kursiv = te.kursiv();
      v.unterstrichen = te.unterstrichen();
      modal_zeigen(*d, platz_angepasst(250, 150));
      if (TTextelement* q = w.holen()) {
        q->setze_schriftgroesse(v.schriftgroesse);
        q->setze_schriftfarbe(v.schriftfarbe);
        q->setze_fett(v.fett);
        q->setze_kursiv(v.kursiv);
        q->setze_unterstrichen(v.unterstrichen);
        q->setze_text(e.textzeilen_eingabe);
      }
      v.schriftgroesse = gemerkt.schriftgroesse;
      v.schriftfarbe = gemerkt.schriftfarbe;
      v.fett = gemerkt.fett;
      v.kursiv = gemerkt.kursiv;
      v.unterstrichen = gemerkt.unterstrichen;
      neu_zeichnen();
    });
  };
  t["rm_breite_und_hoehe_setzen"] = [](QAction&) {
    auto* d = dialog<TForm13>("TForm13");
    if (!d) return;
    anwenden<TTextelement>([d](TTextelement& te, wahl<TTextelement> w) {
      const std::string l = te.beschriftung();
      d->bezeichnung = l;
      d->texte_setzen("Breite und H\xF6he des Textelementes " + l + " \xE4ndern",
                      "Breite und H\xF6he des Textelementes " + l,
                      "Wert der Breite des Textelementes " + l,
                      "Wert der H\xF6he des Textelementes " + l);
      d->rahmenbreite = te.rahmenbreite();
      d->rahmenhoehe = te.rahmenhoehe();
      modal_zeigen(*d, platz_angepasst(250, 150));
      if (TTextelement* q = w.holen()) {
        q->setze_rahmenbreite(d->rahmenbreite);
        q->setze_rahmenhoehe(d->rahmenhoehe);
      }
      neu_zeichnen();
    });
  };
  t["rm_Rahmenform_edit"] = [](QAction&) { rmsform_setzen(); };
  t["rm_Rahmenfarbe_edit"] = [](QAction&) {
    objektfarbe<TTextelement>(true, [](TTextelement& o) { return o.rahmenfarbe(); },
                              [](TTextelement& o, farbwert c) { o.setze_rahmenfarbe(c); });
  };
  t["rm_hintergrundfarbe_edit"] = [](QAction&) {
    objektfarbe<TTextelement>(true, [](TTextelement& o) { return o.hintergrundfarbe(); },
                              [](TTextelement& o, farbwert c) { o.setze_hintergrundfarbe(c); });
  };
  // Its mark flips even without a selection, as with every toggle of this menu.
  t["rm_tetransparent_setzen"] = [](QAction& a) {
    TTextelement* te = gewaehlt<TTextelement>();
    if (!te) return;
    te->setze_transparent(a.isChecked());
    neu_zeichnen();
  };
  t["rm_Rahmen_setzen"] = [](QAction& a) {
    schalten<TTextelement>(a,
                           [](TTextelement& o, bool an) { o.setze_rahmenlinie_sichtbar(an); });
  };
  t["rm_verbindung_setzen"] = [](QAction& a) {
    schalten<TTextelement>(
        a, [](TTextelement& o, bool an) { o.setze_verbindungslinie_sichtbar(an); });
  };
  t["rm_tebe_anzeigen"] = [](QAction& a) {
    schalten<TTextelement>(a,
                           [](TTextelement& o, bool an) { o.setze_beschriftung_sichtbar(an); });
  };
  t["rm_tesichtbar_setzen"] = [](QAction& a) {
    schalten<TTextelement>(a, [](TTextelement& o, bool an) { o.setze_sichtbar(an); });
  };
  t["rmteListe_anzeigen"] = [](QAction&) { liste_zeigen("TForm31"); };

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
    objektfarbe<TWinkelelement>(
        true, [](TWinkelelement& o) { return o.rahmenfarbe(); },
        [](TWinkelelement& o, farbwert c) { o.setze_rahmenfarbe(c); });
  };
  t["rm_wihintergrundfarbe_edit"] = [](QAction&) {
    objektfarbe<TWinkelelement>(
        true, [](TWinkelelement& o) { return o.hintergrundfarbe(); },
        [](TWinkelelement& o, farbwert c) { o.setze_hintergrundfarbe(c); });
  };
  anzeige_befehle<TWinkelelement>(t, "rm_witransparent_setzen", "rm_rlwi_anzeigenClick",
                                  "rm_vlwi_anzeigenClick", "rm_wina_anzeigenClick",
                                  "rm_wisichtbar_setzen");
  t["rmwiListe_anzeigen"] = [](QAction&) {
    if (gewaehlt<TWinkelelement>()) liste_zeigen("TForm35");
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
    if (!linienstil_von<TWinkelstrahl>()) linienstil_von<TWinkelgerade>();
  };
  // A cancelled colour dialog leaves the drawing alone.
  t["rmwisfarbe_setzen"] = [](QAction&) {
    if (!linienfarbe_von<TWinkelstrahl>()) linienfarbe_von<TWinkelgerade>();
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

}  // namespace

familie texte_anzeigen() { return {arten, menues, befehle}; }

}  // namespace zirko::kontext

// --- The kinds' "&Optionen" rows -------------------------------------------------------------

namespace zirko::optionen {

namespace {

using E = einstellungen_zustand;

// The default angle of new angle rays or lines, in degrees through the value dialog.
eintrag standardwinkel(std::string name, umgebung_zeiger u, feld<double> winkel, bool strahl) {
  return punkt("&Winkel in \xB0", std::move(name), [u, winkel, strahl](QAction&) {
    TForm12* d = u->wert_dialog ? u->wert_dialog() : nullptr;
    if (!d) return;
    double& w = winkel(einstellungen());
    const double grad = w * 180 / std::numbers::pi;
    d->wert = zahltext_grob(fix(grad, 1, 3)).substr(0, 25);
    if (strahl)
      d->texte_setzen("Winkel eines Winkelstrahls \xE4ndern", "Winkel in \xB0",
                      "Winkel des Winkelstrahls", "Winkel:",
                      "Winkel des Winkelstrahls in \xB0 eingeben");
    else
      d->texte_setzen("Winkel einer Winkelgeraden \xE4ndern", "Winkel in \xB0",
                      "Winkel der Winkelgeraden", "Winkel:",
                      "Winkel der Winkelgeraden in \xB0 eingeben");
    d->move(zeiger_platz(*d, 200, 150));
    d->exec();
    long double v = 0;
    winkel(einstellungen()) = zahl_umwandeln(d->wert, v)
                                  ? static_cast<double>(v) * std::numbers::pi / 180
                                  : std::numbers::pi / 4;
  });
}

// The default angle first and the angle text last, for angle rays and angle lines.
template <double E::*winkel, TWinkellinienVorgaben E::*satz, bool strahl>
void winkel_zusatz(eintrag& e, umgebung_zeiger u) {
  e.kinder.insert(e.kinder.begin(),
                  standardwinkel(strahl ? "wiswinkel_setzen" : "wigwinkel_setzen", u,
                                 [](E& z) -> double& { return z.*winkel; }, strahl));
  e.kinder.push_back(umschalter("Win&kelangabe anzeigen",
                                strahl ? "wiswinkel_ausgeben" : "wigwinkel_ausgeben", folgt_marke,
                                satzfeld(satz, &TWinkellinienVorgaben::winkel_sichtbar)));
}

// rank, title, record, kind code, item names (form, colour, width, label), label toggle,
// among all lines, separator before, further items
constexpr linienart_zeile linienarten[] = {
    {15, "Winkelstrahl-Parameter", [](E& z) { return linienfelder_von(z.winkelstrahl_vorgaben); },
     objektart_winkelstrahl,
     {"wis_form_setzen", "wis_farbe_setzen", "wis_dicke_setzen", "wisnamen_ausgeben"},
     folgt_marke, false, false,
     winkel_zusatz<&E::winkelstrahl_winkel, &E::winkelstrahl_vorgaben, true>},
    {16, "Winkelgeraden-Parameter",
     [](E& z) { return linienfelder_von(z.winkelgeraden_vorgaben); },
     objektart_winkelgerade,
     {"wig_form_setzen", "wig_farbe_setzen", "wig_dicke_setzen", "wignamen_ausgeben"},
     folgt_marke, false, false,
     winkel_zusatz<&E::winkelgeraden_winkel, &E::winkelgeraden_vorgaben, false>},
};

// --- Texts and displays ---

eintrag textelement(umgebung_zeiger u) {
  using R = TTextVorgaben;
  const auto satz = &E::textelement_vorgaben;
  std::vector<eintrag> k;
  k.push_back(punkt("Rahmen&breite und -h\xF6he", "breite_und_hoehe_setzen", [u](QAction&) {
    TForm13* d = u->textrahmen_dialog ? u->textrahmen_dialog() : nullptr;
    if (!d) return;
    TTextVorgaben& t = einstellungen().textelement_vorgaben;
    d->bezeichnung = "Text";
    d->texte_setzen("Breite und H\xF6he eines zuk\xFCnftigen Textelementes \xE4ndern",
                    "Breite und H\xF6he eines Textelementes",
                    "Wert der Breite eines Textelementes", "Wert der H\xF6he eines Textelementes");
    d->rahmenbreite = t.rahmenbreite;
    d->rahmenhoehe = t.rahmenhoehe;
    d->move(zeiger_platz(*d, 250, 150));
    d->exec();
    // Taken whatever button closed the dialog: "schli&eßen" gives back what went in.
    t.rahmenbreite = d->rahmenbreite;
    t.rahmenhoehe = d->rahmenhoehe;
  }));
  k.push_back(linienstil("Rahmen&form", "Rahmenform_edit", u, objektart_textelement));
  k.push_back(farbpaar("Rahmenf&arbe", "Rahmenfarbe_edit", u,
                       satzfeld(satz, &R::rahmenfarbe_standard), satzfeld(satz, &R::rahmenfarbe)));
  k.push_back(linienstil("Rahmen&strichbreite", "Rahmenstrichbreite_edit", u, objektart_textelement));
  k.push_back(farbpaar("&Hintergrundfarbe", "Hintergrundfarbe_edit", u,
                       satzfeld(satz, &R::hintergrundfarbe_standard),
                       satzfeld(satz, &R::hintergrundfarbe)));
  k.push_back(schrift("Schrifth&\xF6he", "schrift_hoehe_setzen", u,
                      {satzfeld(satz, &R::schriftgroesse), satzfeld(satz, &R::schriftfarbe),
                       satzfeld(satz, &R::fett), satzfeld(satz, &R::kursiv),
                       satzfeld(satz, &R::unterstrichen)},
                      false));
  k.push_back(farbpaar("&Schriftfarbe", "Schriftfarbe_edit", u,
                       satzfeld(satz, &R::schriftfarbe_standard), satzfeld(satz, &R::schriftfarbe)));
  k.push_back(umschalter("&Rahmenlinie anzeigen", "text_rl_ausgeben", marke_folgt,
                         satzfeld(satz, &R::rahmenlinie_sichtbar)));
  k.push_back(umschalter("&Verbindungslinie anzeigen", "text_vl_ausgeben", marke_folgt,
                         satzfeld(satz, &R::verbindungslinie_sichtbar)));
  k.push_back(umschalter("&transparent", "text_trans_ausgeben", marke_folgt,
                         satzfeld(satz, &R::transparent)));
  return untermenue("Te&xtelement-Parameter", std::move(k));
}

eintrag winkelanzeige(umgebung_zeiger u) {
  return anzeige("Winkelanzeige-Parameter", &E::winkelanzeige_vorgaben, objektart_winkelanzeige,
                 {"wi_", "wi_RahmenradiusClick", "wi_schrift_hoeheClick", "winkel_rl_ausgeben",
                  "winkel_vl_ausgeben", "winkel_trans_ausgeben"},
                 "&Verbindungslinie anzeigen", true, u);
}

// rank, submenu
constexpr untermenue_zeile weitere[] = {
    {19, textelement},
    {20, winkelanzeige},
};

}  // namespace

}  // namespace zirko::optionen

namespace zirko::kontext {

optionen::familie texte_anzeigen_optionen() {
  return {{}, optionen::linienarten, optionen::weitere};
}

}  // namespace zirko::kontext
