#include "common/texthelfer.h"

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
