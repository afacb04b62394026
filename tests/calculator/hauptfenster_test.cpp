// The calculator's main window under the offscreen platform: layout, the calculation,
// memory keys, keys, history commands, clipboard, drop and the activation rule.
#include "calculator/hauptfenster.h"

#include "calculator/kalkulixo_zustand.h"
#include "layout_pruefung.h"
#include "common/kern/hinweis.h"
#include "common/kern/term.h"
#include "platform/gui/bildschirm.h"
#include "platform/kern/datei_sicher.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/kern/klang.h"
#include "platform/gui/modern_knopf.h"
#include "platform/kern/ordner.h"
#include "platform/kern/text_1252.h"
#include "platform/kern/warten.h"
#include "tests/support/fenster_auf_bildschirm.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>

namespace fs = std::filesystem;

namespace kalkulixo {
namespace {

std::string lesen(const std::string& pfad) {
  std::ifstream ein(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(ein), std::istreambuf_iterator<char>()};
}

void schreiben(const std::string& pfad, const std::string& inhalt) {
  fs::create_directories(fs::path(pfad).parent_path());
  std::ofstream(pfad, std::ios::binary) << inhalt;
}

void aktivieren(QWidget& w) {
  if (!w.isVisible()) w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

struct info_aufnahme : zusatzfenster {
  int info = 0;
  int hilfe = 0;
  void programm_info() override { ++info; }
  void hilfe_anzeigen() override { ++hilfe; }
};

struct ablage_aufnahme : zwischenablage {
  std::optional<QString> inhalt;
  std::optional<QString> text_lesen() override { return inhalt; }
  void text_setzen(const QString& t) override { inhalt = t; }
};

// A first start in folders of the test's own: the window is shown and active, the beeps
// and messages of the start are forgotten.
class KalkulixoFenster : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "kalkulixo-fenster-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    wurzel = muster;
    dokumente = wurzel + "/Dokumente";
    ordner_wurzeln_setzen(dokumente, wurzel + "/cache");
    daten = dokumente + "/Zanvo";
    bildschirm_groesse_setzen(QSize(1024, 768));
    warten_zeitfaktor_setzen(0.05);
    klang::senke_setzen(&ton);
    zustand() = programmzustand{};
    bogenmass_vorher = bogenmass;
    vorbereiten();
    form = std::make_unique<Tform1>(parameter);
    form->zusatzfenster_setzen(&zusatz);
    form->zwischenablage_setzen(&ablage);
    aktivieren(*form);
    start_meldungen = meldungen.protokoll;
    start_pieptoene = ton.protokoll.size();
    ton.protokoll.clear();
    meldungen.protokoll.clear();
  }
  void TearDown() override {
    form.reset();
    klang::senke_setzen(nullptr);
    datei_fehler_einspielen(datei_fehler::keiner);
    warten_zeitfaktor_setzen(1.0);
    bildschirm_groesse_setzen(std::nullopt);
    ordner_wurzeln_setzen("", "");
    zustand() = programmzustand{};
    bogenmass = bogenmass_vorher;
    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }
  // For fixtures that put files in place before the window starts.
  virtual void vorbereiten() {}

  QComboBox& feld(int r) { return *form->term[static_cast<std::size_t>(r - 1)]; }
  QString panel(int r) { return form->ergebnis[static_cast<std::size_t>(r - 1)]->text(); }
  void zeilen(std::initializer_list<const char*> texte) {
    int r = 1;
    for (const char* t : texte) feld(r++).setEditText(aus_1252(t));
  }
  std::size_t pieptoene() const { return ton.protokoll.size(); }
  std::string speicher(int r) { return zustand().speichertext[static_cast<std::size_t>(r - 1)]; }

  std::string wurzel, dokumente, daten;
  std::vector<std::string> parameter;
  klang::aufnahme ton;
  hinweis_aufnahme meldungen;
  // What the start said, before the fixture forgot it.
  std::vector<hinweis_anfrage> start_meldungen;
  std::size_t start_pieptoene = 0;
  info_aufnahme zusatz;
  ablage_aufnahme ablage;
  bool bogenmass_vorher = true;
  std::unique_ptr<Tform1> form;
};

// --- Show ------------------------------------------------------------------------------

// No Alt letter is given twice in one menu or one window of the calculator.
TEST_F(KalkulixoFenster, NoAltLetterTwice) {
  EXPECT_EQ(layout_pruefung::als_text(layout_pruefung::doppelte_alt_buchstaben()), "");
}

TEST_F(KalkulixoFenster, FirstStartShowsFallbacksCentred) {
  EXPECT_EQ(form->windowTitle(), "Kalkulo II/XL2");
  EXPECT_EQ(form->toolTip(), "algebraischer Termbewerter II/XL2");
  // The place is that of the client area: 484 x 213 centred on 1024 x 768.
  EXPECT_EQ(form->geometry().topLeft(), QPoint(270, 277));
  EXPECT_EQ(form->height(), 213);
  EXPECT_EQ(form->minimumHeight(), 213);
  EXPECT_EQ(form->maximumHeight(), 213);
  EXPECT_EQ(form->minimumWidth(), 494);
  EXPECT_EQ(form->maximumWidth(), 984);
  EXPECT_EQ(form->width(), 494);  // the minimum wins over the stored 484
  for (int r = 1; r <= 4; ++r) {
    EXPECT_EQ(feld(r).currentText(), "0.0");
    EXPECT_EQ(panel(r), "0.0");
    EXPECT_EQ(form->plus_knopf[static_cast<std::size_t>(r - 1)]->toolTip(),
              "Rechenergebnis zum Speicherinhalt (0.0) addieren");
    EXPECT_EQ(form->ergebnis[static_cast<std::size_t>(r - 1)]->toolTip(),
              aus_1252("Rechenergebnis aus " + std::to_string(r) + ". Eingabe-Ausdruck"));
  }
  EXPECT_TRUE(form->bogenmass_schalter->isChecked());
  EXPECT_EQ(feld(2).toolTip(),
            aus_1252("[Alt][Entf] l\xF6scht den markierten Term aus der History-Liste\n"
                     "[Alt][F2] speichert alle Terme aus der History-Liste in eine Datei\n"
                     "[Alt][F3] liest Terme aus einer Datei in die History-Liste ein"));
  EXPECT_TRUE(feld(1).hasFocus());
  EXPECT_EQ(form->fokus_zeile, 1);
}

// What is written is where the next start puts it: the client area's place, whatever
// frame the window system draws around it.
TEST_F(KalkulixoFenster, ThePlaceWrittenIsThePlaceRestored) {
  form->bogenmass_schalter->click();  // a changed setting, so that the end writes the file
  form->setGeometry(100, 150, 520, form->height());
  ASSERT_TRUE(QTest::qWaitFor([&] { return form->geometry().topLeft() == QPoint(100, 150); }));
  form->close();
  EXPECT_EQ(zustand().fenster_links, 100);
  EXPECT_EQ(zustand().fenster_oben, 150);
  EXPECT_EQ(zustand().fenster_breite, 520);
  Tform1 wieder(parameter);
  wieder.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&wieder));
  EXPECT_EQ(wieder.geometry(), QRect(100, 150, 520, form->height()));
}

TEST_F(KalkulixoFenster, LargeKeysHaveTheirLook) {
  for (modern_knopf* k : {form->abbruch_knopf, form->ok_knopf}) {
    EXPECT_TRUE(k->isFlat());
    EXPECT_EQ(k->hotfarbe(), QColor(0xCA, 0xCA, 0xCA));
    EXPECT_EQ(k->farbe_gedrueckt(), QColor(0xDB, 0xDB, 0xDB));
    EXPECT_TRUE(k->hotschrift());
    EXPECT_EQ(k->hotschriftfarbe(), QColor(0x00, 0x7C, 0xB9));
    EXPECT_EQ(k->farbe(), QColor(192, 192, 192));
    EXPECT_EQ(k->schattenfarbe(), QColor(128, 128, 128));
  }
  EXPECT_FALSE(form->hilfe_knopf->isFlat());
  EXPECT_EQ(form->abbruch_knopf->text(), "&Ende");
  EXPECT_EQ(form->ok_knopf->text(), "&rechnen");
  EXPECT_EQ(form->ok_knopf->toolTip(),
            aus_1252("Eingabeausdr\xFC""cke berechnen / [Alt][Bild runter] "));
}

TEST_F(KalkulixoFenster, LayoutFollowsTheWidth) {
  struct fall {
    int breite, term_breite, loesch_x, erg_x, erg_breite;
  };
  // Width of the frames w = client width - 73; term width Trunc(0.6 w + 0.5 - 18).
  const fall faelle[] = {
      {502, 239, 249, 272, 153},
      {700, 358, 368, 391, 232},
  };
  for (const fall& f : faelle) {
    form->resize(f.breite, form->height());
    for (int r = 1; r <= 4; ++r) {
      const std::size_t i = static_cast<std::size_t>(r - 1);
      const int dy = 44 * (r - 1);
      const int dw = f.breite - 502;
      EXPECT_EQ(form->rahmen[i]->geometry(), QRect(4, 4 + dy, 429 + dw, 42));
      EXPECT_EQ(feld(r).geometry(), QRect(8, 20 + dy, f.term_breite, 21));
      EXPECT_EQ(form->loesch_knopf[i]->geometry(), QRect(f.loesch_x, 20 + dy, 21, 21));
      EXPECT_EQ(form->ergebnis[i]->geometry(), QRect(f.erg_x, 20 + dy, f.erg_breite, 22));
      EXPECT_EQ(form->erg_label[i]->pos(), QPoint(f.erg_x, 6 + dy));
      EXPECT_EQ(form->term_label[i]->pos(), QPoint(8, 6 + dy));
      EXPECT_EQ(form->plus_knopf[i]->geometry(), QRect(437 + dw, 6 + dy, 30, 18));
      EXPECT_EQ(form->clr_knopf[i]->geometry(), QRect(468 + dw, 25 + dy, 30, 18));
    }
    const int dw = f.breite - 502;
    EXPECT_EQ(form->ok_knopf->geometry(), QRect(418 + dw, 182, 79, 28));  // ends at 498
    EXPECT_EQ(form->abbruch_knopf->geometry(), QRect(338 + dw, 182, 79, 28));
    EXPECT_EQ(form->hilfe_knopf->geometry(), QRect(309 + dw, 182, 28, 28));
    EXPECT_EQ(form->bogenmass_schalter->pos(), QPoint(8, 188));
  }
}

// --- Calculation ---------------------------------------------------------------------------

TEST_F(KalkulixoFenster, RowsShowTheirResults) {
  zeilen({"", "1234567.5", "10^40", "1/0"});
  form->berechnen();
  EXPECT_EQ(feld(1).currentText(), "0");  // an empty field counts as 0 and shows it
  EXPECT_EQ(panel(1), "0");
  EXPECT_EQ(panel(2), "1.234.567,5");
  EXPECT_EQ(form->ergebnis[1]->toolTip(), "1234567.50000000000000");
  EXPECT_EQ(panel(3), " 1,0E+0040");
  // An evaluation error: a beep, "ERROR", no message, the focus where it was.
  EXPECT_EQ(panel(4), "ERROR");
  EXPECT_EQ(pieptoene(), 1u);
  EXPECT_TRUE(meldungen.protokoll.empty());
  EXPECT_TRUE(feld(1).hasFocus());
  // Every term went into its history list ("0" does not).
  EXPECT_TRUE(zustand().listen[0].empty());
  EXPECT_EQ(zustand().listen[1], termliste{"1234567.5"});
  EXPECT_EQ(feld(4).count(), 1);
}

TEST_F(KalkulixoFenster, LongResultShowsFromItsFirstCharacter) {
  zeilen({"LOG(8;2)+fak(20)", "10^30"});
  form->berechnen();
  EXPECT_EQ(panel(1), "2.432.902.008.176.640.003");
  // No digits the value does not carry.
  EXPECT_EQ(panel(2), "1.000.000.000.000.000.000.000.000.000.000");
  for (int r : {1, 2}) {
    ergebnis_panel& p = *form->ergebnis[static_cast<std::size_t>(r - 1)];
    ASSERT_GT(p.fontMetrics().horizontalAdvance(p.text()), p.width()) << r;
    const auto probleme = layout_pruefung::ueberbreite_probleme(
        p, [&p](const QString& t) { p.setText(t); }, p.text());
    EXPECT_TRUE(probleme.empty()) << layout_pruefung::als_text(probleme);
  }
}

TEST_F(KalkulixoFenster, ParseErrorsAreReportedRowByRow) {
  zeilen({"1+1", "2", "(1+2", "2"});
  form->berechnen();
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  const hinweis_anfrage erwartet{1, "", "Klammerfehler im 3. Ausdruck", "", "Termfehler", 1, 1,
                                 false};
  EXPECT_EQ(meldungen.protokoll[0], erwartet);
  EXPECT_EQ(panel(3), "ERROR");
  EXPECT_EQ(panel(4), "2");
  EXPECT_TRUE(feld(3).hasFocus());
  EXPECT_EQ(pieptoene(), 0u);

  // Four bad rows: four messages in row order, the focus on the last.
  meldungen.protokoll.clear();
  zeilen({"2+", "(", "2#", "sin"});
  form->berechnen();
  ASSERT_EQ(meldungen.protokoll.size(), 4u);
  EXPECT_EQ(meldungen.protokoll[0].zeile_2, "1. Ausdruck kann nicht bewertet werden");
  EXPECT_EQ(meldungen.protokoll[1].zeile_2, "Klammerfehler im 2. Ausdruck");
  EXPECT_EQ(meldungen.protokoll[2].zeile_2, "3. Ausdruck kann nicht bewertet werden");
  EXPECT_EQ(meldungen.protokoll[3].zeile_2, "4. Ausdruck kann nicht bewertet werden");
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(panel(r), "ERROR");
  EXPECT_TRUE(feld(4).hasFocus());
}

TEST_F(KalkulixoFenster, AngleModeComesFromTheSwitch) {
  zeilen({"sin(90)", "sin(x)"});
  form->bogenmass_schalter->setChecked(false);
  form->berechnen();
  EXPECT_FALSE(bogenmass);
  EXPECT_EQ(panel(1), "1");
  EXPECT_EQ(panel(2), "0,01745240643728");
  form->bogenmass_schalter->setChecked(true);
  form->berechnen();
  EXPECT_EQ(panel(2), "0,8414709848079");
}

// Typing and the angle switch right after the start, before the window system's activation
// has arrived: that activation must not put the saved rows back over what was typed.
TEST_F(KalkulixoFenster, ActivationAfterTheStartKeepsWhatWasTyped) {
  form.reset();
  zustand() = programmzustand{};
  form = std::make_unique<Tform1>(parameter);
  form->show();  // the activation the window system sends is still queued
  feld(1).lineEdit()->selectAll();
  QTest::keyClicks(feld(1).lineEdit(), "3+4");
  form->bogenmass_schalter->setChecked(!form->bogenmass_schalter->isChecked());
  const bool schalter = form->bogenmass_schalter->isChecked();
  ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
  QCoreApplication::processEvents();
  EXPECT_EQ(feld(1).currentText(), "3+4");
  EXPECT_EQ(form->bogenmass_schalter->isChecked(), schalter);
}

// --- Memory keys -------------------------------------------------------------------------

TEST_F(KalkulixoFenster, MemoryKeys) {
  form->ergebnis[0]->setText("1.234,5");
  QTest::mouseClick(form->plus_knopf[0], Qt::LeftButton);
  EXPECT_EQ(speicher(1), "1.234,5");
  EXPECT_EQ(form->rcl_knopf[0]->toolTip(),
            "Speicherinhalt (1.234,5) als Eingabe-Ausdruck anzeigen");
  QTest::mouseClick(form->minus_knopf[0], Qt::LeftButton);
  EXPECT_EQ(speicher(1), "0");
  EXPECT_EQ(form->minus_knopf[0]->toolTip(),
            "Rechenergebnis vom Speicherinhalt (0) subtrahieren");
  QTest::mouseClick(form->clr_knopf[0], Qt::LeftButton);
  EXPECT_EQ(speicher(1), "0.0");
  EXPECT_EQ(form->clr_knopf[0]->toolTip(), aus_1252("aktuellen Speicherinhalt (0.0) l\xF6schen"));
  // RCL of the start memory: "00" in the term field, the panel untouched.
  QTest::mouseClick(form->rcl_knopf[0], Qt::LeftButton);
  EXPECT_EQ(feld(1).currentText(), "00");
  EXPECT_EQ(panel(1), "1.234,5");
  // Each key works on its own row.
  form->ergebnis[2]->setText("5");
  QTest::mouseClick(form->plus_knopf[2], Qt::LeftButton);
  EXPECT_EQ(speicher(3), "5");
  EXPECT_EQ(speicher(1), "0.0");
  EXPECT_EQ(pieptoene(), 0u);

  // M+ on "ERROR": a beep, memory and hint unchanged.
  form->ergebnis[2]->setText("ERROR");
  QTest::mouseClick(form->plus_knopf[2], Qt::LeftButton);
  EXPECT_EQ(pieptoene(), 1u);
  EXPECT_EQ(speicher(3), "5");
  EXPECT_EQ(form->plus_knopf[2]->toolTip(), "Rechenergebnis zum Speicherinhalt (5) addieren");
}

// The memory and list keys are worked by the mouse only: a click leaves the keyboard in
// the term field, so a Space typed next goes there and presses no key a second time.
TEST_F(KalkulixoFenster, RowKeysTakeNoKeyboardFocus) {
  for (std::size_t i = 0; i < 4; ++i)
    for (QPushButton* k : {form->plus_knopf[i], form->minus_knopf[i], form->rcl_knopf[i],
                           form->clr_knopf[i], form->loesch_knopf[i]})
      EXPECT_EQ(k->focusPolicy(), Qt::NoFocus) << k->text().toStdString() << " row " << i + 1;

  feld(2).setFocus();
  form->ergebnis[1]->setText("3");
  QTest::mouseClick(form->plus_knopf[1], Qt::LeftButton);
  ASSERT_EQ(speicher(2), "3");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_EQ(speicher(2), "3");
  EXPECT_TRUE(feld(2).hasFocus());
}

// --- Activation ---------------------------------------------------------------------------

// A memory holds what M+, M- and CLR made of it: leaving the window and coming back
// neither changes it nor the panel, also not when the panel shows no number. The settings
// file keeps the memory.
TEST_F(KalkulixoFenster, LeavingTheWindowKeepsMemoryAndPanel) {
  form->ergebnis[0]->setText("7");
  form->plus(1);
  form->plus(1);
  ASSERT_EQ(speicher(1), "14");
  form->ergebnis[1]->setText("ERROR");
  form->bogenmass_schalter->setChecked(false);

  QWidget hilfefenster;  // stands for the program's help window
  aktivieren(hilfefenster);
  EXPECT_EQ(speicher(1), "14");
  EXPECT_EQ(speicher(2), "0.0");
  EXPECT_FALSE(bogenmass);

  aktivieren(*form);
  EXPECT_EQ(panel(1), "7");
  EXPECT_EQ(panel(2), "ERROR");
  EXPECT_EQ(speicher(1), "14");
  // M+ on a panel holding no number still only beeps.
  form->plus(2);
  EXPECT_EQ(pieptoene(), 1u);
  EXPECT_EQ(speicher(2), "0.0");

  form->close();
  const std::string ini = lesen(daten + "/kalkulixo.ini");
  EXPECT_EQ(ini.substr(0, ini.find("\r\n", ini.find("\r\n") + 2)), "0.0\r\n14") << ini;
}

// A term field takes 80 characters, all the state and the settings file keep: what is
// typed is what comes back. The history list keeps a longer term it read.
TEST_F(KalkulixoFenster, TermFieldsTakeEightyCharacters) {
  feld(1).lineEdit()->selectAll();
  QTest::keyClicks(feld(1).lineEdit(), QString(90, '1'));
  EXPECT_EQ(feld(1).currentText(), QString(80, '1'));
  QWidget hilfefenster;
  aktivieren(hilfefenster);
  aktivieren(*form);
  EXPECT_EQ(feld(1).currentText(), QString(80, '1'));
  EXPECT_EQ(zustand().termtext[0], std::string(80, '1'));

  zustand().listen[1].push_back(std::string(100, '2'));
  form->liste_anzeigen(2);
  EXPECT_EQ(feld(2).itemText(feld(2).count() - 1), QString(100, '2'));
}

// A term is never cut, for a cut term is another term: a longer text is refused whole,
// with one beep and one notice, and the field keeps what it showed, which is what
// "rechnen" then computes. Typing only stops at the limit.
TEST_F(KalkulixoFenster, ALongerTermIsRefusedWholeNeverCut) {
  // 55 ones: 110 characters whose first 80 are another term (40 ones).
  QString lang = "1";
  while (lang.size() < 110) lang += "+1";
  lang.chop(1);
  ASSERT_EQ(lang.size(), 110);
  const hinweis_anfrage notiz{1,  "", "Der Term ist l\xE4nger als 80 Zeichen",
                              "und wird nicht \xFC" "bernommen.", "Term zu lang", 1, 1, false};
  const QString voll = QString(76, '1') + "+";  // 77: a dropped "1234,5" would make 83
  struct fall {
    const char* name;
    QString vorher;
    std::function<void(QComboBox&)> tun;
  };
  const fall faelle[] = {
      {"an entry of the history list chosen", "2*3",
       [&](QComboBox& f) {
         zustand().listen[0] = {"4*5", nach_1252(lang)};
         form->liste_anzeigen(1);
         f.showPopup();
         QAbstractItemView* liste = f.view();
         ASSERT_TRUE(QTest::qWaitForWindowExposed(liste->window()));
         liste->setCurrentIndex(liste->model()->index(1, 0));
         QTest::keyClick(liste, Qt::Key_Return);
       }},
      {"a paste", "2*3",
       [&](QComboBox& f) {
         QGuiApplication::clipboard()->setText(QString(100, '1'));
         f.lineEdit()->selectAll();
         QTest::keyClick(&f, Qt::Key_V, Qt::ControlModifier);
       }},
      {"a dropped result", voll,
       [&](QComboBox&) {
         form->ergebnis[3]->setText("1.234,5");
         QMimeData panel;
         panel.setData(ergebnis_mime, "4");
         form->termDragDrop(1, &panel, form->ergebnis[3]);
       }},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    aktivieren(*form);
    feld(1).setEditText(f.vorher);
    feld(1).setFocus();
    ton.protokoll.clear();
    meldungen.protokoll.clear();
    f.tun(feld(1));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !meldungen.protokoll.empty(); }));
    QCoreApplication::processEvents();
    EXPECT_EQ(feld(1).currentText(), f.vorher);
    EXPECT_EQ(pieptoene(), 1u);
    ASSERT_EQ(meldungen.protokoll.size(), 1u);
    EXPECT_EQ(meldungen.protokoll[0], notiz);
  }
  // The history keeps the longer entry as it is.
  EXPECT_EQ(feld(1).itemText(1), lang);

  // "rechnen" computes the term the field shows.
  feld(1).setEditText("2*3");
  form->ok_knopf->click();
  EXPECT_EQ(panel(1), "6");

  // Typing stops at 80 characters, without a word.
  ton.protokoll.clear();
  meldungen.protokoll.clear();
  feld(1).setFocus();
  feld(1).lineEdit()->selectAll();
  QTest::keyClicks(&feld(1), QString(85, '2'));
  QTest::keyClicks(&feld(1), ".");  // becomes a comma, which does not fit either
  QCoreApplication::processEvents();
  EXPECT_EQ(feld(1).currentText(), QString(80, '2'));
  EXPECT_EQ(pieptoene(), 0u);
  EXPECT_TRUE(meldungen.protokoll.empty());
}

// A term field without the focus shows its term from the first character, also after the
// activation set the rows again (each as it was).
TEST_F(KalkulixoFenster, TermFieldsShowTheStartWithoutTheFocus) {
  const QString lang = "1234567890+" + QString(60, '2');
  feld(2).setFocus();
  feld(2).lineEdit()->selectAll();
  QTest::keyClicks(&feld(2), lang);
  ASSERT_EQ(feld(2).lineEdit()->cursorPosition(), lang.size());
  feld(3).setFocus();
  EXPECT_EQ(feld(2).lineEdit()->cursorPosition(), 0);
  feld(1).setFocus();
  QWidget anderes;
  aktivieren(anderes);
  aktivieren(*form);
  ASSERT_EQ(feld(2).currentText(), lang);
  EXPECT_FALSE(feld(2).hasFocus());
  EXPECT_EQ(feld(2).lineEdit()->cursorPosition(), 0);
}

TEST_F(KalkulixoFenster, AnotherApplicationDoesNotCount) {
  form->ergebnis[0]->setText("2");
  form->plus(1);
  form->plus(1);
  emit qGuiApp->focusWindowChanged(nullptr);
  emit qGuiApp->focusWindowChanged(form->windowHandle());
  EXPECT_EQ(speicher(1), "4");
  EXPECT_EQ(panel(1), "2");
}

TEST_F(KalkulixoFenster, OwnQuestionDialogDoesNotCount) {
  TForm91 dialog(form.get(), common::frage_variante::rechner);
  hinweis_einsetzen(*form, dialog);
  form->ergebnis[0]->setText("2");
  form->plus(1);
  form->plus(1);

  int antwort = -1;
  QTimer::singleShot(0, [&] {
    // The activation really goes to the dialog.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return QGuiApplication::focusWindow() == dialog.windowHandle(); }));
    // The calculator's rules: texts cut to 80 characters.
    EXPECT_EQ(dialog.zeile_2.size(), 80u);
    EXPECT_EQ(dialog.windowTitle(), "Termfehler");
    EXPECT_FALSE(dialog.okzeichen->isVisible());
    dialog.nein_click();
  });
  antwort = hinweis_zeigen(3, "", std::string(100, 'a'), "", "Termfehler", 2, 1, false);
  EXPECT_EQ(antwort, hinweis_nein);
  aktivieren(*form);
  EXPECT_EQ(speicher(1), "4");
  hinweis_ziel_setzen({});
}

// --- Keys ----------------------------------------------------------------------------------

// Each Enter presses "&rechnen" once. One typed while the key is still shown down waits
// for the click and presses it after; the repeats of an Enter held down press nothing.
TEST_F(KalkulixoFenster, EnterPressesRechnenOncePerKey) {
  feld(1).setEditText("(");  // every calculation gives one message
  bool unten = false;
  std::size_t waehrenddessen = 99;
  QTimer::singleShot(0, [&] {
    // Still inside the 200 ms the key is shown down.
    unten = form->ok_knopf->isDown();
    QKeyEvent wiederholt(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r", true);
    QApplication::sendEvent(&feld(1), &wiederholt);
    QTest::keyClick(&feld(1), Qt::Key_Return);
    waehrenddessen = meldungen.protokoll.size();
  });
  QTest::keyClick(&feld(1), Qt::Key_Return);
  EXPECT_TRUE(unten);
  EXPECT_EQ(waehrenddessen, 0u);
  EXPECT_TRUE(QTest::qWaitFor([&] { return meldungen.protokoll.size() >= 2; }));
  QTest::qWait(20);
  EXPECT_EQ(meldungen.protokoll.size(), 2u);

  QTest::keyClick(&feld(2), Qt::Key_PageDown, Qt::AltModifier);
  EXPECT_EQ(meldungen.protokoll.size(), 3u);
  QTest::keyClick(&feld(2), Qt::Key_PageDown);  // without Alt: nothing
  QTest::keyClick(&feld(2), Qt::Key_PageDown, Qt::AltModifier | Qt::ShiftModifier);
  EXPECT_EQ(meldungen.protokoll.size(), 3u);
}

TEST_F(KalkulixoFenster, TypedPointBecomesComma) {
  feld(1).setEditText("");
  feld(1).setFocus();
  QTest::keyClicks(&feld(1), "2.5");
  EXPECT_EQ(feld(1).currentText(), "2,5");
}

TEST_F(KalkulixoFenster, ArrowsMoveTheFocusAndPassTheKeyOn) {
  feld(1).setFocus();
  QKeyEvent runter(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
  EXPECT_FALSE(form->FormKeyDown(runter));
  EXPECT_TRUE(feld(2).hasFocus());
  QKeyEvent hoch(QEvent::KeyPress, Qt::Key_Up, Qt::NoModifier);
  EXPECT_FALSE(form->FormKeyDown(hoch));
  EXPECT_TRUE(feld(1).hasFocus());
}

TEST_F(KalkulixoFenster, F1AndTheBackgroundReachTheOtherWindows) {
  QTest::keyClick(&feld(1), Qt::Key_F1);
  EXPECT_EQ(zusatz.hilfe, 1);
  QTest::mouseClick(form->hilfe_knopf, Qt::LeftButton);
  EXPECT_EQ(zusatz.hilfe, 2);

  const QPoint frei(250, 195);
  ASSERT_EQ(form->childAt(frei), nullptr);
  QTest::mouseClick(form.get(), Qt::LeftButton, {}, frei);
  EXPECT_EQ(zusatz.info, 1);
  // A label lies on the form but is not its background.
  QTest::mouseClick(form->term_label[0], Qt::LeftButton);
  EXPECT_EQ(zusatz.info, 1);

  // Presses that began on a control and are released over the background are no click on
  // the form (a button lets the release of a press it has given up pass on).
  QWindow* fenster = form->windowHandle();
  for (QWidget* w : {static_cast<QWidget*>(form->hilfe_knopf),
                     static_cast<QWidget*>(form->plus_knopf[0]),
                     static_cast<QWidget*>(form->term_label[0])}) {
    SCOPED_TRACE(w->objectName().toStdString());
    const QPoint von = w->mapTo(form.get(), w->rect().center());
    QTest::mousePress(fenster, Qt::LeftButton, {}, von);
    QTest::mouseMove(fenster, (von + frei) / 2);
    QTest::mouseMove(fenster, frei);
    QTest::mouseRelease(fenster, Qt::LeftButton, {}, frei);
    EXPECT_EQ(zusatz.info, 1);
  }
  EXPECT_EQ(zusatz.hilfe, 2);
}

TEST_F(KalkulixoFenster, FocusColourAndHistoryEntry) {
  feld(1).setFocus();
  EXPECT_EQ(feld(1).palette().color(QPalette::Base), QColor(0xDC, 0xE6, 0xE7));
  feld(1).setEditText("7*7");
  feld(3).setFocus();
  EXPECT_EQ(form->fokus_zeile, 3);
  EXPECT_EQ(feld(3).palette().color(QPalette::Base), QColor(0xDC, 0xE6, 0xE7));
  EXPECT_NE(feld(1).palette().color(QPalette::Base), QColor(0xDC, 0xE6, 0xE7));
  EXPECT_EQ(zustand().listen[0], termliste{"7*7"});
  EXPECT_EQ(feld(1).count(), 1);
  EXPECT_EQ(feld(1).currentText(), "7*7");
}

// The focus moves to the faulty row while the error message holds the activation: the
// row that had it loses its colour (and gives its term to the history) all the same, so
// exactly one field, the one with the focus, is coloured.
TEST_F(KalkulixoFenster, OneColouredFieldAfterAMessage) {
  TForm91 dialog(form.get(), common::frage_variante::rechner);
  hinweis_einsetzen(*form, dialog);
  const QColor fokus(0xDC, 0xE6, 0xE7);
  const auto gefaerbt = [&] {
    std::vector<int> zeilen;
    for (int r = 1; r <= 4; ++r)
      if (feld(r).palette().color(QPalette::Base) == fokus) zeilen.push_back(r);
    return zeilen;
  };
  zeilen({"2+", "1", "1", "SUMME(k^2;k;1;3)"});
  feld(4).setFocus();
  ASSERT_EQ(gefaerbt(), std::vector<int>{4});
  for (int runde = 0; runde < 2; ++runde) {
    // OK on the message once it is up and has the activation.
    QTimer antworten;
    QObject::connect(&antworten, &QTimer::timeout, [&] {
      if (!dialog.isVisible()) return;
      if (QGuiApplication::focusWindow() != dialog.windowHandle()) {
        dialog.activateWindow();
        return;
      }
      antworten.stop();
      dialog.ja_click();
    });
    antworten.start(5);
    QTest::keyClick(&feld(4), Qt::Key_Return);
    aktivieren(*form);
    ASSERT_TRUE(QTest::qWaitFor([&] { return feld(1).hasFocus(); }));
    EXPECT_EQ(gefaerbt(), std::vector<int>{1}) << "round " << runde;
    EXPECT_EQ(zustand().listen[3].back(), "SUMME(k^2;k;1;3)");
    feld(4).setFocus();
    EXPECT_EQ(gefaerbt(), std::vector<int>{4});
  }
  hinweis_ziel_setzen({});
}

TEST_F(KalkulixoFenster, AltDelRemovesThePickedEntry) {
  zustand().listen[0] = {"a", "b", "c"};
  form->liste_anzeigen(1);
  feld(1).setCurrentIndex(1);
  ASSERT_EQ(feld(1).currentText(), "b");
  QTest::keyClick(&feld(1), Qt::Key_Delete, Qt::AltModifier);
  EXPECT_EQ(zustand().listen[0], (termliste{"a", "c"}));
  EXPECT_EQ(feld(1).count(), 2);
  EXPECT_EQ(feld(1).currentText(), "b");  // the text stays
  // Typed text is no entry picked from the list.
  feld(1).setEditText("a");
  QTest::keyClick(&feld(1), Qt::Key_Delete, Qt::AltModifier);
  EXPECT_EQ(zustand().listen[0].size(), 2u);
}

TEST_F(KalkulixoFenster, EscEndsTheProgramAndWritesWhatChanged) {
  feld(2).setEditText("3*3");
  form->ergebnis[3]->setText("9");
  form->plus(4);
  QTest::keyClick(&feld(1), Qt::Key_Escape);
  EXPECT_FALSE(form->isVisible());
  const std::string ini = lesen(daten + "/kalkulixo.ini");
  EXPECT_EQ(ini.substr(0, 20), "0.0\r\n0.0\r\n3*3\r\n0.0\r\n");
  EXPECT_NE(ini.find("\r\n9\r\nEIN\r\n494\r\n213\r\n270\r\n277\r\n"), std::string::npos) << ini;
  // No list gained a term: the history is not written.
  EXPECT_FALSE(std::filesystem::exists(daten + "/kalkulixo.pti"));
}

// --- History commands ----------------------------------------------------------------------

TEST_F(KalkulixoFenster, DeleteKeyAsksFirst) {
  zustand().listen[1] = {"a", "b"};
  form->liste_anzeigen(2);
  feld(2).setEditText("bleibt");
  meldungen.antworten = {hinweis_nein, hinweis_abbruch, hinweis_keine, hinweis_ja};
  for (int i = 0; i < 3; ++i) QTest::mouseClick(form->loesch_knopf[1], Qt::LeftButton);
  EXPECT_EQ(zustand().listen[1].size(), 2u);
  QTest::mouseClick(form->loesch_knopf[1], Qt::LeftButton);
  EXPECT_TRUE(zustand().listen[1].empty());
  EXPECT_EQ(feld(2).count(), 0);
  EXPECT_EQ(feld(2).currentText(), "bleibt");
  const hinweis_anfrage erwartet{1, "", "willst du wirklich alle History-Eintr\xE4ge l\xF6schen?",
                                 "", "alle Rechenterme #2 l\xF6schen", 3, 2, false};
  EXPECT_EQ(meldungen.protokoll.back(), erwartet);
}

TEST_F(KalkulixoFenster, SavingEmptyListsIsPointless) {
  dialog_antworten::skript skript;
  QTest::keyClick(&feld(1), Qt::Key_F2, Qt::AltModifier);
  EXPECT_TRUE(skript.fragen.empty());
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  const hinweis_anfrage erwartet{1,  "", "die History-Listen der Rechenterme sind leer -",
                                 "es gibt nichts zum Speichern.", "Speichern sinnlos ...",
                                 1,  1,  false};
  EXPECT_EQ(meldungen.protokoll[0], erwartet);
}

TEST_F(KalkulixoFenster, SavingTheLists) {
  zustand().listen[2] = {"x^2"};
  const std::string ziel = wurzel + "/meine.hke";
  dialog_antworten::skript skript;
  skript.abbrechen().waehlen(ziel);
  QTest::keyClick(&feld(1), Qt::Key_F2, Qt::AltModifier);  // cancelled: nothing
  EXPECT_EQ(zustand().history_dateiname, dokumente + "/terme01.hke");
  QTest::keyClick(&feld(1), Qt::Key_F2, Qt::AltModifier);
  ASSERT_EQ(skript.fragen.size(), 2u);
  const datei_dialog_vorgaben& v = skript.fragen[1].vorgaben;
  EXPECT_EQ(skript.fragen[1].was, dialog_antworten::art::speichern);
  EXPECT_EQ(v.titel, "Rechenterme aus History-Liste abspeichern");
  EXPECT_EQ(v.ordner, dokumente);
  EXPECT_EQ(v.dateiname, "terme01.hke");
  EXPECT_EQ(v.endung, "hke");
  EXPECT_TRUE(v.ueberschreiben_fragen);
  EXPECT_EQ(filter_nach_qt(v.filter),
            (QStringList{"Termhistorydateien (*.hke)", "alle Dateien (*)"}));
  EXPECT_EQ(zustand().history_dateiname, ziel);
  EXPECT_EQ(lesen(ziel),
            "KALKULIXO_XL\r\n[term_1]\r\n[term_2]\r\n[term_3]\r\nx^2\r\n[term_4]\r\n");
  EXPECT_TRUE(meldungen.protokoll.empty());

  // The next dialog opens at the chosen file.
  skript.abbrechen();
  QTest::keyClick(&feld(1), Qt::Key_F2, Qt::AltModifier);
  EXPECT_EQ(skript.fragen[2].vorgaben.ordner, wurzel);
  EXPECT_EQ(skript.fragen[2].vorgaben.dateiname, "meine.hke");
}

TEST_F(KalkulixoFenster, FailedSaveIsReported) {
  zustand().listen[0] = {"1"};
  const std::string ziel = wurzel + "/alt.hke";
  schreiben(ziel, "alt");
  dialog_antworten::skript skript;
  skript.waehlen(ziel);
  datei_fehler_einspielen(datei_fehler::umbenennen, 1);
  form->history_speichern(zustand().history_dateiname);
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  EXPECT_EQ(meldungen.protokoll[0].zeile_2, "Die Datei konnte nicht gespeichert werden.");
  EXPECT_EQ(meldungen.protokoll[0].caption, "Speicherfehler");
  EXPECT_EQ(lesen(ziel), "alt");
  EXPECT_EQ(zustand().history_dateiname, ziel);  // the chosen name stays
}

TEST_F(KalkulixoFenster, LoadingLists) {
  const std::string gut = wurzel + "/gut.hke";
  const std::string fremd = wurzel + "/fremd.hke";
  schreiben(gut, "KALKULIXO_XL\r\n[term_1]\r\nneu\r\nalt\r\n[term_4]\r\nvier\r\n");
  schreiben(fremd, "kalkulixo_xl\r\n[term_1]\r\nfremd\r\n");
  const auto ausgangslage = [this] {
    zustand().listen = termlisten{};
    zustand().listen[0] = {"alt"};
    for (int r = 1; r <= 4; ++r) form->liste_anzeigen(r);
    feld(1).setEditText("im Feld");
  };
  struct fall {
    const char* name;
    std::string datei;
    int antwort;
    termliste zeile1, zeile4;
    std::size_t piep;
  };
  const fall faelle[] = {
      // Kept whole when the file is foreign, whatever the answer.
      {"Nein, foreign file", fremd, hinweis_nein, {"alt"}, {}, 1},
      {"Ja, foreign file", fremd, hinweis_ja, {"alt"}, {}, 1},
      {"Ja adds", gut, hinweis_ja, {"alt", "neu"}, {"vier"}, 0},
      {"Nein replaces", gut, hinweis_nein, {"neu", "alt"}, {"vier"}, 0},
      {"Abbruch", gut, hinweis_abbruch, {"alt"}, {}, 0},
      // Closed without a button (as when the program is ended meanwhile): like Abbruch.
      {"no button", gut, hinweis_keine, {"alt"}, {}, 0},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    ausgangslage();
    zustand().history_dateiname = "vorher";
    ton.protokoll.clear();
    meldungen.protokoll.clear();
    meldungen.antworten = {f.antwort};
    dialog_antworten::skript skript;
    skript.waehlen(f.datei);
    QTest::keyClick(&feld(2), Qt::Key_F3, Qt::AltModifier);
    ASSERT_EQ(skript.fragen.size(), 1u);
    EXPECT_EQ(skript.fragen[0].was, dialog_antworten::art::oeffnen);
    EXPECT_EQ(skript.fragen[0].vorgaben.titel, "Rechenterme in History-Liste einlesen");
    ASSERT_EQ(meldungen.protokoll.size(), 1u);
    const hinweis_anfrage frage{1,
                                "sollen die eingelesenen Terme zu den",
                                "bereits in der History-Liste vorhandenen",
                                "hinzugef\xFCgt werden?",
                                "weitere Terme einlesen",
                                3,
                                2,
                                false};
    EXPECT_EQ(meldungen.protokoll[0], frage);
    EXPECT_EQ(zustand().listen[0], f.zeile1);
    EXPECT_EQ(zustand().listen[3], f.zeile4);
    EXPECT_EQ(feld(1).count(), static_cast<int>(f.zeile1.size()));
    EXPECT_EQ(feld(1).currentText(), "im Feld");
    EXPECT_EQ(pieptoene(), f.piep);
    const bool abgebrochen = f.antwort == hinweis_abbruch || f.antwort == hinweis_keine;
    EXPECT_EQ(zustand().history_dateiname, abgebrochen ? "vorher" : f.datei);
  }

  // A cancelled dialog asks nothing.
  meldungen.protokoll.clear();
  dialog_antworten::skript skript;
  skript.abbrechen();
  QTest::keyClick(&feld(2), Qt::Key_F3, Qt::AltModifier);
  EXPECT_TRUE(meldungen.protokoll.empty());
}

// --- Clipboard and drop ----------------------------------------------------------------------

TEST_F(KalkulixoFenster, CopyAndPaste) {
  form->ergebnis[1]->setText("1.234,5");
  form->ergebnisMouseDown(2, QPoint(3, 4));
  EXPECT_EQ(form->menu_zeile, 2);
  EXPECT_TRUE(form->rm_menu->isVisible());
  form->kopieren1->trigger();
  form->rm_menu->close();
  EXPECT_EQ(ablage.inhalt, QString("1234,5"));

  struct fall {
    std::optional<QString> text;
    QString panel;
  };
  const fall faelle[] = {
      {QString("1,5"), "1.234,5"},  // refused silently
      {std::nullopt, "1.234,5"},
      {QString("-2.5e3"), "-2,5e3"},
      {QString("1234567"), "1.234.567"},
      {QString(""), ""},
  };
  for (const fall& f : faelle) {
    ablage.inhalt = f.text;
    form->einfuegen1->trigger();
    EXPECT_EQ(panel(2), f.panel);
  }
  EXPECT_EQ(pieptoene(), 0u);
  EXPECT_EQ(panel(1), "0.0");
}

TEST_F(KalkulixoFenster, DroppingAResult) {
  form->ergebnis[0]->setText("1.234,5");
  feld(3).setEditText("2*");
  QMimeData unsere;
  unsere.setData(ergebnis_mime, "1");
  EXPECT_TRUE(form->termDragDrop(3, &unsere, form->ergebnis[0]));
  EXPECT_EQ(feld(3).currentText(), "2*1234,5");
  EXPECT_TRUE(feld(3).hasFocus());
  EXPECT_EQ(feld(3).lineEdit()->cursorPosition(), 8);

  // Foreign drops: our format from elsewhere, text from elsewhere.
  QMimeData text;
  text.setText("99");
  EXPECT_FALSE(form->termDragDrop(3, &unsere, nullptr));
  EXPECT_FALSE(form->termDragDrop(3, &text, form->ergebnis[0]));
  QDropEvent fremd(QPointF(5, 5), Qt::CopyAction, &text, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&feld(3), &fremd);
  EXPECT_FALSE(fremd.isAccepted());
  QDropEvent ohne_quelle(QPointF(5, 5), Qt::CopyAction, &unsere, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(&feld(3), &ohne_quelle);
  EXPECT_EQ(feld(3).currentText(), "2*1234,5");
  EXPECT_FALSE(feld(3).lineEdit()->acceptDrops());
}

TEST_F(KalkulixoFenster, PastedLineBreaksAreTakenOut) {
  feld(1).lineEdit()->setText("1+\n2\r\n*3");
  EXPECT_EQ(feld(1).currentText(), "1+2*3");
}

// --- Settings at start ---------------------------------------------------------------------

class KalkulixoFensterMitIni : public KalkulixoFenster {
 protected:
  void vorbereiten() override {
    const std::string ordner = wurzel + "/ini";
    parameter = {"/INI=" + ordner};
    schreiben(ordner + "/kalkulixo.ini",
              "1+1\r\n1.234,5\r\nb\r\n0.0\r\nc\r\n0.0\r\nd\r\n7\r\nAUS\r\n600\r\n250\r\n10\r\n20\r\n"
              "/x/t.hke\r\n");
    schreiben(ordner + "/kalkulixo.pti", "KALKULIXO_XL\r\n[term_1]\r\n1+1\r\n2+2\r\n");
  }
};

// A term of the settings file longer than a row takes is refused whole, not cut: the row
// keeps its start value, and the start beeps and says so once.
class KalkulixoFensterMitLangemTerm : public KalkulixoFenster {
 protected:
  void vorbereiten() override {
    const std::string ordner = wurzel + "/ini";
    parameter = {"/INI=" + ordner};
    std::string lang = "1";
    while (lang.size() < 89) lang += "+1";
    schreiben(ordner + "/kalkulixo.ini", "1+1\r\n0.0\r\n" + lang + "\r\n0.0\r\n" + lang +
                                             "\r\n0.0\r\nd\r\n0.0\r\n");
    schreiben(ordner + "/kalkulixo.pti", "KALKULIXO_XL\r\n");
  }
};

TEST_F(KalkulixoFensterMitLangemTerm, ALongTermOfTheSettingsFileIsRefusedWhole) {
  ASSERT_TRUE(QTest::qWaitFor(
      [&] { return !start_meldungen.empty() || !meldungen.protokoll.empty(); }));
  QCoreApplication::processEvents();
  EXPECT_EQ(feld(1).currentText(), "1+1");
  EXPECT_EQ(feld(2).currentText(), "0.0");
  EXPECT_EQ(feld(3).currentText(), "0.0");
  EXPECT_EQ(feld(4).currentText(), "d");
  // Nothing is lost: each row's list holds its refused term, and showing it there is no
  // second refusal.
  for (int r : {2, 3}) {
    ASSERT_EQ(feld(r).count(), 1);
    EXPECT_EQ(feld(r).itemText(0).size(), 89);
  }
  std::vector<hinweis_anfrage> alle = start_meldungen;
  alle.insert(alle.end(), meldungen.protokoll.begin(), meldungen.protokoll.end());
  ASSERT_EQ(alle.size(), 1u);
  EXPECT_EQ(alle[0].caption, "Term zu lang");
  EXPECT_EQ(start_pieptoene + pieptoene(), 1u);
}

TEST_F(KalkulixoFensterMitIni, RowsAndPlaceComeFromTheFiles) {
  EXPECT_EQ(form->geometry().topLeft(), QPoint(10, 20));  // the client area
  EXPECT_EQ(form->size(), QSize(600, 250));
  EXPECT_EQ(feld(1).currentText(), "1+1");
  EXPECT_EQ(panel(1), "1.234,5");
  EXPECT_EQ(panel(4), "7");
  EXPECT_FALSE(form->bogenmass_schalter->isChecked());
  EXPECT_EQ(feld(1).count(), 2);
  EXPECT_EQ(feld(1).itemText(1), "2+2");
  EXPECT_EQ(form->plus_knopf[0]->toolTip(), "Rechenergebnis zum Speicherinhalt (1.234,5) addieren");
  EXPECT_EQ(zustand().history_dateiname, "/x/t.hke");
}

}  // namespace
}  // namespace kalkulixo

namespace kalkulixo {
namespace {

// The stored place is checked again once the window's real size is known (the minimum
// width wins over a smaller stored one): the whole client area lies on the screen, else
// the window is centred. 512 x 384 is a 1024 x 768 screen at 200 %.
TEST_F(KalkulixoFenster, PlaceIsCheckedAgainstTheRealSize) {
  struct fall {
    QSize schirm;
    const char *breite, *links, *oben;
    QPoint ort;
  };
  const fall faelle[] = {
      {{1024, 768}, "484", "530", "20", {530, 20}},   // 494 wide: 530 + 494 = 1024
      {{1024, 768}, "484", "540", "20", {265, 20}},   // (1024 - 494) / 2
      {{1024, 768}, "600", "424", "555", {424, 555}},
      {{512, 384}, "450", "31", "171", {9, 171}},     // (512 - 494) / 2
      {{512, 384}, "x", "5", "100", {5, 100}},
      {{512, 384}, "x", "19", "172", {9, 85}},       // 19 + 494 > 512, 172 + 213 > 384
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(std::string(f.breite) + " " + f.links + " " + f.oben);
    form.reset();
    bildschirm_groesse_setzen(f.schirm);
    schreiben(daten + "/kalkulixo.ini", std::string("0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nEIN\r\n") +
                                            f.breite + "\r\n213\r\n" + f.links + "\r\n" +
                                            f.oben + "\r\nx.hke\r\n");
    Tform1 neu(parameter);
    neu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&neu));
    EXPECT_EQ(neu.geometry().topLeft(), f.ort);
    EXPECT_LE(neu.geometry().right(), f.schirm.width() - 1);
    EXPECT_LE(neu.geometry().bottom(), f.schirm.height() - 1);
  }
}

// A place stored at the top edge of the screen would put the frame above it: the window
// lies on the screen with its frame; a place with room for the frame stays as stored.
TEST_F(KalkulixoFenster, AStoredPlaceKeepsTheTitleBarOnTheScreen) {
  for (const int oben : {0, 60}) {
    SCOPED_TRACE(oben);
    form.reset();
    schreiben(daten + "/kalkulixo.ini",
              "0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n0\r\nEIN\r\n484\r\n213\r\n100\r\n" +
                  std::to_string(oben) + "\r\nx.hke\r\n");
    Tform1 neu(parameter);
    neu.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&neu));
    EXPECT_EQ(fenster_neben_dem_bildschirm(QSize(1024, 768)), "");
    EXPECT_EQ(neu.geometry().x(), 100);
    if (oben > 0) {
      EXPECT_EQ(neu.geometry().y(), oben);
    }
  }
}

}  // namespace
}  // namespace kalkulixo
