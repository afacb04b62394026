/*
 * Checks the main window's context menus: which menu kontextmenue_vorbereiten picks for the
 * current selection, which captions, marks and enabled states it sets, and what each command then
 * does to the selected object, to the kind defaults in the settings and to the redraw count. The
 * fixture builds a main window with the real dialogs and menus, routes redraws to a counter and
 * fixes the pointer position. Tests select an object by writing its index into z.auswahl for its
 * list, with -1 meaning none. Commands that show a modal dialog are driven through modal, whose
 * zero timer runs inside the dialog's own event loop before the trigger returns. Colour questions
 * are answered by a dialog_antworten script.
 */
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <set>

#include "geometry/dialogs/beschriftung_dialog.h"
#include "geometry/dialogs/koordinaten_dialog.h"
#include "geometry/dialogs/linienstil_dialog.h"
#include "geometry/dialogs/punktstil_dialog.h"
#include "geometry/dialogs/text_dialog.h"
#include "geometry/dialogs/textrahmen_dialog.h"
#include "geometry/dialogs/wert_dialog.h"
#include "geometry/mainwindow/anschluss/oeffnen.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "geometry/objects/winkelstrahl.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"
#include "tests/geometry/mainwindow/fenster/hauptfenster_hilfen.h"

namespace zirko {
namespace {

// A main window with the real dialogs and the menus; redraws are counted.
class Kontextmenue : public test::Hauptfenster {
 protected:
  // The base SetUp must run first, because it provides the window that fenster_mit_ini returns.
  void SetUp() override {
    test::Hauptfenster::SetUp();
    TForm1& f = fenster_mit_ini();
    // Every dialog a menu command can open is made before the menus are laid out.
    punktstil_dialog_erzeugen(f);
    text_dialog_erzeugen(f);
    beschriftung_dialog_erzeugen(f);
    linienstil_dialog_erzeugen(f);
    koordinaten_dialog_erzeugen(f);
    wert_dialog_erzeugen(f);
    textrahmen_dialog_erzeugen(f);
    kontextmenues_anlegen(f);
    // Redraws only bump gezeichnet, so a test can assert how many times a command redrew: none,
    // once, or once per command.
    kontextbefehle_neuzeichnen_einsetzen([this] { ++gezeichnet; });
    // A fixed pointer gives dialogs placed at the pointer a known spot; at (100,100) they stand at
    // (130,100).
    zeiger_position_setzen(QPoint(100, 100));
  }
  void TearDown() override {
    // These are the menus a test may leave shown, through a right press or a command's own popup;
    // hiding them keeps them from lasting into the next test.
    for (const char* n : {"pp_kontext_menu", "te_kontext_menu", "s_kontext_menu"})
      if (QMenu* m = kontextmenue(n)) m->hide();
    // The redraw hook and the pointer are reset before the base TearDown, so the counter lambda,
    // which captures this fixture, is not kept after the test.
    kontextbefehle_neuzeichnen_einsetzen({});
    zeiger_position_setzen(std::nullopt);
    test::Hauptfenster::TearDown();
  }

  template <class D>
  D& dialog(const char* klasse) {
    // Dialogs are registered on the form under their class names; the cast checks that the
    // registered window is the type the test drives.
    D* d = dynamic_cast<D*>(form->fenster(klasse));
    EXPECT_NE(d, nullptr) << klasse;
    return *d;
  }
  static QAction& item(std::string_view name) {
    // Items are found by object name across every menu; the first test checks that these names are
    // unique.
    QAction* a = kontextmenuepunkt(name);
    EXPECT_NE(a, nullptr) << name;
    return *a;
  }
  // The caption is converted to Windows-1252 bytes so that it can be compared with the tests'
  // byte-string literals.
  static std::string text(std::string_view name) { return nach_1252(item(name).text()); }
  // Prepares the menu of the selection, then chooses the item.
  static void waehlen(std::string_view name) {
    // Preparing the menu for the current selection, as a right press would, sets the captions,
    // marks and enabled states before the command runs.
    kontextmenue_vorbereiten();
    item(name).trigger();
  }
  // Chooses `name`, whose command shows `d` modally; `im_dialog` acts in it.
  void modal(std::string_view name, QDialog& d, std::function<void()> im_dialog) {
    // The flag stays false when no dialog opens, because the zero timer then finds no event loop
    // running inside the trigger, and the expectation below fails.
    bool gelaufen = false;
    QTimer::singleShot(0, [&] {
      // Checks, from inside the dialog's exec, that the command really showed the dialog, and
      // showed it modally.
      gelaufen = d.isVisible() && d.isModal();
      im_dialog();
    });
    waehlen(name);
    EXPECT_TRUE(gelaufen) << name;
    // Whatever im_dialog clicked must have closed the dialog by the time the trigger returns.
    EXPECT_FALSE(d.isVisible());
  }
  // A plain window registered as list window `klasse`.
  QWidget& liste(const char* klasse) {
    // A Tool window parented to the form. Registered under a list window's class name with an
    // empty callback, it lets a test read the list commands' show and hide off a plain widget.
    auto* w = new QWidget(form.get(), Qt::Tool);
    form->fenster_eintragen(klasse, w, [] {});
    return *w;
  }

  static TMittelpunkt& mittelpunkt(std::string_view name, std::string_view p1,
                                   std::string_view p2) {
    // Registers a midpoint of p1 and p2 named name, and returns a reference to the object the
    // construction now owns.
    return eintragen(std::make_unique<TMittelpunkt>(p1, p2, 3, 0, false, false, name));
  }
  template <class T>
  static T& punktart(std::string_view name) {
    // The object is default-constructed, so only its name is set before it is registered.
    auto p = std::make_unique<T>();
    p->setze_name(name, name);
    return eintragen(std::move(p));
  }
  static TWinkelstrahl& winkelstrahl(std::string_view name, double winkel) {
    // The ray is built on the names P01 and s01, whether or not they exist. Its angle is in
    // radians; the dialog and the caption show it in degrees, so pi/6 appears as 30.
    auto w = std::make_unique<TWinkelstrahl>("P01", "s01");
    w->setze_name(name);
    w->setze_winkel(winkel);
    return eintragen(std::move(w));
  }
  // An object of a kind made from two parents, under its kind's only code.
  template <class T>
  static T& aus_zweien(std::string_view name, std::string_view a, std::string_view b) {
    // T takes its two parents' names in its constructor; the order of a and b is the order the
    // constructor expects.
    auto o = std::make_unique<T>(a, b);
    o->setze_name(name);
    return eintragen(std::move(o));
  }
  static TTextelement& textelement(std::string_view name) {
    // The text element is anchored to the point name P01.
    auto t = std::make_unique<TTextelement>("P01");
    t->setze_name(name);
    return eintragen(std::move(t));
  }

  // Holds the selection per list in auswahl, plus the index a binding pick holds in gezogen.
  hauptfenster_zustand& z = hauptzustand();
  // Holds the kind defaults and the other settings the dialogs read and write.
  einstellungen_zustand& e = einstellungen();
  // Counts calls to the redraw hook that SetUp installs.
  int gezeichnet = 0;
};

TEST_F(Kontextmenue, MenusAndItemsAreFoundByNameAndEndWithTheClosingItem) {
  // The twelve menus whose layout rules are checked below.
  const char* menues[] = {"pp_kontext_menu", "p_kontext_menu",  "spl_kontext_menu",
                          "s_kontext_menu",  "w_kontext_menu",  "pa_kontext_menu",
                          "k_kontext_menu",  "ku_kontext_menu", "te_kontext_menu",
                          "wi_kontext_menu", "la_kontext_menu", "wis_kontext_menu"};
  // Shared by all menus, so an item name used twice anywhere fails the insert.
  std::set<QString> namen;
  for (const char* n : menues) {
    QMenu* m = kontextmenue(n);
    ASSERT_NE(m, nullptr) << n;
    EXPECT_EQ(m->parent(), form.get());
    const QList<QAction*> alle = m->actions();
    // At least three actions are needed: one item, the separator and the closing item.
    ASSERT_GE(alle.size(), 3);
    EXPECT_TRUE(nach_1252(alle.back()->text()).starts_with("schli")) << n;
    EXPECT_TRUE(alle[alle.size() - 2]->isSeparator()) << n;
    for (QAction* a : alle) {
      if (a->isSeparator()) continue;
      EXPECT_TRUE(namen.insert(a->objectName()).second) << a->objectName().toStdString();
      // Looking an item up by name must give back this very action.
      EXPECT_EQ(kontextmenuepunkt(a->objectName().toStdString()), a);
    }
  }
  // The free point's menu in the order of its table.
  QStringList pp;
  // Separators are written as "-", so the joined string pins both the items and the groups they
  // stand in.
  for (QAction* a : kontextmenue("pp_kontext_menu")->actions())
    pp << (a->isSeparator() ? "-" : a->objectName());
  EXPECT_EQ(pp.join(' '),
            "rm_ppwerte - MenuItem4 MenuItem6 MenuItem8 - rm_ppko_ausgeben rm_pphi_ausgeben "
            "rm_ppna_ausgeben - rm_pp_sichtbar rm_pp_aktiv - rm_ppspur_ziehen - rm_pp_fixiert "
            "rm_pp_gebunden rm_pp_linie - rm_ppListe - schliessen1");
  EXPECT_EQ(text("rm_sfest"), "feste &L\xE4nge");
  // The fixed-length item carries a mark; the length item is a plain command.
  EXPECT_TRUE(item("rm_sfest").isCheckable());
  EXPECT_FALSE(item("rm_slaenge").isCheckable());
}

// With several selections the menu of the kind the pointer looks at first opens: the
// midpoint comes before the segment, although the segment's list comes first.
TEST_F(Kontextmenue, SeveralSelectionsOpenTheMenuInHoverOrder) {
  punkt("P01", 0, 0);
  punkt("P02", 2.5, 0);
  mittelpunkt("M01", "P01", "P02");
  linie("s01", "P01", "P02");

  // The segment and the midpoint are both selected, and the midpoint's menu wins.
  z.auswahl[listennummer_strecken_liste] = 0;
  z.auswahl[listennummer_mittelpunkt_liste] = 0;
  EXPECT_EQ(kontextmenue_vorbereiten(), kontextmenue("p_kontext_menu"));
  // A selected free point, here P02 at index 1, comes before both.
  z.auswahl[listennummer_punkt_liste] = 1;
  EXPECT_EQ(kontextmenue_vorbereiten(), kontextmenue("pp_kontext_menu"));
  z.auswahl[listennummer_punkt_liste] = -1;
  z.auswahl[listennummer_mittelpunkt_liste] = -1;
  // Once the point and the midpoint are cleared, only the segment is left.
  EXPECT_EQ(kontextmenue_vorbereiten(), kontextmenue("s_kontext_menu"));
}

TEST_F(Kontextmenue, PreparationOfSegmentsPointsAndAngleRays) {
  // With nothing selected, no menu is given.
  EXPECT_EQ(kontextmenue_vorbereiten(), nullptr);  // nothing selected
  // There are no segments yet, so index 3 points past the end.
  z.auswahl[listennummer_strecken_liste] = 3;      // beyond the list: counts as none
  EXPECT_EQ(kontextmenue_vorbereiten(), nullptr);

  punkt("P01", 0, 0);
  punkt("P02", 2.5, 0);
  mittelpunkt("M01", "P01", "P02");
  punktart<TSchnittpunkt>("S01");
  linie("s01", "M01", "S01");
  // feste_strecke makes the segment fixed, and its length is then set to 2.5.
  TStrecke& frei = feste_strecke("s02", "M01", "P02");
  frei.setze_laenge(2.5);

  // s01 is not a fixed segment, so both length items go off and the mark is cleared, whatever it
  // held before.
  z.auswahl[listennummer_strecken_liste] = 0;
  item("rm_sfest").setChecked(true);  // left over from an earlier use
  EXPECT_EQ(kontextmenue_vorbereiten(), kontextmenue("s_kontext_menu"));
  EXPECT_FALSE(item("rm_sfest").isChecked());
  EXPECT_FALSE(item("rm_sfest").isEnabled());
  EXPECT_FALSE(item("rm_slaenge").isEnabled());
  EXPECT_EQ(text("rm_sfest"), "feste &L\xE4nge");
  EXPECT_EQ(text("rm_sform_setzen"), "&Form (s01)");
  EXPECT_EQ(text("rm_ssichtbar"), "Strecke s&ichtbar");

  // s02 is fixed: it gets the mark, both length items come on, and its length, 2.5, is shown in
  // the caption.
  z.auswahl[listennummer_strecken_liste] = 1;
  kontextmenue_vorbereiten();
  EXPECT_TRUE(item("rm_sfest").isChecked());
  EXPECT_TRUE(item("rm_sfest").isEnabled());
  EXPECT_TRUE(item("rm_slaenge").isEnabled());
  EXPECT_EQ(text("rm_sfest"), "feste &L\xE4nge (2.5)");

  // Bound and unbound free points.
  z.auswahl[listennummer_strecken_liste] = -1;
  // P03 is bound to s01, which makes it the third free point, at index 2.
  gebundener_punkt("P03", "s01", 1, 1);
  z.auswahl[listennummer_punkt_liste] = 2;
  EXPECT_EQ(kontextmenue_vorbereiten(), kontextmenue("pp_kontext_menu"));
  EXPECT_EQ(text("rm_pp_linie"), "binden an Linienobjekt (s01)");
  // The menu keeps its items between uses, so each preparation has to reset both the binding
  // caption and the bound mark.
  EXPECT_TRUE(item("rm_pp_gebunden").isChecked());
  EXPECT_EQ(text("rm_ppwerte"), "Koordinaten&werte (P03)");
  // P01 is unbound, so the caption loses the line's name and the mark is cleared.
  z.auswahl[listennummer_punkt_liste] = 0;
  kontextmenue_vorbereiten();
  EXPECT_EQ(text("rm_pp_linie"), "binden an Linienobjekt");
  EXPECT_FALSE(item("rm_pp_gebunden").isChecked());

  // The p menu names the kind.
  z.auswahl[listennummer_punkt_liste] = -1;
  // The p menu serves several point kinds, and its captions name the kind that opened it.
  z.auswahl[listennummer_schnittpunkt_liste] = 0;
  EXPECT_EQ(kontextmenue_vorbereiten(), kontextmenue("p_kontext_menu"));
  EXPECT_EQ(text("rm_sichtbar"), "Schnittpunkt s&ichtbar");
  EXPECT_EQ(text("rm_pliste"), "&Liste aller Schnittpunkte");
  EXPECT_EQ(text("rm_pForm"), "&Form (S01)");

  // Angle ray and angle line.
  z.auswahl[listennummer_schnittpunkt_liste] = -1;
  // Given pi/4 radians, the caption shows 45.
  winkelstrahl("e01", std::numbers::pi / 4);
  // The angle line is unnamed and built on the names P01 and s01.
  eintragen(std::make_unique<TWinkelgerade>("P01", "s01"));
  z.auswahl[listennummer_winkelstrahl_liste] = 0;
  EXPECT_EQ(kontextmenue_vorbereiten(), kontextmenue("wis_kontext_menu"));
  EXPECT_EQ(text("rm_wisWinkelangeben"), "&Winkel angeben \xDF=45\xB0 (e01)");
  EXPECT_TRUE(item("rm_wisKomp180").isEnabled());
  z.auswahl[listennummer_winkelstrahl_liste] = -1;
  z.auswahl[listennummer_winkelgeraden_liste] = 0;
  kontextmenue_vorbereiten();
  // One menu serves both angle ray and angle line, and the 180 item is on only for the ray.
  EXPECT_FALSE(item("rm_wisKomp180").isEnabled());
  EXPECT_EQ(text("rm_wissichtbar"), "Winkelgerade s&ichtbar");
}

// Each kind opens its own menu with its own captions; with every selection set, the kinds
// are asked in their fixed order, and a cleared one hands over to the next.
TEST_F(Kontextmenue, EveryKindOpensItsMenuInTheFixedOrder) {
  punkt("P01", 0, 0);
  punkt("P02", 2, 0);
  punkt("P03", 1, 2);
  mittelpunkt("M01", "P01", "P02");
  punktart<TLotfusspunkt>("L01");
  punktart<TSchnittpunkt>("S01");
  punktart<TSpiegelpunkt>("Q01");
  linie<TStrecke>("s01", "P01", "P02");
  linie<TStrahl>("h01", "P01", "P03");
  linie<TGerade>("g01", "P02", "P03");
  aus_zweien<TMittelsenkrechte>("m01", "P01", "P02");
  aus_zweien<TLotStrecke>("l01", "P03", "s01");
  aus_zweien<TLotgerade>("o01", "P03", "s01");
  aus_zweien<TWinkelhalbierende1>("v01", "s01", "h01");
  aus_zweien<TWinkelhalbierende2>("w01", "s01", "h01");
  aus_zweien<TSenkrechte>("n01", "P03", "s01");
  aus_zweien<TParallele>("p01", "P03", "s01");
  aus_zweien<TKreis>("k01", "P01", "P02");
  auto kurve = std::make_unique<TKurve>();
  kurve->setze_name("K01");
  // The curve is registered under the trace curve's kind code.
  eintragen(std::move(kurve), objektart_spurkurve);
  textelement("T01");
  auto wi = std::make_unique<TWinkelelement>();
  wi->setze_name("W01");
  eintragen(std::move(wi));
  auto la = std::make_unique<TLaengenelement>();
  la->setze_name("D01");
  eintragen(std::move(la));
  winkelstrahl("e01", 0.5);
  aus_zweien<TWinkelgerade>("f01", "P01", "s01");

  // One row per kind, listed in the order the kinds are asked.
  struct fall {
    std::size_t auswahl;
    const char* menue;
    const char* punkt;  // an item whose caption the preparation sets
    const char* text;   // part of that caption
  };
  const fall faelle[] = {
      {listennummer_punkt_liste, "pp_kontext_menu", "rm_ppwerte", "(P01)"},
      {listennummer_mittelpunkt_liste, "p_kontext_menu", "rm_sichtbar", "Mittelpunkt s&ichtbar"},
      {listennummer_lotfusspunkt_liste, "p_kontext_menu", "rm_pliste",
       "&Liste aller Lotfusspunkte"},
      {listennummer_schnittpunkt_liste, "p_kontext_menu", "rm_aktiv", "Schnittpunkt ak&tiv"},
      {listennummer_spiegelpunkt_liste, "spl_kontext_menu", "rm_splform", "(Q01)"},
      {listennummer_strecken_liste, "s_kontext_menu", "rm_ssichtbar", "Strecke s&ichtbar"},
      {listennummer_strahl_liste, "s_kontext_menu", "rm_sListe", "&Liste aller Strahlen"},
      {listennummer_geraden_liste, "s_kontext_menu", "rm_saktiv", "Gerade ak&tiv"},
      {listennummer_mittelsenkrechten_liste, "s_kontext_menu", "rm_ssichtbar",
       "Mittelsenkrechte s&ichtbar"},
      {listennummer_lotstrecken_liste, "s_kontext_menu", "rm_sform_setzen", "(l01)"},
      {listennummer_lotgeraden_liste, "s_kontext_menu", "rm_saktiv", "Logerade ak&tiv"},
      {listennummer_winkelhalbierende1_liste, "w_kontext_menu", "rm_wNebenwinkel_setzen", "(v01)"},
      {listennummer_winkelhalbierende2_liste, "w_kontext_menu", "rm_wNebenwinkel_setzen", "(w01)"},
      {listennummer_senkrechten_liste, "s_kontext_menu", "rm_sListe", "&Liste aller Senkrechten"},
      {listennummer_parallelen_liste, "pa_kontext_menu", "rm_pasichtbar", "Parallele s&ichtbar"},
      {listennummer_kreis_liste, "k_kontext_menu", "rm_kaktiv", "Kreis ak&tiv"},
      {listennummer_kurven_liste, "ku_kontext_menu", "rm_kuFarbe", "(K01)"},
      {listennummer_textelement_liste, "te_kontext_menu", "rm_tetext", "(T01)"},
      {listennummer_winkelanzeige_liste, "wi_kontext_menu", "rm_wiKomplement", "(W01)"},
      {listennummer_laengenanzeige_liste, "la_kontext_menu", "rm_laRahmenradius", "(D01)"},
      {listennummer_winkelstrahl_liste, "wis_kontext_menu", "rm_WisListe",
       "&Liste aller Winkelstrahlen"},
      {listennummer_winkelgeraden_liste, "wis_kontext_menu", "rm_wissichtbar",
       "Winkelgerade s&ichtbar"},
  };
  // Every kind is selected at once. Each pass then expects the first kind still selected and
  // clears it, so the next row takes over; once all are cleared, no menu is left.
  for (const fall& f : faelle) z.auswahl[f.auswahl] = 0;
  for (const fall& f : faelle) {
    EXPECT_EQ(kontextmenue_vorbereiten(), kontextmenue(f.menue)) << f.menue << " " << f.text;
    // The caption check shows that the preparation ran for this kind's object and not for an
    // earlier one.
    EXPECT_NE(text(f.punkt).find(f.text), std::string::npos) << text(f.punkt);
    z.auswahl[f.auswahl] = -1;
  }
  EXPECT_EQ(kontextmenue_vorbereiten(), nullptr);
}

TEST_F(Kontextmenue, RightPressPopsUpOnlyOverAnObjectAndWithoutALineTool) {
  punkt("P01", 0, 0);
  QMenu* pp = kontextmenue("pp_kontext_menu");
  // A right press and release at (20,20) on the drawing area, which is where the popup is
  // triggered.
  const auto druecken = [&] {
    QTest::mousePress(form->PaintBox, Qt::RightButton, {}, QPoint(20, 20));
    QTest::mouseRelease(form->PaintBox, Qt::RightButton, {}, QPoint(20, 20));
  };
  // Nothing is selected, so no menu pops up.
  druecken();  // empty space
  EXPECT_FALSE(pp->isVisible());

  // The point counts as the one under the pointer.
  z.auswahl[listennummer_punkt_liste] = 0;
  // With the segment tool active, a right press opens no menu, even over a selected object.
  e.strecken_vorgaben.werkzeug_aktiv = true;
  druecken();
  EXPECT_FALSE(pp->isVisible());

  e.strecken_vorgaben.werkzeug_aktiv = false;
  druecken();
  // The menu pops up already prepared for the point, as the caption shows.
  EXPECT_TRUE(pp->isVisible());
  EXPECT_EQ(text("rm_ppwerte"), "Koordinaten&werte (P01)");
  EXPECT_EQ(z.auswahl[listennummer_punkt_liste], 0);  // the commands act on it later
}

TEST_F(Kontextmenue, MenuPositionStaysTwentyPixelsInsideTheScreen) {
  const QSize schirm = bildschirm_groesse();
  const QPoint f = form->pos();
  // From pointer (10,20) the menu lands at the form's position plus (60,60); with the flag set, at
  // plus (100,60).
  EXPECT_EQ(kontextmenue_platz(10, 20, false), f + QPoint(60, 60));
  EXPECT_EQ(kontextmenue_platz(10, 20, true), f + QPoint(100, 60));
  const QPoint rand = kontextmenue_platz(schirm.width(), schirm.height(), false);
  // At the screen's bottom-right corner the place is pulled back by a 100 by 150 menu size plus
  // the 20-pixel margin; with the flag set, the width taken is 120.
  EXPECT_EQ(rand, QPoint(schirm.width() - 100 - 20, schirm.height() - 150 - 20));
  EXPECT_EQ(kontextmenue_platz(schirm.width(), 0, true).x(), schirm.width() - 120 - 20);
}

TEST_F(Kontextmenue, VisibleAndActiveAreCoupled) {
  TSpiegelpunkt& q = punktart<TSpiegelpunkt>("Q01");
  q.setze_aktiv(false);  // also hides it
  z.auswahl[listennummer_spiegelpunkt_liste] = 0;
  // Making it visible also makes it active, and the active item's mark follows.
  waehlen("rm_spl_sichtbar");
  EXPECT_TRUE(q.sichtbar());
  EXPECT_TRUE(q.aktiv());
  EXPECT_TRUE(item("rm_spl_aktiv").isChecked());

  z.auswahl[listennummer_spiegelpunkt_liste] = -1;
  TSchnittpunkt& s = punktart<TSchnittpunkt>("S01");
  z.auswahl[listennummer_schnittpunkt_liste] = 0;
  // Making the intersection inactive hides it as well, and clears the visible mark.
  waehlen("rm_aktiv");
  EXPECT_FALSE(s.aktiv());
  EXPECT_FALSE(s.sichtbar());
  EXPECT_FALSE(item("rm_sichtbar").isChecked());

  z.auswahl[listennummer_schnittpunkt_liste] = -1;
  TKreis& k = kreis("k01", 1);
  k.setze_aktiv(false);
  k.setze_sichtbar(false);
  z.auswahl[listennummer_kreis_liste] = 0;
  // The circle follows the same coupling in both directions.
  waehlen("rm_ksichtbar");
  EXPECT_TRUE(k.aktiv());
  EXPECT_TRUE(item("rm_kaktiv").isChecked());
  waehlen("rm_kaktiv");
  EXPECT_FALSE(k.sichtbar());
  // One redraw for each of the four commands.
  EXPECT_EQ(gezeichnet, 4);

  // Without a selection: the point menus' toggles keep their mark, the circle's flips.
  z.auswahl[listennummer_kreis_liste] = -1;
  QAction& ko = item("rm_pko_ausgeben");
  ko.setChecked(false);
  ko.trigger();
  EXPECT_FALSE(ko.isChecked());
  QAction& kna = item("rm_kna_ausgeben");
  kna.setChecked(false);
  kna.trigger();
  EXPECT_TRUE(kna.isChecked());
  // Commands run without a selection do not redraw.
  EXPECT_EQ(gezeichnet, 4);
}

TEST_F(Kontextmenue, StyleOfOneObjectLeavesTheKindRecordsAsTheyWere) {
  punkt("P01", 0, 0);
  punkt("P02", 1, 0);
  TStrecke& s = linie("s01", "P01", "P02");
  // The object's own style and the segment kind's defaults are set apart, so that any leak from
  // one to the other shows up.
  s.setze_stil(1);
  s.setze_breite(1);
  e.strecken_vorgaben.stil = 1;
  e.strecken_vorgaben.breite = 2;
  e.strecken_vorgaben.autofarbe = true;
  auto& d8 = dialog<TForm8>("TForm8");
  z.auswahl[listennummer_strecken_liste] = 0;
  modal("rm_sform_setzen", d8, [&] {
    // The dialog reports the art it was opened for, the segment's.
    EXPECT_EQ(d8.art(), 2);
    // Row 2 of the line forms becomes style 3 on the object, as in the circle test below.
    d8.linienform_waehlen(2);
    d8.ls_breite->setValue(4);
    d8.auto_knopf->setChecked(false);
    d8.ok_knopf->click();
  });
  EXPECT_EQ(s.stil(), 3);
  EXPECT_EQ(s.breite(), 4);
  // The kind's defaults are left as they were; only the selected segment takes the new style and
  // width.
  EXPECT_EQ(e.strecken_vorgaben.stil, 1);
  EXPECT_EQ(e.strecken_vorgaben.breite, 2);
  EXPECT_FALSE(e.strecken_vorgaben.autofarbe);  // the line dialog's choice stays
  EXPECT_EQ(gezeichnet, 1);

  // The point dialog keeps the kind's automatic colour.
  z.auswahl[listennummer_strecken_liste] = -1;
  // Index 1 is P02, the second free point.
  z.auswahl[listennummer_punkt_liste] = 1;
  e.punkt_vorgaben.stil = 5;
  e.punkt_vorgaben.autofarbe = true;
  auto& d3 = dialog<TForm3>("TForm3");
  // MenuItem4 opens the point style dialog for the selected free point.
  modal("MenuItem4", d3, [&] {
    d3.auto_knopf->setChecked(false);
    d3.ListBox1->setCurrentRow(3);
    d3.ok_knopf->click();
  });
  EXPECT_EQ(konstruktion().punkt_liste[1]->stil(), 4);  // the fourth marker, unfilled
  EXPECT_EQ(e.punkt_vorgaben.stil, 5);
  // Unchecking the automatic-colour box in the point dialog does not reach the kind's record.
  EXPECT_TRUE(e.punkt_vorgaben.autofarbe);
}

TEST_F(Kontextmenue, ModelessLineDialogGivesWayToTheCircleStyle) {
  TKreis& k = kreis("k01", 1);
  k.setze_stil(1);
  k.setze_breite(2);
  e.strahl_vorgaben.stil = 2;
  e.strahl_vorgaben.breite = 3;
  e.kreis_vorgaben.stil = 1;
  e.kreis_vorgaben.breite = 1;
  auto& d8 = dialog<TForm8>("TForm8");
  // The non-modal line dialog is set up for the ray defaults.
  e.dialog_objektart = 6;
  d8.show();  // the ray defaults, not modal
  z.auswahl[listennummer_kreis_liste] = 0;
  // The circle's command reopens the same dialog modally for the circle, reporting art 25.
  modal("rm_krform", d8, [&] {
    EXPECT_EQ(d8.art(), 25);
    d8.linienform_waehlen(2);
    d8.ok_knopf->click();
  });
  EXPECT_EQ(k.stil(), 3);
  // After OK, the ray defaults, the circle defaults and the dialog's kind record are all as they
  // were before the command.
  EXPECT_EQ(e.strahl_vorgaben.stil, 2);
  EXPECT_EQ(e.strahl_vorgaben.breite, 3);
  EXPECT_EQ(e.kreis_vorgaben.stil, 1);
  EXPECT_EQ(e.kreis_vorgaben.breite, 1);
  EXPECT_EQ(e.dialog_objektart, 6);
}

TEST_F(Kontextmenue, TraceOnOffOnMakesTwoCurvesWithoutRedraw) {
  // A world window 16.4 wide and 10 high; the trace step checked below comes out as 0.132 for it.
  e.welt_xmin = -8.2;
  e.welt_xmax = 8.2;
  e.welt_ymin = -5;
  e.welt_ymax = 5;
  // With automatic colour off, the first curve takes the current colour.
  e.kurven_vorgaben.autofarbe = false;
  e.kurven_vorgaben.farbe = 0x111111;
  e.kurven_vorgaben.farbe_standard = 0x222222;
  punkt("P01", 0, 0);
  punkt("P02", 1, 0);
  TMittelpunkt& m = mittelpunkt("M01", "P01", "P02");
  z.auswahl[listennummer_mittelpunkt_liste] = 0;
  // On, off, on: the first time makes K01, the third makes K02.
  for (int i = 0; i < 3; ++i) waehlen("rm_pSpur_ziehen");
  auto& kurven = konstruktion().kurven_liste;
  ASSERT_EQ(kurven.size(), 2u);
  EXPECT_EQ(kurven[0]->name(), "K01");
  EXPECT_EQ(kurven[0]->farbe(), 0x111111u);  // the current colour; the next one is renewed
  EXPECT_EQ(kurven[1]->farbe(), 0x222222u);
  EXPECT_EQ(kurven[1]->kurvenart(), objektart_spurkurve);
  EXPECT_EQ(kurven[1]->spurpunkt(), "M01");
  EXPECT_TRUE(m.spur());
  EXPECT_EQ(m.spurkurve(), "K02");
  EXPECT_NEAR(konstruktion().spur_schrittweite, 0.132, 1e-12);
  EXPECT_NEAR(kurven[1]->schrittweite(), 0.132, 1e-12);
  const auto& h = konstruktion().aktionsliste;
  // Each switching-on leaves one trace-curve entry in the history, and switching off adds none.
  EXPECT_EQ(std::count(h.begin(), h.end(), objektart_spurkurve), 2);

  // The free point, in a window given upside down: magnitudes.
  std::swap(e.welt_xmin, e.welt_xmax);
  z.auswahl[listennummer_mittelpunkt_liste] = -1;
  z.auswahl[listennummer_punkt_liste] = 0;
  waehlen("rm_ppspur_ziehen");
  EXPECT_EQ(konstruktion().punkt_liste[0]->spurkurve(), "K03");
  EXPECT_NEAR(konstruktion().spur_schrittweite, 0.132, 1e-12);
  waehlen("rm_ppspur_ziehen");
  EXPECT_EQ(konstruktion().punkt_liste[0]->spurkurve(), "");
  // Switching the trace off clears the point's curve name but keeps the curve, so the count stays
  // at 3.
  EXPECT_EQ(kurven.size(), 3u);
  // Neither the midpoint's nor the free point's trace command redraws.
  EXPECT_EQ(gezeichnet, 0);

  // No free point selected: not even the mark changes.
  z.auswahl[listennummer_punkt_liste] = -1;
  QAction& spur = item("rm_ppspur_ziehen");
  const bool vorher = spur.isChecked();
  spur.trigger();
  EXPECT_EQ(spur.isChecked(), vorher);
}

TEST_F(Kontextmenue, ListWindowsFollowTheirRules) {
  punkt("P01", 0, 0);
  punkt("P02", 1, 0);
  linie("s01", "P01", "P02");
  winkelstrahl("e01", 1);
  eintragen(std::make_unique<TWinkelelement>());
  // The five list windows are registered under their class names as plain widgets.
  QWidget& strecken = liste("TForm20");
  QWidget& strahlen = liste("TForm37");
  QWidget& anzeigen = liste("TForm35");
  QWidget& punkte = liste("TForm15");
  QWidget& kreise = liste("TForm30");

  // With the segment tool active, the segment list and the angle-display list stay hidden, while
  // the angle-ray list opens.
  e.strecken_vorgaben.werkzeug_aktiv = true;
  z.auswahl[listennummer_strecken_liste] = 0;
  waehlen("rm_sListe");
  EXPECT_FALSE(strecken.isVisible());
  z.auswahl[listennummer_strecken_liste] = -1;
  z.auswahl[listennummer_winkelstrahl_liste] = 0;
  waehlen("rm_WisListe");
  EXPECT_TRUE(strahlen.isVisible());
  z.auswahl[listennummer_winkelstrahl_liste] = -1;
  z.auswahl[listennummer_winkelanzeige_liste] = 0;
  waehlen("rm_wiListe");
  EXPECT_FALSE(anzeigen.isVisible());

  // "&Liste aller Punkte" ends the tool, then opens; a second time it closes.
  z.auswahl[listennummer_winkelanzeige_liste] = -1;
  z.auswahl[listennummer_punkt_liste] = 0;
  waehlen("rm_ppListe");
  EXPECT_FALSE(e.strecken_vorgaben.werkzeug_aktiv);
  EXPECT_TRUE(punkte.isVisible());
  waehlen("rm_ppListe");
  EXPECT_FALSE(punkte.isVisible());

  // Chosen without a selection, the circle list stays shown on the second trigger as well, unlike
  // the point list.
  item("rm_krListe").trigger();
  EXPECT_TRUE(kreise.isVisible());
  item("rm_krListe").trigger();
  EXPECT_TRUE(kreise.isVisible());
  // None of the list commands redraws.
  EXPECT_EQ(gezeichnet, 0);
}

TEST_F(Kontextmenue, FrameRadiusTakesWholeNumbersFromOneToHundred) {
  TWinkelelement& w = eintragen(std::make_unique<TWinkelelement>());
  z.auswahl[listennummer_winkelanzeige_liste] = 0;
  auto& d = dialog<TForm12>("TForm12");
  struct fall {
    const char* getippt;
    std::int32_t radius;
  };
  // "0" and "101" lie outside 1 to 100, and "abc" is no number, so all three keep 20; "100" is
  // taken, and "12.9" becomes 12.
  const fall faelle[] = {{"0", 20}, {"101", 20}, {"abc", 20}, {"100", 100}, {"12.9", 12}};
  int n = 0;
  for (const fall& f : faelle) {
    // Reset before each case, so that the dialog always opens showing 20.
    w.setze_rahmenradius(20);
    modal("rm_wiRahmenradius", d, [&] {
      EXPECT_EQ(nach_1252(d.s_wert->text()), "20");
      d.s_wert->setText(f.getippt);
      d.ok_knopf->click();
    });
    EXPECT_EQ(w.rahmenradius(), f.radius) << f.getippt;
    EXPECT_EQ(gezeichnet, ++n) << f.getippt;  // redrawn in every case
  }
  // The value dialog's group box is titled for the frame radius.
  EXPECT_EQ(nach_1252(d.rahmen->title()), "Rahmenradius");
}

TEST_F(Kontextmenue, AngleOfARayInDegrees) {
  TWinkelstrahl& w = winkelstrahl("e01", std::numbers::pi / 6);
  z.auswahl[listennummer_winkelstrahl_liste] = 0;
  auto& d = dialog<TForm12>("TForm12");
  modal("rm_wisWinkelangeben", d, [&] {
    // pi/6 radians is shown as 30 degrees.
    EXPECT_EQ(nach_1252(d.s_wert->text()), "30");
    d.s_wert->setText("45");
    d.ok_knopf->click();
  });
  // 45 entered in degrees is stored as pi/4.
  EXPECT_NEAR(w.winkel(), std::numbers::pi / 4, 1e-12);
  EXPECT_EQ(gezeichnet, 1);
  EXPECT_EQ(nach_1252(d.toolTip()), "Winkel eines Winkelstrahls \xE4ndern");
}

TEST_F(Kontextmenue, RadiusAndLengthRefuseNonPositiveValues) {
  TKreis& k = kreis("k01", 2.34567);
  z.auswahl[listennummer_kreis_liste] = 0;
  auto& d = dialog<TForm12>("TForm12");
  // Cancel still writes the dialog's text back, and that text holds the radius to three places:
  // 2.34567 shows as 2.346, which becomes the new radius.
  modal("rmkradius_angeben", d, [&] { d.abbruch_knopf->click(); });
  EXPECT_DOUBLE_EQ(k.radius(), 2.346);  // the text put in is read back
  // A radius of 0 is refused with one beep, and the radius stays as it was.
  modal("rmkradius_angeben", d, [&] {
    d.s_wert->setText("0");
    d.ok_knopf->click();
  });
  EXPECT_DOUBLE_EQ(k.radius(), 2.346);
  EXPECT_EQ(pieptoene(), 1u);

  z.auswahl[listennummer_kreis_liste] = -1;
  punkt("P01", 0, 0);
  punkt("P02", 3, 0);
  TStrecke& s = feste_strecke("s01", "P01", "P02");
  s.setze_laenge(3);
  z.auswahl[listennummer_strecken_liste] = 0;
  const int vorher = gezeichnet;
  // A negative length is refused with a second beep, and there is no redraw.
  modal("rm_slaenge", d, [&] {
    d.s_wert->setText("-2");
    d.ok_knopf->click();
  });
  EXPECT_DOUBLE_EQ(s.laenge(), 3);
  EXPECT_EQ(pieptoene(), 2u);
  EXPECT_EQ(gezeichnet, vorher);
  modal("rm_slaenge", d, [&] {
    d.s_wert->setText("4");
    d.ok_knopf->click();
  });
  EXPECT_DOUBLE_EQ(s.laenge(), 4);
  EXPECT_DOUBLE_EQ(konstruktion().punkt_liste[1]->x(), 4);  // the free end follows

  // The parallel's distance keeps its sign.
  TParallele& p = eintragen(std::make_unique<TParallele>("P01", "s01"));
  p.setze_fester_abstand(true);
  z.auswahl[listennummer_strecken_liste] = -1;
  z.auswahl[listennummer_parallelen_liste] = 0;
  modal("paAbstand_angeben", d, [&] {
    d.s_wert->setText("-1.5");
    d.ok_knopf->click();
  });
  // Unlike a radius or a length, a negative distance is taken as given.
  EXPECT_DOUBLE_EQ(p.abstand(), -1.5);
}

// Every dialog a menu command opens at the pointer lies wholly on the screen, also when
// the pointer is at the screen's right or bottom edge; in the open it stands 30 pixels
// right of the pointer.
TEST_F(Kontextmenue, DialogsAtThePointerStayOnTheScreen) {
  punkt("P01", 0, 0);
  punkt("P02", 3, 0);
  feste_strecke("s01", "P01", "P02");
  // The parallel's distance is fixed so that its distance item can open the value dialog.
  eintragen(std::make_unique<TParallele>("P01", "s01")).setze_fester_abstand(true);
  winkelstrahl("e01", 0.5);
  kreis("k01", 1);
  struct fall {
    const char* item;
    const char* dialog;
    std::size_t auswahl;
  };
  const fall faelle[] = {
      {"rm_pBeschriftung", "TForm7", listennummer_punkt_liste},
      {"rm_sbeschriftung", "TForm7", listennummer_strecken_liste},
      {"rm_slaenge", "TForm12", listennummer_strecken_liste},
      {"paAbstand_angeben", "TForm12", listennummer_parallelen_liste},
      {"rm_wisWinkelangeben", "TForm12", listennummer_winkelstrahl_liste},
      {"kbeschriftung1", "TForm7", listennummer_kreis_liste},
  };
  // A fixed 1024 by 768 screen, so that the edge cases do not depend on the test machine.
  const QSize schirm(1024, 768);
  bildschirm_groesse_setzen(schirm);
  for (const fall& f : faelle) {
    // Pointer spots in the open, near the right edge, near the bottom edge and near both.
    for (const QPoint zeiger : {QPoint(100, 100), QPoint(1020, 100), QPoint(100, 760),
                                QPoint(1020, 760)}) {
      SCOPED_TRACE(std::string(f.item) + " bei " + std::to_string(zeiger.x()) + "," +
                   std::to_string(zeiger.y()));
      // Only this case's kind is selected, and it is cleared again after each pass.
      z.auswahl[f.auswahl] = 0;
      zeiger_position_setzen(zeiger);
      auto& d = dialog<QDialog>(f.dialog);
      modal(f.item, d, [&] {
        const QRect g = d.frameGeometry();
        EXPECT_TRUE(QRect(QPoint(0, 0), schirm).contains(g)) << g.x() << "," << g.y() << " "
                                                             << g.width() << "x" << g.height();
        if (zeiger == QPoint(100, 100)) {
          // In the open, the dialog's top-left corner is 30 pixels right of the pointer.
          EXPECT_EQ(g.topLeft(), QPoint(130, 100));
        }
        // reject closes the dialog without applying anything, which ends the modal loop.
        d.reject();
      });
      z.auswahl[f.auswahl] = -1;
    }
  }
  // A dialog wider than the size its place was fitted for stays on the screen as well.
  auto& d7 = dialog<TForm7>("TForm7");
  const QSize vorher = d7.size();
  // Wider than the dialog's normal size; the old size is restored afterwards so that later tests
  // are not affected.
  d7.resize(420, 200);
  z.auswahl[listennummer_kreis_liste] = 0;
  zeiger_position_setzen(QPoint(1020, 760));
  modal("kbeschriftung1", d7, [&] {
    EXPECT_TRUE(QRect(QPoint(0, 0), schirm).contains(d7.frameGeometry())) << d7.x();
    d7.reject();
  });
  d7.resize(vorher);
  // Returns to the real screen size.
  bildschirm_groesse_setzen(std::nullopt);
}

TEST_F(Kontextmenue, TextDialogOffersTheTextTypedLastForAnEmptyElement) {
  TTextelement& t = textelement("T01");
  t.setze_schriftgroesse(22);
  e.textelement_vorgaben.schriftgroesse = 10;
  // The last typed lines; the two empty ones are left out of the text the dialog offers.
  e.textzeilen_eingabe = {"zuletzt", "getippt", "", ""};
  z.auswahl[listennummer_textelement_liste] = 0;
  auto& d = dialog<Tform6>("Tform6");
  modal("rm_tetext", d, [&] {
    EXPECT_EQ(d.Memo1->toPlainText(), "zuletzt\ngetippt");
    EXPECT_EQ(e.textelement_vorgaben.schriftgroesse, 22);  // the element's font is lent
    d.ok_knopf->click();
  });
  // With OK and nothing changed, the offered lines become the element's text, and its font size
  // stays 22 while the kind's default goes back to 10.
  EXPECT_EQ(t.text()[0], "zuletzt");
  EXPECT_EQ(t.text()[1], "getippt");
  EXPECT_EQ(t.schriftgroesse(), 22);
  EXPECT_EQ(e.textelement_vorgaben.schriftgroesse, 10);

  // A text of its own goes into the dialog; the typed lines come back.
  t.setze_text({"alt", "", "", ""});
  modal("rm_tetext", d, [&] {
    EXPECT_EQ(d.Memo1->toPlainText(), "alt");
    d.Memo1->setPlainText("neu\nzwei");
    d.ok_knopf->click();
  });
  EXPECT_EQ(t.text()[0], "neu");
  EXPECT_EQ(t.text()[1], "zwei");
}

TEST_F(Kontextmenue, LabelCoordinatesAndFrameDialogsReachTheObject) {
  punkt("P01", 0, 0);
  punkt("P02", 1, 0);
  TStrecke& s = linie("s01", "P01", "P02");
  z.auswahl[listennummer_strecken_liste] = 0;
  auto& d7 = dialog<TForm7>("TForm7");
  modal("rm_sbeschriftung", d7, [&] {
    // The dialog keeps the old label apart from the edited text.
    EXPECT_EQ(d7.beschriftung_alt, "s01");
    EXPECT_EQ(nach_1252(d7.spruch->text()), "s01");
    d7.spruch->setText("Seite a");
    d7.ok_knopf->click();
  });
  EXPECT_EQ(s.beschriftung(), "Seite a");
  // Only the label changes; the name stays s01.
  EXPECT_EQ(s.name(), "s01");
  // After the segment's label, the dialog's kind record is left at 2.
  EXPECT_EQ(e.dialog_objektart, 2);

  // Coordinates of a free point.
  z.auswahl[listennummer_strecken_liste] = -1;
  z.auswahl[listennummer_punkt_liste] = 0;
  auto& d10 = dialog<TForm10>("TForm10");
  modal("rm_ppwerte", d10, [&] {
    d10.s_x->setText("1.5");
    d10.s_y->setText("-2");
    d10.ok_knopf->click();
  });
  EXPECT_DOUBLE_EQ(konstruktion().punkt_liste[0]->x(), 1.5);
  EXPECT_DOUBLE_EQ(konstruktion().punkt_liste[0]->y(), -2);

  // Frame size of a text element, with hints built from its label.
  z.auswahl[listennummer_punkt_liste] = -1;
  TTextelement& t = textelement("T01");
  z.auswahl[listennummer_textelement_liste] = 0;
  auto& d13 = dialog<TForm13>("TForm13");
  modal("Breite_und_hoehe", d13, [&] {
    // The frame dialog's hint is built from the element's label, T01.
    EXPECT_EQ(nach_1252(d13.toolTip()), "Breite und H\xF6he des Textelementes T01 \xE4ndern");
    d13.s_breite->setText("120");
    d13.s_hoehe->setText("40");
    d13.ok_knopf->click();
  });
  EXPECT_EQ(t.rahmenbreite(), 120);
  EXPECT_EQ(t.rahmenhoehe(), 40);

  // A label dialog closed by "schließen" gives back what went in.
  z.auswahl[listennummer_textelement_liste] = -1;
  TKreis& k = kreis("k01", 1);
  k.setze_beschriftung("Umkreis");
  z.auswahl[listennummer_kreis_liste] = 0;
  modal("kbeschriftung1", d7, [&] {
    d7.spruch->setText("anders");
    // abbruch_knopf is the dialog's closing button, and using it leaves the circle's label as it
    // was.
    d7.abbruch_knopf->click();
  });
  EXPECT_EQ(k.beschriftung(), "Umkreis");
  // Four redraws, one for each of the four commands, the cancelled label included.
  EXPECT_EQ(gezeichnet, 4);
}

TEST_F(Kontextmenue, ColoursRedrawByTheirKindsRules) {
  dialog_antworten::skript s;
  TKreis& k = kreis("k01", 1);
  k.setze_farbe(0x000010);
  z.auswahl[listennummer_kreis_liste] = 0;
  // Cancelling the circle's colour choice leaves the colour alone and does not redraw.
  s.farbe_abbrechen();
  waehlen("kfarbe1");
  EXPECT_EQ(gezeichnet, 0);
  s.farbe_waehlen(0x00FF00);
  waehlen("kfarbe1");
  EXPECT_EQ(k.farbe(), 0x00FF00u);
  EXPECT_EQ(gezeichnet, 1);

  z.auswahl[listennummer_kreis_liste] = -1;
  TKurve& ku = spurkurve("K01", "P01");
  z.auswahl[listennummer_kurven_liste] = 0;
  s.farbe_abbrechen();
  waehlen("rm_kuFarbe");
  EXPECT_EQ(gezeichnet, 2);  // curves redraw after a cancel too
  // The colour question is asked with the curve's current colour.
  EXPECT_EQ(s.farb_fragen.back(), ku.farbe());

  // The mirror point's connecting line through "Fa&rbe der Verbindungslinie".
  z.auswahl[listennummer_kurven_liste] = -1;
  TSpiegelpunkt& q = punktart<TSpiegelpunkt>("Q01");
  z.auswahl[listennummer_spiegelpunkt_liste] = 0;
  s.farbe_waehlen(0x0000FF);
  waehlen("rm_splvlfarbe");
  EXPECT_EQ(q.verbindungslinie_farbe(), 0x0000FFu);
}

// The shared line style and colour commands (the list editors run them too) take the
// first selection in a fixed order: the lines, the text element's frame, the mirror
// point's connecting line, the angle and length displays' frames; the colour the lines,
// then the connecting line. Bisectors and parallels have commands of their own.
TEST_F(Kontextmenue, SharedLineStyleAndColourTakeTheKindsInTheirOrder) {
  punkt("P01", 0, 0);
  punkt("P02", 1, 0);
  punkt("P03", 1, 2);
  TStrecke& s01 = linie<TStrecke>("s01", "P01", "P02");
  aus_zweien<TSenkrechte>("n01", "P03", "s01");
  // The bisector and the parallel are selected below but never take the shared commands.
  aus_zweien<TWinkelhalbierende1>("v01", "s01", "n01");
  aus_zweien<TParallele>("p01", "P03", "s01");
  textelement("T01");
  TSpiegelpunkt& q = punktart<TSpiegelpunkt>("Q01");
  eintragen(std::make_unique<TWinkelelement>());
  eintragen(std::make_unique<TLaengenelement>());

  struct fall {
    std::size_t auswahl;
    std::int32_t art;  // what the line style dialog is opened for
  };
  const fall faelle[] = {
      {listennummer_strecken_liste, objektart_strecke},
      {listennummer_senkrechten_liste, objektart_senkrechte},
      {listennummer_textelement_liste, objektart_textelement},
      {listennummer_spiegelpunkt_liste, objektart_spiegel_verbindungslinie},
      {listennummer_winkelanzeige_liste, objektart_winkelanzeige},
      {listennummer_laengenanzeige_liste, objektart_laengenanzeige},
  };
  // Selected throughout; the fixed order passes over them.
  z.auswahl[listennummer_winkelhalbierende1_liste] = 0;
  z.auswahl[listennummer_parallelen_liste] = 0;
  for (const fall& f : faelle) z.auswahl[f.auswahl] = 0;
  auto& d8 = dialog<TForm8>("TForm8");
  // Each pass expects the dialog opened for the first kind still selected, then clears that kind.
  for (const fall& f : faelle) {
    modal("rm_sform_setzen", d8, [&] {
      EXPECT_EQ(d8.art(), f.art);
      d8.reject();
    });
    z.auswahl[f.auswahl] = -1;
  }
  // Only the kinds with commands of their own are left: no dialog.
  bool gezeigt = false;
  QTimer wache;
  wache.setSingleShot(true);
  QObject::connect(&wache, &QTimer::timeout, [&] {
    gezeigt = d8.isVisible();
    d8.reject();
  });
  wache.start(0);
  // Triggered without preparing, with only the bisector and the parallel still selected.
  item("rm_sform_setzen").trigger();
  wache.stop();
  EXPECT_FALSE(gezeigt);

  dialog_antworten::skript s;
  z.auswahl[listennummer_strecken_liste] = 0;
  z.auswahl[listennummer_spiegelpunkt_liste] = 0;
  const std::uint32_t linie_vorher = q.verbindungslinie_farbe();
  s.farbe_waehlen(0x00FF00);
  waehlen("rm_sfarbe");
  EXPECT_EQ(s01.farbe(), 0x00FF00u);
  // With the segment and the mirror point both selected, only the segment takes the colour.
  EXPECT_EQ(q.verbindungslinie_farbe(), linie_vorher);
  z.auswahl[listennummer_strecken_liste] = -1;
  s.farbe_waehlen(0x0000FF);
  waehlen("rm_sfarbe");
  EXPECT_EQ(q.verbindungslinie_farbe(), 0x0000FFu);
  z.auswahl[listennummer_spiegelpunkt_liste] = -1;
  z.auswahl[listennummer_textelement_liste] = 0;
  // For the text element alone, the shared colour command asks no colour question.
  const std::size_t gefragt = s.farb_fragen.size();
  waehlen("rm_sfarbe");
  EXPECT_EQ(s.farb_fragen.size(), gefragt);
}

// The adjacent-angle and angle-text toggles take their marks from the object that opened
// the menu, so each inverts that object's own flag, whatever the menu showed last.
TEST_F(Kontextmenue, EveryToggleInvertsTheSelectedObjectsOwnFlag) {
  TWinkelelement& a = eintragen(std::make_unique<TWinkelelement>());
  TWinkelelement& b = eintragen(std::make_unique<TWinkelelement>());
  z.auswahl[listennummer_winkelanzeige_liste] = 0;
  // a is index 0 and b index 1, and each toggle sets the flag of the one selected.
  waehlen("rm_wiNebenwinkel");
  EXPECT_TRUE(a.nebenwinkel());
  z.auswahl[listennummer_winkelanzeige_liste] = 1;
  waehlen("rm_wiNebenwinkel");
  EXPECT_TRUE(b.nebenwinkel());

  z.auswahl[listennummer_winkelanzeige_liste] = -1;
  TWinkelstrahl& s1 = winkelstrahl("e01", 1);
  TWinkelstrahl& s2 = winkelstrahl("e02", 1);
  s1.setze_winkel_sichtbar(true);
  s2.setze_winkel_sichtbar(false);
  z.auswahl[listennummer_winkelstrahl_liste] = 0;
  // Preparing for s1 marks the item from s1's flag, which is true.
  kontextmenue_vorbereiten();
  z.auswahl[listennummer_winkelstrahl_liste] = 1;
  // waehlen prepares again for s2, so the toggle inverts s2's false and leaves s1 as it was.
  waehlen("rm_wisWi_ausgeben");
  EXPECT_TRUE(s2.winkel_sichtbar());
  EXPECT_TRUE(s1.winkel_sichtbar());
}

// A list editor or an undo may take the object away while its dialog is open: the
// command then leaves everything alone, and the kind record still ends as it was.
TEST_F(Kontextmenue, ObjectGoneWhileItsDialogIsOpenIsNotTouched) {
  // Empties the circles and the history while a dialog is open, as a list editor or an undo can.
  const auto weg = [] {
    konstruktion().kreis_liste.clear();
    konstruktion().aktionsliste.clear();
  };
  kreis("k01", 2);
  z.auswahl[listennummer_kreis_liste] = 0;
  auto& d7 = dialog<TForm7>("TForm7");
  modal("kbeschriftung1", d7, [&] {
    weg();
    d7.spruch->setText("neu");
    d7.ok_knopf->click();
  });
  // With the circle gone, OK in the label dialog changes nothing and does not redraw.
  EXPECT_EQ(gezeichnet, 0);

  kreis("k01", 2);
  e.kreis_vorgaben.stil = 1;
  auto& d8 = dialog<TForm8>("TForm8");
  modal("rm_krform", d8, [&] {
    weg();
    d8.linienform_waehlen(2);
    d8.ok_knopf->click();
  });
  // The style command lends the circle kind's record to the dialog and still gives it back.
  EXPECT_EQ(e.kreis_vorgaben.stil, 1);

  kreis("k01", 2);
  auto& d12 = dialog<TForm12>("TForm12");
  modal("rmkradius_angeben", d12, [&] {
    weg();
    d12.s_wert->setText("3");
    d12.ok_knopf->click();
  });
  // The radius command creates no circle in place of the one that was taken away.
  EXPECT_TRUE(konstruktion().kreis_liste.empty());
}

TEST_F(Kontextmenue, BindingPickIsHeldByIndex) {
  punkt("P01", 0, 0);
  punkt("P02", 1, 0);
  z.auswahl[listennummer_punkt_liste] = 1;
  // Choosing the item starts binding mode, with the point held by its list index, 1.
  waehlen("rm_pp_linie");
  EXPECT_TRUE(e.binden_modus);
  EXPECT_EQ(z.gezogen[listennummer_punkt_liste], 1);
  EXPECT_EQ(e.eingabehinweis, " Linienelement w\xE4hlen");
  // The status bar's first field shows the binding mode.
  EXPECT_EQ(form->fuss->text(0), " Modus Punkt an Linienobjekt binden aktiv");

  e.binden_modus = false;
  // There is no eighth point, so the command does not start binding mode.
  z.auswahl[listennummer_punkt_liste] = 7;  // stale
  waehlen("rm_pp_linie");
  EXPECT_FALSE(e.binden_modus);
}

}  // namespace
}  // namespace zirko
