// The steps of the tools that pick two lines (intersection point, angle bisectors, angle
// display) and of the text tool (an anchor, then the box's place and its text); with the
// pointer rows of their kinds.
#include <algorithm>
#include <memory>
#include <span>

#include "geometry/mainwindow/arten/arten_intern.h"
#include "geometry/mainwindow/zeiger/bewegen.h"
#include "geometry/mainwindow/zeiger/konstruktion.h"
#include "geometry/mainwindow/zeiger/treffer.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/objektnamen.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"

namespace zirko::schritte {

// --- The kinds' pointer rows -------------------------------------------------------------

namespace {

using namespace beschreibungsteile;
using treffer::linienregel;

std::string schnittpunkt_beschreibung(std::int32_t i) {
  const TSchnittpunkt* p = objekt_bei<TSchnittpunkt>(i);
  return p ? punkt_aus_zweien("Schnittpunkt", *p, p->linie1(), p->linie2()) : std::string();
}

template <class T>
std::string winkelhalbierende_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<T>(i);
  return o ? richtungslinie("Winkelhalbierende", *o, o->linie1(), o->linie2()) : std::string();
}

std::int32_t textelement_unter_maus(std::int32_t a, std::int32_t b) {
  return treffer::suchen<TTextelement>(
      treffer::sichtbar_definiert<TTextelement>,
      [&](const TTextelement& o) {
        return in_box(a, b, o.x(), o.y(), 4.0 * o.rahmenbreite(), 4.0 * o.rahmenhoehe());
      },
      treffer::zieh_zeiger);
}

std::string textelement_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TTextelement>(i);
  if (!o) return {};
  return kopf("Textelement", o->name(), o->beschriftung()) + "  [" + elternname(o->element()) + "]";
}

std::string winkelanzeige_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TWinkelelement>(i);
  if (!o) return {};
  return kopf("Winkelanzeige", o->name(), o->beschriftung()) + umbruch() + " \xDF(" +
         elternname(o->linie1()) + "," + elternname(o->linie2()) + ")";
}

// clang-format off
constexpr zeigerart zeigerzeilen[] = {
    als_punkt<TSchnittpunkt>(
        zeigerzeile<TSchnittpunkt>(3, "TForm18",
            gestalt_punkt, 0, treffer::punkt_unter_maus<TSchnittpunkt, treffer::punkt_zeiger>,
            schnittpunkt_beschreibung,
            {.rang = 3, .caption = "Sch&nittpunkt-Liste", .name = "schnittpunkt_liste_zeigen",
             .breite = 273, .hoehe = 242, .dx = -297, .dy = 120})),
    // The first bisector is drawn as a ray, but hit along its whole line.
    zeigerzeile<TWinkelhalbierende1>(11, "TForm26", gestalt_linie, 2,
        treffer::linie_unter_maus<TWinkelhalbierende1, linienregel::ganz, treffer::linien_zeiger>,
        winkelhalbierende_beschreibung<TWinkelhalbierende1>,
        {.rang = 12, .caption = "&Winkelhalbierenden-Liste (Strahl)",
         .name = "WinkelhalbierendenListeStrahl1Click",
         .breite = 273, .hoehe = 220, .dx = -297, .dy = 390}),
    zeigerzeile<TWinkelhalbierende2>(12, "TForm27", gestalt_linie, 3,
        treffer::linie_unter_maus<TWinkelhalbierende2, linienregel::ganz, treffer::linien_zeiger>,
        winkelhalbierende_beschreibung<TWinkelhalbierende2>,
        {.rang = 13, .caption = "Winkelhalbieren&den-Liste (Gerade)",
         .name = "WinkelhalbierendenListeGerade1Click",
         .breite = 273, .hoehe = 220, .dx = -297, .dy = 420}),
    als_kasten<TTextelement>(
        zeigerzeile<TTextelement>(17, "TForm31",
            gestalt_kasten, 0, textelement_unter_maus, textelement_beschreibung,
            {.rang = 20, .caption = "Te&xtelemente-Liste", .name = "textelemente_edit",
             .breite = 273, .hoehe = 241, .dx = -297, .dy = 420})),
    als_kasten<TWinkelelement>(
        zeigerzeile<TWinkelelement>(18, "TForm35",
            gestalt_kasten, 0, treffer::anzeige_unter_maus<TWinkelelement>,
            winkelanzeige_beschreibung,
            {.rang = 21, .caption = "Winkelan&zeigen-Liste", .name = "winkelelemente_edit",
             .breite = 273, .hoehe = 242, .dx = -297, .dy = 340})),
};
// clang-format on

}  // namespace

namespace {

// Removes the last history entry with `code`: the entry of the last object of that kind,
// wherever it stands in the history.
void eigenen_eintrag_entfernen(std::int32_t code) {
  std::vector<std::int32_t>& h = konstruktion().aktionsliste;
  const auto it = std::find(h.rbegin(), h.rend(), code);
  if (it != h.rend()) h.erase(std::next(it).base());
}

// --- Intersection point ------------------------------------------------------------------

bool schnittpunkt_anlegen(const std::string& linie1, std::int32_t schnittart) {
  auto s = neues_objekt<TSchnittpunkt>();
  s->setze_linie1(linie1);
  s->setze_schnittart(schnittart);
  std::string name, beschriftung;
  neuer_schnittpunktname(name, beschriftung);
  s->setze_name(name, beschriftung);
  if (registrieren(s)) return true;
  buchstabe_zurueckgeben(name, beschriftung);
  return false;
}

// Takes the last intersection point back, with its own history entry and its letter.
void letzten_schnittpunkt_entfernen() {
  auto& liste = konstruktion().schnittpunkt_liste;
  if (liste.empty()) return;
  eigenen_eintrag_entfernen(objektart_schnittpunkt);
  liste.pop_back();
  konstruktion().verzeichnis.abgleichen(konstruktion());
  einstellungen_zustand& e = einstellungen();
  if (e.punktbuchstaben && e.punktbuchstabe >= 2) --e.punktbuchstabe;
}

void schnittpunkt_oeffnen() {
  einstellungen_zustand& e = einstellungen();
  maus_zustand& m = mauszustand();
  m.zweiter_schnittpunkt = false;
  const auto l = erstes_gewaehlt(hauptzustand(), linien_und_kreise);
  if (!l) return falscher_griff();
  TPunktVorgaben& v = e.schnittpunkt_vorgaben;
  farbe_ziehen(v);
  const bool kreis = zeigerart_von(l->liste).form == gestalt_kreis;
  // With a circle a second colour is drawn before either point takes one.
  if (kreis) farbe_ziehen(v);
  if (!schnittpunkt_anlegen(l->name, klasse_von(l->liste))) return;
  if (kreis) m.zweiter_schnittpunkt = schnittpunkt_anlegen(l->name, 4);
  e.konstruktion_begonnen = true;
  e.eingabehinweis = " 2. Linienobjekt f\xFCr Schnittpunkt w\xE4hlen";
}

void schnittpunkt_abschliessen(maus_umgebung& u) {
  einstellungen_zustand& e = einstellungen();
  maus_zustand& m = mauszustand();
  const auto l = erstes_gewaehlt(hauptzustand(), linien_und_kreise);
  if (!l) return falscher_griff();
  auto& liste = konstruktion().schnittpunkt_liste;
  const std::size_t halbe = m.zweiter_schnittpunkt ? 2 : 1;
  if (liste.size() >= halbe) {
    const std::size_t erster_index = liste.size() - halbe;
    auto zweiter = [&]() -> TSchnittpunkt* {
      return m.zweiter_schnittpunkt ? liste.back().get() : nullptr;
    };
    TSchnittpunkt* s1 = liste[erster_index].get();
    const std::int32_t k1 = s1->schnittart();
    if (zeigerart_von(l->liste).form != gestalt_kreis) {
      s1->setze_linie2(l->name);
      s1->setze_schnittart(10 * k1 + klasse_von(l->liste));
      if (TSchnittpunkt* s2 = zweiter()) s2->setze_linie2(l->name);
    } else {
      s1->setze_linie2(l->name);
      s1->setze_schnittart(10 * k1 + 4);
      if (!m.zweiter_schnittpunkt) {
        farbe_ziehen(e.schnittpunkt_vorgaben);
        m.zweiter_schnittpunkt = schnittpunkt_anlegen(s1->linie1(), s1->schnittart());
        s1 = liste[erster_index].get();  // the list may have grown
      }
      if (TSchnittpunkt* s2 = zweiter()) {
        s2->setze_linie1(s1->linie1());
        s2->setze_schnittart(s1->schnittart());
        s2->setze_linie2(s1->linie2());
      }
    }
    // The circle comes first.
    const std::string a = s1->linie1(), b = s1->linie2();
    if (!a.starts_with('k') && b.starts_with('k')) {
      s1->setze_linie1(b);
      s1->setze_linie2(a);
      if (TSchnittpunkt* s2 = zweiter()) {
        s2->setze_linie1(b);
        s2->setze_linie2(a);
      }
    }
    // The same object twice: no intersection. This construction's points go, earlier
    // ones stay.
    if (s1->linie1() == s1->linie2()) {
      letzten_schnittpunkt_entfernen();
      const std::size_t n = liste.size();
      for (std::size_t i = 0; i < n && !liste.empty(); ++i) {
        const TSchnittpunkt& s = *liste.back();
        if (s.linie1() != s.linie2()) break;
        letzten_schnittpunkt_entfernen();
      }
    }
  }
  m.zweiter_schnittpunkt = false;
  u.listenfenster_aktualisieren("TForm18");
  schritt_beenden(u, false, " 1. Linienobjekt f\xFCr Schnittpunkt w\xE4hlen");
}

void schnittpunkt_schritt(maus_umgebung& u) {
  if (!einstellungen().konstruktion_begonnen) return schnittpunkt_oeffnen();
  schnittpunkt_abschliessen(u);
}

// --- Angle bisectors -------------------------------------------------------------------------

template <class T>
void winkelhalbierende(maus_umgebung& u, TLinienVorgaben& v, std::string (*name)(),
                       std::int32_t code, const char* liste, const char* zweiter_hinweis,
                       const char* erster_hinweis) {
  einstellungen_zustand& e = einstellungen();
  const auto l = erstes_gewaehlt(hauptzustand(), linien);
  if (!l) return falscher_griff();
  if (!e.konstruktion_begonnen) {
    farbe_ziehen(v);
    auto w = neues_objekt<T>();
    w->setze_linie1(l->name);
    w->setze_schnittart(klasse_von(l->liste));
    w->setze_name(name());
    if (!registrieren(w)) return;
    e.konstruktion_begonnen = true;
    e.eingabehinweis = zweiter_hinweis;
    return;
  }
  auto& objekte = konstruktion().*(objektart_angaben<T>::liste);
  if (!objekte.empty()) {
    T& w = *objekte.back();
    const std::int32_t k1 = w.schnittart();
    w.setze_linie2(l->name);
    if (k1 >= 1 && k1 <= 3) w.setze_schnittart(10 * k1 + klasse_von(l->liste));
    u.listenfenster_aktualisieren(liste);
    if (w.linie1() == w.linie2()) {
      eigenen_eintrag_entfernen(code);
      objekte.pop_back();
      konstruktion().verzeichnis.abgleichen(konstruktion());
    }
  }
  schritt_beenden(u, false, erster_hinweis);
}

void winkelhalbierende_schritt(maus_umgebung& u, bool gerade) {
  einstellungen_zustand& e = einstellungen();
  if (!gerade)
    return winkelhalbierende<TWinkelhalbierende1>(
        u, e.winkelhalbierende1_vorgaben, neuer_winkelhalbierende1name,
        objektart_winkelhalbierende1, "TForm26",
        " 2. Linienobjekt f\xFCr Winkelhalbierende/Strahl w\xE4hlen",
        " 1. Linienobjekt f\xFCr Winkelhalbierende/Strahl w\xE4hlen");
  winkelhalbierende<TWinkelhalbierende2>(
      u, e.winkelhalbierende2_vorgaben, neuer_winkelhalbierende2name,
      objektart_winkelhalbierende2, "TForm27",
      " 2. Linienobjekt f\xFCr Winkelhalbierende/Gerade w\xE4hlen",
      " 1. Linienobjekt f\xFCr Winkelhalbierende/Gerade w\xE4hlen");
}

// --- Angle display ---------------------------------------------------------------------------

void winkelanzeige_schritt(maus_umgebung& u) {
  einstellungen_zustand& e = einstellungen();
  const auto l = erstes_gewaehlt(hauptzustand(), linien);
  if (!l) return falscher_griff();
  if (!e.konstruktion_begonnen) {
    auto w = neues_objekt<TWinkelelement>();
    w->setze_linie1(l->name);
    w->setze_name(neuer_winkelanzeigename());
    if (!registrieren(w)) return;
    e.konstruktion_begonnen = true;
    e.eingabehinweis = " 2. Linienobjekt f\xFCr Winkelanzeige w\xE4hlen";
    return;
  }
  // The same line twice is accepted and keeps the display.
  if (TWinkelelement* w = letztes<TWinkelelement>()) {
    w->setze_linie2(l->name);
    w->setze_sichtbar(true);
    u.listenfenster_aktualisieren("TForm35");
  }
  schritt_beenden(u, false, " 1. Linienobjekt f\xFCr Winkelanzeige w\xE4hlen");
}

// --- Text --------------------------------------------------------------------------------------

void text_anker_schritt(maus_umgebung&) {
  einstellungen_zustand& e = einstellungen();
  // Points, straight lines and circles; the mirror point only after them.
  const gestalten reihe = punkte | linien_und_kreise;
  auto anker = erstes_gewaehlt_wenn(hauptzustand(), [reihe](const zeigerart& r) {
    return (r.form & reihe) != 0 && !r.spaeter_anker;
  });
  if (!anker)
    anker =
        erstes_gewaehlt_wenn(hauptzustand(), [](const zeigerart& r) { return r.spaeter_anker; });
  if (!anker) return falscher_griff();
  auto t = neues_objekt<TTextelement>();
  t->setze_element(anker->name);
  t->setze_name(neuer_textname());
  if (!registrieren(t)) return;
  e.konstruktion_begonnen = true;
  e.eingabehinweis = " Position f\xFCr das Textfenster w\xE4hlen";
}

void text_platzieren(maus_umgebung& u, std::int32_t x, std::int32_t y) {
  einstellungen_zustand& e = einstellungen();
  if (TTextelement* t = letztes<TTextelement>()) {
    t->verschieben(welt_x(x), welt_y(y));
    t->setze_sichtbar(true);
    u.listenfenster_aktualisieren("TForm31");
  }
  blinken_beenden(u);
  // Modal: the construction may change meanwhile, so the box is looked up again after.
  u.textdialog();
  if (TTextelement* t = letztes<TTextelement>()) {
    const TTextVorgaben& v = e.textelement_vorgaben;
    t->setze_schriftgroesse(v.schriftgroesse);
    t->setze_schriftfarbe(v.schriftfarbe);
    t->setze_fett(v.fett);
    t->setze_kursiv(v.kursiv);
    t->setze_unterstrichen(v.unterstrichen);
    t->setze_text(e.textzeilen_eingabe);
  }
  u.neuzeichnen();
  schritt_beenden(u, false, " Objekt f\xFCr Beschriftung festlegen");
}

// --- The tools' pointer rows -------------------------------------------------------------

using v = einstellungen_zustand;
using g = werkzeuggruppe;
using enum halbes_objekt;

// clang-format off
// A circle's intersection is two points under construction: ending the tool takes both.
bool zweiter_schnittpunkt_offen() { return mauszustand().zweiter_schnittpunkt; }

constexpr werkzeugzeile werkzeugzeilen_hier[] = {
    {.angaben = {.art = werkzeug{listennummer_schnittpunkt_liste},
                 .knopf = "schnittpunkt_knopf",
                 .halb = zuruecknehmen, .zweites_halbes = zweiter_schnittpunkt_offen},
     .flag = flag_von<&v::schnittpunkt_vorgaben>,
     .nimmt = nimmt_linie | nimmt_kreis | nimmt_kurve,
     .schritt = schnittpunkt_schritt, .schrittrang = 5,
     .knopf = {9, g::andere, "schnittpunkt_knopfClick", "Schnittpunkt",
               "Modus Schnittpunkt darstellen aktiv",
               " 1. Linienobjekt f\xFCr Schnittpunkt festlegen", true},
     .zeichnen = {3, "Schnittpunkt2", "Sch&nittpunkt"}},
    {.angaben = {werkzeug{listennummer_winkelhalbierende1_liste}, "winkelhalb1_knopf", zuruecknehmen},
     .flag = flag_von<&v::winkelhalbierende1_vorgaben>, .nimmt = nimmt_linie | nimmt_fusspunkt,
     .schritt = [](maus_umgebung& u) { winkelhalbierende_schritt(u, false); },
     .schrittrang = 6,
     .knopf = {10, g::andere, "winkelhalb1_knopfClick", "Winkelhalbierende/Strahl",
               "Modus Winkelhalbierende/Strahl darstellen aktiv",
               " 1. Linienobjekt f\xFCr Winkelhalbierende festlegen", true},
     .zeichnen = {10, "WinkelhalbierendeStrahl1", "&Winkelhalbierende (Strahl)"}},
    {.angaben = {werkzeug{listennummer_winkelhalbierende2_liste}, "winkelhalb2_knopf", zuruecknehmen},
     .flag = flag_von<&v::winkelhalbierende2_vorgaben>, .nimmt = nimmt_linie | nimmt_fusspunkt,
     .schritt = [](maus_umgebung& u) { winkelhalbierende_schritt(u, true); },
     .schrittrang = 7,
     .knopf = {11, g::andere, "winkelhalb2_knopfClick", "Winkelhalbierende/Gerade",
               "Modus Winkelhalbierende/Gerade darstellen aktiv",
               " 1. Linienobjekt f\xFCr Winkelhalbierende festlegen", true},
     .zeichnen = {11, "WinkelhalbierendeGerade2", "Winkel&halbierende (Gerade)"}},
    {.angaben = {.art = werkzeug{listennummer_textelement_liste},
                 .knopf = "text_knopf",
                 .halb = zuruecknehmen, .schliesst_beim_ende = "Tform6"},
     .flag = flag_von<&v::textelement_vorgaben>, .nimmt = nimmt_punkt | nimmt_linie,
     .schritt = text_anker_schritt, .schrittrang = 11, .erster_punkt_blinkt = true,
     .ort_schritt = text_platzieren, .ort_erst_begonnen = true,
     .knopf = {15, g::andere, "beschriften", "Textelement", "Modus Grafik beschriften aktiv",
               " Objekt f\xFCr Beschriftung festlegen", true},
     .zeichnen = {16, "Textelement1", "Te&xtelement", true}},
    {.angaben = {werkzeug{listennummer_winkelanzeige_liste}, "winkel_knopf", zuruecknehmen},
     .flag = flag_von<&v::winkelanzeige_vorgaben>, .nimmt = nimmt_linie,
     .schritt = winkelanzeige_schritt, .schrittrang = 12,
     .knopf = {16, g::andere, "winkel_anzeige", "Winkelanzeige",
               "Modus Winkelanzeige plazieren aktiv",
               " 1. Linienobjekt f\xFCr Winkelanzeige w\xE4hlen", true},
     .zeichnen = {17, "Winkelelement1", "W&inkelelement", true}},
};
// clang-format on

}  // namespace


}  // namespace zirko::schritte

namespace zirko::arten {

fensterfamilie linienpaare() { return {.zeiger = {schritte::zeigerzeilen, schritte::werkzeugzeilen_hier}, .menues = {}, .optionszeilen = {}}; }

}  // namespace zirko::arten
