/*
 * Converts Windows-1252 bytes to Qt's UTF-16 text and to UTF-8, each byte decoded through the
 * shared table `zeichen_aus_1252`, and converts UTF-16 back to bytes.
 */
#include "platform/kern/text_1252.h"

#include "common/kern/zeichen_1252.h"

namespace {

char16_t zeichen_von(unsigned char b) { return zeichen_aus_1252(b); }

// ASCII and U+00A0..U+00FF are their own byte; any other character is searched among the table's
// values for 0x80..0x9F, so whatever the table gives for one of those bytes finds its way back to
// it.
char byte_von(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<char>(c);
  if (c == 0x2212) return '-';
  for (unsigned b = 0x80; b <= 0x9F; ++b)
    if (zeichen_aus_1252(static_cast<unsigned char>(b)) == c) return static_cast<char>(b);
  return '?';
}

}  // namespace

QString aus_1252(std::string_view bytes) {
  QString s;
  s.reserve(static_cast<qsizetype>(bytes.size()));
  for (char b : bytes) s.append(QChar(zeichen_von(static_cast<unsigned char>(b))));
  return s;
}

// The output never has more bytes than the input has UTF-16 units, since a surrogate pair yields
// one byte.
std::string nach_1252(QStringView text) {
  std::string out;
  out.reserve(static_cast<std::size_t>(text.size()));
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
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
  for (char b : bytes) utf8_anhaengen(out, zeichen_von(static_cast<unsigned char>(b)));
  return out;
}
