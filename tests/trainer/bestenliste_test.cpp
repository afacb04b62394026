/*
 * Tests the best list's core: reading lines from a stream or a file into a list of at most twenty
 * entries, telling damage apart from blank lines, writing the list back with CRLF line ends,
 * keeping the old file when a write fails, and entering a run's winner so the list stays slowest
 * first by the time at each line's end. The helpers turn a list into its entries, a text into a
 * stream read, and tenths of a second into the mm:ss,t form the lines carry. The fixture gives
 * each file test its own temporary folder and clears any injected file fault afterwards.
 */
#include "trainer/kern/bestenliste.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/kern/datei_sicher.h"

namespace fs = std::filesystem;

namespace {

using trainer::besten_lauf;
using trainer::besten_sportler;
using trainer::TBestenliste;

// Only the first bestenzahl slots count; slots past it may still hold text from an earlier fill,
// so they are never compared.
std::vector<std::string> eintraege(const TBestenliste& l) {
  return std::vector<std::string>(l.eintraege.begin(), l.eintraege.begin() + l.bestenzahl);
}

// Reads through the stream overload, so parsing tests need no file; returns what bestenliste_lesen
// returns, the number of entries taken.
int aus_text(TBestenliste& l, const std::string& text) {
  std::istringstream ein(text);
  return trainer::bestenliste_lesen(l, ein);
}

// Converts tenths to "mm:ss,t": 1617 gives 1617/600 = 2 minutes, 1617%600 = 417, then 417/10 = 41
// seconds and 7 tenths, so "02:41,7". Minutes are not capped at two digits, so 60000 gives
// "100:00,0", which the ordering cases past 100 minutes rely on.
std::string zeit(int zehntel) {
  char puffer[32];
  std::snprintf(puffer, sizeof puffer, "%02d:%02d,%d", zehntel / 600, zehntel % 600 / 10,
                zehntel % 10);
  return puffer;
}

class BestenDatei : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "zanvo-besten-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place and returns null on failure; the ASSERT stops the test
    // before it runs without a folder.
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    ordner = muster;
  }
  void TearDown() override {
    // The injected file fault is global state, so it is reset here to keep a failed test from
    // passing it on to the next one.
    datei_fehler_einspielen(datei_fehler::keiner);
    std::error_code ec;
    // The error_code overload reports a failed cleanup instead of throwing it out of TearDown.
    fs::remove_all(ordner, ec);
  }
  std::string inhalt(const std::string& name) const {
    // A binary read keeps the CRLF bytes, so file contents can be compared exactly; a missing file
    // gives "".
    std::ifstream f(ordner + "/" + name, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }
  std::string ordner;
};

// ---------------------------------------------------------------------------------------
// Reading

TEST(Bestenliste, ReadingSkipsBlankLinesAndStopsAtTwenty) {
  // Builds N1 to N25 with seconds equal to i, zero-padded below 10, so every line is a valid
  // entry; only the first twenty are taken, and the twentieth sits at index 19.
  const auto zeile = [](int i) { return "N" + std::to_string(i) + " (P=1/S=1/A=5): 00:" + (i < 10 ? "0" : "") + std::to_string(i) + ",0"; };
  std::string text;
  for (int i = 1; i <= 25; ++i) text += zeile(i) + "\r\n";
  TBestenliste l;
  EXPECT_EQ(aus_text(l, text), 20);
  EXPECT_EQ(l.eintraege[19], zeile(20));

  // Empty lines and lines starting with a blank or a CR are no entries, and no damage.
  bool beschaedigt = true;
  // Holds an empty line, one starting with a blank, one starting with CR and a bare "\n" line;
  // none of them sets the damage flag, and the last line is read although it has no line end.
  std::istringstream ein("a (P=1/A=5): 00:01,0\r\n\r\n b\r\n\r\r\nc (P=1/S=2/A=5): 00:02,0\n\n"
                         "d (P=1/A=5): 00:03,0");
  EXPECT_EQ(trainer::bestenliste_lesen(l, ein, &beschaedigt), 3);
  EXPECT_FALSE(beschaedigt);
  EXPECT_EQ(eintraege(l), (std::vector<std::string>{"a (P=1/A=5): 00:01,0", "c (P=1/S=2/A=5): 00:02,0",
                                                    "d (P=1/A=5): 00:03,0"}));
  // Empty text gives zero entries, not -1, which marks a file that could not be read.
  EXPECT_EQ(aus_text(l, ""), 0);
}

// Only lines as the trainers make them are entries: anything else is damage, left out.
TEST(Bestenliste, OnlyLinesOfTheListsFormAreEntries) {
  struct fall {
    std::string zeile;
    bool gueltig;
  };
  const std::vector<fall> faelle = {
      {"MORITZ (P=3/S=5/A=10): 02:41,7", true},
      {"Lena (P=2/A=10): 01:23,4", true},
      {" (P=1/S=1/A=5): 00:00,1", true},                          // no name
      {"J\xFCrgen (P=1) (P=8/S=10/A=99): 123:59,9", true},        // " (P=" in the name
      {"Zwanzig Zeichen Name (P=1/S=1/A=5): 00:01,0", true},
      {"Einundzwanzig Zeichen (P=1/S=1/A=5): 00:01,0", false},  // name too long
      {"MORITZ (P=", false},                                      // cut
      {"MORITZ (P=3/S=5/A=10): 02:4", false},                     // cut in the time
      {"MORITZ (P=3/S=5/A=10): 02:41,7x", false},
      {"MORITZ (P=x/S=5/A=10): 02:41,7", false},
      {"MORITZ (P=3/S=5/A=10) 02:41,7", false},
      {std::string("MO\0ITZ (P=3/S=5/A=10): 02:41,7", 30), false},  // NUL
      {std::string(100, '\0'), false},
      {"\x8f\x03zq\xfe\x01~~", false},
      {"Zeile 1", false},
  };
  // Each failing line is printed; the NUL cases are built with explicit lengths because a C string
  // would end at the first NUL.
  for (const fall& f : faelle) EXPECT_EQ(trainer::bestenzeile_gueltig(f.zeile), f.gueltig) << f.zeile;

  // Read: the good lines are taken, the rest is told as damage.
  TBestenliste l;
  bool beschaedigt = false;
  // Good line, 700 NUL bytes, good line, then a line cut after "(P=": both good lines are kept, in
  // order, and the flag reports the damage.
  std::istringstream ein(faelle[0].zeile + "\r\n" + std::string(700, '\0') + "\r\n" +
                         faelle[1].zeile + "\r\nMORITZ (P=");
  EXPECT_EQ(trainer::bestenliste_lesen(l, ein, &beschaedigt), 2);
  EXPECT_TRUE(beschaedigt);
  EXPECT_EQ(eintraege(l), (std::vector<std::string>{faelle[0].zeile, faelle[1].zeile}));
}

TEST_F(BestenDatei, MissingOrUnreadableFileGivesAnEmptyList) {
  TBestenliste l;
  // The list is filled first so the check shows that a failed read empties it rather than leaving
  // old entries in place.
  aus_text(l, "alt\n");
  EXPECT_EQ(trainer::bestenliste_lesen(l, ordner, "fehlt.dat"), -1);
  EXPECT_EQ(l.bestenzahl, 0);

  // A directory opens as an input stream on POSIX but fails on the first read, and that must also
  // give -1 and an empty list.
  fs::create_directory(ordner + "/besten.dat");  // opens, but does not read
  aus_text(l, "alt\n");
  EXPECT_EQ(trainer::bestenliste_lesen(l, ordner, "besten.dat"), -1);
  EXPECT_EQ(l.bestenzahl, 0);
}

TEST_F(BestenDatei, WriteAndReadBack) {
  TBestenliste l;
  aus_text(l, "B\xFC" "rger (P=3/S=5/A=10): 02:41,7\r\nX (P=1/S=1/A=5): 00:10,0\r\n");
  // The writer ends each entry with CRLF, so the file's bytes equal the text the list was read
  // from.
  ASSERT_TRUE(trainer::bestenliste_schreiben(l, ordner, "besten.dat"));
  EXPECT_EQ(inhalt("besten.dat"),
            "B\xFC" "rger (P=3/S=5/A=10): 02:41,7\r\nX (P=1/S=1/A=5): 00:10,0\r\n");
  TBestenliste zurueck;
  EXPECT_EQ(trainer::bestenliste_lesen(zurueck, ordner, "besten.dat"), 2);
  EXPECT_EQ(eintraege(zurueck), eintraege(l));

  // A line break inside an entry never splits it into two lines.
  l.eintraege[0] = "A\r\nB (P=1/S=1/A=5): 00:10,0";
  // The CR and LF inside the first entry are dropped on writing, so it reads back as the single
  // entry "AB ..." and the count stays 2.
  ASSERT_TRUE(trainer::bestenliste_schreiben(l, ordner, "besten.dat"));
  EXPECT_EQ(trainer::bestenliste_lesen(zurueck, ordner, "besten.dat"), 2);
  EXPECT_EQ(zurueck.eintraege[0], "AB (P=1/S=1/A=5): 00:10,0");

  // An empty list gives an empty file.
  ASSERT_TRUE(trainer::bestenliste_schreiben(TBestenliste{}, ordner, "besten.dat"));
  EXPECT_EQ(inhalt("besten.dat"), "");
}

TEST_F(BestenDatei, FailedWriteKeepsTheOldFile) {
  TBestenliste l;
  aus_text(l, "neu\n");
  std::ofstream(ordner + "/besten.dat", std::ios::binary) << "alt\r\n";
  // Makes the next write fail: false is returned and the old bytes are still there, and a folder
  // that does not exist fails the same way.
  datei_fehler_einspielen(datei_fehler::schreiben);
  EXPECT_FALSE(trainer::bestenliste_schreiben(l, ordner, "besten.dat"));
  EXPECT_EQ(inhalt("besten.dat"), "alt\r\n");
  EXPECT_FALSE(trainer::bestenliste_schreiben(l, ordner + "/fehlt", "besten.dat"));
}

// ---------------------------------------------------------------------------------------
// Entering a winner

std::array<besten_sportler, 4> sportler(std::vector<std::pair<std::string, int>> namen_zeiten) {
  std::array<besten_sportler, 4> s;
  for (std::size_t i = 0; i < namen_zeiten.size(); ++i)
    s[i] = {namen_zeiten[i].first, namen_zeiten[i].second, zeit(namen_zeiten[i].second)};
  return s;
}

TEST(Bestenliste, WinnerIsTheSmallestTotalEarlierPlayerOnATie) {
  struct fall {
    std::vector<std::pair<std::string, int>> spieler;
    int sieger;
    const char* warum;
  };
  const fall faelle[] = {
      {{{"A", 500}, {"B", 400}, {"C", 450}}, 1, ""},
      {{{"A", 400}, {"B", 400}}, 0, "tie: the earlier player"},
      {{{"A", 900}, {"B", 400}, {"C", 400}}, 1, "tie: the earlier player"},
      {{{"A", 900}, {"", 0}, {"C", 800}}, 2, "an empty name never wins"},
      {{{"", 900}, {"B", 950}}, 0, "player 1 counts even without a name"},
      // As text "100:00,0" < "99:00,0"; by the number 99 minutes are faster.
      {{{"A", 60000}, {"B", 59400}}, 1, "past 100 minutes"},
      {{{"A", 59400}, {"B", 60000}}, 0, "past 100 minutes"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.warum);
    EXPECT_EQ(trainer::besten_sieger(sportler(f.spieler)), f.sieger);
  }
}

TEST(Bestenliste, LineOfBothEditions) {
  const besten_sportler s{"Hannah", 1617, "02:41,7"};
  // The fourth field of besten_lauf decides whether "/S=" appears: {3, 5, 10, true} writes it, {3,
  // 1, 10, false} leaves it out.
  EXPECT_EQ(trainer::bestenzeile(s, {3, 5, 10, true}), "Hannah (P=3/S=5/A=10): 02:41,7");
  EXPECT_EQ(trainer::bestenzeile({"NAME", 834, "01:23,4"}, {3, 1, 10, false}),
            "NAME (P=3/A=10): 01:23,4");
  // Name cut to 20, time text to 10.
  const besten_sportler lang{std::string(30, 'n'), 0, "123456789012"};
  EXPECT_EQ(trainer::bestenzeile(lang, {8, 10, 99, true}),
            std::string(20, 'n') + " (P=8/S=10/A=99): 1234567890");
}

TEST(Bestenliste, OrderByTime) {
  using trainer::bestenzeile_schneller;
  struct fall {
    std::string a, b;
    bool a_schneller;
    const char* warum;
  };
  const fall faelle[] = {
      {"X (P=1/S=1/A=5): 01:00,0", "Y (P=1/S=1/A=5): 02:00,0", true, ""},
      {"X: 02:00,0", "Y: 01:00,0", false, ""},
      {"X: 01:00,0", "Y: 01:00,0", false, "equal is not faster"},
      {"X: 99:59,9", "Y: 100:00,0", true, "by value past 100 minutes"},
      {"X: 100:00,0", "Y: 99:59,9", false, "by value past 100 minutes"},
      {"X: 1000:00,0", "Y: 999:59,9", false, ""},
      // Without a time at the end both go by their last seven bytes as text.
      {"kaputt", "X: 01:00,0", false, "\"kaputt\" > \"01:00,0\""},
      {"X: 01:00,0", "kaputt", true, ""},
      {"abc", "abd", true, "short lines whole"},
      {"X: 1:00,0", "Y: 00:59,0", false, "one minute digit is a time too"},
      // Ten minute digits would not fit the sum: such a line goes by its text, and
      // "12:00,0" > "59:00,0" is false, so it counts as the faster one here.
      {"X: 1234567812:00,0", "Y: 59:00,0", true, "too many minute digits"},
      {"X: 123456781:00,0", "Y: 59:00,0", false, "nine digits still a time"},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.a + " / " + f.b + " " + f.warum);
    EXPECT_EQ(bestenzeile_schneller(f.a, f.b), f.a_schneller);
  }
}

TEST(Bestenliste, EnteringSortsSlowestFirst) {
  TBestenliste l;
  int aufrufe = 0;
  // Counts the callback's calls, expected to be one for each entry made.
  const auto zaehlen = [&aufrufe] { ++aufrufe; };
  const besten_lauf lauf{2, 4, 10, true};
  // The times are in tenths; 59999 and 60000 straddle 100 minutes, where text order would put
  // "100:00,0" before "99:59,9", but the expected list puts the slower value first.
  for (int t : {1200, 600, 59999, 60000, 900})
    trainer::bestenliste_eintragen(l, sportler({{"S" + std::to_string(t), t}}), lauf, zaehlen);
  EXPECT_EQ(aufrufe, 5);
  EXPECT_EQ(eintraege(l), (std::vector<std::string>{
                              "S60000 (P=2/S=4/A=10): 100:00,0",
                              "S59999 (P=2/S=4/A=10): 99:59,9",
                              "S1200 (P=2/S=4/A=10): 02:00,0",
                              "S900 (P=2/S=4/A=10): 01:30,0",
                              "S600 (P=2/S=4/A=10): 01:00,0",
                          }));
  // Without a callback it still enters.
  trainer::bestenliste_eintragen(l, sportler({{"Z", 1}}), lauf);
  EXPECT_EQ(l.bestenzahl, 6);
  EXPECT_EQ(l.eintraege[5], "Z (P=2/S=4/A=10): 00:00,1");
}

TEST(Bestenliste, EqualTimesKeepTheirOrder) {
  TBestenliste l;
  const besten_lauf lauf{1, 1, 5, false};
  // With equal times a newer entry goes after the earlier equal ones, so arrival order is kept.
  for (const char* n : {"Erst", "Zweit", "Dritt"})
    trainer::bestenliste_eintragen(l, sportler({{n, 700}}), lauf);
  EXPECT_EQ(eintraege(l), (std::vector<std::string>{"Erst (P=1/A=5): 01:10,0",
                                                    "Zweit (P=1/A=5): 01:10,0",
                                                    "Dritt (P=1/A=5): 01:10,0"}));
}

TEST(Bestenliste, TwentyFirstEntryReplacesTheSlowestEvenWhenSlowerStill) {
  TBestenliste l;
  const besten_lauf lauf{1, 1, 5, true};
  // Times of 100 to 119 tenths are entered fastest first; because the list is slowest first, S19
  // ends up at index 0.
  for (int i = 0; i < 20; ++i)
    trainer::bestenliste_eintragen(l, sportler({{"S" + std::to_string(i), 100 + i}}), lauf);
  ASSERT_EQ(l.bestenzahl, 20);
  EXPECT_EQ(l.eintraege[0], "S19 (P=1/S=1/A=5): 00:11,9");

  // A full list drops its slowest entry at index 0 even for a slower newcomer; "Langsam" then
  // becomes the slowest and takes index 0 itself.
  trainer::bestenliste_eintragen(l, sportler({{"Langsam", 5000}}), lauf);
  EXPECT_EQ(l.bestenzahl, 20);
  EXPECT_EQ(l.eintraege[0], "Langsam (P=1/S=1/A=5): 08:20,0");
  for (int i = 1; i < 20; ++i)
    EXPECT_TRUE(l.eintraege[i].starts_with("S" + std::to_string(19 - i) + " (")) << i;

  // The next entry pushes out "Langsam", so S18 becomes the slowest at index 0 and the fastest
  // entry goes to index 19.
  trainer::bestenliste_eintragen(l, sportler({{"Schnell", 1}}), lauf);
  EXPECT_EQ(l.eintraege[0], "S18 (P=1/S=1/A=5): 00:11,8");  // "Langsam" replaced
  EXPECT_EQ(l.eintraege[19], "Schnell (P=1/S=1/A=5): 00:00,1");
}

TEST(Bestenliste, LinesWithoutATimeSortByTheirLastSevenBytes) {
  // Lines without a time of the run's form sort by their last seven bytes, as always.
  TBestenliste l;
  // The entries are set directly, so lines without a time can be placed in the list. By their last
  // seven bytes, 'z' > 'k' > '0' and "00:10,0" > "00:05,0", which gives the expected slowest-first
  // order.
  for (const char* z : {"kaputt", "A: 00:10,0", "zzzzzzz"}) l.eintraege[l.bestenzahl++] = z;
  trainer::bestenliste_eintragen(l, sportler({{"B", 50}}), {1, 1, 5, true});
  EXPECT_EQ(eintraege(l), (std::vector<std::string>{"zzzzzzz", "kaputt", "A: 00:10,0",
                                                    "B (P=1/S=1/A=5): 00:05,0"}));
}

}  // namespace
