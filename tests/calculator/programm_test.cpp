// The calculator program as its main block builds it: title, tooltip time, the windows in
// their order, the information and help windows reached from the main window, the
// shipped help text, and the end of the program.
#include "calculator/programm.h"

#include <QCheckBox>

#include "calculator/kalkulixo_zustand.h"
#include "layout_pruefung.h"
#include "programm_fenster_abgleich.h"
#include "platform/kern/text_1252.h"
#include "common/kern/hinweis.h"
#include "common/kern/rtf_lesen.h"
#include "common/kern/term.h"
#include "common/kern/term_fehler.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/hinweis_zeiten.h"
#include "platform/kern/klang.h"
#include "platform/gui/meldungsbox.h"
#include "platform/gui/modern_knopf.h"
#include "platform/kern/ordner.h"
#include "platform/kern/warten.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QStatusBar>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace fs = std::filesystem;

namespace kalkulixo {
namespace {

// The program folder of the build, where kalkulixo_help.rtf is copied.
const std::string bauordner = ZANVO_PROGRAMMORDNER;

class KalkulixoProgramm : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "kalkulixo-programm-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    wurzel = muster;
    ordner_wurzeln_setzen(wurzel + "/Dokumente", wurzel + "/cache");
    daten = wurzel + "/Dokumente/Zanvo";
    bildschirm_groesse_setzen(QSize(1024, 768));
    warten_zeitfaktor_setzen(0.05);
    klang::senke_setzen(&ton);
    zustand() = programmzustand{};
    bogenmass_vorher = bogenmass;
    anwendung_einrichten();
    p = std::make_unique<programm>(std::vector<std::string>{});
    p->bei_ende = [this] {
      ++enden;
      dateien_beim_ende = fs::exists(daten + "/kalkulixo.ini") &&
                          fs::exists(daten + "/kalkulixo.pti");
    };
    // The help text of the build.
    zustand().programmordner = bauordner;
    p->form1->show();
    p->form1->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p->form1.get()));
  }
  void TearDown() override {
    p.reset();
    klang::senke_setzen(nullptr);
    warten_zeitfaktor_setzen(1.0);
    bildschirm_groesse_setzen(std::nullopt);
    ordner_wurzeln_setzen("", "");
    zustand() = programmzustand{};
    bogenmass = bogenmass_vorher;
    std::error_code ec;
    fs::remove_all(wurzel, ec);
  }

  // A point of the main window's background, where no control lies.
  QPoint freie_stelle() const {
    const Tform1& f = *p->form1;
    for (int y = f.height() - 2; y > 0; --y)
      for (int x = 2; x < f.width() - 2; ++x)
        if (!f.childAt(x, y)) return {x, y};
    return {};
  }
  QString hilfepanel() const { return p->Form90->fuss_panel[0]->text(); }

  std::string wurzel, daten;
  klang::aufnahme ton;
  hinweis_aufnahme hinweise;
  meldungsbox_aufnahme meldungen;
  bool bogenmass_vorher = true;
  int enden = 0;
  bool dateien_beim_ende = false;
  std::unique_ptr<programm> p;
};

// Every window of the calculator with the longest texts it can show: nothing cut.
TEST_F(KalkulixoProgramm, EveryWindowShowsItsLongestTextsWhole) {
  // A screen wide enough for the dedication picture, which a narrower one cuts.
  bildschirm_groesse_setzen(QSize(1280, 1024));
  std::vector<std::string> probleme;
  auto pruefen = [&](QWidget& w, const std::string& wie) {
    for (std::string& z : layout_pruefung::gezeigt_pruefen(w, wie)) probleme.push_back(std::move(z));
  };
  for (int r = 1; r <= 4; ++r) {
    p->form1->term[static_cast<std::size_t>(r - 1)]->setEditText("-2^119");
    p->form1->ergebnis[static_cast<std::size_t>(r - 1)]->setText(
        "-664.613.997.892.457.936.450.000.000.000.000.000");
  }
  pruefen(*p->form1, "long results");
  pruefen(*p->Form9, "info");
  p->Form9->hide();
  pruefen(*p->Form4, "picture");
  p->Form4->hide();

  // Every message of the program, in the program's dialog.
  struct meldung {
    std::string z1, z2, z3, caption;
    int knoepfe;
  };
  const meldung meldungen[] = {
      {"", termfehler_text(4, klammern_ungleich), "", "Termfehler", 1},
      {"", termfehler_text(4, 1), "", "Termfehler", 1},
      {"", "willst du wirklich alle History-Eintr\xE4ge l\xF6schen?", "",
       "alle Rechenterme #4 l\xF6schen", 3},
      {"", "die History-Listen der Rechenterme sind leer -", "es gibt nichts zum Speichern.",
       "Speichern sinnlos ...", 1},
      {"", "Die Datei konnte nicht gespeichert werden.", "", "Speicherfehler", 1},
      {"sollen die eingelesenen Terme zu den", "bereits in der History-Liste vorhandenen",
       "hinzugef\xFCgt werden?", "weitere Terme einlesen", 3},
  };
  for (const meldung& m : meldungen) {
    TForm91& d = *p->Form91;
    d.zeile_1 = m.z1;
    d.zeile_2 = m.z2;
    d.zeile_3 = m.z3;
    d.setWindowTitle(aus_1252(m.caption));
    d.knopf_art = m.knoepfe;
    pruefen(d, m.z2);
    d.hide();
  }
  EXPECT_TRUE(probleme.empty()) << layout_pruefung::als_text(probleme);
}

TEST_F(KalkulixoProgramm, StartSetsTitleTooltipTimeAndWindowOrder) {
  EXPECT_EQ(QCoreApplication::applicationName(), "Kalkulo II (XL)");
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), "Kalkulo II (XL)");
  EXPECT_EQ(hinweis_dauer(), 10000);
  EXPECT_FALSE(QGuiApplication::quitOnLastWindowClosed());
  EXPECT_EQ(p->reihenfolge,
            (std::vector<std::string>{"form1", "Form9", "Form4", "Form90", "Form91"}));
  EXPECT_EQ(p->Form9->windowTitle(), "Informationen");
  EXPECT_EQ(p->Form90->windowTitle(), "Hilfe");
  EXPECT_EQ(p->Form91->variante(), common::frage_variante::rechner);
  EXPECT_FALSE(p->Form9->isVisible());
  EXPECT_FALSE(p->Form90->isVisible());
}

// Every window the program makes is in the list the x11 scenario over every window
// follows: a new window cannot go unchecked there.
TEST_F(KalkulixoProgramm, EveryWindowIsInTheScenariosList) {
  EXPECT_EQ(programm_fenster::abgleichen(programm_fenster::kalkulixo,
                                         {{"form1", p->form1.get()}, {"Form9", p->Form9},
                                          {"Form4", p->Form4}, {"Form90", p->Form90},
                                          {"Form91", p->Form91}}),
            "");
}

TEST_F(KalkulixoProgramm, HelpKeysToggleTheHelpWindow) {
  // F1 in the main window: shown, not modal, with its path and the shipped text.
  QTest::keyClick(p->form1->term[0], Qt::Key_F1);
  ASSERT_TRUE(p->Form90->isVisible());
  EXPECT_FALSE(p->Form90->isModal());
  EXPECT_EQ(hilfepanel(), QString::fromStdString(bauordner + "/kalkulixo_help.rtf"));
  EXPECT_TRUE(p->Form90->textfenster->toPlainText().contains("Bogenma"));
  EXPECT_TRUE(meldungen.protokoll.empty());

  // F1 in the help window closes it.
  QTest::keyClick(p->Form90->textfenster, Qt::Key_F1);
  EXPECT_FALSE(p->Form90->isVisible());

  // The main window's help key while it is open closes it again.
  QTest::keyClick(p->form1->term[0], Qt::Key_F1);
  ASSERT_TRUE(p->Form90->isVisible());
  QTest::mouseClick(p->form1->hilfe_knopf, Qt::LeftButton);
  EXPECT_FALSE(p->Form90->isVisible());
}

TEST_F(KalkulixoProgramm, MissingHelpFileLeavesTheWindowOpenWithItsPath) {
  zustand().programmordner = wurzel;
  p->form1->hilfe_anzeigen();
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  EXPECT_EQ(meldungen.protokoll[0].text, "Fehler beim Lesen der Hilfedatei");
  EXPECT_EQ(meldungen.protokoll[0].caption, "Kalkulo II (XL)");
  EXPECT_TRUE(p->Form90->isVisible());
  EXPECT_TRUE(p->Form90->textfenster->toPlainText().isEmpty());
  EXPECT_EQ(hilfepanel(), QString::fromStdString(wurzel + "/kalkulixo_help.rtf"));
}

TEST_F(KalkulixoProgramm, BackgroundClickShowsTheInformationModally) {
  bool offen = false;
  bool modal = false;
  QTimer::singleShot(0, p->Form9, [&] {
    offen = p->Form9->isVisible();
    modal = QApplication::activeModalWidget() == p->Form9;
    QTest::keyClick(p->Form9, Qt::Key_X);
  });
  const QPoint stelle = freie_stelle();
  ASSERT_FALSE(stelle.isNull());
  QTest::mouseClick(p->form1.get(), Qt::LeftButton, {}, stelle);
  EXPECT_TRUE(offen);
  EXPECT_TRUE(modal);
  EXPECT_FALSE(p->Form9->isVisible());
}

TEST_F(KalkulixoProgramm, MakersNameShowsThePictureModally) {
  QRect rahmen, innen;
  bool modal = false;
  QTimer::singleShot(0, p->Form4, [&] {
    rahmen = aeussere_geometrie(*p->Form4);
    innen = p->Form4->geometry();
    modal = QApplication::activeModalWidget() == p->Form4;
    QTest::keyClick(p->Form4, Qt::Key_Space);
  });
  p->Form9->s_mein_NameClick();
  // The picture (1030 px wide) is wider than this screen (1024 px): the window is as wide
  // as the screen, its client area and title bar on it (a border may hang over the edge),
  // as high as the picture.
  EXPECT_EQ(rahmen.width(), 1024);
  EXPECT_GE(innen.left(), 0);
  EXPECT_LE(innen.right(), 1023);
  EXPECT_GE(rahmen.top(), 0);
  EXPECT_EQ(p->Form4->height(), 502);
  EXPECT_TRUE(modal);
  EXPECT_FALSE(p->Form4->isVisible());
}

TEST_F(KalkulixoProgramm, ClosingTheMainWindowEndsTheProgramAfterItsFiles) {
  // An open tool window on top neither keeps the program alive nor ends it.
  p->form1->hilfe_anzeigen();
  ASSERT_TRUE(p->Form90->isVisible());
  p->Form90->close();
  p->form1->hilfe_anzeigen();
  EXPECT_EQ(enden, 0);

  // Work in both files, so that the end writes them.
  zustand().listen[0].push_back("1+1");
  p->form1->bogenmass_schalter->click();
  p->form1->close();
  EXPECT_EQ(enden, 1);
  EXPECT_TRUE(dateien_beim_ende);
  p.reset();  // taking the windows down is no second end
  EXPECT_EQ(enden, 1);
}

TEST(KalkulixoHilfetext, ShippedFileReadsAsGermanText) {
  const rtf_ergebnis e = rtf_datei_lesen(bauordner + "/kalkulixo_help.rtf");
  ASSERT_TRUE(e.ok());
  EXPECT_GE(e.dokument.absaetze.size(), 30u);
  const std::string text = e.dokument.text();
  // Umlauts and quotation marks decoded to UTF-8.
  for (const char* wort : {"f\xC3\xBCr", "Bogenma\xC3\x9F", "K\xC3\xA4stchen",
                           "\xE2\x80\x9E" "Zanvo\xE2\x80\x9C"})
    EXPECT_NE(text.find(wort), std::string::npos) << wort;
  // No control word, group or escape is left in the text.
  EXPECT_EQ(text.find('\\'), std::string::npos);
  EXPECT_EQ(text.find('{'), std::string::npos);
  EXPECT_EQ(text.find('}'), std::string::npos);
  EXPECT_EQ(text.find("Arial"), std::string::npos);
  // The topics a user looks for.
  for (const char* wort : {"SUMME", "LOG(8;2)", "5!", "ERROR", "M+", "RCL", "Alt+Entf",
                           "Alt+F2", "Alt+F3", ".hke", "kalkulixo.ini", "kalkulixo.pti",
                           "/INI=Ordner", "F1", "Esc", "Alt+Bild runter", "kopieren",
                           "einf\xC3\xBCgen", "ziehen"})
    EXPECT_NE(text.find(wort), std::string::npos) << wort;
  // Headings are bold and coloured.
  bool fette_farbige_ueberschrift = false;
  for (const rtf_absatz& a : e.dokument.absaetze)
    if (a.text() == "Speicher" && a.laeufe.size() == 1 && a.laeufe[0].fett && a.laeufe[0].farbe)
      fette_farbige_ueberschrift = true;
  EXPECT_TRUE(fette_farbige_ueberschrift);
}

}  // namespace
}  // namespace kalkulixo
