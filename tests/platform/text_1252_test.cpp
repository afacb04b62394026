#include "platform/kern/text_1252.h"

#include <gtest/gtest.h>

namespace {

std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int c : b) s.push_back(static_cast<char>(c));
  return s;
}

TEST(Text1252, DecodesTheUpperTable) {
  EXPECT_EQ(aus_1252(bytes({0x80, 0x84, 0x93, 0xE4, 0xDF})), QString::fromUtf8("€„“äß"));
}

TEST(Text1252, EveryByteSurvivesARoundTrip) {
  std::string alle;
  for (int b = 0; b < 256; ++b) alle.push_back(static_cast<char>(b));
  const QString text = aus_1252(alle);
  ASSERT_EQ(text.size(), 256);
  EXPECT_EQ(text[0x81].unicode(), 0x0081);  // undefined bytes keep their value
  EXPECT_EQ(nach_1252(text), alle);
}

struct Kodierfall {
  const char* utf8;
  std::string erwartet;
};

TEST(Text1252, Encodes) {
  const Kodierfall faelle[] = {
      // the evaluator relies on ² = 178, ³ = 179, Ü = 220
      {"Größe °²³Ü", bytes({0x47, 0x72, 0xF6, 0xDF, 0x65, 0x20, 0xB0, 0xB2, 0xB3, 0xDC})},
      {"π", "?"},
      {"√2", "?2"},
      {"\u22123", "-3"},  // a pasted minus sign must still parse
      {"\xF0\x9F\x98\x80", "?"},  // outside the BMP: one "?", not two
      {"€™", bytes({0x80, 0x99})},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(nach_1252(QString::fromUtf8(f.utf8)), f.erwartet) << f.utf8;
}

TEST(Text1252, Utf8ForSpeech) {
  EXPECT_EQ(utf8_aus_1252(bytes({'F', 0xFC, 'n', 'f', ' ', 0x80})),
            bytes({0x46, 0xC3, 0xBC, 0x6E, 0x66, 0x20, 0xE2, 0x82, 0xAC}));
}

}  // namespace
