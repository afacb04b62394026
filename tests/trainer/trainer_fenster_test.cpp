// The windows around the trainer's main window: results, feedback, settings, info and
// picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QScrollBar>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <functional>

#include "layout_pruefung.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/meldungsbox.h"
#include "platform/gui/modern_knopf.h"
#include "platform/gui/sanduhr.h"
#include "platform/kern/warten.h"
#include "trainer/gui/ergebnis_fenster.h"
#include "trainer/kfx/einstellungen_fenster.h"
#include "trainer/kfx/info_fenster.h"
#include "trainer/kern/meldung.h"
#include "trainer/gui/rueckmeldung_fenster.h"

namespace {

const QRgb weiss = qRgb(255, 255, 255);

class Fenster : public ::testing::Test {
 protected:
  void SetUp() override { warten_zeitfaktor_setzen(0.02); }
  void TearDown() override { warten_zeitfaktor_setzen(1.0); }

  // Runs `aktion` once the event loop has started inside `aufruf` (a modal call); a
  // modal window still open after 10 s is closed so that a fault fails instead of
  // hanging.
  static void waehrend(const std::function<void()>& aktion, const std::function<void()>& aufruf) {
    QTimer::singleShot(0, aktion);
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [] {
      ADD_FAILURE() << "modal window did not close";
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
    });
    notbremse.start(10000);
    aufruf();
  }
};

// --- results ---------------------------------------------------------------------------------

trainer::TBestenliste liste_mit(int anzahl) {
  trainer::TBestenliste l;
  for (int i = 0; i < anzahl; ++i)
    l.eintraege[i] =
        "Spieler" + std::to_string(i) + " (P=2/S=5/A=10): 0" + std::to_string(9 - i % 10) + ":00,0";
  l.bestenzahl = anzahl;
  return l;
}

class Ergebnisse : public Fenster {
 protected:
  trainer::ergebnis_wirt wirt() {
    trainer::ergebnis_wirt w;
    w.sportler = [this] { return sportler; };
    w.bestenliste = [this] { return &liste; };
    w.rueckmeldungen_schliessen = [this] { ++geschlossen; };
    w.verschoben = [this] { ++verschoben; };
    return w;
  }

  std::array<trainer::besten_sportler, 4> sportler{};
  trainer::TBestenliste liste = liste_mit(3);
  int geschlossen = 0;
  int verschoben = 0;
};

TEST_F(Ergebnisse, TwoPlayersTwoTotalsAndTwoEmptyLabels) {
  sportler[0] = {"Ali", 754, "01:15,4"};
  sportler[1] = {"Udo", 1200, "02:00,0"};
  kfx::TForm2 f(nullptr, trainer::ergebnis_ausgabe_kfx(), wirt());
  f.show();
  EXPECT_EQ(f.windowTitle(), "Wettkampf-Ergebnisse");
  EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(f.namen[0]->text(), "Ali:  01:15,4");
  EXPECT_EQ(f.namen[1]->text(), "Udo:  02:00,0");
  EXPECT_EQ(f.namen[2]->text(), "");
  EXPECT_EQ(f.namen[3]->text(), "");
  EXPECT_EQ(geschlossen, 1);  // the feedback windows are closed
  ASSERT_EQ(f.liste->count(), 3);
  EXPECT_EQ(f.liste->item(0)->text(), QString::fromStdString(liste.eintraege[0]));
  EXPECT_EQ(f.liste->selectionMode(), QAbstractItemView::ExtendedSelection);
  EXPECT_EQ(f.ende_knopf->text(), QString::fromUtf8("schli&e\xC3\x9F"
                                                    "en"));
  EXPECT_EQ(f.ende_knopf->farbe_gedrueckt(), QColor(149, 149, 149));  // the trainer look
}

TEST_F(Ergebnisse, PlayerOneAlwaysAndAShownListRefills) {
  kfx::TForm2 f(nullptr, {}, wirt());
  f.show();
  EXPECT_EQ(f.namen[0]->text(), ":  ");  // player 1 even without a name
  liste = liste_mit(5);
  f.bestenliste_auffrischen();
  EXPECT_EQ(f.liste->count(), 5);
  f.hide();
  liste = liste_mit(1);
  f.bestenliste_auffrischen();  // hidden: the next show fills it
  EXPECT_EQ(f.liste->count(), 5);
}

// The stripes go on below the last row, in the row colours, and selected rows take the
// edition's colour.
TEST_F(Ergebnisse, StripesBelowTheLastRowAndTheSelectionColour) {
  for (const trainer::ergebnis_ausgabe& ausgabe :
       {trainer::ergebnis_ausgabe_kfx(), trainer::ergebnis_ausgabe_kfxminis()}) {
    kfx::TForm2 f(nullptr, ausgabe, wirt());
    f.resize(ausgabe.client + QSize(0, 200));
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    f.liste->item(1)->setSelected(true);
    const QImage bild = f.liste->viewport()->grab().toImage();
    const int x = bild.width() - 5;
    EXPECT_EQ(bild.pixel(x, 13 * 0 + 6), trainer::zeile_gerade.rgb());
    EXPECT_EQ(bild.pixel(x, 13 * 1 + 6), ausgabe.auswahlfarbe.rgb());
    EXPECT_EQ(bild.pixel(x, 13 * 2 + 6), trainer::zeile_gerade.rgb());
    // Three entries; below them the pattern continues with rows 3, 4, 5 ...
    ASSERT_GT(bild.height(), 13 * 8);
    for (int zeile = 3; zeile < 8; ++zeile)
      EXPECT_EQ(bild.pixel(x, 13 * zeile + 6), trainer::ergebnis_liste::zeilenfarbe(zeile).rgb())
          << zeile;
    // The text starts 2 pixels from the left.
    auto dunkel = [&](int xx, int y) { return qGray(bild.pixel(xx, y)) < 128; };
    bool text = false;
    for (int y = 0; y < 13 && !text; ++y)
      for (int xx = 2; xx < 6 && !text; ++xx) text = dunkel(xx, y);
    EXPECT_TRUE(text);
    for (int y = 0; y < 13; ++y) EXPECT_FALSE(dunkel(0, y) || dunkel(1, y));
  }
}

TEST_F(Ergebnisse, StripesFollowTheTopRowWhenScrolled) {
  liste = liste_mit(20);
  kfx::TForm2 f(nullptr, {}, wirt());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  f.liste->scrollToBottom();
  QApplication::processEvents();
  const int oben = f.liste->indexAt(QPoint(0, 0)).row();
  ASSERT_GT(oben, 0);
  const QImage bild = f.liste->viewport()->grab().toImage();
  // The rightmost column: the longest row keeps its air there, so no glyph is hit.
  const int x = bild.width() - 2;
  for (int k = 0; k < bild.height() / 13; ++k)
    EXPECT_EQ(bild.pixel(x, 13 * k + 6), trainer::ergebnis_liste::zeilenfarbe(oben + k).rgb()) << k;
}

// The longest texts the window can show: four players with 20-character names (the name
// field's limit) and long totals, and a full best list of the longest lines. No total is
// cut, and every row of the list shows its last digit, beside the scroll bar.
TEST_F(Ergebnisse, LongestNamesAndRowsAreNotCut) {
  const char* namen[] = {"\xC4ltestes-\xDC" "berlanges-", "WWWWWWWWWWWWWWWWWWWW",
                         "Maximilian-Mustermann", "MMMMMMMMMMMMMMMMMMMM"};
  for (int i = 0; i < 4; ++i)
    sportler[static_cast<std::size_t>(i)] = {std::string(namen[i]).substr(0, 20), 35999,
                                             "59:59,9"};
  for (int i = 0; i < trainer::besten_hoechstzahl; ++i)
    liste.eintraege[static_cast<std::size_t>(i)] = trainer::bestenzeile(
        sportler[static_cast<std::size_t>(i % 4)], {8, 10, 99, true});
  liste.bestenzahl = trainer::besten_hoechstzahl;
  for (const trainer::ergebnis_ausgabe& ausgabe :
       {trainer::ergebnis_ausgabe_kfx(), trainer::ergebnis_ausgabe_kfxminis()}) {
    SCOPED_TRACE(ausgabe.caption);
    kfx::TForm2 f(nullptr, ausgabe, wirt());
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    if (const char* ort = std::getenv("ZANVO_BILDER"))
      f.grab().save(QString(ort) + "/ergebnisse_" + QString::number(ausgabe.client.width()) +
                    ".png");
    const auto probleme = layout_pruefung::probleme(f);
    EXPECT_TRUE(probleme.empty()) << layout_pruefung::als_text(probleme);
    ASSERT_TRUE(f.liste->verticalScrollBar()->isVisible());
    const QFontMetrics fm(f.liste->font());
    for (int i = 0; i < f.liste->count(); ++i) {
      const QString zeile = f.liste->item(i)->text();
      EXPECT_LE(fm.horizontalAdvance(zeile) + 2, f.liste->viewport()->width())
          << zeile.toStdString();
    }
  }
}

TEST_F(Ergebnisse, ListFollowsTheWindowAndTheButtonItsCorner) {
  kfx::TForm2 f(nullptr, {}, wirt());
  f.show();
  const QRect liste_vorher = f.liste->geometry();
  const QPoint knopf_vorher = f.ende_knopf->pos();
  f.resize(f.size() + QSize(200, 400));
  QApplication::processEvents();
  EXPECT_EQ(f.liste->geometry(), liste_vorher.adjusted(0, 0, 200, 400));
  EXPECT_EQ(f.ende_knopf->pos(), knopf_vorher + QPoint(200, 400));
  EXPECT_EQ(f.width() - f.ende_knopf->geometry().right(), 5);
}

TEST_F(Ergebnisse, MovingIsReportedAndEscPressesTheButton) {
  kfx::TForm2 f(nullptr, {}, wirt());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  verschoben = 0;
  f.move(f.pos() + QPoint(30, 20));
  EXPECT_TRUE(QTest::qWaitFor([&] { return verschoben >= 1; }));

  // Looked at inside the 200 ms wait, while the button is shown down.
  bool war_unten = false;
  QTimer::singleShot(0, &f, [&] { war_unten = f.ende_knopf->isDown(); });
  bool unten_beim_klick = true;
  QObject::connect(f.ende_knopf, &QPushButton::clicked,
                   [&] { unten_beim_klick = f.ende_knopf->isDown(); });
  QTest::keyClick(f.liste, Qt::Key_Escape);
  EXPECT_FALSE(f.isVisible());
  EXPECT_TRUE(war_unten);
  EXPECT_FALSE(unten_beim_klick);
}

// The window answers Esc only: a click on its button leaves the keyboard where it was, and
// a Space typed afterwards presses nothing.
TEST_F(Ergebnisse, TheButtonTakesNoKeyboardFocus) {
  kfx::TForm2 f(nullptr, {}, wirt());
  f.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.liste->setFocus();
  QTest::keyClick(f.liste, Qt::Key_Tab);
  EXPECT_NE(QApplication::focusWidget(), f.ende_knopf);
  QTest::mousePress(f.ende_knopf, Qt::LeftButton);
  EXPECT_NE(QApplication::focusWidget(), f.ende_knopf);
  QTest::mouseRelease(f.ende_knopf, Qt::LeftButton);
  EXPECT_FALSE(f.isVisible());
}

// --- feedback windows ------------------------------------------------------------------------

TEST_F(Fenster, FeedbackWindowsLookAndTexts) {
  kfx::TForm10 falsch(trainer::rueckmeldung_falsch_kfx());
  kfx::TForm11 richtig(trainer::rueckmeldung_richtig_kfx());
  const Qt::WindowFlags rahmenlos = Qt::Tool | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint;
  EXPECT_EQ(falsch.windowFlags() & rahmenlos, rahmenlos);
  EXPECT_EQ(falsch.size(), QSize(321, 85));
  EXPECT_EQ(richtig.size(), QSize(332, 68));
  EXPECT_EQ(falsch.meldung.size(), 4u);
  EXPECT_EQ(richtig.meldung.size(), 2u);
  EXPECT_FALSE(falsch.Image1->pixmap().isNull());
  EXPECT_FALSE(falsch.Timer1->isActive());  // off until shown
  richtig.zeile_setzen(2, "       Rechenk\xFCnstler.");
  EXPECT_EQ(richtig.zeile(2), "       Rechenk\xFCnstler.");  // leading blanks kept
  richtig.zeile_setzen(3, "gibt es nicht");
  EXPECT_EQ(richtig.zeile(3), "");
  for (QLabel* z : falsch.meldung) EXPECT_TRUE(z->alignment() & Qt::AlignHCenter);
}

TEST_F(Fenster, FeedbackTimerRunsOnlyWhileVisibleAndClosesTheWindow) {
  kfx::TForm11 richtig(trainer::rueckmeldung_richtig_kfx());
  richtig.zeigen(6000);
  EXPECT_TRUE(richtig.isVisible());
  EXPECT_TRUE(richtig.Timer1->isActive());
  EXPECT_EQ(richtig.Timer1->interval(), 6000);
  richtig.hide();
  EXPECT_FALSE(richtig.Timer1->isActive());

  richtig.zeigen(30);  // a shortened interval
  EXPECT_TRUE(QTest::qWaitFor([&] { return !richtig.isVisible(); }, 5000));
  EXPECT_FALSE(richtig.Timer1->isActive());
}

TEST_F(Fenster, FeedbackClosesOnKeysAndPresses) {
  kfx::TForm10 falsch(trainer::rueckmeldung_falsch_kfx());
  kfx::TForm11 richtig(trainer::rueckmeldung_richtig_kfx());

  falsch.zeigen(30000);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&falsch));
  QTest::keyClick(&falsch, Qt::Key_A);
  EXPECT_FALSE(falsch.isVisible());
  EXPECT_FALSE(falsch.Timer1->isActive());

  for (QWidget* ziel :
       std::initializer_list<QWidget*>{falsch.meldung[2], falsch.panel1, falsch.Image1}) {
    falsch.zeigen(30000);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&falsch));
    QTest::mousePress(ziel, Qt::RightButton, {}, QPoint(3, 3));
    EXPECT_FALSE(falsch.isVisible()) << ziel->objectName().toStdString();
  }

  // The right-answer window's icon does not take part.
  richtig.zeigen(6000);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&richtig));
  QTest::mousePress(richtig.Image1, Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_TRUE(richtig.isVisible());
  QTest::mousePress(richtig.meldung[0], Qt::LeftButton, {}, QPoint(3, 3));
  EXPECT_FALSE(richtig.isVisible());
}

// --- settings ------------------------------------------------------------------------------

class Einstellungen : public Fenster {
 protected:
  kfx::kfx_einheit einheit;
  int ergebnisse = 0;
  int verschoben = 0;
  kfx::einstellungen_wirt wirt() {
    return {[this] { ++ergebnisse; }, [this] { ++verschoben; }};
  }
};

TEST_F(Einstellungen, ControlsInToggleOrder) {
  einheit.tempo = {55, 77};
  kfx::TForm4 f(nullptr, einheit, wirt());
  EXPECT_EQ(f.windowTitle(), "Quizzano");
  EXPECT_EQ(einheit.tempo, (trainer::lauf_tempo{100, 1500}));
  const char* namen[] = {"plus_knopf",    "minus_knopf",    "mal_knopf",      "div_knopf",
                         "prozent_knopf", "einheit_knopf",  "flaechen_knopf", "kuerzen_knopf",
                         "klammer_knopf", "lingleich_knopf"};
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(f.sportart_knoepfe[i]->objectName(), namen[i]);
    EXPECT_EQ(f.sportart_knoepfe[i]->size(), QSize(36, 36));
    EXPECT_TRUE(f.sportart_knoepfe[i]->isCheckable());
  }
  // Captions follow the kind, not the place (flaechen sits at 6, kuerzen at 7).
  EXPECT_EQ(f.sportart_knoepfe[6]->text(), QString::fromUtf8("m\xC2\xB2"));
  EXPECT_EQ(f.sportart_knoepfe[7]->text(), QString::fromUtf8("\xC2\xBD"));
  EXPECT_EQ(f.sportart_knoepfe[9]->text(), "x=");
  // Four to a row.
  EXPECT_EQ(f.sportart_knoepfe[4]->x(), f.sportart_knoepfe[0]->x());
  EXPECT_GT(f.sportart_knoepfe[4]->y(), f.sportart_knoepfe[3]->y());
  EXPECT_EQ(f.raum_knoepfe[0]->text(), QString::fromLatin1(trainer::sportplatz_daten(1).text));
  EXPECT_EQ(f.raum_knoepfe[7]->text(), QString::fromUtf8("Br\xC3\xBC"
                                                         "che"));
  EXPECT_EQ(f.s_schwierig->minimum(), 1);
  EXPECT_EQ(f.s_schwierig->maximum(), 10);
  EXPECT_EQ(f.auf_zahl->minimum(), 5);
  EXPECT_EQ(f.auf_zahl->maximum(), 99);

  // Several kinds at once; the down states come back in the toggle order.
  f.sportart_knoepfe[1]->click();
  f.sportart_knoepfe[9]->click();
  f.sportart_knoepfe[1]->click();
  f.sportart_knoepfe[0]->click();
  std::array<bool, 10> erwartet{};
  erwartet[0] = erwartet[9] = true;
  EXPECT_EQ(f.sportarten_gedrueckt(), erwartet);

  f.raum_waehlen(7);
  EXPECT_EQ(f.raum_index(), 7);
  f.raum_waehlen(-1);
  EXPECT_EQ(f.raum_index(), -1);
}

TEST_F(Einstellungen, KindCheckThroughTheWindow) {
  trainer::meldung_aufnahme aufnahme;
  kfx::TForm4 f(nullptr, einheit, wirt());
  f.sportarten_setzen({});
  EXPECT_FALSE(f.sportart_pruefen());
  ASSERT_EQ(aufnahme.protokoll.size(), 1u);
  EXPECT_EQ(aufnahme.protokoll[0].caption, " Fehlende Eingabe");
  std::array<bool, 10> gedrueckt{};
  gedrueckt[7] = true;  // kuerzen
  f.sportarten_setzen(gedrueckt);
  EXPECT_TRUE(f.sportart_pruefen());
  EXPECT_EQ(einheit.vorgaben.schalter, gedrueckt);
}

TEST_F(Einstellungen, ShowActivateAndDeactivate) {
  einheit.vorgaben.schwierigkeit = 3;
  einheit.vorgaben.runden = 12;
  kfx::TForm4 f(nullptr, einheit, wirt());
  f.show();
  EXPECT_EQ(f.s_schwierig->value(), 3);
  EXPECT_EQ(f.s_anzeige->text(), "3");
  EXPECT_EQ(f.auf_zahl->palette().color(QPalette::Base), Qt::white);
  for (modern_knopf* k : f.sportart_knoepfe)
    EXPECT_EQ(k->farbe_gedrueckt(), QColor(0xD2, 0xE0, 0xE8));
  EXPECT_EQ(f.findChild<QGroupBox*>("zahlen_raum")->title(), "Sportplatz");

  // Moving the track bar shows the value at once; the run takes it on activation.
  f.s_schwierig->setValue(8);
  EXPECT_EQ(f.s_anzeige->text(), "8");
  EXPECT_EQ(einheit.vorgaben.schwierigkeit, 3);
  einheit.vorgaben.runden = 20;
  f.FormActivate();
  EXPECT_EQ(einheit.vorgaben.schwierigkeit, 8);
  EXPECT_EQ(einheit.tempo, trainer::tempo_fuer(8));
  EXPECT_EQ(f.auf_zahl->value(), 20);

  f.auf_zahl->setValue(42);
  f.FormDeactivate();
  EXPECT_EQ(einheit.vorgaben.runden, 42);
}

TEST_F(Einstellungen, CloseBoxIgnoredRightPressShowsResults) {
  kfx::TForm4 f(nullptr, einheit, wirt());
  f.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
  // The close box, Alt+F4 and close() alike.
  ASSERT_TRUE(f.windowHandle());
  EXPECT_FALSE(f.windowHandle()->close());
  EXPECT_FALSE(f.close());
  EXPECT_TRUE(f.isVisible());

  QTest::mousePress(&f, Qt::RightButton, {}, QPoint(260, 192));  // the window itself
  EXPECT_EQ(ergebnisse, 1);
  QTest::mousePress(f.gegenwind_label, Qt::RightButton, {}, QPoint(2, 2));
  EXPECT_EQ(ergebnisse, 2);
  QTest::mousePress(&f, Qt::LeftButton, {}, QPoint(260, 192));
  EXPECT_EQ(ergebnisse, 2);

  verschoben = 0;
  f.move(f.pos() + QPoint(10, 0));
  EXPECT_TRUE(QTest::qWaitFor([&] { return verschoben >= 1; }));

  // The program itself closes it at its end.
  f.programmende_schliessen();
  EXPECT_FALSE(f.isVisible());
  f.show();
  EXPECT_FALSE(f.close());
}

// Activation passing between the program's windows runs the handlers; Esc hands the
// activation back to the main window.
TEST_F(Einstellungen, ActivationBetweenTheWindowsAndEsc) {
  einheit.vorgaben.runden = 33;
  QWidget haupt;
  haupt.resize(100, 100);
  haupt.show();
  haupt.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&haupt));
  kfx::TForm4 f(&haupt, einheit, wirt());
  f.show();
  f.activateWindow();
  // The handlers follow the window system's notice, which may come a little later.
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.aktivierung().ist_aktiv(); }));
  EXPECT_EQ(f.auf_zahl->value(), 33);
  f.auf_zahl->setValue(44);
  QTest::keyClick(f.s_schwierig, Qt::Key_Escape);
  ASSERT_TRUE(QTest::qWaitFor([&] { return !f.aktivierung().ist_aktiv(); }));
  EXPECT_EQ(QApplication::activeWindow(), &haupt);
  EXPECT_EQ(einheit.vorgaben.runden, 44);
  EXPECT_TRUE(f.isVisible());
}

// Every control is reached with Tab, in the order the window reads: the ten kinds row by
// row, the range, the difficulty, the rounds; Backtab goes back. Space switches the kind
// that has the focus; inside the kinds the arrow keys move the focus, inside the range
// they choose.
TEST_F(Einstellungen, EveryControlByKeyboard) {
  kfx::TForm4 f(nullptr, einheit, wirt());
  f.sportarten_setzen({});
  f.raum_waehlen(2);
  f.show();
  QApplication::setActiveWindow(&f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  const auto taste = [](Qt::Key k, Qt::KeyboardModifiers mod = {}) {
    QWidget* ziel = QApplication::focusWidget();
    if (!ziel) {
      ADD_FAILURE() << "no control has the focus";
      return;
    }
    QTest::keyClick(ziel, k, mod);
  };

  std::vector<QWidget*> erwartet(f.sportart_knoepfe.begin(), f.sportart_knoepfe.end());
  erwartet.push_back(f.raum_knoepfe[2]);  // the chosen range stands for its group
  erwartet.push_back(f.s_schwierig);
  erwartet.push_back(f.auf_zahl);
  f.sportart_knoepfe[0]->setFocus(Qt::TabFocusReason);
  std::vector<QWidget*> erreicht;
  for (std::size_t i = 0; i < erwartet.size(); ++i) {
    erreicht.push_back(QApplication::focusWidget());
    taste(Qt::Key_Tab);
  }
  EXPECT_EQ(erreicht, erwartet);
  EXPECT_EQ(QApplication::focusWidget(), f.sportart_knoepfe[0]) << "Tab goes round";
  taste(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(QApplication::focusWidget(), f.auf_zahl);

  // Space on each kind switches it on, and again off.
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(i);
    f.sportart_knoepfe[i]->setFocus(Qt::TabFocusReason);
    taste(Qt::Key_Space);
    EXPECT_TRUE(f.sportart_knoepfe[i]->isChecked());
    taste(Qt::Key_Space);
    EXPECT_FALSE(f.sportart_knoepfe[i]->isChecked());
  }

  // Arrows inside the kinds: right and left along a row, down and up between rows.
  f.sportart_knoepfe[0]->setFocus(Qt::TabFocusReason);
  taste(Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), f.sportart_knoepfe[1]);
  taste(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), f.sportart_knoepfe[5]);
  taste(Qt::Key_Left);
  EXPECT_EQ(QApplication::focusWidget(), f.sportart_knoepfe[4]);
  taste(Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), f.sportart_knoepfe[0]);
  EXPECT_EQ(f.sportarten_gedrueckt(), (std::array<bool, 10>{})) << "an arrow switched a kind";

  // Arrows inside the range choose; the difficulty and the rounds take theirs too.
  f.raum_knoepfe[2]->setFocus(Qt::TabFocusReason);
  taste(Qt::Key_Down);
  EXPECT_EQ(f.raum_index(), 3);
  taste(Qt::Key_Up);
  taste(Qt::Key_Up);
  EXPECT_EQ(f.raum_index(), 1);
  f.s_schwierig->setValue(4);
  f.s_schwierig->setFocus(Qt::TabFocusReason);
  taste(Qt::Key_Right);
  EXPECT_EQ(f.s_anzeige->text(), "5");
  f.auf_zahl->setValue(10);
  f.auf_zahl->setFocus(Qt::TabFocusReason);
  taste(Qt::Key_Up);
  EXPECT_EQ(f.auf_zahl->value(), 11);
}

TEST_F(Einstellungen, RoundsFieldColouredWhileFocused) {
  QWidget haupt;
  kfx::TForm4 f(&haupt, einheit, wirt());
  f.show();
  QApplication::setActiveWindow(&f);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.auf_zahl->setFocus();
  EXPECT_TRUE(QTest::qWaitFor([&] { return f.auf_zahl->hasFocus(); }));
  EXPECT_EQ(f.auf_zahl->palette().color(QPalette::Base), QColor(0xDB, 0xFD, 0xFC));
  f.s_schwierig->setFocus();
  EXPECT_EQ(f.auf_zahl->palette().color(QPalette::Base), Qt::white);
}

TEST_F(Einstellungen, BedienungFreigebenEnablesTheRoundsFieldToo) {
  kfx::TForm4 f(nullptr, einheit, wirt());
  for (QWidget* w :
       std::initializer_list<QWidget*>{f.zahlen_raum, f.s_schwierig, f.rechen_modus, f.auf_zahl})
    w->setEnabled(false);
  trainer::lauf_zustand z;
  z.lauf_aktiv = true;
  kfx::bedienung_freigeben(z, f, {}, false);
  for (QWidget* w :
       std::initializer_list<QWidget*>{f.zahlen_raum, f.s_schwierig, f.rechen_modus, f.auf_zahl})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_FALSE(z.lauf_aktiv);
}

// --- info and picture ------------------------------------------------------------------------

TEST_F(Fenster, InfoShowsVersionAndClosesOnAnyKey) {
  kfx::TForm87 bild;
  kfx::TForm9 info(nullptr, &bild);
  info.show();
  EXPECT_EQ(info.windowTitle(), "Info");
  EXPECT_EQ(info.Label6->text(), "1.3.6/10.12.2023");
  EXPECT_EQ(info.Label6->toolTip(), "1.3.6.8 vom 10.12.2023");
  EXPECT_EQ(info.autor_1->palette().color(QPalette::WindowText), QColor(Qt::gray));
  EXPECT_EQ(info.ok_knopf->farbe_gedrueckt(), QColor(149, 149, 149));
  QTest::keyClick(&info, Qt::Key_X);
  EXPECT_FALSE(info.isVisible());
  info.show();
  info.ok_knopf->click();
  EXPECT_FALSE(info.isVisible());
}

TEST_F(Fenster, AClickOnInfoOpensThePictureModally) {
  kfx::TForm87 bild;
  kfx::TForm9 info(nullptr, &bild);
  info.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
  EXPECT_EQ(bild.size(), QSize(115, 142));
  EXPECT_FALSE(bild.Image1->pixmap().isNull());
  bool war_modal = false, war_davor = false;
  waehrend(
      [&] {
        war_modal = bild.isVisible() && QApplication::activeModalWidget() == &bild;
        // In front of the always-on-top info window that opened it.
        war_davor = bild.windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
                    bild.windowHandle()->transientParent() == info.windowHandle();
        QTest::mouseClick(bild.Image1, Qt::LeftButton, {}, QPoint(10, 10));  // closes it
      },
      [&] { QTest::mouseClick(info.autor_2, Qt::LeftButton, {}, QPoint(2, 2)); });
  EXPECT_TRUE(war_modal);
  EXPECT_TRUE(war_davor);
  EXPECT_FALSE(bild.isVisible());

  // Any key closes the picture as well; closing the info closes an open picture.
  waehrend([&] { QTest::keyClick(&bild, Qt::Key_Space); }, [&] { info.FormClick(); });
  EXPECT_FALSE(bild.isVisible());
  bild.show();
  info.close();
  EXPECT_FALSE(bild.isVisible());
}

TEST_F(Fenster, VersionLabelStepsAsideForItsMessage) {
  meldungsbox_aufnahme aufnahme;
  kfx::TForm9 info;
  info.move(300, 300);
  info.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
  const QPoint ort = info.pos();
  QTest::mouseClick(info.Label6, Qt::LeftButton, {}, QPoint(2, 2));
  QTest::mouseClick(info.Label6, Qt::RightButton, {}, QPoint(2, 2));
  QTest::mouseClick(info.Label2, Qt::LeftButton, {}, QPoint(2, 2));
  ASSERT_EQ(aufnahme.protokoll.size(), 3u);
  EXPECT_EQ(aufnahme.protokoll[0].text, kfx::kontakt_text());
  EXPECT_EQ(aufnahme.protokoll[1].text, kfx::tester_dank_text());
  EXPECT_EQ(aufnahme.protokoll[2].caption, " kleines Dankesch\xF6n");
  EXPECT_EQ(info.pos(), ort);  // back where it was
  EXPECT_TRUE(info.isVisible());
}

TEST_F(Fenster, VersionBoxSeesTheWindowMovedAside) {
  kfx::TForm9 info;
  info.move(300, 300);
  info.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
  const QPoint ort = info.pos();
  QPoint waehrenddessen;
  // A real message box: look at the window while it is open, then answer it.
  waehrend(
      [&] {
        waehrenddessen = info.pos();
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
      },
      [&] { info.versionClick(false); });
  EXPECT_EQ(waehrenddessen, ort + QPoint(-70, -60));
  EXPECT_EQ(info.pos(), ort);
}

TEST_F(Fenster, WebLabelOpensTheAddressWithTheWaitCursor) {
  QUrl geoeffnet;
  int tiefe = 0;
  kfx::TForm9::link_oeffner_setzen([&](const QUrl& url) {
    geoeffnet = url;
    tiefe = sanduhr::tiefe();
    return false;  // a failure: nothing happens
  });
  kfx::TForm9 info;
  info.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&info));
  QTest::mouseClick(info.Label5, Qt::LeftButton, {}, QPoint(2, 2));
  kfx::TForm9::link_oeffner_setzen({});
  EXPECT_EQ(geoeffnet, QUrl(kfx::verlag_webadresse));
  EXPECT_EQ(geoeffnet.scheme(), "https");
  EXPECT_EQ(tiefe, 1);
  EXPECT_EQ(sanduhr::tiefe(), 0);
  EXPECT_TRUE(info.isVisible());
}

}  // namespace
