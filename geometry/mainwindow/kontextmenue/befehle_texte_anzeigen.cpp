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

// Komplement and Nebenwinkel are checkable rows. The frame form and frame stroke width rows have
// their own command names, but both run rmsform_setzen.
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

// Texts and displays pop up in the wide box.
constexpr menue_angaben menues[] = {
    {"te_kontext_menu", true, te_zeilen},
    {"wi_kontext_menu", true, wi_zeilen},
};

// --- Preparation ----------------------------------------------------------------------------

void te_menue(const TTextelement& t, const kontext_art&) {
  // The kind rows give no captions, so this sets only the text row's caption and the marks; the
  // kind row argument is unused.
  caption("rm_tetext", namens_caption("rm_tetext", t.name()));
  marke("rm_rl_anzeigen", t.rahmenlinie_sichtbar());
  marke("rm_vl_anzeigen", t.verbindungslinie_sichtbar());
  marke("rm_tena_anzeigen", t.beschriftung_sichtbar());
  marke("rm_tesichtbar", t.sichtbar());
  marke("rm_tetransparent", t.transparent());
}

void wi_menue(const TWinkelelement& w, const kontext_art&) {
  // The complement row, the first, carries the display's name in its caption.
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

// --- The kinds' rows ------------------------------------------------------------------------

constexpr kontext_art arten[] = {
    art_zeile<TTextelement, te_menue>("te_kontext_menu", nullptr, nullptr, nullptr,
                                      rahmen_form<TTextelement>),
    art_zeile<TWinkelelement, wi_menue>("wi_kontext_menu", nullptr, nullptr, nullptr,
                                        rahmen_form<TWinkelelement>),
};

// Registers the commands of both menus under the names the rows above give.
void befehle(befehlstabelle& t) {
  // --- Text elements ---
  t["rm_text_eingabe"] = [](QAction&) {
    // The text dialog is looked up by its name; if it is absent, the command does nothing.
    auto* d = dialog<Tform6>("Tform6");
    if (!d) return;
    anwenden<TTextelement>([d](TTextelement& te, wahl<TTextelement> w) {
      einstellungen_zustand& e = einstellungen();
      // An element without a first line offers the text typed last.
      if (!te.text()[0].empty()) e.textzeilen_eingabe = te.text();
      // The dialog is read back through the defaults record. So the element's font settings are
      // copied into it first, and the defaults are saved in gemerkt to be put back afterwards.
      TTextVorgaben& v = e.textelement_vorgaben;
      const TTextVorgaben gemerkt = v;
      v.schriftgroesse = te.schriftgroesse();
      v.schriftfarbe = te.schriftfarbe();
      v.fett = te.fett();
      v.kursiv = te.kursiv();
      v.unterstrichen = te.unterstrichen();
      // After the modal dialog, the edited values are read from v and from textzeilen_eingabe.
      modal_zeigen(*d, platz_angepasst(250, 150));
      // The results go through w.holen(). When it gives null the element stays as it was, but the
      // defaults are restored and the drawing is redrawn all the same.
      if (TTextelement* q = w.holen()) {
        q->setze_schriftgroesse(v.schriftgroesse);
        q->setze_schriftfarbe(v.schriftfarbe);
        q->setze_fett(v.fett);
        q->setze_kursiv(v.kursiv);
        q->setze_unterstrichen(v.unterstrichen);
        q->setze_text(e.textzeilen_eingabe);
      }
      // Only the five font fields are put back. textzeilen_eingabe keeps the text just edited,
      // which is how an element without a first line is offered the text typed last.
      v.schriftgroesse = gemerkt.schriftgroesse;
      v.schriftfarbe = gemerkt.schriftfarbe;
      v.fett = gemerkt.fett;
      v.kursiv = gemerkt.kursiv;
      v.unterstrichen = gemerkt.unterstrichen;
      neu_zeichnen();
    });
  };
  t["rm_breite_und_hoehe_setzen"] = [](QAction&) {
    // The frame dialog is filled with the element's label and its current width and height. Its
    // values are written back whatever button closed it; as the options entry below notes,
    // "schließen" gives back what went in.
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
  // Frame form and frame stroke width share this command.
  t["rm_Rahmenform_edit"] = [](QAction&) { rmsform_setzen(); };
  t["rm_Rahmenfarbe_edit"] = [](QAction&) {
    // Each colour command passes objektfarbe a getter and a setter for the one colour it edits.
    objektfarbe<TTextelement>(true, [](TTextelement& o) { return o.rahmenfarbe(); },
                              [](TTextelement& o, farbwert c) { o.setze_rahmenfarbe(c); });
  };
  t["rm_hintergrundfarbe_edit"] = [](QAction&) {
    objektfarbe<TTextelement>(true, [](TTextelement& o) { return o.hintergrundfarbe(); },
                              [](TTextelement& o, farbwert c) { o.setze_hintergrundfarbe(c); });
  };
  // Its mark flips even without a selection, as with every toggle of this menu.
  t["rm_tetransparent_setzen"] = [](QAction& a) {
    // Without a selected text element, nothing is set or redrawn.
    TTextelement* te = gewaehlt<TTextelement>();
    if (!te) return;
    // A checkable QAction has already flipped its checked state when it is triggered, so isChecked
    // gives the new value.
    te->setze_transparent(a.isChecked());
    neu_zeichnen();
  };
  // The remaining toggles go through schalten with a setter taking the on/off state.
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
  // Opens the text elements' list window whether or not an element is selected.
  t["rmteListe_anzeigen"] = [](QAction&) { liste_zeigen("TForm31"); };

  // --- Angle displays ---
  const auto wi = [](auto f) { return anwenden<TWinkelelement>(f); };
  t["rm_wikomplement_setzen"] = [wi](QAction& a) {
    // The complement and adjacent-angle toggles set the flags whose marks wi_menue shows.
    umschalten(a, wi, [](TWinkelelement& o, bool an) { o.setze_komplementwinkel(an); });
  };
  t["rm_wiNebenwinkel_setzen"] = [wi](QAction& a) {
    umschalten(a, wi, [](TWinkelelement& o, bool an) { o.setze_nebenwinkel(an); });
  };
  // Supplies the dialog title, label and prompt for the radius; the rest is left to rahmenradius.
  t["rm_wiRahmenradiusClick"] = [](QAction&) {
    rahmenradius<TWinkelelement>("Rahmenradius bei Winkelanzeige \xE4ndern",
                                 "Radius des Winkelelement-Rahmens",
                                 "Radius des Winkelelement-Rahmens eingeben");
  };
  // Form and stroke width of the frame share rmsform_setzen, as they do for text elements.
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
  // The names are those of the transparent, frame line, connection line, label and visible rows,
  // in menu order.
  anzeige_befehle<TWinkelelement>(t, "rm_witransparent_setzen", "rm_rlwi_anzeigenClick",
                                  "rm_vlwi_anzeigenClick", "rm_wina_anzeigenClick",
                                  "rm_wisichtbar_setzen");
  t["rmwiListe_anzeigen"] = [](QAction&) {
    // Unlike the text elements' list, this one opens only while an angle display is selected.
    if (gewaehlt<TWinkelelement>()) liste_zeigen("TForm35");
  };

}

}  // namespace

// Hands this file's kind rows, menus and command registration to the caller as one family.
familie texte_anzeigen() { return {arten, menues, befehle}; }

}  // namespace zirko::kontext

// --- The kinds' "&Optionen" rows -------------------------------------------------------------

namespace zirko::optionen {

namespace {

using E = einstellungen_zustand;

// --- Texts and displays ---

eintrag textelement(umgebung_zeiger u) {
  using R = TTextVorgaben;
  // satz points at the text defaults record inside the settings. satzfeld pairs it with a field
  // pointer, so each entry below is bound to one field of that record.
  const auto satz = &E::textelement_vorgaben;
  std::vector<eintrag> k;
  // This entry edits the defaults for elements yet to be made, not a selected element.
  k.push_back(punkt("Rahmen&breite und -h\xF6he", "breite_und_hoehe_setzen", [u](QAction&) {
    // The dialog comes from the environment's factory. Without a factory, or when the factory
    // gives null, nothing happens.
    TForm13* d = u->textrahmen_dialog ? u->textrahmen_dialog() : nullptr;
    if (!d) return;
    TTextVorgaben& t = einstellungen().textelement_vorgaben;
    // The label is fixed to "Text", as there is no element to name.
    d->bezeichnung = "Text";
    d->texte_setzen("Breite und H\xF6he eines zuk\xFCnftigen Textelementes \xE4ndern",
                    "Breite und H\xF6he eines Textelementes",
                    "Wert der Breite eines Textelementes", "Wert der H\xF6he eines Textelementes");
    d->rahmenbreite = t.rahmenbreite;
    d->rahmenhoehe = t.rahmenhoehe;
    // The dialog is placed with zeiger_platz and run with exec, which blocks until it closes.
    d->move(zeiger_platz(*d, 250, 150));
    d->exec();
    // Taken whatever button closed the dialog: "schli&eßen" gives back what went in.
    t.rahmenbreite = d->rahmenbreite;
    t.rahmenhoehe = d->rahmenhoehe;
  }));
  // Frame form and frame stroke width are both line-style entries for the text-element kind, told
  // apart by their item names.
  k.push_back(linienstil("Rahmen&form", "Rahmenform_edit", u, objektart_textelement));
  // Each colour pair gets the standard colour field and the current one.
  k.push_back(farbpaar("Rahmenf&arbe", "Rahmenfarbe_edit", u,
                       satzfeld(satz, &R::rahmenfarbe_standard), satzfeld(satz, &R::rahmenfarbe)));
  k.push_back(linienstil("Rahmen&strichbreite", "Rahmenstrichbreite_edit", u, objektart_textelement));
  k.push_back(farbpaar("&Hintergrundfarbe", "Hintergrundfarbe_edit", u,
                       satzfeld(satz, &R::hintergrundfarbe_standard),
                       satzfeld(satz, &R::hintergrundfarbe)));
  // The font entry is bound to the size, colour and three style fields, the same five that the
  // element's text dialog borrows above.
  k.push_back(schrift("Schrifth&\xF6he", "schrift_hoehe_setzen", u,
                      {satzfeld(satz, &R::schriftgroesse), satzfeld(satz, &R::schriftfarbe),
                       satzfeld(satz, &R::fett), satzfeld(satz, &R::kursiv),
                       satzfeld(satz, &R::unterstrichen)},
                      false));
  k.push_back(farbpaar("&Schriftfarbe", "Schriftfarbe_edit", u,
                       satzfeld(satz, &R::schriftfarbe_standard), satzfeld(satz, &R::schriftfarbe)));
  // Each of the three toggles is bound to one flag of the record.
  k.push_back(umschalter("&Rahmenlinie anzeigen", "text_rl_ausgeben", marke_folgt,
                         satzfeld(satz, &R::rahmenlinie_sichtbar)));
  k.push_back(umschalter("&Verbindungslinie anzeigen", "text_vl_ausgeben", marke_folgt,
                         satzfeld(satz, &R::verbindungslinie_sichtbar)));
  k.push_back(umschalter("&transparent", "text_trans_ausgeben", marke_folgt,
                         satzfeld(satz, &R::transparent)));
  // All the entries above are gathered into one submenu.
  return untermenue("Te&xtelement-Parameter", std::move(k));
}

eintrag winkelanzeige(umgebung_zeiger u) {
  // The angle display uses the shared anzeige builder. It passes its item names, the title of its
  // connection-line row and the flag true.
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

// Gives no point or line kinds, only the two submenus.
optionen::familie texte_anzeigen_optionen() {
  return {{}, {}, optionen::weitere};
}

}  // namespace zirko::kontext
