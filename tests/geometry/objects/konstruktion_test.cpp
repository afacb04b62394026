// The construction: start values, clearing, registration in step with the history, the
// descriptor rows, and the start values of every class.
#include "geometry/objects/konstruktion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <numbers>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "geometry/objects/winkelstrahl.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

namespace zirko {
namespace {

using test::Konstruktion;

std::size_t objekte_gesamt() {
  std::size_t n = 0;
  for (const objektart_beschreibung& b : objektarten()) n += b.anzahl();
  return n;
}

// --- Start values and clearing ---------------------------------------------------------

TEST_F(Konstruktion, ZuruecksetzenStelltJedenStartwertWiederHer) {
  punkt("P01", 1, 1);
  linie("s01", "P01", "P01");
  spurkurve("K01", "P01");
  // The setup puts a point, a segment with both ends on P01 and a trace curve into the scene. It
  // then moves every value that zuruecksetzen is expected to restore away from its start: drag
  // depth 7, trace step 0.5, a carrier curve with 3 points and vertex 3 set, a dragged point name,
  // and point letter 5.
  konstruktion_zustand& k = konstruktion();
  k.zieh_tiefe = 7;
  k.spur_schrittweite = 0.5;
  k.traeger_kurve.anzahl = 3;
  // Curve vertices are numbered from 1 through nr, so this writes the third vertex. The vertex
  // lies inside the count of 3 set just above it.
  k.traeger_kurve.punkte.nr(3) = {1, 2};
  k.gezogener_punktname = "P01";
  einstellungen().punktbuchstabe = 5;

  // zuruecksetzen empties the lists and the history. It also puts back each value of the move
  // state: drag depth 0, trace step 0.2, an empty carrier curve, no dragged name, and point letter
  // 1.
  k.zuruecksetzen();

  EXPECT_EQ(objekte_gesamt(), 0u);
  EXPECT_TRUE(k.aktionsliste.empty());
  EXPECT_EQ(k.zieh_tiefe, 0);
  // An exact comparison of doubles works here because resetting assigns the same literal 0.2 that
  // the expectation uses.
  EXPECT_EQ(k.spur_schrittweite, 0.2);
  EXPECT_EQ(k.traeger_kurve.anzahl, 0);
  EXPECT_EQ(k.traeger_kurve.punkte, TKurvenpunkte{});
  EXPECT_TRUE(k.gezogener_punktname.empty());
  EXPECT_EQ(einstellungen().punktbuchstabe, 1);
}

// Clearing the scene empties lists and history and gives the letters back; the values of
// the current move and the trace step are not the scene's.
TEST_F(Konstruktion, ListenLeerenLeertListenUndHistorieUndSetztBuchstabenZurueck) {
  punkt("P01", 1, 1);
  // No code is passed here, so the midpoint is registered under its kind's default code. The
  // history expected in the next test shows that code as 15.
  eintragen(std::make_unique<TMittelpunkt>("P01", "P01", 3, 0, false, false, "M01"));
  konstruktion().spur_schrittweite = 0.5;
  einstellungen().punktbuchstabe = 5;

  konstruktion().listen_leeren();

  EXPECT_EQ(objekte_gesamt(), 0u);
  EXPECT_TRUE(konstruktion().aktionsliste.empty());
  EXPECT_EQ(einstellungen().punktbuchstabe, 1);
  EXPECT_EQ(konstruktion().spur_schrittweite, 0.5);
}

// --- Registration ------------------------------------------------------------------------

// Objects of several kinds registered interleaved: walking the history and counting per
// kind, the k-th code of a kind finds the k-th object of that kind's list.
TEST_F(Konstruktion, HistoriePaartDenKtenCodeMitDemKtenObjekt) {
  punkt("P01", 0, 0);
  // The segment names P02 before that point is registered. Registration here goes by names only,
  // so the order of the history is exactly the order of these calls.
  linie("s01", "P01", "P02");
  punkt("P02", 1, 0);
  // The ray is registered with an explicit code of its kind. It is renamed through the back of its
  // list afterwards, because the unique pointer has moved into the list.
  eintragen(std::make_unique<TStrahl>("P01", "P02"), objektart_strahl_neuer_punkt2);
  konstruktion().strahl_liste.back()->setze_name("h01");
  linie("s02", "P02", "P01");
  eintragen(std::make_unique<TMittelpunkt>("P01", "P02", 3, 0, false, false, "M01"));
  spurkurve("K01", "P01");
  punkt("P03", 2, 0);
  eintragen(std::make_unique<TGerade>("P01", "P03"), objektart_gerade_ohne_neue_punkte);
  konstruktion().geraden_liste.back()->setze_name("g01");

  // Walking through the calls in order gives P01→1, s01→2, P02→1, h01→7, s02→2, M01→15, K01→29,
  // P03→1 and g01→13. The codes 7, 13 and 29 are the explicit ray code, the line code and the
  // trace curve code.
  const std::vector<std::int32_t> erwartet = {1, 2, 1, 7, 2, 15, 29, 1, 13};
  ASSERT_EQ(konstruktion().aktionsliste, erwartet);

  // The lambda covers only the six classes registered above. Any other row yields "?", which would
  // make the name comparison fail.
  auto name_des = [](const objektart_beschreibung& b, std::size_t k) -> std::string {
    konstruktion_zustand& z = konstruktion();
    if (b.klasse == "TPunkt") return z.punkt_liste.at(k)->name();
    if (b.klasse == "TStrecke") return z.strecken_liste.at(k)->name();
    if (b.klasse == "TStrahl") return z.strahl_liste.at(k)->name();
    if (b.klasse == "TGerade") return z.geraden_liste.at(k)->name();
    if (b.klasse == "TMittelpunkt") return z.mittelpunkt_liste.at(k)->name();
    if (b.klasse == "TKurve") return z.kurven_liste.at(k)->name();
    return "?";
  };
  // Each row is counted separately, and the post-increment makes the first code of a kind index 0.
  // For example, code 1 appears at positions 1, 3 and 8, so it picks punkt_liste[0], [1] and [2],
  // which are P01, P02 and P03.
  std::map<const objektart_beschreibung*, std::size_t> gezaehlt;
  std::vector<std::string> namen;
  for (std::int32_t art : konstruktion().aktionsliste) {
    const objektart_beschreibung* b = objektart_zu_code(art);
    ASSERT_NE(b, nullptr) << art;
    namen.push_back(name_des(*b, gezaehlt[b]++));
  }
  EXPECT_EQ(namen, (std::vector<std::string>{"P01", "s01", "P02", "h01", "s02", "M01", "K01",
                                             "P03", "g01"}));
  // Every row that occurs in the history must report exactly as many objects as it has codes
  // there. This means each registration added one code and one object.
  for (const auto& [b, n] : gezaehlt) EXPECT_EQ(b->anzahl(), n) << b->klasse;
}

// Memory running out while the list makes room: one beep, nothing registered, the
// history still in step, and the caller still holds its object.
TEST_F(Konstruktion, SpeichermangelBeimEintragenPieptUndLaesstAllesInSchritt) {
  punkt("P01", 0, 0);
  // The point is built but not yet registered, and the test still owns it through p.
  auto p = std::make_unique<TPunkt>(3, 1, 1, 0, false, false, "P02");

  eintragen_fehler_einspielen();
  // eintragen takes the owning pointer by reference. It only moves the object when it succeeds, so
  // after this failure p still holds the point.
  EXPECT_FALSE(TPunkt::eintragen(p));

  EXPECT_EQ(pieptoene(), 1u);
  EXPECT_EQ(klaenge.protokoll.front().was, klang::aufnahme::art::piep);
  ASSERT_NE(p, nullptr);
  // The point list and the history both still hold only P01, so the two have stayed in step.
  EXPECT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_EQ(konstruktion().aktionsliste.size(), 1u);

  // Retrying with the same pointer succeeds. The history then reads {1, 1}, one code for each
  // point.
  EXPECT_TRUE(TPunkt::eintragen(p));  // the seam fires once
  EXPECT_EQ(konstruktion().punkt_liste.size(), 2u);
  EXPECT_EQ(konstruktion().aktionsliste, (std::vector<std::int32_t>{1, 1}));
}

// A code of another kind would pair the history with the wrong list, and an empty
// pointer would leave a hole: both are refused without a sound.
TEST_F(Konstruktion, FremderCodeUndLeererZeigerWerdenNichtEingetragen) {
  auto s = std::make_unique<TStrecke>("P01", "P02");
  // Both codes belong to other rows, so the segment is refused. Lists and history stay untouched,
  // and s keeps its object.
  EXPECT_FALSE(TStrecke::eintragen(s, objektart_strahl));
  EXPECT_FALSE(TStrecke::eintragen(s, objektart_punkt));
  auto k = std::make_unique<TKurve>();
  EXPECT_FALSE(TKurve::eintragen(k, 28));
  std::unique_ptr<TPunkt> leer;
  // An empty pointer is refused before anything is added, so no list gets a null entry.
  EXPECT_FALSE(TPunkt::eintragen(leer));

  EXPECT_NE(s, nullptr);
  EXPECT_EQ(objekte_gesamt(), 0u);
  EXPECT_TRUE(konstruktion().aktionsliste.empty());
  EXPECT_EQ(pieptoene(), 0u);
}

// --- Descriptor rows ---------------------------------------------------------------------

TEST(Objektarten, ZweiundzwanzigZeilenDeckenDieCodesUndBuchstaben) {
  // Each of the 22 rows needs a letter no other row uses, and the letter lookup must return that
  // same row. Every code in its range from erste_art to letzte_art must map back to it and belong
  // to no other row.
  ASSERT_EQ(objektarten().size(), 22u);
  std::set<char> buchstaben;
  std::set<std::int32_t> codes;
  for (const objektart_beschreibung& b : objektarten()) {
    EXPECT_TRUE(buchstaben.insert(b.kennbuchstabe).second) << b.klasse;
    EXPECT_EQ(objektart_zu_kennbuchstabe(b.kennbuchstabe), &b);
    for (std::int32_t a = b.erste_art; a <= b.letzte_art; ++a) {
      EXPECT_TRUE(codes.insert(a).second) << a;
      EXPECT_EQ(objektart_zu_code(a), &b);
    }
  }
  // Together the ranges must cover 1 through 34 except for 22 and the mirror-connecting-line code.
  // Any gap or overlap shows up as a difference between the two sets.
  std::set<std::int32_t> alle;
  for (std::int32_t a = 1; a <= 34; ++a)
    if (a != 22 && a != objektart_spiegel_verbindungslinie) alle.insert(a);
  EXPECT_EQ(codes, alle);
  // Zero, negative values, the missing codes and values above 34 all give null when looked up.
  for (std::int32_t a : {0, 22, 28, 35, 999, -1}) EXPECT_EQ(objektart_zu_code(a), nullptr) << a;

  EXPECT_EQ(objektart_zu_code(objektart_strahl_neuer_punkt2)->klasse, "TStrahl");
  EXPECT_EQ(objektart_zu_code(objektart_spurkurve)->listenname, "kurven_liste");
  EXPECT_EQ(objektart_zu_code(objektart_winkelgerade)->kennbuchstabe, 'f');
  EXPECT_EQ(objektart_zu_code(objektart_lotfusspunkt)->listenname, "lotfusspunkt_liste");
}

// Each kind makes its row in its own source; the rows are gathered in the order of the
// table, so the row at a list number is that list's, and no two share a drawing rank.
TEST(Objektarten, JedeZeileStehtAnIhrerListennummer) {
  const std::span<const objektart_beschreibung> arten = objektarten();
  ASSERT_EQ(arten.size(), std::size_t{anzahl_listen});
  std::set<int> raenge;
  for (std::size_t i = 0; i < arten.size(); ++i) {
    // The row at index i must carry nummer i, so code can index the table by list number. Drawing
    // ranks must be distinct for every row.
    EXPECT_EQ(arten[i].nummer, i) << arten[i].klasse;
    EXPECT_TRUE(raenge.insert(arten[i].zeichenrang).second) << arten[i].klasse;
  }
  // Spot check: the row at the parallels' list number is TParallele's. Its draw function equals
  // the one objektart_zeile<TParallele>() produces.
  EXPECT_EQ(arten[listennummer_parallelen_liste].klasse, "TParallele");
  EXPECT_EQ(arten[listennummer_parallelen_liste].zeichnen,
            objektart_zeile<TParallele>().zeichnen);
  EXPECT_EQ(objektarten().data(), arten.data());
}

// The finder column of the table is sorted by its type into the rows' three lookups: a
// finder put into the wrong one would make a point a line parent or lose a carrier.
TEST(Objektarten, FinderStehenInDerSpalteIhrerArt) {
  // The letters of the rows whose finder in a column is set are collected in table order. The
  // expected strings therefore fix both which kinds have each finder and their order. The carrier
  // column holds the line letters plus k and K.
  std::string punkte, linien, traeger;
  for (const objektart_beschreibung& b : objektarten()) {
    if (b.punkt_suchen != nullptr) punkte += b.kennbuchstabe;
    if (b.linie_suchen != nullptr) linien += b.kennbuchstabe;
    if (b.traeger_suchen != nullptr) traeger += b.kennbuchstabe;
  }
  EXPECT_EQ(punkte, "PMLSQ");
  EXPECT_EQ(linien, "shgmlovwnpef");
  EXPECT_EQ(traeger, "shgmlovwnpkKef");
}

// A new object takes the look of its own kind's settings record, never a neighbour's: every
// record gets a colour and style of its own first.
TEST_F(Konstruktion, NeuesObjektNimmtDieVorgabenSeinerArt) {
  einstellungen_zustand& e = einstellungen();
  farbwert farbe = 0x010101;
  std::int32_t stil = 1;
  // farbe and stil are captured by reference and raised on every call. The first record therefore
  // gets 0x020202 and style 2, the next 0x030303 and style 3, and so on, so no two records share a
  // look.
  auto vorgeben = [&](auto& v) {
    v.farbe = farbe += 0x010101;
    v.stil = ++stil;
  };
  auto pruefen = [](const auto& o, const auto& v, const char* art) {
    EXPECT_EQ(o->farbe(), v.farbe) << art;
    EXPECT_EQ(o->stil(), v.stil) << art;
  };
  // The cast gives all four list elements the same pointer type, as the initializer list requires.
  // The lotfusspunkt and angle-line records are passed one by one because their types differ from
  // the lists' element types.
  for (auto* v : {&e.punkt_vorgaben, &e.mittelpunkt_vorgaben, &e.schnittpunkt_vorgaben,
                  static_cast<TPunktVorgaben*>(&e.spiegelpunkt_vorgaben)})
    vorgeben(*v);
  vorgeben(e.lotfusspunkt_vorgaben);
  for (auto* v : {&e.strecken_vorgaben, &e.strahl_vorgaben, &e.geraden_vorgaben,
                  &e.mittelsenkrechten_vorgaben, &e.lotstrecken_vorgaben, &e.lotgeraden_vorgaben,
                  &e.winkelhalbierende1_vorgaben, &e.winkelhalbierende2_vorgaben,
                  &e.senkrechten_vorgaben, &e.parallelen_vorgaben, &e.kreis_vorgaben})
    vorgeben(*v);
  vorgeben(e.winkelstrahl_vorgaben);
  vorgeben(e.winkelgeraden_vorgaben);

  // Each kind is checked against its own record. Since all records differ, an object that took a
  // neighbour's colour or style fails here.
  pruefen(neues_objekt<TPunkt>(), e.punkt_vorgaben, "TPunkt");
  pruefen(neues_objekt<TMittelpunkt>(), e.mittelpunkt_vorgaben, "TMittelpunkt");
  pruefen(neues_objekt<TSchnittpunkt>(), e.schnittpunkt_vorgaben, "TSchnittpunkt");
  pruefen(neues_objekt<TSpiegelpunkt>(), e.spiegelpunkt_vorgaben, "TSpiegelpunkt");
  pruefen(neues_objekt<TLotfusspunkt>(), e.lotfusspunkt_vorgaben, "TLotfusspunkt");
  pruefen(neues_objekt<TStrecke>(), e.strecken_vorgaben, "TStrecke");
  pruefen(neues_objekt<TStrahl>(), e.strahl_vorgaben, "TStrahl");
  pruefen(neues_objekt<TGerade>(), e.geraden_vorgaben, "TGerade");
  pruefen(neues_objekt<TMittelsenkrechte>(), e.mittelsenkrechten_vorgaben, "TMittelsenkrechte");
  pruefen(neues_objekt<TLotStrecke>(), e.lotstrecken_vorgaben, "TLotStrecke");
  pruefen(neues_objekt<TLotgerade>(), e.lotgeraden_vorgaben, "TLotgerade");
  pruefen(neues_objekt<TWinkelhalbierende1>(), e.winkelhalbierende1_vorgaben,
          "TWinkelhalbierende1");
  pruefen(neues_objekt<TWinkelhalbierende2>(), e.winkelhalbierende2_vorgaben,
          "TWinkelhalbierende2");
  pruefen(neues_objekt<TSenkrechte>(), e.senkrechten_vorgaben, "TSenkrechte");
  pruefen(neues_objekt<TParallele>(), e.parallelen_vorgaben, "TParallele");
  pruefen(neues_objekt<TKreis>(), e.kreis_vorgaben, "TKreis");
  pruefen(neues_objekt<TWinkelstrahl>(), e.winkelstrahl_vorgaben, "TWinkelstrahl");
  pruefen(neues_objekt<TWinkelgerade>(), e.winkelgeraden_vorgaben, "TWinkelgerade");

  // The boxes take frame and font from theirs; a new object is not registered.
  e.winkelanzeige_vorgaben.rahmenfarbe = 0x0A0B0C;
  e.laengenanzeige_vorgaben.rahmenfarbe = 0x0C0B0A;
  e.textelement_vorgaben.rahmenfarbe = 0x0B0C0A;
  // The three frame colours differ from one another, so each box kind is shown to read its own
  // record.
  EXPECT_EQ(neues_objekt<TWinkelelement>()->rahmenfarbe(), 0x0A0B0Cu);
  EXPECT_EQ(neues_objekt<TLaengenelement>()->rahmenfarbe(), 0x0C0B0Au);
  EXPECT_EQ(neues_objekt<TTextelement>()->rahmenfarbe(), 0x0B0C0Au);
  // neues_objekt only builds an object; the history stays empty.
  EXPECT_TRUE(konstruktion().aktionsliste.empty());
}

// The kinds of a point and a line start with placeholder parents (the perpendiculars' line
// is "l00") and the width and label of their record; those at an angle with its arc too.
TEST_F(Konstruktion, NeuesObjektAusPunktUndLinie) {
  einstellungen_zustand& e = einstellungen();
  // Width 3 and a visible label are set in every record checked below. The two angle-line records
  // also get a visible angle arc.
  const auto vorgeben = [](auto& v) {
    v.breite = 3;
    v.beschriftung_sichtbar = true;
  };
  for (TLinienVorgaben* v : {&e.lotstrecken_vorgaben, &e.lotgeraden_vorgaben,
                             &e.senkrechten_vorgaben, &e.parallelen_vorgaben})
    vorgeben(*v);
  for (TWinkellinienVorgaben* v : {&e.winkelstrahl_vorgaben, &e.winkelgeraden_vorgaben}) {
    vorgeben(*v);
    v->winkel_sichtbar = true;
  }
  // Every kind here starts with the placeholder point P00. Only the name and the placeholder line
  // differ between kinds.
  const auto pruefen = [](const auto& o, const char* name, const char* linie) {
    SCOPED_TRACE(name);
    EXPECT_EQ(o->name(), name);
    EXPECT_EQ(o->punkt(), "P00");
    EXPECT_EQ(o->linie(), linie);
    EXPECT_EQ(o->breite(), 3);
    EXPECT_TRUE(o->beschriftung_sichtbar());
  };
  // The two foot-of-perpendicular kinds use "l00" both as their name and as their line.
  // Perpendicular and parallel use name n00 and line s00. The angle ray and angle line use e00 and
  // f00.
  pruefen(neues_objekt<TLotStrecke>(), "l00", "l00");
  pruefen(neues_objekt<TLotgerade>(), "l00", "l00");
  pruefen(neues_objekt<TSenkrechte>(), "n00", "s00");
  pruefen(neues_objekt<TParallele>(), "n00", "s00");
  const auto strahl = neues_objekt<TWinkelstrahl>();
  const auto gerade = neues_objekt<TWinkelgerade>();
  pruefen(strahl, "e00", "s00");
  pruefen(gerade, "f00", "s00");
  EXPECT_TRUE(strahl->winkel_sichtbar());
  EXPECT_TRUE(gerade->winkel_sichtbar());
  EXPECT_TRUE(konstruktion().aktionsliste.empty());
}

// --- Start values of the classes -----------------------------------------------------------

// The label font of new objects comes from the settings; a few classes fix their own.
class Startwerte : public Konstruktion {
 protected:
  // The label font settings are set away from their start values. An object whose font matches all
  // five therefore took them from the settings. A class with its own font, such as TTextelement
  // with size 8, would fail schrift_aus_einstellungen.
  void SetUp() override {
    Konstruktion::SetUp();
    einstellungen_zustand& e = einstellungen();
    e.beschriftung_schriftgroesse = 11;
    e.beschriftung_schriftfarbe = 0x123456;
    e.beschriftung_fett = true;
    e.beschriftung_kursiv = false;
    e.beschriftung_unterstrichen = true;
  }
  template <class T>
  static void schrift_aus_einstellungen(const T& o) {
    EXPECT_EQ(o.schriftgroesse(), 11);
    EXPECT_EQ(o.schriftfarbe(), 0x123456u);
    EXPECT_TRUE(o.fett());
    EXPECT_FALSE(o.kursiv());
    EXPECT_TRUE(o.unterstrichen());
  }
};

TEST_F(Startwerte, PunktArten) {
  // The point constructor takes, in order: style 114, x 1.5, y −2, colour 255, coordinates shown,
  // helper lines hidden, and name P01. The label starts equal to the name but hidden, and the
  // division ratio starts at 1.
  const TPunkt p(114, 1.5, -2, 255, true, false, "P01");
  EXPECT_EQ(p.name(), "P01");
  EXPECT_EQ(p.beschriftung(), "P01");
  EXPECT_EQ(p.stil(), 114);
  EXPECT_EQ(p.farbe(), 255u);
  EXPECT_EQ(p.x(), 1.5);
  EXPECT_EQ(p.y(), -2);
  EXPECT_TRUE(p.koordinaten_sichtbar());
  EXPECT_FALSE(p.hilfslinien_sichtbar());
  EXPECT_FALSE(p.beschriftung_sichtbar());
  EXPECT_TRUE(p.definiert() && p.sichtbar() && p.aktiv());
  EXPECT_FALSE(p.gebunden() || p.fixiert() || p.spur());
  EXPECT_EQ(p.teilverhaeltnis(), 1.0);
  EXPECT_EQ(p.abstand(), 0);
  EXPECT_TRUE(p.gebunden_an().empty() && p.spurkurve().empty());
  schrift_aus_einstellungen(p);

  const TMittelpunkt m("P01", "P02", 4, 7, false, true, "M01");
  EXPECT_EQ(m.beschriftung(), "M01");
  EXPECT_EQ(m.punkt2(), "P02");
  EXPECT_FALSE(m.sichtbar());  // the creator switches it on
  EXPECT_TRUE(m.definiert() && m.aktiv());
  schrift_aus_einstellungen(m);

  // Default-constructed kinds start with placeholder names and parents, such as P00 for a foot
  // point with lot l00.
  const TLotfusspunkt l;
  EXPECT_EQ(l.name(), "P00");
  EXPECT_EQ(l.stil(), 115);
  EXPECT_EQ(l.lot(), "l00");

  const TSchnittpunkt s;
  EXPECT_EQ(s.name(), "S00");
  EXPECT_EQ(s.beschriftung(), "S00");
  EXPECT_EQ(s.stil(), 114);
  EXPECT_EQ(s.farbe(), 0x808080u);
  EXPECT_TRUE(s.beschriftung_sichtbar());
  EXPECT_EQ(s.linie1(), "s0");
  EXPECT_EQ(s.linie2(), "s0");
  EXPECT_EQ(s.schnittart(), 11);

  const TSpiegelpunkt q;
  EXPECT_EQ(q.name(), "P00");
  EXPECT_EQ(q.punkt(), "P0");
  EXPECT_EQ(q.spiegelzentrum(), "P00");
  EXPECT_FALSE(q.verbindungslinie_sichtbar());
}

TEST_F(Startwerte, LinienArten) {
  // A segment starts as s00 whatever its endpoints are. Its length starts at 1 without being
  // fixed. A line gets the same name until its creator renames it.
  const TStrecke s("P01", "P02");
  EXPECT_EQ(s.name(), "s00");
  EXPECT_EQ(s.beschriftung(), "s00");
  EXPECT_EQ(s.farbe(), 0x800000u);
  EXPECT_EQ(s.laenge(), 1.0);
  EXPECT_EQ(s.stil(), 1);
  EXPECT_EQ(s.breite(), 1);
  EXPECT_TRUE(s.sichtbar() && s.definiert() && s.aktiv());
  EXPECT_FALSE(s.feste_laenge());
  schrift_aus_einstellungen(s);
  EXPECT_EQ(TGerade("P01", "P02").name(), "s00");  // until the creator names it

  const TMittelsenkrechte m("P01", "P02");
  EXPECT_EQ(m.name(), "m00");
  EXPECT_FALSE(m.sichtbar());
  EXPECT_TRUE(m.mittelpunkt().empty());
  schrift_aus_einstellungen(m);

  const TLotgerade o("P01", "s01");
  EXPECT_EQ(o.name(), "l00");
  EXPECT_EQ(o.linie(), "s01");
  EXPECT_EQ(o.basisart(), 1);
  EXPECT_FALSE(o.sichtbar());

  const TWinkelhalbierende2 w("s01", "s02");
  EXPECT_EQ(w.name(), "w00");
  EXPECT_EQ(w.punkt1(), "P00");
  EXPECT_EQ(w.farbe(), 0xFF0000u);
  EXPECT_TRUE(w.sichtbar());
  EXPECT_EQ(w.schnittart(), 0);
  EXPECT_FALSE(w.richtungsumkehr() || w.nebenwinkel());
  schrift_aus_einstellungen(w);

  EXPECT_EQ(TSenkrechte("P01", "s01").farbe(), 0x808000u);
  const TParallele p("P01", "s01");
  EXPECT_EQ(p.name(), "n00");
  EXPECT_EQ(p.farbe(), 0x008000u);
  EXPECT_EQ(p.abstand(), 1.0);

  const TKreis k("P01", "P02");
  EXPECT_EQ(k.name(), "k00");
  EXPECT_EQ(k.radius(), 1.0);
  EXPECT_TRUE(k.sichtbar());
  EXPECT_FALSE(k.fester_radius());

  // The angle classes read their angle from the settings when constructed, so the settings are
  // changed first.
  einstellungen().winkelstrahl_winkel = 0.5;
  einstellungen().winkelgeraden_winkel = 0.25;
  const TWinkelstrahl e("P01", "s01");
  EXPECT_EQ(e.name(), "e00");
  EXPECT_EQ(e.winkel(), 0.5);
  EXPECT_EQ(e.x2(), 1);
  EXPECT_EQ(e.y2(), 1);
  EXPECT_FALSE(e.sichtbar());
  const TWinkelgerade f("P01", "s01");
  EXPECT_EQ(f.name(), "f00");
  EXPECT_EQ(f.beschriftung(), "f00");
  EXPECT_EQ(f.winkel(), 0.25);
  EXPECT_EQ(f.punkt(), "P01");
}

TEST_F(Startwerte, TexteKurvenUndAnzeigen) {
  // The record values are set before constructing, so the checks below show which fields each
  // class copies at construction.
  einstellungen_zustand& e = einstellungen();
  e.textelement_vorgaben.lage = 3;
  e.textelement_vorgaben.rahmenbreite = 120;
  e.kurven_vorgaben.breite = 2;
  e.kurven_vorgaben.farbe = 0x00FF00;
  e.winkelanzeige_vorgaben.rahmenradius = 40;
  e.winkelanzeige_vorgaben.schriftgroesse = 9;
  e.laengenanzeige_vorgaben.anteil = 0.5;
  e.welt_xmin = -8.2;
  e.welt_xmax = 8.2;
  e.welt_ymin = -5;
  e.welt_ymax = 5;

  // Built directly, the text box carries frame colour 0xC0C0C0 and its own font size 8. Position
  // and frame width come from its record.
  const TTextelement t("P01");
  EXPECT_EQ(t.name(), "T00");
  EXPECT_EQ(t.element(), "P01");
  EXPECT_EQ(t.lage(), 3);
  EXPECT_EQ(t.rahmenbreite(), 120);
  EXPECT_EQ(t.rahmenfarbe(), 0xC0C0C0u);
  EXPECT_EQ(t.schriftgroesse(), 8);  // its own font, not the label defaults
  EXPECT_FALSE(t.fett());
  EXPECT_TRUE(t.rahmenlinie_sichtbar() && t.verbindungslinie_sichtbar());
  EXPECT_FALSE(t.sichtbar() || t.definiert());
  EXPECT_EQ(t.text(), TTextzeilen{});

  // The curve copies width and colour from kurven_vorgaben. Its other values are fixed: term x-y,
  // count 1, at most 600 vertices, start at −10 and step 0.1.
  const TKurve k;
  EXPECT_EQ(k.name(), "K00");
  EXPECT_EQ(k.term(), "x-y");
  EXPECT_EQ(k.anzahl(), 1);
  EXPECT_EQ(k.max_punkte(), 600);
  EXPECT_EQ(k.von(), -10);
  EXPECT_EQ(k.schrittweite(), 0.1);
  EXPECT_EQ(k.breite(), 2);
  EXPECT_EQ(k.farbe(), 0x00FF00u);
  EXPECT_TRUE(k.definiert() && k.sichtbar() && k.aktiv());
  EXPECT_EQ(k.punkte(), TKurvenpunkte{});
  EXPECT_EQ(k.gueltig(), TKurvengueltig{});
  schrift_aus_einstellungen(k);

  const TWinkelelement w;
  EXPECT_EQ(w.name(), "W00");
  EXPECT_EQ(w.rahmenradius(), 40);
  EXPECT_EQ(w.schriftgroesse(), 9);
  EXPECT_FALSE(w.definiert() || w.sichtbar());

  const TLaengenelement d;
  EXPECT_EQ(d.name(), "D00");
  EXPECT_EQ(d.anteil(), 0.5);
  // The gap scales with the world window: 0.35 × hypot(16.4/10, 10/10) = 0.35 × hypot(1.64, 1) ≈
  // 0.35 × 1.921 ≈ 0.672.
  EXPECT_NEAR(d.abstand(), 0.35 * std::hypot(1.64, 1.0), 1e-12);
}

// Texts are cut to their byte capacity; bytes above 127 count as one character each.
TEST_F(Konstruktion, SetzerKuerzenTexteAufIhreKapazitaet) {
  // Names hold 5 bytes, so "P0123456" becomes "P0123". The two-argument setter also sets the
  // label, which here is cut after 25 bytes; each of the two bytes above 127 in it counts as one.
  TPunkt p(3, 0, 0, 0, false, false, "P0123456");
  EXPECT_EQ(p.name(), "P0123");
  p.setze_name("P\xC4\xD6\xDC\xDFxyz", "Beschriftung mit \xFC\x62\x65rl\xE4nge x");
  EXPECT_EQ(p.name(), "P\xC4\xD6\xDC\xDF");
  EXPECT_EQ(p.beschriftung(), "Beschriftung mit \xFC\x62\x65rl\xE4ng");
  p.setze_gebunden_an("s0123");
  EXPECT_EQ(p.gebunden_an(), "s0123");

  // Parent names are cut to 5 bytes too. With one argument setze_name cuts the name but leaves the
  // 11-character label whole.
  TStrecke s("P0123456", "P02");
  EXPECT_EQ(s.punkt1(), "P0123");
  s.setze_name("s0123456789");
  EXPECT_EQ(s.name(), "s0123");
  EXPECT_EQ(s.beschriftung(), "s0123456789");
}

TEST(Kurvenpunkte, NummernLaufenVonEinsBisSechshundert) {
  auto k = std::make_unique<TKurve>();
  // Vertex numbers 1 through 600 are accepted and store the point with its validity flag. Numbers
  // 0 and 601 are refused without writing anything.
  EXPECT_TRUE(k->setze_kurvenpunkt(1, 1.5, 2.5, true));
  EXPECT_TRUE(k->setze_kurvenpunkt(600, -1, -2, false));
  EXPECT_FALSE(k->setze_kurvenpunkt(0, 9, 9, true));
  EXPECT_FALSE(k->setze_kurvenpunkt(601, 9, 9, true));
  EXPECT_EQ(k->punkte().nr(1), (TKurvenpunkt{1.5, 2.5}));
  EXPECT_TRUE(k->gueltig().nr(1));
  EXPECT_EQ(k->punkte().nr(600), (TKurvenpunkt{-1, -2}));
  EXPECT_FALSE(k->gueltig().nr(600));
  EXPECT_EQ(k->anzahl(), 1);  // the count is the caller's
}

}  // namespace
}  // namespace zirko
