#include "common/gui/frage_dialog.h"
#include "platform/kern/klang.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/text_platz.h"
#include "platform/kern/warten.h"
#include "tests/support/fenster_mit_feld.h"

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using common::frage_variante;
using common::TFrage;

class FrageDialog : public ::testing::Test {
 protected:
  void SetUp() override { warten_zeitfaktor_setzen(0.02); }
  void TearDown() override { warten_zeitfaktor_setzen(1.0); }

  // Runs the dialog modally; `aktion` starts once the dialog is open. A dialog that is
  // still open after 10 s is ended with -1 so that a fault fails instead of hanging.
  static int zeigen(TFrage& d, const std::function<void()>& aktion) {
    QTimer::singleShot(0, &d, aktion);
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, &d, [&d] {
      ADD_FAILURE() << "dialog did not close";
      d.done(-1);
    });
    notbremse.start(10000);
    d.exec();
    return d.ergebnis;
  }
};

TEST_F(FrageDialog, IsAnOnTopToolWindowOfWorkingSize) {
  TFrage d(nullptr);
  EXPECT_EQ(d.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_TRUE(d.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(d.size(), QSize(316, 90));
  EXPECT_EQ(d.windowTitle(), "Hinweis");
  for (QPushButton* k : {d.ja_knopf, d.nein_knopf, d.abbruch_knopf}) {
    // QDialog's own Enter handling must find no default button.
    EXPECT_FALSE(k->autoDefault());
    EXPECT_FALSE(k->isDefault());
    EXPECT_EQ(k->size(), QSize(80, 25));
  }
  EXPECT_EQ(d.abbruch_knopf->toolTip(), QString::fromUtf8("weiß nicht so genau"));
}

TEST_F(FrageDialog, WidthFollowsTheLongestLine) {
  TFrage d(nullptr);
  const std::pair<std::size_t, int> faelle[] = {
      {0, 316}, {42, 316}, {43, 324}, {63, 474}, {83, 624}, {84, 632}, {100, 632}, {5000, 632},
  };
  for (auto [n, breite] : faelle) {
    SCOPED_TRACE(n);
    d.zeile_1 = "kurz";
    d.zeile_2 = std::string(n, 'x');  // any of the three lines counts
    d.zeile_3 = "";
    d.show();
    EXPECT_EQ(d.size(), QSize(breite, 90));
    // The lines stretch with the form; the buttons keep their distance to the bottom.
    EXPECT_EQ(d.zeilen[1]->geometry(), QRect(60, 20, breite - 65, 13));
    EXPECT_EQ(d.strich->geometry(), QRect(4, 55, breite - 8, 2));
    EXPECT_EQ(d.ja_knopf->y(), 60);
    d.hide();
  }
  EXPECT_EQ(d.zeilen[0]->text(), "kurz");
}

// The window manager cuts a title its frame cannot hold: the dialog is at least as wide
// as its title needs, its lines, line and buttons spread with it; a short title keeps
// the width the lines give.
TEST_F(FrageDialog, WideEnoughForItsTitle) {
  TFrage d(nullptr);
  d.knopf_art = 2;
  d.zeile_1 = "kurz";
  d.setWindowTitle(QString::fromUtf8("alle Rechenterme der vierten Zeile unwiderruflich löschen"));
  d.show();
  EXPECT_GE(d.width(), titelbreite(d));
  EXPECT_GT(d.width(), 316);
  EXPECT_EQ(d.zeilen[0]->width(), d.width() - 65);
  EXPECT_EQ(d.strich->width(), d.width() - 8);
  EXPECT_EQ(d.nein_knopf->x(), d.width() / 2 + 1);
  d.hide();
  d.setWindowTitle("Termfehler");
  d.show();
  EXPECT_EQ(d.width(), 316);
}

TEST_F(FrageDialog, CentredOverTheMainWindowByOuterSizes) {
  // The second main window is narrower than the dialog by an odd amount: the half
  // rounds toward zero, not down.
  for (QRect haupt : {QRect(100, 50, 1000, 750), QRect(100, 50, 201, 51)}) {
    SCOPED_TRACE(haupt.width());
    QWidget hauptfenster;
    hauptfenster.setGeometry(haupt);
    hauptfenster.show();
    TFrage d(&hauptfenster);
    d.show();
    const QRect h = hauptfenster.frameGeometry(), f = d.frameGeometry();
    ASSERT_EQ(f.size() - d.size(), h.size() - hauptfenster.size());  // both framed alike
    const int dx = h.width() - f.width(), dy = h.height() - f.height();
    EXPECT_EQ(f.topLeft(), QPoint(h.x() + static_cast<int>(std::trunc(dx / 2.0)),
                                  h.y() + static_cast<int>(std::trunc(dy / 2.0))));
    if (haupt.width() == 201) {
      EXPECT_TRUE(dx < 0 && dx % 2 != 0);  // the case this row is for
    }
  }
}

TEST_F(FrageDialog, ButtonsPlacedByKind) {
  TFrage d(nullptr);
  struct fall {
    int knopf_art;
    int ja, nein, abbruch;  // left edges; -1: hidden
    const char* ja_text;
  };
  const fall faelle[] = {
      {1, 118, -1, -1, "&OK"},
      {2, 77, 159, -1, "&Ja"},
      {3, 36, 118, 200, "&Ja"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.knopf_art);
    d.knopf_art = f.knopf_art;
    d.show();
    EXPECT_EQ(d.ja_knopf->x(), f.ja);
    EXPECT_EQ(d.ja_knopf->text(), f.ja_text);
    EXPECT_EQ(d.nein_knopf->isVisible(), f.nein >= 0);
    if (f.nein >= 0) {
      EXPECT_EQ(d.nein_knopf->x(), f.nein);
    }
    EXPECT_EQ(d.abbruch_knopf->isVisible(), f.abbruch >= 0);
    if (f.abbruch >= 0) {
      EXPECT_EQ(d.abbruch_knopf->x(), f.abbruch);
    }
    d.hide();
  }
  // At 632 the three buttons centre on 316.
  d.zeile_1 = std::string(100, 'x');
  d.show();
  EXPECT_EQ(d.nein_knopf->x(), 276);
  EXPECT_EQ(d.ja_knopf->x(), 194);
  EXPECT_EQ(d.abbruch_knopf->x(), 358);
  d.hide();
  // Any other kind leaves the buttons as they were, also on a narrower form.
  d.knopf_art = 9;
  d.zeile_1 = "";
  d.show();
  EXPECT_EQ(d.ja_knopf->x(), 194);
  EXPECT_TRUE(d.abbruch_knopf->isVisible());
  EXPECT_EQ(d.ja_knopf->text(), "&Ja");
}

TEST_F(FrageDialog, IconBySymbolKind) {
  for (auto variante : {frage_variante::geometrie, frage_variante::rechner}) {
    TFrage d(nullptr, variante);
    for (int art = 0; art <= 5; ++art) {
      SCOPED_TRACE(art);
      d.symbol_art = art;
      d.show();
      // The calculator's copy has only the exclamation and question marks.
      const int sichtbar = (variante == frage_variante::rechner && art > 2) ? 0 : art;
      EXPECT_EQ(d.ausrufezeichen->isVisible(), sichtbar == 1);
      EXPECT_EQ(d.fragezeichen->isVisible(), sichtbar == 2);
      EXPECT_EQ(d.okzeichen->isVisible(), sichtbar == 3);
      EXPECT_EQ(d.fehlerzeichen->isVisible(), sichtbar == 4);
      d.hide();
    }
    EXPECT_FALSE(d.fehlerzeichen->pixmap().isNull());  // compiled in as a resource
  }
}

TEST_F(FrageDialog, DefaultCaptionIsBlackTheOthersGrey) {
  TFrage d(nullptr);
  d.knopf_art = 3;
  d.vorwahl = 7;  // anything but 1 and 2 makes Abbruch the default
  d.show();
  EXPECT_EQ(d.vorwahl, 3);
  auto farbe = [](QPushButton* k) { return k->palette().color(QPalette::ButtonText); };
  EXPECT_EQ(farbe(d.abbruch_knopf), QColor(0, 0, 0));
  EXPECT_EQ(farbe(d.ja_knopf), QColor(128, 128, 128));
  EXPECT_EQ(farbe(d.nein_knopf), QColor(128, 128, 128));
  d.ja_vorwahl();
  EXPECT_EQ(d.vorwahl, 1);
  EXPECT_EQ(farbe(d.ja_knopf), QColor(0, 0, 0));
  EXPECT_EQ(farbe(d.abbruch_knopf), QColor(128, 128, 128));
}

TEST_F(FrageDialog, ArrowsOnlyMoveTheDefault) {
  struct fall {
    int knopf_art, vorwahl;
    std::vector<Qt::Key> folge;
    int neue_vorwahl;
  };
  const fall faelle[] = {
      {3, 1, {Qt::Key_Right}, 2},
      {3, 2, {Qt::Key_Down}, 3},
      {3, 3, {Qt::Key_Right}, 1},
      {3, 1, {Qt::Key_Left}, 3},  // left from Ja wraps to Abbruch
      {3, 3, {Qt::Key_Up}, 2},
      {3, 2, {Qt::Key_Left}, 1},
      {3, 2, {Qt::Key_Right, Qt::Key_Right}, 1},
      {2, 1, {Qt::Key_Right}, 2},
      {2, 2, {Qt::Key_Down}, 1},
      {2, 1, {Qt::Key_Left}, 2},
      {2, 2, {Qt::Key_Up}, 1},
      {2, 3, {Qt::Key_Right}, 1},  // a default outside the pair toggles to Ja
      {1, 1, {Qt::Key_Right, Qt::Key_Left, Qt::Key_Down}, 1},
  };
  TFrage d(nullptr);
  for (const fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.knopf_art << "/" << f.vorwahl);
    d.knopf_art = f.knopf_art;
    d.vorwahl = f.vorwahl;
    int klicks = 0;
    auto verbindung = QObject::connect(d.ja_knopf, &QPushButton::clicked, [&] { ++klicks; });
    d.show();
    for (Qt::Key k : f.folge) QTest::keyClick(&d, k);
    EXPECT_EQ(d.vorwahl, f.neue_vorwahl);
    EXPECT_TRUE(d.isVisible());  // nothing pressed
    EXPECT_EQ(klicks, 0);
    QObject::disconnect(verbindung);
    d.hide();
  }
}

TEST_F(FrageDialog, KeysAnswer) {
  struct fall {
    int knopf_art, vorwahl;
    std::vector<Qt::Key> folge;
    int ergebnis;
  };
  const fall faelle[] = {
      {3, 2, {Qt::Key_Right, Qt::Key_Right, Qt::Key_Return}, 1},
      {3, 3, {Qt::Key_Return}, 3},
      {3, 1, {Qt::Key_N}, 2},
      {2, 1, {Qt::Key_Enter}, 1},  // the keypad's Enter as well
      {2, 2, {Qt::Key_Return}, 2},
      {2, 1, {Qt::Key_Escape}, 3},  // Esc presses the hidden Abbruch button
      {1, 1, {Qt::Key_Return}, 1},
      {1, 1, {Qt::Key_Escape}, 3},
      {1, 1, {Qt::Key_N}, 2},
      {1, 1, {Qt::Key_J}, 1},
      {1, 3, {Qt::Key_Return}, 3},  // OK box with default 3: Enter presses the hidden Abbruch
  };
  TFrage d(nullptr);
  for (const fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.knopf_art << "/" << f.vorwahl << "/" << f.folge.back());
    d.knopf_art = f.knopf_art;
    d.vorwahl = f.vorwahl;
    EXPECT_EQ(zeigen(d, [&] { for (Qt::Key k : f.folge) QTest::keyClick(&d, k); }), f.ergebnis);
    EXPECT_FALSE(d.isVisible());
  }
}

TEST_F(FrageDialog, KeyShowsTheButtonDownBeforeItsClick) {
  TFrage d(nullptr);
  d.knopf_art = 2;
  bool unten = false;
  EXPECT_EQ(zeigen(d,
                   [&] {
                     QTimer::singleShot(0, [&] { unten = d.nein_knopf->isDown() && d.isVisible(); });
                     QTest::keyClick(&d, Qt::Key_N);
                   }),
            2);
  EXPECT_TRUE(unten);
  EXPECT_FALSE(d.nein_knopf->isDown());
}

TEST_F(FrageDialog, EnterTwiceQuicklyPressesOnce) {
  TFrage d(nullptr);
  d.knopf_art = 3;
  d.vorwahl = 1;
  int klicks = 0;
  QObject::connect(d.ja_knopf, &QPushButton::clicked, [&] { ++klicks; });
  QObject::connect(d.nein_knopf, &QPushButton::clicked, [&] { ++klicks; });
  EXPECT_EQ(zeigen(d,
                   [&] {
                     // Arrives while the first press is still shown down.
                     QTimer::singleShot(0, [&] {
                       QTest::keyClick(&d, Qt::Key_Return);
                       QTest::keyClick(&d, Qt::Key_N);
                     });
                     QTest::keyClick(&d, Qt::Key_Return);
                   }),
            1);
  EXPECT_EQ(klicks, 1);
}

// The calculator's term field behind the dialog: what is typed while Enter still holds
// the button down reaches the field once it has the keyboard again, in its order.
TEST_F(FrageDialog, KeysTypedDuringThePressReachTheWindowBehind) {
  fenster_mit_feld hinten;
  ASSERT_TRUE(hinten.zeigen());
  QWidget& haupt = hinten.fenster;
  QLineEdit* feld = hinten.feld;
  TFrage d(&haupt, frage_variante::rechner);
  EXPECT_EQ(zeigen(d,
                   [&] {
                     d.activateWindow();
                     ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &d; }));
                     QTimer::singleShot(0, &d, [&] {
                       for (const char c : {'2', '*', '3'}) QTest::keyClick(&d, c);
                     });
                     QTest::keyClick(&d, Qt::Key_Return);
                   }),
            1);
  haupt.activateWindow();
  EXPECT_TRUE(QTest::qWaitFor([&] { return feld->text() == "2*3"; })) << feld->text().toStdString();
}

TEST_F(FrageDialog, ClickAnswersAndCloseBoxAnswers0) {
  TFrage d(nullptr);
  d.knopf_art = 3;
  EXPECT_EQ(zeigen(d, [&] { QTest::mouseClick(d.nein_knopf, Qt::LeftButton); }), 2);
  EXPECT_EQ(zeigen(d, [&] { QTest::mouseClick(d.ja_knopf, Qt::LeftButton); }), 1);
  // Shown again: the last answer is cleared, the close box gives 0.
  EXPECT_EQ(zeigen(d, [&] { d.close(); }), 0);
  EXPECT_FALSE(d.isVisible());
}

TEST_F(FrageDialog, CalculatorVariantIgnoresTheCloseBox) {
  TFrage d(nullptr, frage_variante::rechner);
  d.knopf_art = 2;
  bool noch_offen = false;
  EXPECT_EQ(zeigen(d,
                   [&] {
                     d.close();
                     noch_offen = d.isVisible();
                     QTest::keyClick(&d, Qt::Key_J);  // a button still ends it
                   }),
            1);
  EXPECT_TRUE(noch_offen);
  EXPECT_FALSE(d.isVisible());
}

// --- The message routine over the dialog -------------------------------------------------

class Hinweis : public FrageDialog {
 protected:
  void SetUp() override {
    FrageDialog::SetUp();
    klang::senke_setzen(&klang_);
  }
  void TearDown() override {
    klang::senke_setzen(nullptr);
    hinweis_ziel_setzen({});
    FrageDialog::TearDown();
  }
  klang::aufnahme klang_;
};

TEST_F(Hinweis, AnswersMappedThroughThePort) {
  TFrage d(nullptr);
  common::hinweis_dialog_einsetzen(d);
  const std::pair<Qt::Key, int> faelle[] = {
      {Qt::Key_J, hinweis_ja}, {Qt::Key_N, hinweis_nein}, {Qt::Key_Escape, hinweis_abbruch}};
  for (auto [taste, antwort] : faelle) {
    QTimer::singleShot(0, &d, [&d, taste = taste] { QTest::keyClick(&d, taste); });
    EXPECT_EQ(hinweis_zeigen(2, "a", "b", "c", "Frage", 3, 2, false), antwort);
  }
  QTimer::singleShot(0, &d, [&d] { d.close(); });
  EXPECT_EQ(hinweis_zeigen(1, "", "x", "", "Hinweis", 1, 1, false), hinweis_keine);
  EXPECT_TRUE(klang_.protokoll.empty());
}

TEST_F(Hinweis, FillsTheDialogAndPlaysTheChord) {
  TFrage d(nullptr);
  common::hinweis_dialog_einsetzen(d);
  bool gefuellt = false;
  int verschachtelt = -1;
  QTimer::singleShot(0, &d, [&] {
    gefuellt = d.windowTitle() == QString::fromUtf8("Eingabefehler") &&
               d.toolTip() == d.windowTitle() && d.zeilen[0]->text() == "" &&
               d.zeilen[1]->text() == QString::fromUtf8("Größe fehlt") &&
               d.fehlerzeichen->isVisible() && !d.nein_knopf->isVisible() && d.vorwahl == 1;
    // A second message while this one is open: nothing shown, nothing played.
    verschachtelt = hinweis_zeigen(2, "", "noch eine", "", "Frage", 2, 1, true);
    QTest::keyClick(&d, Qt::Key_Return);
  });
  EXPECT_EQ(hinweis_zeigen(4, "", "Gr\xF6\xDF" "e fehlt", "", "Eingabefehler", 1, 1, true),
            hinweis_ja);
  EXPECT_TRUE(gefuellt);
  EXPECT_EQ(verschachtelt, 0);
  const std::vector<klang::aufnahme::eintrag> erwartet = {
      {klang::aufnahme::art::abspielen, "chord.wav", 1.0}};
  EXPECT_EQ(klang_.protokoll, erwartet);
}

TEST_F(Hinweis, CalculatorRulesCutTextsTo80) {
  TFrage d(nullptr, frage_variante::rechner);
  common::hinweis_dialog_einsetzen(d, {80, false});
  int breite = 0;
  QString caption;
  QTimer::singleShot(0, &d, [&] {
    breite = d.width();
    caption = d.windowTitle();
    QTest::keyClick(&d, Qt::Key_Escape);
  });
  EXPECT_EQ(hinweis_zeigen(1, std::string(100, 'x'), "", "", std::string(90, 'c'), 1, 1, false),
            hinweis_abbruch);
  // 80 characters: 316 * 80 / 42 = 601.9, or wider where the cut caption needs it.
  EXPECT_EQ(breite, std::max(602, titelbreite(d)));
  EXPECT_EQ(caption.size(), 80);
}

// The suite's notices about its files name paths of 120 characters and more (school
// homes are deep): each is shown whole, also under the calculator's 80-character rule,
// broken only after a folder separator with the file name in one piece, and the dialog
// grows up to the screen's width and as high as its lines need. Two places (the two
// constructions) both whole.
TEST_F(Hinweis, PathsInFileNoticesAreShownWhole) {
  const std::string ordner =
      "/home/grundschule-am-see/klasse-4b/schuelerin-mit-sehr-langem-namen/Dokumente/Zanvo";
  const std::string name = "kalkulixo.pti.unlesbar-2026-12-15-012325";
  const std::string pfad = ordner + "/" + name;
  const std::string andere = ordner + "/INI/zirko.psi";
  ASSERT_GE(pfad.size(), 120u);
  struct fall {
    const char* was;
    QSize schirm;
    frage_variante variante;
    common::hinweis_regeln regeln;
  };
  const fall faelle[] = {
      {"calculator, wide screen", {1920, 1080}, frage_variante::rechner, {80, false}},
      {"calculator, small screen", {640, 480}, frage_variante::rechner, {80, false}},
      {"geometry, small screen", {500, 400}, frage_variante::geometrie, {}},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.was);
    bildschirm_groesse_setzen(f.schirm);
    TFrage d(nullptr, f.variante);
    common::hinweis_dialog_einsetzen(d, f.regeln);
    QStringList zeilen[3];
    QRect rahmen, knopf;
    QTimer::singleShot(0, &d, [&] {
      for (int i = 0; i < 3; ++i) zeilen[i] = d.zeilen[i]->text().split('\n');
      rahmen = d.geometry();
      knopf = d.ja_knopf->geometry();
      // Every line within its label.
      const QFontMetrics fm(d.zeilen[1]->font());
      for (int i = 0; i < 3; ++i)
        for (const QString& z : zeilen[i])
          EXPECT_LE(fm.horizontalAdvance(z), d.zeilen[i]->width()) << z.toStdString();
      EXPECT_GE(d.ja_knopf->y(), d.zeilen[2]->geometry().bottom()) << "the OK button covers a line";
      QTest::keyClick(&d, Qt::Key_Return);
    });
    hinweis_anfrage a{1, "Diese Konstruktion liegt jetzt hier:", pfad, "Die Konstruktion eines "
                      "anderen Fensters liegt in: " + andere, "Zwei Konstruktionen", 1, 1, false};
    a.ganze_pfade = true;
    EXPECT_EQ(hinweis_zeigen(a), hinweis_ja);
    const auto ganz = [](const QStringList& z) { return z.join("").remove(' '); };
    EXPECT_EQ(ganz(zeilen[1]), QString::fromStdString(pfad).remove(' '));
    EXPECT_EQ(ganz(zeilen[2]),
              QString::fromStdString("Die Konstruktion eines anderen Fensters liegt in: " + andere)
                  .remove(' '));
    EXPECT_TRUE(zeilen[1].back().endsWith(QString::fromStdString(name)));
    EXPECT_LE(rahmen.width(), f.schirm.width());
    EXPECT_TRUE(QRect(QPoint(0, 0), f.schirm).contains(rahmen)) << "on the screen";
    if (f.schirm.width() < 1000) {
      EXPECT_GT(zeilen[1].size(), 1) << "a path wider than the screen is broken";
    } else {
      EXPECT_EQ(zeilen[1].size(), 1) << "the dialog grows first";
    }
  }
  bildschirm_groesse_setzen(std::nullopt);
}

// A sound layer that fails when it starts a sound.
class kaputter_klang : public klang::aufnahme {
 public:
  void abspielen(const std::string&, double) override { throw std::runtime_error("kein Klang"); }
};

TEST_F(Hinweis, FailingSoundBeepsOnlyWhereTheProgramSaysSo) {
  for (bool piepen : {true, false}) {
    SCOPED_TRACE(piepen);
    kaputter_klang k;
    klang::senke_setzen(&k);
    TFrage d(nullptr);
    QTimer::singleShot(0, &d, [&d] { QTest::keyClick(&d, Qt::Key_Return); });
    EXPECT_EQ(common::hinweis_mit_dialog(d, {1, "", "x", "", "Hinweis", 1, 1, true}, {0, piepen}),
              hinweis_ja);
    EXPECT_EQ(k.protokoll.size(), piepen ? 1u : 0u);
    klang::senke_setzen(nullptr);
  }
}

TEST_F(Hinweis, GoneDialogAnswers0) {
  auto* d = new TFrage(nullptr);
  common::hinweis_dialog_einsetzen(*d);
  delete d;
  EXPECT_EQ(hinweis_zeigen(1, "", "x", "", "Hinweis", 1, 1, false), hinweis_keine);
}

TEST(FrageDialogAlias, ProgramsNameTheSharedDialog) {
  static_assert(std::is_same_v<zirko::TForm91, common::TFrage>);
  static_assert(std::is_same_v<kalkulixo::TForm91, common::TFrage>);
}

}  // namespace
