/*
 * Tests the dialog key handling of dialog_verhalten with real Qt key and mouse events on a shown,
 * active dialog, plus the character filter, input limits and the colour and font dialog seams. The
 * fixture shortens waits and, in TearDown, resets the wait factor and the static focus-colour
 * sources, because both are process-wide and would carry into later tests. testdialog builds a
 * two-field dialog, attaches dialog_verhalten with its main and close buttons, shows and activates
 * it and puts the focus in the first field. The tests then type into it and check texts, focus and
 * click counts.
 */
#include "platform/gui/cursor_tabelle.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/schrift_dialog.h"
#include "platform/kern/warten.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class DialogVerhalten : public ::testing::Test {
 protected:
  // At 0.05, every wait in dialog_verhalten runs at a twentieth of its length, such as the pause
  // between showing the main button pressed and clicking it.
  void SetUp() override { warten_zeitfaktor_setzen(0.05); }
  void TearDown() override {
    warten_zeitfaktor_setzen(1.0);
    dialog_verhalten::fokusfarben_quelle({}, {});
  }
};

// QTest sends its events straight to the widget, but hasFocus only holds in an active window, so
// each test waits for the activation.
void aktiv_zeigen(QWidget& w) {
  w.show();
  w.activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&w));
}

// A small dialog: two fields, a main and a close button, counting clicks.
struct testdialog {
  QDialog form;
  QLineEdit* a = new QLineEdit(&form);
  QLineEdit* b = new QLineEdit(&form);
  QPushButton* ok = new QPushButton("O&K", &form);
  QPushButton* zu = new QPushButton("schlie&szen", &form);
  dialog_verhalten* verhalten = nullptr;
  int ok_klicks = 0;
  int zu_klicks = 0;

  explicit testdialog(dialog_tasten_belegung belegung = {}) {
    a->setGeometry(5, 5, 100, 20);
    b->setGeometry(5, 30, 100, 20);
    ok->setGeometry(5, 60, 50, 20);
    zu->setGeometry(60, 60, 50, 20);
    // With NoFocus on both buttons, Enter, Up and Down move only between the two line edits. Esc
    // and PageDown then reach the buttons only through dialog_verhalten.
    for (QPushButton* k : {ok, zu}) k->setFocusPolicy(Qt::NoFocus);
    belegung.haupt_knopf = ok;
    belegung.schliessen_knopf = zu;
    verhalten = new dialog_verhalten(&form, belegung);
    QObject::connect(ok, &QPushButton::clicked, [this] { ++ok_klicks; });
    QObject::connect(zu, &QPushButton::clicked, [this] { ++zu_klicks; });
    form.resize(200, 100);
    aktiv_zeigen(form);
    // Focus is set after the window is active, so every test starts typing in field a.
    a->setFocus();
  }
};

// zeichen_filtern returns the character to insert, or 0 to drop it. zahl turns a comma into a
// point; ziffern applies the same mapping and then drops the point.
TEST(ZeichenFilter, Table) {
  struct fall {
    zeichenfilter f;
    char16_t ein, aus;
  };
  const fall faelle[] = {
      {zeichenfilter::alle, u'x', u'x'},   {zeichenfilter::alle, u'|', u'|'},
      {zeichenfilter::zahl, u'7', u'7'},   {zeichenfilter::zahl, u',', u'.'},
      {zeichenfilter::zahl, u'.', u'.'},   {zeichenfilter::zahl, u'-', u'-'},
      {zeichenfilter::zahl, u'\b', u'\b'}, {zeichenfilter::zahl, 0x03, 0x03},  // Ctrl+C
      {zeichenfilter::zahl, 0x16, 0x16},   // Ctrl+V
      {zeichenfilter::zahl, 0x18, 0},      // Ctrl+X is not among them
      {zeichenfilter::zahl, u'a', 0},      {zeichenfilter::zahl, u'e', 0},
      {zeichenfilter::zahl, u' ', 0},      {zeichenfilter::zahl, u'+', 0},
      {zeichenfilter::ziffern, u'9', u'9'}, {zeichenfilter::ziffern, u'\b', u'\b'},
      {zeichenfilter::ziffern, u',', 0},   // becomes a point, which is dropped too
      {zeichenfilter::ziffern, u'-', 0},   {zeichenfilter::ziffern, 0x16, 0},
  };
  // The filter and the character are printed as numbers so that a failing row can be found in the
  // table.
  for (const fall& f : faelle)
    EXPECT_EQ(zeichen_filtern(f.f, f.ein), f.aus) << int(f.f) << " " << int(f.ein);
}

TEST_F(DialogVerhalten, NumberFilterOnRealKeys) {
  dialog_tasten_belegung b;
  b.filter = zeichenfilter::zahl;
  testdialog d(b);
  // Traced: 'a' dropped, '2' kept, ',' becomes '.', '5' kept, 'x' dropped, giving "2.5".
  QTest::keyClicks(d.a, "a2,5x");
  EXPECT_EQ(d.a->text(), "2.5");
  // Only characters are filtered: the cursor keys, Delete and Backspace still work.
  QTest::keyClick(d.a, Qt::Key_Home);
  // Home then Delete removes the '2', leaving ".5".
  QTest::keyClick(d.a, Qt::Key_Delete);
  EXPECT_EQ(d.a->text(), ".5");
  QTest::keyClick(d.a, Qt::Key_End);
  QTest::keyClick(d.a, Qt::Key_Backspace);
  EXPECT_EQ(d.a->text(), ".");
  // The minus is accepted at any position: the filter looks only at the character, not at where it
  // goes.
  QTest::keyClick(d.a, Qt::Key_Minus);
  EXPECT_EQ(d.a->text(), ".-");
}

TEST_F(DialogVerhalten, TypedLengthLimitLeavesProgramTextsWhole) {
  testdialog d;
  // The limit applies to typing only; setText is never cut.
  eingabe_begrenzen(d.a, 10);
  d.a->setText("123456789012");  // the program's text stays whole
  EXPECT_EQ(d.a->text(), "123456789012");
  // At 12 characters, already over the limit of 10, any typed character is refused.
  QTest::keyClick(d.a, Qt::Key_X);
  EXPECT_EQ(d.a->text(), "123456789012");
  d.a->setText("123456789");
  d.a->end(false);
  QTest::keyClicks(d.a, "ab");  // the tenth goes in, the eleventh not
  EXPECT_EQ(d.a->text(), "123456789a");
  d.a->selectAll();  // typing over a selection is not growth
  // The selection is replaced, so the length drops to 1 and the limit is not reached.
  QTest::keyClick(d.a, Qt::Key_Z);
  EXPECT_EQ(d.a->text(), "z");
  EXPECT_EQ(eingabe_grenze(d.a), 10);
  // -1 removes the limit, and eingabe_grenze reports it back.
  eingabe_begrenzen(d.a, -1);
  EXPECT_EQ(eingabe_grenze(d.a), -1);
}

TEST_F(DialogVerhalten, MemoLimitCountsAllLines) {
  QDialog form;
  auto* memo = new QPlainTextEdit(&form);
  dialog_verhalten v(&form, {});
  // On a QPlainTextEdit the limit counts the whole document, so of seven typed characters the
  // first five remain.
  eingabe_begrenzen(memo, 5);
  aktiv_zeigen(form);
  memo->setFocus();
  QTest::keyClicks(memo, "abcdefg");
  EXPECT_EQ(memo->toPlainText(), "abcde");
}

TEST_F(DialogVerhalten, EnterMovesOnOrPressesMainButton) {
  {
    testdialog d;  // Enter and Down: next control; Up: previous
    QTest::keyClick(d.a, Qt::Key_Return);
    EXPECT_TRUE(d.b->hasFocus());
    EXPECT_EQ(d.b->text(), "");  // the character is swallowed
    QTest::keyClick(d.b, Qt::Key_Up);
    EXPECT_TRUE(d.a->hasFocus());
    QTest::keyClick(d.a, Qt::Key_Down);
    EXPECT_TRUE(d.b->hasFocus());
    EXPECT_EQ(d.ok_klicks, 0);
  }
  {
    dialog_tasten_belegung b;
    b.enter_drueckt = true;
    testdialog d(b);
    bool unten = false;
    // The zero-delay timer can fire only inside the event loop of the wait after Return, so it
    // samples the button during that pause.
    QTimer::singleShot(0, [&] { unten = d.ok->isDown() && d.ok_klicks == 0; });
    QTest::keyClick(d.a, Qt::Key_Return);
    EXPECT_TRUE(unten);  // shown down first, the click after the wait
    EXPECT_EQ(d.ok_klicks, 1);
    EXPECT_EQ(d.a->text(), "");
  }
}

TEST_F(DialogVerhalten, EscPageDownF1) {
  testdialog d;
  int hilfe = 0;
  // hilfe is the callable that F1 runs.
  d.verhalten->hilfe = [&] { ++hilfe; };
  QTest::keyClick(d.a, Qt::Key_Escape);
  EXPECT_EQ(d.zu_klicks, 1);
  EXPECT_TRUE(d.form.isVisible());  // QDialog's own Esc (reject) never ran
  // PageDown clicks the main button, as Enter does when enter_drueckt is set.
  QTest::keyClick(d.a, Qt::Key_PageDown);
  EXPECT_EQ(d.ok_klicks, 1);
  QTest::keyClick(d.a, Qt::Key_F1);
  EXPECT_EQ(hilfe, 1);
}

TEST_F(DialogVerhalten, ArrowsStayWithTheMemoWhenAsked) {
  QDialog form;
  auto* memo = new QPlainTextEdit(&form);
  auto* feld = new QLineEdit(&form);
  dialog_tasten_belegung b;
  // With pfeile off, Up and Down stay with the control: Down moves the memo's cursor to its second
  // line instead of the focus to feld.
  b.pfeile = false;
  dialog_verhalten v(&form, b);
  aktiv_zeigen(form);
  memo->setFocus();
  memo->setPlainText("eins\nzwei");
  QTest::keyClick(memo, Qt::Key_Down);
  EXPECT_TRUE(memo->hasFocus());
  EXPECT_EQ(memo->textCursor().blockNumber(), 1);
  (void)feld;
}

TEST_F(DialogVerhalten, NoButtonIsQtsDefault) {
  QDialog form;
  auto* k = new QPushButton("x", &form);
  k->setDefault(true);
  dialog_verhalten v(&form, {});
  // Constructing dialog_verhalten clears default and autoDefault on every button already in the
  // form, so Qt's own Enter handling never presses one.
  EXPECT_FALSE(k->autoDefault());
  EXPECT_FALSE(k->isDefault());
}

TEST_F(DialogVerhalten, FocusColours) {
  std::uint32_t fokus = 0x0000FFFF;  // yellow as 0x00BBGGRR
  // Both sources are read at each focus change; the second gives white for fields without focus.
  dialog_verhalten::fokusfarben_quelle([&] { return fokus; }, [] { return 0x00FFFFFFu; });
  testdialog d;
  d.verhalten->fokusfarben(d.a);
  d.verhalten->fokusfarben(d.b);
  d.a->setFocus();
  EXPECT_EQ(d.a->palette().color(QPalette::Base), QColor(255, 255, 0));
  EXPECT_EQ(d.b->palette().color(QPalette::Base), QColor(255, 255, 255));
  // The new value is read only when the focus moves, so b turns red and a goes back to white.
  fokus = 0x000000FF;  // a changed setting shows at the next focus change
  d.b->setFocus();
  EXPECT_EQ(d.b->palette().color(QPalette::Base), QColor(255, 0, 0));
  EXPECT_EQ(d.a->palette().color(QPalette::Base), QColor(255, 255, 255));
}

TEST_F(DialogVerhalten, MoveCallbackAndDragging) {
  testdialog d;
  int verschoben = 0;
  d.verhalten->verschoben = [&] { ++verschoben; };
  // ziehen_erlauben lets a press on the form's free area move the window; (150, 90) lies outside
  // every child.
  d.verhalten->ziehen_erlauben();
  d.form.move(100, 100);
  QCoreApplication::processEvents();
  EXPECT_GE(verschoben, 1);

  const QPoint vorher = d.form.pos();
  QTest::mousePress(&d.form, Qt::LeftButton, {}, QPoint(150, 90));
  EXPECT_EQ(cursor_tabelle::bildschirm(), 17);
  // A move of (20, 5) from the press point shifts the form by the same amount; the release
  // restores the standard cursor.
  QMouseEvent bewegung(QEvent::MouseMove, QPointF(170, 95), d.form.mapToGlobal(QPointF(170, 95)),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&d.form, &bewegung);
  EXPECT_EQ(d.form.pos(), vorher + QPoint(20, 5));
  QTest::mouseRelease(&d.form, Qt::LeftButton, {}, QPoint(150, 90));
  EXPECT_EQ(cursor_tabelle::bildschirm(), cursor_tabelle::standard);
}

TEST_F(DialogVerhalten, ColourAndFontSeams) {
  // The script queues answers for farb_dialog and schrift_dialog and records each question asked.
  // Answers are used in order, and once none is left the dialog counts as cancelled.
  dialog_antworten::skript s;
  s.farbe_waehlen(0x00123456).farbe_abbrechen();
  EXPECT_EQ(farb_dialog(0x0000FF00), std::optional<std::uint32_t>(0x00123456));
  EXPECT_EQ(farb_dialog(7), std::nullopt);
  EXPECT_EQ(farb_dialog(8), std::nullopt);  // nothing left: cancelled
  EXPECT_EQ(s.farb_fragen, (std::vector<std::uint32_t>{0x0000FF00, 7, 8}));

  schrift_angaben f;
  f.groesse = 14;
  f.fett = true;
  s.schrift_waehlen(f);
  EXPECT_EQ(schrift_dialog({}), f);
  // The one font answer was used above, so this call is cancelled.
  EXPECT_EQ(schrift_dialog(f), std::nullopt);
  EXPECT_EQ(s.schrift_fragen.size(), 2u);
}

TEST_F(DialogVerhalten, FontDialogShowsAndAnswersItsPreset) {
  schrift_angaben f;
  f.groesse = 12;
  f.farbe = 0x000000FF;
  f.kursiv = true;
  f.durchgestrichen = true;
  // gewaehlt reads the current state of the dialog's widgets, so it first returns the preset
  // unchanged.
  schrift_auswahl dialog(f);
  EXPECT_EQ(dialog.gewaehlt(), f);
  dialog.fett->setChecked(true);
  dialog.groesse->setValue(20);
  f.fett = true;
  f.groesse = 20;
  EXPECT_EQ(dialog.gewaehlt(), f);
  // Its colour button goes through the colour seam.
  dialog_antworten::skript s;
  s.farbe_waehlen(0x00FF0000);
  // The colour button asks the colour seam with the font's current colour 0x000000FF and stores
  // the answer.
  dialog.farb_knopf->click();
  EXPECT_EQ(dialog.gewaehlt().farbe, 0x00FF0000u);
  EXPECT_EQ(s.farb_fragen, (std::vector<std::uint32_t>{0x000000FF}));
}

}  // namespace
