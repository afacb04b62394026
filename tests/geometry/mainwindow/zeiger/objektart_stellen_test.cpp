// Where every kind stands: the one list of kinds (objektarten_tabelle.h) and the window's
// rows taken from it hold the codes, letters, ranks and list window names the program has
// always had.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "geometry/einstellungen/fensterklassen.h"
#include "geometry/einstellungen/objektarten_tabelle.h"
#include "geometry/mainwindow/zeiger/konstruktion.h"
#include "geometry/objects/konstruktion.h"

namespace zirko {
namespace {

struct stelle {
  const char* klasse;
  std::int32_t code;
  char buchstabe;
  int zeichenrang, fenster, zeiger, bearbeiten, optionen, knopf, zeichnen, schritt;
};

// In list order. knopf, zeichnen, schritt 0: the kind's tool has no such place. The drawing
// and hover columns are the kind's places in drawing and hover order (its ranks, group and
// place, are chosen in the table).
constexpr stelle bisher[] = {
    // klasse, code, letter, drawing, TForm, hover place, "&Bearbeiten", "&Optionen", button,
    // "&Zeichnen", step
    {"TPunkt", 1, 'P', 0, 15, 0, 1, 0, 1, 1, 0},
    {"TStrecke", 2, 's', 2, 20, 5, 6, 5, 2, 4, 0},
    {"TStrahl", 6, 'h', 3, 21, 6, 7, 6, 3, 5, 0},
    {"TGerade", 10, 'g', 4, 22, 7, 8, 7, 4, 6, 0},
    {"TMittelsenkrechte", 14, 'm', 5, 23, 8, 9, 8, 5, 7, 1},
    {"TMittelpunkt", 15, 'M', 1, 16, 1, 2, 1, 6, 2, 2},
    {"TLotStrecke", 16, 'l', 6, 24, 9, 10, 9, 7, 8, 3},
    {"TLotfusspunkt", 17, 'L', 7, 17, 2, 4, 2, 0, 0, 0},
    {"TLotgerade", 18, 'o', 8, 25, 10, 11, 10, 8, 9, 4},
    {"TSchnittpunkt", 19, 'S', 9, 18, 3, 3, 3, 9, 3, 5},
    {"TWinkelhalbierende1", 20, 'v', 10, 26, 11, 12, 11, 10, 10, 6},
    {"TWinkelhalbierende2", 21, 'w', 11, 27, 12, 13, 12, 11, 11, 7},
    {"TSenkrechte", 23, 'n', 12, 28, 13, 14, 13, 12, 12, 8},
    {"TParallele", 24, 'p', 13, 29, 14, 15, 14, 13, 14, 9},
    {"TKreis", 25, 'k', 14, 30, 15, 16, 17, 14, 13, 10},
    {"TTextelement", 26, 'T', 17, 31, 17, 20, 19, 15, 16, 11},
    {"TSpiegelpunkt", 27, 'Q', 15, 19, 4, 5, 4, 18, 15, 14},
    {"TKurve", 29, 'K', 16, 34, 16, 19, 18, 0, 0, 0},
    {"TWinkelelement", 31, 'W', 18, 35, 18, 21, 20, 16, 17, 12},
    {"TLaengenelement", 32, 'D', 19, 36, 19, 22, 21, 17, 18, 13},
    {"TWinkelstrahl", 33, 'e', 20, 37, 20, 17, 15, 19, 0, 15},
    {"TWinkelgerade", 34, 'f', 21, 38, 21, 18, 16, 20, 0, 16},
};

std::string fenster(int n) { return "TForm" + std::to_string(n); }

// The place of the kind with this list number in hover order: how many kinds rank before it.
int zeigerplatz(std::size_t listennummer) {
  const int rang = objektart_reihe[listennummer].stellen.zeiger;
  return static_cast<int>(std::ranges::count_if(
      objektart_reihe, [rang](const objektart_eintrag& e) { return e.stellen.zeiger < rang; }));
}
// The same in drawing order.
int zeichenplatz(std::size_t listennummer) {
  const int rang = objektart_reihe[listennummer].zeichenrang;
  return static_cast<int>(std::ranges::count_if(
      objektart_reihe, [rang](const objektart_eintrag& e) { return e.zeichenrang < rang; }));
}

TEST(ObjektartStellen, ListeHaeltDieBisherigenStellen) {
  ASSERT_EQ(std::size(objektart_reihe), std::size(bisher));
  for (std::size_t i = 0; i < std::size(bisher); ++i) {
    const objektart_eintrag& e = objektart_reihe[i];
    const stelle& b = bisher[i];
    SCOPED_TRACE(b.klasse);
    EXPECT_EQ(std::string(e.klasse), b.klasse);
    EXPECT_EQ(e.code, b.code);
    EXPECT_EQ(e.buchstabe, b.buchstabe);
    EXPECT_EQ(zeichenplatz(i), b.zeichenrang);
    EXPECT_EQ(e.stellen.fenster, b.fenster);
    EXPECT_EQ(zeigerplatz(i), b.zeiger);
    EXPECT_EQ(e.stellen.bearbeiten, b.bearbeiten);
    EXPECT_EQ(e.stellen.optionen, b.optionen);
    EXPECT_EQ(e.stellen.knopf, b.knopf);
    EXPECT_EQ(e.stellen.zeichnen, b.zeichnen);
    EXPECT_EQ(e.stellen.schritt, b.schritt);
  }
}

// A scratch kind appended to the list: with numbers of its own it passes; a number another
// kind or another window has, or a rank that leaves a gap, is refused (the table's own
// check is a static_assert, so such a table does not compile). Its free numbers are the
// next above the highest the table uses, so they stay free when a kind is appended.
template <class Wert>
constexpr int naechste(Wert wert) {
  int hoechste = -1;
  for (const objektart_eintrag& e : objektart_reihe) hoechste = std::max(hoechste, wert(e));
  return hoechste + 1;
}
constexpr bool fenster_vergeben(int n) {
  for (const objektart_eintrag& e : objektart_reihe)
    if (e.stellen.fenster == n) return true;
  for (const fensterklasse& f : eigene_fensterklassen)
    if (f.nummer == n) return true;
  return false;
}
constexpr int freies_fenster() {
  int n = naechste([](const objektart_eintrag& e) { return e.stellen.fenster; });
  while (fenster_vergeben(n)) ++n;
  return n;
}
constexpr char freier_buchstabe() {
  for (const char* b = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"; *b; ++b) {
    bool vergeben = false;
    for (const objektart_eintrag& e : objektart_reihe) vergeben = vergeben || e.buchstabe == *b;
    if (!vergeben) return *b;
  }
  return '\0';
}
using eintrag = const objektart_eintrag&;
constexpr objektart_stellen frei{
    .fenster = freies_fenster(),
    .zeiger = naechste([](eintrag e) { return e.stellen.zeiger; }),
    .bearbeiten = naechste([](eintrag e) { return e.stellen.bearbeiten; }),
    .optionen = naechste([](eintrag e) { return e.stellen.optionen; }),
    .knopf = naechste([](eintrag e) { return e.stellen.knopf; }),
    .zeichnen = naechste([](eintrag e) { return e.stellen.zeichnen; }),
    .schritt = naechste([](eintrag e) { return e.stellen.schritt; })};
constexpr objektart_eintrag neue_art(objektart_stellen st,
                                     std::int32_t code = naechste([](eintrag e) { return e.code; }),
                                     char buchstabe = freier_buchstabe(),
                                     int zeichenrang = naechste([](eintrag e) {
                                       return e.zeichenrang;
                                     })) {
  return {"TNeu", code, buchstabe, zeichenrang, st};
}

template <std::size_t... i>
constexpr std::array<objektart_eintrag, sizeof...(i) + 1> mit(objektart_eintrag neu,
                                                              std::index_sequence<i...>) {
  return {objektart_reihe[i]..., neu};
}
constexpr const char* fehler_mit(objektart_eintrag neu) {
  const auto reihe = mit(neu, std::make_index_sequence<std::size(objektart_reihe)>{});
  return objektart_reihe_fehler(reihe);
}

constexpr objektart_stellen mit_fenster(int f) {
  objektart_stellen st = frei;
  st.fenster = f;
  return st;
}
// The kind whose numbers the clashes take: the perpendicular.
constexpr const objektart_eintrag& andere = objektart_reihe[objektart_angaben<TSenkrechte>::nummer];
static_assert(fehler_mit(neue_art(frei)) == nullptr);
static_assert(fehler_mit(neue_art(mit_fenster(andere.stellen.fenster))) != nullptr);
static_assert(fehler_mit(neue_art(mit_fenster(fensterklassen::animation.nummer))) != nullptr);

// The next place of a group: one above the highest rank the table gives in [gruppe,
// gruppe + breite). Counted, not written down, so a kind appended to the group (the next
// line kind a newcomer adds) leaves these checks true.
template <class Wert>
constexpr int naechste_in(int gruppe, int breite, Wert wert) {
  int hoechste = gruppe - 1;
  for (const objektart_eintrag& e : objektart_reihe)
    if (wert(e) >= gruppe && wert(e) < gruppe + breite) hoechste = std::max(hoechste, wert(e));
  return hoechste + 1;
}
// A new straight line kind: the next place of the lines' hover group.
constexpr objektart_stellen mit_linie = [] {
  objektart_stellen st = frei;
  st.zeiger = naechste_in(zeiger_linien, zeiger_gruppe, [](eintrag e) { return e.stellen.zeiger; });
  return st;
}();
// Taking the next free drawing rank, as for every other number, puts a line kind over the
// texts and displays: refused. Its place is the next among the figures.
static_assert(fehler_mit(neue_art(mit_linie)) != nullptr);
constexpr int naechste_figur =
    naechste_in(zeichnen_figuren, zeichen_gruppe, [](eintrag e) { return e.zeichenrang; });
static_assert(fehler_mit(neue_art(mit_linie, neue_art(frei).code, neue_art(frei).buchstabe,
                                  naechste_figur)) == nullptr);

TEST(ObjektartStellen, ZusammenstossWirdAbgewiesen) {
  const auto mit_stelle = [](auto setzen) {
    objektart_stellen st = frei;
    setzen(st);
    return neue_art(st);
  };
  const objektart_stellen& a = andere.stellen;
  struct fall {
    objektart_eintrag neu;
    const char* fehler;
  };
  const fall faelle[] = {
      {neue_art(frei, andere.code), "a first code twice"},
      {neue_art(frei, neue_art(frei).code, andere.buchstabe), "a name letter twice"},
      {neue_art(frei, neue_art(frei).code, neue_art(frei).buchstabe, andere.zeichenrang),
       "a drawing rank twice"},
      {neue_art(mit_fenster(a.fenster)), "a list editor's class name twice"},
      {mit_stelle([&](objektart_stellen& s) { s.zeiger = a.zeiger; }), "a hover rank twice"},
      {mit_stelle([](objektart_stellen& s) { s.zeiger = frei.zeiger + 1; }),
       "a hover group's places not from 0"},
      {mit_stelle([](objektart_stellen& s) {
         s.zeiger = naechste_in(zeiger_kreise, zeiger_gruppe,
                                [](eintrag e) { return e.stellen.zeiger; }) + 1;
       }),
       "a hover group's places not from 0"},
      {mit_stelle([](objektart_stellen& s) { s.zeiger = zeiger_gruppen * zeiger_gruppe; }),
       "a hover rank in no group"},
      {mit_stelle([](objektart_stellen& s) { s.zeiger = -1; }), "a hover rank in no group"},
      // A line kind drawn among the boxes, or after a gap among the figures.
      {neue_art(mit_linie, neue_art(frei).code, neue_art(frei).buchstabe, zeichnen_kaesten + 3),
       "a drawing rank outside its shape's group"},
      {neue_art(mit_linie, neue_art(frei).code, neue_art(frei).buchstabe, naechste_figur + 1),
       "a drawing group's places not from 0"},
      {mit_stelle([&](objektart_stellen& s) { s.bearbeiten = a.bearbeiten; }),
       "\"&Bearbeiten\" places not each once from 1"},
      {mit_stelle([&](objektart_stellen& s) { s.optionen = a.optionen; }),
       "an \"&Optionen\" place twice"},
      {mit_stelle([&](objektart_stellen& s) { s.knopf = a.knopf; }),
       "buttons not each once from 1"},
      {mit_stelle([](objektart_stellen& s) { s.zeichnen = frei.zeichnen + 1; }),
       "\"&Zeichnen\" places not each once from 1"},
      {mit_stelle([&](objektart_stellen& s) { s.schritt = a.schritt; }), "a step rank twice"},
  };
  for (const fall& f : faelle) {
    const char* fehler = fehler_mit(f.neu);
    ASSERT_NE(fehler, nullptr) << f.fehler;
    EXPECT_STREQ(fehler, f.fehler);
  }
  // The windows that are no kind's list editor: each of their numbers is refused.
  for (const fensterklasse& f : eigene_fensterklassen) {
    const char* fehler = fehler_mit(neue_art(mit_fenster(f.nummer)));
    ASSERT_NE(fehler, nullptr) << f.name;
    EXPECT_STREQ(fehler, "a list editor's class name is another window's") << f.name;
  }
  // A kind takes the next place of its groups, wherever they stand: another point kind,
  // circle or display ranks before the kinds of the later groups and is drawn with the
  // kinds of its shape, and no rank of another kind changes for it.
  const auto zeiger_frei = [](int gruppe) {
    return naechste_in(gruppe, zeiger_gruppe, [](eintrag e) { return e.stellen.zeiger; });
  };
  const int kaesten_frei =
      naechste_in(zeichnen_kaesten, zeichen_gruppe, [](eintrag e) { return e.zeichenrang; });
  for (const auto& [rang, zeichenrang] : {std::pair{zeiger_frei(zeiger_punkte), naechste_figur},
                                         std::pair{zeiger_frei(zeiger_kreise), naechste_figur},
                                         std::pair{zeiger_frei(zeiger_kaesten), kaesten_frei}}) {
    objektart_stellen st = frei;
    st.zeiger = rang;
    EXPECT_EQ(fehler_mit(neue_art(st, neue_art(frei).code, neue_art(frei).buchstabe, zeichenrang)),
              nullptr)
        << rang;
  }
  // A kind without a tool takes no button, item or step.
  EXPECT_EQ(fehler_mit(mit_stelle([](objektart_stellen& s) {
              s.knopf = s.zeichnen = s.schritt = 0;
            })),
            nullptr);
}

// Points are asked before every line and circle, whatever their places in the table: each
// row's rank lies in its shape's group, and the groups follow one another.
TEST(ObjektartStellen, PunkteVorLinienUndKreisen) {
  std::size_t letzter_punkt = 0, erste_linie = SIZE_MAX;
  for (const schritte::zeigerart& r : schritte::zeigerarten()) {
    SCOPED_TRACE(objektart_reihe[r.listennummer].klasse);
    EXPECT_TRUE(schritte::rang_passt(r));
    if (r.form == schritte::gestalt_punkt) letzter_punkt = std::max(letzter_punkt, r.rang);
    if (r.form == schritte::gestalt_linie || r.form == schritte::gestalt_kreis)
      erste_linie = std::min(erste_linie, r.rang);
  }
  EXPECT_LT(letzter_punkt, erste_linie);
  // A point kind's rank among the lines' is refused by the shape's group.
  schritte::zeigerart r = schritte::zeigerart_von(objektart_angaben<TMittelpunkt>::nummer);
  r.rang = zeiger_linien + 10;
  EXPECT_FALSE(schritte::rang_passt(r));
}

// The pointer's rows and the tools' rows the family files hand down.
TEST(ObjektartStellen, ZeigerUndWerkzeugzeilenWieBisher) {
  ASSERT_EQ(static_cast<std::size_t>(anzahl_listen), std::size(bisher));
  for (const schritte::zeigerart& r : schritte::zeigerarten()) {
    const stelle& b = bisher[r.listennummer];
    SCOPED_TRACE(b.klasse);
    EXPECT_EQ(r.rang, static_cast<std::size_t>(objektart_reihe[r.listennummer].stellen.zeiger));
    EXPECT_EQ(&schritte::zeigerarten()[static_cast<std::size_t>(b.zeiger)], &r);
    EXPECT_EQ(std::string(r.listenfenster), fenster(b.fenster));
    EXPECT_EQ(r.liste.rang, b.bearbeiten);
    EXPECT_EQ(r.kennziffer, b.code == 29 ? 30 : b.code);  // every curve hovers as 30
  }
  std::size_t werkzeuge = 0;
  for (const schritte::werkzeugzeile& w : schritte::werkzeugzeilen()) {
    const auto nummer = static_cast<std::size_t>(w.angaben.art);
    if (nummer >= anzahl_listen) continue;  // the region export
    ++werkzeuge;
    const stelle& b = bisher[nummer];
    SCOPED_TRACE(b.klasse);
    EXPECT_EQ(w.knopf.rang, b.knopf);
    EXPECT_EQ(w.zeichnen.rang, b.zeichnen);
    EXPECT_EQ(w.schrittrang, b.schritt);
  }
  EXPECT_EQ(werkzeuge, std::size(bisher) - 1);  // the foot point has no tool
}

}  // namespace
}  // namespace zirko
