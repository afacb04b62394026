#include "platform/gui/dialog_tasten.h"
#include "platform/kern/warten.h"
#include "tests/support/fenster_mit_feld.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace {

class DialogTasten : public ::testing::Test {
 protected:
  void SetUp() override { warten_zeitfaktor_setzen(0.05); }
  void TearDown() override { warten_zeitfaktor_setzen(1.0); }
};

// A window that logs the keys reaching its own key handler.
class fenster : public QWidget {
 public:
  std::vector<int> tasten;

 protected:
  void keyPressEvent(QKeyEvent* e) override { tasten.push_back(e->key()); }
};

TEST_F(DialogTasten, PressShowsTheButtonDownThenClicksIt) {
  QWidget w;
  QPushButton knopf("&Ja", &w);
  int klicks = 0;
  bool unten_waehrenddessen = false;
  QObject::connect(&knopf, &QPushButton::clicked, [&] { ++klicks; });
  QTimer::singleShot(0, [&] { unten_waehrenddessen = knopf.isDown() && klicks == 0; });
  EXPECT_TRUE(knopf_druecken(&knopf, 200));
  EXPECT_TRUE(unten_waehrenddessen);
  EXPECT_FALSE(knopf.isDown());
  EXPECT_EQ(klicks, 1);

  knopf.setEnabled(false);
  EXPECT_FALSE(knopf_druecken(&knopf, 200));
  EXPECT_FALSE(knopf_druecken(nullptr, 200));
  EXPECT_EQ(klicks, 1);
}

TEST_F(DialogTasten, OnePressPerWindowWhileAButtonIsDown) {
  QWidget w, anderes;
  QPushButton a("a", &w), b("b", &w), c("c", &anderes);
  int ka = 0, kb = 0, kc = 0;
  QObject::connect(&a, &QPushButton::clicked, [&] { ++ka; });
  QObject::connect(&b, &QPushButton::clicked, [&] { ++kb; });
  QObject::connect(&c, &QPushButton::clicked, [&] { ++kc; });
  bool wiederholung = true, zweiter = true, fremd = false;
  QTimer::singleShot(0, [&] {
    wiederholung = knopf_druecken(&a, 200);  // a key repeat
    zweiter = knopf_druecken(&b, 200);       // another key of the same window
    fremd = knopf_druecken(&c, 200);         // another window is not held up
  });
  EXPECT_TRUE(knopf_druecken(&a, 200));
  EXPECT_FALSE(wiederholung);
  EXPECT_FALSE(zweiter);
  EXPECT_TRUE(fremd);
  EXPECT_EQ(ka, 1);
  EXPECT_EQ(kb, 0);
  EXPECT_EQ(kc, 1);
}

TEST_F(DialogTasten, ClickRunsOutsideTheGuard) {
  // A command started by the click (a run loop that waits) must not block later presses.
  QWidget w;
  QPushButton start("start", &w), stopp("stopp", &w);
  bool stopp_gedrueckt = false;
  QObject::connect(&start, &QPushButton::clicked, [&] {
    QTimer::singleShot(0, [&] { stopp_gedrueckt = knopf_druecken(&stopp, 200); });
    warten(400);
  });
  EXPECT_TRUE(knopf_druecken(&start, 200));
  EXPECT_TRUE(stopp_gedrueckt);
}

// --- keys typed while a button is shown down -------------------------------------------------

// Types `text` into whatever has the focus now, as a hand on the keyboard does.
void tippen(const QString& text) {
  for (const QChar c : text) {
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel) ziel = QApplication::activeWindow();
    ASSERT_NE(ziel, nullptr) << "nothing takes keys";
    QTest::keyClick(ziel, c.toLatin1());
  }
}

// A notice that swallows every key and closes on Enter, over a window with an answer
// field; the keys typed during Enter's press reach the field once the window has the
// keyboard again.
TEST_F(DialogTasten, KeysTypedDuringThePressReachTheFocusAfterIt) {
  fenster_mit_feld hinten;
  ASSERT_TRUE(hinten.zeigen());
  QWidget& haupt = hinten.fenster;
  QLineEdit* antwort = hinten.feld;

  QDialog notiz(&haupt);
  auto* ok = new QPushButton("OK", &notiz);
  ok->setFocusPolicy(Qt::NoFocus);
  QObject::connect(ok, &QPushButton::clicked, &notiz, &QDialog::accept);
  QString beim_klick = "-";
  QObject::connect(ok, &QPushButton::clicked, [&] { beim_klick = antwort->text(); });
  new tasten_vorschau(&notiz, [&](QKeyEvent& e) {
    if (e.key() == Qt::Key_Return) knopf_druecken(ok, 200);
    return true;  // every key
  });
  QTimer::singleShot(0, &notiz, [&] {
    notiz.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &notiz; }));
    // Enter, and "42" typed while OK is still down.
    QTimer::singleShot(0, [] { tippen("42"); });
    QTest::keyClick(&notiz, Qt::Key_Return);
  });
  notiz.exec();
  EXPECT_EQ(notiz.result(), QDialog::Accepted);
  EXPECT_EQ(beim_klick, "");
  // The window takes the keyboard back (a run does so at its next tick).
  haupt.activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([&] { return antwort->text() == "42"; })) << antwort->text().toStdString();
}

// A window whose Enter presses a button that reads the field: the keys typed while the
// button is down come after its click, in their order; Backspace and the arrows among them.
TEST_F(DialogTasten, KeysDuringThePressComeAfterTheClickInOrder) {
  QWidget w;
  auto* feld = new QLineEdit(&w);
  auto* rechnen = new QPushButton("rechnen", &w);
  QStringList gelesen;
  QObject::connect(rechnen, &QPushButton::clicked, [&] { gelesen << feld->text(); });
  new tasten_vorschau(&w, [&](QKeyEvent& e) {
    if (e.key() != Qt::Key_Return) return false;
    knopf_druecken(rechnen, 200);
    return true;
  });
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  feld->setFocus();
  feld->setText("1+2");
  feld->end(false);

  QTimer::singleShot(0, [&] {
    tippen("3");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    // A key held down repeats; its repeats are the press's own key, not typed ones.
    QTest::keyPress(QApplication::focusWidget(), Qt::Key_Return, {}, -1);
    QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Return, {}, "\r", true);
    QApplication::sendEvent(QApplication::focusWidget(), &wiederholt);
  });
  QTest::keyClick(feld, Qt::Key_Return);
  EXPECT_TRUE(QTest::qWaitFor([&] { return gelesen.size() >= 2; }));
  QTest::qWait(20);
  // The first click saw the field as it was; then "3", Left, Backspace ("1+3"), then the
  // second Enter (typed, not repeated) pressed once more.
  EXPECT_EQ(gelesen, (QStringList{"1+2", "1+3"}));
  EXPECT_EQ(feld->text(), "1+3");
}

// The click opens a modal dialog: the keys typed during the press reach that dialog,
// which has the focus then.
TEST_F(DialogTasten, KeysDuringThePressReachADialogTheClickOpens) {
  QWidget w;
  auto* knopf = new QPushButton("rechnen", &w);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QString im_dialog;
  QObject::connect(knopf, &QPushButton::clicked, [&] {
    QDialog fehler(&w);
    auto* zeile = new QLineEdit(&fehler);
    zeile->setFocus();
    QTimer::singleShot(0, &fehler, [&] {
      EXPECT_TRUE(QTest::qWaitFor([&] { return zeile->text() == "ok"; }));
      im_dialog = zeile->text();
      fehler.accept();
    });
    fehler.exec();
  });
  QTimer::singleShot(0, [] { tippen("ok"); });
  EXPECT_TRUE(knopf_druecken(knopf, 200));
  EXPECT_EQ(im_dialog, "ok");
}

TEST_F(DialogTasten, PreviewSeesKeysFirstAndMaySwallowThem) {
  fenster form;
  auto* feld = new QLineEdit(&form);
  std::vector<int> gesehen;
  new tasten_vorschau(&form, [&](QKeyEvent& e) {
    gesehen.push_back(e.key());
    return e.key() == Qt::Key_X;
  });

  QTest::keyClick(feld, Qt::Key_X);  // swallowed: the field never gets it
  QTest::keyClick(feld, Qt::Key_A);  // passed on: typed
  EXPECT_EQ(feld->text(), "a");
  // The field ignores Enter and Qt offers it to the form: previewed once all the same.
  QTest::keyClick(feld, Qt::Key_Return);
  EXPECT_EQ(gesehen, (std::vector<int>{Qt::Key_X, Qt::Key_A, Qt::Key_Return}));
  EXPECT_EQ(form.tasten, (std::vector<int>{Qt::Key_Return}));

  // The same key sent twice in a row to the form itself is previewed twice.
  QTest::keyClick(&form, Qt::Key_B);
  QTest::keyClick(&form, Qt::Key_B);
  EXPECT_EQ(gesehen.size(), 5u);

  // Keys of another window are not the form's business.
  fenster anderes;
  QTest::keyClick(&anderes, Qt::Key_X);
  EXPECT_EQ(gesehen.size(), 5u);
  EXPECT_EQ(anderes.tasten, (std::vector<int>{Qt::Key_X}));
}

TEST_F(DialogTasten, SwallowedEscNeverRejectsTheDialog) {
  QDialog dialog;
  auto* knopf = new QPushButton("OK", &dialog);
  knopf->setDefault(true);
  int klicks = 0;
  QObject::connect(knopf, &QPushButton::clicked, [&] { ++klicks; });
  new tasten_vorschau(&dialog, [](QKeyEvent& e) {
    return e.key() == Qt::Key_Escape || e.key() == Qt::Key_Return;
  });
  dialog.show();
  QTest::keyClick(&dialog, Qt::Key_Escape);
  QTest::keyClick(&dialog, Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(klicks, 0);
  EXPECT_EQ(dialog.result(), 0);
}

TEST_F(DialogTasten, HandlerMayDeleteItsForm) {
  auto* form = new QWidget;
  bool gesehen = false;
  new tasten_vorschau(form, [&](QKeyEvent&) {
    gesehen = true;
    delete form;
    return true;
  });
  QTest::keyClick(form, Qt::Key_Escape);
  EXPECT_TRUE(gesehen);
}

// A main window with a menu bar and a tool window parented to it, which uses some of the
// menu bar's letters for its own controls.
struct hauptfenster_mit_werkzeugfenster {
  QMainWindow haupt;
  QMenu* zeichnen = haupt.menuBar()->addMenu("&Zeichnen");
  QMenu* datei = haupt.menuBar()->addMenu("&Datei");
  QDialog werkzeug{&haupt, Qt::Tool};
  QPushButton* zeichnen_knopf = new QPushButton("&zeichnen", &werkzeug);
  QLineEdit* feld = new QLineEdit(&werkzeug);
  QLineEdit* zweites = new QLineEdit(&werkzeug);
  QLabel* beschriftung = new QLabel("&Bis:", &werkzeug);
  int klicks = 0;
  int menues = 0;

  hauptfenster_mit_werkzeugfenster() {
    for (QMenu* m : {zeichnen, datei}) {
      m->addAction("eins");
      QObject::connect(m, &QMenu::aboutToShow, [this] { ++menues; });
    }
    QObject::connect(zeichnen_knopf, &QPushButton::clicked, [this] { ++klicks; });
    auto* spalte = new QVBoxLayout(&werkzeug);
    for (QWidget* w : std::initializer_list<QWidget*>{zeichnen_knopf, feld, beschriftung, zweites})
      spalte->addWidget(w);
    beschriftung->setBuddy(zweites);
    // Every form of the suite has its key preview.
    new tasten_vorschau(&werkzeug, [](QKeyEvent&) { return false; });
    haupt.show();
    werkzeug.show();
  }

  void aktivieren(QWidget& w) {
    w.activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 5000));
  }

  // Menus opened by the key: closed again, counted.
  void alt(Qt::Key taste) {
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel) ziel = QApplication::activeWindow();
    QTest::keyClick(ziel, taste, Qt::AltModifier);
    QApplication::processEvents();
    if (QWidget* offen = QApplication::activePopupWidget()) offen->close();
  }
};

// Alt+letter in a tool window presses its own control once, never the main window's menu
// of the same letter; a letter only the menu bar has does nothing there; in the main
// window the menu letters stay.
TEST_F(DialogTasten, AltLettersOfAToolWindowStayInIt) {
  hauptfenster_mit_werkzeugfenster f;
  f.aktivieren(f.werkzeug);
  f.feld->setFocus();

  for (int klicks = 1; klicks <= 2; ++klicks) {
    f.alt(Qt::Key_Z);
    EXPECT_TRUE(QTest::qWaitFor([&] { return f.klicks == klicks; }, 5000)) << f.klicks;
    EXPECT_EQ(f.menues, 0);
  }

  f.alt(Qt::Key_D);  // only the menu bar has it: nothing opens, nothing is typed
  EXPECT_EQ(f.menues, 0);
  EXPECT_EQ(f.feld->text(), "");

  f.alt(Qt::Key_B);  // a label's letter: the focus goes to its field
  EXPECT_EQ(QApplication::focusWidget(), f.zweites);
  EXPECT_EQ(f.zweites->text(), "");

  f.werkzeug.hide();
  f.aktivieren(f.haupt);
  f.alt(Qt::Key_Z);
  EXPECT_EQ(f.menues, 1);
  QTest::qWait(50);
  EXPECT_EQ(f.klicks, 2);
}

}  // namespace
