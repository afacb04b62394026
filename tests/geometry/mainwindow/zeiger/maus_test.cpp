// The press, move and release handlers on the state record, with a recording window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string_view>
#include <vector>

#include "geometry/mainwindow/zeiger/konstruktion.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelstrahl.h"
#include "maus_hilfen.h"

namespace zirko {
namespace {

using Maus = test::Maus;
using codes = std::vector<std::int32_t>;

// --- Segment, ray and line -------------------------------------------------------------

TEST_F(Maus, LinienwerkzeugeKodierenWelcheEndenNeuSind) {
  struct fall {
    int linienart;
    bool druck_auf_punkt, los_auf_punkt;
    std::int32_t code;
  } faelle[] = {
      {0, false, false, 2}, {0, false, true, 4}, {0, true, false, 3}, {0, true, true, 5},
      {1, false, false, 6}, {1, false, true, 8}, {1, true, false, 7}, {2, true, true, 13},
      {2, false, true, 12},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.code);
    // Each case starts from a fresh construction with P01 at (100,100) and P02 at (200,100). Their
    // two creations are the leading 1, 1 in the history.
    frisch_mit_zwei_punkten();
    bool* flags[] = {&e().strecken_vorgaben.werkzeug_aktiv, &e().strahl_vorgaben.werkzeug_aktiv,
                     &e().geraden_vorgaben.werkzeug_aktiv};
    *flags[f.linienart] = true;
    // (100,100) hits P01, and (20,20) is empty space.
    druecken(f.druck_auf_punkt ? 100 : 20, f.druck_auf_punkt ? 100 : 20);
    // (200,100) hits P02, and (30,40) is empty space.
    loslassen(f.los_auf_punkt ? 200 : 30, f.los_auf_punkt ? 100 : 40);
    EXPECT_EQ(historie(), (codes{1, 1, f.code}));
    // Each end not on a point makes a new point, so the count is the number of false flags.
    const std::size_t neue = !f.druck_auf_punkt + !f.los_auf_punkt;
    EXPECT_EQ(konstruktion().punkt_liste.size(), 2 + neue);
    // With no repeat mode after the reset, a finished line turns its tool off.
    EXPECT_FALSE(*flags[f.linienart]);
  }
}

// A release on the line's own first end makes no line: the tool sounds and the next
// click on a different point finishes the line from that first end.
TEST_F(Maus, LinieVonEinemPunktZuSichSelbstEntstehtNicht) {
  struct fall {
    int linienart;
    int druck_x;  // 100: on P01; 20: a new point there
  } faelle[] = {{0, 100}, {1, 100}, {2, 100}, {0, 20}};
  for (const fall& f : faelle) {
    // Each case gets a unique trace number, for example ray on P01 gives 1 x 1000 + 100 = 1100.
    SCOPED_TRACE(f.linienart * 1000 + f.druck_x);
    konstruktion().zuruecksetzen();
    e() = einstellungen_zustand{};
    startwerte_setzen();
    z() = hauptfenster_zustand{};
    // Mouse state and the sound log are cleared too, because each case counts its own chords from
    // zero.
    mauszustand() = maus_zustand{};
    klaenge.protokoll.clear();
    ppunkt("P01", 100, 100);
    ppunkt("P02", 200, 100);
    bool* flags[] = {&e().strecken_vorgaben.werkzeug_aktiv, &e().strahl_vorgaben.werkzeug_aktiv,
                     &e().geraden_vorgaben.werkzeug_aktiv};
    *flags[f.linienart] = true;
    const auto linien = [&] {
      const konstruktion_zustand& k = konstruktion();
      return f.linienart == 0 ? k.strecken_liste.size()
             : f.linienart == 1 ? k.strahl_liste.size()
                                : k.geraden_liste.size();
    };
    druecken(f.druck_x, f.druck_x);
    loslassen(f.druck_x, f.druck_x);
    // From empty space the press makes P03, and that point becomes the first end.
    const std::string erstes = f.druck_x == 100 ? "P01" : "P03";
    EXPECT_EQ(linien(), 0u);
    // The refused release sounds one chord and leaves the tool on. The history holds only point
    // creations.
    EXPECT_EQ(akkorde(), 1u);
    EXPECT_TRUE(*flags[f.linienart]);
    EXPECT_TRUE(std::all_of(historie().begin(), historie().end(), [](int c) { return c == 1; }));

    klicken(200, 100);
    ASSERT_EQ(linien(), 1u);
    const konstruktion_zustand& k = konstruktion();
    const std::string p1 = f.linienart == 0   ? k.strecken_liste[0]->punkt1()
                           : f.linienart == 1 ? k.strahl_liste[0]->punkt1()
                                              : k.geraden_liste[0]->punkt1();
    const std::string p2 = f.linienart == 0   ? k.strecken_liste[0]->punkt2()
                           : f.linienart == 1 ? k.strahl_liste[0]->punkt2()
                                              : k.geraden_liste[0]->punkt2();
    // The first end kept from the refused gesture is the line's first point.
    EXPECT_EQ(p1, erstes);
    EXPECT_EQ(p2, "P02");
    EXPECT_EQ(historie().back(), (codes{3, 7, 11})[f.linienart] + 2);
    // The finishing click adds no second chord.
    EXPECT_EQ(akkorde(), 1u);
  }
}

TEST_F(Maus, StreckeAufEinemMittelpunktUndImWiederholmodus) {
  ppunkt("P01", 100, 100);
  // P01 at (100,100) and P02 at (100,200) put their midpoint M01 at paint-box (100,150), where the
  // release lands.
  ppunkt("P02", 100, 200);
  auto m = std::make_unique<TMittelpunkt>("P01", "P02", 3, 0, false, false, "M01");
  m->berechnen();
  eintragen(std::move(m));
  an(e().strecken_vorgaben.werkzeug_aktiv);
  e().werkzeug_wiederholen = true;
  druecken(20, 20);
  // The prompt for the second end is set at the press already, before the release.
  EXPECT_EQ(e().eingabehinweis, " 2. Punkt der Strecke festlegen");
  loslassen(100, 150);
  const TStrecke& s = *konstruktion().strecken_liste.back();
  EXPECT_EQ(s.name(), "s01");
  EXPECT_EQ(s.punkt1(), "P03");
  EXPECT_EQ(s.punkt2(), "M01");
  // Two point creations, the midpoint (15), then 4, a segment with a new first end and a release
  // on a point.
  EXPECT_EQ(historie(), (codes{1, 1, 15, 4}));
  EXPECT_EQ(e().eingabehinweis, " 1. Punkt der Strecke festlegen");
  EXPECT_TRUE(e().strecken_vorgaben.werkzeug_aktiv);
  // In repeat mode the tool stays on: it is not ended, and the prompt is back at the first step.
  EXPECT_EQ(u.beendet, 0);
  EXPECT_EQ(u.neugezeichnet, 1);
  EXPECT_EQ(u.rueckgaengig, 1);
}

TEST_F(Maus, LoslassenOhneBegonneneLinieAendertNichts) {
  // The press panned (no tool); the segment tool came on before the release.
  druecken(20, 20);
  ASSERT_TRUE(e().verschieben_aktiv);
  an(e().strecken_vorgaben.werkzeug_aktiv);
  // The release only ends the panning. Turning the tool on in between does not make it finish a
  // line.
  loslassen(60, 60);
  EXPECT_TRUE(historie().empty());
  EXPECT_TRUE(konstruktion().punkt_liste.empty());
  EXPECT_FALSE(e().verschieben_aktiv);

  // A finished segment is not touched by a later release either.
  druecken(20, 20);
  // Press and release on empty space make a whole segment with two new points, code 2.
  loslassen(40, 40);
  ASSERT_EQ(historie(), codes{2});
  an(e().strecken_vorgaben.werkzeug_aktiv);
  // A release with no press before it finds no begun line and changes nothing.
  maus_hoch(u, 80, 80);
  EXPECT_EQ(historie(), codes{2});
  EXPECT_EQ(konstruktion().punkt_liste.size(), 2u);
}

TEST_F(Maus, OhneSpeicherFuerEinenEndpunktBleibtNichtsZurueck) {
  an(e().strecken_vorgaben.werkzeug_aktiv);
  // The next entry into the construction fails, so the new first end cannot be stored.
  eintragen_fehler_einspielen();
  druecken(20, 20);
  // One beep, and nothing is left behind, not even the point.
  EXPECT_EQ(pieps(), 1u);
  EXPECT_TRUE(konstruktion().punkt_liste.empty());
  EXPECT_TRUE(konstruktion().strecken_liste.empty());
  EXPECT_TRUE(historie().empty());
  maus_hoch(u, 20, 20);  // no line was begun
  EXPECT_TRUE(historie().empty());

  // At the release: the beep, no point, and no redraw.
  ppunkt("P01", 100, 100);
  // The press on P01 needs no new point, and the history already holds the segment's code 3 after
  // it.
  druecken(100, 100);
  ASSERT_EQ(historie(), (codes{1, 3}));
  const int vorher = u.neugezeichnet;
  // This time the failure hits the new end point made by the release.
  eintragen_fehler_einspielen();
  loslassen(30, 30);
  EXPECT_EQ(pieps(), 2u);
  EXPECT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_EQ(historie(), (codes{1, 3}));
  // The failed release must not redraw.
  EXPECT_EQ(u.neugezeichnet, vorher);
}

// --- Point tool, drags, panning, other buttons ---------------------------------------------

TEST_F(Maus, PunktwerkzeugSetztAuchAufEinenPunktUndZiehtFarben) {
  ppunkt("P01", 50, 50);
  an(e().punkt_vorgaben.werkzeug_aktiv);
  e().werkzeug_wiederholen = true;
  e().punkt_vorgaben.autofarbe = true;
  // The scripted numbers feed the random automatic colours in the order they are drawn.
  zufall::skript_setzen({10, 20, 30, 40, 50, 60});
  // The point tool places a new point even on P01, at the same spot.
  klicken(50, 50);
  klicken(60, 70);
  ASSERT_EQ(konstruktion().punkt_liste.size(), 3u);
  const TPunkt& p2 = *konstruktion().punkt_liste[1];
  const TPunkt& p3 = *konstruktion().punkt_liste[2];
  EXPECT_EQ(p2.name(), "P02");
  EXPECT_DOUBLE_EQ(p2.x(), wx(50));
  EXPECT_DOUBLE_EQ(p2.y(), wy(50));
  // Each new point gets a fresh colour, and the settings keep the last one.
  EXPECT_NE(p2.farbe(), p3.farbe());
  EXPECT_EQ(e().punkt_vorgaben.farbe, p3.farbe());
  EXPECT_EQ(historie(), (codes{1, 1, 1}));
  // Repeat mode keeps the tool on after each point.
  EXPECT_EQ(u.beendet, 0);
  // The point tool sees nothing under the pointer.
  EXPECT_EQ(z().auswahl[listennummer_punkt_liste], -1);
  EXPECT_EQ(u.paintbox, zeiger_punktwerkzeug);
}

// A release ends the free point's drag alone; only without it do the boxes' drags end,
// all of them together.
TEST_F(Maus, LoslassenBeendetDenPunktzugAllein) {
  ppunkt("P01", 50, 50);
  // A press on a free point with no tool starts dragging it.
  druecken(50, 50);
  ASSERT_TRUE(z().zieht[listennummer_punkt_liste]);
  // A second drag is set by hand, as if a text box were being dragged at the same time.
  z().zieht[listennummer_textelement_liste] = true;
  maus_hoch(u, 50, 50);
  EXPECT_FALSE(z().zieht[listennummer_punkt_liste]);
  EXPECT_TRUE(z().zieht[listennummer_textelement_liste]);

  z().zieht[listennummer_winkelanzeige_liste] = z().zieht[listennummer_laengenanzeige_liste] = true;
  // With no point drag left, this release ends every box drag together.
  maus_hoch(u, 50, 50);
  EXPECT_FALSE(z().zieht[listennummer_textelement_liste]);
  EXPECT_FALSE(z().zieht[listennummer_winkelanzeige_liste]);
  EXPECT_FALSE(z().zieht[listennummer_laengenanzeige_liste]);
}

TEST_F(Maus, OhneWerkzeugZiehenVerschiebenUndAndereTasten) {
  TPunkt& p = ppunkt("P01", 50, 50);
  ppunkt("P02", 150, 50);
  auto m = std::make_unique<TMittelpunkt>("P01", "P02", 3, 0, false, false, "M01");
  m->berechnen();
  eintragen(std::move(m));

  // No tool: a press on the free point P01 at (50,50) starts its drag at list index 0 with the
  // draggable pointer.
  druecken(50, 50);
  EXPECT_TRUE(z().zieht[listennummer_punkt_liste]);
  EXPECT_EQ(z().gezogen[listennummer_punkt_liste], 0);
  EXPECT_EQ(u.paintbox, zeiger_ziehbar);
  // The point is moved by hand while no move event comes.
  p.setze_x(wx(51));
  maus_hoch(u, 51, 50);  // no move since the press: the old position is the new one
  EXPECT_FALSE(z().zieht[listennummer_punkt_liste]);

  for (int x : {100, 300}) {  // on the midpoint, on empty space
    SCOPED_TRACE(x);
    // A fresh environment each time, so counts and the footer list start empty.
    u = test::aufnahme_umgebung{};
    // The midpoint at (100,50) cannot be dragged, so the press pans just as one on empty space
    // does.
    druecken(x, 50);
    EXPECT_TRUE(e().verschieben_aktiv);
    EXPECT_EQ(u.verschoben, 1);
    EXPECT_EQ(u.bildschirm, zeiger_verschieben);
    EXPECT_EQ(u.fuss, std::vector<std::string>{"Koordinatensystem schieben aktiv"});
    // The pan reference is kept in paint-box pixels.
    EXPECT_EQ(z().ausschnitt_x1, x);
    EXPECT_EQ(z().ausschnitt_y1, 50);
    loslassen(x + 10, 50);
    EXPECT_FALSE(e().verschieben_aktiv);
    // With no tool the release shows the idle status once.
    EXPECT_EQ(u.ok, 1);
  }

  u = test::aufnahme_umgebung{};
  // The middle button stores its reference in bitmap pixels: 300 x 4 = 1200 and 60 x 4 = 240. It
  // starts no pan and no drag.
  druecken(300, 60, maustaste::mitte);
  EXPECT_TRUE(z().erste_bewegung);
  EXPECT_EQ(z().ausschnitt_x1, 1200);
  EXPECT_EQ(z().ausschnitt_y1, 240);
  EXPECT_FALSE(e().verschieben_aktiv);
  EXPECT_FALSE(z().zieht[listennummer_punkt_liste]);
  EXPECT_EQ(u.menues, 0);

  // The right button opens the context menu only while no tool is on.
  druecken(50, 50, maustaste::rechts);
  EXPECT_EQ(u.menues, 1);
  an(e().strecken_vorgaben.werkzeug_aktiv);
  druecken(50, 50, maustaste::rechts);
  EXPECT_EQ(u.menues, 1);
  maus_hoch(u, 50, 50);  // right-button gestures end nothing
  // The history still holds just P01, P02 and the midpoint. No right-button gesture added an entry
  // or redrew.
  EXPECT_TRUE(historie().size() == 3);
  EXPECT_EQ(u.neugezeichnet, 0);
}

TEST_F(Maus, TrefferketteMitLinienwerkzeugNurPunkte) {
  ppunkt("P01", 100, 100);
  ppunkt("P02", 200, 100);
  linie("s01", "P01", "P02");
  // With no tool the segment's middle at (150,100) is selected.
  maus_bewegen(u, 150, 100);
  EXPECT_EQ(z().auswahl[listennummer_strecken_liste], 0);
  an(e().strecken_vorgaben.werkzeug_aktiv);
  e().eingabehinweis = " 1. Punkt der Strecke festlegen";
  maus_bewegen(u, 150, 100);
  // With the segment tool on, the segment is no longer taken and the prompt stays in panel 1.
  EXPECT_EQ(z().auswahl[listennummer_strecken_liste], -1);
  EXPECT_EQ(u.feld1, e().eingabehinweis);
  EXPECT_EQ(u.paintbox, zeiger_nicht_nehmbar);  // the segment test still ran
  // On P01 the point is taken and the pointer says so. On empty space the tool's own pointer
  // shows.
  maus_bewegen(u, 100, 100);
  EXPECT_EQ(z().auswahl[listennummer_punkt_liste], 0);
  EXPECT_EQ(u.paintbox, zeiger_nehmbar);
  maus_bewegen(u, 300, 300);
  EXPECT_EQ(u.paintbox, zeiger_linienwerkzeug);
}

TEST_F(Maus, KoordinatensystemFolgtDemZeiger) {
  e().welt_xmin = -100;
  e().welt_xmax = 100;
  e().welt_ymin = -50;
  e().welt_ymax = 50;
  // The world width of 10 paint-box pixels, the amount the pan below moves.
  const double breite = welt_x(20) - welt_x(10);
  // Moving the pointer 10 pixels right shifts both x limits left by that width, so the world
  // follows the pointer. The unchanged y leaves the y limits alone.
  koordinatensystem_verschieben(10, 10, 20, 10);
  EXPECT_DOUBLE_EQ(e().welt_xmin, -100 - breite);
  EXPECT_DOUBLE_EQ(e().welt_xmax, 100 - breite);
  EXPECT_DOUBLE_EQ(e().welt_ymin, -50);
  EXPECT_DOUBLE_EQ(e().welt_ymax, 50);
}

// --- Point-picking tools ----------------------------------------------------------------

TEST_F(Maus, MittelsenkrechteMitSichtbaremMittelpunkt) {
  ppunkt("P01", 100, 100);
  ppunkt("P02", 200, 100);
  an(e().mittelsenkrechten_vorgaben.werkzeug_aktiv);
  // The first pick registers the bisector (14) at once and sets P01 blinking with style 0.
  klicken(100, 100);
  EXPECT_EQ(historie(), (codes{1, 1, 14}));
  EXPECT_EQ(konstruktion().punkt_liste[0]->stil(), 0);  // blinks
  EXPECT_EQ(e().eingabehinweis, " 2. Punkt der Mittelsenkrechten w\xE4hlen");
  klicken(200, 100);
  // The second pick adds the midpoint (15) that the bisector runs through.
  EXPECT_EQ(historie(), (codes{1, 1, 14, 15}));
  const TMittelsenkrechte& m = *konstruktion().mittelsenkrechten_liste.back();
  const TMittelpunkt& mp = *konstruktion().mittelpunkt_liste.back();
  EXPECT_TRUE(m.sichtbar());
  EXPECT_EQ(m.punkt2(), "P02");
  EXPECT_EQ(m.mittelpunkt(), "M01");
  EXPECT_TRUE(mp.sichtbar());
  EXPECT_EQ(mp.punkt1(), "P01");
  EXPECT_EQ(mp.punkt2(), "P02");
  // Completing the bisector gives P01 style 3 again, stops the blinking once, and ends the tool
  // once since repeat is off.
  EXPECT_EQ(konstruktion().punkt_liste[0]->stil(), 3);
  EXPECT_EQ(u.blinkstopps, 1);
  EXPECT_EQ(u.beendet, 1);
  EXPECT_EQ(z().gewaehlte_punkte[listennummer_punkt_liste], -1);
}

TEST_F(Maus, MittelsenkrechteNichtZumSelbenPunkt) {
  ppunkt("P01", 100, 100);
  ppunkt("P02", 200, 100);
  an(e().mittelsenkrechten_vorgaben.werkzeug_aktiv);
  klicken(100, 100);
  // A second pick of the same point is refused with a chord. No midpoint is made, and the
  // construction stays begun for another point.
  klicken(100, 100);
  EXPECT_EQ(akkorde(), 1u);
  EXPECT_TRUE(konstruktion().mittelpunkt_liste.empty());
  EXPECT_TRUE(e().konstruktion_begonnen);
  klicken(200, 100);
  ASSERT_EQ(konstruktion().mittelsenkrechten_liste.size(), 1u);
  EXPECT_EQ(konstruktion().mittelsenkrechten_liste[0]->punkt2(), "P02");
  EXPECT_EQ(konstruktion().mittelpunkt_liste.size(), 1u);
}

// The tools of two points that keep steps of their own (drawn by a drag, or making a
// midpoint) ask as they always did and take points only: the prompt shown when the tool
// comes on, after the first point and, repeating, after the object is complete.
TEST_F(Maus, ZweiPunktWerkzeugeFragenWieImmerUndNehmenNurPunkte) {
  const struct {
    werkzeug art;
    // Line tools take the second point at the release of the press on the first. The others need a
    // click of their own.
    bool gezogen;  // the second point is the release of the press on the first
    const char* erster;
    const char* zweiter;
    const char* wieder;
  } faelle[] = {
      {werkzeug{listennummer_strecken_liste}, true, " 1. Punkt der Strecke festlegen",
       " 2. Punkt der Strecke festlegen", " 1. Punkt der Strecke festlegen"},
      {werkzeug{listennummer_strahl_liste}, true, " 1. Punkt des Strahls festlegen",
       " 2. Punkt des Strahls festlegen", " 1. Punkt des Strahls festlegen"},
      {werkzeug{listennummer_geraden_liste}, true, " 1. Punkt der Geraden festlegen",
       " 2. Punkt der Geraden festlegen", " 1. Punkt der Geraden festlegen"},
      {werkzeug{listennummer_mittelsenkrechten_liste}, false,
       " 1. Punkt der Mittelsenkrechten festlegen", " 2. Punkt der Mittelsenkrechten w\xE4hlen",
       " 1. Punkt der Mittelsenkrechten w\xE4hlen"},
      {werkzeug{listennummer_laengenanzeige_liste}, false,
       " 1. Punktobjekt f\xFCr L\xE4ngenanzeige w\xE4hlen",
       " 2. Punktobjekt f\xFCr L\xE4ngenanzeige w\xE4hlen",
       " 1. Punktobjekt f\xFCr L\xE4ngenanzeige w\xE4hlen"},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.erster);
    frisch_mit_zwei_punkten();
    mauszustand() = maus_zustand{};
    // The tool row's first prompt must equal the prompt given for this case.
    const schritte::werkzeugzeile& w = schritte::werkzeugzeile_von(f.art);
    EXPECT_EQ(w.knopf.erster_hinweis, f.erster);
    an(werkzeug_flag(f.art));
    e().werkzeug_wiederholen = true;
    // While the tool is on it takes points, and none of lines, circles or curves.
    EXPECT_TRUE(schritte::werkzeug_nimmt(schritte::nimmt_punkt));
    EXPECT_FALSE(schritte::werkzeug_nimmt(schritte::nimmt_linie | schritte::nimmt_kreis |
                                          schritte::nimmt_kurve));
    druecken(100, 100);
    EXPECT_EQ(e().eingabehinweis, f.zweiter);
    if (f.gezogen) {
      loslassen(200, 100);
    } else {
      // Releasing on the same point does not finish these tools; the separate click on P02 does.
      loslassen(100, 100);
      klicken(200, 100);
    }
    EXPECT_EQ(e().eingabehinweis, f.wieder);
    EXPECT_TRUE(werkzeug_flag(f.art));
    // In repeat mode the tool stays on, but the construction counts as finished.
    EXPECT_FALSE(e().konstruktion_begonnen);
    werkzeug_flag(f.art) = false;
  }
}

TEST_F(Maus, MittelpunktUnsichtbarZwischenDenPunkten) {
  ppunkt("P01", 100, 100);
  ppunkt("P02", 200, 100);
  an(e().mittelpunkt_vorgaben.werkzeug_aktiv);
  klicken(100, 100);
  ASSERT_EQ(historie(), (codes{1, 1, 15}));
  // Between the two picks the midpoint exists but is hidden.
  EXPECT_FALSE(konstruktion().mittelpunkt_liste.back()->sichtbar());
  klicken(200, 100);
  EXPECT_TRUE(konstruktion().mittelpunkt_liste.back()->sichtbar());
  EXPECT_EQ(konstruktion().mittelpunkt_liste.back()->punkt2(), "P02");
}

TEST_F(Maus, KreisMitUndOhneWiederholung) {
  ppunkt("P01", 100, 100);
  ppunkt("P02", 200, 100);
  for (bool wiederholen : {true, false}) {
    SCOPED_TRACE(wiederholen);
    an(e().kreis_vorgaben.werkzeug_aktiv);
    e().werkzeug_wiederholen = wiederholen;
    // Each pass counts tool ends from zero. The flag is switched on again because the pass without
    // repeat turns it off.
    u.beendet = 0;
    klicken(100, 100);
    EXPECT_EQ(konstruktion().punkt_liste[0]->stil(), 0);
    EXPECT_EQ(e().eingabehinweis, " Punkt auf dem Kreisbogen w\xE4hlen");
    klicken(200, 100);
    EXPECT_EQ(konstruktion().punkt_liste[0]->stil(), 3);
    EXPECT_EQ(konstruktion().kreis_liste.back()->punkt2(), "P02");
    // Only with repeat does the tool stay on with its first prompt. Without it the tool ends once
    // and the prompt is empty.
    EXPECT_EQ(e().kreis_vorgaben.werkzeug_aktiv, wiederholen);
    EXPECT_EQ(e().eingabehinweis, wiederholen ? " Mittelpunkt des Kreises festlegen" : "");
    EXPECT_EQ(u.beendet, wiederholen ? 0 : 1);
  }
}

// The kinds that are their parents picked in order: the opening pick registers the object
// with its first parent and asks for the second; the completing pick shows it with the
// second parent, refreshes its list and asks for the first again.
struct reihenfall {
  const char* klasse;
  // Returns a reference to this tool's flag in the settings, so a case can both switch the tool on
  // and read it afterwards.
  bool& (*flag)();
  std::int32_t code;
  const char* zweiter_hinweis;
  const char* wiederholung;
  int x2, y2;  // the second pick
  const char* zweites;
  // The list window that must be refreshed exactly once when the object is completed.
  const char* fenster;
  // The last object's parents, and whether it is visible.
  std::pair<std::string, std::string> (*eltern)();
  bool (*sichtbar)();
};
// The last entry of T's list in the construction, reached through the kind's list member pointer.
// The list must not be empty.
template <class T>
const T& letztes_von() {
  return *(konstruktion().*(objektart_angaben<T>::liste)).back();
}
template <class T>
std::pair<std::string, std::string> punkt_und_linie() {
  return {letztes_von<T>().punkt(), letztes_von<T>().linie()};
}
template <class T>
std::pair<std::string, std::string> zwei_punkte() {
  return {letztes_von<T>().punkt1(), letztes_von<T>().punkt2()};
}
template <class T>
bool ist_sichtbar() {
  return letztes_von<T>().sichtbar();
}

TEST_F(Maus, ElternDerReiheNach) {
  const reihenfall faelle[] = {
      {"TMittelpunkt", []() -> bool& { return e().mittelpunkt_vorgaben.werkzeug_aktiv; }, 15,
       " 2. Punkt der Strecke f\xFCr Mittelpunkt w\xE4hlen",
       " 1. Punkt der Strecke f\xFCr Mittelpunkt w\xE4hlen", 200, 100, "P02", "TForm16",
       zwei_punkte<TMittelpunkt>, ist_sichtbar<TMittelpunkt>},
      {"TKreis", []() -> bool& { return e().kreis_vorgaben.werkzeug_aktiv; }, 25,
       " Punkt auf dem Kreisbogen w\xE4hlen", " Mittelpunkt des Kreises festlegen", 200, 100,
       "P02", "TForm30", zwei_punkte<TKreis>, ist_sichtbar<TKreis>},
      {"TSenkrechte", []() -> bool& { return e().senkrechten_vorgaben.werkzeug_aktiv; }, 23,
       " Linienobjekt f\xFCr Senkrechte w\xE4hlen", " Punkt der Senkrechten festlegen", 250, 300,
       "s01", "TForm28", punkt_und_linie<TSenkrechte>, ist_sichtbar<TSenkrechte>},
      {"TParallele", []() -> bool& { return e().parallelen_vorgaben.werkzeug_aktiv; }, 24,
       " Linienobjekt f\xFCr Parallele w\xE4hlen", " Punkt der Parallelen festlegen", 250, 300,
       "s01", "TForm29", punkt_und_linie<TParallele>, ist_sichtbar<TParallele>},
      {"TWinkelstrahl", []() -> bool& { return e().winkelstrahl_vorgaben.werkzeug_aktiv; }, 33,
       " Linienobjekt f\xFCr Winkelstrahl w\xE4hlen", " Punkt des Winkelstrahls festlegen", 250,
       300, "s01", "TForm37", punkt_und_linie<TWinkelstrahl>, ist_sichtbar<TWinkelstrahl>},
      {"TWinkelgerade", []() -> bool& { return e().winkelgeraden_vorgaben.werkzeug_aktiv; }, 34,
       " Linienobjekt f\xFCr Winkelgerade w\xE4hlen", " Punkt der Winkelgerade festlegen", 250,
       300, "s01", "TForm38", punkt_und_linie<TWinkelgerade>, ist_sichtbar<TWinkelgerade>},
  };
  for (const reihenfall& f : faelle) {
    SCOPED_TRACE(f.klasse);
    frisch_mit_zwei_punkten();
    // s01 runs along row 300 from column 200 to 300, so the line-taking cases pick it at
    // (250,300).
    ppunkt("P03", 200, 300);
    ppunkt("P04", 300, 300);
    linie("s01", "P03", "P04");
    // Counts are taken relative to this, since the fixture's objects already filled the history.
    const std::size_t vorher = historie().size();
    an(f.flag());
    e().werkzeug_wiederholen = true;
    u.listen.clear();
    klicken(100, 100);
    // The opening pick writes the object's code to the history, and the completing pick adds
    // nothing more.
    ASSERT_EQ(historie().size(), vorher + 1);
    EXPECT_EQ(historie().back(), f.code);
    EXPECT_TRUE(e().konstruktion_begonnen);
    EXPECT_EQ(e().eingabehinweis, f.zweiter_hinweis);
    EXPECT_EQ(f.eltern().first, "P01");
    klicken(f.x2, f.y2);
    EXPECT_EQ(historie().size(), vorher + 1);
    EXPECT_FALSE(e().konstruktion_begonnen);
    EXPECT_EQ(f.eltern().first, "P01");
    EXPECT_EQ(f.eltern().second, f.zweites);
    EXPECT_TRUE(f.sichtbar());
    EXPECT_EQ(e().eingabehinweis, f.wiederholung);
    EXPECT_TRUE(f.flag());
    // The list window is refreshed exactly once, and neither pick sounds a chord.
    EXPECT_EQ(std::count(u.listen.begin(), u.listen.end(), std::string(f.fenster)), 1);
    EXPECT_EQ(akkorde(), 0u);
  }
}

TEST_F(Maus, KreiswerkzeugAufLinieAkkordImLeerenVerschieben) {
  ppunkt("P01", 100, 100);
  ppunkt("P02", 200, 100);
  linie("s01", "P01", "P02");
  an(e().kreis_vorgaben.werkzeug_aktiv);
  // (150,100) is on s01. The circle tool does not take a line, so it sounds a chord and begins
  // nothing.
  klicken(150, 100);
  EXPECT_EQ(akkorde(), 1u);
  EXPECT_FALSE(e().konstruktion_begonnen);
  // A press on empty space pans even with the circle tool on, and the tool stays on.
  druecken(300, 300);
  EXPECT_TRUE(e().verschieben_aktiv);
  EXPECT_TRUE(e().kreis_vorgaben.werkzeug_aktiv);
  EXPECT_EQ(historie(), (codes{1, 1, 2}));
}

// Panning with a tool on leaves the tool on: the release shows its mode text and the
// prompt of the step it is at again, and takes the panning cursor away; the idle status
// is for no tool. Every tool that pans (those that build from picks) is tried.
TEST_F(Maus, NachDemSchiebenZeigtJedesWerkzeugSeinenStatus) {
  int geschoben = 0, bauen_aus_griffen = 0;
  for (const schritte::werkzeugzeile& w : schritte::werkzeugzeilen()) {
    // Rank 0 rows are skipped. Every other tool is tried on its own.
    if (w.knopf.rang == 0) continue;
    SCOPED_TRACE(w.angaben.knopf);
    // Counts the rows whose group builds from picks. Exactly these are expected to pan below.
    bauen_aus_griffen += w.knopf.gruppe == werkzeuggruppe::andere;
    konstruktion().zuruecksetzen();
    ppunkt("P01", 100, 100);
    // Each tool starts from empty state and a fresh environment, so the footer, panel and pointer
    // records are its own.
    hauptzustand() = hauptfenster_zustand{};
    u = test::aufnahme_umgebung{};
    bool& flag = w.flag(e());
    flag = true;
    // The prompt the window shows when the tool comes on.
    e().eingabehinweis = std::string(w.knopf.erster_hinweis);
    druecken(300, 300);
    // A tool whose press on empty space does not pan is switched off and skipped.
    if (!e().verschieben_aktiv) {
      flag = false;
      continue;
    }
    ++geschoben;
    loslassen(320, 310);
    EXPECT_FALSE(e().verschieben_aktiv);
    EXPECT_TRUE(flag);
    // The idle status is not shown while a tool is on.
    EXPECT_EQ(u.ok, 0);
    ASSERT_FALSE(u.fuss.empty());
    EXPECT_EQ(u.fuss.back(), w.knopf.modustext);
    EXPECT_EQ(u.feld1, w.knopf.erster_hinweis);
    EXPECT_EQ(u.bildschirm, zeiger_kein_eigener);
    flag = false;
  }
  EXPECT_EQ(geschoben, bauen_aus_griffen);
  // More than 10 tools pan, so the loop did not pass by trying none.
  EXPECT_GT(geschoben, 10);

  // In the middle of a construction the prompt is that of the next step.
  konstruktion().zuruecksetzen();
  ppunkt("P01", 100, 100);
  u = test::aufnahme_umgebung{};
  an(e().kreis_vorgaben.werkzeug_aktiv);
  e().eingabehinweis = " Mittelpunkt des Kreises festlegen";
  klicken(100, 100);
  ASSERT_TRUE(e().konstruktion_begonnen);
  const std::string zweiter = e().eingabehinweis;
  // After the first pick the prompt has moved on to the second step. That prompt must come back
  // after panning.
  ASSERT_NE(zweiter, " Mittelpunkt des Kreises festlegen");
  druecken(300, 300);
  ASSERT_TRUE(e().verschieben_aktiv);
  loslassen(320, 310);
  EXPECT_EQ(u.feld1, zweiter);
  EXPECT_EQ(u.ok, 0);
  EXPECT_TRUE(e().konstruktion_begonnen);
}

// --- Point-and-line tools --------------------------------------------------------------------

TEST_F(Maus, LotstreckeBasisartUndFusspunkt) {
  ppunkt("P01", 100, 100);
  ppunkt("P02", 200, 100);
  linie<TStrahl>("h01", "P01", "P02");
  ppunkt("P03", 150, 40);
  an(e().lotstrecken_vorgaben.werkzeug_aktiv);
  e().werkzeug_wiederholen = true;
  // The first pick is the foot's source point P03 at (150,40). The second, at (170,100), is on the
  // ray h01.
  klicken(150, 40);
  EXPECT_EQ(e().eingabehinweis, " Strecke f\xFCr das Lot w\xE4hlen");
  klicken(170, 100);
  const TLotStrecke& l = *konstruktion().lotstrecken_liste.back();
  // A ray carrier gives base kind 2. The foot L01 is made with the perpendicular l01.
  EXPECT_EQ(l.basisart(), 2);
  EXPECT_EQ(l.linie(), "h01");
  EXPECT_EQ(l.fusspunkt(), "L01");
  EXPECT_EQ(konstruktion().lotfusspunkt_liste.back()->lot(), "l01");
  // Three point creations plus the ray (6), then the perpendicular (16) and its foot (17).
  EXPECT_EQ(historie(), (codes{1, 1, 6, 1, 16, 17}));
  EXPECT_EQ(e().eingabehinweis, " Punkt der Lotstrecke festlegen");

  // Onto a perpendicular bisector (line-like), then onto that perpendicular segment.
  ppunkt("P04", 100, 300);
  // The perpendicular bisector of (100,100) and (100,300) runs along paint-box row 200, so
  // (250,200) is on it.
  auto m = std::make_unique<TMittelsenkrechte>("P01", "P04");  // along row 200
  m->setze_name("m01");
  m->berechnen();
  eintragen(std::move(m));
  klicken(100, 300);
  klicken(250, 200);
  EXPECT_EQ(konstruktion().lotstrecken_liste.back()->basisart(), 3);
  ppunkt("P05", 300, 70);
  klicken(300, 70);
  // l01 runs from P03 at (150,40) down to its foot at (150,100). The pixel (150,75) is on it, and
  // the perpendicular segment counts as base kind 1.
  klicken(150, 75);  // on l01, between P03 and its foot
  EXPECT_EQ(konstruktion().lotstrecken_liste.back()->basisart(), 1);
  EXPECT_EQ(konstruktion().lotstrecken_liste.back()->linie(), "l01");
}

TEST_F(Maus, ParalleleNimmtKeinenKreisSpiegelungAnKurve) {
  // k01 is centred on paint-box (0,250), so (100,250) lies on the circle.
  kreis("k01", 400);  // around paint-box (0, 250), 100 pixels
  ppunkt("P01", 300, 50);
  an(e().parallelen_vorgaben.werkzeug_aktiv);
  klicken(300, 50);
  // The circle is refused with a chord. The parallel stays begun and its line is still s00.
  klicken(100, 250);
  EXPECT_EQ(akkorde(), 1u);
  EXPECT_TRUE(e().konstruktion_begonnen);
  EXPECT_EQ(konstruktion().parallelen_liste.back()->linie(), "s00");

  // The settings are reset so the parallel tool is off before the mirror tool comes on.
  e() = einstellungen_zustand{};
  startwerte_setzen();
  TKurve& c = spurkurve("K01", "P09");
  // The curve's one point lies at paint-box (400,200), which is the second pick below.
  c.setze_kurvenpunkt(1, wx(400), wy(200), true);
  c.setze_anzahl(1);
  an(e().spiegelpunkt_vorgaben.werkzeug_aktiv);
  klicken(300, 50);
  // The mirror point is visible from the first pick on, with centre P00 until a centre is picked.
  const TSpiegelpunkt& q = *konstruktion().spiegelpunkt_liste.back();
  EXPECT_TRUE(q.sichtbar());
  EXPECT_EQ(q.spiegelzentrum(), "P00");
  klicken(400, 200);
  EXPECT_EQ(q.spiegelzentrum(), "K01");
  // Picking the curve as centre sounds no chord; the one counted is the parallel's.
  EXPECT_EQ(akkorde(), 1u);
}

// --- Line pairs ---------------------------------------------------------------------------------

class Schnitte : public Maus {
 protected:
  void SetUp() override {
    Maus::SetUp();
    // s01 along row 100 from column 100 to 200; g01 along column 150; a ray h01 along row
    // 400; k01 around (0, 250) with 100 pixels radius.
    ppunkt("P01", 100, 100);
    ppunkt("P02", 200, 100);
    linie("s01", "P01", "P02");
    ppunkt("P03", 150, 40);
    ppunkt("P04", 150, 160);
    linie<TGerade>("g01", "P03", "P04");
    ppunkt("P05", 300, 400);
    ppunkt("P06", 400, 400);
    linie<TStrahl>("h01", "P05", "P06");
    kreis("k01", 400);
    an(e().schnittpunkt_vorgaben.werkzeug_aktiv);
    e().werkzeug_wiederholen = true;
  }
  // Intersection point i of the construction, and the number of them.
  const TSchnittpunkt& s(std::size_t i) { return *konstruktion().schnittpunkt_liste[i]; }
  std::size_t anzahl() { return konstruktion().schnittpunkt_liste.size(); }
  // How many intersection entries (19) the history holds.
  std::size_t neunzehner() { return std::count(historie().begin(), historie().end(), 19); }
};

TEST_F(Schnitte, StreckeUndGerade) {
  klicken(120, 100);
  EXPECT_EQ(e().eingabehinweis, " 2. Linienobjekt f\xFCr Schnittpunkt w\xE4hlen");
  // (120,100) is on s01 and (150,130) is on g01, which crosses it at (150,100).
  klicken(150, 130);
  ASSERT_EQ(anzahl(), 1u);
  EXPECT_EQ(s(0).schnittart(), 13);
  EXPECT_EQ(s(0).linie1(), "s01");
  EXPECT_EQ(s(0).linie2(), "g01");
  EXPECT_EQ(historie().back(), 19);
  EXPECT_EQ(e().eingabehinweis, " 1. Linienobjekt f\xFCr Schnittpunkt w\xE4hlen");
}

TEST_F(Schnitte, KreisDannStrahlUndStrahlDannKreis) {
  // Picking the circle first already makes two intersection points.
  klicken(100, 250);
  ASSERT_EQ(anzahl(), 2u);
  klicken(350, 400);
  EXPECT_EQ(s(0).schnittart(), 42);
  // The two points of the circle and ray pair get kinds 42 and 4, but picked the other way round
  // both get 24.
  EXPECT_EQ(s(1).schnittart(), 4);
  for (std::size_t i : {0u, 1u}) {
    EXPECT_EQ(s(i).linie1(), "k01");
    EXPECT_EQ(s(i).linie2(), "h01");
  }
  klicken(350, 400);
  ASSERT_EQ(anzahl(), 3u);
  klicken(100, 250);
  ASSERT_EQ(anzahl(), 4u);
  for (std::size_t i : {2u, 3u}) {
    EXPECT_EQ(s(i).schnittart(), 24);
    EXPECT_EQ(s(i).linie1(), "k01");
    EXPECT_EQ(s(i).linie2(), "h01");
  }
  // The two points from the second pick are each recorded with code 19.
  EXPECT_EQ(historie()[historie().size() - 2], 19);
  EXPECT_EQ(historie().back(), 19);
}

TEST_F(Schnitte, ZweimalDasselbeNimmtDiesenSchnittZurueck) {
  e().punktbuchstaben = true;
  e().punktbuchstabe = 1;
  klicken(120, 100);
  klicken(150, 130);  // S01 = A stays
  ASSERT_EQ(s(0).beschriftung(), "A");
  klicken(100, 250);
  // The circle pick gave its two points the letters B and C, so the next letter is 4.
  EXPECT_EQ(e().punktbuchstabe, 4);  // B and C for the two circle points
  // Picking the circle again takes both of its points back and returns their letters, so the
  // counter is 2 again.
  klicken(100, 250);
  EXPECT_EQ(anzahl(), 1u);
  EXPECT_EQ(neunzehner(), 1u);
  EXPECT_EQ(e().punktbuchstabe, 2);
  klicken(120, 100);
  // (180,100) is s01 again. Picking the same line twice makes no intersection, and S01 with g01 is
  // left as it was.
  klicken(180, 100);
  EXPECT_EQ(anzahl(), 1u);
  EXPECT_EQ(s(0).linie2(), "g01");
  EXPECT_EQ(neunzehner(), 1u);
  EXPECT_FALSE(mauszustand().zweiter_schnittpunkt);
}

TEST_F(Maus, WinkelhalbierendeUndWinkelanzeige) {
  ppunkt("P01", 100, 100);
  ppunkt("P02", 200, 100);
  linie<TStrahl>("h01", "P01", "P02");
  ppunkt("P03", 100, 200);
  ppunkt("P04", 200, 300);
  linie<TGerade>("g01", "P03", "P04");
  an(e().winkelhalbierende1_vorgaben.werkzeug_aktiv);
  e().werkzeug_wiederholen = true;
  klicken(150, 100);
  // The ray h01 at (150,100), then the line g01 at (150,250).
  klicken(150, 250);
  const auto& liste = konstruktion().winkelhalbierende1_liste;
  ASSERT_EQ(liste.size(), 1u);
  EXPECT_EQ(liste[0]->schnittart(), 23);
  EXPECT_EQ(liste[0]->linie2(), "g01");
  const codes vorher = historie();
  klicken(150, 250);
  // Picking g01 twice adds no bisector and no history entry.
  klicken(150, 250);
  EXPECT_EQ(liste.size(), 1u);
  EXPECT_EQ(historie(), vorher);

  e().winkelhalbierende1_vorgaben.werkzeug_aktiv = false;
  an(e().winkelanzeige_vorgaben.werkzeug_aktiv);
  // The angle display does not take a point: it sounds a chord and leaves P01 in its normal style.
  klicken(100, 100);  // a point: not a line
  EXPECT_EQ(akkorde(), 1u);
  EXPECT_EQ(konstruktion().punkt_liste[0]->stil(), 3);  // no blinking for this tool
  klicken(150, 250);
  // Here the same line picked twice makes one visible display, code 31.
  klicken(150, 250);
  ASSERT_EQ(konstruktion().winkelanzeige_liste.size(), 1u);
  EXPECT_TRUE(konstruktion().winkelanzeige_liste[0]->sichtbar());
  EXPECT_EQ(historie().back(), 31);
}

// --- Text --------------------------------------------------------------------------------------

TEST_F(Maus, TextAnkerDannPlatzMitDialog) {
  ppunkt("P01", 100, 100);
  an(e().textelement_vorgaben.werkzeug_aktiv);
  // The text tool pans on a press on empty space, so the release adds nothing to the history.
  druecken(300, 300);
  EXPECT_TRUE(e().verschieben_aktiv);
  maus_hoch(u, 300, 300);
  EXPECT_TRUE(historie() == codes{1});
  // A click on P01 anchors the text (26) and asks for its position.
  klicken(100, 100);
  EXPECT_EQ(historie(), (codes{1, 26}));
  EXPECT_EQ(e().eingabehinweis, " Position f\xFCr das Textfenster w\xE4hlen");
  // The dialog double fills in the first text line as a user would.
  u.beim_dialog = [] { einstellungen().textzeilen_eingabe = {"eins", "", "", ""}; };
  klicken(200, 150);
  const TTextelement& t = *konstruktion().textelement_liste.back();
  EXPECT_EQ(u.dialoge, 1);
  EXPECT_TRUE(t.sichtbar());
  EXPECT_EQ(t.element(), "P01");
  // The text is placed at the clicked pixel, (800,400) in world units. The tool then ends and P01
  // gets style 3 again.
  EXPECT_DOUBLE_EQ(t.x(), wx(200));
  EXPECT_DOUBLE_EQ(t.y(), wy(150));
  EXPECT_EQ(t.text()[0], "eins");
  EXPECT_EQ(konstruktion().punkt_liste[0]->stil(), 3);
  EXPECT_FALSE(e().textelement_vorgaben.werkzeug_aktiv);
}

// --- Pick orders ------------------------------------------------------------------------

// Each family file brings its kinds' rows: together one row per kind, by rising rank, each
// naming its own list and list window, and found again by its list number.
TEST(Zeigerarten, JedeArtGenauEinmalMitEigenerListe) {
  std::set<std::size_t> listen;
  std::set<std::string_view> fenster;
  for (std::size_t i = 0; i < anzahl_listen; ++i) {
    const schritte::zeigerart& r = schritte::zeigerarten()[i];
    SCOPED_TRACE(i);
    if (i > 0) {
      // Ranks rise strictly, so no two rows share one.
      EXPECT_LT(schritte::zeigerarten()[i - 1].rang, r.rang);
    }
    // Looking a row up by its list number must give back this very row.
    EXPECT_EQ(&schritte::zeigerart_von(r.listennummer), &r);
    EXPECT_TRUE(r.objekt && r.unter_maus && r.beschreibung);
    // Exactly the point-shaped kinds have a point accessor.
    EXPECT_EQ(r.punkt != nullptr, r.form == schritte::gestalt_punkt);
    // A kind the pointer does not drag has no drag to begin or end.
    if (!r.zug_schritt) {
      EXPECT_TRUE(!r.zug_beginnen && !r.zug_enden);
    }
    listen.insert(r.listennummer);
    fenster.insert(r.listenfenster);
  }
  // n distinct list numbers with the largest n - 1 means the numbers are exactly 0..n-1.
  EXPECT_EQ(listen.size(), anzahl_listen);
  EXPECT_EQ(*listen.rbegin(), anzahl_listen - 1);
  // Each row names a list window of its own.
  EXPECT_EQ(fenster.size(), anzahl_listen);
}

// Ending a step or a tool gives the picked point its own style back, whichever point kind
// it is; when a list window left a second pick, the first in hover order takes it, and a
// pick beyond its list changes nothing.
TEST_F(Maus, DerGewaehltePunktJederPunktartBekommtSeinenStilZurueck) {
  // Deduces the kind from the unique_ptr's element type and appends the object to that kind's list
  // with style 0.
  const auto anlegen = [](auto neu) {
    auto& liste = konstruktion().*(objektart_angaben<typename decltype(neu)::element_type>::liste);
    neu->setze_stil(0);
    liste.push_back(std::move(neu));
  };
  anlegen(neues_objekt<TPunkt>());
  anlegen(neues_objekt<TMittelpunkt>());
  anlegen(neues_objekt<TLotfusspunkt>());
  anlegen(neues_objekt<TSchnittpunkt>());
  anlegen(neues_objekt<TSpiegelpunkt>());
  const std::size_t punktarten[] = {
      listennummer_punkt_liste, listennummer_mittelpunkt_liste, listennummer_lotfusspunkt_liste,
      listennummer_schnittpunkt_liste, listennummer_spiegelpunkt_liste};
  const auto stil = [](std::size_t liste) {
    return schritte::zeigerart_von(liste).punkt(0)->stil();
  };
  // The style to restore is 4. With no picked point the call reports false.
  z().gewaehlter_stil = 4;
  EXPECT_FALSE(gewaehlter_punkt_stil_zurueck(z()));
  for (std::size_t liste : punktarten) {
    SCOPED_TRACE(liste);
    // Only this kind's first entry is picked, and it must get style 4 back.
    gewaehlte_punkte_zuruecksetzen(z());
    z().gewaehlte_punkte[liste] = 0;
    EXPECT_TRUE(gewaehlter_punkt_stil_zurueck(z()));
    EXPECT_EQ(stil(liste), 4);
  }

  for (std::size_t liste : punktarten) schritte::zeigerart_von(liste).punkt(0)->setze_stil(0);
  gewaehlte_punkte_zuruecksetzen(z());
  z().gewaehlte_punkte[listennummer_spiegelpunkt_liste] = 0;
  // With two picks set, the midpoint comes before the mirror point in hover order, so only the
  // midpoint gets its style back.
  z().gewaehlte_punkte[listennummer_mittelpunkt_liste] = 0;
  EXPECT_TRUE(gewaehlter_punkt_stil_zurueck(z()));
  EXPECT_EQ(stil(listennummer_mittelpunkt_liste), 4);
  EXPECT_EQ(stil(listennummer_spiegelpunkt_liste), 0);

  gewaehlte_punkte_zuruecksetzen(z());
  // Index 1 is past the one-entry list. The call still reports true, but no style changes.
  z().gewaehlte_punkte[listennummer_punkt_liste] = 1;
  EXPECT_TRUE(gewaehlter_punkt_stil_zurueck(z()));
  EXPECT_EQ(stil(listennummer_punkt_liste), 0);
}

// Ending a running action looks at the tools in this order and ends the first that is
// on; the tools follow their kinds' list order (the foot point has none), the region
// export comes last.
TEST(Werkzeugzeilen, EndenSiehtDieWerkzeugeInIhrerReihe) {
  const std::string_view reihe[] = {
      "punkt_knopf",        "strecken_knopf",     "strahl_knopf",        "geraden_knopf",
      "mittelsenk_knopf",   "mittelpunkt_knopf",  "lotstrecken_knopf",   "lotgeraden_knopf",
      "schnittpunkt_knopf", "winkelhalb1_knopf",  "winkelhalb2_knopf",   "senkrechten_knopf",
      "parallelen_knopf",   "kreis_knopf",        "text_knopf",          "spiegel_knopf",
      "kurven_knopf",       "winkel_knopf",       "laengen_knopf",       "winkelstrahl_knopf",
      "winkelgeraden_knopf", "bild_export_knopf",
  };
  std::vector<std::string_view> knoepfe;
  // Collects the tools' button names in the order the registry lists them.
  for (const werkzeug_angaben& a : werkzeuge()) knoepfe.push_back(a.knopf);
  EXPECT_EQ(knoepfe, std::vector<std::string_view>(std::begin(reihe), std::end(reihe)));
}

// A list window may leave a selection beside the hover's, so a pick may see two: each
// tool takes the first of its kinds in its own order.
TEST_F(Maus, ZweiAuswahlenDasWerkzeugNimmtDieErsteSeinerReihe) {
  ppunkt("P01", 100, 100);
  ppunkt("P02", 200, 100);
  linie("s01", "P01", "P02");
  kreis("k01", 400);
  spurkurve("K01", "P01");
  auto m = std::make_unique<TMittelpunkt>("P01", "P02", 3, 0, false, false, "M01");
  m->berechnen();
  eintragen(std::move(m));
  auto q = std::make_unique<TSpiegelpunkt>();
  q->setze_name("Q01", "Q01");
  eintragen(std::move(q));
  // The four ways a pick is made: text anchor, mirror centre, carrier for binding, and circle
  // centre as a point.
  enum class was { textanker, spiegelzentrum, traeger, punkt };
  struct fall {
    was w;
    // Two kinds selected at index 0 at once. genommen is the object expected to be taken.
    std::size_t erste;
    std::size_t zweite;
    const char* genommen;
  } faelle[] = {
      // The text tool asks the mirror point after the lines and circles.
      {was::textanker, listennummer_spiegelpunkt_liste, listennummer_kreis_liste, "k01"},
      {was::textanker, listennummer_spiegelpunkt_liste, listennummer_strecken_liste, "s01"},
      {was::textanker, listennummer_mittelpunkt_liste, listennummer_punkt_liste, "P01"},
      {was::textanker, listennummer_kurven_liste, listennummer_spiegelpunkt_liste, "Q01"},
      // A mirror centre: points, then lines, then curves; never a circle.
      {was::spiegelzentrum, listennummer_kreis_liste, listennummer_kurven_liste, "K01"},
      {was::spiegelzentrum, listennummer_kurven_liste, listennummer_strecken_liste, "s01"},
      {was::spiegelzentrum, listennummer_strecken_liste, listennummer_spiegelpunkt_liste, "Q01"},
      // A carrier: lines, circles, curves.
      {was::traeger, listennummer_kurven_liste, listennummer_kreis_liste, "k01"},
      {was::traeger, listennummer_kreis_liste, listennummer_strecken_liste, "s01"},
      // A point: free points first, the mirror point last.
      {was::punkt, listennummer_spiegelpunkt_liste, listennummer_mittelpunkt_liste, "M01"},
      {was::punkt, listennummer_mittelpunkt_liste, listennummer_punkt_liste, "P01"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.genommen);
    SCOPED_TRACE(static_cast<int>(f.w));
    e() = einstellungen_zustand{};
    startwerte_setzen();
    z() = hauptfenster_zustand{};
    // The carrier case binds P01, so each case first unbinds it.
    konstruktion().punkt_liste[0]->setze_gebunden(false);
    konstruktion().punkt_liste[0]->setze_gebunden_an("");
    // Clears every selection and sets the case's two kinds at their first entry.
    const auto waehlen = [&] {
      auswahl_zuruecksetzen(z());
      z().auswahl[f.erste] = 0;
      z().auswahl[f.zweite] = 0;
    };
    std::string genommen;
    switch (f.w) {
      case was::textanker:
        an(e().textelement_vorgaben.werkzeug_aktiv);
        waehlen();
        // The press position does not matter: the selection is already set in the state record.
        maus_runter(u, maustaste::links, 0, 0);
        genommen = konstruktion().textelement_liste.back()->element();
        break;
      case was::spiegelzentrum:
        an(e().spiegelpunkt_vorgaben.werkzeug_aktiv);
        // The mirror tool first takes P01 as the point, then the centre from the two selections.
        z().auswahl[listennummer_punkt_liste] = 0;
        maus_runter(u, maustaste::links, 0, 0);
        waehlen();
        maus_runter(u, maustaste::links, 0, 0);
        genommen = konstruktion().spiegelpunkt_liste.back()->spiegelzentrum();
        // Removed so the next mirror case reads its own object.
        konstruktion().spiegelpunkt_liste.pop_back();
        break;
      case was::traeger:
        // Prepares binding for point 0, so the press picks its carrier.
        binden_vorbereiten(u, 0);
        waehlen();
        maus_runter(u, maustaste::links, 0, 0);
        genommen = konstruktion().punkt_liste[0]->gebunden_an();
        break;
      case was::punkt:
        an(e().kreis_vorgaben.werkzeug_aktiv);
        waehlen();
        maus_runter(u, maustaste::links, 0, 0);
        genommen = konstruktion().kreis_liste.back()->punkt1();
        break;
    }
    EXPECT_EQ(genommen, f.genommen);
  }
}

// --- Binding --------------------------------------------------------------------------------

TEST_F(Maus, BindenAnEinenKreis) {
  // P01 is fixed, and binding must clear that.
  ppunkt("P01", 300, 50).setze_fixiert(true);
  ppunkt("P02", 300, 150);
  kreis("k01", 400);
  binden_vorbereiten(u, 0);
  EXPECT_TRUE(e().binden_modus);
  EXPECT_EQ(e().eingabehinweis, " Linienelement w\xE4hlen");
  // P02 is a point, not a line element. It is refused with a chord and binding mode stays on.
  klicken(300, 150);
  EXPECT_EQ(akkorde(), 1u);
  EXPECT_TRUE(e().binden_modus);
  // (100,250) is on k01, so P01 is bound to the circle, unfixed, and the tool ends once.
  klicken(100, 250);
  const TPunkt& p = *konstruktion().punkt_liste[0];
  EXPECT_TRUE(p.gebunden());
  EXPECT_EQ(p.gebunden_an(), "k01");
  EXPECT_FALSE(p.fixiert());
  EXPECT_FALSE(e().binden_modus);
  EXPECT_EQ(u.beendet, 1);
}

TEST_F(Maus, BindenMitVeraltetemPunktBindetNichts) {
  ppunkt("P01", 300, 50);
  kreis("k01", 400);
  binden_vorbereiten(u, 0);
  // The point went (undo) and another took its index.
  konstruktion().punkt_liste.clear();
  ppunkt("P07", 300, 50);
  // Clicking the circle binds nothing to the new P07, but it still ends binding mode and the tool.
  klicken(100, 250);
  EXPECT_FALSE(konstruktion().punkt_liste[0]->gebunden());
  EXPECT_FALSE(e().binden_modus);
  EXPECT_EQ(u.beendet, 1);
}

}  // namespace
}  // namespace zirko
