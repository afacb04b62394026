/*
 * Checks the point style dialog TForm3, the line style dialog TForm8 and the code helpers they
 * use. Each test starts from the settings set by startwerte_setzen, with the wait factor at 0.05.
 * A test sets einstellungen().dialog_objektart, shows a dialog, and checks what "&U"
 * (ueber_knopf), OK or close writes into the records that punktstil_ziele or linienstil_ziele
 * return for a kind. A dialog takes its kind when it is shown and keeps it however
 * dialog_objektart changes later, and it keeps a working copy of its controls across focus
 * changes.
 */
#include "geometry/dialogs/linienstil_dialog.h"
#include "geometry/dialogs/punktstil_dialog.h"
#include "geometry/dialogs/stil_codes.h"
#include "geometry/dialogs/stil_ziele.h"
#include "geometry/einstellungen/einstellungen.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"

#include <QCheckBox>
#include <QGuiApplication>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>

namespace zirko {
namespace {

class StilDialoge : public ::testing::Test {
 protected:
  void SetUp() override {
    warten_zeitfaktor_setzen(0.05);
    startwerte_setzen();
  }
  void TearDown() override { warten_zeitfaktor_setzen(1.0); }

  // Shows w only if it is hidden, then activates it. The ASSERT fails the test when w's own window
  // does not get the focus; inside a void helper it returns only from the helper, not from the
  // test.
  static void aktivieren(QWidget& w) {
    if (!w.isVisible()) w.show();
    w.activateWindow();
    // A tool window counts as active with its parent: wait for the focus itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == w.windowHandle(); }));
  }
};

TEST(StilCodes, PointCodeSplitAndBuild) {
  struct fall {
    std::int32_t code;
    int zeile, groesse;
    bool gefuellt;
  };
  // The table fits a three-digit reading: the hundreds digit is the filled flag, the tens digit is
  // size minus 1 and the units digit is row plus 1. For example, 27 is size 3 (tens 2), row 6
  // (units 7), not filled, and 115 is filled, size 2, row 4.
  const fall faelle[] = {
      {1, 0, 1, false},  {115, 4, 2, true},  {128, 7, 3, true},
      {110, -1, 2, true},  // shape digit 0: no row, and built back the same
      {27, 6, 3, false},
  };
  for (const fall& f : faelle) {
    EXPECT_EQ(punktstil_zeile(f.code), f.zeile) << f.code;
    EXPECT_EQ(punktstil_groesse(f.code), f.groesse) << f.code;
    EXPECT_EQ(punktstil_gefuellt(f.code), f.gefuellt) << f.code;
    EXPECT_EQ(punktstil_code(f.zeile, f.groesse, f.gefuellt), f.code) << f.code;
  }
  // What the dialog shows: 128 is its own largest code and stays.
  EXPECT_EQ(punktstil_anzeigbar(0), 1);
  EXPECT_EQ(punktstil_anzeigbar(-5), 1);
  EXPECT_EQ(punktstil_anzeigbar(128), 128);
  // Codes above 128 come down to 127, not 128, so 200 appears as row 6, size 3, filled.
  EXPECT_EQ(punktstil_anzeigbar(129), 127);
  EXPECT_EQ(punktstil_anzeigbar(200), 127);
}

TEST(StilCodes, LineFormRow) {
  // Zero and every negative form, down to INT32_MIN, mean no row, and linienform_code(-1) gives 0
  // back. Forms 3 and 5 both land on row 2, so a stored 5 is written back as 3.
  EXPECT_EQ(linienform_zeile(0), -1);
  EXPECT_EQ(linienform_zeile(-7), -1);
  EXPECT_EQ(linienform_zeile(1), 0);
  EXPECT_EQ(linienform_zeile(3), 2);
  EXPECT_EQ(linienform_zeile(5), 2);
  EXPECT_EQ(linienform_zeile(INT32_MIN), -1);
  EXPECT_EQ(linienform_code(-1), 0);
}

TEST_F(StilDialoge, PointStyleShownAndWrittenBack) {
  // stored code -> row shown, size, filled, code written by "&U" unchanged
  struct fall {
    std::int32_t gespeichert;
    int zeile, groesse;
    bool voll;
    std::int32_t geschrieben;
  };
  // Codes the dialog cannot show change when written: 0 shows as row 0, size 1 and comes back as
  // 1, and 200 comes back as 127. Codes already in range, including 110 with no row, are written
  // unchanged.
  const fall faelle[] = {
      {0, 0, 1, false, 1},       {200, 6, 3, true, 127},  {110, -1, 2, true, 110},
      {128, 7, 3, true, 128},    {115, 4, 2, true, 115},
  };
  TForm3 d;
  for (const fall& f : faelle) {
    einstellungen().schnittpunkt_vorgaben.stil = f.gespeichert;
    // The kind is set before every show because the dialog takes it at showing. Kind 19's record
    // is schnittpunkt_vorgaben.
    einstellungen().dialog_objektart = 19;
    d.show();
    const auto gewaehlt = d.ListBox1->selectedItems();
    EXPECT_EQ(gewaehlt.isEmpty() ? -1 : d.ListBox1->row(gewaehlt.front()), f.zeile)
        << f.gespeichert;
    EXPECT_EQ(d.s_pform->value(), f.groesse);
    EXPECT_EQ(d.voll_schalter->isChecked(), f.voll);
    // "&U" writes without closing, so each pass hides the dialog before the next show.
    d.ueber_knopf->click();
    EXPECT_EQ(einstellungen().schnittpunkt_vorgaben.stil, f.geschrieben) << f.gespeichert;
    d.hide();
  }
  EXPECT_EQ(d.windowTitle(), "Schnittpunktattribute");
  EXPECT_EQ(d.toolTip(), "Form einer Schnittpunktmarkierung festlegen");
  EXPECT_EQ(d.abbruch_knopf->toolTip(),
            aus_1252("Fenster ohne \xDC" "bernahme der ge\xE4nderten Schnittpunktform schlie\xDF" "en"));
}

TEST_F(StilDialoge, PointStyleForAllKinds) {
  auto& z = einstellungen();
  for (auto* r : {&z.punkt_vorgaben, &z.mittelpunkt_vorgaben, &z.schnittpunkt_vorgaben}) {
    r->stil = 3;
    r->autofarbe = true;
  }
  z.lotfusspunkt_vorgaben = {};
  z.lotfusspunkt_vorgaben.autofarbe = true;
  z.spiegelpunkt_vorgaben.autofarbe = true;
  // With objektart_alle the shown values do not come from these records: the auto box is unchecked
  // although every record had autofarbe on, and "&U" writes 115 (row 4, size 2, filled) over the
  // stored 3.
  z.dialog_objektart = objektart_alle;
  TForm3 d;
  d.show();
  EXPECT_EQ(d.windowTitle(), aus_1252("Attribute f\xFCr alle Punktobjekte"));
  EXPECT_FALSE(d.auto_knopf->isChecked());
  d.ueber_knopf->click();
  EXPECT_TRUE(d.isVisible());  // "&U" leaves the window open
  for (const auto& ziel : punktstil_ziele(z, objektart_alle)) {
    EXPECT_EQ(*ziel.stil, 115);
    EXPECT_FALSE(*ziel.autofarbe);
  }
  EXPECT_EQ(punktstil_ziele(z, objektart_alle).size(), 5u);
}

// Each point kind's dialog speaks of the kind, its word taken from its row.
TEST_F(StilDialoge, PointStyleTitleNamesEveryPointKind) {
  const std::pair<std::int32_t, const char*> faelle[] = {
      {1, "Punktattribute"},         {15, "Mittelpunktattribute"},  {17, "Lotfusspunktattribute"},
      {19, "Schnittpunktattribute"}, {27, "Spiegelpunktattribute"},
  };
  // Ties the table's length to the number of objektart_alle targets, so a further point kind there
  // fails here until it gets a row.
  ASSERT_EQ(punktstil_ziele(einstellungen(), objektart_alle).size(), std::size(faelle));
  for (const auto& [art, titel] : faelle) {
    einstellungen().dialog_objektart = art;
    TForm3 d;
    d.show();
    EXPECT_EQ(d.windowTitle(), aus_1252(titel)) << art;
    d.hide();
  }
}

TEST_F(StilDialoge, PointStyleKindOutsideTheTableWritesNothing) {
  auto& z = einstellungen();
  z.punkt_vorgaben.stil = 4;
  z.dialog_objektart = 1;
  TForm3 d;
  d.show();
  d.hide();
  // Snapshot taken after the dialog has taken kind 1, so the OK below can be shown to change no
  // other record.
  const einstellungen_zustand vorher = z;
  z.dialog_objektart = 2;  // a line kind
  d.show();
  EXPECT_EQ(d.art(), 1);  // the last kind's values and texts stay
  // Changing the kind after showing does not redirect OK: the write still goes to kind 1, which
  // keeps the 4 its controls were loaded with.
  z.dialog_objektart = 5;
  d.ok_knopf->click();
  // written into kind 1, the kind the showing took; no other record changes
  EXPECT_EQ(z.punkt_vorgaben.stil, 4);
  EXPECT_EQ(z.mittelpunkt_vorgaben.stil, vorher.mittelpunkt_vorgaben.stil);

  TForm3 frisch;  // a dialog that never had a kind writes nothing at all
  z.dialog_objektart = 2;
  const einstellungen_zustand davor = z;
  frisch.show();
  // Row 2 gives uebernehmen a change to write, yet every point kind's first target must match the
  // copy taken before.
  frisch.ListBox1->setCurrentRow(2);
  frisch.uebernehmen();
  for (std::int32_t art : {1, 15, 17, 19, 27}) {
    einstellungen_zustand kopie = davor;
    EXPECT_EQ(*punktstil_ziele(z, art).front().stil, *punktstil_ziele(kopie, art).front().stil);
  }
}

TEST_F(StilDialoge, WorkingCopySurvivesLeavingAndCloseWritesNothing) {
  auto& z = einstellungen();
  z.punkt_vorgaben.stil = 2;
  z.punkt_vorgaben.autofarbe = false;
  QWidget haupt;
  haupt.resize(200, 200);
  aktivieren(haupt);
  TForm3 d(&haupt);
  z.dialog_objektart = 1;
  aktivieren(d);
  d.ListBox1->setCurrentRow(5);
  d.s_pform->setValue(3);
  d.auto_knopf->setChecked(true);
  // Leaving the dialog saves its controls into arbeits_stil: 26 is size 3 (tens 2) and row 5
  // (units 6), not filled. The row set while away is dropped, because returning reloads the
  // controls from arbeits_stil.
  aktivieren(haupt);  // to the main window ...
  EXPECT_EQ(d.arbeits_stil, 26);  // row 5, size 3, not filled
  d.ListBox1->setCurrentRow(0);  // (what the controls show meanwhile does not count)
  aktivieren(d);  // ... and back
  EXPECT_EQ(d.ListBox1->currentRow(), 5);
  EXPECT_EQ(d.s_pform->value(), 3);
  EXPECT_TRUE(d.auto_knopf->isChecked());
  QTest::keyClick(d.ListBox1, Qt::Key_Escape);  // presses "schli&eßen"
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(z.punkt_vorgaben.stil, 2);
  EXPECT_FALSE(z.punkt_vorgaben.autofarbe);
}

TEST_F(StilDialoge, LineStyleShownAndWrittenBack) {
  struct fall {
    std::int32_t gespeichert;
    int zeile;
    std::int32_t geschrieben;
  };
  // Each case gives the stored form, the row shown and the form written: 0 is shown as no row and
  // written as 0, 5 is shown as row 2 and written as 3, and 2 comes back as 2.
  const fall faelle[] = {{0, -1, 0}, {5, 2, 3}, {2, 1, 2}};
  TForm8 d;
  for (const fall& f : faelle) {
    einstellungen().geraden_vorgaben.stil = f.gespeichert;
    einstellungen().geraden_vorgaben.breite = 4;
    einstellungen().dialog_objektart = 10;
    d.show();
    EXPECT_EQ(d.linienform_zeile(), f.zeile) << f.gespeichert;
    EXPECT_EQ(d.ls_breite->value(), 4);
    d.ueber_knopf->click();
    EXPECT_EQ(einstellungen().geraden_vorgaben.stil, f.geschrieben) << f.gespeichert;
    d.close();
  }
  EXPECT_EQ(d.toolTip(), aus_1252("Darstellungsattribute f\xFCr Geraden festlegen"));
  EXPECT_EQ(d.s_Linien_art->toolTip(), aus_1252("Linienart f\xFCr Geraden festlegen"));
  EXPECT_EQ(d.windowTitle(), "Linienattribute");
}

TEST_F(StilDialoge, LineStyleForAllKinds) {
  auto& z = einstellungen();
  z.dialog_objektart = objektart_alle;
  // Every line-like record at form 2, width 3, auto colour on first.
  for (std::int32_t art : {2, 6, 10, 14, 16, 18, 20, 21, 23, 24, 25, 26, 28, 29, 31, 32, 33, 34})
    for (const auto& ziel : linienstil_ziele(z, art)) {
      *ziel.stil = 2;
      *ziel.breite = 3;
      // A target has a null autofarbe pointer when its record has no auto colour field; such
      // targets get only form and width.
      if (ziel.autofarbe) *ziel.autofarbe = true;
    }
  TForm8 d;
  d.show();
  // The all-kinds showing starts from row 0, width 1 and the auto box off, not from the form 2 and
  // width 3 just stored. "&U" then writes form 1 and width 1.
  EXPECT_EQ(d.linienform_zeile(), 0);
  EXPECT_EQ(d.ls_breite->value(), 1);
  EXPECT_FALSE(d.auto_knopf->isChecked());
  d.ueber_knopf->click();
  // The 14 targets are the 14 kinds checked next. The four other kinds set above keep form 2 and
  // width 3.
  EXPECT_EQ(linienstil_ziele(z, objektart_alle).size(), 14u);
  for (std::int32_t art : {2, 6, 10, 14, 16, 18, 20, 21, 23, 24, 25, 28, 33, 34}) {
    const auto ziel = linienstil_ziele(z, art).front();
    EXPECT_EQ(*ziel.stil, 1) << art;
    EXPECT_EQ(*ziel.breite, 1) << art;
    if (ziel.autofarbe) {
      EXPECT_FALSE(*ziel.autofarbe) << art;
    }
  }
  // Text frames, curves and display frames are not line objects here.
  for (std::int32_t art : {26, 29, 31, 32}) {
    const auto ziel = linienstil_ziele(z, art).front();
    EXPECT_EQ(*ziel.stil, 2) << art;
    EXPECT_EQ(*ziel.breite, 3) << art;
  }
  EXPECT_TRUE(z.kurven_vorgaben.autofarbe);
}

TEST_F(StilDialoge, LineStyleSwitchedOffControls) {
  auto& z = einstellungen();
  z.textelement_vorgaben.rahmenstil = 2;
  z.textelement_vorgaben.rahmenstrichbreite = 2;
  z.strecken_vorgaben.autofarbe = false;
  TForm8 d;
  // For kind 26, the auto box is off and row 2 is stored as frame style 3, the same row-plus-1
  // code as linienform_code.
  z.dialog_objektart = 26;
  d.show();
  EXPECT_FALSE(d.auto_knopf->isEnabled());
  EXPECT_TRUE(d.s_Linien_art->isEnabled());
  d.linienform_waehlen(2);
  d.ls_breite->setValue(5);
  d.auto_knopf->setChecked(true);  // has no field for a frame
  d.ueber_knopf->click();
  EXPECT_EQ(z.textelement_vorgaben.rahmenstil, 3);
  EXPECT_EQ(z.textelement_vorgaben.rahmenstrichbreite, 5);
  EXPECT_TRUE(d.auto_knopf->isEnabled());  // "&U" gives the box back
  d.close();

  // Kind 29 disables the line form and showing kind 2 enables it again, so each showing sets the
  // switches for its own kind.
  z.dialog_objektart = 29;
  d.show();
  EXPECT_FALSE(d.s_Linien_art->isEnabled());
  d.close();
  z.dialog_objektart = 2;
  d.show();
  EXPECT_TRUE(d.s_Linien_art->isEnabled());
  d.close();

  // Shown again for another kind while open: the first showing's switches go too.
  z.dialog_objektart = 29;
  d.show();
  z.dialog_objektart = 2;
  // A changed dialog_objektart alone is not enough; erneut_zeigen makes the open dialog take kind
  // 2.
  d.erneut_zeigen();
  EXPECT_TRUE(d.s_Linien_art->isEnabled());
  EXPECT_EQ(d.art(), 2);
}

TEST_F(StilDialoge, ModelessDialogKeepsItsKind) {
  auto& z = einstellungen();
  z.strahl_vorgaben.stil = 1;
  z.strecken_vorgaben.stil = 1;
  TForm8 d;
  z.dialog_objektart = 6;
  d.show();
  z.dialog_objektart = 2;  // someone else's kind now
  // Row 1 is form 2. OK writes it to kind 6's strahl_vorgaben, leaves strecken_vorgaben at 1 and
  // closes the dialog.
  d.linienform_waehlen(1);
  d.ok_knopf->click();
  EXPECT_EQ(z.strahl_vorgaben.stil, 2);
  EXPECT_EQ(z.strecken_vorgaben.stil, 1);
  EXPECT_FALSE(d.isVisible());
}

}  // namespace
}  // namespace zirko
