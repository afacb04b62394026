/*
 * A Google Test suite for the trainer's notice and question dialogs under Qt. The fixture builds
 * one dialog of each kind and installs both as the targets of the module-level calls
 * `meldung_zeigen` and `frage_stellen`. The static tests check the fixed layout, button placement
 * per button kind, texts, colours and the button look. The interactive tests go through
 * `mit_aktion`: it queues the test's action on a zero-delay timer, makes the blocking call, and
 * the action runs from the event loop that is active while that call waits. The last tests send
 * save notices and long file paths through the same dialogs.
 */
#include "trainer/gui/hinweis_dialog.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStringList>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "platform/gui/bildschirm.h"
#include "platform/gui/modern_knopf.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/warten.h"
#include "tests/support/fenster_mit_feld.h"
#include "trainer/gui/bestenliste_sanduhr.h"

namespace {

using trainer::dialog_art;
using trainer::hinweis_dialog;

// Each test gets freshly built dialogs. Tests that keep state in module-level targets must clear
// or reset that state themselves.
class HinweisDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    // The wait time factor is lowered for every test and set back to 1.0 in TearDown, so tests
    // outside this fixture still see the default factor.
    warten_zeitfaktor_setzen(0.02);
    meldung = std::make_unique<kfx::TForm91>(dialog_art::meldung);
    frage = std::make_unique<kfx::TForm92>(dialog_art::frage);
    // The dialogs must exist before they are installed. The call takes references to objects owned
    // by the unique_ptrs below, and PortRoutesByKindAndSurvivesAGoneDialog deliberately destroys
    // one of them while it is still installed.
    trainer::dialoge_einsetzen(*meldung, *frage);
  }
  void TearDown() override {
    // Runs before the fixture's dialogs are destroyed with the fixture object.
    trainer::meldung_ziel_setzen({});
    warten_zeitfaktor_setzen(1.0);
  }

  // Runs `aufruf` (a call through the port); `aktion` starts once dialog `d` is open. A
  // dialog still open after 10 s is ended so that a fault fails instead of hanging.
  static int mit_aktion(hinweis_dialog& d, const std::function<void()>& aktion,
                        const std::function<int()>& aufruf) {
    // A timer with delay 0 fires only once an event loop processes events, which here means during
    // `aufruf`. That is why the action can expect the dialog to be visible. Using `d` as context
    // drops the callback if the dialog is destroyed first.
    QTimer::singleShot(0, &d, [&d, aktion] {
      EXPECT_TRUE(d.isVisible());
      aktion();
    });
    // The timer lives on the stack only until `aufruf` returns. If the action fails to close the
    // dialog, `done(0)` ends the wait after 10000 ms and the test records a failure instead of
    // hanging.
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, &d, [&d] {
      ADD_FAILURE() << "dialog did not close";
      d.done(0);
    });
    notbremse.start(10000);
    return aufruf();
  }

  std::unique_ptr<hinweis_dialog> meldung, frage;
};

// Both kinds share one geometry except the button row: y 61 for the notice and y 58 for the
// question. The expected x values 60, 142 and 224 step by the button width 82, which is the layout
// before any `fuellen` call.
TEST_F(HinweisDialog, LayoutOfBothDialogs) {
  for (hinweis_dialog* d : {meldung.get(), frage.get()}) {
    SCOPED_TRACE(d->art() == dialog_art::meldung ? "notice" : "question");
    EXPECT_EQ(d->windowFlags() & Qt::WindowType_Mask, Qt::Tool);
    EXPECT_TRUE(d->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(d->font().family(), "Tahoma");  // the font table stands in for it
    EXPECT_EQ(d->size(), QSize(372, 90));
    EXPECT_EQ(d->windowTitle(), "Hinweis");
    EXPECT_EQ(d->Image1->pos(), QPoint(12, 12));
    EXPECT_FALSE(d->Image1->pixmap().isNull());
    EXPECT_EQ(d->zeile_1->geometry(), QRect(60, 20, 292, 13));
    EXPECT_EQ(d->zeile_2->geometry(), QRect(60, 36, 292, 13));
    EXPECT_TRUE(d->zeile_1->alignment() & Qt::AlignHCenter);
    const int y = d->art() == dialog_art::meldung ? 61 : 58;
    EXPECT_EQ(d->ja_knopf->geometry(), QRect(60, y, 82, 25));
    EXPECT_EQ(d->nein_knopf->geometry(), QRect(142, y, 82, 25));
    EXPECT_EQ(d->abbruch_knopf->geometry(), QRect(224, y, 82, 25));
    // No button is a default or auto-default button, so Enter is not taken by a focused button.
    // KeysAndClicksAnswer relies on this: Enter follows `vorwahl` even when pressed at the Nein
    // button.
    for (QPushButton* k : {static_cast<QPushButton*>(d->ja_knopf),
                           static_cast<QPushButton*>(d->nein_knopf),
                           static_cast<QPushButton*>(d->abbruch_knopf)}) {
      EXPECT_FALSE(k->autoDefault());
      EXPECT_FALSE(k->isDefault());
    }
    EXPECT_EQ(d->ja_knopf->text(), "&Ja");
    EXPECT_EQ(d->abbruch_knopf->toolTip(), QString::fromUtf8("weiß nicht so genau"));
    EXPECT_EQ(d->nein_knopf->toolTip(), "Frage wird mit Nein beantwortet");
  }
  // Two different icons.
  EXPECT_NE(meldung->Image1->pixmap().toImage(), frage->Image1->pixmap().toImage());
}

TEST_F(HinweisDialog, ButtonsPlacedByKindInBothEditions) {
  trainer::dialog_ausgabe kinder;
  kinder.caption = "HINWEIS";
  kinder.ja_text = "&JA";
  kinder.nein_text = "&NEIN";
  kinder.abbruch_text = "&ABBRUCH";
  kinder.aussehen_einmal = true;
  kinder.lage = trainer::ja_lage::kinder;
  kinder.client = {600, 120};
  // The children's settings replace the caption, the button texts and the client size, so this
  // dialog is 600 wide instead of 372.
  hinweis_dialog klein(dialog_art::frage, kinder);
  EXPECT_EQ(klein.size(), QSize(600, 120));
  EXPECT_EQ(klein.windowTitle(), "HINWEIS");

  struct fall {
    hinweis_dialog* d;
    int knopf_art;
    int ja, nein, abbruch;  // left edges; -1 hidden
    const char* ja_text;
  };
  // Worked offsets: on a 372-wide dialog, one button sits at (372-82)/2 = 145. Three buttons start
  // at 145-83 = 62 and step 84, giving 146 and 230. On the 600-wide children's dialog, kind 2
  // starts at 300-84 = 216, so Nein starts exactly at the centre, 300.
  const fall faelle[] = {
      {meldung.get(), 1, 145, -1, -1, "O&K"},  // (372 - 82) div 2
      {meldung.get(), 2, 103, 187, -1, "&Ja"},  // 372 div 2 - 82 - 1
      {meldung.get(), 3, 62, 146, 230, "&Ja"},  // (372 - 82) div 2 - 82 - 1
      {&klein, 1, 259, -1, -1, "O&K"},
      {&klein, 2, 216, 300, -1, "&JA"},         // 600 div 2 - 82 - 2
      {&klein, 3, 173, 257, 341, "&JA"},        // 600 div 2 - 41 - 82 - 4
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(testing::Message() << f.d->width() << " kind " << f.knopf_art);
    f.d->fuellen("a", "b", "c", f.knopf_art, 1);
    EXPECT_EQ(f.d->ja_knopf->x(), f.ja);
    EXPECT_EQ(f.d->ja_knopf->text(), f.ja_text);
    EXPECT_FALSE(f.d->ja_knopf->isHidden());
    EXPECT_EQ(f.d->nein_knopf->isHidden(), f.nein < 0);
    if (f.nein >= 0) {
      EXPECT_EQ(f.d->nein_knopf->x(), f.nein);
    }
    EXPECT_EQ(f.d->abbruch_knopf->isHidden(), f.abbruch < 0);
    if (f.abbruch >= 0) {
      EXPECT_EQ(f.d->abbruch_knopf->x(), f.abbruch);
    }
  }
  // Any other kind leaves the buttons as they are, captions included.
  meldung->fuellen("a", "b", "c", 1, 1);
  // Kind 0 follows a kind-1 call, so the check proves the earlier state survives unchanged.
  meldung->fuellen("a", "b", "c", 0, 1);
  EXPECT_EQ(meldung->ja_knopf->text(), "O&K");
  EXPECT_EQ(meldung->ja_knopf->x(), 145);
  EXPECT_TRUE(meldung->nein_knopf->isHidden());
}

TEST_F(HinweisDialog, TextsCaptionAndColours) {
  meldung->fuellen(std::string(70, 'x'), "zwei \xFC", "Runde f\xFCr Anna", 3, 1);
  EXPECT_EQ(meldung->zeile_1->text(), QString(60, 'x'));
  EXPECT_EQ(meldung->zeile_2->text(), QString::fromUtf8("zwei ü"));
  EXPECT_EQ(meldung->windowTitle(), QString::fromUtf8("Runde für Anna"));
  // The caption doubles as the dialog's tooltip.
  EXPECT_EQ(meldung->toolTip(), meldung->windowTitle());

  const QColor schwarz(0, 0, 0), grau(0x80, 0x80, 0x80);
  struct fall {
    int vorwahl;
    QColor ja, nein, abbruch;
  };
  // Preselection 1 or 2 greys the other two buttons. Preselection 3 and the out-of-range 0 leave
  // all three black, yet `vorwahl` still stores the value as given.
  const fall faelle[] = {
      {1, schwarz, grau, grau},
      {2, grau, schwarz, grau},
      {3, schwarz, schwarz, schwarz},
      {0, schwarz, schwarz, schwarz},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.vorwahl);
    meldung->fuellen("a", "", "c", 3, f.vorwahl);
    EXPECT_EQ(meldung->vorwahl, f.vorwahl);
    EXPECT_EQ(meldung->ja_knopf->schriftfarbe(), f.ja);
    EXPECT_EQ(meldung->nein_knopf->schriftfarbe(), f.nein);
    EXPECT_EQ(meldung->abbruch_knopf->schriftfarbe(), f.abbruch);
  }
}

// Each case goes through `meldung_zeigen` or `frage_stellen` and compares the returned number. The
// case names pair Enter or a Ja/OK click with 6, Nein with 7 and Esc or Abbruch with 2. Enter
// answers by preselection, even when that button is hidden or focus is elsewhere.
TEST_F(HinweisDialog, KeysAndClicksAnswer) {
  struct fall {
    const char* name;
    dialog_art art;
    int knopf_art, vorwahl;
    std::function<void(hinweis_dialog&)> aktion;
    int antwort;
  };
  const auto taste = [](Qt::Key k) {
    return [k](hinweis_dialog& d) { QTest::keyClick(&d, k); };
  };
  const fall faelle[] = {
      {"(1,1) Enter", dialog_art::meldung, 1, 1, taste(Qt::Key_Return), 6},
      {"(1,1) keypad Enter", dialog_art::meldung, 1, 1, taste(Qt::Key_Enter), 6},
      {"(1,1) Esc", dialog_art::meldung, 1, 1, taste(Qt::Key_Escape), 2},
      {"(1,1) click O&K", dialog_art::meldung, 1, 1,
       [](hinweis_dialog& d) { QTest::mouseClick(d.ja_knopf, Qt::LeftButton); }, 6},
      {"(2,2) Enter", dialog_art::frage, 2, 2, taste(Qt::Key_Return), 7},
      {"(2,2) Esc with Abbruch hidden", dialog_art::frage, 2, 2, taste(Qt::Key_Escape), 2},
      {"(2,1) Enter", dialog_art::frage, 2, 1, taste(Qt::Key_Return), 6},
      {"(3,3) Enter answers Nein", dialog_art::frage, 3, 3, taste(Qt::Key_Return), 7},
      {"(3,1) click Abbruch", dialog_art::frage, 3, 1,
       [](hinweis_dialog& d) { QTest::mouseClick(d.abbruch_knopf, Qt::LeftButton); }, 2},
      {"(3,1) click Nein", dialog_art::frage, 3, 1,
       [](hinweis_dialog& d) { QTest::mouseClick(d.nein_knopf, Qt::LeftButton); }, 7},
      {"(1,2) Enter presses the hidden Nein", dialog_art::meldung, 1, 2,
       taste(Qt::Key_Return), 7},
      {"Enter at a button follows vorwahl", dialog_art::frage, 3, 1,
       [](hinweis_dialog& d) { QTest::keyClick(d.nein_knopf, Qt::Key_Return); }, 6},
      {"other keys do nothing", dialog_art::frage, 3, 1,
       [](hinweis_dialog& d) {
         // None of these keys may answer or close the dialog. Esc then ends the case so the
         // emergency timer is not needed.
         for (Qt::Key k : {Qt::Key_Space, Qt::Key_J, Qt::Key_N, Qt::Key_Tab, Qt::Key_Right})
           QTest::keyClick(&d, k);
         EXPECT_TRUE(d.isVisible());
         QTest::keyClick(&d, Qt::Key_Escape);
       },
       2},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    // Both dialogs are reused across all cases, so each case must leave its dialog hidden; the
    // check after the call asserts this.
    hinweis_dialog& d = f.art == dialog_art::meldung ? *meldung : *frage;
    const int antwort = mit_aktion(
        d, [&] { f.aktion(d); },
        [&] {
          return f.art == dialog_art::meldung
                     ? trainer::meldung_zeigen("z1", "z2", "Titel", f.knopf_art, f.vorwahl)
                     : trainer::frage_stellen("z1", "z2", "Titel", f.knopf_art, f.vorwahl);
        });
    EXPECT_EQ(antwort, f.antwort);
    EXPECT_FALSE(d.isVisible());
  }
}

// Enter on a notice and the next answer typed at once, while OK is still shown down:
// the digits reach the window behind once it has the keyboard again.
TEST_F(HinweisDialog, DigitsTypedDuringEntersPressReachTheWindowBehind) {
  // A separate top-level window with a line edit stands behind the dialog. It must really be
  // shown, or the keyboard-focus checks below would mean nothing.
  fenster_mit_feld hinten;
  ASSERT_TRUE(hinten.zeigen());
  QWidget& haupt = hinten.fenster;
  QLineEdit* antwort = hinten.feld;
  for (hinweis_dialog* d : {meldung.get(), frage.get()}) {
    SCOPED_TRACE(d->art() == dialog_art::meldung ? "notice" : "question");
    antwort->clear();
    const int a = mit_aktion(
        *d,
        [d] {
          d->activateWindow();
          ASSERT_TRUE(QTest::qWaitFor([d] { return QApplication::activeWindow() == d; }));
          // The digits are queued before Enter is sent, so they are delivered only after the Enter
          // press has been handled. By then the dialog is closing, and the test expects them in
          // the line edit once the window behind is activated.
          QTimer::singleShot(0, d, [d] {
            for (const Qt::Key k : {Qt::Key_4, Qt::Key_2}) QTest::keyClick(d, k);
          });
          QTest::keyClick(d, Qt::Key_Return);
        },
        [d] {
          return d->art() == dialog_art::meldung ? trainer::meldung_zeigen("z1", "", "x", 1, 1)
                                                 : trainer::frage_stellen("z1", "", "x", 2, 1);
        });
    EXPECT_EQ(a, 6);
    haupt.activateWindow();  // as the run does at its next tick
    EXPECT_TRUE(QTest::qWaitFor([&] { return antwort->text() == "42"; }))
        << antwort->text().toStdString();
  }
}

// The question refuses `close()` and ignores `reject()`. It then ends normally by Enter with
// preselection 1, which answers 6.
TEST_F(HinweisDialog, CloseBoxAndRejectDoNothing) {
  bool noch_offen = false;
  int zweite = -1;
  const int antwort = mit_aktion(
      *frage,
      [&] {
        EXPECT_FALSE(frage->close());
        frage->reject();
        // Lets any close queued by `reject()` take effect before visibility is sampled.
        QCoreApplication::processEvents();
        noch_offen = frage->isVisible();
        // A second call while it is open shows nothing and answers Abbruch.
        zweite = trainer::frage_stellen("noch", "einmal", "x", 2, 1);
        QTest::keyClick(frage.get(), Qt::Key_Return);
      },
      [] { return trainer::frage_stellen("z1", "", "Ende", 2, 1); });
  EXPECT_TRUE(noch_offen);
  EXPECT_EQ(zweite, 2);
  EXPECT_EQ(antwort, 6);
  EXPECT_EQ(frage->zeile_1->text(), "z1");  // the second call changed nothing
}

// In the default mode the button colours are set at every show. With `aussehen_einmal` they are
// set once, at construction.
TEST_F(HinweisDialog, ButtonLookAtShowOrOnceAtCreation) {
  const QColor flaeche(230, 230, 230), hot(186, 207, 220);
  EXPECT_NE(meldung->ja_knopf->hotfarbe(), hot);  // not before the first show
  meldung->show();
  for (modern_knopf* k : {meldung->ja_knopf, meldung->nein_knopf, meldung->abbruch_knopf}) {
    EXPECT_EQ(k->farbe(), flaeche);
    EXPECT_EQ(k->farbe_gedrueckt(), QColor(149, 149, 149));
    EXPECT_EQ(k->schattenfarbe(), QColor(128, 128, 128));
    EXPECT_EQ(k->hotfarbe(), hot);
  }
  meldung->hide();
  // Shown again, the look comes back even when something changed it.
  meldung->ja_knopf->hotfarbe_setzen(QColor(Qt::red));
  meldung->show();
  EXPECT_EQ(meldung->ja_knopf->hotfarbe(), hot);
  meldung->hide();

  trainer::dialog_ausgabe einmal;
  einmal.aussehen_einmal = true;
  // This dialog is built with `aussehen_einmal`, so its colours are already in place before any
  // show.
  hinweis_dialog d(dialog_art::meldung, einmal);
  EXPECT_EQ(d.ja_knopf->hotfarbe(), hot);  // at creation
  d.ja_knopf->hotfarbe_setzen(QColor(Qt::red));
  d.show();
  EXPECT_EQ(d.ja_knopf->hotfarbe(), QColor(Qt::red));  // not again at show
}

// A notice call fills only the notice dialog. Once the question dialog is destroyed,
// `frage_stellen` and `dialog_antwort` return 2 without showing anything.
TEST_F(HinweisDialog, PortRoutesByKindAndSurvivesAGoneDialog) {
  const int a = mit_aktion(
      *meldung, [&] { QTest::keyClick(meldung.get(), Qt::Key_Return); },
      [] { return trainer::meldung_zeigen("m", "", "M", 1, 1); });
  EXPECT_EQ(a, 6);
  EXPECT_EQ(meldung->zeile_1->text(), "m");
  EXPECT_EQ(frage->zeile_1->text(), "");

  frage.reset();
  EXPECT_EQ(trainer::frage_stellen("f", "", "F", 2, 1), 2);
  EXPECT_EQ(trainer::dialog_antwort(0), 2);
  EXPECT_EQ(trainer::dialog_antwort(3), 2);
}

}  // namespace

namespace {

// The suite's save notices reach the trainers' notice dialog with their own caption. The
// children's edition writes them all in capitals as all its texts, caption and lines,
// except the names of folders and files, which name other files in other letters.
TEST_F(HinweisDialog, SaveNoticesKeepTheirCaption) {
  trainer::dialog_ausgabe kinder;
  kinder.titel_gross = true;
  hinweis_dialog kinder_meldung(dialog_art::meldung, kinder);
  hinweis_dialog kinder_frage(dialog_art::frage, kinder);
  struct art {
    std::function<void()> melden;
    const char* titel;
    const char* zeile_1;
    const char* zeile_2;
    const char* titel_gross;
    const char* zeile_1_gross;
  };
  const art arten[] = {
      {[] { unlesbar_beiseite_melden("/d/kfx.ini", "/d/Mein Ordner/kfx.ini.unlesbar-1"); },
       "Datei-Lesefehler", "kfx.ini war nicht lesbar und liegt jetzt hier:",
       "/d/Mein Ordner/kfx.ini.unlesbar-1", "DATEI-LESEFEHLER",
       "kfx.ini WAR NICHT LESBAR UND LIEGT JETZT HIER:"},
      {[] { ausweichordner_melden("/h/.cache/Zanvo/temp-d/Eigene Dateien"); }, "Speichern",
       "Die Daten liegen nicht im Datenverzeichnis, sondern in:",
       "/h/.cache/Zanvo/temp-d/Eigene Dateien", "SPEICHERN",
       "DIE DATEN LIEGEN NICHT IM DATENVERZEICHNIS, SONDERN IN:"},
      {[] {
         speicher_meldungen_sammeln zusammen;
         nicht_gespeichert_melden("/d/Zanvo/kfxminis.ini");
         nicht_gespeichert_melden("/d/Zanvo/bestenminis.dat");
       },
       "Speichern", "Nicht gespeichert: kfxminis.ini, bestenminis.dat", "/d/Zanvo", "SPEICHERN",
       "NICHT GESPEICHERT: kfxminis.ini, bestenminis.dat"},
  };
  struct ausgabe {
    hinweis_dialog* meldung;
    hinweis_dialog* frage;
    bool gross;
  };
  const ausgabe ausgaben[] = {{meldung.get(), frage.get(), false},
                              {&kinder_meldung, &kinder_frage, true}};
  for (const ausgabe& d : ausgaben) {
    for (const art& a : arten) {
      SCOPED_TRACE(std::string(a.titel_gross) + (d.gross ? " in capitals" : ""));
      // Each case resets the collected save notices and points the port at the current edition's
      // dialogs before sending its notice.
      speicher_meldungen_zuruecksetzen();
      trainer::dialoge_einsetzen(*d.meldung, *d.frage);
      // The notices return nothing, so `aufruf` returns 0 and the result is ignored. The action
      // closes the notice with `ja_click`.
      mit_aktion(
          *d.meldung, [&] { d.meldung->ja_click(); },
          [&] {
            a.melden();
            return 0;
          });
      EXPECT_EQ(d.meldung->windowTitle(), QString(d.gross ? a.titel_gross : a.titel));
      EXPECT_EQ(d.meldung->zeile_1->text(), QString(d.gross ? a.zeile_1_gross : a.zeile_1));
      EXPECT_EQ(d.meldung->zeile_2->text(), QString(a.zeile_2));
    }
  }
  // Clears the save-notice target and state before `kinder_meldung` and `kinder_frage` go out of
  // scope.
  speicher_meldung_ziel_setzen({});
  speicher_meldungen_zuruecksetzen();
}

// A notice about a file in a deep school home: its path (over 120 characters) stands whole
// in the notice, broken only after folder separators, with the file name in one piece; the
// notice grows up to the screen's width and as high as its lines need, and lies on the
// screen.
TEST_F(HinweisDialog, PathsInFileNoticesAreShownWhole) {
  const std::string ordner =
      "/home/grundschule-am-see/klasse-4b/schuelerin-mit-sehr-langem-namen/Dokumente/Zanvo";
  const std::string name = "besten.dat.unlesbar-2026-12-15-012325";
  ASSERT_GE((ordner + "/" + name).size(), 120u);
  // The screen size is overridden per case and cleared with `nullopt` at the end. A 1920 width
  // should show the path on one line; a 640 width must break it.
  for (const QSize schirm : {QSize(1920, 1080), QSize(640, 480)}) {
    SCOPED_TRACE(schirm.width());
    bildschirm_groesse_setzen(schirm);
    speicher_meldungen_zuruecksetzen();
    QStringList zeile_2;
    QRect ort;
    int knopf_y = 0, zeilen_unten = 0;
    mit_aktion(
        *meldung,
        [&] {
          zeile_2 = meldung->zeile_2->text().split('\n');
          ort = meldung->geometry();
          knopf_y = meldung->ja_knopf->y();
          zeilen_unten = meldung->zeile_2->geometry().bottom();
          const QFontMetrics fm(meldung->zeile_2->font());
          for (const QString& z : zeile_2)
            EXPECT_LE(fm.horizontalAdvance(z), meldung->zeile_2->width()) << z.toStdString();
          meldung->ja_click();
        },
        [&] {
          unlesbar_beiseite_melden(ordner + "/besten.dat", ordner + "/" + name);
          return 0;
        });
    // Joining the pieces gives back the full path, so wrapping inserts newlines and drops nothing.
    // The last piece ends with the unbroken file name.
    EXPECT_EQ(zeile_2.join("").toStdString(), ordner + "/" + name);
    EXPECT_TRUE(zeile_2.back().endsWith(QString::fromStdString(name)));
    EXPECT_EQ(zeile_2.size() > 1, schirm.width() < 1000);
    // The button row must start below the text lines, and the whole window must lie inside the
    // screen rectangle.
    EXPECT_GT(knopf_y, zeilen_unten) << "the button covers the path";
    EXPECT_TRUE(QRect(QPoint(0, 0), schirm).contains(ort)) << "off the screen";
  }
  bildschirm_groesse_setzen(std::nullopt);
  speicher_meldungen_zuruecksetzen();
}

}  // namespace
