// The children's edition under the offscreen platform: the command line, the caption,
// the name filter, the placement, the secondary windows and the announcements of the
// main window's buttons, with all the program's windows as the main block makes them.
#include "trainer/kfxminis/hauptfenster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "layout_pruefung.h"
#include "programm_fenster_abgleich.h"
#include "platform/gui/bildschirm.h"
#include "platform/kern/klang.h"
#include "platform/gui/meldungsbox.h"
#include "platform/gui/modern_knopf.h"
#include "platform/kern/ordner.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/sprache.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"
#include "trainer/kfxminis/programm.h"
#include "trainer/kern/antwort.h"
#include "trainer/kern/aufgaben_minis.h"
#include "trainer/kern/antwort_eingabe.h"
#include "trainer/gui/hinweis_dialog.h"
#include "trainer/kern/lauf_minis.h"
#include "trainer/kern/lauf_schritte.h"
#include "trainer/kern/meldung.h"
#include "trainer/kern/rueckmeldung_ton.h"
#include "tests/support/fenster_auf_bildschirm.h"

namespace fs = std::filesystem;

namespace {

const QSize bildschirm{1920, 1080};

// --- pure parts -----------------------------------------------------------------------------

TEST(MinisKommandozeile, VolumeAndIniFolder) {
  struct fall {
    std::vector<std::string> argumente;
    int laut;
  };
  const std::vector<fall> faelle = {
      {{"/LAUT=12"}, 5}, {{"/laut=x"}, 5}, {{"/LAUT=0"}, 0}, {{}, 2},
      {{"/Laut=10"}, 10}, {{"/LAUT=-1"}, 5}, {{"/LAUT="}, 5}, {{"x/LAUT=3"}, 2},
  };
  for (const fall& f : faelle)
    EXPECT_EQ(kfxminis::laut_lesen(parameter_lesen(f.argumente)), f.laut)
        << (f.argumente.empty() ? "" : f.argumente[0]);
  EXPECT_EQ(parameter_lesen({"/ini=C:\\Daten\\"}).ini_ordner, "C:\\Daten");
  EXPECT_EQ(parameter_lesen({"/INI=C:\\Daten"}).ini_ordner, "C:\\Daten");
  EXPECT_EQ(kfxminis::laut_faktor(2), 13106);
}

TEST(MinisTitel, PersonalLines) {
  EXPECT_EQ(kfxminis::titel_mit_hinweisen("KLASSE 2B", ""), "QUIZZANO FOR KIDS / KLASSE 2B");
  EXPECT_EQ(kfxminis::titel_mit_hinweisen("", "SCHULE"), "QUIZZANO FOR KIDS / SCHULE");
  EXPECT_EQ(kfxminis::titel_mit_hinweisen("KLASSE 2B", "SCHULE"),
            "QUIZZANO FOR KIDS / KLASSE 2B / SCHULE");
  EXPECT_EQ(kfxminis::titel_mit_hinweisen("", ""), "QUIZZANO FOR KIDS");
}

TEST(MinisAnordnung, TheTableOnAFullHdScreen) {
  const kfxminis::fenster_anordnung a = kfxminis::fenster_anordnen(bildschirm);
  EXPECT_EQ(a.haupt, QRect(741, 190, 638, 700));
  EXPECT_EQ(a.ergebnis, QRect(229, 190 + 260 + 40, 500, 180));
  EXPECT_EQ(a.ergebnis_max, QSize(900, 980));
  EXPECT_EQ(a.rechner, QRect(405, 430, 328, 155));
  EXPECT_EQ(a.einstellungen, QRect(463, 190, 270, 210));
  EXPECT_EQ(a.info, QRect(741 + 202, 190 + 263, 233, 173));
  EXPECT_EQ(a.falsch, QRect(741 + 69 + 210, 190 + 268 + 200, 500, 164));
  EXPECT_EQ(a.richtig, QRect(741 + 59 + 210, 190 + 294 + 200, 520, 112));
  EXPECT_EQ(a.bild, QRect(741 - 76, 190 + 34, 791, 632));
  EXPECT_EQ(a.meldung, QRect(741 + 19, 190 + 290, 600, 120));
  EXPECT_EQ(a.personalisierung.topLeft(), a.info.topLeft() + QPoint(-40, 60));
  // A small screen: the left windows never go past its left edge.
  const kfxminis::fenster_anordnung k = kfxminis::fenster_anordnen({800, 600});
  EXPECT_EQ(k.ergebnis.x(), 0);
  EXPECT_GE(k.einstellungen.x(), 0);
}

// The settings window never covers the main window's left column (the players' names, the
// speech switch and the buttons): beside it where the screen has room for both (960 x 540
// is 1920 x 1080 at 200 %), else right of that column.
TEST(MinisAnordnung, TheSettingsWindowLeavesTheLeftColumnInSight) {
  const int spalte_rechts = 4 + 112;
  for (const QSize schirm :
       {QSize(1920, 1080), QSize(1024, 600), QSize(960, 540), QSize(683, 384), QSize(640, 360)}) {
    SCOPED_TRACE(std::to_string(schirm.width()) + "x" + std::to_string(schirm.height()));
    const kfxminis::fenster_anordnung a = kfxminis::fenster_anordnen(schirm);
    const bool nebeneinander = schirm.width() >= 270 + 8 + 638 + 8;
    if (nebeneinander) {
      EXPECT_LE(a.einstellungen.right() + 8, a.haupt.left());
      EXPECT_LE(a.haupt.right() + 8, schirm.width());
    } else {
      EXPECT_GT(a.einstellungen.left(), a.haupt.left() + spalte_rechts);
    }
    EXPECT_GE(a.einstellungen.left(), 0);
  }
}

// --- the program ------------------------------------------------------------------------------

class Minis : public ::testing::Test {
 protected:
  void SetUp() override {
    warten_zeitfaktor_setzen(0.02);
    std::string muster = (fs::temp_directory_path() / "minis-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    wurzel = muster;
    ordner_wurzeln_setzen(wurzel + "/Dokumente", wurzel + "/cache");
    bildschirm_groesse_setzen(bildschirm);
    klang::senke_setzen(&klaenge);
    sprache::sprecher_setzen(&sprecher);
  }
  void TearDown() override {
    p.reset();
    sprache::sprecher_setzen(nullptr);
    klang::senke_setzen(nullptr);
    bildschirm_groesse_setzen(std::nullopt);
    ordner_wurzeln_setzen("", "");
    warten_zeitfaktor_setzen(1.0);
    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }
  void starten() {
    p = std::make_unique<kfxminis::programm>(std::vector<std::string>{"/INI=" + wurzel + "/ini"});
    fs::create_directories(wurzel + "/ini");
    p->form1.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p->form1));
    p->form1.einheit().vorgaben.sprache = true;
  }

  // Started, with one player, addition on the first range, five rounds.
  kfxminis::TForm1& bereit_zum_lauf() {
    starten();
    kfxminis::TForm1& f = p->form1;
    f.namen[0]->setText("ANNA");
    f.namen[1]->clear();
    p->form4.sportart_knoepfe[0]->setChecked(true);
    p->form4.raum_waehlen(0);
    p->form4.auf_zahl->setValue(5);
    return f;
  }
  // Presses Start; a run still going after 20 s is aborted so that a fault fails instead
  // of hanging.
  void starten_mit_notbremse() {
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [&] {
      ADD_FAILURE() << "the run did not end";
      trainer::abbruch(p->form1.daten().zustand);
    });
    notbremse.start(20000);
    p->form1.rechnen_knopf->click();
  }

  std::string wurzel;
  klang::aufnahme klaenge;
  sprache::aufnahme sprecher;
  std::unique_ptr<kfxminis::programm> p;
};

void fenster_pruefen(QWidget& w, const std::string& wie, std::vector<std::string>& aus,
                     const layout_pruefung::optionen& o = {}) {
  for (std::string& z : layout_pruefung::gezeigt_pruefen(w, wie, o)) aus.push_back(std::move(z));
}

// The widest of the task lines the run can show in the FALSCH window (line 3).
std::string breiteste_aufgabe(const QFont& schrift) {
  std::string breiteste;
  const QFontMetrics fm(schrift);
  for (int platz = 1; platz <= 8; ++platz)
    for (int art = 1; art <= 4; ++art)
      for (int i = 0; i < 300; ++i) {
        const std::string t = kfxminis::aufgabe_erzeugen(platz, art).aufgabe.zeile_mitte;
        if (fm.horizontalAdvance(aus_1252(t)) > fm.horizontalAdvance(aus_1252(breiteste)))
          breiteste = t;
      }
  return breiteste;
}

// Every window the program makes is in the list the x11 scenario over every window
// follows: a new window cannot go unchecked there.
TEST_F(Minis, EveryWindowIsInTheScenariosList) {
  starten();
  EXPECT_EQ(programm_fenster::abgleichen(
                programm_fenster::kfxminis,
                {{"form1", &p->form1}, {"form2", &p->form2}, {"form3", &p->form3},
                 {"form4", &p->form4}, {"form87", &p->form87}, {"form9", &p->form9},
                 {"form10", &p->form10}, {"form11", &p->form11}, {"form97", &p->form97},
                 {"form91", &p->form91}, {"form92", &p->form92}}),
            "");
}

TEST_F(Minis, EveryWindowShowsItsLongestTextsWhole) {
  starten();
  std::vector<std::string> probleme;
  fenster_pruefen(p->form1, "start", probleme);
  fenster_pruefen(p->form4, "settings", probleme);
  fenster_pruefen(p->form3, "calculator", probleme);
  fenster_pruefen(p->form9, "info", probleme);
  p->form9.hide();
  fenster_pruefen(p->form97, "personalisation", probleme);
  p->form97.hide();

  // The feedback windows have no title bar.
  layout_pruefung::optionen ohne_titel;
  ohne_titel.titel_pruefen = false;
  const std::string aufgabe = breiteste_aufgabe(p->form10.meldung[2]->font());
  // Open long enough to be looked at.
  p->form10.Timer1->setInterval(60000);
  p->form11.Timer1->setInterval(60000);
  for (const char* tadel : kfxminis::tadeltexte) {
    p->form10.zeile_setzen(1, tadel);
    p->form10.zeile_setzen(2, kfxminis::richtiges_ergebnis_text);
    p->form10.zeile_setzen(3, aufgabe);
    p->form10.zeile_setzen(4, "-100");
    fenster_pruefen(p->form10, tadel, probleme, ohne_titel);
    p->form10.hide();
  }
  for (const auto& lob : kfxminis::lobtexte) {
    p->form11.zeile_setzen(1, lob.zeile_1);
    p->form11.zeile_setzen(2, lob.zeile_2);
    fenster_pruefen(p->form11, lob.zeile_1, probleme, ohne_titel);
    p->form11.hide();
  }

  // Every notice and question of the edition.
  struct dialog_text {
    trainer::hinweis_dialog* dialog;
    std::string z1, z2, caption;
    int knoepfe;
  };
  const std::vector<dialog_text> dialoge = {
      {&p->form91, kfxminis::keine_sportart_zeile, "", kfxminis::keine_sportart_caption, 1},
      {&p->form91, "MACH' DICH F\xDCR DIE RUNDE BEREIT -", "ES GEHT GLEICH LOS!",
       trainer::runden_caption(99, "WWWWWWWWWWWWWWWWWWWW", ". RUNDE F\xDCR "), 1},
      {&p->form91, "DU HAST DEN WETTKAMPF UNTERBROCHEN - ", "DIE UHR L\xC4UFT ABER WEITER!",
       "RUNDE WURDE UNTERBROCHEN", 1},
      {&p->form91, "MINDESTENS EINEN SPORTLERNAMEN ANGEBEN!", "", "NAMEN DER SPORTLER", 1},
      {&p->form91, "DRUCKER IST NOCH BESCH\xC4" "FTIGT - BITTE WARTEN!", "",
       "AUSDRUCK ABWARTEN ...", 1},
      {&p->form91, "DRUCKEN IST NICHT M\xD6GLICH!", "", "DRUCKFEHLER", 1},
      {&p->form91, "DER AUSDRUCK IST FEHLGESCHLAGEN!", "", "DRUCKFEHLER", 1},
      {&p->form92, "WILLST DU SCHON AUFGEBEN?", "", "WETTKAMPF ABBRECHEN", 2},
      {&p->form92, "PROGRAMM BEENDEN?", "", "PROGRAMMENDE QUIZZANO FOR KIDS", 2},
  };
  for (const dialog_text& d : dialoge) {
    d.dialog->fuellen(d.z1, d.z2, d.caption, d.knoepfe, 1);
    fenster_pruefen(*d.dialog, d.z1, probleme);
    // The lines are centred over the buttons, in the middle of the dialog.
    for (QLabel* z : {d.dialog->zeile_1, d.dialog->zeile_2}) {
      const int mitte = z->x() + z->width() / 2;
      EXPECT_NEAR(mitte, d.dialog->width() / 2, 25) << d.z1;
    }
    d.dialog->hide();
  }
  EXPECT_TRUE(probleme.empty()) << layout_pruefung::als_text(probleme);
}

// The best list is read while the main window is made, before the notice dialog exists:
// the notice of a list that could not be read waits for the first show.
TEST_F(Minis, AnUnreadableBestListIsToldOnceTheWindowShows) {
  const std::string ini = wurzel + "/ini";
  fs::create_directories(ini);
  // A file whose reading fails with an input/output error, as on a failing disk.
  fs::create_symlink("/proc/self/mem", ini + "/bestenminis.dat");
  speicher_meldungen_zuruecksetzen();
  p = std::make_unique<kfxminis::programm>(std::vector<std::string>{"/INI=" + ini});
  trainer::meldung_aufnahme meldungen;
  p->form1.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&p->form1));
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  const trainer::meldung_anfrage& m = meldungen.protokoll[0];
  EXPECT_EQ(m.caption, "DATEI-LESEFEHLER");
  EXPECT_EQ(m.zeile_1, "bestenminis.dat WAR NICHT LESBAR UND LIEGT JETZT HIER:");
  EXPECT_EQ(m.zeile_2.rfind(ini + "/bestenminis.dat.unlesbar-", 0), 0u) << m.zeile_2;
  speicher_meldungen_zuruecksetzen();
}

TEST_F(Minis, StartLayoutAndCaption) {
  starten();
  EXPECT_EQ(p->form1.size(), QSize(638, 700));
  EXPECT_EQ(p->form1.ok_knopf->geometry(), QRect(4, 611, 112, 66));
  EXPECT_EQ(p->form1.rechnen_knopf->geometry(), QRect(4, 341, 112, 52));
  EXPECT_EQ(p->form1.daten().bahnhoehe, 669);
  EXPECT_EQ(p->form1.laut(), 2);
  EXPECT_EQ(p->form1.windowTitle(), "QUIZZANO FOR KIDS");
  EXPECT_TRUE(p->form4.isVisible());
  EXPECT_EQ(p->form1.namen[0]->text(), "ANNA");
  EXPECT_EQ(p->form1.fuss->panel_text(0), "ZEIT:  ");
}

TEST_F(Minis, NameFilter) {
  starten();
  QLineEdit* feld = p->form1.namen[1];
  feld->setFocus();
  feld->clear();
  QTest::keyClicks(feld, "anna 1");
  EXPECT_EQ(feld->text(), "ANNA 1");
  for (const auto& [taste, text] : {std::pair{Qt::Key_Adiaeresis, QString(QChar(0xE4))},
                                    std::pair{Qt::Key_5, QString("5")}}) {
    QKeyEvent ereignis(QEvent::KeyPress, taste, Qt::NoModifier, text);
    QApplication::sendEvent(feld, &ereignis);
  }
  EXPECT_EQ(feld->text(), "ANNA 1");
}

// The filter judges typed characters only: the editing and moving keys keep their ways
// (X11 gives Delete the character 0x7F and Tab "\t", which the filter must not see).
TEST_F(Minis, NameFieldsKeepTheirEditingKeys) {
  starten();
  kfxminis::TForm1& f = p->form1;
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  QLineEdit* eins = f.namen[0];
  QLineEdit* zwei = f.namen[1];
  eins->setText("ANNA");
  zwei->clear();
  eins->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return eins->hasFocus(); }));
  const auto taste = [](Qt::Key k, const QString& text, Qt::KeyboardModifiers mod = {}) {
    QWidget* ziel = QApplication::focusWidget();
    ASSERT_NE(ziel, nullptr);
    QKeyEvent runter(QEvent::KeyPress, k, mod, text);
    QApplication::sendEvent(ziel, &runter);
    QKeyEvent hoch(QEvent::KeyRelease, k, mod, text);
    QApplication::sendEvent(ziel, &hoch);
  };
  taste(Qt::Key_End, "");
  taste(Qt::Key_Left, "");
  taste(Qt::Key_Left, "");
  taste(Qt::Key_Delete, QString(QChar(0x7F)));
  taste(Qt::Key_Backspace, "\b");
  taste(Qt::Key_X, "x");
  taste(Qt::Key_Tab, "\t");
  taste(Qt::Key_B, "b");
  EXPECT_EQ(eins->text(), "AXA");
  EXPECT_EQ(zwei->text(), "B");

  // Backtab goes back; Home, Ctrl+A (select all) and a typed letter replace the name.
  taste(Qt::Key_Backtab, "", Qt::ShiftModifier);
  EXPECT_TRUE(eins->hasFocus());
  taste(Qt::Key_A, QString(QChar(0x01)), Qt::ControlModifier);
  taste(Qt::Key_U, "u");
  EXPECT_EQ(eins->text(), "U");
  taste(Qt::Key_Home, "");
  taste(Qt::Key_O, "o");
  EXPECT_EQ(eins->text(), "OU");
}

TEST_F(Minis, PersonalisationKeepsOrTakesTheLines) {
  starten();
  kfxminis::TTrainervorgaben& v = p->form1.einheit().vorgaben;
  v.hinweis_1 = "KLASSE 2B";
  v.hinweis_2 = "";
  QTimer::singleShot(0, [this] {
    p->form97.name_1->setText("ANDERS");
    p->form97.abbruch_knopf->click();
  });
  p->form97.exec();
  EXPECT_EQ(v.hinweis_1, "KLASSE 2B");

  p->form4.zahlen_raum->setEnabled(false);
  QTimer::singleShot(0, [this] {
    p->form97.name_2->setText("SCHULE");
    p->form97.ok_knopf->click();
  });
  p->form97.exec();
  EXPECT_EQ(v.hinweis_2, "SCHULE");
  EXPECT_EQ(p->form1.windowTitle(), "QUIZZANO FOR KIDS / KLASSE 2B / SCHULE");
  EXPECT_TRUE(p->form4.zahlen_raum->isEnabled());
}

// A point of the window on no control.
QPoint freier_punkt(const QWidget& w) {
  for (int y = 2; y < w.height(); y += 3)
    for (int x = 2; x < w.width(); x += 3)
      if (!w.childAt(x, y)) return {x, y};
  ADD_FAILURE() << "no free spot";
  return {};
}

// A right press opens "Personalisierung" (main window) or the results (settings window)
// only on a free spot of the window, not when a button ignores it and Qt passes it on.
TEST_F(Minis, RightPressOnlyOnAFreeSpot) {
  starten();
  p->form2.hide();
  struct fall {
    QWidget* ziel;
    QPoint ort;
    bool personalisierung, ergebnisse;
  };
  const fall faelle[] = {
      {p->form1.ende_knopf, {5, 5}, false, false},
      {p->form1.trainings_knopf, {5, 5}, false, false},
      {&p->form1, freier_punkt(p->form1), true, false},
      {p->form4.sportart_knoepfe[0], {5, 5}, false, false},
      {&p->form4, freier_punkt(p->form4), false, true},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.ziel->objectName().toStdString());
    bool personalisierung = false;
    QTimer::singleShot(0, [&] {
      if (!p->form97.isVisible()) return;
      personalisierung = true;
      p->form97.abbruch_knopf->click();
    });
    QTest::mousePress(f.ziel, Qt::RightButton, {}, f.ort);
    QTest::mouseRelease(f.ziel, Qt::RightButton, {}, f.ort);
    QCoreApplication::processEvents();
    EXPECT_EQ(personalisierung, f.personalisierung);
    EXPECT_EQ(p->form2.isVisible(), f.ergebnisse);
    p->form2.hide();
  }
}

TEST_F(Minis, SettingsWindowSpeechAndCloseBox) {
  starten();
  p->form4.close();
  EXPECT_TRUE(p->form4.isVisible());

  // Within the lock the rounds and the range are silent; the kinds speak at once.
  p->form1.einheit().sprachsperre = true;
  sprecher.protokoll.clear();
  p->form4.auf_zahl->setValue(12);
  p->form4.raum_knoepfe[2]->setChecked(true);
  p->form4.sportart_knoepfe[1]->click();
  ASSERT_EQ(sprecher.texte().size(), 1u);
  // The timer's tick lifts the lock.
  p->form4.Triggern();
  EXPECT_FALSE(p->form1.einheit().sprachsperre);
  EXPECT_FALSE(p->form4.Timer->isActive());
  p->form4.auf_zahl->setValue(13);
  p->form4.raum_knoepfe[3]->setChecked(true);
  const auto texte = sprecher.texte();
  ASSERT_EQ(texte.size(), 3u);
  EXPECT_EQ(texte[1], "es werden 13 Runden gelaufen");
}

// The settings window on the keyboard: Tab stops at each of the four kinds, then at the
// chosen range and the rounds; the arrows move among the kinds two by two.
TEST_F(Minis, SettingsWindowByKeyboard) {
  starten();
  kfxminis::TForm4& f = p->form4;
  // The main window takes the activation once more as it settles after its first show.
  ASSERT_TRUE(QTest::qWaitFor([&] {
    if (QApplication::activeWindow() != &f) f.activateWindow();
    return QApplication::activeWindow() == &f;
  }));
  f.raum_waehlen(5);
  f.sportart_knoepfe[0]->setFocus(Qt::TabFocusReason);
  const auto taste = [](Qt::Key k) { QTest::keyClick(QApplication::focusWidget(), k); };
  std::vector<QWidget*> erreicht;
  for (int i = 0; i < 6; ++i) {
    erreicht.push_back(QApplication::focusWidget());
    taste(Qt::Key_Tab);
  }
  EXPECT_EQ(erreicht, (std::vector<QWidget*>{f.sportart_knoepfe[0], f.sportart_knoepfe[1],
                                             f.sportart_knoepfe[2], f.sportart_knoepfe[3],
                                             f.raum_knoepfe[5], f.auf_zahl}));
  f.sportart_knoepfe[0]->setFocus(Qt::TabFocusReason);
  taste(Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), f.sportart_knoepfe[2]);
  taste(Qt::Key_Right);
  EXPECT_EQ(QApplication::focusWidget(), f.sportart_knoepfe[3]);
  taste(Qt::Key_Right);  // the edge of the block
  EXPECT_EQ(QApplication::focusWidget(), f.sportart_knoepfe[3]);
}

TEST_F(Minis, ButtonsSpeakBeforeTheyAct) {
  starten();
  sprecher.protokoll.clear();
  p->form1.abbruch_knopf->click();
  p->form1.stop_knopf->click();
  EXPECT_TRUE(p->form1.daten().zustand.abbruch_verlangt);
  EXPECT_TRUE(p->form1.daten().zustand.pause_verlangt);
  p->form1.trainings_knopf->click();
  EXPECT_EQ(p->form1.fuss->panel_text(2), "TRAINING");
  p->form1.trainings_knopf->click();
  EXPECT_EQ(sprecher.texte(),
            (std::vector<std::string>{"abbruch", "stop", "Training", "wettkampf"}));

  // The end: spoken before the question; Nein stays.
  trainer::meldung_aufnahme fragen({trainer::antwort_nein});
  sprecher.protokoll.clear();
  p->form1.ende_knopf->click();
  EXPECT_EQ(sprecher.texte(), std::vector<std::string>{"Programm beenden"});
  ASSERT_EQ(fragen.protokoll.size(), 1u);
  EXPECT_EQ(fragen.protokoll[0].caption, "PROGRAMMENDE QUIZZANO FOR KIDS");
  EXPECT_EQ(fragen.protokoll[0].zeile_1, "PROGRAMM BEENDEN?");
  EXPECT_TRUE(p->form1.isVisible());
}

TEST_F(Minis, F1ShowsTheStartParameters) {
  starten();
  meldungsbox_aufnahme boxen;
  QTest::keyClick(&p->form1, Qt::Key_F1);
  ASSERT_EQ(boxen.protokoll.size(), 1u);
  EXPECT_EQ(boxen.protokoll[0].caption, "benutzbare Startparameter");
  EXPECT_EQ(boxen.protokoll[0].symbol, meldungs_symbol::frage);
  EXPECT_NE(boxen.protokoll[0].text.find("(z.B. /ini=c:\\temp)"), std::string::npos);
}

TEST_F(Minis, PictureWindowOpensAtItsPlace) {
  starten();
  const QPoint ort = kfxminis::fenster_anordnen(bildschirm).bild.topLeft();
  p->form9.move(p->form9.pos() + QPoint(-70, -60));
  QPoint gesehen;
  bool davor = false;
  QTimer::singleShot(0, [&] {
    gesehen = p->form87.geometry().topLeft();  // the client area, as all windows
    // In front of the always-on-top info window that opened it.
    davor = p->form87.windowFlags().testFlag(Qt::WindowStaysOnTopHint) &&
            p->form87.windowHandle()->transientParent() == p->form9.windowHandle();
    p->form87.ende();
  });
  p->form9.FormClick();
  EXPECT_EQ(gesehen, ort);
  EXPECT_TRUE(davor);
}

// On a netbook's screen the picture's place from the arrangement lies past the top edge:
// the picture is fitted onto the screen at every opening, not only at the first.
TEST_F(Minis, PictureWindowLiesOnASmallScreenAtEveryOpening) {
  const QSize klein(1024, 600);
  bildschirm_groesse_setzen(klein);
  starten();
  for (int mal = 1; mal <= 2; ++mal) {
    std::string neben = "not opened";
    QTimer::singleShot(0, [&] {
      neben = fenster_neben_dem_bildschirm(klein);
      p->form87.ende();
    });
    p->form9.FormClick();
    EXPECT_EQ(neben, "") << "opening " << mal;
  }
}

// A whole competition through the real controls: five rounds answered right; at the
// end the praise window is closed (its sound stopped), the best list has its entry and
// the results window is open. The close box does nothing during the run.
TEST_F(Minis, CompetitionRunsThroughTheWindows) {
  kfxminis::TForm1& f = bereit_zum_lauf();
  trainer::meldung_aufnahme dialoge;
  dialoge.standardantwort = trainer::antwort_ja;
  trainer::lauf_zustand& z = f.daten().zustand;
  bool esc_gedrueckt = false;
  QTimer spieler;
  QObject::connect(&spieler, &QTimer::timeout, [&] {
    if (!z.uhr_laeuft || z.antwort_abgegeben || f.daten().aufgabe_y < 30) return;
    if (!esc_gedrueckt) {
      esc_gedrueckt = true;
      // During the run the controls are taken and the close box does nothing.
      EXPECT_FALSE(z.bedienung_frei);
      f.close();
      EXPECT_TRUE(f.isVisible());
    }
    for (char c : trainer::ergebnis_text(f.daten().aufgabe, f.daten().sportart, false))
      trainer::antwort_taste(z, c);
    trainer::antwort_taste(z, '\r');
  });
  spieler.start(5);
  klaenge.protokoll.clear();
  starten_mit_notbremse();
  EXPECT_EQ(f.letzter_lauf(), trainer::lauf_ende::beendet);
  EXPECT_FALSE(p->form11.isVisible());
  ASSERT_FALSE(klaenge.protokoll.empty());
  EXPECT_EQ(klaenge.protokoll.back().was, klang::aufnahme::art::stoppen);
  EXPECT_EQ(f.einheit().bestenliste.bestenzahl, 1);
  EXPECT_TRUE(p->form2.isVisible());
  EXPECT_TRUE(p->form4.auf_zahl->isEnabled());
  EXPECT_TRUE(f.rechnen_knopf->isEnabled());
  EXPECT_TRUE(z.bedienung_frei);
}

// Enter and Space hand the answer in, in training and in a competition, whichever control
// has the focus: the keys go to the answer, and a focused check box is not switched.
TEST_F(Minis, AnswerKeysReachTheAnswerWhateverHasTheFocus) {
  kfxminis::TForm1& f = bereit_zum_lauf();
  trainer::meldung_aufnahme dialoge;
  dialoge.standardantwort = trainer::antwort_ja;
  trainer::lauf_zustand& z = f.daten().zustand;
  const bool sprache = f.sprache_schalter->isChecked();
  for (const bool training : {true, false}) {
    for (const Qt::Key abgabe : {Qt::Key_Return, Qt::Key_Space}) {
      SCOPED_TRACE(std::string(training ? "training" : "competition") +
                   (abgabe == Qt::Key_Return ? ", Return" : ", Space"));
      f.trainings_knopf->setChecked(training);
      f.trainings_knopfClick();
      int abgegeben = 0;
      bool falsch = false;
      QTimer spieler;
      QObject::connect(&spieler, &QTimer::timeout, [&] {
        falsch = falsch || p->form10.isVisible();
        if (training && abgegeben == 1) {
          // One task is enough; the feedback window need not wait out its time.
          p->form10.hide();
          p->form11.hide();
          if (z.antwort_erwartet) trainer::abbruch(z);
          return;
        }
        if (!z.antwort_erwartet || z.antwort_abgegeben) return;
        if (!training && f.daten().aufgabe_y < 30) return;
        // The player clicked the speech switch before: it has the focus.
        f.sprache_schalter->setFocus();
        QWidget* ziel = f.sprache_schalter;
        QTest::keyClicks(ziel, aus_1252(trainer::ergebnis_text(f.daten().aufgabe,
                                                                f.daten().sportart, false)));
        QTest::keyClick(ziel, abgabe);
        if (z.antwort_abgegeben) ++abgegeben;
      });
      spieler.start(5);
      starten_mit_notbremse();
      spieler.stop();
      EXPECT_EQ(abgegeben, training ? 1 : 5);
      EXPECT_FALSE(falsch);
      EXPECT_EQ(f.sprache_schalter->isChecked(), sprache);
      if (training) {
        EXPECT_EQ(f.daten().aufgaben_richtig, 1);
      }
      p->form10.hide();
      p->form11.hide();
    }
  }
}

// No Alt letter is given twice in one menu or one window of the children's trainer.
TEST_F(Minis, NoAltLetterTwice) {
  starten();
  EXPECT_EQ(layout_pruefung::als_text(layout_pruefung::doppelte_alt_buchstaben()), "");
}

// On a 960 x 540 screen (1920 x 1080 at 200 %) the main window, 700 pixels high as
// designed, gets the screen's height below its title bar; the settings window lies on the
// screen too.
TEST_F(Minis, OnASmallScreenEveryWindowLiesOnIt) {
  bildschirm_groesse_setzen(QSize(960, 540));
  starten();
  EXPECT_EQ(fenster_neben_dem_bildschirm(QSize(960, 540)), "");
  EXPECT_LT(p->form1.height(), 540);
  EXPECT_EQ(p->form1.width(), kfxminis::haupt_client.width());

  // The controls follow the height: the buttons keep their distance to the bottom, all
  // below the speech switch and one under the other, "=" last, above the status bar at the
  // bottom; the lane fills the rest and shows the whole lane, floor included.
  kfxminis::TForm1& f = p->form1;
  const int h = f.height();
  EXPECT_EQ(f.fuss->geometry().bottom(), h - 1);
  const std::vector<QWidget*> spalte = {f.drucken_knopf, f.trainings_knopf, f.rechnen_knopf,
                                        f.stop_knopf,    f.abbruch_knopf,   f.ende_knopf,
                                        f.rechner_knopf, f.ok_knopf};
  EXPECT_GT(spalte.front()->y(), f.sprache_schalter->geometry().bottom());
  for (std::size_t i = 0; i + 1 < spalte.size(); ++i)
    EXPECT_LE(spalte[i]->geometry().bottom(), spalte[i + 1]->y()) << i;
  EXPECT_EQ(f.ok_knopf->geometry().bottom(), h - (700 - 677) - 1);
  EXPECT_LT(f.ok_knopf->geometry().bottom(), f.fuss->y());
  EXPECT_GE(f.ok_knopf->height(), 30);
  EXPECT_EQ(f.anzeige->PaintBox1->geometry().bottom(), h - (700 - 677) - 1);
  // The lane's bottom rows (where the floor's bricks lie) show, made smaller with the lane.
  QImage& bild = f.bahnen().bahn(1);
  bild.fill(Qt::white);
  for (int y = bild.height() - 8; y < bild.height(); ++y)
    for (int x = 0; x < bild.width(); ++x) bild.setPixel(x, y, qRgb(200, 0, 0));
  f.anzeige->bahn_zeigen(1);
  const QImage gezeigt = f.anzeige->PaintBox1->grab().toImage();
  EXPECT_EQ(QColor(gezeigt.pixel(gezeigt.width() - 10, gezeigt.height() - 2)).red(), 200);
  bild.fill(Qt::white);
}

}  // namespace
