// The RTF reader of the help texts: characters, formatting, paragraphs, skipped
// destinations, limits and tolerance.
#include "common/kern/rtf_lesen.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string text_von(std::string_view rtf) {
  const rtf_ergebnis e = rtf_lesen(rtf);
  EXPECT_TRUE(e.ok()) << rtf;
  return e.dokument.text();
}

// --- Characters ------------------------------------------------------------------------

struct textfall {
  std::string rtf;
  std::string text;  // UTF-8, each paragraph followed by "\n"
};

TEST(RtfLesen, DecodesCharacters) {
  const textfall faelle[] = {
      // Windows-1252 through \'hh and as raw bytes, with the suite's table.
      {"{\\rtf1\\ansi\\ansicpg1252 Gr\\'fc\\'dfe}", "Gr\xC3\xBC\xC3\x9F" "e\n"},
      {"{\\rtf1 Gr\xFC\xDF" "e}", "Gr\xC3\xBC\xC3\x9F" "e\n"},
      {"{\\rtf1 \\'80 \\'84x\\'93}", "\xE2\x82\xAC \xE2\x80\x9Ex\xE2\x80\x9C\n"},
      {"{\\rtf1 \\'C4\\'d6}", "\xC3\x84\xC3\x96\n"},  // either case of hex digits
      // Escaped characters.
      {"{\\rtf1 a\\\\b\\{c\\}d\\~e\\_f\\-g}", "a\\b{c}d\xC2\xA0" "e-fg\n"},
      // A broken \'h escape is dropped, the character after it stays.
      {"{\\rtf1 a\\'zb}", "azb\n"},
      // CR, LF and other control bytes in the source are no text.
      {"{\\rtf1 a\r\nb\x01" "c\td}", "abcd\n"},
      // Line and tab inside a paragraph.
      {"{\\rtf1 a\\line b\\tab c}", "a\xE2\x80\xA8" "b\tc\n"},
      // The space after a control word is its delimiter; a second one is text.
      {"{\\rtf1 \\b  x}", " x\n"},
      // Unknown words are ignored together with their parameter.
      {"{\\rtf1 a\\foo123 b\\bar-7c}", "abc\n"},
      // A control word of 33 letters is ignored as a whole.
      {"{\\rtf1 a\\" + std::string(33, 'q') + " b}", "ab\n"},
      // A parameter has at most 10 digits; the 11th is text.
      {"{\\rtf1 a\\foo12345678901 b}", "a1 b\n"},
  };
  for (const textfall& f : faelle) EXPECT_EQ(text_von(f.rtf), f.text) << f.rtf;
}

TEST(RtfLesen, UnicodeAndItsFallback) {
  const textfall faelle[] = {
      {"{\\rtf1 \\u8364?x}", "\xE2\x82\xAC" "x\n"},         // default \uc1: "?" skipped
      {"{\\rtf1 \\uc0\\u8364 x}", "\xE2\x82\xAC" "x\n"},     // nothing to skip
      {"{\\rtf1 \\uc2\\u8364\\'80\\'80x}", "\xE2\x82\xAC" "x\n"},  // each \'hh counts one
      {"{\\rtf1 \\uc3\\u8364??}", "\xE2\x82\xAC\n"},          // the input ends while skipping
      {"{\\rtf1 {\\u8364}?}", "\xE2\x82\xAC?\n"},             // a brace ends the skipping
      {"{\\rtf1 {\\uc0}\\u8364?}", "\xE2\x82\xAC\n"},         // \uc is kept per group
      {"{\\rtf1 \\u-4?}", "\xEF\xBF\xBC\n"},                  // negative: + 65536 = U+FFFC
      // A surrogate pair (U+1F600), also written with negative numbers.
      {"{\\rtf1 \\u55357?\\u56832?}", "\xF0\x9F\x98\x80\n"},
      {"{\\rtf1 \\u-10179?\\u-8704?}", "\xF0\x9F\x98\x80\n"},
      // Lone surrogates become U+FFFD.
      {"{\\rtf1 \\u55357?x}", "\xEF\xBF\xBDx\n"},
      {"{\\rtf1 \\u56832?x}", "\xEF\xBF\xBDx\n"},
      {"{\\rtf1 \\u55357?\\u55357?\\u56832?}", "\xEF\xBF\xBD\xF0\x9F\x98\x80\n"},
      {"{\\rtf1 x\\u55357?}", "x\xEF\xBF\xBD\n"},
      // Beyond 16 bits: no character.
      {"{\\rtf1 \\u70000?}", "\xEF\xBF\xBD\n"},
  };
  for (const textfall& f : faelle) EXPECT_EQ(text_von(f.rtf), f.text) << f.rtf;
}

// --- Skipped parts -----------------------------------------------------------------------

TEST(RtfLesen, DestinationsAndBinaryDataShowNothing) {
  const textfall faelle[] = {
      {"{\\rtf1{\\fonttbl{\\f0\\fswiss Arial;}{\\f1 Times;}}a}", "a\n"},
      {"{\\rtf1{\\*\\generator x;}a}", "a\n"},
      {"{\\rtf1{\\*\\unbekannt{\\b tief}x}a}", "a\n"},
      {"{\\rtf1{\\pict\\wmetafile8 0a0b0c}a}", "a\n"},
      {"{\\rtf1{\\stylesheet{\\s0 Normal;}}{\\info{\\title T}{\\author A}}a}", "a\n"},
      {"{\\rtf1{\\header H}{\\footerl F}a}", "a\n"},
      {"{\\rtf1{\\colortbl;\\red1\\green2\\blue3;}a}", "a\n"},
      // \binN skips N bytes, whatever they are.
      {"{\\rtf1 a\\bin3 }{\\c}", "ac\n"},
      {"{\\rtf1 a\\bin0 b}", "ab\n"},
      {"{\\rtf1 a\\bin-5 b}", "ab\n"},
      // Text after the outermost group is no text.
      {"{\\rtf1 a}b{c}", "a\n"},
  };
  for (const textfall& f : faelle) EXPECT_EQ(text_von(f.rtf), f.text) << f.rtf;
}

TEST(RtfLesen, BinaryLengthNeverReachesBeyondTheInput) {
  // \bin99999 near the end: the rest is skipped, nothing is read beyond it (the fuzz
  // target checks the same under AddressSanitizer).
  std::string rtf = "{\\rtf1 a\\bin99999 xyz";
  const rtf_ergebnis e = rtf_lesen(std::string_view(rtf.data(), rtf.size()));
  ASSERT_TRUE(e.ok());
  EXPECT_EQ(e.dokument.text(), "a\n");
}

// --- Formatting --------------------------------------------------------------------------

TEST(RtfLesen, GroupsKeepCharacterFormattingToThemselves) {
  const rtf_ergebnis e = rtf_lesen("{\\rtf1 {\\b x}y\\par z}");
  ASSERT_TRUE(e.ok());
  const auto& a = e.dokument.absaetze;
  ASSERT_EQ(a.size(), 2u);
  ASSERT_EQ(a[0].laeufe.size(), 2u);
  EXPECT_EQ(a[0].laeufe[0].text, "x");
  EXPECT_TRUE(a[0].laeufe[0].fett);
  EXPECT_EQ(a[0].laeufe[1].text, "y");
  EXPECT_FALSE(a[0].laeufe[1].fett);
  EXPECT_EQ(a[1].text(), "z");
  EXPECT_FALSE(a[1].laeufe[0].fett);
}

TEST(RtfLesen, CharacterControls) {
  const rtf_ergebnis e = rtf_lesen(
      "{\\rtf1 \\b\\i\\ul a\\b0 b\\i0 c\\ulnone d\\ul e\\ul0 f\\b\\i\\ul\\fs30 g\\plain h"
      "\\fs28 i\\fs2 j\\fs999 k\\fs l}");
  ASSERT_TRUE(e.ok());
  struct soll {
    const char* text;
    bool fett, kursiv, unterstrichen;
    int halbpunkte;
  };
  const soll erwartet[] = {
      {"a", true, true, true, 20},   {"b", false, true, true, 20},
      {"c", false, false, true, 20}, {"d", false, false, false, 20},
      {"e", false, false, true, 20}, {"f", false, false, false, 20},
      {"g", true, true, true, 30},   {"h", false, false, false, 20},  // \plain
      {"i", false, false, false, 28},                                  // 14 pt
      {"j", false, false, false, 8},                                   // at least 4 pt
      {"k", false, false, false, 144},                                 // at most 72 pt
      {"l", false, false, false, 20},                                  // \fs alone
  };
  const auto& laeufe = e.dokument.absaetze.at(0).laeufe;
  ASSERT_EQ(laeufe.size(), std::size(erwartet));
  for (std::size_t i = 0; i < laeufe.size(); ++i) {
    const soll& s = erwartet[i];
    EXPECT_EQ(laeufe[i].text, s.text);
    EXPECT_EQ(laeufe[i].fett, s.fett) << s.text;
    EXPECT_EQ(laeufe[i].kursiv, s.kursiv) << s.text;
    EXPECT_EQ(laeufe[i].unterstrichen, s.unterstrichen) << s.text;
    EXPECT_EQ(laeufe[i].halbpunkte, s.halbpunkte) << s.text;
  }
}

TEST(RtfLesen, ColourTable) {
  // Entry 0 is the empty "auto" entry; \cf0 and indices beyond the table give the default.
  const rtf_ergebnis e = rtf_lesen(
      "{\\rtf1{\\colortbl;\\red255\\green0\\blue0;\\red0\\green0\\blue300;}"
      "\\cf2 a\\cf9 b\\cf1 c\\cf0 d\\cf-1 e{\\cf1 f}g}");
  ASSERT_TRUE(e.ok());
  const auto& l = e.dokument.absaetze.at(0).laeufe;
  ASSERT_EQ(l.size(), 6u);
  const rtf_farbe rot{255, 0, 0};
  const rtf_farbe blau{0, 0, 255};  // 300 clamped
  EXPECT_EQ(l[0].farbe, blau);
  EXPECT_EQ(l[1].farbe, std::nullopt);
  EXPECT_EQ(l[2].farbe, rot);
  EXPECT_EQ(l[3].text, "de");  // \cf0 and \cf-1 are the same default colour
  EXPECT_EQ(l[3].farbe, std::nullopt);
  EXPECT_EQ(l[4].farbe, rot);
  EXPECT_EQ(l[5].farbe, std::nullopt);
}

TEST(RtfLesen, ColourTableKeepsAtMost256Entries) {
  std::string rtf = "{\\rtf1{\\colortbl;";
  for (int i = 1; i < 300; ++i) rtf += "\\red" + std::to_string(i % 256) + ";";
  rtf += "}\\cf255 a\\cf256 b}";
  const rtf_ergebnis e = rtf_lesen(rtf);
  ASSERT_TRUE(e.ok());
  const auto& l = e.dokument.absaetze.at(0).laeufe;
  ASSERT_EQ(l.size(), 2u);
  EXPECT_EQ(l[0].farbe, (rtf_farbe{255, 0, 0}));
  EXPECT_EQ(l[1].farbe, std::nullopt);
}

TEST(RtfLesen, ParagraphControls) {
  const rtf_ergebnis e = rtf_lesen(
      "{\\rtf1 \\qc a\\par \\li300\\sb150\\sa75\\qr b\\par \\qj c\\par\\pard d\\par"
      "\\par \\ql\\li-30 e\\par}");
  ASSERT_TRUE(e.ok());
  const auto& a = e.dokument.absaetze;
  // The empty paragraph between d and e stays; the last \par opens no empty paragraph.
  ASSERT_EQ(a.size(), 6u);
  EXPECT_EQ(a[0].ausrichtung, rtf_ausrichtung::mitte);
  EXPECT_EQ(a[1].ausrichtung, rtf_ausrichtung::rechts);
  EXPECT_EQ(a[1].einzug_links, 20);  // twips / 15
  EXPECT_EQ(a[1].abstand_vor, 10);
  EXPECT_EQ(a[1].abstand_nach, 5);
  EXPECT_EQ(a[2].ausrichtung, rtf_ausrichtung::block);
  EXPECT_EQ(a[2].einzug_links, 20);  // kept until \pard
  EXPECT_EQ(a[3].ausrichtung, rtf_ausrichtung::links);
  EXPECT_EQ(a[3].einzug_links, 0);
  EXPECT_EQ(a[3].abstand_vor, 0);
  EXPECT_TRUE(a[4].laeufe.empty());
  EXPECT_EQ(a[5].einzug_links, 0);  // negative indents count as 0
  EXPECT_EQ(e.dokument.text(), "a\nb\nc\nd\n\ne\n");
}

TEST(RtfLesen, BackslashBeforeALineEndIsAParagraph) {
  EXPECT_EQ(text_von("{\\rtf1 a\\\nb\\\r\nc}"), "a\nb\nc\n");
}

// --- Errors, limits, tolerance -----------------------------------------------------------

TEST(RtfLesen, RefusesWhatIsNoRtf) {
  const std::string faelle[] = {"", "hello", " {\\rtf1 a}", "{\\rt a}", "{\\RTF1 a}", "\\rtf1"};
  for (const std::string& f : faelle) {
    const rtf_ergebnis e = rtf_lesen(f);
    EXPECT_EQ(e.fehler, rtf_fehler::kein_rtf) << f;
    EXPECT_TRUE(e.dokument.absaetze.empty());
  }
}

TEST(RtfLesen, GroupDepthIsLimited) {
  auto verschachtelt = [](int tiefe) {
    return "{\\rtf1 " + std::string(static_cast<std::size_t>(tiefe - 1), '{') + "a" +
           std::string(static_cast<std::size_t>(tiefe), '}');
  };
  EXPECT_TRUE(rtf_lesen(verschachtelt(100)).ok());
  EXPECT_EQ(rtf_lesen(verschachtelt(101)).fehler, rtf_fehler::zu_tief);
  const rtf_ergebnis e = rtf_lesen(verschachtelt(200));
  EXPECT_EQ(e.fehler, rtf_fehler::zu_tief);
  EXPECT_TRUE(e.dokument.absaetze.empty());
  // Depth that comes and goes again is no depth.
  std::string flach = "{\\rtf1 ";
  for (int i = 0; i < 1000; ++i) flach += "{x}";
  EXPECT_TRUE(rtf_lesen(flach + "}").ok());
}

TEST(RtfLesen, InputSizeIsLimited) {
  std::string rtf = "{\\rtf1 ";
  rtf.resize(rtf_hoechstgroesse - 1, 'a');
  rtf += '}';
  const rtf_ergebnis grenze = rtf_lesen(rtf);
  ASSERT_TRUE(grenze.ok());
  EXPECT_EQ(grenze.dokument.text().size(), rtf_hoechstgroesse - 8 + 1);

  rtf.resize(5u * 1024u * 1024u, 'a');
  const rtf_ergebnis gross = rtf_lesen(rtf);
  EXPECT_EQ(gross.fehler, rtf_fehler::zu_gross);
  EXPECT_TRUE(gross.dokument.absaetze.empty());
}

TEST(RtfLesen, InputCutOffInsideAGroupKeepsTheTextSoFar) {
  const rtf_ergebnis e = rtf_lesen("{\\rtf1 a\\par {\\b b{\\i c");
  ASSERT_TRUE(e.ok());
  EXPECT_EQ(e.dokument.text(), "a\nbc\n");
  EXPECT_TRUE(e.dokument.absaetze[1].laeufe[1].kursiv);
  // Cut off inside a control word, an escape or a skipped destination.
  EXPECT_EQ(text_von("{\\rtf1 a\\fs2"), "a\n");
  EXPECT_EQ(text_von("{\\rtf1 a\\'"), "a\n");
  EXPECT_EQ(text_von("{\\rtf1 a\\"), "a\n");
  EXPECT_EQ(text_von("{\\rtf1 a{\\fonttbl{\\f0 Ar"), "a\n");
}

// --- Files ------------------------------------------------------------------------------

class RtfDatei : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string muster = (fs::temp_directory_path() / "rtf-lesen-XXXXXX").string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    ordner = muster;
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(ordner, ec);
  }
  std::string schreiben(const std::string& name, const std::string& inhalt) {
    const std::string pfad = (fs::path(ordner) / name).string();
    std::ofstream(pfad, std::ios::binary) << inhalt;
    return pfad;
  }
  std::string ordner;
};

TEST_F(RtfDatei, ReadsAFileAndReportsWhatFails) {
  EXPECT_EQ(rtf_datei_lesen(schreiben("gut.rtf", "{\\rtf1 Gr\\'fc\\'dfe}")).dokument.text(),
            "Gr\xC3\xBC\xC3\x9F" "e\n");
  EXPECT_EQ(rtf_datei_lesen(ordner + "/fehlt.rtf").fehler, rtf_fehler::nicht_lesbar);
  EXPECT_FALSE(rtf_datei_lesen(ordner).ok());  // a folder
  EXPECT_EQ(rtf_datei_lesen(schreiben("text.rtf", "Hallo")).fehler, rtf_fehler::kein_rtf);
  std::string gross = "{\\rtf1 ";
  gross.resize(rtf_hoechstgroesse + 1, 'a');
  EXPECT_EQ(rtf_datei_lesen(schreiben("gross.rtf", gross)).fehler, rtf_fehler::zu_gross);
}

}  // namespace
