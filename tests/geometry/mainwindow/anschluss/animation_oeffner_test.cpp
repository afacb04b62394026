/*
 * These tests check the tool button and the menu item that open the point animation window, and
 * check that the dynamic calculations window stays disabled and hidden. Each test builds a main
 * window that uses a temporary settings folder and has both windows created, with waits shortened.
 * TearDown destroys the window first and then restores the folder roots and the wait factor.
 * Windows are looked up by class name and the button by its object name.
 */
#include "geometry/dialogs/animation_fenster.h"
#include "geometry/dialogs/dynamische_berechnungen.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/anschluss/animation.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/programm/programm.h"
#include "platform/gui/modern_knopf.h"
#include "platform/kern/ordner.h"
#include "platform/kern/warten.h"

#include <QAbstractButton>
#include <QAction>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

namespace zirko {
namespace {

class AnimationOeffner : public ::testing::Test {
 protected:
  QTemporaryDir ordner;
  std::unique_ptr<TForm1> form;

  void SetUp() override {
    // Waits are shortened to 5 percent so the timed steps of the window code finish quickly;
    // TearDown sets 1.0 back.
    warten_zeitfaktor_setzen(0.05);
    // Both folder roots point into the temporary folder, so the settings read and written by the
    // start-up stay inside it.
    ordner_wurzeln_setzen(ordner.path().toStdString(), ordner.path().toStdString());
    startwerte_setzen();
    form = std::make_unique<TForm1>();
    // The "/INI=" start argument names the temporary folder as the settings location.
    ASSERT_TRUE(form->bild_init({"/INI=" + ordner.path().toStdString()}));
    // This creates the two windows under test, which fenster() then finds under "TForm39" and
    // "Tform40".
    animation_fenster_erzeugen(*form);
    dynamische_berechnungen_erzeugen(*form);
    form->show();
  }
  void TearDown() override {
    form.reset();
    ordner_wurzeln_setzen("", "");
    warten_zeitfaktor_setzen(1.0);
  }

  QWidget* fenster() { return form->fenster("TForm39"); }
  QAbstractButton* knopf() { return form->knopf("animations_knopf"); }
};

TEST_F(AnimationOeffner, KnopfOeffnetUndSchliesstAuchMitDerRechtenTaste) {
  ASSERT_NE(dynamic_cast<TForm39*>(fenster()), nullptr);
  ASSERT_NE(knopf(), nullptr);
  EXPECT_EQ(knopf()->toolTip(), "Punkt animieren");
  EXPECT_FALSE(knopf()->icon().isNull());
  QTest::mouseClick(knopf(), Qt::LeftButton);
  EXPECT_TRUE(fenster()->isVisible());
  EXPECT_TRUE(knopf()->isChecked());
  // A right press and release toggles like a left click: the window closes and the button goes up.
  QTest::mousePress(knopf(), Qt::RightButton);
  QTest::mouseRelease(knopf(), Qt::RightButton);
  EXPECT_FALSE(fenster()->isVisible());
  EXPECT_FALSE(knopf()->isChecked());
  // A right press alone, without a release, already opens the window again.
  QTest::mousePress(knopf(), Qt::RightButton);
  EXPECT_TRUE(fenster()->isVisible());
  EXPECT_TRUE(knopf()->isChecked());
}

TEST_F(AnimationOeffner, MenuepunktRuftDirektOhneDieWiederholungZuBeruehren) {
  QAction* punkt = form->menuepunkt("Punktanimation1");
  ASSERT_NE(punkt, nullptr);
  EXPECT_EQ(punkt->text(), "Punktanimati&on");
  // The repeat setting is turned on beforehand to prove that triggering the menu item leaves it
  // unchanged.
  einstellungen().werkzeug_wiederholen = true;
  punkt->trigger();
  EXPECT_TRUE(fenster()->isVisible());
  EXPECT_TRUE(knopf()->isChecked());
  EXPECT_TRUE(einstellungen().werkzeug_wiederholen);
  // Closing the window from its own button lets the tool button up.
  static_cast<TForm39*>(fenster())->ende_knopf->click();
  EXPECT_FALSE(fenster()->isVisible());
  EXPECT_FALSE(knopf()->isChecked());
}

TEST_F(AnimationOeffner, DynamischeBerechnungenBleibenGesperrtUndVerborgen) {
  auto* dyn = dynamic_cast<Tform40*>(form->fenster("Tform40"));
  ASSERT_NE(dyn, nullptr);
  EXPECT_FALSE(dyn->isVisible());
  QAbstractButton* berech = form->knopf("berech_knopf");
  ASSERT_NE(berech, nullptr);
  EXPECT_FALSE(berech->isEnabled());
  EXPECT_EQ(berech->toolTip(), "dynamische Berechnungen");
  QAction* punkt = form->menuepunkt("dynamische_Berechnungen1");
  ASSERT_NE(punkt, nullptr);
  EXPECT_EQ(punkt->text(), "&dynamische Berechnungen");
  // Both the item and the button are disabled, so triggering the item and clicking the button
  // below must still leave the window hidden.
  EXPECT_FALSE(punkt->isEnabled());
  punkt->trigger();
  QTest::mouseClick(berech, Qt::LeftButton);
  EXPECT_FALSE(dyn->isVisible());
}

TEST_F(AnimationOeffner, StartTabelleMachtBeideFenster) {
  bool animation = false, dynamisch = false;
  // formgruppen() is the start-up table of windows to create, and each class must appear in one of
  // its groups.
  for (const auto& gruppe : formgruppen())
    for (const form_erzeugung& f : gruppe) {
      animation = animation || f.klasse == "TForm39";
      dynamisch = dynamisch || f.klasse == "Tform40";
    }
  EXPECT_TRUE(animation);
  EXPECT_TRUE(dynamisch);
}

}  // namespace
}  // namespace zirko
