/*
 * Turns single Windows-1252 bytes into code points and code points into UTF-8. The two functions
 * share no state, so a caller converts text byte by byte, passing each zeichen_aus_1252 result to
 * utf8_anhaengen. Bytes outside 0x80..0x9F keep their own value.
 */
#include "common/kern/zeichen_1252.h"

#include <array>

namespace {

// Code points of the bytes 0x80..0x9F; undefined bytes keep their own value.
constexpr std::array<char16_t, 32> obere_tabelle = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

}  // namespace

char16_t zeichen_aus_1252(unsigned char byte) {
  // Subtracting 0x80 indexes the 32-entry table, so 0x85 reads entry 5.
  if (byte >= 0x80 && byte <= 0x9F) return obere_tabelle[byte - 0x80];
  return byte;
}

void utf8_anhaengen(std::string& ziel, char32_t zeichen) {
  if ((zeichen >= 0xD800 && zeichen <= 0xDFFF) || zeichen > 0x10FFFF) zeichen = 0xFFFD;
  auto byte = [&ziel](char32_t b) { ziel.push_back(static_cast<char>(b)); };
  if (zeichen < 0x80) {
    byte(zeichen);
  } else if (zeichen < 0x800) {
    // Two bytes carry 11 bits: U+00E9 gives 0xC0|0x03 = 0xC3, then 0x80|0x29 = 0xA9.
    byte(0xC0 | (zeichen >> 6));
    byte(0x80 | (zeichen & 0x3F));
  } else if (zeichen < 0x10000) {
    byte(0xE0 | (zeichen >> 12));
    byte(0x80 | ((zeichen >> 6) & 0x3F));
    byte(0x80 | (zeichen & 0x3F));
  } else {
    byte(0xF0 | (zeichen >> 18));
    byte(0x80 | ((zeichen >> 12) & 0x3F));
    byte(0x80 | ((zeichen >> 6) & 0x3F));
    byte(0x80 | (zeichen & 0x3F));
  }
}
