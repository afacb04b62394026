// The RTF model in a QTextDocument, and the suite's help window under the offscreen
// platform: loading at every show, the failure path, keys, toggling and resizing.
#include "common/gui/hilfe_fenster.h"
#include "common/gui/rtf_dokument.h"
#include "common/kern/rtf_lesen.h"
#include "platform/gui/meldungsbox.h"
#include "platform/kern/text_1252.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

namespace fs = std::filesystem;

namespace {

// --- Adapter -----------------------------------------------------------------------------

QTextCharFormat format_bei(QTextDocument& dok, int block, int stelle) {
  // Starts at the block's first character and moves one step past index `stelle`, so
  // `charFormat()` reports that character's own format; with `stelle` 0 it steps once and gets the
  // first character.
  QTextCursor c(dok.findBlockByNumber(block));
  c.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, stelle + 1);
  return c.charFormat();  // the format of the character before the cursor
}

TEST(RtfDokument, FillsBlocksAndFormats) {
  // The expectations below divide the twip values by 15 (`\sb150` → 10, `\sa75` → 5, `\li300` →
  // 20) and halve `\fs28` into 14 points; `\pard` resets the title's centring before the second
  // paragraph.
  const rtf_ergebnis e = rtf_lesen(
      "{\\rtf1{\\colortbl;\\red0\\green0\\blue128;}"
      "\\qc\\sb150\\sa75{\\fs28 Titel}\\par\\pard\\li300 "
      "{\\b f}{\\i k}{\\ul u}{\\cf1 c}n\\line z\\par}");
  ASSERT_TRUE(e.ok());
  QTextDocument dok;
  // Old content is set first so the checks show that the conversion replaces the text instead of
  // appending to it.
  dok.setPlainText("alter Inhalt");
  rtf_in_textdokument(e.dokument, dok);

  // Each `\par` ends a block and `\line` stays inside one, so the trailing `\par` before the
  // closing brace adds no third block.
  EXPECT_EQ(dok.blockCount(), 2);
  // Blocks are separated by U+2029, the line break inside a block is U+2028.
  EXPECT_EQ(dok.toRawText(), QString::fromUtf8("Titel\xE2\x80\xA9" "fkucn\xE2\x80\xA8z"));
  EXPECT_EQ(dok.defaultFont().family(), "Arial");
  EXPECT_EQ(dok.defaultFont().pointSizeF(), 10.0);

  const QTextBlockFormat titel = dok.findBlockByNumber(0).blockFormat();
  EXPECT_EQ(titel.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
  EXPECT_EQ(titel.topMargin(), 10);
  EXPECT_EQ(titel.bottomMargin(), 5);
  EXPECT_EQ(format_bei(dok, 0, 0).fontPointSize(), 14.0);

  const QTextBlockFormat text = dok.findBlockByNumber(1).blockFormat();
  EXPECT_EQ(text.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
  EXPECT_EQ(text.leftMargin(), 20);
  // In block 1 the grouped characters f, k, u, c sit at indices 0 to 3; each group closes before
  // the next opens, so no format carries over, as the underline check on `k` shows.
  EXPECT_EQ(format_bei(dok, 1, 0).fontWeight(), QFont::Bold);
  EXPECT_TRUE(format_bei(dok, 1, 1).fontItalic());
  EXPECT_FALSE(format_bei(dok, 1, 1).fontUnderline());
  EXPECT_TRUE(format_bei(dok, 1, 2).fontUnderline());
  EXPECT_EQ(format_bei(dok, 1, 3).foreground().color(), QColor(0, 0, 128));
  // Index 4 is the `n` after all groups have closed, so it must fall back to the defaults.
  const QTextCharFormat normal = format_bei(dok, 1, 4);
  EXPECT_EQ(normal.fontWeight(), QFont::Normal);
  // The plain character carries no foreground property at all, instead of an explicit black.
  EXPECT_FALSE(normal.hasProperty(QTextFormat::ForegroundBrush));  // the default colour
  EXPECT_EQ(normal.fontPointSize(), 10.0);
}

TEST(RtfDokument, EmptyDocumentLeavesAnEmptyText) {
  QTextDocument dok;
  dok.setPlainText("alter Inhalt");
  // A default-constructed document must clear the old text, not leave it in place.
  rtf_in_textdokument(rtf_dokument{}, dok);
  EXPECT_TRUE(dok.isEmpty());
}

// --- Help window ---------------------------------------------------------------------------

class HilfeFenster : public ::testing::Test {
 protected:
  void SetUp() override {
    // `mkdtemp` rewrites the trailing XXXXXX in place, so it needs the string's writable buffer;
    // each test gets its own folder.
    std::string muster = (fs::temp_directory_path() / "hilfe-fenster-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    ordner = muster;
    // The `\'fc` escape is expected in the shown text as the byte `\xFC` read through `aus_1252`.
    datei_schreiben("{\\rtf1\\ansi Erste Hilfe f\\'fcr alle\\par Zweiter Absatz}");
    // The application name becomes the caption of the failure message, as
    // `EveryShowReadsTheFileAnew` checks.
    QCoreApplication::setApplicationName("Testprogramm");
    // Built in `SetUp`, not in the constructor, so the virtual `vorgaben()` already reaches the
    // subclass override in `HilfeFensterOhnePfad`.
    fenster = std::make_unique<common::hilfe_fenster>(nullptr, vorgaben());
  }
  void TearDown() override {
    // The window goes first so nothing still refers to the folder when it is removed.
    fenster.reset();
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }
  virtual common::hilfe_vorgaben vorgaben() {
    common::hilfe_vorgaben v;
    v.dateiname = "test_help.rtf";
    // The folder is asked for through a callback, so the window reads the path each time it loads.
    v.ordner = [this] { return ordner; };
    v.bei_bewegung = [this] { ++bewegt; };
    return v;
  }
  void datei_schreiben(const std::string& inhalt) {
    // Truncating on each write lets tests replace the file between two shows.
    std::ofstream(pfad(), std::ios::binary | std::ios::trunc) << inhalt;
  }
  std::string pfad() const { return ordner + "/test_help.rtf"; }
  void zeigen() {
    fenster->show();
    // The wait makes sure the show, which loads the file, has finished before the test checks
    // anything.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
  }
  QString text() const { return fenster->textfenster->toPlainText(); }
  QString panel(int i) const { return fenster->fuss_panel[i]->text(); }

  std::string ordner;
  int bewegt = 0;
  meldungsbox_aufnahme meldungen;
  std::unique_ptr<common::hilfe_fenster> fenster;
};

TEST_F(HilfeFenster, LayoutAndTexts) {
  EXPECT_EQ(fenster->windowTitle(), "Hilfe");
  EXPECT_EQ(fenster->toolTip(), "Informationen zur Programmbedienung");
  EXPECT_TRUE(fenster->windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_FALSE(fenster->isModal());
  EXPECT_EQ(fenster->size(), QSize(800, 600));
  EXPECT_EQ(fenster->textfenster->geometry(), QRect(4, 4, 793, 545));
  EXPECT_TRUE(fenster->textfenster->isReadOnly());
  EXPECT_EQ(fenster->textfenster->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  EXPECT_EQ(fenster->textfenster->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
  // The literal is split after `\xDF` because a hex escape would otherwise also take the following
  // `e` as a hex digit.
  EXPECT_EQ(fenster->ende_knopf->text(), aus_1252("schli&e\xDF" "en"));
  EXPECT_EQ(fenster->ende_knopf->toolTip(), aus_1252("Fenster schlie\xDF" "en"));
  EXPECT_EQ(fenster->fuss_panel[0]->width(), 500);
  EXPECT_EQ(fenster->fuss_panel[1]->width(), 250);
}

TEST_F(HilfeFenster, ShowLoadsTheFileAndShowsItsPath) {
  zeigen();
  // The RTF paragraph break comes out as a newline in plain text.
  EXPECT_EQ(text(), aus_1252("Erste Hilfe f\xFCr alle\nZweiter Absatz"));
  EXPECT_EQ(panel(0), QString::fromStdString(pfad()));
  EXPECT_TRUE(meldungen.protokoll.empty());
}

TEST_F(HilfeFenster, EveryShowReadsTheFileAnew) {
  zeigen();
  fenster->close();
  datei_schreiben("{\\rtf1 Neu}");
  zeigen();
  EXPECT_EQ(text(), "Neu");

  // Removed between two shows: the message, an empty text, the path, the window open.
  fenster->close();
  fs::remove(pfad());
  zeigen();
  // A failed load gives exactly one message and still leaves the window open with the path shown.
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  EXPECT_EQ(meldungen.protokoll[0].text, "Fehler beim Lesen der Hilfedatei");
  EXPECT_EQ(meldungen.protokoll[0].caption, "Testprogramm");
  EXPECT_TRUE(text().isEmpty());
  EXPECT_EQ(panel(0), QString::fromStdString(pfad()));
  EXPECT_TRUE(fenster->isVisible());

  // The next show tries again.
  fenster->close();
  datei_schreiben("{\\rtf1 Wieder da}");
  zeigen();
  EXPECT_EQ(text(), "Wieder da");
  // Still one: a successful reload adds no message.
  EXPECT_EQ(meldungen.protokoll.size(), 1u);
}

TEST_F(HilfeFenster, FilesThatAreNoHelpTextGiveTheMessage) {
  const std::string faelle[] = {
      "Nur Text",                                                   // no RTF
      "{\\rtf1 " + std::string(200, '{') + "x",                     // too deep
      "{\\rtf1 " + std::string(rtf_hoechstgroesse, 'x') + "}",     // too large
  };
  for (const std::string& inhalt : faelle) {
    fenster->close();
    datei_schreiben(inhalt);
    // Cleared per case so each count covers only that show.
    meldungen.protokoll.clear();
    zeigen();
    EXPECT_EQ(meldungen.protokoll.size(), 1u) << inhalt.substr(0, 20);
    EXPECT_TRUE(text().isEmpty());
    EXPECT_TRUE(fenster->isVisible());
  }
}

TEST_F(HilfeFenster, EscAndF1CloseOtherKeysDoNot) {
  zeigen();
  // `A` and `F2` are sent to the text field and must not close the window; `F1` then closes it
  // from the same field.
  QTest::keyClick(fenster->textfenster, Qt::Key_A);
  QTest::keyClick(fenster->textfenster, Qt::Key_F2);
  EXPECT_TRUE(fenster->isVisible());
  QTest::keyClick(fenster->textfenster, Qt::Key_F1);
  EXPECT_FALSE(fenster->isVisible());
  zeigen();
  QTest::keyClick(fenster->ende_knopf, Qt::Key_Escape);
  EXPECT_FALSE(fenster->isVisible());
  zeigen();
  QTest::mouseClick(fenster->ende_knopf, Qt::LeftButton);
  EXPECT_FALSE(fenster->isVisible());
}

TEST_F(HilfeFenster, ToggleShowsAndCloses) {
  // On a hidden window the toggle shows it and loads the file; the second call hides it.
  fenster->umschalten();
  EXPECT_TRUE(fenster->isVisible());
  EXPECT_FALSE(text().isEmpty());
  fenster->umschalten();
  EXPECT_FALSE(fenster->isVisible());
}

TEST_F(HilfeFenster, TextFieldAndButtonFollowTheEdges) {
  zeigen();
  // The window opens at its design size or, on a screen too small for its frame, as large
  // as the screen allows; the button keeps its distance to the edges either way.
  const QSize vorher = fenster->size();
  const QRect knopf = fenster->ende_knopf->geometry();
  // Growing by (200, 100): the text field grows by the same amount (793 → 993, 545 → 645), and the
  // button moves by that delta.
  fenster->resize(1000, 700);
  EXPECT_EQ(fenster->textfenster->geometry(), QRect(4, 4, 993, 645));
  EXPECT_EQ(fenster->ende_knopf->geometry(),
            knopf.translated(1000 - vorher.width(), 700 - vorher.height()));
  // `QRect::bottom()` is inclusive, so 699 is the last row of a 700-high window.
  EXPECT_EQ(fenster->fuss->geometry().bottom(), 699);
  EXPECT_EQ(fenster->fuss->width(), 1000);
  // The button lies between the text field and the status bar, 4 px from the right edge.
  EXPECT_EQ(knopf.right(), vorher.width() - 4);
  // The button's top lies within 51 px of the bottom edge, and its bottom lies above the status
  // bar.
  EXPECT_GT(knopf.top(), vorher.height() - 51);
  EXPECT_LT(knopf.bottom(), vorher.height() - fenster->fuss->height());
}

TEST_F(HilfeFenster, MovingTellsTheProgram) {
  zeigen();
  const int vorher = bewegt;
  fenster->move(fenster->pos() + QPoint(30, 20));
  // The move event is only delivered once events are processed.
  QApplication::processEvents();
  EXPECT_GT(bewegt, vorher);
}

class HilfeFensterOhnePfad : public HilfeFenster {
  common::hilfe_vorgaben vorgaben() override {
    common::hilfe_vorgaben v = HilfeFenster::vorgaben();
    // Only the path display is turned off; the file still loads, as the test checks.
    v.pfad_anzeigen = false;
    return v;
  }
};

TEST_F(HilfeFensterOhnePfad, StatusBarStaysEmpty) {
  zeigen();
  EXPECT_TRUE(panel(0).isEmpty());
  EXPECT_FALSE(text().isEmpty());
}

}  // namespace
