/*
 * Checks the modal value dialogs: coordinates (TForm10), a single value (TForm12), frame size
 * (TForm13), label (TForm7) and text lines (Tform6). A test sets the dialog's public fields, opens
 * it with aktivieren and types through QTest so the input filters run. It then presses a button
 * and reads the fields back; out-of-range or cancelled input leaves them as they were. Font
 * choices are scripted with dialog_antworten::skript, which answers the font queries in order and
 * records what each query was handed.
 */
#include "geometry/dialogs/beschriftung_dialog.h"
#include "geometry/dialogs/koordinaten_dialog.h"
#include "geometry/dialogs/text_dialog.h"
#include "geometry/dialogs/textrahmen_dialog.h"
#include "geometry/dialogs/wert_dialog.h"
#include "geometry/einstellungen/einstellungen.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace zirko {
namespace {

class WertDialoge : public ::testing::Test {
 protected:
  void SetUp() override {
    warten_zeitfaktor_setzen(0.05);
    startwerte_setzen();
  }
  void TearDown() override { warten_zeitfaktor_setzen(1.0); }

  static void aktivieren(QWidget& w) {
    if (!w.isVisible()) w.show();
    w.activateWindow();
    // A tool window counts as active with its parent: wait for the focus itself.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QGuiApplication::focusWindow() == w.windowHandle(); }));
  }
};

// Clears the field and types key by key, so each character goes through the field's filter as a
// user's would.
void eintippen(QLineEdit* feld, const char* text) {
  feld->clear();
  feld->setFocus();
  QTest::keyClicks(feld, text);
}

TEST_F(WertDialoge, CoordinatesTakenOnlyWhenBothAreInRange) {
  struct fall {
    const char *x, *y;
    bool genommen;
  };
  // The range is -1500 to 1500, both inclusive. A value that fails in one field leaves both x and
  // y unchanged. "2,5" passes because typing turns the comma into a point.
  const fall faelle[] = {
      {"1500", "-1500", true}, {"1500.001", "3", false}, {"-", "3", false},
      {"", "3", false},        {"2,5", "-0.25", true},
  };
  TForm10 d;
  for (const fall& f : faelle) {
    d.x = 7;
    d.y = 8;
    aktivieren(d);
    eintippen(d.s_x, f.x);
    eintippen(d.s_y, f.y);
    // OK closes in every case. x and y are reset to 7 and 8 before each pass, so any change shows
    // the values were taken.
    d.ok_knopf->click();
    EXPECT_FALSE(d.isVisible());  // closes in any case
    EXPECT_EQ(d.x != 7, f.genommen) << f.x;
    EXPECT_EQ(d.y != 8, f.genommen) << f.x;
  }
  EXPECT_EQ(d.x, 2.5);  // "2,5" typed is "2.5" in the field
  EXPECT_EQ(d.y, -0.25);
}

TEST_F(WertDialoge, CoordinatesShownTidiedAndCaptionCut) {
  TForm10 d;
  d.x = 1.5;
  d.y = -123456.789;
  d.beschriftung = std::string(25, 'A');
  aktivieren(d);
  EXPECT_EQ(d.s_x->text(), "1.5");
  EXPECT_EQ(d.s_y->text(), "-123456.78");  // three decimals, cut to 10, tidied
  // "Koordinaten " has 12 characters, so a 25-character caption gives a 37-character title.
  EXPECT_EQ(d.rahmen->title(), "Koordinaten " + QString(25, 'A').left(25));
  EXPECT_EQ(d.rahmen->title().size(), 37);
  EXPECT_TRUE(d.s_x->hasFocus());
  QTest::keyClicks(d.s_x, "abc");  // letters cannot be typed
  EXPECT_EQ(d.s_x->text(), "1.5");
  QTest::keyClick(d.s_x, Qt::Key_Down);
  EXPECT_TRUE(d.s_y->hasFocus());
  QTest::keyClick(d.s_y, Qt::Key_Up);
  EXPECT_TRUE(d.s_x->hasFocus());
}

TEST_F(WertDialoge, ValueKeepsTheTypedText) {
  TForm12 d;
  struct fall {
    const char* getippt;
    const char* wert;
  };
  // The field keeps the text as typed, not a reformatted number. -1500.5 is out of range and "-"
  // is no number, so both leave the "3"; 1500 is still accepted.
  const fall faelle[] = {
      {"12.50", "12.50"},   // as typed, trailing zero and all
      {"-1500.5", "3"},     // out of range: the previous text stays
      {"-", "3"},
      {"1500", "1500"},
  };
  for (const fall& f : faelle) {
    d.wert = "3";
    aktivieren(d);
    EXPECT_EQ(d.s_wert->text(), "3");
    eintippen(d.s_wert, f.getippt);
    d.ok_knopf->click();
    EXPECT_EQ(d.wert, f.wert) << f.getippt;
  }
  d.texte_setzen("Winkel eines Winkelstrahls \xE4ndern", "Winkel in \xB0", "Winkel des Winkelstrahls",
                 "Winkel:", "Winkel des Winkelstrahls in \xB0 eingeben");
  // texte_setzen changes the frame title and the label, not the window title.
  EXPECT_EQ(d.windowTitle(), " Kreisradius");  // never changed by the callers
  EXPECT_EQ(d.rahmen->title(), aus_1252("Winkel in \xB0"));
  EXPECT_EQ(d.beschriftung->text(), "Winkel:");
}

// The number filter takes typed characters only: the field's editing keys work, and the
// old value is selected when the dialog opens, every time, so typing replaces it.
TEST_F(WertDialoge, RadiusFieldEditingKeys) {
  TForm12 d;
  for (const char* alt : {"2.5", "4"}) {
    SCOPED_TRACE(alt);
    d.wert = alt;
    aktivieren(d);
    ASSERT_TRUE(d.s_wert->hasFocus());
    // The old text is selected on every opening, not only the first, so the one key "7" replaces
    // both "2.5" and "4".
    EXPECT_EQ(d.s_wert->selectedText(), alt);
    QTest::keyClicks(d.s_wert, "7");
    EXPECT_EQ(d.s_wert->text(), "7");
    d.close();
  }
  aktivieren(d);
  QLineEdit* f = d.s_wert;
  f->setText("12");
  f->end(false);
  // Ctrl+A then "9" replaces everything, and Ctrl+Z undoes it. Shift+Right selects "1", which
  // Ctrl+C copies and Ctrl+V at the end appends, giving "121". Shift+Home and Ctrl+X empty the
  // field, and a second paste restores it.
  QTest::keyClick(f, Qt::Key_A, Qt::ControlModifier);
  QTest::keyClicks(f, "9");
  EXPECT_EQ(f->text(), "9");
  QTest::keyClick(f, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(f->text(), "12");
  QTest::keyClick(f, Qt::Key_Home);
  QTest::keyClick(f, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(f->selectedText(), "1");
  QTest::keyClick(f, Qt::Key_C, Qt::ControlModifier);
  QTest::keyClick(f, Qt::Key_End);
  QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(f->text(), "121");
  QTest::keyClick(f, Qt::Key_Home, Qt::ShiftModifier);
  QTest::keyClick(f, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(f->text(), "");
  QTest::keyClick(f, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(f->text(), "121");
  QTest::keyClicks(f, "a,");  // typed characters are still filtered
  // The letter is dropped and the comma arrives as a point.
  EXPECT_EQ(f->text(), "121.");
  d.close();
}

TEST_F(WertDialoge, EnterPressesOkAfterTheShownPressEscClosesUnchanged) {
  TForm12 d;
  d.wert = "1";
  bool unten = false;
  // exec blocks until the dialog closes, so the keys are sent from a zero timer that runs inside
  // exec's event loop.
  QTimer::singleShot(0, [&] {
    aktivieren(d);
    eintippen(d.s_wert, "2");
    // This timer is queued before Return and runs while Return still shows OK pressed. unten is
    // true only if the button is down while the dialog is open.
    QTimer::singleShot(0, [&] { unten = d.ok_knopf->isDown() && d.isVisible(); });
    QTest::keyClick(d.s_wert, Qt::Key_Return);
  });
  d.exec();
  EXPECT_TRUE(unten);
  EXPECT_EQ(d.wert, "2");

  QTimer::singleShot(0, [&] {
    aktivieren(d);
    eintippen(d.s_wert, "5");
    QTest::keyClick(d.s_wert, Qt::Key_Escape);
  });
  d.exec();
  EXPECT_EQ(d.wert, "2");

  QTimer::singleShot(0, [&] {
    aktivieren(d);
    eintippen(d.s_wert, "6");
    // Page Down takes the typed value just as OK does.
    QTest::keyClick(d.s_wert, Qt::Key_PageDown);
  });
  d.exec();
  EXPECT_EQ(d.wert, "6");
}

TEST_F(WertDialoge, FrameSizeRangesAndDigitsOnly) {
  struct fall {
    const char *b, *h;
    bool genommen;
  };
  const fall faelle[] = {
      {"5", "100", false},  {"1001", "100", false}, {"100", "5", false},
      {"100", "501", false}, {"10", "6", true},     {"1000", "500", true},
  };
  // Width must lie in 10..1000 and height in 6..500, both inclusive; one value out of range
  // rejects the pair.
  TForm13 d;
  d.bezeichnung = "Text";
  for (const fall& f : faelle) {
    d.rahmenbreite = 50;
    d.rahmenhoehe = 40;
    aktivieren(d);
    EXPECT_EQ(d.s_breite->text(), "50");
    eintippen(d.s_breite, f.b);
    eintippen(d.s_hoehe, f.h);
    d.ok_knopf->click();
    EXPECT_EQ(d.rahmenbreite != 50, f.genommen) << f.b << "x" << f.h;
    EXPECT_EQ(d.rahmenhoehe != 40, f.genommen) << f.b << "x" << f.h;
  }
  aktivieren(d);
  EXPECT_EQ(d.rahmen->title(), aus_1252("Breite und H\xF6he von Text"));
  eintippen(d.s_breite, "1,5-a9");  // neither point nor comma, sign or letter
  EXPECT_EQ(d.s_breite->text(), "159");
  eintippen(d.s_breite, "123456");  // at most four typed
  EXPECT_EQ(d.s_breite->text(), "1234");
  d.close();
}

TEST_F(WertDialoge, LabelCaptionCutAndOkCutsTheText) {
  TForm7 d;
  d.beschriftung = "neu";
  d.beschriftung_alt = std::string(25, 'x');
  aktivieren(d);
  EXPECT_EQ(d.rahmen->title().size(), 38);
  EXPECT_EQ(d.spruch->text(), "neu");
  // setText puts in 31 characters; OK stores only the first 25, so the "|" is lost.
  d.spruch->setText(aus_1252(std::string(30, 'y') + "|"));  // pasted: longer than 25
  d.ok_knopf->click();
  EXPECT_EQ(d.beschriftung, std::string(25, 'y'));

  d.beschriftung = "alt";
  aktivieren(d);
  eintippen(d.spruch, "a|");
  d.abbruch_knopf->click();
  EXPECT_EQ(d.beschriftung, "alt");  // "schli&eßen" returns what the caller put in
}

TEST_F(WertDialoge, LabelFontStrikeOutChangesSizeAndColourOnly) {
  TForm7 d;
  d.schriftgroesse = 10;
  d.schriftfarbe = 0;
  d.fett = true;
  dialog_antworten::skript s;
  schrift_angaben durch;
  durch.groesse = 18;
  durch.farbe = 0x000000FF;
  durch.kursiv = true;
  durch.durchgestrichen = true;
  schrift_angaben normal = durch;
  normal.durchgestrichen = false;
  // The script answers the three font queries in order: a font with strike-out, a cancel, then the
  // same font without strike-out.
  s.schrift_waehlen(durch).schrift_abbrechen().schrift_waehlen(normal);
  // With strike-out chosen, only size and colour are taken, so fett stays on and kursiv off. The
  // query was handed the dialog's size 10 and bold.
  d.schrift_knopf->click();
  EXPECT_EQ(d.schriftgroesse, 18);
  EXPECT_EQ(d.schriftfarbe, 0x000000FFu);
  EXPECT_TRUE(d.fett);
  EXPECT_FALSE(d.kursiv);
  ASSERT_EQ(s.schrift_fragen.size(), 1u);
  EXPECT_EQ(s.schrift_fragen[0].groesse, 10);
  EXPECT_TRUE(s.schrift_fragen[0].fett);

  d.schriftgroesse = 11;
  d.schrift_knopf->click();  // cancelled: nothing changes
  EXPECT_EQ(d.schriftgroesse, 11);
  // Without strike-out the whole choice is taken, so bold goes off and italic comes on.
  d.schrift_knopf->click();
  EXPECT_FALSE(d.fett);
  EXPECT_TRUE(d.kursiv);
}

TEST_F(WertDialoge, TextLinesAsTheMemoShowsThem) {
  auto& puffer = einstellungen().textzeilen_eingabe;
  Tform6 d;

  // The buffer holds four lines. Empty lines are not shown, and OK puts the shown lines first and
  // pads with empty ones.
  puffer = {"eins", "", "drei", ""};
  aktivieren(d);
  EXPECT_EQ(d.Memo1->toPlainText(), "eins\ndrei");
  d.ok_knopf->click();
  EXPECT_EQ(puffer, (TTextzeilen{"eins", "drei", "", ""}));

  aktivieren(d);
  d.Memo1->setPlainText("a\nb\nc\nd\ne");
  d.ok_knopf->click();
  EXPECT_EQ(puffer, (TTextzeilen{"a", "b", "c", "d"}));

  aktivieren(d);
  // Even a line that fits in one shown line is stored cut to 60 characters.
  d.Memo1->setPlainText(QString(70, 'i'));  // narrow letters: one shown line
  ASSERT_EQ(d.angezeigte_zeilen().size(), 1u);
  d.ok_knopf->click();
  EXPECT_EQ(puffer[0], std::string(60, 'i'));

  aktivieren(d);
  // Wrapped text is stored as the memo's separate display lines, and the 60 characters are spread
  // over the four buffer lines with none lost.
  d.Memo1->setPlainText(QString(60, 'W'));  // wider than the memo: wrapped lines count
  const auto zeilen = d.angezeigte_zeilen();
  ASSERT_GE(zeilen.size(), 2u);
  d.ok_knopf->click();
  EXPECT_EQ(puffer[0], nach_1252(zeilen[0]));
  EXPECT_EQ(puffer[1], nach_1252(zeilen[1]));
  EXPECT_EQ(puffer[0].size() + puffer[1].size() + puffer[2].size() + puffer[3].size(), 60u);

  puffer = {"bleibt", "", "", ""};
  aktivieren(d);
  d.Memo1->setPlainText("anders");
  QTest::keyClick(d.Memo1, Qt::Key_Escape);
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(puffer, (TTextzeilen{"bleibt", "", "", ""}));
}

TEST_F(WertDialoge, TextDialogKeys) {
  auto& puffer = einstellungen().textzeilen_eingabe;
  puffer = {"x", "", "", ""};
  Tform6 d;
  aktivieren(d);
  d.Memo1->setFocus();
  d.Memo1->moveCursor(QTextCursor::End);
  QTest::keyClicks(d.Memo1, "y|");
  // Up stays in the memo, unlike the coordinate fields, where it moves the focus; "|" is accepted
  // here.
  QTest::keyClick(d.Memo1, Qt::Key_Up);  // the memo's own: no focus change
  EXPECT_TRUE(d.Memo1->hasFocus());
  QTest::keyClick(d.Memo1, Qt::Key_Return);  // presses "O&K", adds no line
  EXPECT_FALSE(d.isVisible());
  EXPECT_EQ(puffer[0], "xy|");
  EXPECT_EQ(puffer[1], "");
}

TEST_F(WertDialoge, TextFontWritesTheTextElementDefaults) {
  // The font button writes textelement_vorgaben directly. The query gets its size 9 and underline,
  // and the chosen font, which has no underline, clears it.
  auto& t = einstellungen().textelement_vorgaben;
  t.schriftgroesse = 9;
  t.unterstrichen = true;
  Tform6 d;
  dialog_antworten::skript s;
  schrift_angaben f;
  f.groesse = 30;
  f.farbe = 0x00FF00;
  s.schrift_waehlen(f);
  d.font_knopf->click();
  EXPECT_EQ(t.schriftgroesse, 30);
  EXPECT_EQ(t.schriftfarbe, 0x00FF00u);
  EXPECT_FALSE(t.unterstrichen);
  ASSERT_EQ(s.schrift_fragen.size(), 1u);
  EXPECT_EQ(s.schrift_fragen[0].groesse, 9);
  EXPECT_TRUE(s.schrift_fragen[0].unterstrichen);
}

}  // namespace
}  // namespace zirko
