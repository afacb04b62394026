// The geometry program's help text and its help window: the shipped file parses in full,
// and the window with this program's settings reloads it at every show.
#include "geometry/dialogs/hilfe_vorgaben.h"

#include "common/kern/rtf_lesen.h"
#include "platform/gui/meldungsbox.h"

#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace {

// The program folder comes from a build macro; the shipped help file is read from there.
const std::string programmordner = ZANVO_PROGRAMMORDNER;

// Reads the whole file as bytes; a missing file gives an empty string.
std::string datei_lesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The build puts the help text beside the program; it is 7-bit clean and leaves no
// markup in the text.
TEST(Hilfetext, ShippedFileParsesWhole) {
  const std::string roh = datei_lesen(programmordner + "/zirko_help.rtf");
  ASSERT_FALSE(roh.empty());
  // Every byte must be below 128, so any non-ASCII character has to be written as an RTF escape.
  for (unsigned char c : roh) ASSERT_LT(c, 128) << "umlauts are written as \\'hh";

  const rtf_ergebnis e = rtf_lesen(roh);
  ASSERT_TRUE(e.ok());
  EXPECT_GE(e.dokument.absaetze.size(), 50u);
  const std::string text = e.dokument.text();
  // No backslash or brace may be left in the text, which shows that all markup was consumed by the
  // parser.
  EXPECT_EQ(text.find_first_of("\\{}"), std::string::npos);
  EXPECT_NE(text.find("Zanvo Geometrie"), std::string::npos);
  EXPECT_NE(text.find("Personalisierung"), std::string::npos);
  EXPECT_NE(text.find("/INI=Ordner"), std::string::npos);
  // The escaped umlauts come out of the parser as UTF-8.
  EXPECT_NE(text.find("Gr\xC3\xB6\xC3\x9F" "e"), std::string::npos);  // "Größe", UTF-8
  EXPECT_NE(text.find("\xE2\x80\x9E"), std::string::npos);            // low quotation mark

  // At least one run in the document must be bold.
  bool fett = false;
  for (const rtf_absatz& a : e.dokument.absaetze)
    for (const rtf_lauf& l : a.laeufe) fett = fett || l.fett;
  EXPECT_TRUE(fett);
}

// Each test gets its own folder made by mkdtemp, with a copy of the shipped help file in it. The
// window gets a callback that returns this folder and one that counts moves. meldungen records the
// message boxes and is declared before fenster, so it outlives the window.
class ZirkoHilfe : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "zirko-hilfe-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    ordner = muster;
    fs::copy_file(programmordner + "/zirko_help.rtf", ordner + "/zirko_help.rtf");
    fenster = std::make_unique<zirko::TForm90>(
        nullptr, zirko::hilfe_vorgaben([this] { return ordner; }, [this] { ++bewegt; }));
  }
  // The window is destroyed before its folder is removed; errors from the removal are ignored.
  void TearDown() override {
    fenster.reset();
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }
  void zeigen() {
    fenster->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
  }

  std::string ordner;
  int bewegt = 0;
  meldungsbox_aufnahme meldungen;
  std::unique_ptr<zirko::TForm90> fenster;
};

TEST_F(ZirkoHilfe, EveryShowReadsTheFileAnew) {
  zeigen();
  EXPECT_EQ(fenster->pfad(), ordner + "/zirko_help.rtf");
  EXPECT_TRUE(fenster->textfenster->toPlainText().startsWith("Zanvo Geometrie"));
  EXPECT_TRUE(fenster->fuss_panel[0]->text().isEmpty());  // this program shows no path
  EXPECT_TRUE(fenster->fuss_panel[1]->text().isEmpty());
  EXPECT_TRUE(meldungen.protokoll.empty());

  // After the file is deleted, hiding the window keeps the old text. The next show reports the
  // read error once, empties the text and still shows the window.
  fs::remove(ordner + "/zirko_help.rtf");
  fenster->hide();
  EXPECT_FALSE(fenster->textfenster->toPlainText().isEmpty());  // kept until the next show
  zeigen();
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  EXPECT_EQ(meldungen.protokoll[0].text, "Fehler beim Lesen der Hilfedatei");
  EXPECT_TRUE(fenster->textfenster->toPlainText().isEmpty());
  EXPECT_TRUE(fenster->isVisible());
}

TEST_F(ZirkoHilfe, F1AndEscCloseAndMovesAreReported) {
  // F1 and Esc both hide the window; it is shown again before each key.
  for (Qt::Key taste : {Qt::Key_F1, Qt::Key_Escape}) {
    zeigen();
    QTest::keyClick(fenster->textfenster, taste);
    EXPECT_FALSE(fenster->isVisible()) << taste;
  }
  zeigen();
  const int vorher = bewegt;
  fenster->move(fenster->pos() + QPoint(30, 20));
  // The zero wait lets the move event be handled, so the move callback has run by the time the
  // count is checked.
  QTest::qWait(0);
  EXPECT_GT(bewegt, vorher);
}

}  // namespace
