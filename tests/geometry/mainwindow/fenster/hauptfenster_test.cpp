// The main window's logic: layout arithmetic, undo, ending tools, clearing, the staged
// "Programmende", zoom, the wheel, Esc and the blinking point.
#include <QApplication>
#include <QWindow>
#include <QFrame>
#include <QLabel>
#include <QScrollBar>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <algorithm>
#include <optional>

#include "geometry/mainwindow/fenster/layout.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/zeichnen_grundformen.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/sanduhr.h"
#include "platform/kern/text_1252.h"
#include "tests/geometry/mainwindow/fenster/hauptfenster_hilfen.h"

namespace zirko::test {
namespace {

// --- Arithmetic -------------------------------------------------------------------------------

TEST(Layout, ClientAreaPlacesDrawingScrollBarsAndStatusBar) {
  // For an 800 x 600 client area the horizontal bar runs from x 32 to 32 + 752 = 784, where the
  // vertical bar starts, and ends at y 559 + 16 = 575, 25 pixels above the bottom; panel 3 fills
  // the corner at (784, 559), right of the one bar and below the other.
  const bedienelemente_lage l = bedienelemente_berechnen(800, 600);
  EXPECT_EQ(l.paintbox, QRect(35, 37, 744, 517));
  EXPECT_EQ(l.vert_scrollbar.x(), 784);
  EXPECT_EQ(l.vert_scrollbar.height(), 600 - 25 + 2 - 34 - 19);
  EXPECT_EQ(l.hor_scrollbar, QRect(32, 575 - 16, 752, 16));
  EXPECT_EQ(l.panel3.topLeft(), QPoint(784, 559));
}

TEST(Layout, ToolButtonHeight) {
  struct fall {
    int anzahl, verfuegbar, hoehe;
  };
  // The expected heights fit (verfuegbar - 4 - (anzahl - 1)) / anzahl rounded down, held between
  // 12 and 30: with 20 buttons and 568 pixels, (568 - 4 - 19) / 20 = 27.25 gives 27; with 100
  // pixels the quotient 3 is raised to 12; with no buttons the full 30 is kept.
  const fall faelle[] = {
      {20, 4 + 20 * 30 + 19, 30},  // just room for all at full size
      {20, 1000, 30},              // never taller
      {20, 4 + 20 * 30 + 18, 29},  // one pixel short: each one a pixel lower
      {20, 568, 27},
      {23, 430, 17},               // a window lower than its least height (200 %)
      {20, 100, 12},               // never below 12
      {0, 100, 30},
  };
  // The streamed count and space name the failing case, since the cases have no names of their
  // own.
  for (const fall& f : faelle)
    EXPECT_EQ(werkzeugknopf_hoehe(f.anzahl, f.verfuegbar), f.hoehe) << f.anzahl << " " << f.verfuegbar;
}

TEST(Layout, StatusPanelWidths) {
  // Three widths for the status bar's panels; with 200 pixels the third is held at its least width
  // 60 and the first two share the remaining 140 equally.
  EXPECT_EQ(statuspanel_breiten(363), (std::array<int, 3>{147, 147, 70}));
  // Panel 2 never narrower than 60.
  EXPECT_EQ(statuspanel_breiten(200), (std::array<int, 3>{70, 70, 60}));
}

TEST(Layout, DialogPlacementRowsAroundTheMainWindow) {
  // Each case pairs a dialog class with the place its table row yields for a main window passed as
  // 100, 50, 1000, 750.
  struct fall {
    const char* klasse;
    dialog_platz_werte platz;
  };
  const fall faelle[] = {
      {"TForm4", {500, 130, 115, 450}},
      {"TForm15", {779, 110, 201, 297}},
      {"TForm9", {470, 342, 166, 260}},
      {"TForm8", {100 + 397 + 200, 50 + 313 + 115, 124, 206}},
  };
  for (const fall& f : faelle) {
    const int z = dialog_zeile(f.klasse);
    // A class missing from the table gives -1 (as TForm14 does below), so the row index must be
    // checked before it is used to index the table.
    ASSERT_GE(z, 0) << f.klasse;
    EXPECT_EQ(dialog_platz_berechnen(dialog_tabelle()[z], 100, 50, 1000, 750), f.platz)
        << f.klasse;
  }
  // 44 rows, as many as the names listed for the table in the next test.
  EXPECT_EQ(dialog_tabelle().size(), 44u);
  EXPECT_EQ(dialog_zeile("TForm14"), -1);
}

// The window tables in the order they run: placing, following the main window, closing
// at "Programmende", refreshing the lists.
TEST(Layout, WindowTablesKeepTheirOrder) {
  // One lambda serves all four tables: `if constexpr` picks per element type at compile time,
  // reading the class name of a placement row or taking a plain string as it is.
  auto klassen = [](auto zeilen) {
    std::vector<std::string> k;
    for (const auto& z : zeilen) {
      if constexpr (std::is_same_v<std::decay_t<decltype(z)>, dialog_platz_zeile>)
        k.emplace_back(z.klasse);
      else
        k.emplace_back(z);
    }
    return k;
  };
  // From first to last number, without the gaps of each table.
  auto reihe = [](std::initializer_list<const char*> n) {
    return std::vector<std::string>(n.begin(), n.end());
  };
  // The placement table, in the order its rows are applied.
  EXPECT_EQ(klassen(dialog_tabelle()),
            reihe({"TForm2",  "TForm3",  "TForm4",  "Tform6",  "TForm7",  "TForm8",  "TForm9",
                   "TForm10", "TForm11", "TForm12", "TForm13", "TForm15", "TForm16", "TForm17",
                   "TForm18", "TForm19", "TForm20", "TForm21", "TForm22", "TForm23", "TForm24",
                   "TForm25", "TForm26", "TForm27", "TForm28", "TForm29", "TForm30", "TForm31",
                   "TForm32", "TForm33", "TForm34", "TForm35", "TForm36", "TForm37", "TForm38",
                   "TForm39", "Tform40", "TForm41", "TForm84", "TForm87", "TForm90", "TForm91",
                   "TForm95", "TForm97"}));
  // The dialogs that follow the main window: the placement table without TForm84, TForm87,
  // TForm91, TForm95 and TForm97.
  EXPECT_EQ(klassen(folgende_dialoge()),
            reihe({"TForm2",  "TForm3",  "TForm4",  "Tform6",  "TForm7",  "TForm8",  "TForm9",
                   "TForm10", "TForm11", "TForm12", "TForm13", "TForm15", "TForm16", "TForm17",
                   "TForm18", "TForm19", "TForm20", "TForm21", "TForm22", "TForm23", "TForm24",
                   "TForm25", "TForm26", "TForm27", "TForm28", "TForm29", "TForm30", "TForm31",
                   "TForm32", "TForm33", "TForm34", "TForm35", "TForm36", "TForm37", "TForm38",
                   "TForm39", "Tform40", "TForm41", "TForm90"}));
  // The windows closed at "Programmende": the following list above without TForm12 and TForm13.
  EXPECT_EQ(klassen(programmende_fenster()),
            reihe({"TForm2",  "TForm3",  "TForm4",  "Tform6",  "TForm7",  "TForm8",  "TForm9",
                   "TForm10", "TForm11", "TForm15", "TForm16", "TForm17", "TForm18", "TForm19",
                   "TForm20", "TForm21", "TForm22", "TForm23", "TForm24", "TForm25", "TForm26",
                   "TForm27", "TForm28", "TForm29", "TForm30", "TForm31", "TForm32", "TForm33",
                   "TForm34", "TForm35", "TForm36", "TForm37", "TForm38", "TForm39", "Tform40",
                   "TForm41", "TForm90"}));
  // The angle-ray and angle-line lists refresh themselves.
  EXPECT_EQ(klassen(listenfenster()),
            reihe({"TForm15", "TForm16", "TForm17", "TForm18", "TForm19", "TForm20", "TForm21",
                   "TForm22", "TForm23", "TForm24", "TForm25", "TForm26", "TForm27", "TForm28",
                   "TForm29", "TForm30", "TForm31", "TForm34", "TForm35", "TForm36"}));
}

TEST(Layout, PositionKeptOnTheScreen) {
  // A 400 x 400 window on a 1280 x 1024 screen, with each case's start and expected left and top.
  struct fall {
    int l, t, el, et;
  };
  // A negative coordinate becomes 10. A window that fits exactly (880 + 400 = 1280, 624 + 400 =
  // 1024) stays where it is. One pixel further out it is pulled back to 10 from the edge: 1280 -
  // 400 - 10 = 870 and 1024 - 400 - 10 = 614.
  for (const fall& f : {fall{-5, 20, 10, 20}, fall{900, -1, 1280 - 400 - 10, 10},
                        fall{880, 624, 880, 624}, fall{881, 625, 870, 614}}) {
    int l = f.l, t = f.t;
    fensterposition_begrenzen(l, t, 400, 400, QSize(1280, 1024));
    EXPECT_EQ(QPoint(l, t), QPoint(f.el, f.et)) << f.l << "," << f.t;
  }
}

TEST(Layout, WheelStepsAndZone) {
  // One wheel step moves the position by 10 within the range 0..100, forwards or back; going back
  // from 10 reaches the start exactly.
  EXPECT_EQ(rad_position(50, 0, 100, true), 60);
  EXPECT_EQ(rad_position(90, 0, 100, true), 100);  // within 10 of the end: the end
  EXPECT_EQ(rad_position(15, 0, 100, false), 5);
  EXPECT_EQ(rad_position(10, 0, 100, false), 0);
  // The horizontal zone takes x within the bar's width and y from 15 pixels above the bar down to
  // at least 40 below it: 16 above is outside, as is x 31 just left of the bar's left edge 32.
  const QRect bar(32, 559, 752, 16);
  EXPECT_TRUE(rad_waagerecht(100, 559 - 15, bar));
  EXPECT_TRUE(rad_waagerecht(100, 559 + 16 + 40, bar));
  EXPECT_FALSE(rad_waagerecht(100, 559 - 16, bar));
  EXPECT_FALSE(rad_waagerecht(31, 560, bar));
}

// --- Undo ------------------------------------------------------------------------------------

class Rueckgaengig : public Hauptfenster {
 protected:
  // Point names in list order, so a test can see which point an undo took.
  static std::vector<std::string> punktnamen() {
    std::vector<std::string> n;
    for (auto& p : konstruktion().punkt_liste) n.push_back(p->name());
    return n;
  }
  // A perpendicular from P01 to s01 named l01. The foot point is given only by name, so the name
  // may also be one with no foot point in the lists. The reference eintragen returns is handed on
  // to the caller.
  static TLotStrecke& lotstrecke(std::string_view fuss) {
    auto l = std::make_unique<TLotStrecke>("P01", "s01");
    l->setze_name("l01");
    l->setze_fusspunkt(fuss);
    return eintragen(std::move(l));
  }
  // The name is passed twice, as both of the arguments of setze_name.
  static void fusspunkt(std::string_view name) {
    auto f = std::make_unique<TLotfusspunkt>();
    f->setze_name(name, name);
    eintragen(std::move(f));
  }
};

TEST_F(Rueckgaengig, SegmentCodesTakeTheirOwnEndPointsOnly) {
  TForm1& f = fenster_mit_ini();
  punkt("P01", 0, 0);
  punkt("P02", 1, 0);
  punkt("P03", 2, 0);
  // Code 4: only the first end point was made with the segment.
  eintragen(std::make_unique<TStrecke>("P02", "P03"), objektart_strecke_neuer_punkt1);
  // The segment and P02 go; P01 and P03 stay.
  f.rueckgaengig();
  EXPECT_EQ(punktnamen(), (std::vector<std::string>{"P01", "P03"}));
  EXPECT_TRUE(konstruktion().strecken_liste.empty());
  // Code 5: none.
  eintragen(std::make_unique<TStrecke>("P01", "P03"), objektart_strecke_ohne_neue_punkte);
  f.rueckgaengig();
  EXPECT_EQ(punktnamen(), (std::vector<std::string>{"P01", "P03"}));
  // The three point records stay in the history although P02 has been removed with the segment.
  EXPECT_EQ(konstruktion().aktionsliste, (std::vector<std::int32_t>{1, 1, 1}));
}

TEST_F(Rueckgaengig, PerpendicularUndoneTwiceTakesFootPointWithIt) {
  TForm1& f = fenster_mit_ini();
  punkt("P01", 0, 0);
  lotstrecke("L01");
  fusspunkt("L01");
  // The perpendicular and its foot point are both still there after this first undo.
  f.rueckgaengig();  // record 17 only
  EXPECT_EQ(konstruktion().lotstrecken_liste.size(), 1u);
  EXPECT_EQ(konstruktion().lotfusspunkt_liste.size(), 1u);
  // The second undo removes the perpendicular and takes its foot point with it, leaving only the
  // first point's record.
  f.rueckgaengig();
  EXPECT_TRUE(konstruktion().lotstrecken_liste.empty());
  EXPECT_TRUE(konstruktion().lotfusspunkt_liste.empty());
  EXPECT_EQ(konstruktion().aktionsliste, (std::vector<std::int32_t>{1}));
}

TEST_F(Rueckgaengig, LettersComeBackForPointsNotForEndPoints) {
  TForm1& f = fenster_mit_ini();
  einstellungen().punktbuchstaben = true;
  einstellungen().punktbuchstabe = 4;  // A, B, C handed out
  punkt("P03", 0, 0);
  f.rueckgaengig();
  // The undone point was the last one lettered, so the counter steps back by one.
  EXPECT_EQ(einstellungen().punktbuchstabe, 3);  // the next point is C again
  punkt("P01", 0, 0);
  punkt("P02", 1, 0);
  eintragen(std::make_unique<TStrecke>("P01", "P02"), objektart_strecke);
  f.rueckgaengig();
  // Undoing a segment between existing points leaves the letter counter alone.
  EXPECT_EQ(einstellungen().punktbuchstabe, 3);
  // A foot point that is not found gives nothing back.
  lotstrecke("L09");
  f.rueckgaengig();
  EXPECT_EQ(einstellungen().punktbuchstabe, 3);
}

TEST_F(Rueckgaengig, EmptiedHistoryDisablesAndBadRecordsOnlyDrop) {
  TForm1& f = fenster_mit_ini();
  f.rueckgaengig_freigeben(true);
  // None of these three records names an object that exists, so each undo can only drop its
  // record.
  konstruktion().aktionsliste = {22, 99, objektart_kreis};  // circle list empty
  f.rueckgaengig();
  f.rueckgaengig();
  // Two records are gone and one remains, so the button stays enabled.
  EXPECT_TRUE(f.rueck_knopf->isEnabled());
  f.rueckgaengig();
  // Only when the last record goes are the button and the menu entry disabled.
  EXPECT_TRUE(konstruktion().aktionsliste.empty());
  EXPECT_FALSE(f.rueck_knopf->isEnabled());
  EXPECT_FALSE(f.rueckgaengig1->isEnabled());
  f.rueckgaengig();  // nothing left: nothing happens
}

TEST_F(Rueckgaengig, HalfBuiltCircleAsOnlyEntryEndsTheToolFirst) {
  TForm1& f = fenster_mit_ini();
  f.rueckgaengig_freigeben(true);
  kreis("k01", 2);
  // The circle tool is marked running and begun while k01 is the only entry in the history.
  einstellungen().kreis_vorgaben.werkzeug_aktiv = true;
  einstellungen().konstruktion_begonnen = true;
  // One undo ends the running tool, removes the circle and its record, and so empties the history.
  f.rueckgaengig();
  EXPECT_TRUE(konstruktion().kreis_liste.empty());
  EXPECT_TRUE(konstruktion().aktionsliste.empty());
  EXPECT_FALSE(einstellungen().kreis_vorgaben.werkzeug_aktiv);
  EXPECT_FALSE(f.rueck_knopf->isEnabled());
}

// --- Ending tools, clearing, "Programmende" -----------------------------------------------------

TEST_F(Hauptfenster, EndingAToolTakesBackOnlyWhatItsRowSays) {
  TForm1& f = fenster_mit_ini();
  punkt("P01", 0, 0);
  punkt("P02", 1, 0);
  // A half-built perpendicular bisector goes with its entry.
  eintragen(std::make_unique<TMittelsenkrechte>("P01", "P02"));
  einstellungen().mittelsenkrechten_vorgaben.werkzeug_aktiv = true;
  einstellungen().konstruktion_begonnen = true;
  // The bisector tool had begun, so ending it removes the bisector and its record; the two point
  // records remain.
  f.ende();
  EXPECT_TRUE(konstruktion().mittelsenkrechten_liste.empty());
  EXPECT_EQ(konstruktion().aktionsliste.size(), 2u);
  EXPECT_FALSE(einstellungen().konstruktion_begonnen);
  // The segment tool after its press: nothing removed, only the flag.
  eintragen(std::make_unique<TStrecke>("P01", "P02"), objektart_strecke_ohne_neue_punkte);
  einstellungen().strecken_vorgaben.werkzeug_aktiv = true;
  einstellungen().konstruktion_begonnen = true;
  f.ende();
  EXPECT_EQ(konstruktion().strecken_liste.size(), 1u);
  EXPECT_FALSE(einstellungen().strecken_vorgaben.werkzeug_aktiv);
  EXPECT_FALSE(einstellungen().konstruktion_begonnen);
  // Ending a tool resets status panel 0 to this text.
  EXPECT_EQ(f.fuss->text(0), " Status: ok");
}

// The scene commands through the menu: a running tool is ended before the dialog, the
// hourglass is on from the chosen file to after the message, and a read resets the picks
// and brings the redraw, the undo button and the status-bar hints.
TEST_F(Hauptfenster, SceneCommandsDoTheirFollowUpInTheWindow) {
  TForm1& f = fenster_mit_ini();
  punkt("P01", 1, 2);
  // Each message is recorded together with the hourglass depth at the moment it is shown, and
  // every message is answered yes.
  std::vector<std::pair<std::string, int>> meldungen;  // line 2, hourglass depth
  const hinweis_aufnahme zurueck;
  hinweis_ziel_setzen([&](const hinweis_anfrage& h) {
    meldungen.emplace_back(h.zeile_2, sanduhr::tiefe());
    return hinweis_ja;
  });
  dialog_antworten::skript dialoge;

  einstellungen().kreis_vorgaben.werkzeug_aktiv = true;  // waits for its first pick
  // The answers are queued for two saves: a file in the documents folder, then one in a folder
  // that does not exist, whose write fails.
  dialoge.waehlen(dokumente + "/skizze.psd").waehlen(dokumente + "/fehlt/plan.psd");
  f.Szenespeichern1->trigger();
  EXPECT_FALSE(einstellungen().kreis_vorgaben.werkzeug_aktiv) << "the tool was ended first";
  EXPECT_TRUE(vorhanden(dokumente + "/skizze.psd"));
  f.Szenespeichern1->trigger();
  EXPECT_EQ(meldungen, (std::vector<std::pair<std::string, int>>{
                           {"Die Szene kann nicht gespeichert werden!", 1}}))
      << "the message comes while the hourglass is on";
  EXPECT_EQ(sanduhr::tiefe(), 0);

  // The picks are set to 0 so that the load's reset to -1 can be seen afterwards.
  konstruktion().zuruecksetzen();
  f.rueckgaengig_freigeben(false);
  hauptzustand().auswahl[listennummer_punkt_liste] = 0;
  hauptzustand().gewaehlte_punkte[listennummer_punkt_liste] = 0;
  dialoge.waehlen(dokumente + "/skizze.psd");
  f.Szeneladen1->trigger();
  EXPECT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_EQ(hauptzustand().auswahl[listennummer_punkt_liste], -1);
  EXPECT_EQ(hauptzustand().gewaehlte_punkte[listennummer_punkt_liste], -1);
  EXPECT_TRUE(f.rueck_knopf->isEnabled());
  // After a load the status bar's tooltip names the scene's file.
  EXPECT_EQ(nach_1252(f.fuss->toolTip()), "aktueller Szenename: " + dokumente + "/skizze.psd");
  EXPECT_EQ(sanduhr::tiefe(), 0);
  EXPECT_EQ(meldungen.size(), 1u);

  // Cancelled: no hourglass, no message, the construction stays.
  f.Szeneladen1->trigger();
  EXPECT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_EQ(meldungen.size(), 1u);
  // Four dialogs in all: two saves, the load, and the cancelled load, which still asked for a
  // file.
  EXPECT_EQ(dialoge.fragen.size(), 4u);
}

TEST_F(Hauptfenster, ToolFlagsCountedByTheGuard) {
  // The tool flags are reset before each tool so that exactly one flag is set when the guard is
  // asked.
  for (const werkzeug_angaben& a : werkzeuge()) {
    startwerte_setzen();
    werkzeug_flag(a.art) = true;
    // The curve-list tool is the only tool whose flag the guard does not count.
    EXPECT_EQ(zeichenaktion_aktiv(), a.art != werkzeug{listennummer_kurven_liste}) << a.knopf;
  }
  startwerte_setzen();
  // The binding mode alone does not count as a running drawing action.
  einstellungen().binden_modus = true;
  EXPECT_FALSE(zeichenaktion_aktiv());
}

TEST_F(Hauptfenster, ProgrammendeGoesOneStageFurtherPerPress) {
  TForm1& f = fenster_mit_ini();
  QWidget liste;
  f.fenster_eintragen("TForm15", &liste);
  liste.show();
  einstellungen().laengenanzeige_vorgaben.werkzeug_aktiv = true;
  hinweis_aufnahme fragen({hinweis_nein});
  // First press: only the running tool is ended.
  f.prog_ende();
  EXPECT_FALSE(einstellungen().laengenanzeige_vorgaben.werkzeug_aktiv);
  EXPECT_TRUE(liste.isVisible());
  f.prog_ende();
  EXPECT_FALSE(liste.isVisible());
  EXPECT_TRUE(fragen.protokoll.empty());
  // Third press: the question is asked; the recorded "no" keeps the program running.
  f.prog_ende();
  ASSERT_EQ(fragen.protokoll.size(), 1u);
  EXPECT_EQ(fragen.protokoll[0],
            (hinweis_anfrage{2, "", "Wollen Sie die Arbeit mit dem Programm",
                             "Zanvo Geometrie beenden?", "Programmende Zanvo Geometrie", 2, 1,
                             false}));
  // Answering no leaves the files unwritten.
  EXPECT_FALSE(f.dateien_geschrieben());
  // The cancel button never asks.
  f.ende();
  EXPECT_EQ(fragen.protokoll.size(), 1u);
}

TEST_F(Hauptfenster, ClearingAsksAndRightPressClearsAtOnce) {
  TForm1& f = fenster_mit_ini();
  punkt("P01", 0, 0);
  einstellungen().punktbuchstabe = 5;
  einstellungen().punkt_vorgaben.farbe = 0x123456;
  einstellungen().kreis_vorgaben.farbe = 0x654321;
  einstellungen().schraffur2_farbe = 7;
  f.rueckgaengig_freigeben(true);
  {
    // One answer for each of the two clear commands: no, then cancel; both keep the point.
    hinweis_aufnahme fragen({hinweis_nein, hinweis_abbruch});
    f.loeschen();
    f.loeschen();
    EXPECT_EQ(fragen.protokoll.size(), 2u);
    EXPECT_EQ(fragen.protokoll[0].knopf_art, 3);
    EXPECT_EQ(fragen.protokoll[0].vorwahl, 2);
    EXPECT_EQ(konstruktion().punkt_liste.size(), 1u);
  }
  hinweis_aufnahme keine_frage;
  // Press and release with the right button clear at once; the empty record confirms that nothing
  // was asked.
  QTest::mousePress(f.loesch_knopf, Qt::RightButton);
  QTest::mouseRelease(f.loesch_knopf, Qt::RightButton);
  EXPECT_TRUE(keine_frage.protokoll.empty());
  EXPECT_TRUE(konstruktion().punkt_liste.empty());
  EXPECT_TRUE(konstruktion().aktionsliste.empty());
  // The letter counter starts again at 1, and the changed colours go back to their standard
  // values.
  EXPECT_EQ(einstellungen().punktbuchstabe, 1);
  const einstellungen_zustand& e = einstellungen();
  EXPECT_EQ(e.punkt_vorgaben.farbe, e.punkt_vorgaben.farbe_standard);
  EXPECT_EQ(e.kreis_vorgaben.farbe, e.kreis_vorgaben.farbe_standard);
  EXPECT_EQ(e.schraffur2_farbe, e.schraffur2_farbe_standard);
  EXPECT_FALSE(f.rueck_knopf->isEnabled());
}

// --- Commands ---------------------------------------------------------------------------------

TEST_F(Hauptfenster, ZoomLimitsAndScalingAboutTheOrigin) {
  TForm1& f = fenster_mit_ini();
  einstellungen_zustand& e = einstellungen();
  hinweis_aufnahme meldungen;
  // A view that is not centred, so that scaling about the origin can be told apart from scaling
  // about the centre.
  e.welt_xmin = -2, e.welt_xmax = 10, e.welt_ymin = -4, e.welt_ymax = 6;
  e.rasterabstand_x = 1, e.rasterabstand_y = 2;
  // zoom_1 halves every bound and both grid spacings: -2..10 becomes -1..5, -4..6 becomes -2..3,
  // and the spacings 1 and 2 become 0.5 and 1.
  f.zoom_1();
  EXPECT_EQ(std::vector<double>({e.welt_xmin, e.welt_xmax, e.welt_ymin, e.welt_ymax,
                                 e.rasterabstand_x, e.rasterabstand_y}),
            std::vector<double>({-1, 5, -2, 3, 0.5, 1}));
  e.welt_xmin = 0, e.welt_xmax = 1.5;
  f.zoom_1();
  EXPECT_DOUBLE_EQ(e.welt_xmax, 0.75);
  // At width 0.75 a further zoom_1 changes nothing and gives the first message, which plays no
  // sound.
  f.zoom_1();
  EXPECT_DOUBLE_EQ(e.welt_xmax, 0.75);
  e.welt_xmin = 0, e.welt_xmax = 150;
  f.zoom_2();
  EXPECT_DOUBLE_EQ(e.welt_xmax, 300);
  // At width 300 a further zoom_2 is refused in the same way, but this time with a sound.
  f.zoom_2();
  EXPECT_DOUBLE_EQ(e.welt_xmax, 300);
  ASSERT_EQ(meldungen.protokoll.size(), 2u);
  EXPECT_EQ(meldungen.protokoll[0].zeile_2, "Eine weitere Vergr\xF6\xDF" "erung ist nicht mehr m\xF6glich!");
  EXPECT_FALSE(meldungen.protokoll[0].klang);
  EXPECT_EQ(meldungen.protokoll[1].zeile_2, "Eine weitere Verkleinerung ist nicht mehr m\xF6glich!");
  EXPECT_TRUE(meldungen.protokoll[1].klang);
}

// The standard view is the fresh start's view: x from -8.2 to 8.2, y fitted about 0 so
// that a unit is as long down as across (circles stay round), here on a 16:9 screen.
TEST_F(Hauptfenster, StandardViewKeepsTheEqualScale) {
  // The screen size is set before the window exists, so that the start view is computed for 16:9.
  bildschirm_groesse_setzen(QSize(1920, 1080));
  TForm1& f = fenster_mit_ini();
  einstellungen_zustand& e = einstellungen();
  const double ymax_beim_start = e.welt_ymax;
  f.zoom_1();
  // zoom_1 and an unequal view move everything away from the start view before it is restored.
  e.welt_xmin = -1, e.welt_xmax = 30, e.welt_ymin = 2, e.welt_ymax = 3;
  f.std_koord_werte();
  const ansicht_zustand& a = ansicht();
  EXPECT_EQ(e.welt_xmin, -8.2);
  EXPECT_EQ(e.welt_xmax, 8.2);
  EXPECT_EQ(e.welt_ymax, ymax_beim_start);
  EXPECT_EQ(e.welt_ymin, -e.welt_ymax);
  // Compared within 0.1 % rather than exactly, because the scales are stored rounded.
  EXPECT_NEAR(a.massstab_x, a.massstab_y, 1e-3 * a.massstab_x);  // the stored decimals
}

// A hover description is longer than status panel 1 and runs over several lines: the
// panel's tooltip shows it whole. A text the panel shows whole needs no tooltip, so that
// the status bar's own (the scene's name) shows there.
TEST_F(Hauptfenster, StatusPanelShowsALongTextWholeInItsTooltip) {
  TForm1& f = fenster_mit_ini();
  f.show();
  f.klientgroesse_setzen(900, 700);
  QApplication::processEvents();
  const std::string lang =
      " Strecke (s01) s01  [P01,P02]\r \xDF=121.799\xB0  l=4.271\r Geradengleichung: "
      "y=-1.61x+2.5";
  // Line breaks in the status text are carriage returns; the tooltip shows them as newlines.
  f.fuss->text_setzen(1, lang);
  EXPECT_EQ(nach_1252(f.fuss->panel(1)->toolTip()),
            " Strecke (s01) s01  [P01,P02]\n \xDF=121.799\xB0  l=4.271\n Geradengleichung: "
            "y=-1.61x+2.5");
  f.fuss->text_setzen(1, " Punkt (P01) A(1/0)");
  EXPECT_TRUE(f.fuss->panel(1)->toolTip().isEmpty());
  // A single line of 300 characters is too wide for the panel, so the tooltip carries the whole
  // text.
  f.fuss->text_setzen(1, std::string(300, 'x'));
  EXPECT_EQ(f.fuss->panel(1)->toolTip().size(), 300);
}

// A frame dragged by hand keeps the scroll positions: what lies at the drawing's top left
// stays there. Entering and leaving the maximised state keeps the spot of the world at the
// drawing's centre at its centre instead: the scroll bars alone would keep the values the
// small ranges had clamped them to, and leaving the state showed the sheet's left edge.
TEST_F(Hauptfenster, VonHandBleibtDieAnsichtMaximiertUndZurueckDieMitte) {
  TForm1& f = fenster_mit_ini();
  f.show();
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.formshow_gelaufen(); }));
  // Resizing is applied asynchronously by the window system, so each size change waits until the
  // client size has arrived and the layout events have run.
  const auto groesse = [&](QSize k) {
    f.klientgroesse_setzen(k.width(), k.height());
    ASSERT_TRUE(QTest::qWaitFor([&] { return f.klientgroesse() == k; }));
    QApplication::processEvents();
  };
  // The world point under the drawing's centre pixel.
  const auto mitte = [&] {
    const QSize m = f.PaintBox->size();
    return QPointF(welt_x(m.width() / 2), welt_y(m.height() / 2));
  };
  groesse(QSize(900, 700));
  f.hor_scrollBar->setValue(100);
  f.vert_scrollBar->setValue(80);
  // The size grows twice and then returns to 900 x 700; each range still covers the values set by
  // hand, so a clamp cannot explain a kept value.
  for (QSize k : {QSize(960, 740), QSize(1000, 760), QSize(900, 700)}) {
    SCOPED_TRACE(k.width());
    groesse(k);
    ASSERT_GE(f.hor_scrollBar->maximum(), 100);
    ASSERT_GE(f.vert_scrollBar->maximum(), 80);
    EXPECT_EQ(f.hor_scrollBar->value(), 100) << "dragged by hand";
    EXPECT_EQ(f.vert_scrollBar->value(), 80) << "dragged by hand";
  }
  // The larger world length of one pixel in either direction serves as the tolerance for the
  // centre.
  const double pixel = std::max(welt_dx(0, 1), welt_dy(0, 1));
  for (bool maximiert : {true, false}) {
    SCOPED_TRACE(maximiert);
    const QPointF vorher = mitte();
    const QSize davor = f.PaintBox->size();
    if (maximiert)
      f.showMaximized();
    else
      f.showNormal();
    // Waiting for both the state and a changed drawing size ensures the relayout has run before
    // the centre is measured.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return f.isMaximized() == maximiert && f.PaintBox->size() != davor; }));
    QApplication::processEvents();
    EXPECT_NEAR(mitte().x(), vorher.x(), pixel);
    EXPECT_NEAR(mitte().y(), vorher.y(), pixel);
  }
}

TEST_F(Hauptfenster, WheelOverTheLowerBarScrollsSideways) {
  TForm1& f = fenster_mit_ini();
  f.show();
  f.klientgroesse_setzen(1000, 760);
  QApplication::processEvents();
  // Ranges 0..100 with the values at 50, so that one notch gives the step of 10 from the wheel
  // arithmetic.
  f.hor_scrollBar->setRange(0, 100);
  f.vert_scrollBar->setRange(0, 100);
  f.hor_scrollBar->setValue(50);
  f.vert_scrollBar->setValue(50);
  auto drehen = [&](QWidget* w, QPoint lokal) {
    const QPointF g = w->mapToGlobal(QPointF(lokal));
    // An angle delta of -120 is one notch of the wheel turned towards the user.
    QWheelEvent rad(QPointF(lokal), g, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &rad);
  };
  // Over the lower bar only the horizontal value moves.
  drehen(f.hor_scrollBar, f.hor_scrollBar->rect().center());
  EXPECT_EQ(f.hor_scrollBar->value(), 60);
  EXPECT_EQ(f.vert_scrollBar->value(), 50);
  // Over the drawing the same notch moves the vertical bar instead.
  drehen(f.PaintBox, f.PaintBox->rect().center());
  EXPECT_EQ(f.hor_scrollBar->value(), 60);
  EXPECT_EQ(f.vert_scrollBar->value(), 60);
}

TEST_F(Hauptfenster, EscPressesTheEndButtonThenTheQuestionComes) {
  TForm1& f = fenster_mit_ini();
  f.show();
  QApplication::processEvents();
  bool war_unten = false;
  // Records whether Esc reached the end button's clicked signal.
  QObject::connect(f.knopf19, &QToolButton::clicked, [&] { war_unten = true; });
  hinweis_aufnahme fragen({hinweis_nein});
  QTest::keyClick(&f, Qt::Key_Escape);
  EXPECT_TRUE(war_unten);
  ASSERT_EQ(fragen.protokoll.size(), 1u);
  EXPECT_EQ(fragen.protokoll[0].caption, "Programmende Zanvo Geometrie");
  // The question was answered no, so the window stays open.
  EXPECT_TRUE(f.isVisible());
}

// A left click on the window's own free area opens the information window; a press that
// began in the drawing or on a button and is released over the free area is no click on
// the window, and neither is a click on a panel or the status bar.
TEST_F(Hauptfenster, OnlyAClickOnTheFreeAreaOpensInfo) {
  TForm1& f = fenster_mit_ini();
  QWidget info;
  f.fenster_eintragen("TForm9", &info);
  f.show();
  f.klientgroesse_setzen(1000, 760);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  QWindow* fenster = f.windowHandle();
  // A place of the client area that no control covers.
  std::optional<QPoint> frei;
  // Scans the client area row by row for the first pixel no child widget covers, mapped to window
  // coordinates.
  for (int y = 0; y < f.klient->height() && !frei; ++y)
    for (int x = 0; x < f.klient->width() && !frei; ++x)
      if (!f.klient->childAt(x, y)) frei = f.klient->mapTo(&f, QPoint(x, y));
  ASSERT_TRUE(frei) << "no free area in the window";
  // The QWindow mouse overloads take window coordinates, so each widget point is mapped to the
  // main window.
  const auto in_fenster = [&](QWidget* w, QPoint lokal) { return w->mapTo(&f, lokal); };

  struct fall {
    const char* was;
    QPoint von;
    QPoint nach;
    bool info;
  };
  const fall faelle[] = {
      {"click on the free area", *frei, *frei, true},
      {"press in the drawing, release on the free area",
       in_fenster(f.PaintBox, f.PaintBox->rect().center()), *frei, false},
      {"press on a button, release on the free area",
       in_fenster(f.rueck_knopf, f.rueck_knopf->rect().center()), *frei, false},
      {"click on the status bar", in_fenster(f.fuss, QPoint(5, 5)),
       in_fenster(f.fuss, QPoint(5, 5)), false},
      {"click on the tool column's panel", in_fenster(f.Panel1, QPoint(1, 1)),
       in_fenster(f.Panel1, QPoint(1, 1)), false},
  };
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.was);
    // Hidden before each case, so that the visibility checked afterwards comes from this case
    // alone.
    info.hide();
    QTest::mousePress(fenster, Qt::LeftButton, {}, c.von);
    // A move through the midpoint makes a press and release at different places a drag rather than
    // a jump.
    QTest::mouseMove(fenster, (c.von + c.nach) / 2);
    QTest::mouseMove(fenster, c.nach);
    QTest::mouseRelease(fenster, Qt::LeftButton, {}, c.nach);
    QApplication::processEvents();
    EXPECT_EQ(info.isVisible(), c.info);
  }
  info.hide();
}

TEST_F(Hauptfenster, BlinkingPointAlternatesColours) {
  TForm1& f = fenster_mit_ini();
  // Going by the expected colour below, 0x0000FF is stored with red in the low byte.
  einstellungen().blinkfarbe = 0x0000FF;  // red
  einstellungen().bild_hintergrundfarbe = 0xFFFFFF;
  // The transformation is computed first so that bild_x(0) and bild_y(0) give the world origin's
  // pixel in the bitmap.
  transformation_berechnen();
  blinkpunkt().x = 0;
  blinkpunkt().y = 0;
  blinkpunkt().phase = true;
  // A reference, so that each check reads the bitmap as the last tick left it.
  const QImage& bild = zeichenflaeche().zeichen_bitmap;
  const QPoint p(bild_x(0), bild_y(0));
  // In phase true the tick paints the point in the blink colour and flips the phase.
  f.punkt_TimerTimer();
  EXPECT_EQ(bild.pixelColor(p), QColor(255, 0, 0));
  EXPECT_FALSE(blinkpunkt().phase);
  // In phase false it paints the background colour over the point and flips the phase back.
  f.punkt_TimerTimer();
  EXPECT_EQ(bild.pixelColor(p), QColor(255, 255, 255));
  EXPECT_TRUE(blinkpunkt().phase);
}

}  // namespace
}  // namespace zirko::test
