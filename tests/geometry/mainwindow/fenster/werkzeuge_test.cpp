// The tool buttons and the pointer on the real main window: clicks on the buttons, the
// drawing menu, and mouse gestures on the paint box (each press after a move, so that the
// hover chain runs first).
#include <QAction>
#include <QFrame>
#include <QLayout>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <algorithm>
#include <iterator>

#include "geometry/mainwindow/fenster/werkzeuge.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/textelement.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/kern/text_1252.h"
#include "tests/geometry/mainwindow/fenster/hauptfenster_hilfen.h"

namespace zirko::test {
namespace {

// Fixture for every test here except the one that builds its own window: the main window is built
// from its settings file and shown. Setup then waits until the first-show handler has run, empties
// the construction and sets the point-letter setting to 1.
class Werkzeuge : public Hauptfenster {
 protected:
  // The construction is emptied only after the first show has finished, so each test body starts
  // from an empty construction whatever the window did while it was being shown.
  void SetUp() override {
    Hauptfenster::SetUp();
    fenster_mit_ini();
    form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    QTRY_VERIFY(form->formshow_gelaufen());
    konstruktion().zuruecksetzen();
    einstellungen().punktbuchstabe = 1;
  }
  // Clears the text-dialog hook and the forced pointer position that a test may install, before
  // the base teardown, so a later test never sees them.
  void TearDown() override {
    textdialog_einsetzen(nullptr);
    zeiger_position_setzen(std::nullopt);
    Hauptfenster::TearDown();
  }

  // qobject_cast gives null when the named widget is not a QToolButton, which the twenty-button
  // test asserts against.
  QToolButton* knopf(std::string_view name) {
    return qobject_cast<QToolButton*>(form->knopf(name));
  }
  // QTest clicks at the centre of the button; the right button is how the tests reach the repeat
  // mode.
  void klick(std::string_view name, Qt::MouseButton t = Qt::LeftButton) {
    QTest::mouseClick(knopf(name), t);
  }
  // Status-bar panel i; panel 0 carries the mode text with one leading space, panel 1 the second
  // status text.
  std::string panel(int i) { return form->fuss->text(i); }

  // A gesture on the paint box.
  void bewegen(int x, int y) { QTest::mouseMove(form->PaintBox, QPoint(x, y)); }
  // The press carries no keyboard modifiers.
  void druecken(int x, int y) {
    bewegen(x, y);
    QTest::mousePress(form->PaintBox, Qt::LeftButton, {}, QPoint(x, y));
  }
  // Moving before the release lets a press at one spot and a release at another form a drag, as
  // the segment tests use.
  void loslassen(int x, int y) {
    bewegen(x, y);
    QTest::mouseRelease(form->PaintBox, Qt::LeftButton, {}, QPoint(x, y));
  }
  // No second move before the release: the pointer is already at (x, y) from the press.
  void klicken(int x, int y) {
    druecken(x, y);
    QTest::mouseRelease(form->PaintBox, Qt::LeftButton, {}, QPoint(x, y));
  }
  // A free point under paint-box (x, y).
  TPunkt& punkt_bei(std::string_view name, int x, int y) { return punkt(name, welt_x(x), welt_y(y)); }
};

// For each of the twenty buttons: a left click turns its tool on with the button checked, the mode
// text, the first input hint and repeat off, and a second left click turns it off. A right click
// then turns the tool on with repeat only where rechte_taste is set.
TEST_F(Werkzeuge, AlleZwanzigKnoepfeEinAusUndRechts) {
  ASSERT_EQ(werkzeugknoepfe().size(), 20u);
  for (const werkzeugknopf& w : werkzeugknoepfe()) {
    // Names the failing button in the report, since one loop checks all twenty.
    SCOPED_TRACE(std::string(w.knopf));
    QToolButton* b = knopf(w.knopf);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->toolTip(), aus_1252(w.hinweis));
    klick(w.knopf);
    EXPECT_TRUE(werkzeug_flag(w.art));
    EXPECT_TRUE(b->isChecked());
    // For example " Modus Punkt zeichnen aktiv" for the point button, as a later test expects.
    EXPECT_EQ(panel(0), " " + std::string(w.modustext));
    EXPECT_EQ(einstellungen().eingabehinweis, w.erster_hinweis);
    EXPECT_FALSE(einstellungen().werkzeug_wiederholen);
    klick(w.knopf);
    EXPECT_FALSE(werkzeug_flag(w.art));
    EXPECT_FALSE(b->isChecked());

    // The tool is off at this point, so the right click starts from the same state for every
    // button.
    klick(w.knopf, Qt::RightButton);
    EXPECT_EQ(werkzeug_flag(w.art), w.rechte_taste);
    EXPECT_EQ(einstellungen().werkzeug_wiederholen, w.rechte_taste);
    if (w.rechte_taste) {
      klick(w.knopf, Qt::RightButton);  // on the active tool: off, repeat cleared
      EXPECT_FALSE(werkzeug_flag(w.art));
      EXPECT_FALSE(einstellungen().werkzeug_wiederholen);
    }
  }
}

// The tool column top to bottom and the drawing menu top to bottom, as the user sees them.
TEST_F(Werkzeuge, SpalteUndZeichnenMenueInIhrerReihenfolge) {
  // Only widget items are collected; spacers and nested layouts give a null widget() and are
  // skipped.
  std::vector<std::string> spalte;
  QLayout* l = form->Panel1->layout();
  for (int i = 0; i < l->count(); ++i)
    if (QWidget* w = l->itemAt(i)->widget()) spalte.push_back(w->objectName().toStdString());
  EXPECT_EQ(spalte, (std::vector<std::string>{
                        "punkt_knopf", "strecken_knopf", "strahl_knopf", "geraden_knopf",
                        "mittelsenk_knopf", "mittelpunkt_knopf", "lotstrecken_knopf",
                        "lotgeraden_knopf", "schnittpunkt_knopf", "winkelhalb1_knopf",
                        "winkelhalb2_knopf", "senkrechten_knopf", "parallelen_knopf",
                        "kreis_knopf", "text_knopf", "winkel_knopf", "laengen_knopf",
                        "spiegel_knopf", "winkelstrahl_knopf", "winkelgeraden_knopf"}));

  // Name and caption (Windows-1252) of each item.
  const std::pair<const char*, const char*> menue[] = {
      {"Punkt1", "P&unkt (x/y)"},
      {"Punkt2", "&Punkt"},
      {"MIttelpunkt1", "&Mittelpunkt"},
      {"Schnittpunkt2", "Sch&nittpunkt"},
      {"Strecke1", "&Strecke"},
      {"Strahl1", "S&trahl"},
      {"Gerade1", "&Gerade"},
      {"Mittelsenkrechte2", "Mittelsenkre&chte"},
      {"Lotstrecke2", "&Lotstrecke"},
      {"Lotgerade2", "Lotgera&de"},
      {"WinkelhalbierendeStrahl1", "&Winkelhalbierende (Strahl)"},
      {"WinkelhalbierendeGerade2", "Winkel&halbierende (Gerade)"},
      {"Senkrechte1", "Senk&rechte"},
      {"Kreis1", "&Kreis"},
      {"Parallele1", "P&arallele"},
      {"Spiegelpunkt1", "Spiegelpunkt"},
      {"Textelement1", "Te&xtelement"},
      {"Winkelelement1", "W&inkelelement"},
      {"Laengenelement1", "L\xE4ngen&element"},
  };
  // Both lists hold "objectName caption" strings. The expected captions go through aus_1252 so
  // that their non-ASCII bytes compare equal to the QString the menu holds; the ampersands stay as
  // the mnemonic markers.
  std::vector<std::string> erwartet, gesehen;
  for (const auto& [name, titel] : menue)
    erwartet.push_back((QString::fromLatin1(name) + " " + aus_1252(titel)).toStdString());
  // actions() is in menu order and includes separators as actions, so an extra separator or a
  // reordering breaks the equality.
  for (QAction* a : form->zeichnen_menu->actions())
    gesehen.push_back((a->objectName() + " " + a->text()).toStdString());
  EXPECT_EQ(gesehen, erwartet);
}

// Each item of the drawing menu switches its own tool: through its button, or directly.
TEST_F(Werkzeuge, JederZeichnenPunktSchaltetSeinWerkzeug) {
  // Pairs a drawing-menu item name with the tool whose flag that item must switch.
  struct fall {
    const char* punkt;
    werkzeug art;
  };
  const fall faelle[] = {
      {"Punkt2", werkzeug{listennummer_punkt_liste}},
      {"MIttelpunkt1", werkzeug{listennummer_mittelpunkt_liste}},
      {"Schnittpunkt2", werkzeug{listennummer_schnittpunkt_liste}},
      {"Strecke1", werkzeug{listennummer_strecken_liste}},
      {"Strahl1", werkzeug{listennummer_strahl_liste}},
      {"Gerade1", werkzeug{listennummer_geraden_liste}},
      {"Mittelsenkrechte2", werkzeug{listennummer_mittelsenkrechten_liste}},
      {"Lotstrecke2", werkzeug{listennummer_lotstrecken_liste}},
      {"Lotgerade2", werkzeug{listennummer_lotgeraden_liste}},
      {"WinkelhalbierendeStrahl1", werkzeug{listennummer_winkelhalbierende1_liste}},
      {"WinkelhalbierendeGerade2", werkzeug{listennummer_winkelhalbierende2_liste}},
      {"Senkrechte1", werkzeug{listennummer_senkrechten_liste}},
      {"Kreis1", werkzeug{listennummer_kreis_liste}},
      {"Parallele1", werkzeug{listennummer_parallelen_liste}},
      {"Spiegelpunkt1", werkzeug{listennummer_spiegelpunkt_liste}},
      {"Textelement1", werkzeug{listennummer_textelement_liste}},
      {"Winkelelement1", werkzeug{listennummer_winkelanzeige_liste}},
      {"Laengenelement1", werkzeug{listennummer_laengenanzeige_liste}},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.punkt);
    QAction* a = form->menuepunkt(f.punkt);
    ASSERT_NE(a, nullptr);
    // Triggering twice checks both directions: the first turns the tool on, the second turns the
    // same tool off again.
    a->trigger();
    EXPECT_TRUE(werkzeug_flag(f.art));
    a->trigger();
    EXPECT_FALSE(werkzeug_flag(f.art));
  }
}

// Picking another tool while the segment tool is on ends the segment tool first: its flag and
// button are cleared, the point tool takes over, and panel 1 is emptied.
TEST_F(Werkzeuge, EinAndererKnopfBeendetDieStreckeZuerst) {
  klick("strecken_knopf");
  klick("punkt_knopf");
  EXPECT_FALSE(einstellungen().strecken_vorgaben.werkzeug_aktiv);
  EXPECT_FALSE(knopf("strecken_knopf")->isChecked());
  EXPECT_TRUE(einstellungen().punkt_vorgaben.werkzeug_aktiv);
  EXPECT_TRUE(knopf("punkt_knopf")->isChecked());
  EXPECT_EQ(panel(0), " Modus Punkt zeichnen aktiv");
  EXPECT_EQ(panel(1), "");
}

// A zero-interval timer samples isDown() each time the event loop runs while trigger() is busy.
// unten_gesehen can only become true if the menu action holds the button down across event
// processing, and afterwards the button must be up again.
TEST_F(Werkzeuge, MenueDruecktDenKnopfSichtbar) {
  QAction* strecke = form->menuepunkt("Strecke1");
  ASSERT_NE(strecke, nullptr);
  EXPECT_EQ(strecke->text().toStdString(), "&Strecke");
  // Set beforehand so the test shows that starting the segment tool from the menu clears repeat.
  einstellungen().werkzeug_wiederholen = true;
  bool unten_gesehen = false;
  QTimer beobachter;
  QObject::connect(&beobachter, &QTimer::timeout,
                   [&] { unten_gesehen |= knopf("strecken_knopf")->isDown(); });
  beobachter.start(0);
  strecke->trigger();
  beobachter.stop();
  EXPECT_TRUE(unten_gesehen);
  EXPECT_FALSE(knopf("strecken_knopf")->isDown());
  EXPECT_TRUE(einstellungen().strecken_vorgaben.werkzeug_aktiv);
  EXPECT_FALSE(einstellungen().werkzeug_wiederholen);

  // Items without a press switch the tool directly.
  form->menuepunkt("Textelement1")->trigger();
  // The text element tool comes on directly, and the segment tool it replaces is ended.
  EXPECT_TRUE(einstellungen().textelement_vorgaben.werkzeug_aktiv);
  EXPECT_FALSE(einstellungen().strecken_vorgaben.werkzeug_aktiv);
}

// A drag from an empty spot onto P01 with the segment tool: the press and the release each leave
// their own action list. The segment's second end is P01, the tool goes off after one segment
// because repeat was not set, and undo becomes available.
TEST_F(Werkzeuge, StreckeMitDerMausAufEinenPunkt) {
  punkt_bei("P01", 300, 200);
  klick("strecken_knopf");
  druecken(100, 100);
  EXPECT_EQ(konstruktion().aktionsliste, (std::vector<std::int32_t>{1, 2}));
  loslassen(300, 200);
  EXPECT_EQ(konstruktion().aktionsliste, (std::vector<std::int32_t>{1, 4}));
  // back() is the segment just made, since the list was empty before.
  EXPECT_EQ(konstruktion().strecken_liste.back()->punkt2(), "P01");
  EXPECT_FALSE(einstellungen().strecken_vorgaben.werkzeug_aktiv);
  EXPECT_FALSE(knopf("strecken_knopf")->isChecked());
  EXPECT_TRUE(form->rueck_knopf->isEnabled());
}

// A click on one point with the segment tool makes no segment from it to itself; the
// next click on another point finishes it. Switching the tool on anew forgets the first end.
TEST_F(Werkzeuge, StreckeZumSelbenPunktWartetAufDenZweiten) {
  // Two points 100 paint-box pixels apart on the same row.
  punkt_bei("P01", 300, 200);
  punkt_bei("P02", 400, 200);
  klick("strecken_knopf");
  klicken(300, 200);
  EXPECT_TRUE(konstruktion().strecken_liste.empty());
  EXPECT_TRUE(einstellungen().strecken_vorgaben.werkzeug_aktiv);
  klicken(400, 200);
  ASSERT_EQ(konstruktion().strecken_liste.size(), 1u);
  EXPECT_EQ(konstruktion().strecken_liste[0]->punkt1(), "P01");
  EXPECT_EQ(konstruktion().strecken_liste[0]->punkt2(), "P02");

  // A first click on P01 records a start; switching the tool off and on again drops it, so the
  // following drag from P02 to P01 gives a segment from P02 to P01.
  klick("strecken_knopf");
  klicken(300, 200);
  klick("strecken_knopf");  // off
  klick("strecken_knopf");  // on again
  druecken(400, 200);
  loslassen(300, 200);
  ASSERT_EQ(konstruktion().strecken_liste.size(), 2u);
  EXPECT_EQ(konstruktion().strecken_liste[1]->punkt1(), "P02");
  EXPECT_EQ(konstruktion().strecken_liste[1]->punkt2(), "P01");
}

// With no tool on, a press on the paint box starts moving the coordinate system and the status
// panel says so; the release ends the move and restores " Status: ok".
TEST_F(Werkzeuge, OhneWerkzeugVerschiebenMitZeigerUndText) {
  druecken(200, 200);
  EXPECT_TRUE(einstellungen().verschieben_aktiv);
  EXPECT_EQ(panel(0), " Koordinatensystem schieben aktiv");
  loslassen(200, 200);
  EXPECT_FALSE(einstellungen().verschieben_aktiv);
  EXPECT_EQ(panel(0), " Status: ok");
}

// Circle k01 has centre P01 and passes through P02, so its radius is 3 in world units.
TEST_F(Werkzeuge, KreisschnittAbgebrochenLaesstKeinenPunktZurueck) {
  punkt("P01", 0, 0);
  punkt("P02", 3, 0);
  auto k = std::make_unique<TKreis>("P01", "P02");
  k->setze_name("k01");
  eintragen(std::move(k));
  form->neuzeichnen();
  klick("schnittpunkt_knopf");
  // The circle's top in drawing-bitmap pixels, then in paint-box pixels.
  const int r = bild_x(3) - bild_x(0);
  // Bitmap to paint box: divide by 4, then correct for scrolling and image height. For example
  // with bild_y(0) = 1200, r = 240, bild_hoehe = 200 and scroll_y = 300 the y is 960 / 4 - 200 +
  // 300 = 340; with bild_x(0) = 800 and scroll_x = 100 the x is 200 - 100 = 100.
  klicken(bild_x(0) / 4 - ansicht().scroll_x,
          (bild_y(0) - r) / 4 - ansicht().bild_hoehe + ansicht().scroll_y);
  // A click on the circle with the intersection tool leaves two intersection points and waits for
  // the choice of the second; aborting removes both.
  ASSERT_EQ(konstruktion().schnittpunkt_liste.size(), 2u);
  ASSERT_TRUE(mauszustand().zweiter_schnittpunkt);
  klick("abbruch_knopf");
  EXPECT_TRUE(konstruktion().schnittpunkt_liste.empty());
  EXPECT_EQ(konstruktion().aktionsliste, (std::vector<std::int32_t>{1, 1, 25}));
}

// Ending the text tool closes its open text dialog; ending another tool leaves it open.
TEST_F(Werkzeuge, NurDasEndeDesTextwerkzeugsSchliesstDenTextdialog) {
  // A stack widget stands in as the text dialog under the name "Tform6"; only ending the text tool
  // hides it.
  QWidget dialog;
  form->fenster_eintragen("Tform6", &dialog);
  dialog.show();
  klick("strecken_knopf");
  klick("strecken_knopf");
  EXPECT_TRUE(dialog.isVisible());
  klick("text_knopf");
  klick("text_knopf");
  EXPECT_FALSE(dialog.isVisible());
}

// The first show switches off the tools of points and of straight lines that a settings
// file may have left on, and leaves the others as they were.
TEST_F(Hauptfenster, ErstesZeigenSchaltetDiePunktUndLinienwerkzeugeAus) {
  // Uses the bare Hauptfenster fixture because the Werkzeuge setup would already have shown the
  // window before the flags could be set. Every flag is set after building and before the first
  // show; the last loop clears all of them again.
  fenster_mit_ini();
  for (const werkzeug_angaben& a : werkzeuge()) werkzeug_flag(a.art) = true;
  form->show();
  QTRY_VERIFY(form->formshow_gelaufen());
  const std::size_t aus[] = {listennummer_punkt_liste,         listennummer_strecken_liste,
                             listennummer_strahl_liste,        listennummer_geraden_liste,
                             listennummer_mittelsenkrechten_liste, listennummer_lotstrecken_liste,
                             listennummer_lotgeraden_liste};
  for (const werkzeug_angaben& a : werkzeuge()) {
    // The list holds list numbers as std::size_t, so the tool value is cast before the lookup.
    const bool soll_aus =
        std::ranges::find(aus, static_cast<std::size_t>(a.art)) != std::end(aus);
    EXPECT_EQ(werkzeug_flag(a.art), !soll_aus) << a.knopf;
  }
  for (const werkzeug_angaben& a : werkzeuge()) werkzeug_flag(a.art) = false;
}

// The hook stands in for the text dialog: it records the position it is given and fills the four
// text lines with "Hallo" and three empty ones. The pointer is forced to (500, 400).
TEST_F(Werkzeuge, TextdialogRechtsNebenDemZeiger) {
  punkt_bei("P01", 300, 200);
  int links = -1, oben = -1;
  textdialog_einsetzen([&](std::int32_t l, std::int32_t o) {
    links = l;
    oben = o;
    einstellungen().textzeilen_eingabe = {"Hallo", "", "", ""};
  });
  zeiger_position_setzen(QPoint(500, 400));
  klick("text_knopf");
  // The first click, on P01, creates the text element; the second click brings the hook into play.
  klicken(300, 200);
  ASSERT_EQ(konstruktion().textelement_liste.size(), 1u);
  klicken(400, 100);
  // 530 is the pointer x 500 plus 30 and the top equals the pointer y, so the dialog opens to the
  // right of the pointer.
  EXPECT_EQ(links, 530);
  EXPECT_EQ(oben, 400);
  const TTextelement& t = *konstruktion().textelement_liste[0];
  EXPECT_TRUE(t.sichtbar());
  EXPECT_EQ(t.text()[0], "Hallo");
  EXPECT_FALSE(einstellungen().textelement_vorgaben.werkzeug_aktiv);
}

}  // namespace
}  // namespace zirko::test
