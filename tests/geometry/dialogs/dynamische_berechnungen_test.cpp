/*
 * Checks that the four combo boxes of Tform40 show the term histories read by terme_laden from a
 * .pti file, and that terme_speichern writes the same bytes back. The histories are global lists
 * reached through term_historien(), and the boxes show those lists directly, so SetUp and TearDown
 * empty them and no test sees another test's entries. The file starts with a version line. Each
 * "[term_n]" header opens one history, and every line up to the next header is an entry, an empty
 * line included.
 */
#include "geometry/dialogs/dynamische_berechnungen.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

namespace zirko {
namespace {

// Reads the whole file as raw bytes, so the CRLF line ends and the byte \xFC can be compared
// exactly; a file that cannot be opened gives an empty string.
std::string lesen(const std::string& pfad) {
  std::ifstream f(pfad, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

class DynamischeBerechnungen : public ::testing::Test {
 protected:
  void SetUp() override { term_historien() = {}; }
  void TearDown() override { term_historien() = {}; }
  QTemporaryDir ordner;
};

TEST_F(DynamischeBerechnungen, KombifelderZeigenDieGelesenenHistorienUndDieGehenUnveraendertZurueck) {
  Tform40 fenster;
  EXPECT_FALSE(fenster.isVisible());
  // term_1 gets three entries (the empty line counts), term_2 none, term_3 one entry holding a
  // byte above 127, and term_4 one entry.
  const std::string datei = ordner.filePath("zirko.pti").toStdString();
  const std::string inhalt =
      "ZIRKO_V1.2\r\n[term_1]\r\nsin(x)\r\n\r\nx^2\r\n[term_2]\r\n[term_3]\r\n"
      "2*p\xFC\r\n[term_4]\r\n1+1\r\n";
  std::ofstream(datei, std::ios::binary) << inhalt;

  ASSERT_TRUE(terme_laden(datei));
  ASSERT_EQ(fenster.s_term[0]->count(), 3);
  EXPECT_EQ(fenster.s_term[0]->itemText(0), "sin(x)");
  EXPECT_EQ(fenster.s_term[0]->itemText(1), "");  // an empty entry is an entry
  EXPECT_EQ(fenster.s_term[1]->count(), 0);
  EXPECT_EQ(fenster.s_term[2]->itemText(0), QString::fromUtf8("2*p\u00FC"));
  EXPECT_EQ(fenster.s_term[3]->count(), 1);
  EXPECT_EQ(fenster.s_term[0]->lineEdit()->maxLength(), 200);

  const std::string geschrieben = ordner.filePath("neu.pti").toStdString();
  ASSERT_TRUE(terme_speichern(geschrieben));
  EXPECT_EQ(lesen(geschrieben), inhalt);

  // A second read appends: one list, shown by the boxes, never a copy.
  ASSERT_TRUE(terme_laden(datei));
  // The same three entries are added again behind the first three, so the box and the shared list
  // both hold 6.
  EXPECT_EQ(fenster.s_term[0]->count(), 6);
  EXPECT_EQ(term_historien()[0].size(), 6u);
}

TEST_F(DynamischeBerechnungen, FehlendeDateiLaesstDieListenLeer) {
  Tform40 fenster;
  // A missing file returns false and adds nothing, so every box of a fresh window stays at 0
  // entries.
  EXPECT_FALSE(terme_laden(ordner.filePath("fehlt.pti").toStdString()));
  for (QComboBox* box : fenster.s_term) EXPECT_EQ(box->count(), 0);
}

}  // namespace
}  // namespace zirko
