#include "common/kern/texthelfer.h"

#include <gtest/gtest.h>

namespace {

TEST(Texthelfer, CaseMaps) {
  // Sources are UTF-8: cp1252 bytes are written as escapes.
  EXPECT_EQ(gross_umlaute("gr\xF6\xDF" "e"), "GR\xD6\xDF" "E");  // ß stays
  EXPECT_EQ(klein_umlaute("\xC4RGER"), "\xE4rger");
  EXPECT_EQ(gross_umlaute("\xE9"), "\xE9");  // only ä ö ü, unlike grossschreiben
  EXPECT_EQ(grossschreiben("\xE9\x9A\xFF\xDF\xB5"), "\xC9\x8A\x9F\xDF\xB5");  // éšÿßµ
  EXPECT_EQ(grossschreiben("\xF7x"), "\xF7X");  // ÷ is no letter
  EXPECT_EQ(leerzeichen_entfernen(" 2 x + 1 "), "2x+1");
}

TEST(Texthelfer, TrailingSeparatorRemovedOnce) {
  const std::pair<std::string, std::string> faelle[] = {
      {"c:\\temp\\", "c:\\temp"}, {"c:\\temp", "c:\\temp"}, {"c:\\\\", "c:\\"},
      {"/a/", "/a"},              {"/", "/"},               {"", ""},
  };
  for (auto [ein, aus] : faelle) {
    backslash_entfernen(ein);
    EXPECT_EQ(ein, aus);
  }
}

}  // namespace

namespace {

TEST(Texthelfer, OhneLeerzeichenReadsTheFirst200Characters) {
  EXPECT_EQ(ohne_leerzeichen(" a b\tc "), "ab\tc");  // only blanks go
  // 199 blanks and "xy": the x is character 200, the y lies beyond and is dropped.
  EXPECT_EQ(ohne_leerzeichen(std::string(199, ' ') + "xy"), "x");
}

TEST(Texthelfer, FixedWidths) {
  struct fall {
    const char* text;
    int breite;
    int modus;  // -1: zentrieren
    const char* erwartet;
  };
  const fall faelle[] = {
      {"abc", 5, 0, "abc.."},    {"abc", 5, 1, "..abc"},
      {"abc", 5, 7, "abc.."},    // unknown modes fill on the right
      {"abc", 2, 0, "ab"},       {"abc", 2, 1, "ab"},  // cut first, always from the right
      {"abc", 0, 0, ""},         {"abc", -4, 1, ""},   // negative counts as 0
      {"abc", 8, -1, "..abc..."},  // two left, three right
      {"abcd", 8, -1, "..abcd.."}, {"abc", 2, -1, "ab"},
      {"", 3, -1, "..."},        {"abc", -1, -1, ""},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(std::string(f.text) + " / " + std::to_string(f.breite) + " / " +
                 std::to_string(f.modus));
    if (f.modus == -1)
      EXPECT_EQ(zentrieren(f.text, '.', f.breite), f.erwartet);
    else
      EXPECT_EQ(auffuellen(f.text, '.', f.breite, f.modus), f.erwartet);
  }
  EXPECT_EQ(zentrieren("abc", '-', 8), "--abc---");
}

TEST(Texthelfer, FixedWidthsHoldAtMost200Characters) {
  const std::string lang(300, 'x');
  EXPECT_EQ(auffuellen(lang, '.', 250, 0), std::string(200, 'x'));
  EXPECT_EQ(auffuellen("ab", '.', 1000, 1), std::string(198, '.') + "ab");
  EXPECT_EQ(zentrieren("ab", '.', 201).size(), 200u);
}

}  // namespace
