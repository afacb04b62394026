// The steps of the tools that pick two lines (intersection point, angle bisectors, angle
// display) and of the text tool (an anchor, then the box's place and its text); with the
// pointer rows of their kinds, then their list editors, their context menus with their
// commands and their "&Optionen" rows.
#include <algorithm>
#include <memory>
#include <span>
#include <string>
#include <utility>

#include "geometry/dialogs/listen_formen.h"
#include "geometry/dialogs/listen_tabelle.h"
#include <vector>

#include "geometry/dialogs/text_dialog.h"
#include "geometry/dialogs/textrahmen_dialog.h"
#include "geometry/mainwindow/arten/arten_intern.h"
#include "geometry/mainwindow/kontextmenue/geteilte_menues.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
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

// Empty text when index i holds no intersection point; otherwise the shared two-parent point
// description with both lines' names.
std::string schnittpunkt_beschreibung(std::int32_t i) {
  const TSchnittpunkt* p = objekt_bei<TSchnittpunkt>(i);
  return p ? punkt_aus_zweien("Schnittpunkt", *p, p->linie1(), p->linie2()) : std::string();
}

// One body for both bisector kinds; T selects the list the index is looked up in, and a missing
// object gives empty text.
template <class T>
std::string winkelhalbierende_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<T>(i);
  return o ? richtungslinie("Winkelhalbierende", *o, o->linie1(), o->linie2()) : std::string();
}

// Hit test for text boxes among the visible, defined text elements: in_box gets the anchor and
// four times the stored frame width and height, so a frame width of 20 is tested as 80.
std::int32_t textelement_unter_maus(std::int32_t a, std::int32_t b) {
  return treffer::suchen<TTextelement>(
      treffer::sichtbar_definiert<TTextelement>,
      [&](const TTextelement& o) {
        return in_box(a, b, o.x(), o.y(), 4.0 * o.rahmenbreite(), 4.0 * o.rahmenhoehe());
      },
      treffer::zieh_zeiger);
}

// The heading from name and label, then the labelled object's name in square brackets.
std::string textelement_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TTextelement>(i);
  if (!o) return {};
  return kopf("Textelement", o->name(), o->beschriftung()) + "  [" + elternname(o->element()) + "]";
}

// The heading, a line break, then the two parent lines' names inside parentheses.
std::string winkelanzeige_beschreibung(std::int32_t i) {
  const auto* o = objekt_bei<TWinkelelement>(i);
  if (!o) return {};
  return kopf("Winkelanzeige", o->name(), o->beschriftung()) + umbruch() + " \xDF(" +
         elternname(o->linie1()) + "," + elternname(o->linie2()) + ")";
}

// clang-format off
constexpr zeigerart zeigerzeilen[] = {
    als_punkt<TSchnittpunkt>(
        zeigerzeile<TSchnittpunkt>(gestalt_punkt, 0, treffer::punkt_unter_maus<TSchnittpunkt,
            treffer::punkt_zeiger>,
            schnittpunkt_beschreibung,
            {.caption = "Sch&nittpunkt-Liste", .name = "schnittpunkt_liste_zeigen",
             .breite = 273, .hoehe = 242, .dx = -297, .dy = 120})),
    // The first bisector is drawn as a ray, but hit along its whole line.
    zeigerzeile<TWinkelhalbierende1>(gestalt_linie, 2,
        treffer::linie_unter_maus<TWinkelhalbierende1, linienregel::ganz, treffer::linien_zeiger>,
        winkelhalbierende_beschreibung<TWinkelhalbierende1>,
        {.caption = "&Winkelhalbierenden-Liste (Strahl)",
         .name = "WinkelhalbierendenListeStrahl1Click",
         .breite = 273, .hoehe = 220, .dx = -297, .dy = 390}),
    zeigerzeile<TWinkelhalbierende2>(gestalt_linie, 3,
        treffer::linie_unter_maus<TWinkelhalbierende2, linienregel::ganz, treffer::linien_zeiger>,
        winkelhalbierende_beschreibung<TWinkelhalbierende2>,
        {.caption = "Winkelhalbieren&den-Liste (Gerade)",
         .name = "WinkelhalbierendenListeGerade1Click",
         .breite = 273, .hoehe = 220, .dx = -297, .dy = 420}),
    als_kasten<TTextelement>(
        zeigerzeile<TTextelement>(gestalt_kasten, 0, textelement_unter_maus,
            textelement_beschreibung,
            {.caption = "Te&xtelemente-Liste", .name = "textelemente_edit",
             .breite = 273, .hoehe = 241, .dx = -297, .dy = 420})),
    als_kasten<TWinkelelement>(
        zeigerzeile<TWinkelelement>(gestalt_kasten, 0, treffer::anzeige_unter_maus<TWinkelelement>,
            winkelanzeige_beschreibung,
            {.caption = "Winkelan&zeigen-Liste", .name = "winkelelemente_edit",
             .breite = 273, .hoehe = 242, .dx = -297, .dy = 340})),
};
// clang-format on
static_assert(raenge_passen(zeigerzeilen), "a kind's hover rank lies outside its shape's group");

}  // namespace

// --- Their parents -------------------------------------------------------------------------

// The first and the second line of a kind, with the captions of its editor's combos and the
// shapes its pick takes.
template <class T>
constexpr elternteil<T> linie1_von(gestalten formen, std::string_view hinweis,
                                   std::string_view combo) {
  // The part for the first line: the shapes the pick takes, the prompt, a setter and a getter of
  // the line's name, the combo caption and the combo's object name. The lambdas capture nothing,
  // so the part can be built in constant expressions like the rows below.
  return {formen, hinweis, [](T& o, std::string_view n) { o.setze_linie1(n); },
          [](const T& o) -> const std::string& { return o.linie1(); }, combo, "s_linie1"};
}
template <class T>
constexpr elternteil<T> linie2_von(gestalten formen, std::string_view hinweis,
                                   std::string_view combo) {
  // The same for the second line, with its own setter, getter and combo name.
  return {formen, hinweis, [](T& o, std::string_view n) { o.setze_linie2(n); },
          [](const T& o) -> const std::string& { return o.linie2(); }, combo, "s_linie2"};
}

// Its tool picks a circle too (and makes two points then), but its editor re-parents it to
// straight lines only.
constexpr eltern_reihe<TSchnittpunkt> schnittpunkt_eltern = [] {
  // Built in an immediately invoked lambda so the loop can change the parts after they are made
  // and the row is still a constant.
  eltern_reihe<TSchnittpunkt> r{
      .teile = {linie1_von<TSchnittpunkt>(linien_und_kreise,
                                          " 1. Linienobjekt f\xFCr Schnittpunkt festlegen",
                                          "1. Linie: "),
                linie2_von<TSchnittpunkt>(linien_und_kreise,
                                          " 2. Linienobjekt f\xFCr Schnittpunkt w\xE4hlen",
                                          "2. Linie:")},
      .wiederholung = " 1. Linienobjekt f\xFCr Schnittpunkt w\xE4hlen"};
  // Only what the editor offers narrows to straight lines; formen, which the tool's pick checks in
  // schnittpunkt_oeffnen and schnittpunkt_abschliessen, keeps the circles.
  for (elternteil<TSchnittpunkt>& e : r.teile) e.angeboten = linien;
  return r;
}();
// The bisectors ask for their second line and again for the first by their drawing.
template <class T>
constexpr eltern_reihe<T> winkelhalbierende_eltern(std::string_view zweite,
                                                   std::string_view wiederholung) {
  // Both bisector kinds share the first prompt, the pick shapes and the combo captions; only the
  // second prompt and the repeat prompt are passed in.
  return {.teile = {linie1_von<T>(linien, " 1. Linienobjekt f\xFCr Winkelhalbierende festlegen",
                                  "1. Linie: "),
                    linie2_von<T>(linien, zweite, "2. Linie:")},
          .wiederholung = wiederholung};
}
constexpr eltern_reihe<TWinkelhalbierende1> winkelhalbierende1_eltern =
    winkelhalbierende_eltern<TWinkelhalbierende1>(
        " 2. Linienobjekt f\xFCr Winkelhalbierende/Strahl w\xE4hlen",
        " 1. Linienobjekt f\xFCr Winkelhalbierende/Strahl w\xE4hlen");
constexpr eltern_reihe<TWinkelhalbierende2> winkelhalbierende2_eltern =
    winkelhalbierende_eltern<TWinkelhalbierende2>(
        " 2. Linienobjekt f\xFCr Winkelhalbierende/Gerade w\xE4hlen",
        " 1. Linienobjekt f\xFCr Winkelhalbierende/Gerade w\xE4hlen");
// Both picks of the angle display take straight lines only.
constexpr eltern_reihe<TWinkelelement> winkelanzeige_eltern{
    .teile = {linie1_von<TWinkelelement>(
                  linien, " 1. Linienobjekt f\xFCr Winkelanzeige w\xE4hlen", "1. Linie:"),
              linie2_von<TWinkelelement>(
                  linien, " 2. Linienobjekt f\xFCr Winkelanzeige w\xE4hlen", "2. Linie:")}};
// The labelled object: a point, a straight line or a circle (the mirror point only after
// them, which the step sees to); the editor re-parents it to points and straight lines.
constexpr eltern_reihe<TTextelement, 1> text_eltern{
    .teile = {{punkte | linien_und_kreise, " Objekt f\xFCr Beschriftung festlegen",
               [](TTextelement& o, std::string_view n) { o.setze_element(n); },
               [](const TTextelement& o) -> const std::string& { return o.element(); },
               "beschriftetes Element: ", "s_linie", punkte | linien}}};

namespace {

// Removes the last history entry with `code`: the entry of the last object of that kind,
// wherever it stands in the history.
void eigenen_eintrag_entfernen(std::int32_t code) {
  // Searches from the back with reverse iterators; std::next(it).base() is the forward iterator of
  // the element found, since base() alone points one past it. Example: history {5, 7, 5, 9} with
  // code 5 erases index 2 and leaves {5, 7, 9}; without an entry of that code the history stays as
  // it is.
  std::vector<std::int32_t>& h = konstruktion().aktionsliste;
  const auto it = std::find(h.rbegin(), h.rend(), code);
  if (it != h.rend()) h.erase(std::next(it).base());
}

// --- Intersection point ------------------------------------------------------------------

bool schnittpunkt_anlegen(const std::string& linie1, std::int32_t schnittart) {
  // Makes one intersection point with its first line and the given code and registers it; returns
  // whether the registration took it.
  auto s = neues_objekt<TSchnittpunkt>();
  s->setze_linie1(linie1);
  s->setze_schnittart(schnittart);
  std::string name, beschriftung;
  // Draws the next free name and label for the point.
  neuer_schnittpunktname(name, beschriftung);
  s->setze_name(name, beschriftung);
  if (registrieren(s)) return true;
  // On a refused registration the drawn name and label go back, so the letters are not used up by
  // a point that does not exist.
  buchstabe_zurueckgeben(name, beschriftung);
  return false;
}

// Takes the last intersection point back, with its own history entry and its letter.
void letzten_schnittpunkt_entfernen() {
  auto& liste = konstruktion().schnittpunkt_liste;
  // On an empty list neither the history nor the letter counter is touched.
  if (liste.empty()) return;
  eigenen_eintrag_entfernen(objektart_schnittpunkt);
  liste.pop_back();
  // Brings the directory in line with the construction after the point has left the list.
  konstruktion().verzeichnis.abgleichen(konstruktion());
  einstellungen_zustand& e = einstellungen();
  // The letter counter steps back only when point letters are in use and it is at least 2, so it
  // never falls below 1: 5 becomes 4, 1 stays 1.
  if (e.punktbuchstaben && e.punktbuchstabe >= 2) --e.punktbuchstabe;
}

// The first click of the intersection tool: takes the first picked line or circle and makes one
// point, or two for a circle, whose second lines the next click sets.
void schnittpunkt_oeffnen() {
  einstellungen_zustand& e = einstellungen();
  maus_zustand& m = mauszustand();
  // Cleared first, so a wrong click or a refused point leaves no stale second point from an
  // earlier construction.
  m.zweiter_schnittpunkt = false;
  const auto l = erstes_gewaehlt(hauptzustand(), schnittpunkt_eltern.teile[0].formen);
  // A pick of no accepted shape reports a wrong click and begins nothing.
  if (!l) return falscher_griff();
  TPunktVorgaben& v = e.schnittpunkt_vorgaben;
  // The point's colour is drawn from the kind's defaults before the point is made.
  farbe_ziehen(v);
  const bool kreis = zeigerart_von(l->liste).form == gestalt_kreis;
  // With a circle a second colour is drawn before either point takes one.
  if (kreis) farbe_ziehen(v);
  // The first point's code is the class of the picked object's list; if it is refused, the
  // construction does not begin.
  if (!schnittpunkt_anlegen(l->name, klasse_von(l->liste))) return;
  // A circle's second point starts with code 4; the flag holds whether it was registered, and
  // later steps use it to count this construction's points.
  if (kreis) m.zweiter_schnittpunkt = schnittpunkt_anlegen(l->name, 4);
  // Only a made point begins the construction and shows the second pick's prompt.
  e.konstruktion_begonnen = true;
  e.eingabehinweis = std::string(schnittpunkt_eltern.teile[1].hinweis);
}

// The second click: completes the last one or two points with the second object, combines the
// intersection codes and ends the step.
void schnittpunkt_abschliessen(maus_umgebung& u) {
  einstellungen_zustand& e = einstellungen();
  maus_zustand& m = mauszustand();
  const auto l = erstes_gewaehlt(hauptzustand(), schnittpunkt_eltern.teile[1].formen);
  if (!l) return falscher_griff();
  auto& liste = konstruktion().schnittpunkt_liste;
  // How many of the list's last entries belong to this construction: two while a second point is
  // open, else one.
  const std::size_t halbe = m.zweiter_schnittpunkt ? 2 : 1;
  // With fewer entries than that nothing is changed; only the flag is reset and the step ends.
  if (liste.size() >= halbe) {
    const std::size_t erster_index = liste.size() - halbe;
    // Looked up at each call, because the list can grow below and back() then names the point made
    // there.
    auto zweiter = [&]() -> TSchnittpunkt* {
      return m.zweiter_schnittpunkt ? liste.back().get() : nullptr;
    };
    TSchnittpunkt* s1 = liste[erster_index].get();
    const std::int32_t k1 = s1->schnittart();
    if (zeigerart_von(l->liste).form != gestalt_kreis) {
      s1->setze_linie2(l->name);
      // The combined code is ten times the first code plus the second object's class; a first code
      // 2 and a second class 3 give 23.
      s1->setze_schnittart(10 * k1 + klasse_von(l->liste));
      // The second point of a circle first gets the same second line.
      if (TSchnittpunkt* s2 = zweiter()) s2->setze_linie2(l->name);
    } else {
      s1->setze_linie2(l->name);
      // A circle as second object always adds the digit 4; a first code 1 gives 14.
      s1->setze_schnittart(10 * k1 + 4);
      // A line first and a circle second: the second point is made only now, with the first line
      // and the combined code just set.
      if (!m.zweiter_schnittpunkt) {
        farbe_ziehen(e.schnittpunkt_vorgaben);
        m.zweiter_schnittpunkt = schnittpunkt_anlegen(s1->linie1(), s1->schnittart());
        s1 = liste[erster_index].get();  // the list may have grown
      }
      if (TSchnittpunkt* s2 = zweiter()) {
        // The second point copies the first one's lines and code, so both stand on the same pair
        // of parents.
        s2->setze_linie1(s1->linie1());
        s2->setze_schnittart(s1->schnittart());
        s2->setze_linie2(s1->linie2());
      }
    }
    // The circle comes first.
    const std::string a = s1->linie1(), b = s1->linie2();
    // A second name starting with 'k' and a first one not starting with it are swapped, on both
    // points; e.g. 'g1' then 'k2' become 'k2', 'g1'. Two such names, or none, keep their order.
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
      // Takes this construction's last point first.
      letzten_schnittpunkt_entfernen();
      const std::size_t n = liste.size();
      // n bounds the loop by the list size before it, and it stops at the first point whose two
      // lines differ, so a circle's second point with the same pair goes too.
      for (std::size_t i = 0; i < n && !liste.empty(); ++i) {
        const TSchnittpunkt& s = *liste.back();
        if (s.linie1() != s.linie2()) break;
        letzten_schnittpunkt_entfernen();
      }
    }
  }
  // Reset in every case, so the next construction starts with one point.
  m.zweiter_schnittpunkt = false;
  // The list window is refreshed before the step ends with the repeat prompt.
  u.listenfenster_aktualisieren(fenstername<TSchnittpunkt>);
  schritt_beenden(u, false, schnittpunkt_eltern.wiederholen());
}

// The begun flag tells which click this is; both clicks go through the same step.
void schnittpunkt_schritt(maus_umgebung& u) {
  if (!einstellungen().konstruktion_begonnen) return schnittpunkt_oeffnen();
  schnittpunkt_abschliessen(u);
}

// --- Angle bisectors -------------------------------------------------------------------------

template <class T, const eltern_reihe<T>& eltern>
void winkelhalbierende(maus_umgebung& u, TLinienVorgaben& v, std::string (*name)(),
                       std::int32_t code, const char* liste) {
  // One body for both bisector kinds: T selects the object list and eltern the shapes, prompts and
  // setters, both given as template arguments.
  einstellungen_zustand& e = einstellungen();
  // The part follows the begun flag: part 0 on the first click, part 1 on the second.
  const auto l = erstes_gewaehlt(
      hauptzustand(), eltern.teile[e.konstruktion_begonnen ? 1 : 0].formen);
  if (!l) return falscher_griff();
  if (!e.konstruktion_begonnen) {
    // The bisector's colour is drawn from its kind's defaults before the object is made.
    farbe_ziehen(v);
    auto w = neues_objekt<T>();
    eltern.teile[0].setzen(*w, l->name);
    // The first line's class is stored as the provisional code, combined on the second click.
    w->setze_schnittart(klasse_von(l->liste));
    w->setze_name(name());
    // A refused registration leaves the construction unbegun and shows no new prompt.
    if (!registrieren(w)) return;
    e.konstruktion_begonnen = true;
    e.eingabehinweis = std::string(eltern.teile[1].hinweis);
    return;
  }
  // objektart_angaben<T>::liste is a member pointer into the construction that selects the kind's
  // own list.
  auto& objekte = konstruktion().*(objektart_angaben<T>::liste);
  // With an empty list the second click only ends the step.
  if (!objekte.empty()) {
    T& w = *objekte.back();
    const std::int32_t k1 = w.schnittart();
    eltern.teile[1].setzen(w, l->name);
    // Codes combine only from a single digit 1 to 3; 2 with a second class 1 gives 21, and any
    // other code stays as it is.
    if (k1 >= 1 && k1 <= 3) w.setze_schnittart(10 * k1 + klasse_von(l->liste));
    u.listenfenster_aktualisieren(liste);
    // Both picks on one line: the bisector goes again with its history entry, after the list
    // window has been refreshed.
    if (w.linie1() == w.linie2()) {
      eigenen_eintrag_entfernen(code);
      objekte.pop_back();
      // The directory is brought in line with the shrunk list.
      konstruktion().verzeichnis.abgleichen(konstruktion());
    }
  }
  schritt_beenden(u, false, eltern.wiederholen());
}

// gerade selects the straight kind; false gives the ray kind, each with its own defaults, name
// source, kind code and list window.
void winkelhalbierende_schritt(maus_umgebung& u, bool gerade) {
  einstellungen_zustand& e = einstellungen();
  if (!gerade)
    return winkelhalbierende<TWinkelhalbierende1, winkelhalbierende1_eltern>(
        u, e.winkelhalbierende1_vorgaben, neuer_winkelhalbierende1name,
        objektart_winkelhalbierende1, fenstername<TWinkelhalbierende1>);
  winkelhalbierende<TWinkelhalbierende2, winkelhalbierende2_eltern>(
      u, e.winkelhalbierende2_vorgaben, neuer_winkelhalbierende2name, objektart_winkelhalbierende2,
      fenstername<TWinkelhalbierende2>);
}

// --- Angle display ---------------------------------------------------------------------------

void winkelanzeige_schritt(maus_umgebung& u) {
  // The same two-click pattern as the bisectors, but with no colour drawn and no class code
  // stored.
  einstellungen_zustand& e = einstellungen();
  const auto l = erstes_gewaehlt(
      hauptzustand(), winkelanzeige_eltern.teile[e.konstruktion_begonnen ? 1 : 0].formen);
  if (!l) return falscher_griff();
  if (!e.konstruktion_begonnen) {
    auto w = neues_objekt<TWinkelelement>();
    winkelanzeige_eltern.teile[0].setzen(*w, l->name);
    w->setze_name(neuer_winkelanzeigename());
    if (!registrieren(w)) return;
    e.konstruktion_begonnen = true;
    e.eingabehinweis = std::string(winkelanzeige_eltern.teile[1].hinweis);
    return;
  }
  // The same line twice is accepted and keeps the display.
  if (TWinkelelement* w = letztes<TWinkelelement>()) {
    winkelanzeige_eltern.teile[1].setzen(*w, l->name);
    // Visibility is set only here on completion; the first click leaves it as the new object has
    // it.
    w->setze_sichtbar(true);
    u.listenfenster_aktualisieren(fenstername<TWinkelelement>);
  }
  schritt_beenden(u, false, winkelanzeige_eltern.wiederholen());
}

// --- Text --------------------------------------------------------------------------------------

void text_anker_schritt(maus_umgebung&) {
  // A single click that makes the text element on its anchor; the box's place comes from the
  // location step text_platzieren.
  einstellungen_zustand& e = einstellungen();
  // The mirror point only after the other objects of its shapes.
  const gestalten reihe = text_eltern.teile[0].formen;
  // First try: a picked object of the anchor shapes that is not marked to anchor later.
  auto anker = erstes_gewaehlt_wenn(hauptzustand(), [reihe](const zeigerart& r) {
    return (r.form & reihe) != 0 && !r.spaeter_anker;
  });
  // Only when the first try finds nothing is a picked object marked spaeter_anker taken.
  if (!anker)
    anker =
        erstes_gewaehlt_wenn(hauptzustand(), [](const zeigerart& r) { return r.spaeter_anker; });
  if (!anker) return falscher_griff();
  auto t = neues_objekt<TTextelement>();
  text_eltern.teile[0].setzen(*t, anker->name);
  t->setze_name(neuer_textname());
  if (!registrieren(t)) return;
  e.konstruktion_begonnen = true;
  // The prompt is fixed text here, since the next click places the box and picks no parent.
  e.eingabehinweis = " Position f\xFCr das Textfenster w\xE4hlen";
}

// The location step: moves the newest text element to the clicked place in world coordinates,
// shows it, and asks for its text.
void text_platzieren(maus_umgebung& u, std::int32_t x, std::int32_t y) {
  einstellungen_zustand& e = einstellungen();
  if (TTextelement* t = letztes<TTextelement>()) {
    t->verschieben(welt_x(x), welt_y(y));
    t->setze_sichtbar(true);
    u.listenfenster_aktualisieren(fenstername<TTextelement>);
  }
  // The blinking ends before the modal dialog opens.
  blinken_beenden(u);
  // Modal: the construction may change meanwhile, so the box is looked up again after.
  u.textdialog();
  if (TTextelement* t = letztes<TTextelement>()) {
    const TTextVorgaben& v = e.textelement_vorgaben;
    // The dialog's results are read from the settings: the font defaults and the typed lines are
    // copied into the element.
    t->setze_schriftgroesse(v.schriftgroesse);
    t->setze_schriftfarbe(v.schriftfarbe);
    t->setze_fett(v.fett);
    t->setze_kursiv(v.kursiv);
    t->setze_unterstrichen(v.unterstrichen);
    t->setze_text(e.textzeilen_eingabe);
  }
  // One redraw after the element has its text, then the step ends with the repeat prompt.
  u.neuzeichnen();
  schritt_beenden(u, false, text_eltern.wiederholen());
}

// --- The tools' pointer rows -------------------------------------------------------------

using v = einstellungen_zustand;
using g = werkzeuggruppe;
using enum halbes_objekt;

// clang-format off
// A circle's intersection is two points under construction: ending the tool takes both.
bool zweiter_schnittpunkt_offen() { return mauszustand().zweiter_schnittpunkt; }

// One row per tool of this file, each joined to its parent row by mit_eltern so the tool's prompts
// and pick shapes are the same ones its steps read. Ranks for steps, buttons and drawing items
// come from the kind's stellen_von places. The text tool closes Tform6 when it ends and runs its
// location step only once the anchor has begun the construction.
constexpr werkzeugzeile werkzeugzeilen_hier[] = {
    mit_eltern(schnittpunkt_eltern,
    {.angaben = {.art = werkzeug{listennummer_schnittpunkt_liste},
                 .knopf = "schnittpunkt_knopf",
                 .halb = zuruecknehmen, .zweites_halbes = zweiter_schnittpunkt_offen},
     .flag = flag_von<&v::schnittpunkt_vorgaben>,
     // The cursor shows a curve as taken, as it does for the mirror point, but the pick
     // takes only straight lines and circles and answers a curve with the chord.
     .nimmt = nimmt_linie | nimmt_kreis | nimmt_kurve,
     .schritt = schnittpunkt_schritt, .schrittrang = stellen_von<TSchnittpunkt>.schritt,
     .knopf = {stellen_von<TSchnittpunkt>.knopf, g::andere, "schnittpunkt_knopfClick",
               "Schnittpunkt",
               "Modus Schnittpunkt darstellen aktiv", {}, true},
     .zeichnen = {stellen_von<TSchnittpunkt>.zeichnen, "Schnittpunkt2", "Sch&nittpunkt"}}),
    mit_eltern(winkelhalbierende1_eltern,
    {.angaben = {werkzeug{listennummer_winkelhalbierende1_liste}, "winkelhalb1_knopf", zuruecknehmen},
     .flag = flag_von<&v::winkelhalbierende1_vorgaben>, .nimmt = nimmt_linie | nimmt_fusspunkt,
     .schritt = [](maus_umgebung& u) { winkelhalbierende_schritt(u, false); },
     .schrittrang = stellen_von<TWinkelhalbierende1>.schritt,
     .knopf = {stellen_von<TWinkelhalbierende1>.knopf, g::andere, "winkelhalb1_knopfClick",
               "Winkelhalbierende/Strahl",
               "Modus Winkelhalbierende/Strahl darstellen aktiv", {}, true},
     .zeichnen = {stellen_von<TWinkelhalbierende1>.zeichnen, "WinkelhalbierendeStrahl1",
                  "&Winkelhalbierende (Strahl)"}}),
    mit_eltern(winkelhalbierende2_eltern,
    {.angaben = {werkzeug{listennummer_winkelhalbierende2_liste}, "winkelhalb2_knopf", zuruecknehmen},
     .flag = flag_von<&v::winkelhalbierende2_vorgaben>, .nimmt = nimmt_linie | nimmt_fusspunkt,
     .schritt = [](maus_umgebung& u) { winkelhalbierende_schritt(u, true); },
     .schrittrang = stellen_von<TWinkelhalbierende2>.schritt,
     .knopf = {stellen_von<TWinkelhalbierende2>.knopf, g::andere, "winkelhalb2_knopfClick",
               "Winkelhalbierende/Gerade",
               "Modus Winkelhalbierende/Gerade darstellen aktiv", {}, true},
     .zeichnen = {stellen_von<TWinkelhalbierende2>.zeichnen, "WinkelhalbierendeGerade2",
                  "Winkel&halbierende (Gerade)"}}),
    mit_eltern(text_eltern,
    {.angaben = {.art = werkzeug{listennummer_textelement_liste},
                 .knopf = "text_knopf",
                 .halb = zuruecknehmen, .schliesst_beim_ende = "Tform6"},
     // The cursor promises points and straight lines; a circle under it shows as not taken,
     // though the pick labels it all the same.
     .flag = flag_von<&v::textelement_vorgaben>, .nimmt = nimmt_punkt | nimmt_linie,
     .schritt = text_anker_schritt, .schrittrang = stellen_von<TTextelement>.schritt,
     .erster_punkt_blinkt = true,
     .ort_schritt = text_platzieren, .ort_erst_begonnen = true,
     .knopf = {stellen_von<TTextelement>.knopf, g::andere, "beschriften", "Textelement",
               "Modus Grafik beschriften aktiv", {}, true},
     .zeichnen = {stellen_von<TTextelement>.zeichnen, "Textelement1", "Te&xtelement", true}}),
    mit_eltern(winkelanzeige_eltern,
    {.angaben = {werkzeug{listennummer_winkelanzeige_liste}, "winkel_knopf", zuruecknehmen},
     .flag = flag_von<&v::winkelanzeige_vorgaben>, .nimmt = nimmt_linie,
     .schritt = winkelanzeige_schritt, .schrittrang = stellen_von<TWinkelelement>.schritt,
     .knopf = {stellen_von<TWinkelelement>.knopf, g::andere, "winkel_anzeige", "Winkelanzeige",
               "Modus Winkelanzeige plazieren aktiv", {}, true},
     .zeichnen = {stellen_von<TWinkelelement>.zeichnen, "Winkelelement1", "W&inkelelement", true}}),
};
// clang-format on

}  // namespace


}  // namespace zirko::schritte

// --- The kinds' list editors ---------------------------------------------------------------

namespace zirko::editoren {

namespace {

// The intersection point's list editor: its parent combos come from the same parent row the tool
// uses, then the point fields and the shared point menu.
editor_beschreibung schnittpunkte() {
  editor_beschreibung b = grundlage("Schnittpunkte bearbeiten", "Schnittpunkte", {276, 251},
                                    "p_kontext_menu", 10, 60, "Linienelemente");
  tabelle<TSchnittpunkt> t(b);
  arten::eltern_combos(t, schritte::schnittpunkt_eltern);
  punkt_felder(t, "s_koordinaten", "aktuelle Punktkoordinaten", "farbe_bild",
               "aktuelle Schnittpunktfarbe", true);
  t.menue(punktmenue<TSchnittpunkt>);
  return b;
}

// One editor body for both bisector kinds; only the window size and the list hint differ.
template <class T, const schritte::eltern_reihe<T>& eltern>
editor_beschreibung winkelhalbierende(QSize groesse, std::string form_hinweis) {
  editor_beschreibung b = linien_grundlage("Winkelhalbierende bearbeiten", "Winkelhalbierenden",
                                           groesse, "w_kontext_menu", "Linienelemente");
  b.form_hinweis = std::move(form_hinweis);
  tabelle<T> t(b);
  arten::eltern_combos(t, eltern);
  linien_felder(t, punkt_1, punkt_2);
  // The menu preparation sets each check mark from the object and gives the visible and active
  // items this kind's wording.
  t.menue([](const T& o, const menue_vorbereitung& m) {
    m.haken("rm_wna_ausgeben", o.beschriftung_sichtbar());
    m.text("rm_wsichtbar", "Winkelhalbierende s&ichtbar");
    m.haken("rm_wsichtbar", o.sichtbar());
    m.text("rm_waktiv", "Winkelhalbierende ak&tiv");
    m.haken("rm_waktiv", o.aktiv());
  });
  return b;
}

editor_beschreibung winkelhalbierende_strahlen() {
  return winkelhalbierende<TWinkelhalbierende1, schritte::winkelhalbierende1_eltern>(
      {298, 247}, "Liste der Winkelhalbierenden (Strahlen) zum Bearbeiten");
}
editor_beschreibung winkelhalbierende_geraden() {
  return winkelhalbierende<TWinkelhalbierende2, schritte::winkelhalbierende2_eltern>(
      {272, 220}, "Liste der Winkelhalbierenden (Geraden) zum Bearbeiten");
}

// The text elements' editor: frame corner, width and height as whole numbers taken from the stored
// frame size, then the frame line fields.
editor_beschreibung textelemente() {
  editor_beschreibung b = grundlage("Textelemente bearbeiten", "Textelemente", {272, 241},
                                    "te_kontext_menu", 50, 40, "Punkt- oder Linienelement");
  tabelle<TTextelement> t(b);
  arten::eltern_combos(t, schritte::text_eltern);
  rahmen_ecke(t);
  t.text("Breite:", "s_breite", "", [](const TTextelement& o) { return ganz(o.rahmenbreite()); });
  t.text("H\xF6he:", "s_hoehe", "", [](const TTextelement& o) { return ganz(o.rahmenhoehe()); });
  rahmen_linie_felder(t, true);
  t.menue([](const TTextelement& o, const menue_vorbereitung& m) {
    m.haken("rm_tetransparent", o.transparent());
    m.haken("rm_rl_anzeigen", o.rahmenlinie_sichtbar());
    m.haken("rm_vl_anzeigen", o.verbindungslinie_sichtbar());
    m.haken("rm_tena_anzeigen", o.beschriftung_sichtbar());
    m.haken("rm_tesichtbar", o.sichtbar());
  });
  return b;
}

// Like the text editor, but with the frame radius in place of width and height.
editor_beschreibung winkelanzeigen() {
  editor_beschreibung b = grundlage("Winkelanzeigen bearbeiten", "Winkelanzeigen", {317, 274},
                                    "wi_kontext_menu", 50, 40, "Linienelemente");
  tabelle<TWinkelelement> t(b);
  arten::eltern_combos(t, schritte::winkelanzeige_eltern);
  rahmen_ecke(t);
  rahmen_radius(t);
  rahmen_linie_felder(t, false);
  t.menue([](const TWinkelelement& o, const menue_vorbereitung& m) {
    m.haken("rm_witransparent", o.transparent());
    m.haken("rm_rlwi_anzeigen", o.rahmenlinie_sichtbar());
    m.haken("rm_vlwi_anzeigen", o.verbindungslinie_sichtbar());
    m.haken("rm_wina_anzeigen", o.beschriftung_sichtbar());
    m.haken("rm_wisichtbar", o.sichtbar());
  });
  return b;
}

using E = einstellungen_zustand;
// The menu items that name their object, by menu.
constexpr namens_punkt w_namen[] = {{"rm_wNebenwinkel_setzen", "&Nebenwinkel ("}};
// Each pair gives an item name and the caption start that the object's name follows, as
// namens_caption builds it in the context menus below.
constexpr namens_punkt te_namen[] = {{"rm_tetext", "&Text ("}};
constexpr namens_punkt wi_namen[] = {{"rm_wiKomplement", "&Komplementwinkel zu 360\xB0 ("}};
// The intersection point is a parent of the point source and has its point record; the
// bisectors are parents of the line source and have their line record; the text elements
// and angle displays have the frame of theirs and are no parents.
constexpr listen_art zeilen[] = {
    punktart_zeile<TSchnittpunkt, &E::schnittpunkt_vorgaben>(
        {fenstername<TSchnittpunkt>, schnittpunkte}, "Schnittpunkt", p_namen),
    linienart_zeile<TWinkelhalbierende1, &E::winkelhalbierende1_vorgaben>(
        {fenstername<TWinkelhalbierende1>, winkelhalbierende_strahlen}, "Winkelhalbierenden/Strahl", w_namen),
    linienart_zeile<TWinkelhalbierende2, &E::winkelhalbierende2_vorgaben>(
        {fenstername<TWinkelhalbierende2>, winkelhalbierende_geraden}, "Winkelhalbierenden/Gerade", w_namen),
    rahmenart_zeile<TTextelement, &E::textelement_vorgaben>(
        {fenstername<TTextelement>, textelemente}, "Textelementrahmen", te_namen),
    rahmenart_zeile<TWinkelelement, &E::winkelanzeige_vorgaben>(
        {fenstername<TWinkelelement>, winkelanzeigen}, "Winkelelementrahmen",
        wi_namen),
};
}  // namespace

}  // namespace zirko::editoren
// --- The context menus and "&Optionen" rows -------------------------------------------------
// Intersection points, angle bisectors, text elements and angle displays: their menus,
// their kinds' rows and their commands. The intersection points share the computed
// points' menu (kontextmenue/geteilte_menues.h).

namespace zirko::kontext {

namespace {

// --- The menus ----------------------------------------------------------------------------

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

// The frame form and frame stroke width items run the same command, as the bisector menu's form
// and stroke width items do; the close items carry no command.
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

// Complement and adjacent angle are check items here, where the bisectors' adjacent angle is a
// plain command.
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
    {"w_kontext_menu", false, w_zeilen},
    {"te_kontext_menu", true, te_zeilen},
    {"wi_kontext_menu", true, wi_zeilen},
};

// --- Preparation ----------------------------------------------------------------------------

// The angle bisectors; only the ray's direction can be reversed.
template <class W, bool richtung>
void w_menue(const W& w, const kontext_art& a) {
  // The adjacent-angle caption carries the object's name; the visible and active captions come
  // from the kind row, so both bisector kinds share one menu each with its own wording.
  caption("rm_wNebenwinkel_setzen", namens_caption("rm_wNebenwinkel_setzen", w.name()));
  caption("rm_wsichtbar", a.sichtbar);
  caption("rm_waktiv", a.aktiv);
  marke("rm_wna_ausgeben", w.beschriftung_sichtbar());
  marke("rm_wsichtbar", w.sichtbar());
  marke("rm_waktiv", w.aktiv());
  // Direction reversal is enabled only where richtung is true, which the rows give to the ray
  // kind.
  frei("rm_wrichtung_setzen", richtung);
}

void te_menue(const TTextelement& t, const kontext_art&) {
  // The text item's caption carries the element's name; every check mark is taken from the
  // element.
  caption("rm_tetext", namens_caption("rm_tetext", t.name()));
  marke("rm_rl_anzeigen", t.rahmenlinie_sichtbar());
  marke("rm_vl_anzeigen", t.verbindungslinie_sichtbar());
  marke("rm_tena_anzeigen", t.beschriftung_sichtbar());
  marke("rm_tesichtbar", t.sichtbar());
  marke("rm_tetransparent", t.transparent());
}

void wi_menue(const TWinkelelement& w, const kontext_art&) {
  // The complement item gets both the named caption and its mark from the display.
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

using W1 = TWinkelhalbierende1;
using W2 = TWinkelhalbierende2;

// Both bisector kinds use w_kontext_menu and differ only in the reversal flag; texts and displays
// give no visible, active or list captions and add their frame form.
constexpr kontext_art arten[] = {
    art_zeile<TSchnittpunkt, p_menue<TSchnittpunkt>>("p_kontext_menu", "Schnittpunkt s&ichtbar",
                                                     "Schnittpunkt ak&tiv",
                                                     "&Liste aller Schnittpunkte"),
    art_zeile<W1, w_menue<W1, true>>("w_kontext_menu", "Winkelhalbierende s&ichtbar",
                                     "Winkelhalbierende ak&tiv", nullptr),
    art_zeile<W2, w_menue<W2, false>>("w_kontext_menu", "Winkelhalbierende s&ichtbar",
                                      "Winkelhalbierende ak&tiv", nullptr),
    art_zeile<TTextelement, te_menue>("te_kontext_menu", nullptr, nullptr, nullptr,
                                      rahmen_form<TTextelement>),
    art_zeile<TWinkelelement, wi_menue>("wi_kontext_menu", nullptr, nullptr, nullptr,
                                        rahmen_form<TWinkelelement>),
};

// --- What the commands share ----------------------------------------------------------------

template <class F>
bool w_alle(F&& f) {
  // Applies f to whichever bisector kind is selected; the commands below redraw only when it
  // returns true.
  return anwenden<TWinkelhalbierende1, TWinkelhalbierende2>(f);
}

// --- The commands --------------------------------------------------------------------------

void befehle(befehlstabelle& t) {
  // --- Angle bisectors ---
  t["rmwnebenwinkel_setzen"] = [](QAction&) {
    // A redraw only if a bisector was acted on.
    if (w_alle([](auto& w, auto) { w.schalte_nebenwinkel(); })) neu_zeichnen();
  };
  t["rmwrichtung_setzen"] = [](QAction&) {
    // Only the ray kind; with a straight bisector selected nothing happens.
    if (anwenden<TWinkelhalbierende1>([](auto& w, auto) { w.schalte_richtungsumkehr(); }))
      neu_zeichnen();
  };
  t["rmwform_setzen"] = [](QAction&) {
    // The ray kind is tried first and the straight kind only when the first call returns false;
    // the colour command below does the same.
    if (!linienstil_von<TWinkelhalbierende1>()) linienstil_von<TWinkelhalbierende2>();
  };
  t["rmwfarbe_setzen"] = [](QAction&) {
    if (!linienfarbe_von<TWinkelhalbierende1>()) linienfarbe_von<TWinkelhalbierende2>();
  };
  t["rmwbeschriftung_setzen"] = [](QAction&) {
    w_alle([](auto& l, auto w) {
      // The label dialog opens with the kind code derived from the selected object's class, near
      // the pointer.
      beschriftung_bearbeiten(w, art_von<klasse_von<decltype(l)>>(), platz_angepasst(200, 150));
    });
  };
  t["rmwna_ausgeben"] = [](QAction& a) {
    // umschalten gets the applier and the setter, which receives the item's new state.
    umschalten(a, [](auto f) { return w_alle(f); },
               [](auto& l, bool an) { l.setze_beschriftung_sichtbar(an); });
  };
  t["rmwsichtbar_setzen"] = [](QAction& a) {
    // Visibility is coupled with the active item, passed by its name.
    umschalten(a, [](auto f) { return w_alle(f); },
               [](auto& l, bool an) { sichtbar_koppeln(l, an, "rm_waktiv"); });
  };
  t["rmwaktiv_setzen"] = [](QAction& a) {
    // Activity is coupled with the visible item, the mirror of the command above.
    umschalten(a, [](auto f) { return w_alle(f); },
               [](auto& l, bool an) { aktiv_koppeln(l, an, "rm_wsichtbar"); });
  };
  t["rmwhliste_anzeigen"] = [](QAction&) {
    // Opens the list of whichever kind is selected, ray first; without a selection nothing opens.
    if (gewaehlt<TWinkelhalbierende1>())
      liste_zeigen(fenstername<TWinkelhalbierende1>);
    else if (gewaehlt<TWinkelhalbierende2>())
      liste_zeigen(fenstername<TWinkelhalbierende2>);
  };

  // --- Text elements ---
  t["rm_text_eingabe"] = [](QAction&) {
    // Without the registered text dialog the command does nothing.
    auto* d = dialog<Tform6>("Tform6");
    if (!d) return;
    anwenden<TTextelement>([d](TTextelement& te, wahl<TTextelement> w) {
      einstellungen_zustand& e = einstellungen();
      // An element without a first line offers the text typed last.
      if (!te.text()[0].empty()) e.textzeilen_eingabe = te.text();
      TTextVorgaben& v = e.textelement_vorgaben;
      // The font defaults are borrowed: saved here, set to the element's values for the dialog and
      // restored after, so editing one element leaves the defaults for new elements as they were.
      const TTextVorgaben gemerkt = v;
      v.schriftgroesse = te.schriftgroesse();
      v.schriftfarbe = te.schriftfarbe();
      v.fett = te.fett();
      v.kursiv = te.kursiv();
      v.unterstrichen = te.unterstrichen();
      modal_zeigen(*d, platz_angepasst(250, 150));
      // The element is fetched again after the modal dialog; if it is gone, its edits are dropped,
      // but the defaults are still restored.
      if (TTextelement* q = w.holen()) {
        q->setze_schriftgroesse(v.schriftgroesse);
        q->setze_schriftfarbe(v.schriftfarbe);
        q->setze_fett(v.fett);
        q->setze_kursiv(v.kursiv);
        q->setze_unterstrichen(v.unterstrichen);
        // The typed lines stay in textzeilen_eingabe and are not restored, so they are offered to
        // the next element that has no first line.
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
      // The titles name the element by its label; the dialog's fields are preset from the element
      // and read back after the modal run.
      const std::string l = te.beschriftung();
      d->bezeichnung = l;
      d->texte_setzen("Breite und H\xF6he des Textelementes " + l + " \xE4ndern",
                      "Breite und H\xF6he des Textelementes " + l,
                      "Wert der Breite des Textelementes " + l,
                      "Wert der H\xF6he des Textelementes " + l);
      d->rahmenbreite = te.rahmenbreite();
      d->rahmenhoehe = te.rahmenhoehe();
      modal_zeigen(*d, platz_angepasst(250, 150));
      // Fetched again after the modal run, as with the text command; a vanished element keeps
      // nothing.
      if (TTextelement* q = w.holen()) {
        q->setze_rahmenbreite(d->rahmenbreite);
        q->setze_rahmenhoehe(d->rahmenhoehe);
      }
      neu_zeichnen();
    });
  };
  // The same command as the angle displays' frame form and frame stroke width items.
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
    // The item's mark, which Qt has already flipped, is taken as the new state; without a selected
    // element the mark stays flipped and nothing else changes.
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
  // Opens the list without checking for a selection, unlike the bisector and display list items.
  t["rmteListe_anzeigen"] = [](QAction&) { liste_zeigen(fenstername<TTextelement>); };

  // --- Angle displays ---
  const auto wi = [](auto f) { return anwenden<TWinkelelement>(f); };
  // wi adapts anwenden for umschalten, as w_alle does for the bisectors.
  t["rm_wikomplement_setzen"] = [wi](QAction& a) {
    umschalten(a, wi, [](TWinkelelement& o, bool an) { o.setze_komplementwinkel(an); });
  };
  t["rm_wiNebenwinkel_setzen"] = [wi](QAction& a) {
    umschalten(a, wi, [](TWinkelelement& o, bool an) { o.setze_nebenwinkel(an); });
  };
  t["rm_wiRahmenradiusClick"] = [](QAction&) {
    // The radius dialog gets its window title, its label and its input prompt.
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
  // Binds the transparent, frame line, connecting line, label and visible toggles by their names
  // in one call.
  anzeige_befehle<TWinkelelement>(t, "rm_witransparent_setzen", "rm_rlwi_anzeigenClick",
                                  "rm_vlwi_anzeigenClick", "rm_wina_anzeigenClick",
                                  "rm_wisichtbar_setzen");
  t["rmwiListe_anzeigen"] = [](QAction&) {
    // The list opens only with a display selected.
    if (gewaehlt<TWinkelelement>()) liste_zeigen(fenstername<TWinkelelement>);
  };
}

}  // namespace

}  // namespace zirko::kontext

namespace zirko::optionen {

namespace {

using E = einstellungen_zustand;

// rank, title, record, kind code, item names (form, colour, coordinates, help lines,
// label), further items
constexpr punktart_zeile punktarten[] = {
    {stellen_von<TSchnittpunkt>.optionen,
     "Sch&nittpunkt-Parameter",
     [](E& z) { return punktfelder_von(z.schnittpunkt_vorgaben); },
     objektart_schnittpunkt,
     {"sp_form_edit", "sp_farbe_setzen", "spko_ausgeben", "sphi_ausgeben", "spna_ausgeben"},
     nullptr},
};

// rank, title, record, kind code, item names (form, colour, width, label), label toggle,
// among all lines, separator before, further items
constexpr linienart_zeile linienarten[] = {
    {stellen_von<TWinkelhalbierende1>.optionen,
     "&Winkelhalbierenden-Parameter (Strahl)",
     [](E& z) { return linienfelder_von(z.winkelhalbierende1_vorgaben); },
     objektart_winkelhalbierende1,
     {"wh1_form_setzen", "wh1_farbe_setzen", "wh1_dicke_setzen", "wh1_namen_anzeigen"},
     marke_folgt,
     true,
     false,
     nullptr},
    {stellen_von<TWinkelhalbierende2>.optionen,
     "Winkel&halbierenden-Parameter (Gerade)",
     [](E& z) { return linienfelder_von(z.winkelhalbierende2_vorgaben); },
     objektart_winkelhalbierende2,
     {"wh2_form_setzen", "wh2_farbe_setzen", "wh2_dicke_setzen", "wh2_namen_anzeigen"},
     marke_folgt,
     true,
     false,
     nullptr},
};

// --- Texts and displays ---

eintrag textelement(umgebung_zeiger u) {
  using R = TTextVorgaben;
  // A member pointer to the text defaults; each satzfeld below reaches the state current when its
  // command runs.
  const auto satz = &E::textelement_vorgaben;
  std::vector<eintrag> k;
  k.push_back(punkt("Rahmen&breite und -h\xF6he", "breite_und_hoehe_setzen", [u](QAction&) {
    // An empty hook or a missing dialog makes the item do nothing.
    TForm13* d = u->textrahmen_dialog ? u->textrahmen_dialog() : nullptr;
    if (!d) return;
    TTextVorgaben& t = einstellungen().textelement_vorgaben;
    d->bezeichnung = "Text";
    d->texte_setzen("Breite und H\xF6he eines zuk\xFCnftigen Textelementes \xE4ndern",
                    "Breite und H\xF6he eines Textelementes",
                    "Wert der Breite eines Textelementes", "Wert der H\xF6he eines Textelementes");
    // Preset from the defaults for future elements, not from any existing object.
    d->rahmenbreite = t.rahmenbreite;
    d->rahmenhoehe = t.rahmenhoehe;
    // Placed near the pointer and run modally with exec.
    d->move(zeiger_platz(*d, 250, 150));
    d->exec();
    // Taken whatever button closed the dialog: "schli&eßen" gives back what went in.
    t.rahmenbreite = d->rahmenbreite;
    t.rahmenhoehe = d->rahmenhoehe;
  }));
  // Frame form and frame stroke width open the same line style dialog with the text element's kind
  // code.
  k.push_back(linienstil("Rahmen&form", "Rahmenform_edit", u, objektart_textelement));
  k.push_back(farbpaar("Rahmenf&arbe", "Rahmenfarbe_edit", u,
                       satzfeld(satz, &R::rahmenfarbe_standard), satzfeld(satz, &R::rahmenfarbe)));
  k.push_back(linienstil("Rahmen&strichbreite", "Rahmenstrichbreite_edit", u, objektart_textelement));
  k.push_back(farbpaar("&Hintergrundfarbe", "Hintergrundfarbe_edit", u,
                       satzfeld(satz, &R::hintergrundfarbe_standard),
                       satzfeld(satz, &R::hintergrundfarbe)));
  // The font command does not redraw (false), since it changes only the defaults for new elements.
  k.push_back(schrift("Schrifth&\xF6he", "schrift_hoehe_setzen", u,
                      {satzfeld(satz, &R::schriftgroesse), satzfeld(satz, &R::schriftfarbe),
                       satzfeld(satz, &R::fett), satzfeld(satz, &R::kursiv),
                       satzfeld(satz, &R::unterstrichen)},
                      false));
  k.push_back(farbpaar("&Schriftfarbe", "Schriftfarbe_edit", u,
                       satzfeld(satz, &R::schriftfarbe_standard), satzfeld(satz, &R::schriftfarbe)));
  // The three toggles are of the kind whose mark follows the setting.
  k.push_back(umschalter("&Rahmenlinie anzeigen", "text_rl_ausgeben", marke_folgt,
                         satzfeld(satz, &R::rahmenlinie_sichtbar)));
  k.push_back(umschalter("&Verbindungslinie anzeigen", "text_vl_ausgeben", marke_folgt,
                         satzfeld(satz, &R::verbindungslinie_sichtbar)));
  k.push_back(umschalter("&transparent", "text_trans_ausgeben", marke_folgt,
                         satzfeld(satz, &R::transparent)));
  return untermenue("Te&xtelement-Parameter", std::move(k));
}

// Built by the shared anzeige helper from the item names; unlike the text submenu it has a radius
// item in place of width and height.
eintrag winkelanzeige(umgebung_zeiger u) {
  return anzeige("Winkelanzeige-Parameter", &E::winkelanzeige_vorgaben, objektart_winkelanzeige,
                 {"wi_", "wi_RahmenradiusClick", "wi_schrift_hoeheClick", "winkel_rl_ausgeben",
                  "winkel_vl_ausgeben", "winkel_trans_ausgeben"},
                 "&Verbindungslinie anzeigen", true, u);
}

// rank, submenu
constexpr untermenue_zeile weitere[] = {
    {stellen_von<TTextelement>.optionen, textelement},
    {stellen_von<TWinkelelement>.optionen, winkelanzeige},
};

}  // namespace

}  // namespace zirko::optionen

namespace zirko::arten {

// Bundles this file's rows for each part of the window; fensterarten_eintragen hands them down
// with the other two families.
fensterfamilie linienpaare() {
  return {.zeiger = {schritte::zeigerzeilen, schritte::werkzeugzeilen_hier},
          .listen = editoren::zeilen,
          .menues = {kontext::arten, kontext::menues, kontext::befehle},
          .optionszeilen = {optionen::punktarten, optionen::linienarten, optionen::weitere}};
}

}  // namespace zirko::arten
