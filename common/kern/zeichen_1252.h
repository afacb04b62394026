#pragma once
// The suite's one Windows-1252 table, without Qt: the plain cores (the RTF reader) decode
// with it, and platform/text_1252 converts texts at the widget boundary with it.
#include <string>

// The code point of one Windows-1252 byte. The five bytes the code page leaves undefined
// (0x81, 0x8D, 0x8F, 0x90, 0x9D) decode to the C1 control of the same value, so that any
// byte string survives a round trip.
char16_t zeichen_aus_1252(unsigned char byte);

// Appends the UTF-8 form of `zeichen` to `ziel`. A surrogate or a value above U+10FFFF
// is no character: U+FFFD is appended instead.
void utf8_anhaengen(std::string& ziel, char32_t zeichen);
