/*
 * Tests the main window's buttons that open and close the xy-point, curve and grid windows. SetUp
 * resets the settings and the construction, shows a TForm1 and creates those windows on it. Each
 * button's check follows its window's visibility and activation. A menu item presses its button
 * visibly, the curve button ends a running drawing tool, a curve computed in its window is added
 * to the curve list and enables undo, and the point window's box sets the mark of the same-named
 * menu item.
 */
#include "geometry/mainwindow/anschluss/werkzeugfenster_anschluss.h"

#include <gtest/gtest.h>

#include <QComboBox>

#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include "geometry/dialogs/implizite_kurve_dialog.h"
#include "geometry/dialogs/raster_achsen_dialog.h"
#include "geometry/dialogs/xy_punkt_dialog.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/fenster/werkzeuge.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "geometry/objects/konstruktion.h"
#include "platform/kern/warten.h"

namespace zirko {
namespace {

class Fensterknoepfe : public ::testing::Test {
 protected:
  void SetUp() override {
    startwerte_setzen();
    standardwerte(bildschirm_mass{});
    konstruktion().zuruecksetzen();
    warten_zeitfaktor_setzen(0.05);
    form = std::make_unique<TForm1>();
    xy_punkt_fenster_erzeugen(*form);
    kurven_fenster_erzeugen(*form);
    raster_fenster_erzeugen(*form);
    form->show();
  }
  void TearDown() override {
    // The form and its windows are destroyed before the construction is reset and the wait factor
    // restored.
    form.reset();
    warten_zeitfaktor_setzen(1);
    konstruktion().zuruecksetzen();
  }
  // Both lookups go through the form: buttons by object name, windows by class name.
  QAbstractButton* knopf(const char* name) { return form->knopf(name); }
  QWidget* fenster(const char* klasse) { return form->fenster(klasse); }
  // Waits until the window holds the activation (its button then shows down).
  void aktiv_warten(QWidget* w) { ASSERT_TRUE(QTest::qWaitForWindowActive(w)); }

  std::unique_ptr<TForm1> form;
};

TEST_F(Fensterknoepfe, KnopfOeffnetUndSchliesst) {
  ASSERT_NE(knopf("punkt_xy_knopf"), nullptr);
  knopf("punkt_xy_knopf")->click();
  QWidget* d = fenster("TForm2");
  ASSERT_TRUE(d->isVisible());
  aktiv_warten(d);
  EXPECT_TRUE(knopf("punkt_xy_knopf")->isChecked());
  knopf("punkt_xy_knopf")->click();
  EXPECT_FALSE(d->isVisible());
  EXPECT_FALSE(knopf("punkt_xy_knopf")->isChecked());
}

// The menu item presses the button visibly, then the window opens.
TEST_F(Fensterknoepfe, MenuepunktDruecktDenKnopf) {
  QAction* a = form->menuepunkt("Punkt1");
  ASSERT_NE(a, nullptr);
  bool unten_waehrenddessen = false;
  // Fires in the event loop that trigger runs before the window opens, and records whether the
  // button showed pressed at that moment.
  QTimer::singleShot(0, form.get(), [&] { unten_waehrenddessen = knopf("punkt_xy_knopf")->isDown(); });
  a->trigger();
  EXPECT_TRUE(unten_waehrenddessen);
  EXPECT_TRUE(fenster("TForm2")->isVisible());
}

TEST_F(Fensterknoepfe, KurvenknopfBeendetDasWerkzeug) {
  // A circle tool is started so the curve button has a running action to end.
  werkzeug_klick(*form, werkzeug{listennummer_kreis_liste});
  ASSERT_TRUE(zeichenaktion_aktiv());
  knopf("kurven_knopf")->click();
  EXPECT_FALSE(zeichenaktion_aktiv());
  auto* d = static_cast<TForm33*>(fenster("TForm33"));
  ASSERT_TRUE(d->isVisible());
  aktiv_warten(d);
  EXPECT_TRUE(knopf("kurven_knopf")->isChecked());

  // A curve made in the window lands in the lists and enables undo.
  form->rueckgaengig_freigeben(false);
  d->s_term->setEditText("x-y");
  ASSERT_TRUE(d->kurve_berechnen());
  EXPECT_EQ(konstruktion().kurven_liste.size(), 1u);
  EXPECT_TRUE(form->rueck_knopf->isEnabled());

  d->close();
  EXPECT_FALSE(knopf("kurven_knopf")->isChecked());
}

TEST_F(Fensterknoepfe, RasterknopfUndMenuehaken) {
  knopf("raster_knopf")->click();
  QWidget* raster = fenster("TForm11");
  ASSERT_TRUE(raster->isVisible());
  aktiv_warten(raster);
  EXPECT_TRUE(knopf("raster_knopf")->isChecked());
  knopf("raster_knopf")->click();
  EXPECT_FALSE(raster->isVisible());
  EXPECT_FALSE(knopf("raster_knopf")->isChecked());

  // The point window's box sets the mark of the menu item of that name (the options menu
  // makes it; here a stand-in).
  auto* d = static_cast<TForm2*>(fenster("TForm2"));
  // Added checked so that clearing the window's box and calling its click handler visibly clears
  // the mark.
  QAction* phi = form->optionen_menu->addAction("&Hilfslinien darstellen");
  phi->setObjectName("phi_ausgeben");
  phi->setCheckable(true);
  phi->setChecked(true);
  d->hili_knopf->setChecked(false);
  d->hili_knopfClick();
  EXPECT_FALSE(phi->isChecked());
}

}  // namespace
}  // namespace zirko
