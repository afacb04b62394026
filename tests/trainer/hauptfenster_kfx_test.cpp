// The trainer's main window under the offscreen platform, with all the program's
// windows as the main block makes them: start, placement and following, keys, the end
// question, the settings and best-list files, and runs driven through the real controls.
#include "trainer/kfx/hauptfenster.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <QTest>
#include <QTimer>

#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <thread>

#include "common/kern/term.h"
#include "platform/gui/beenden_signale.h"
#include "platform/gui/bildschirm.h"
#include "platform/kern/datei_sicher.h"
#include "platform/kern/klang.h"
#include "platform/gui/modern_knopf.h"
#include "platform/kern/ordner.h"
#include "platform/kern/speicher_meldung.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"
#include "trainer/kern/antwort.h"
#include "trainer/gui/hauptfenster_hilfen.h"
#include "trainer/kfx/programm.h"
#include "layout_pruefung.h"
#include "programm_fenster_abgleich.h"
#include "trainer/kern/antwort.h"
#include "trainer/kern/aufgaben_kfx.h"
#include "trainer/gui/hinweis_dialog.h"
#include "trainer/kern/lauf_kfx.h"
#include "trainer/kern/lauf_schritte.h"
#include "trainer/kern/vorgaben_kfx.h"
#include "trainer/kern/meldung.h"
#include "tests/support/fenster_auf_bildschirm.h"

namespace fs = std::filesystem;

namespace {

using trainer::antwort_ja;
using trainer::antwort_nein;

const QSize bildschirm{1920, 1080};

void schreiben(const std::string& pfad, const std::string& inhalt) {
  fs::create_directories(fs::path(pfad).parent_path());
  std::ofstream(pfad, std::ios::binary) << inhalt;
}

// --- placement, keys and hints (no windows) ---------------------------------------------------

// The placement's table on a 1920 x 1080 screen.
TEST(Fensteranordnung, TheTableOnAFullHdScreen) {
  const kfx::fenster_anordnung a = kfx::fenster_anordnen(bildschirm);
  EXPECT_EQ(a.haupt, QRect(822, 288, 476, 504));
  EXPECT_EQ(a.ergebnis, QRect(408, 515, 402, 129));
  EXPECT_EQ(a.ergebnis_min, QSize(402, 129));
  EXPECT_EQ(a.ergebnis_max, QSize(602, 529));
  EXPECT_EQ(a.rechner, QRect(517, 528, 297, 130));
  EXPECT_EQ(a.rechner_max, QSize(297, 130));
  EXPECT_EQ(a.einstellungen, QRect(546, 288, 268, 198));
  EXPECT_EQ(a.info, QRect(943, 422, 234, 235));
  EXPECT_EQ(a.falsch, QRect(1109, 697, 321, 85));
  EXPECT_EQ(a.richtig, QRect(1104, 706, 332, 68));
  EXPECT_EQ(a.bild, QRect(1002, 469, 115, 142));
  EXPECT_EQ(a.meldung, QRect(874, 495, 372, 90));
  EXPECT_EQ(a.frage, a.meldung);
}

// On a small screen the windows left of the main window stop at the screen's edge; a
// window of another size is placed by its own size.
TEST(Fensteranordnung, SmallScreenAndOtherSizes) {
  kfx::fenster_groessen g;
  g.rechner = {450, 115};
  const kfx::fenster_anordnung a = kfx::fenster_anordnen({800, 600}, g);
  EXPECT_EQ(a.haupt.topLeft(), QPoint(262, 48));
  EXPECT_EQ(a.ergebnis.x(), 0);
  EXPECT_EQ(a.rechner.x(), 0);
  EXPECT_EQ(a.einstellungen.x(), 0);
  EXPECT_EQ(kfx::fenster_anordnen(bildschirm, g).rechner, QRect(822 - 458, 528, 450, 115));
}

TEST(Fensteranordnung, PositionsAreKeptOnTheScreen) {
  struct fall {
    QPoint ein, aus;
  };
  for (const fall& f : {fall{{-5, 50}, {10, 50}}, fall{{50, -1}, {50, 10}},
                        fall{{1800, 2000}, {1720, 880}}, fall{{1720, 880}, {1720, 880}},
                        fall{{0, 0}, {0, 0}}})
    EXPECT_EQ(trainer::position_begrenzen(f.ein, bildschirm), f.aus) << f.ein.x() << "," << f.ein.y();
}

// A window that would open under a window kept on top moves beside it, wholly on the free
// screen 20 px inside its edges; one clear of it keeps its place.
TEST(Fensterfolge, BesideAWindowOnTop) {
  const QRect frei(0, 0, 960, 540);
  const QRect oben(-1, 24, 272, 221);  // the settings window at 200 % (1920 x 1080)
  struct fall {
    const char* was;
    QRect fenster;
    QRect erwartet;
  };
  const fall faelle[] = {
      {"clear of it: stays", QRect(300, 300, 451, 128), QRect(300, 300, 451, 128)},
      {"under it: below, pulled 20 px in", QRect(-1, 150, 451, 128), QRect(20, 253, 451, 128)},
      {"too tall for below or above: right of it", QRect(100, 30, 300, 400),
       QRect(279, 30, 300, 400)},
      {"nowhere beside it: stays", QRect(0, 0, 950, 530), QRect(0, 0, 950, 530)},
  };
  for (const fall& f : faelle)
    EXPECT_EQ(trainer::neben_platz(f.fenster, oben, frei), f.erwartet) << f.was;
  // Below the window on top there is no room: the place above it.
  const QRect unten_oben(300, 300, 272, 200);
  EXPECT_EQ(trainer::neben_platz(QRect(300, 250, 200, 100), unten_oben, frei),
            QRect(300, 192, 200, 100));
}

TEST(Hauptfenstertasten, WhatEachKeyAsksFor) {
  using trainer::haupttaste;
  struct fall {
    int taste;
    Qt::KeyboardModifiers mod;
    haupttaste erwartet;
  };
  const std::vector<fall> faelle = {
      {Qt::Key_Return, Qt::NoModifier, haupttaste::naechstes},
      {Qt::Key_Enter, Qt::KeypadModifier, haupttaste::naechstes},
      {Qt::Key_Down, Qt::NoModifier, haupttaste::naechstes},
      {Qt::Key_Up, Qt::NoModifier, haupttaste::voriges},
      {Qt::Key_Escape, Qt::NoModifier, haupttaste::escape},
      {Qt::Key_T, Qt::AltModifier, haupttaste::training_umschalten},
      {Qt::Key_T, Qt::ControlModifier, haupttaste::training_umschalten},
      // Exactly one of the two: not both, not with Shift, not alone.
      {Qt::Key_T, Qt::AltModifier | Qt::ControlModifier, haupttaste::keine},
      {Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier, haupttaste::keine},
      {Qt::Key_T, Qt::NoModifier, haupttaste::keine},
      {Qt::Key_5, Qt::NoModifier, haupttaste::keine},
  };
  for (const fall& f : faelle) {
    QKeyEvent e(QEvent::KeyPress, f.taste, f.mod);
    EXPECT_EQ(trainer::taste_deuten(e), f.erwartet) << f.taste;
  }
}

TEST(Fusshinweis, ByModeAndPlace) {
  const std::string zweite = "linke Maustaste \xF6" "ffnet Fenster der aktuellen Wettkampfergebnisse";
  struct fall {
    int x;
    bool training;
    std::string erste;
  };
  const std::vector<fall> faelle = {
      {400, true, "Trainingsmodus"},
      {321, true, "Trainingsmodus"},
      {320, true, "Anzahl der richtigen Ergebnisse bezogen auf die Anzahl der Aufgaben"},
      {121, true, "Anzahl der richtigen Ergebnisse bezogen auf die Anzahl der Aufgaben"},
      {120, true, ""},
      {321, false, "Wettkampfmodus"},
      {200, false, "bisher ben\xF6tigte Gesamtzeit"},
      {0, false, "Zeit f\xFCr diese Aufgabe"},
  };
  for (const fall& f : faelle)
    EXPECT_EQ(trainer::fuss_hinweis(f.x, f.training), f.erste.empty() ? zweite : f.erste + "\n" + zweite)
        << f.x << (f.training ? " training" : " competition");
}

// --- the program ------------------------------------------------------------------------------

// The program in folders of the test's own, on a known screen, with the beeps recorded.
class Quizzano : public ::testing::Test {
 protected:
  void SetUp() override {
    warten_zeitfaktor_setzen(0.02);
    std::string muster = (fs::temp_directory_path() / "quizzano-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    wurzel = muster;
    dokumente = wurzel + "/Dokumente";
    ordner_wurzeln_setzen(dokumente, wurzel + "/cache");
    daten = dokumente + "/Zanvo";
    bildschirm_groesse_setzen(bildschirm);
    klang::senke_setzen(&klaenge);
  }
  void TearDown() override {
    p.reset();
    klang::senke_setzen(nullptr);
    bildschirm_groesse_setzen(std::nullopt);
    ordner_wurzeln_setzen("", "");
    warten_zeitfaktor_setzen(1.0);
    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }

  void starten(const std::vector<std::string>& argumente = {}) {
    p = std::make_unique<kfx::programm>(argumente);
    p->form1.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p->form1));
  }
  // A competition of one player with plus on range 1 (what the run needs to start).
  void bereit_zum_lauf() {
    p->form1.namen[0]->setText("Ali");
    std::array<bool, 10> plus{};
    plus[0] = true;
    p->form4.sportarten_setzen(plus);
    p->form4.raum_waehlen(0);
    p->form4.auf_zahl->setValue(5);
  }
  // Runs `aktion` once the run's first wait has begun, then presses Start; a run still
  // going after 10 s is aborted so that a fault fails instead of hanging.
  void im_lauf(const std::function<void()>& aktion) {
    QTimer::singleShot(0, aktion);
    QTimer notbremse;
    notbremse.setSingleShot(true);
    QObject::connect(&notbremse, &QTimer::timeout, [this] {
      ADD_FAILURE() << "the run did not end";
      trainer::abbruch(p->form1.daten().zustand);
    });
    notbremse.start(10000);
    p->form1.rechnen_knopf->click();
  }
  bool gibt(const std::string& name) const { return fs::exists(daten + "/" + name); }
  // A competition (the round notices answered Ja) in which each round's right result and
  // Return are typed once the task has fallen two pixels, into the widget `ziel` names
  // for that round.
  void wettkampf_mit_tasten(const std::function<QWidget*(const trainer::lauf_daten&)>& ziel) {
    kfx::TForm1& f = p->form1;
    int getippt = 0;
    QTimer spieler;
    QObject::connect(&spieler, &QTimer::timeout, [&] {
      const trainer::lauf_daten& d = f.daten();
      if (!d.zustand.uhr_laeuft || d.aufgabe_y < 27 || getippt == d.runde) return;
      getippt = d.runde;
      QWidget* w = ziel(d);
      QTest::keyClicks(w, aus_1252(trainer::ergebnis_text(d.aufgabe, d.sportart, false)));
      QTest::keyClick(w, Qt::Key_Return);
    });
    spieler.start(0);
    im_lauf([] {});
    spieler.stop();
  }

  std::string wurzel, dokumente, daten;
  klang::aufnahme klaenge;
  std::unique_ptr<kfx::programm> p;
};

// Every window the program makes is in the list the x11 scenario over every window
// follows: a new window cannot go unchecked there.
TEST_F(Quizzano, EveryWindowIsInTheScenariosList) {
  starten();
  EXPECT_EQ(programm_fenster::abgleichen(
                programm_fenster::kfx,
                {{"form1", &p->form1}, {"form2", &p->form2}, {"form3", &p->form3},
                 {"form4", &p->form4}, {"form87", &p->form87}, {"form9", &p->form9},
                 {"form10", &p->form10}, {"form11", &p->form11}, {"form91", &p->form91},
                 {"form92", &p->form92}}),
            "");
}

// Every window of the trainer with the longest texts it can show: nothing cut, the
// notice lines centred in their dialog.
TEST_F(Quizzano, EveryWindowShowsItsLongestTextsWhole) {
  starten();
  std::vector<std::string> probleme;
  auto pruefen = [&](QWidget& w, const std::string& wie, const layout_pruefung::optionen& o) {
    for (std::string& z : layout_pruefung::gezeigt_pruefen(w, wie, o))
      probleme.push_back(std::move(z));
  };
  const layout_pruefung::optionen normal;
  for (int i = 0; i < 4; ++i) p->form1.namen[static_cast<std::size_t>(i)]->setText(QString(20, 'W'));
  pruefen(p->form1, "start", normal);
  pruefen(p->form4, "settings", normal);
  pruefen(p->form3, "calculator", normal);
  pruefen(p->form9, "info", normal);
  p->form9.hide();

  // The widest task lines of every range and kind, as the FALSCH window shows them
  // (linear equations without their last four characters, fractions in one line).
  const QFontMetrics fm(p->form10.meldung[2]->font());
  std::string aufgabe, ergebnis;
  for (int platz = 1; platz <= 8; ++platz)
    for (int art = 1; art <= 10; ++art) {
      if (!trainer::kombination_erlaubt(platz, art)) continue;
      for (int i = 0; i < 200; ++i) {
        const trainer::TAufgabe t = trainer::aufgabe_erzeugen(platz, art).aufgabe;
        const bool bruch = platz == trainer::bruch_platz;
        std::string zeile = bruch ? t.zeile_einzeilig : t.zeile_mitte;
        std::string e = trainer::ergebnis_text(t, art, bruch);
        if (art == trainer::sportart::lingleich) {
          zeile = zeile.substr(0, zeile.size() > 4 ? zeile.size() - 4 : 0);
          e = "lautet  x=" + e;
        }
        if (fm.horizontalAdvance(aus_1252(zeile)) > fm.horizontalAdvance(aus_1252(aufgabe)))
          aufgabe = zeile;
        if (fm.horizontalAdvance(aus_1252(e)) > fm.horizontalAdvance(aus_1252(ergebnis)))
          ergebnis = e;
      }
    }
  layout_pruefung::optionen ohne_titel;  // the feedback windows have no title bar
  ohne_titel.titel_pruefen = false;
  p->form10.Timer1->setInterval(60000);
  p->form11.Timer1->setInterval(60000);
  for (const char* tadel : kfx::tadeltexte) {
    p->form10.zeile_setzen(1, tadel);
    p->form10.zeile_setzen(2, "Das richtige Ergebnis f\xFCr");
    p->form10.zeile_setzen(3, aufgabe);
    p->form10.zeile_setzen(4, ergebnis);
    pruefen(p->form10, tadel, ohne_titel);
    p->form10.hide();
  }
  for (const auto& lob : kfx::lobtexte) {
    p->form11.zeile_setzen(1, lob.zeile_1);
    p->form11.zeile_setzen(2, lob.zeile_2);
    pruefen(p->form11, lob.zeile_1, ohne_titel);
    p->form11.hide();
  }

  struct dialog_text {
    trainer::hinweis_dialog* dialog;
    std::string z1, z2, caption;
    int knoepfe;
  };
  std::vector<dialog_text> dialoge = {
      {&p->form91, "Du musst mindestens eine Sportart angeben!", "", " Fehlende Eingabe", 1},
      {&p->form91, "mach' dich f\xFCr die Runde bereit - es geht gleich los!", "",
       trainer::runden_caption(99, std::string(20, 'W')), 3},
      {&p->form91, "du hast den Wettkampf unterbrochen - die Uhr", "l\xE4uft aber weiter!",
       "Runde wurde unterbrochen", 1},
      {&p->form91, "Du musst mindestens einen Sportlernamen", "angeben!",
       "Wie hei\xDF" "en die Sportler?", 1},
      {&p->form92, "Willst du tats\xE4" "chlich schon aufgeben?", "", "Wettkampf abbrechen", 2},
      {&p->form92, "Willst du den Wettkampf mit Quizzano beenden?", "", "Programmende Quizzano",
       2},
  };
  for (const auto& m : trainer::kombinations_meldungen)
    dialoge.push_back({&p->form91, m.zeile_1, m.zeile_2, m.caption, 1});
  for (const dialog_text& d : dialoge) {
    d.dialog->fuellen(d.z1, d.z2, d.caption, d.knoepfe, 1);
    pruefen(*d.dialog, d.z1, normal);
    d.dialog->hide();
  }
  EXPECT_TRUE(probleme.empty()) << layout_pruefung::als_text(probleme);
}

TEST_F(Quizzano, TheWindowItsControlsAndTheirPlaces) {
  starten();
  kfx::TForm1& f = p->form1;
  EXPECT_EQ(f.windowTitle(), "Quizzano");
  EXPECT_EQ(f.size(), QSize(476, 504));
  EXPECT_EQ(f.minimumSize(), f.maximumSize());  // no resizing
  EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(f.windowIcon().isNull());
  EXPECT_EQ(f.sportler_namen->geometry(), QRect(4, 6, 112, 128));
  EXPECT_EQ(f.namen[3]->geometry(), QRect(6, 96, 100, 21));
  EXPECT_EQ(f.namen[1]->toolTip(), "2. Sportler (unten in der Fusszeile seine Gesamtzeit)");
  struct knopf_ort {
    modern_knopf* k;
    int y, hoehe;
    const char* text;
  };
  for (const knopf_ort& k : {knopf_ort{f.trainings_knopf, 172, 32, "&Training"},
                             knopf_ort{f.rechnen_knopf, 205, 32, "&Start"},
                             knopf_ort{f.stop_knopf, 238, 32, "Sto&p"},
                             knopf_ort{f.abbruch_knopf, 271, 32, "A&bbruch"},
                             knopf_ort{f.ende_knopf, 304, 32, "&Ende"},
                             knopf_ort{f.rechner_knopf, 337, 32, "&Kalkulo"},
                             knopf_ort{f.ok_knopf, 370, 64, "&Antwort"}}) {
    EXPECT_EQ(k.k->geometry(), QRect(4, k.y, 112, k.hoehe)) << k.text;
    EXPECT_EQ(k.k->text(), k.text);
    // The trainer button look, given at the show.
    EXPECT_EQ(k.k->farbe_gedrueckt(), QColor(149, 149, 149)) << k.text;
  }
  EXPECT_EQ(f.anzeige->PaintBox1->geometry(), QRect(120, 8, 286, 469));
  EXPECT_EQ(f.anzeige->PaintBox2->geometry(), QRect(405, 8, 65, 469));
  EXPECT_EQ(f.fuss->geometry(), QRect(0, 485, 476, 19));
}

// /INI counts only as the start of a parameter, in any case; the last one wins; one
// trailing separator goes.
TEST_F(Quizzano, TheIniParameter) {
  struct fall {
    std::vector<std::string> argumente;
    bool gegeben;
    std::string ordner;
  };
  const std::vector<fall> faelle = {
      {{"/ini=D:\\daten\\"}, true, "D:\\daten"},
      {{"/Ini=x", "/INI=y"}, true, "y"},
      {{"x/INI=a"}, false, ""},
      {{"/INI="}, false, ""},
      {{"liste.txt", "/iNi=ordner/unter/"}, true, "ordner/unter"},
      {{}, false, ""},
  };
  for (const fall& f : faelle) {
    kfx::TForm1 form(f.argumente);
    EXPECT_EQ(form.ini_vorgegeben(), f.gegeben);
    EXPECT_EQ(form.ini_ordner(), f.ordner);
    // The best list keeps to the settings' folder: none given is the data folder as such.
    EXPECT_EQ(form.besten_ordner(), f.ordner);
  }
}

// Without a settings file: the defaults, a beep, the default first name, the windows in
// their places and the settings window shown beside.
TEST_F(Quizzano, AFirstStartWithoutSettings) {
  bogenmass = false;
  starten();
  kfx::TForm1& f = p->form1;
  EXPECT_EQ(f.datenordner(), daten);
  ASSERT_EQ(klaenge.protokoll.size(), 1u);
  EXPECT_EQ(klaenge.protokoll[0].was, klang::aufnahme::art::piep);
  EXPECT_TRUE(bogenmass);
  EXPECT_EQ(f.namen[0]->text(), "Anna");
  EXPECT_EQ(f.namen[1]->text(), "");
  EXPECT_TRUE(p->form4.isVisible());
  EXPECT_EQ(p->form4.raum_index(), 1);  // the default range 2
  EXPECT_EQ(p->form4.auf_zahl->value(), 10);
  EXPECT_FALSE(f.trainings_knopf->isChecked());
  EXPECT_EQ(f.fuss->panel_text(0), "Zeit:  ");
  // The focus goes to the first name field last, which shows that player's total (none
  // yet) over the mode's text.
  EXPECT_EQ(f.fuss->panel_text(1), "Gesamtzeit f\xFCr :  ");
  EXPECT_EQ(f.fuss->panel_text(2), "");
  EXPECT_TRUE(f.daten().zustand.bereit);
  EXPECT_TRUE(f.daten().zustand.bedienung_frei);
  for (int n = 1; n <= 4; ++n) EXPECT_EQ(f.daten().sportler[n - 1].boden, 469);

  // Places are those of the client areas.
  EXPECT_EQ(f.geometry().topLeft(), QPoint(822, 288));
  EXPECT_EQ(p->form2.geometry().topLeft(), QPoint(408, 515));
  EXPECT_EQ(p->form2.maximumSize(), QSize(602, 529));
  EXPECT_EQ(p->form3.geometry().topLeft(), QPoint(822 - p->form3.width() - 8, 528));
  EXPECT_EQ(p->form4.geometry().topLeft(), QPoint(546, 288));
  EXPECT_EQ(p->form9.geometry().topLeft(), QPoint(943, 422));
  EXPECT_EQ(p->form10.geometry().topLeft(), QPoint(1109, 697));
  EXPECT_EQ(p->form11.geometry().topLeft(), QPoint(1104, 706));
  EXPECT_EQ(p->form87.geometry().topLeft(), QPoint(1002, 469));
  EXPECT_EQ(p->form91.geometry().topLeft(), QPoint(874, 495));
  EXPECT_EQ(p->form92.geometry().topLeft(), QPoint(874, 495));
}

// The settings come from the data folder at the first show and go back there, taken
// from the controls, when the end is confirmed; the best list is written beside them.
TEST_F(Quizzano, SettingsAreReadAtTheShowAndWrittenAtTheEnd) {
  kfx::TTrainervorgaben v;
  v.spielernamen = {"Udo", "Ali", "", ""};
  v.sportplatz = 3;
  v.schalter[0] = v.schalter[2] = true;
  v.training = true;
  v.schwierigkeit = 7;
  v.runden = 12;
  schreiben(daten + "/kfx.ini", kfx::vorgaben_text(v));
  starten();
  kfx::TForm1& f = p->form1;
  EXPECT_TRUE(klaenge.protokoll.empty());
  EXPECT_EQ(f.namen[0]->text(), "Udo");
  EXPECT_EQ(f.namen[1]->text(), "Ali");
  EXPECT_EQ(p->form4.raum_index(), 2);
  EXPECT_EQ(p->form4.sportarten_gedrueckt(), v.schalter);
  EXPECT_EQ(p->form4.s_schwierig->value(), 7);
  EXPECT_EQ(p->form4.auf_zahl->value(), 12);
  EXPECT_TRUE(f.trainings_knopf->isChecked());
  EXPECT_TRUE(f.trainings_knopf->font().bold());
  EXPECT_EQ(f.trainings_knopf->schriftfarbe(), QColor(10, 186, 120));
  EXPECT_TRUE(f.trainings_knopf->toolTip().startsWith("Trainings-Modus ist EIN"));
  EXPECT_EQ(f.fuss->panel_text(2), "Training");

  p->form4.raum_waehlen(0);
  p->form4.s_schwierig->setValue(3);
  f.namen[2]->setText(aus_1252("J\xF6rg"));
  trainer::meldung_aufnahme antworten({antwort_ja});
  f.ende_knopf->click();
  ASSERT_EQ(antworten.protokoll.size(), 1u);
  EXPECT_FALSE(f.isVisible());
  EXPECT_FALSE(p->form4.isVisible());
  // No competition added a line: the best list is left as it is, and no file is made.
  EXPECT_FALSE(gibt("besten.dat"));
  kfx::TTrainervorgaben gelesen;
  ASSERT_TRUE(kfx::vorgaben_lesen(daten + "/kfx.ini", gelesen));
  EXPECT_EQ(gelesen.spielernamen, (std::array<std::string, 4>{"Udo", "Ali", "J\xF6rg", ""}));
  EXPECT_EQ(gelesen.sportplatz, 1);
  EXPECT_EQ(gelesen.schwierigkeit, 3);
  EXPECT_EQ(gelesen.schalter, v.schalter);
  EXPECT_TRUE(gelesen.training);
}

// With /INI the settings and the best list live only in that folder.
TEST_F(Quizzano, TheIniFolderHoldsSettingsAndBestList) {
  const std::string ini = wurzel + "/eigen";
  kfx::TTrainervorgaben v;
  v.spielernamen = {"Ida", "", "", ""};
  schreiben(ini + "/kfx.ini", kfx::vorgaben_text(v));
  schreiben(ini + "/besten.dat", "Ida (P=2/S=5/A=10): 01:00,0\r\n");
  starten({"/ini=" + ini + "/"});
  EXPECT_EQ(p->form1.namen[0]->text(), "Ida");
  EXPECT_EQ(p->form1.einheit().bestenliste.bestenzahl, 1);
  trainer::meldung_aufnahme antworten({antwort_ja});
  p->form1.ende();
  EXPECT_TRUE(fs::exists(ini + "/besten.dat"));
  EXPECT_FALSE(gibt("kfx.ini"));
  EXPECT_FALSE(gibt("besten.dat"));
}

// A best list that could not be written in the data folder goes to the fallback folder
// with the one-time notice, and is back at the next start.
TEST_F(Quizzano, ABestListEntryThatFellBackIsBackAtTheNextStart) {
  schreiben(daten + "/besten.dat", "Alt (P=2/S=5/A=10): 02:00,0\r\n");
  starten();
  trainer::TBestenliste& liste = p->form1.einheit().bestenliste;
  ASSERT_EQ(liste.bestenzahl, 1);
  liste.eintraege[1] = "Neu (P=1/S=5/A=10): 01:00,0";
  liste.bestenzahl = 2;
  std::vector<std::string> meldungen;
  speicher_meldung_ziel_setzen([&](const speicher_meldung_text& t) { meldungen.push_back(t.zeile_1); });
  speicher_meldungen_zuruecksetzen();
  trainer::meldung_aufnahme antworten({antwort_ja});
  datei_fehler_einspielen(datei_fehler::umbenennen, 1);  // the data folder refuses the list
  p->form1.ende();
  datei_fehler_einspielen(datei_fehler::keiner);
  speicher_meldung_ziel_setzen({});
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_NE(meldungen[0].find("Datenverzeichnis"), std::string::npos);

  p.reset();
  starten();
  EXPECT_EQ(p->form1.einheit().bestenliste.bestenzahl, 2);
  speicher_meldungen_zuruecksetzen();
}

// The documents folder takes no file and has no "Zanvo" (the data folder falls back to the
// documents folder itself): the contest's line falls back with the settings, under the
// data folder as such, and one notice names where they went. Once the folder takes files
// again, the next start has the line back, and the end after it brings both files home.
TEST_F(Quizzano, ABestListThatFellBackWithoutTheDataFolderComesBack) {
  std::ofstream(dokumente) << "kein Ordner";
  starten();
  trainer::TBestenliste& liste = p->form1.einheit().bestenliste;
  liste.eintraege[0] = "Neu (P=1/S=5/A=10): 01:00,0";
  liste.bestenzahl = 1;
  p->form1.namen[0]->setText("Ali");
  std::vector<speicher_meldung_text> meldungen;
  speicher_meldung_ziel_setzen([&](const speicher_meldung_text& t) { meldungen.push_back(t); });
  speicher_meldungen_zuruecksetzen();
  {
    trainer::meldung_aufnahme antworten({antwort_ja});
    p->form1.ende();
  }
  const std::string ausweich = schreibordner("")[1].pfad;
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_2, ausweich);
  EXPECT_TRUE(fs::exists(ausweich + "/besten.dat"));
  EXPECT_TRUE(fs::exists(ausweich + "/kfx.ini"));

  p.reset();
  fs::remove(dokumente);
  fs::create_directories(dokumente);
  starten();
  ASSERT_EQ(p->form1.einheit().bestenliste.bestenzahl, 1);
  EXPECT_EQ(p->form1.einheit().bestenliste.eintraege[0], "Neu (P=1/S=5/A=10): 01:00,0");
  {
    trainer::meldung_aufnahme antworten({antwort_ja});
    p->form1.ende();
  }
  EXPECT_TRUE(gibt("besten.dat"));
  EXPECT_FALSE(fs::exists(ausweich + "/besten.dat"));
  EXPECT_FALSE(fs::exists(ausweich + "/kfx.ini"));
  speicher_meldung_ziel_setzen({});
  speicher_meldungen_zuruecksetzen();
}

// The best list is read while the main window is made, before the notice dialog exists:
// the notice of a list that could not be read waits for the first show and comes once.
TEST_F(Quizzano, AnUnreadableBestListIsToldOnceTheWindowShows) {
  fs::create_directories(daten);
  // A file whose reading fails with an input/output error, as on a failing disk.
  fs::create_symlink("/proc/self/mem", daten + "/besten.dat");
  speicher_meldungen_zuruecksetzen();
  p = std::make_unique<kfx::programm>(std::vector<std::string>{});
  trainer::meldung_aufnahme meldungen;
  p->form1.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&p->form1));
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  const trainer::meldung_anfrage& m = meldungen.protokoll[0];
  EXPECT_EQ(m.caption, "Datei-Lesefehler");
  EXPECT_EQ(m.zeile_1, "besten.dat war nicht lesbar und liegt jetzt hier:");
  EXPECT_EQ(m.zeile_2.rfind(daten + "/besten.dat.unlesbar-", 0), 0u) << m.zeile_2;
  speicher_meldungen_nachholen();
  EXPECT_EQ(meldungen.protokoll.size(), 1u);
  speicher_meldungen_zuruecksetzen();
}

// Nothing can be written: the best list and the settings are named in one notice.
TEST_F(Quizzano, FilesLostAtTheEndAreNamedInOneNotice) {
  starten();
  // Work in both files: a changed setting and a line of the best list.
  p->form1.namen[0]->setText("Ali");
  trainer::TBestenliste& liste = p->form1.einheit().bestenliste;
  liste.eintraege[0] = "Neu (P=1/S=5/A=10): 01:00,0";
  liste.bestenzahl = 1;
  std::vector<speicher_meldung_text> meldungen;
  speicher_meldung_ziel_setzen([&](const speicher_meldung_text& t) { meldungen.push_back(t); });
  speicher_meldungen_zuruecksetzen();
  trainer::meldung_aufnahme antworten({antwort_ja});
  datei_fehler_einspielen(datei_fehler::umbenennen, -1);
  p->form1.ende();
  datei_fehler_einspielen(datei_fehler::keiner);
  speicher_meldung_ziel_setzen({});
  ASSERT_EQ(meldungen.size(), 1u);
  EXPECT_EQ(meldungen[0].zeile_1, "Nicht gespeichert: besten.dat, kfx.ini");
  EXPECT_EQ(meldungen[0].zeile_2, daten);
  speicher_meldungen_zuruecksetzen();
}

// Esc while no run is going on presses Ende: the end question; Nein keeps the window
// open and writes nothing. The close box asks the same.
TEST_F(Quizzano, EscIdleAsksAndNeinKeepsTheWindowAndWritesNothing) {
  starten();
  trainer::meldung_aufnahme antworten({antwort_nein, antwort_nein});
  QTest::keyClick(&p->form1, Qt::Key_Escape);
  ASSERT_EQ(antworten.protokoll.size(), 1u);
  EXPECT_EQ(antworten.protokoll[0],
            (trainer::meldung_anfrage{trainer::dialog_art::frage,
                                      "Willst du den Wettkampf mit Quizzano beenden?", "",
                                      "Programmende Quizzano", 2, 1}));
  EXPECT_TRUE(p->form1.isVisible());
  EXPECT_TRUE(p->form4.isVisible());
  EXPECT_FALSE(gibt("besten.dat"));
  EXPECT_FALSE(gibt("kfx.ini"));

  p->form1.close();
  EXPECT_EQ(antworten.protokoll.size(), 2u);
  EXPECT_TRUE(p->form1.isVisible());
  EXPECT_FALSE(gibt("kfx.ini"));
}

// The end question closes the results, calculator and info windows first.
TEST_F(Quizzano, TheEndQuestionClosesTheWindowsAround) {
  starten();
  p->form1.fussClick();
  p->form1.rechner_knopfClick();
  EXPECT_TRUE(p->form2.isVisible());
  EXPECT_TRUE(p->form3.isVisible());
  trainer::meldung_aufnahme antworten({antwort_nein});
  p->form1.ende();
  EXPECT_FALSE(p->form2.isVisible());
  EXPECT_FALSE(p->form3.isVisible());
  EXPECT_TRUE(p->form1.isVisible());
}

// During a run every control that could change it is disabled (the rounds field too),
// the close box and Alt/Ctrl+T do nothing, and Esc presses Abbruch.
TEST_F(Quizzano, DuringARunTheCloseBoxAndTheTrainingKeysDoNothingAndEscAborts) {
  starten();
  bereit_zum_lauf();
  kfx::TForm1& f = p->form1;
  trainer::meldung_aufnahme antworten({antwort_ja});
  bool gesehen = false;
  im_lauf([&] {
    gesehen = true;
    EXPECT_TRUE(f.daten().zustand.lauf_aktiv);
    for (QWidget* w : std::initializer_list<QWidget*>{
             f.rechnen_knopf, f.trainings_knopf, f.ende_knopf, f.rechner_knopf, f.sportler_namen,
             p->form4.auf_zahl, p->form4.s_schwierig, p->form4.zahlen_raum, p->form4.rechen_modus})
      EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
    EXPECT_TRUE(f.stop_knopf->isEnabled());
    EXPECT_TRUE(f.abbruch_knopf->isEnabled());

    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(antworten.protokoll.size(), 1u);  // only the round notice

    QKeyEvent alt_t(QEvent::KeyPress, Qt::Key_T, Qt::AltModifier, "t");
    f.FormKeyDown(alt_t);
    QTest::keyClick(&f, Qt::Key_T, Qt::ControlModifier);
    EXPECT_FALSE(f.trainings_knopf->isChecked());
    EXPECT_FALSE(f.einheit().vorgaben.training);

    QTest::keyClick(&f, Qt::Key_Escape);
    EXPECT_TRUE(f.daten().zustand.abbruch_verlangt);
  });
  EXPECT_TRUE(gesehen);
  EXPECT_EQ(f.letzter_lauf(), trainer::lauf_ende::abgebrochen);
  ASSERT_FALSE(antworten.protokoll.empty());
  EXPECT_EQ(antworten.protokoll[0].caption, "   1. Runde f\xFCr Ali");
  EXPECT_FALSE(f.daten().zustand.lauf_aktiv);
  for (QWidget* w : std::initializer_list<QWidget*>{f.rechnen_knopf, f.trainings_knopf,
                                                    f.ende_knopf, f.rechner_knopf, f.stop_knopf,
                                                    p->form4.auf_zahl, p->form4.zahlen_raum})
    EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
  EXPECT_FALSE(p->form2.isVisible());  // no results after an abort
}

// No Alt letter is given twice in one menu or one window of the trainer.
TEST_F(Quizzano, NoAltLetterTwice) {
  starten();
  EXPECT_EQ(layout_pruefung::als_text(layout_pruefung::doppelte_alt_buchstaben()), "");
}

// Training, a wrong answer: the "falsch" window never has the keyboard, yet any key typed
// then closes it (and is taken by it, not by the next task); Esc while it is open ends the
// run as Abbruch does, and closes it too.
TEST_F(Quizzano, InTrainingAKeyClosesTheFeedbackAndEscEndsTheRun) {
  starten();
  bereit_zum_lauf();
  kfx::TForm1& f = p->form1;
  f.trainings_knopf->click();
  std::vector<std::string> ablauf;
  int falsch = 0;
  QTimer spieler;
  QObject::connect(&spieler, &QTimer::timeout, [&] {
    const trainer::lauf_daten& d = f.daten();
    if (p->form10.isVisible()) {
      ++falsch;
      if (falsch == 1) {
        QTest::keyClick(&f, Qt::Key_Space);
        ablauf.push_back(p->form10.isVisible() ? "Leertaste: offen" : "Leertaste: zu");
      } else if (falsch == 2) {
        QTest::keyClick(&f, Qt::Key_Escape);
        ablauf.push_back("Esc");
      }
      return;
    }
    if (d.aufgabe_y == 0 || d.zustand.antwort_abgegeben || !d.zustand.antwort_text.empty())
      return;
    if (falsch >= 2) return;
    ablauf.push_back("Aufgabe " + std::to_string(d.aufgaben_gesamt));
    QTest::keyClicks(&f, "9999");
    QTest::keyClick(&f, Qt::Key_Return);
  });
  spieler.start(0);
  im_lauf([] {});
  spieler.stop();
  EXPECT_EQ(f.letzter_lauf(), trainer::lauf_ende::abgebrochen);
  EXPECT_EQ(ablauf, (std::vector<std::string>{"Aufgabe 1", "Leertaste: zu", "Aufgabe 2", "Esc"}));
  EXPECT_FALSE(p->form10.isVisible());
  EXPECT_EQ(f.daten().aufgaben_gesamt, 2) << "a task came after the Esc";
}

// A Quit reaching the application during a run (the desktop's session end) is refused by
// the busy main window, and the run leaves at its next wait instead of running on.
TEST_F(Quizzano, AQuitRequestDuringARunEndsTheRun) {
  starten();
  bereit_zum_lauf();
  trainer::meldung_aufnahme antworten({antwort_ja});
  im_lauf([&] {
    QEvent ende(QEvent::Quit);
    QCoreApplication::sendEvent(qApp, &ende);
  });
  EXPECT_EQ(p->form1.letzter_lauf(), trainer::lauf_ende::abgebrochen);
  EXPECT_TRUE(p->form1.isVisible());
  EXPECT_EQ(antworten.protokoll.size(), 1u);
}

// SIGTERM (a logout, `kill`) while the first round's notice is open, in a child process
// that runs the main loop as the program's main block does: the competition ends as by
// Abbruch (no task falls after it, no time is counted), the settings are written (the best
// list, which the cancelled competition left as it was, is not), and the
// program ends with exit code 0 (long before the child's emergency brake: a program that
// ran on would play the competition or wait at its notice).
TEST_F(Quizzano, SigtermWhileTheRoundNoticeIsOpenEndsTheCompetitionAndTheProgram) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        std::thread([] {
          std::this_thread::sleep_for(std::chrono::seconds(40));
          std::fputs("haengt\n", stderr);
          std::_Exit(9);
        }).detach();
        beenden_signale_einrichten([this] { p->form1.sitzung_endet(); });
        starten();
        bereit_zum_lauf();
        QElapsedTimer seit_signal;
        QTimer wache;
        QObject::connect(&wache, &QTimer::timeout, [&] {
          if (seit_signal.isValid() || !p->form91.isVisible()) return;
          seit_signal.start();
          ::kill(::getpid(), SIGTERM);
        });
        wache.start(5);
        QTimer::singleShot(0, p->form1.rechnen_knopf, &QAbstractButton::click);
        const int status = hauptschleife_ausfuehren();
        const qint64 ms = seit_signal.isValid() ? seit_signal.elapsed() : -1;
        const trainer::lauf_daten& d = p->form1.daten();
        const bool gut = status == 0 && ms >= 0 && d.sportler[0].gesamtzeit == 0 &&
                         p->form1.letzter_lauf() == trainer::lauf_ende::abgebrochen &&
                         !d.zustand.lauf_aktiv && gibt("kfx.ini") && !gibt("besten.dat");
        std::fprintf(stderr, "Status %d, %lld ms nach dem Signal, Gesamtzeit %d, kfx.ini %d, "
                     "besten.dat %d\n", status, static_cast<long long>(ms),
                     static_cast<int>(d.sportler[0].gesamtzeit), gibt("kfx.ini"),
                     gibt("besten.dat"));
        if (gut) std::fputs("sauber beendet\n", stderr);
        std::error_code ec;
        fs::remove_all(wurzel, ec);
        std::_Exit(gut ? 0 : 1);
      },
      ::testing::ExitedWithCode(0), "sauber beendet");
}

// A whole competition through the real windows: the answers typed as keys into the main
// window, the winner in the best list, the results window open at the end.
TEST_F(Quizzano, ACompetitionAnsweredWithTheKeys) {
  starten();
  bereit_zum_lauf();
  kfx::TForm1& f = p->form1;
  trainer::meldung_aufnahme antworten;
  antworten.standardantwort = antwort_ja;
  wettkampf_mit_tasten([&](const trainer::lauf_daten&) { return &f; });
  EXPECT_EQ(f.letzter_lauf(), trainer::lauf_ende::beendet);
  EXPECT_EQ(antworten.protokoll.size(), 5u);
  ASSERT_EQ(f.einheit().bestenliste.bestenzahl, 1);
  const trainer::TSportler& ali = f.daten().sportler[0];
  EXPECT_EQ(f.einheit().bestenliste.eintraege[0], "Ali (P=1/S=5/A=5): " + ali.gesamtzeit_text);
  EXPECT_TRUE(p->form2.isVisible());
  EXPECT_EQ(p->form2.namen[0]->text().toStdString(), "Ali:  " + ali.gesamtzeit_text);
  EXPECT_FALSE(p->form11.isVisible());
  EXPECT_EQ(f.fuss->panel_text(1), "Gesamtzeit:  ");
  EXPECT_EQ(f.bahnen().bahn(1).pixel(100, 100), qRgb(255, 255, 255));
}

// A click on the settings window during a competition activates it (and its activation
// takes the difficulty over again); the digits and Enter typed then still answer the
// falling task, and the run's tempo stays. Every task answered right costs no penalty.
TEST_F(Quizzano, KeysTypedInTheSettingsWindowDuringARunAnswer) {
  starten();
  bereit_zum_lauf();
  kfx::TForm1& f = p->form1;
  trainer::meldung_aufnahme antworten;
  antworten.standardantwort = antwort_ja;
  // Odd rounds type into the settings window, even ones into its spin field.
  wettkampf_mit_tasten([&](const trainer::lauf_daten& d) -> QWidget* {
    p->form4.activateWindow();
    return d.runde % 2 ? static_cast<QWidget*>(&p->form4) : p->form4.auf_zahl;
  });
  EXPECT_EQ(f.letzter_lauf(), trainer::lauf_ende::beendet);
  EXPECT_EQ(antworten.protokoll.size(), 5u);
  EXPECT_LT(f.daten().sportler[0].gesamtzeit, 140);
  EXPECT_EQ(p->form4.auf_zahl->value(), 5);
}

// The results, calculator and settings windows follow the main window by their offsets;
// one the user moves keeps its new offset; a place off the screen is corrected, and the
// correction does not become the offset.
TEST_F(Quizzano, TheWindowsAroundFollowTheMainWindow) {
  starten();
  kfx::TForm1& f = p->form1;
  kfx::TForm2& e = p->form2;
  e.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&e));
  EXPECT_EQ(f.folge().versatz(&e), QPoint(408 - 822, 515 - 288));

  trainer::client_ort_setzen(&e, trainer::client_ort(&e) + QPoint(-30, 20));
  ASSERT_TRUE(QTest::qWaitFor([&] { return f.folge().versatz(&e) == QPoint(-444, 247); }));

  trainer::client_ort_setzen(&f, {900, 300});
  ASSERT_TRUE(QTest::qWaitFor([&] { return trainer::client_ort(&e) == QPoint(456, 547); }));
  EXPECT_EQ(trainer::client_ort(&p->form4), QPoint(900 - 276, 300));

  trainer::client_ort_setzen(&f, {100, 300});
  ASSERT_TRUE(QTest::qWaitFor([&] { return trainer::client_ort(&e) == QPoint(10, 547); }));
  trainer::client_ort_setzen(&f, {900, 300});
  ASSERT_TRUE(QTest::qWaitFor([&] { return trainer::client_ort(&e) == QPoint(456, 547); }));
  EXPECT_EQ(f.folge().versatz(&e), QPoint(-444, 247));
}

// What the window system reports late is no move of the user's: a report of a place the
// program gave the window a moment before (a window manager framing a window reports its
// first place after a later one), and any move of a hidden window, keep the offset.
TEST(FensterFolge, LateReportsAndHiddenWindowsKeepTheOffset) {
  QWidget haupt;
  QWidget neben;
  QWidget versteckt;
  trainer::client_ort_setzen(&haupt, {800, 300});
  trainer::client_ort_setzen(&neben, {500, 300});
  trainer::client_ort_setzen(&versteckt, {400, 500});
  haupt.show();
  neben.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&neben));
  trainer::fenster_folge folge(&haupt);
  folge.folgen_lassen(&neben);
  folge.folgen_lassen(&versteckt);

  // The main window is reported at a passing place; the windows follow it there ...
  trainer::client_ort_setzen(&haupt, {1, 20});
  folge.nachfuehren({1920, 1080});
  folge.verschoben(&neben);
  // ... and then the first place comes in late: the window is asked for the newest one again.
  trainer::client_ort_setzen(&neben, {500, 300});
  folge.verschoben(&neben);
  EXPECT_EQ(trainer::client_ort(&neben), QPoint(10, 20));
  for (const QPoint ort : {QPoint(10, 20), QPoint(500, 300)}) {
    trainer::client_ort_setzen(&neben, ort);
    folge.verschoben(&neben);
    EXPECT_EQ(folge.versatz(&neben), QPoint(-300, 0)) << ort.x() << "," << ort.y();
  }
  trainer::client_ort_setzen(&versteckt, {1, 20});
  folge.verschoben(&versteckt);
  EXPECT_EQ(folge.versatz(&versteckt), QPoint(-400, 200));

  trainer::client_ort_setzen(&haupt, {800, 300});
  folge.nachfuehren({1920, 1080});
  EXPECT_EQ(trainer::client_ort(&neben), QPoint(500, 300));
  EXPECT_EQ(trainer::client_ort(&versteckt), QPoint(400, 500));

  // A place the program never gave is the user's.
  trainer::client_ort_setzen(&neben, {450, 320});
  folge.verschoben(&neben);
  EXPECT_EQ(folge.versatz(&neben), QPoint(-350, 20));
}

// A window manager that frames a window late (a loaded machine) may first put it where its
// own rule says, before the window is on the screen: no user moved it, so it keeps its
// offset and is asked once more for the place the program gave it.
TEST(FensterFolge, APlaceBeforeTheWindowIsOnTheScreenIsNoUsersMove) {
  QWidget haupt;
  QWidget neben;
  trainer::client_ort_setzen(&haupt, {800, 300});
  trainer::client_ort_setzen(&neben, {500, 300});
  haupt.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&haupt));
  trainer::fenster_folge folge(&haupt);
  neben.show();
  ASSERT_FALSE(neben.windowHandle()->isExposed());
  folge.folgen_lassen(&neben);
  trainer::client_ort_setzen(&neben, {97, 39});
  folge.verschoben(&neben);
  EXPECT_EQ(folge.versatz(&neben), QPoint(-300, 0));
  EXPECT_EQ(trainer::client_ort(&neben), QPoint(500, 300));
  // Once on the screen, a move is the user's.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&neben));
  trainer::client_ort_setzen(&neben, {450, 320});
  folge.verschoben(&neben);
  EXPECT_EQ(folge.versatz(&neben), QPoint(-350, 20));
}

// Names: at most 20 characters, line breaks dropped also from pasted text; entering a
// field shows that player's total in a competition and colours the field.
TEST_F(Quizzano, NameFields) {
  starten();
  kfx::TForm1& f = p->form1;
  QLineEdit* feld = f.namen[1];
  EXPECT_EQ(feld->maxLength(), 20);
  feld->clear();
  feld->insert("Ali\r\nBaba");
  EXPECT_EQ(feld->text(), "AliBaba");
  feld->setText("Udo\nX");
  EXPECT_EQ(feld->text(), "UdoX");

  f.daten().sportler[1] = {"Udo", 123, "00:12,3", 469};
  f.name_Enter(2);
  EXPECT_EQ(f.fuss->panel_text(1), "Gesamtzeit f\xFCr Udo:  00:12,3");
  EXPECT_EQ(feld->palette().color(QPalette::Base), QColor(0xDB, 0xFD, 0xFC));
  f.Farbe_aus(2);
  EXPECT_EQ(feld->palette().color(QPalette::Base), QColor(Qt::white));

  f.trainings_knopf->click();  // training: the score stays in the status bar
  f.fuss->panel_setzen(1, "3/4  (75%)");
  f.name_Enter(2);
  EXPECT_EQ(f.fuss->panel_text(1), "3/4  (75%)");
}

// A field without the focus shows the start of its name: after typing and leaving it, and
// after the name was set from the settings.
TEST_F(Quizzano, NameFieldsShowTheStartWithoutTheFocus) {
  starten();
  kfx::TForm1& f = p->form1;
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  QLineEdit* feld = f.namen[0];
  feld->setFocus();
  feld->selectAll();
  QTest::keyClicks(feld, "Mueller-Luedenscheidt");
  ASSERT_EQ(feld->cursorPosition(), 20);
  f.namen[1]->setFocus();
  EXPECT_EQ(feld->cursorPosition(), 0);
  feld->setText("Schmidt-Schwarzenberg");
  EXPECT_EQ(feld->cursorPosition(), 0);
  // With the focus the caret stays where the user puts it.
  f.namen[1]->setText("Hans");
  f.namen[1]->end(false);
  EXPECT_EQ(f.namen[1]->cursorPosition(), 4);
}

// Start reads the names and writes them back (gathered to the top) before it checks the
// settings; after a combination notice ends it there, a long name in a field without the
// focus still shows its start, also in a field whose text the write-back set again as it
// was.
TEST_F(Quizzano, NameFieldsShowTheStartAfterStartWroteThemBack) {
  starten();
  kfx::TForm1& f = p->form1;
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  const QString lang = aus_1252("J\xFCrgen M\xFCller-L\xFC" "dens");
  f.namen[0]->setText(lang);
  f.namen[2]->setText("Zoe");
  f.namen[2]->setFocus();
  std::array<bool, 10> schalter{};
  schalter[0] = true;  // plus
  schalter[4] = true;  // per cent: refused with fractions
  p->form4.sportarten_setzen(schalter);
  p->form4.raum_waehlen(trainer::bruch_platz - 1);
  trainer::meldung_aufnahme antworten({antwort_ja});
  QTest::mouseClick(f.rechnen_knopf, Qt::LeftButton);
  ASSERT_EQ(antworten.protokoll.size(), 1u);
  EXPECT_EQ(antworten.protokoll[0].caption, "Andere Sportart erforderlich");
  EXPECT_EQ(f.namen[0]->text(), lang);
  EXPECT_EQ(f.namen[1]->text(), "Zoe");
  for (QLineEdit* feld : f.namen) {
    if (feld->hasFocus()) continue;
    EXPECT_EQ(feld->cursorPosition(), 0) << feld->text().toStdString();
  }
}

// A click on the status bar brings the results window to the front and activates it, also
// when it is open behind the main window.
TEST_F(Quizzano, TheStatusBarBringsTheResultsToTheFront) {
  starten();
  kfx::TForm1& f = p->form1;
  p->form2.show();
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  ASSERT_NE(QGuiApplication::focusWindow(), p->form2.windowHandle());
  QTest::mouseClick(f.fuss, Qt::LeftButton, {}, {150, 9});
  // The window that has the keyboard, not merely a tool window of the active one.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return QGuiApplication::focusWindow() == p->form2.windowHandle(); }));
}

// The training button, by click or Ctrl+T: the mode, the status bar, hint and font.
TEST_F(Quizzano, TheTrainingButtonAndItsKeys) {
  starten();
  kfx::TForm1& f = p->form1;
  f.trainings_knopf->click();
  EXPECT_TRUE(f.einheit().vorgaben.training);
  EXPECT_EQ(f.fuss->panel_text(0), "");
  EXPECT_EQ(f.fuss->panel_text(2), "Training");
  EXPECT_TRUE(f.trainings_knopf->font().bold());
  QTest::keyClick(&f, Qt::Key_T, Qt::ControlModifier);
  EXPECT_FALSE(f.trainings_knopf->isChecked());
  EXPECT_FALSE(f.einheit().vorgaben.training);
  EXPECT_EQ(f.fuss->panel_text(0), "Zeit:  ");
  EXPECT_FALSE(f.trainings_knopf->font().bold());
  EXPECT_TRUE(f.trainings_knopf->toolTip().startsWith("Trainings-Modus ist AUS"));
  QKeyEvent alt_t(QEvent::KeyPress, Qt::Key_T, Qt::AltModifier, "t");
  EXPECT_TRUE(f.FormKeyDown(alt_t));
  EXPECT_TRUE(f.einheit().vorgaben.training);
}

// Enter and the cursor keys move between the name fields.
TEST_F(Quizzano, EnterAndTheCursorKeysMoveTheFocus) {
  starten();
  kfx::TForm1& f = p->form1;
  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  f.namen[0]->setFocus();
  QTest::keyClick(f.namen[0], Qt::Key_Return);
  EXPECT_TRUE(f.namen[1]->hasFocus());
  QTest::keyClick(f.namen[1], Qt::Key_Down);
  EXPECT_TRUE(f.namen[2]->hasFocus());
  QTest::keyClick(f.namen[2], Qt::Key_Up);
  EXPECT_TRUE(f.namen[1]->hasFocus());
}

// The status bar: a click opens the results, the hint follows the pointer.
TEST_F(Quizzano, TheStatusBar) {
  starten();
  kfx::TForm1& f = p->form1;
  QTest::mouseClick(f.fuss, Qt::LeftButton, {}, QPoint(10, 5));
  EXPECT_TRUE(p->form2.isVisible());
  f.fussMouseMove(400);
  EXPECT_EQ(nach_1252(f.fuss->toolTip()), trainer::fuss_hinweis(400, false));
}

// A click on the window opens the info window, only while no run is going on.
TEST_F(Quizzano, AClickOnTheWindowOpensTheInfoWhenIdle) {
  starten();
  kfx::TForm1& f = p->form1;
  f.daten().zustand.bereit = false;
  f.FormClick();
  EXPECT_FALSE(p->form9.isVisible());
  f.daten().zustand.bereit = true;
  bool offen = false;
  QTimer::singleShot(0, [&] {
    offen = p->form9.isVisible();
    p->form9.ende();
  });
  // Between the name group and the buttons: the bare window.
  const QPoint frei(60, 150);
  QTest::mouseClick(&f, Qt::LeftButton, {}, frei);
  EXPECT_TRUE(offen);

  // A press that began on a button and is released over the bare window is no click on it.
  QWindow* fenster = f.windowHandle();
  for (QWidget* w : {static_cast<QWidget*>(f.ende_knopf), static_cast<QWidget*>(f.stop_knopf)}) {
    SCOPED_TRACE(w->objectName().toStdString());
    // Closes the modal info window should it open, so that a fault fails and never hangs.
    bool geoeffnet = false;
    QTimer waechter;
    QObject::connect(&waechter, &QTimer::timeout, [&] {
      if (!p->form9.isVisible()) return;
      geoeffnet = true;
      p->form9.ende();
    });
    waechter.start(10);
    const QPoint von = w->mapTo(&f, w->rect().center());
    QTest::mousePress(fenster, Qt::LeftButton, {}, von);
    QTest::mouseMove(fenster, frei);
    QTest::mouseRelease(fenster, Qt::LeftButton, {}, frei);
    QCoreApplication::processEvents();
    EXPECT_FALSE(geoeffnet);
  }
}

// On a 960 x 540 screen (1920 x 1080 at 200 %) the main window and the settings window
// lie on the screen whole, below their title bars.
TEST_F(Quizzano, OnASmallScreenEveryWindowLiesOnIt) {
  bildschirm_groesse_setzen(QSize(960, 540));
  starten();
  EXPECT_EQ(fenster_neben_dem_bildschirm(QSize(960, 540)), "");
}

}  // namespace
