#include "platform/kern/zeilen_datei.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::vector<std::string> alle_zeilen(zeilen_leser& leser, std::size_t hoechstlaenge) {
  std::vector<std::string> zeilen;
  std::string z;
  while (leser.naechste(z, hoechstlaenge)) zeilen.push_back(z);
  return zeilen;
}

std::vector<std::string> alle_zeilen(zeilen_leser& leser) {
  std::vector<std::string> zeilen;
  std::string z;
  while (leser.naechste(z)) zeilen.push_back(z);
  return zeilen;
}

// Options with one field set: mit(&zeilen_optionen::hoechstgroesse, 4).
template <class T, class W>
zeilen_optionen mit(T zeilen_optionen::*feld, W wert) {
  zeilen_optionen o;
  o.*feld = wert;
  return o;
}

// A fresh folder of the test's own, removed afterwards.
class ZeilenDatei : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "zanvo-zeilen-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    ordner = muster;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }
  std::string datei(const std::string& name, const std::string& inhalt) const {
    const std::string pfad = ordner + "/" + name;
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad;
  }
  std::string ordner;
};

// A stream buffer whose reads fail by throwing once `gut` bytes have been handed out, as
// a file buffer does on an I/O error.
class brechender_puffer : public std::streambuf {
 public:
  brechender_puffer(std::string text, std::size_t gut) : text_(std::move(text)), gut_(gut) {}

 protected:
  int_type underflow() override {
    if (pos_ >= gut_) throw std::ios_base::failure("Lesefehler");
    if (pos_ >= text_.size()) return traits_type::eof();
    zeichen_ = text_[pos_++];
    setg(&zeichen_, &zeichen_, &zeichen_ + 1);
    return traits_type::to_int_type(zeichen_);
  }

 private:
  std::string text_;
  std::size_t gut_;
  std::size_t pos_ = 0;
  char zeichen_ = 0;
};

// ---------------------------------------------------------------------------------------
// Lines

struct zeilen_fall {
  const char* name;
  std::string text;
  std::vector<std::string> zeilen;  // with a cap of 4
};

const std::vector<zeilen_fall>& zeilen_faelle() {
  static const std::vector<zeilen_fall> faelle = {
      {"CR LF and LF", "ab\r\ncd\nef", {"ab", "cd", "ef"}},
      {"long line cut, next line whole", "abcdefgh\r\nxy\r\n", {"abcd", "xy"}},
      {"CR of the break just past the cap", "abcd\r\nxy", {"abcd", "xy"}},
      {"a CR alone ends the line after the cap", "abcde\rz\n", {"abcd", "z"}},
      {"a CR alone is a line break (old Macintosh)", "ab\rcd\ref\r", {"ab", "cd", "ef"}},
      {"CR then CR LF: two breaks", "a\r\r\n", {"a", ""}},
      {"mixed ends", "a\rb\nc\r\nd", {"a", "b", "c", "d"}},
      {"CR at the end of the input", "ab\r", {"ab"}},
      {"empty lines", "\r\n\n", {"", ""}},
      {"nothing", "", {}},
      {"NUL bytes are content", std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
  };
  return faelle;
}

TEST(ZeilenLeser, KeepsTheCapAndSkipsTheRestOfTheLine) {
  for (const zeilen_fall& f : zeilen_faelle()) {
    SCOPED_TRACE(f.name);
    std::istringstream ein(f.text);
    zeilen_leser leser = zeilen_leser::strom(ein);
    std::vector<std::string> gelesen;
    std::string z;
    while (leser.naechste(z, 4)) gelesen.push_back(z);
    EXPECT_EQ(gelesen, f.zeilen);
    EXPECT_TRUE(z.empty());  // past the end a line reads empty
    EXPECT_FALSE(leser.fehler());
  }
}

// Memory and files split exactly as streams do, also where a line crosses the file
// buffer's edges.
TEST_F(ZeilenDatei, EverySourceSplitsAlike) {
  for (const zeilen_fall& f : zeilen_faelle()) {
    SCOPED_TRACE(f.name);
    zeilen_leser text = zeilen_leser::text(f.text);
    EXPECT_EQ(alle_zeilen(text, 4), f.zeilen);
    EXPECT_TRUE(text.in_ordnung());
    zeilen_leser aus_datei = zeilen_leser::datei(datei("f.txt", f.text));
    EXPECT_EQ(alle_zeilen(aus_datei, 4), f.zeilen);
    EXPECT_TRUE(aus_datei.in_ordnung());
  }

  const std::string lang = std::string(200'000, 'n') + "\r\n" + std::string(65'535, 'm') +
                           "\r\n" + std::string(70'000, 'k');
  std::istringstream ein(lang);
  zeilen_leser strom = zeilen_leser::strom(ein);
  const std::vector<std::string> erwartet = alle_zeilen(strom);
  ASSERT_EQ(erwartet, (std::vector<std::string>{std::string(65'536, 'n'),
                                                std::string(65'535, 'm'),
                                                std::string(65'536, 'k')}));
  zeilen_leser aus_datei = zeilen_leser::datei(datei("lang.txt", lang));
  EXPECT_EQ(alle_zeilen(aus_datei), erwartet);
}

TEST(ZeilenLeser, CalculatorLineEndsAndLimits) {
  zeilen_leser q = zeilen_leser::text(std::string_view("a\r\nb\n\nc\r\r\nd"));
  std::string z;
  std::vector<std::string> zeilen;
  while (q.naechste(z)) zeilen.push_back(z);
  EXPECT_EQ(zeilen, (std::vector<std::string>{"a", "b", "", "c", "", "d"}));
  EXPECT_TRUE(q.in_ordnung());

  zeilen_leser zu_gross =
      zeilen_leser::text(std::string_view("12345"), mit(&zeilen_optionen::hoechstgroesse, 4));
  EXPECT_FALSE(zu_gross.naechste(z));
  EXPECT_FALSE(zu_gross.in_ordnung());

  zeilen_leser fehlt = zeilen_leser::datei("/gibt/es/nicht");
  EXPECT_FALSE(fehlt.offen());
  EXPECT_FALSE(fehlt.naechste(z));
}

// A CR LF split by the edge of the file buffer is one break; a lone CR there is one too.
TEST_F(ZeilenDatei, CrAtTheBufferEdge) {
  const std::string m(65'535, 'm');
  for (const char* umbruch : {"\r\n", "\r", "\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(umbruch)));
    zeilen_leser leser = zeilen_leser::datei(datei("rand.txt", m + umbruch + "x\r"),
                                             mit(&zeilen_optionen::hoechstlaenge, 70'000));
    EXPECT_EQ(alle_zeilen(leser), (std::vector<std::string>{m, "x"}));
    EXPECT_TRUE(leser.in_ordnung());
  }
}

TEST(ZeilenLeser, LengthPerReaderOrPerCall) {
  zeilen_leser leser = zeilen_leser::text(std::string_view("abcdef\nabcdef\nabcdef\n"),
                                          mit(&zeilen_optionen::hoechstlaenge, 3));
  std::string z;
  ASSERT_TRUE(leser.naechste(z));
  EXPECT_EQ(z, "abc");
  ASSERT_TRUE(leser.naechste(z, 5));
  EXPECT_EQ(z, "abcde");
  ASSERT_TRUE(leser.naechste(z, 0));
  EXPECT_EQ(z, "");
  EXPECT_FALSE(leser.naechste(z));

  // Without a length of its own a reader keeps 64 KiB; a CR LF right after them is the
  // break, not content.
  for (std::size_t laenge : {zeile_standardlaenge - 1, zeile_standardlaenge,
                             zeile_standardlaenge + 1, 10 * zeile_standardlaenge}) {
    const std::string text = std::string(laenge, 'a') + "\r\nZweite\r\n";
    zeilen_leser standard = zeilen_leser::text(text);
    const std::vector<std::string> zeilen = alle_zeilen(standard);
    ASSERT_EQ(zeilen.size(), 2u) << laenge;
    EXPECT_EQ(zeilen[0], std::string(std::min(laenge, zeile_standardlaenge), 'a')) << laenge;
    EXPECT_EQ(zeilen[1], "Zweite");
  }
}

// ---------------------------------------------------------------------------------------
// Sources and errors

TEST_F(ZeilenDatei, OnlyRegularFilesOpen) {
  const std::string fifo = ordner + "/pipe";
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  fs::create_directory(ordner + "/unter");
  for (const std::string& pfad : {ordner + "/fehlt", ordner + "/unter", fifo}) {
    SCOPED_TRACE(pfad);
    zeilen_leser leser = zeilen_leser::datei(pfad);  // a pipe without a writer: no hang
    std::string z = "alt";
    EXPECT_FALSE(leser.naechste(z));
    EXPECT_EQ(z, "");
    EXPECT_FALSE(leser.offen());
    EXPECT_FALSE(leser.in_ordnung());
  }

  // A link to a regular file reads the file.
  const std::string ziel = datei("ziel.txt", "eins\r\n");
  fs::create_symlink(ziel, ordner + "/link");
  zeilen_leser link = zeilen_leser::datei(ordner + "/link");
  EXPECT_EQ(alle_zeilen(link), std::vector<std::string>{"eins"});
  EXPECT_TRUE(link.in_ordnung());
}

TEST_F(ZeilenDatei, SizeLimit) {
  const std::string pfad = datei("f.txt", "1234\n");
  std::string z;
  zeilen_leser zu_gross = zeilen_leser::datei(pfad, mit(&zeilen_optionen::hoechstgroesse, 4));
  EXPECT_TRUE(zu_gross.offen());
  EXPECT_FALSE(zu_gross.naechste(z));
  EXPECT_TRUE(zu_gross.fehler());

  zeilen_leser passt = zeilen_leser::datei(pfad, mit(&zeilen_optionen::hoechstgroesse, 5));
  EXPECT_EQ(alle_zeilen(passt), std::vector<std::string>{"1234"});
  EXPECT_TRUE(passt.in_ordnung());

  // A file that grows past the limit after it was opened fails while being read.
  zeilen_leser waechst = zeilen_leser::datei(pfad, mit(&zeilen_optionen::hoechstgroesse, 8));
  std::ofstream(pfad, std::ios::binary | std::ios::app) << "5678\n";
  EXPECT_FALSE(waechst.naechste(z));
  EXPECT_TRUE(waechst.fehler());

  // A stream counts its bytes the same way: the lines before the limit come.
  std::istringstream ein("ab\ncd\nef\n");
  zeilen_leser strom = zeilen_leser::strom(ein, mit(&zeilen_optionen::hoechstgroesse, 4));
  EXPECT_EQ(alle_zeilen(strom), std::vector<std::string>{"ab"});
  EXPECT_TRUE(strom.fehler());
}

// A read error drops the line it broke into, keeps the lines before it and is told apart
// from the end.
TEST_F(ZeilenDatei, ReadErrorsAreNotTheEnd) {
  const std::string text = "ab\r\ncd\r\nef";
  zeilen_leser bis_ende = zeilen_leser::datei(datei("f.txt", text));
  EXPECT_EQ(alle_zeilen(bis_ende).size(), 3u);
  EXPECT_FALSE(bis_ende.fehler());

  for (std::uint64_t nach : {0u, 3u, 6u, 10u}) {
    SCOPED_TRACE(nach);
    // A line whose CR was read is whole, even when its LF never comes.
    const std::vector<std::string> vorher =
        nach < 3 ? std::vector<std::string>{} : std::vector<std::string>{"ab"};
    zeilen_leser aus_datei =
        zeilen_leser::datei(ordner + "/f.txt", mit(&zeilen_optionen::lesefehler_nach, nach));
    const std::vector<std::string> gelesen = alle_zeilen(aus_datei);
    // Failing at the very end still loses the last line, which had no end yet.
    EXPECT_EQ(gelesen, nach == 10 ? (std::vector<std::string>{"ab", "cd"}) : vorher);
    EXPECT_TRUE(aus_datei.offen());
    EXPECT_TRUE(aus_datei.fehler());
    zeilen_leser aus_text =
        zeilen_leser::text(text, mit(&zeilen_optionen::lesefehler_nach, nach));
    EXPECT_EQ(alle_zeilen(aus_text), gelesen);
    EXPECT_TRUE(aus_text.fehler());
  }

  // A stream whose buffer throws: a read error, and the stream is bad.
  brechender_puffer puffer("eins\nzwei\n", 7);
  std::istream ein(&puffer);
  zeilen_leser strom = zeilen_leser::strom(ein);
  std::string z;
  ASSERT_TRUE(strom.naechste(z));
  EXPECT_EQ(z, "eins");
  EXPECT_FALSE(strom.naechste(z));
  EXPECT_EQ(z, "");
  EXPECT_TRUE(strom.fehler());
  EXPECT_TRUE(ein.bad());

  // A file stream on a folder opens but does not read.
  std::ifstream ordner_strom(ordner, std::ios::binary);
  zeilen_leser aus_ordner = zeilen_leser::strom(ordner_strom);
  EXPECT_FALSE(aus_ordner.naechste(z));
  EXPECT_TRUE(aus_ordner.fehler());

  // A stream that is bad already gives no line.
  std::istringstream schon_kaputt("eins\n");
  schon_kaputt.setstate(std::ios::badbit);
  zeilen_leser kaputt = zeilen_leser::strom(schon_kaputt);
  EXPECT_FALSE(kaputt.naechste(z));
  EXPECT_TRUE(kaputt.fehler());
}

// A stream is left right after the last line taken, for whoever reads on.
TEST(ZeilenLeser, StreamStandsAfterTheLastLine) {
  std::istringstream ein("eins\r\nzwei\ndrei\rvier\r\nrest");
  zeilen_leser leser = zeilen_leser::strom(ein);
  std::string z;
  ASSERT_TRUE(leser.naechste(z));
  ASSERT_TRUE(leser.naechste(z));
  EXPECT_EQ(z, "zwei");
  ASSERT_TRUE(leser.naechste(z));
  EXPECT_EQ(z, "drei");
  EXPECT_EQ(ein.peek(), 'v');  // the CR alone was taken, nothing after it
  ASSERT_TRUE(leser.naechste(z));
  EXPECT_EQ(z, "vier");
  std::string rest;
  std::getline(ein, rest);
  EXPECT_EQ(rest, "rest");
}

TEST_F(ZeilenDatei, ClosingEndsTheReading) {
  zeilen_leser leser = zeilen_leser::datei(datei("f.txt", "a\nb\nc\n"));
  std::string z;
  ASSERT_TRUE(leser.naechste(z));
  EXPECT_TRUE(leser.schliessen());
  EXPECT_FALSE(leser.naechste(z));  // "b" was in the buffer already
  EXPECT_FALSE(leser.fehler());

  zeilen_leser fehlt = zeilen_leser::datei(ordner + "/fehlt");
  EXPECT_FALSE(fehlt.schliessen());
  zeilen_leser gebrochen =
      zeilen_leser::text(std::string_view("abc"), mit(&zeilen_optionen::lesefehler_nach, 1));
  EXPECT_FALSE(gebrochen.naechste(z));
  EXPECT_FALSE(gebrochen.schliessen());
}

// ---------------------------------------------------------------------------------------
// Writing and number lines

TEST(ZeilenLeser, WriterDropsLineBreaksInsideValues) {
  std::string text;
  zeile_anhaengen(text, "a\r\nb\rc\nd");
  zeile_anhaengen(text, "");
  EXPECT_EQ(text, "abcd\r\n\r\n");
}

TEST(ZeilenLeser, NumberLineReadsItsFirstTwoBytes) {
  struct fall {
    const char* zeile;
    int unten, oben;
    int erwartet;  // 42: unchanged
  };
  const fall faelle[] = {
      {"7", 1, 99, 7},     {"25", 1, 99, 25},   {"250", 1, 99, 25},  // the third byte is not read
      {" 8", 1, 99, 8},    {"5.", 1, 99, 5},    {"-3", -5, 5, -3},
      {"4", 5, 99, 42},    {"9", 1, 8, 42},     {".5", 0, 99, 42},   // out of range, not whole
      {"8 ", 1, 99, 42},   {"1e5", 1, 99, 42},  {"2x", 1, 99, 42},   // the suite's strict reader
      {"", 1, 99, 42},
  };
  for (const fall& f : faelle) {
    int wert = 42;
    EXPECT_EQ(zeilenzahl_lesen(f.zeile, f.unten, f.oben, wert), f.erwartet != 42) << f.zeile;
    EXPECT_EQ(wert, f.erwartet) << f.zeile;
  }
}

}  // namespace
