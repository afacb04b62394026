// The personalisation dialog: what "O&K" stores and shows in the main window's title,
// the keys, and what typing and pasting may bring into the two notes.
#include "geometry/dialogs/personalisierung_dialog.h"

#include "geometry/einstellungen/einstellungen.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using zirko::einstellungen;
using zirko::TForm97;

// Each test starts with both notes and the matching title suffix in the shared settings, and with
// a fresh TForm97 whose parent is the main window `haupt`.
class Personalisierung : public ::testing::Test {
 protected:
  void SetUp() override {
    // Shrinks the dialog code's waits to a hundredth so the tests run quickly; TearDown sets the
    // factor back to 1.0 so it does not carry over into later tests.
    warten_zeitfaktor_setzen(0.01);
    // The suffix " (alt 1, alt 2)" is left out of this title on purpose, so any suffix the tests
    // later see in it must have been written by the dialog.
    haupt.setWindowTitle("Zanvo Geometrie");
    einstellungen().nutzerhinweis1 = "alt 1";
    einstellungen().nutzerhinweis2 = "alt 2";
    einstellungen().titelzusatz = " (alt 1, alt 2)";
    dialog = std::make_unique<TForm97>(&haupt);
    zeigen();
  }
  void TearDown() override {
    dialog.reset();
    warten_zeitfaktor_setzen(1.0);
  }
  // The fields are loaded from the settings when the dialog is shown, so the settings must be
  // written before this is called. The ASSERT only leaves this helper, not the calling test.
  void zeigen() {
    dialog->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
    dialog->activateWindow();
    // Focus goes to the first note so that typed keys land there.
    dialog->name_1->setFocus();
  }

  QWidget haupt;
  std::unique_ptr<TForm97> dialog;
};

TEST_F(Personalisierung, ShowTakesTheNotes) {
  EXPECT_EQ(dialog->windowTitle(), "Personalisierung");
  EXPECT_EQ(dialog->size(), QSize(268, 144));
  EXPECT_EQ(dialog->name_1->text(), "alt 1");
  EXPECT_EQ(dialog->name_2->text(), "alt 2");
  // The "&" marks the mnemonic letter, K for OK and E for cancel.
  EXPECT_EQ(dialog->ok_knopf->text(), "O&K");
  EXPECT_EQ(dialog->abbruch_knopf->text(), "&E");
}

// Empty notes are allowed: the title is then the program's name alone.
TEST_F(Personalisierung, OkStoresBothNotesAndTheTitle) {
  struct fall {
    const char* name;
    const char* hinweis;
    const char* titel;
  };
  // Only non-empty notes go into the parentheses, joined by ", ". "7b" and "Gymnasium" give " (7b,
  // Gymnasium)". Two empty notes give no suffix at all.
  for (const fall& f : {fall{"Klasse 7b", "", "Zanvo Geometrie (Klasse 7b)"},
                        fall{"", "Schule", "Zanvo Geometrie (Schule)"},
                        fall{"", "", "Zanvo Geometrie"},
                        fall{"7b", "Gymnasium", "Zanvo Geometrie (7b, Gymnasium)"}}) {
    // OK hides the dialog, so each case shows it again. Showing reloads the previous case's stored
    // notes before setText overwrites them.
    zeigen();
    dialog->name_1->setText(f.name);
    dialog->name_2->setText(f.hinweis);
    QTest::mouseClick(dialog->ok_knopf, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(einstellungen().nutzerhinweis1, f.name);
    EXPECT_EQ(einstellungen().nutzerhinweis2, f.hinweis);
    EXPECT_EQ(haupt.windowTitle(), f.titel);
    EXPECT_EQ("Zanvo Geometrie" + einstellungen().titelzusatz, f.titel);
  }
}

TEST_F(Personalisierung, EscAndTheCloseButtonStoreNothing) {
  // keyClicks appends to the loaded text, giving "alt 1neu", which Esc then throws away.
  QTest::keyClicks(dialog->name_1, "neu");
  QTest::keyClick(dialog->name_1, Qt::Key_Escape);
  EXPECT_FALSE(dialog->isVisible());
  zeigen();
  dialog->name_2->setText("neu");
  QTest::mouseClick(dialog->abbruch_knopf, Qt::LeftButton);
  zeigen();
  dialog->name_2->setText("neu");
  dialog->close();  // the window's close box
  EXPECT_EQ(einstellungen().nutzerhinweis1, "alt 1");
  EXPECT_EQ(einstellungen().nutzerhinweis2, "alt 2");
  EXPECT_EQ(einstellungen().titelzusatz, " (alt 1, alt 2)");
  // The title still has no suffix, which shows the dialog never rebuilt it.
  EXPECT_EQ(haupt.windowTitle(), "Zanvo Geometrie");
}

TEST_F(Personalisierung, PageDownStoresAndChangesTheTitleAtOnce) {
  // The field is cleared first because keyClicks appends rather than replaces.
  dialog->name_1->clear();
  QTest::keyClicks(dialog->name_1, "Klasse 9a");
  // PageDown accepts like OK. The second note stays "alt 2", so the title becomes "(Klasse 9a, alt
  // 2)".
  QTest::keyClick(dialog->name_1, Qt::Key_PageDown);
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(einstellungen().nutzerhinweis1, "Klasse 9a");
  EXPECT_EQ(haupt.windowTitle(), "Zanvo Geometrie (Klasse 9a, alt 2)");
}

TEST_F(Personalisierung, ArrowsMoveTheFocusAndEnterTypesNothing) {
  QTest::keyClick(dialog->name_1, Qt::Key_Down);
  EXPECT_TRUE(dialog->name_2->hasFocus());
  QTest::keyClick(dialog->name_2, Qt::Key_Up);
  EXPECT_TRUE(dialog->name_1->hasFocus());
  QTest::keyClick(dialog->name_1, Qt::Key_Return);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_EQ(dialog->name_1->text(), "alt 1");
  EXPECT_EQ(einstellungen().nutzerhinweis1, "alt 1");
}

// The notes are lines of the settings file and have room for 40 characters.
TEST_F(Personalisierung, TypedAndPastedTextsStayOneLineOf40) {
  dialog->name_1->clear();
  // The field keeps the first 40 of the 45 typed characters.
  QTest::keyClicks(dialog->name_1, QString(45, 'x'));
  EXPECT_EQ(dialog->name_1->text(), QString(40, 'x'));

  struct fall {
    QString eingefuegt;
    QString ergebnis;
  };
  // Pasted line breaks are removed, not turned into spaces, so "Klasse\r\n7b" becomes "Klasse7b".
  // Pasted text is cut to 40 characters.
  for (const fall& f : {fall{"a\nb", "ab"}, fall{"Klasse\r\n7b", "Klasse7b"},
                        fall{QString(50, 'y'), QString(40, 'y')}}) {
    dialog->name_2->clear();
    QApplication::clipboard()->setText(f.eingefuegt);
    QTest::keyClick(dialog->name_2, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog->name_2->text(), f.ergebnis);
  }
  // A character Windows-1252 cannot hold becomes "?" in the settings.
  dialog->name_1->setText(QString::fromUtf8("Klasse \xE2\x88\x9A" "7"));
  dialog->ok_knopfClick();
  EXPECT_EQ(einstellungen().nutzerhinweis1, "Klasse ?7");
  // The second note still holds the 40 "y" left by the last paste case.
  EXPECT_EQ(einstellungen().nutzerhinweis2, std::string(40, 'y'));
}

// A longer note from the settings file is shown whole and kept as it is.
TEST_F(Personalisierung, ALongNoteFromTheFileStaysWhole) {
  einstellungen().nutzerhinweis1 = std::string(55, 'n');
  // Hiding and showing again reloads the fields from the settings. The 40-character limit applies
  // only to typing and pasting, not to the loaded text.
  dialog->hide();
  zeigen();
  EXPECT_EQ(dialog->name_1->text().size(), 55);
  dialog->ok_knopfClick();
  EXPECT_EQ(einstellungen().nutzerhinweis1.size(), 55u);
}

}  // namespace
