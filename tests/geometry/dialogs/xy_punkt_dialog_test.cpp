/*
 * Checks TForm2, which evaluates x and y expressions and draws free points from them. The fixture
 * builds on test::Konstruktion, sets defaults with standardwerte and hands the dialog an
 * xy_punkt_wirt. Tests evaluate fields through pruefe, draw through zeichnen or Page Down, and
 * read the construction state.
 */
#include "geometry/dialogs/xy_punkt_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <map>
#include <string>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/konstruktion.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

namespace zirko {
namespace {

class XyPunkt : public test::Konstruktion {
 protected:
  void SetUp() override {
    test::Konstruktion::SetUp();
    standardwerte(bildschirm_mass{});
    warten_zeitfaktor_setzen(0.01);
    // The host callbacks only record: the last knopf_zeigen state, each menu check by name, and
    // counts of undo enables and picture shrinks.
    wirt.knopf_zeigen = [this](bool unten) { knopf_unten = unten; };
    wirt.menue_haken = [this](std::string_view name, bool an) { haken[std::string(name)] = an; };
    wirt.rueck_knopf_ein = [this] { ++rueck_freigaben; };
    wirt.bild_verkleinern = [this] { ++verkleinerungen; };
    f = std::make_unique<TForm2>(nullptr, wirt);
  }
  // The dialog is destroyed first, before the wait factor and the base fixture are reset.
  void TearDown() override {
    f.reset();
    warten_zeitfaktor_setzen(1);
    test::Konstruktion::TearDown();
  }
  void zeigen() {
    f->show();
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.get()));
  }
  std::string text(QLineEdit* feld) { return nach_1252(feld->text()); }

  xy_punkt_wirt wirt;
  std::unique_ptr<TForm2> f;
  bool knopf_unten = false;
  std::map<std::string, bool> haken;
  int rueck_freigaben = 0;
  int verkleinerungen = 0;
};

// Leaving a field evaluates it, falls back to 1 and clamps to the coordinate range.
TEST_F(XyPunkt, FeldVerlassen) {
  struct fall {
    const char* eingabe;
    const char* angezeigt;
  };
  // pruefe evaluates the text. sqrt(2) shows 8 decimals, values beyond ±3000 are clamped, and text
  // that does not evaluate, "2+" or empty, becomes 1.
  const fall faelle[] = {{"1,5", "1.5"},     {"sqrt(2)", "1.41421356"}, {"5000", "3000"},
                         {"-1e4", "-3000"},  {"2+", "1"},               {"", "1"}};
  for (const fall& z : faelle) {
    f->s_x->setText(QString::fromLatin1(z.eingabe));
    f->pruefe(f->s_x);
    EXPECT_EQ(text(f->s_x), z.angezeigt) << z.eingabe;
  }

  // Typed: the comma becomes a point, at most 8 characters go in; Down leaves the field.
  zeigen();
  f->s_y->setFocus();
  f->s_y->clear();
  QTest::keyClicks(f->s_y, "1,25");
  EXPECT_EQ(text(f->s_y), "1.25");
  f->s_y->setText("sqrt(2)");
  QTest::keyClick(f->s_y, Qt::Key_Down);
  EXPECT_EQ(text(f->s_y), "1.41421356");  // 10 characters in an 8-character field
  f->s_x->setFocus();
  f->s_x->clear();
  QTest::keyClicks(f->s_x, "123456789");
  EXPECT_EQ(text(f->s_x), "12345678");
}

TEST_F(XyPunkt, ZeichnenErzeugtFreiePunkte) {
  f->s_x->setText("1,5");
  f->s_y->setText("2/3");
  // Each call adds a free point named by its count, with action code 1. It enables undo and
  // shrinks the picture once, and rewrites the y field with the evaluated value.
  ASSERT_TRUE(f->zeichnen());
  ASSERT_TRUE(f->zeichnen());
  const konstruktion_zustand& k = konstruktion();
  ASSERT_EQ(k.punkt_liste.size(), 2u);
  EXPECT_EQ(k.punkt_liste[0]->name(), "P01");
  EXPECT_EQ(k.punkt_liste[1]->name(), "P02");
  EXPECT_EQ(k.aktionsliste, (std::vector<std::int32_t>{1, 1}));
  EXPECT_EQ(k.punkt_liste[1]->x(), 1.5);
  EXPECT_NEAR(k.punkt_liste[1]->y(), 2.0 / 3, 1e-8);
  EXPECT_EQ(k.punkt_liste[1]->stil(), einstellungen().punkt_vorgaben.stil);
  EXPECT_EQ(text(f->s_y), "0.66666667");
  EXPECT_EQ(rueck_freigaben, 2);
  EXPECT_EQ(verkleinerungen, 2);

  f->s_x->setText("2+");
  // A failed evaluation beeps once and adds neither a point nor an undo enable.
  EXPECT_FALSE(f->zeichnen());
  EXPECT_EQ(pieptoene(), 1u);
  EXPECT_EQ(k.punkt_liste.size(), 2u);
  EXPECT_EQ(rueck_freigaben, 2);
}

// Page Down draws while the field still has the focus; the value is clamped all the same.
TEST_F(XyPunkt, BildRunterZeichnetBegrenzt) {
  zeigen();
  f->s_x->setFocus();
  f->s_x->setText("5000");
  f->s_y->setText("1");
  QTest::keyClick(f->s_x, Qt::Key_PageDown);
  ASSERT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_EQ(konstruktion().punkt_liste[0]->x(), 3000);
  EXPECT_EQ(text(f->s_x), "3000");
  EXPECT_TRUE(f->s_x->hasFocus());
}

TEST_F(XyPunkt, KaestchenUndMenuehaken) {
  einstellungen().punkt_vorgaben.koordinaten_sichtbar = true;
  einstellungen().punkt_vorgaben.hilfslinien_sichtbar = true;
  einstellungen().punkt_vorgaben.beschriftung_sichtbar = true;
  einstellungen().punkt_x_text = "sqrt(2)";
  // aktiv loads the x text and the check boxes from the settings and reports the button as down.
  f->aktiv();
  EXPECT_TRUE(knopf_unten);
  EXPECT_EQ(text(f->s_x), "sqrt(2)");
  EXPECT_TRUE(f->hili_knopf->isChecked());

  f->show();
  // Clicking hili_knopf clears hilfslinien_sichtbar and sets only the phi_ausgeben menu check.
  QTest::mouseClick(f->hili_knopf, Qt::LeftButton, {}, QPoint(5, 7));
  EXPECT_FALSE(einstellungen().punkt_vorgaben.hilfslinien_sichtbar);
  EXPECT_EQ(haken, (std::map<std::string, bool>{{"phi_ausgeben", false}}));

  f->s_y->setText("1234567.891");
  // Closing reports the button up and stores the y text cut to 10 characters ("1234567.891" has
  // 11). It also sets the three menu checks to match the boxes.
  f->close();
  EXPECT_FALSE(knopf_unten);
  EXPECT_EQ(einstellungen().punkt_y_text, "1234567.89");
  EXPECT_EQ(haken, (std::map<std::string, bool>{
                       {"pko_ausgeben", true}, {"phi_ausgeben", false}, {"puna_ausgeben", true}}));
}

}  // namespace
}  // namespace zirko
