/*
 * Converts between Windows-1252 bytes and UTF-16 QString, and from those bytes to UTF-8. Every
 * byte except 0x80..0x9F stands for the code point of the same value; those 32 bytes use the
 * table, in both directions.
 */
#include "platform/text_1252.h"

#include <array>

namespace {

// Code points of the bytes 0x80..0x9F; undefined bytes keep their own value.
constexpr std::array<char16_t, 32> obere_tabelle = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

char16_t zeichen_von(unsigned char b) {
  if (b >= 0x80 && b <= 0x9F) return obere_tabelle[b - 0x80];
  return b;
}

char byte_von(char16_t c) {
  // A code point found neither in these ranges nor in the table becomes '?'. The table search is
  // linear over 32 entries.
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  if (c == 0x2212) return '-';
  for (std::size_t i = 0; i < obere_tabelle.size(); ++i)
    if (obere_tabelle[i] == c) return static_cast<char>(0x80 + i);
  return '?';
}

}  // namespace

QString aus_1252(std::string_view bytes) {
  QString s;
  s.reserve(static_cast<qsizetype>(bytes.size()));
  for (char b : bytes) s.append(QChar(zeichen_von(static_cast<unsigned char>(b))));
  return s;
}

std::string nach_1252(QStringView text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    // A surrogate pair yields one '?'; a lone surrogate goes to byte_von and also becomes '?'.
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() &&
        QChar::isLowSurrogate(text[i + 1].unicode())) {
      out.push_back('?');  // one character outside the BMP, one "?"
      ++i;
      continue;
    }
    out.push_back(byte_von(c));
  }
  return out;
}

std::string utf8_aus_1252(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char b : bytes) {
    const char16_t c = zeichen_von(static_cast<unsigned char>(b));
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}
