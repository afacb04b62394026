#pragma once
// Core texts are std::string holding Windows-1252 bytes, exactly as the files store
// them. These routines convert at the widget boundary and for speech and logs.
#include <QString>
#include <QStringView>
#include <string>
#include <string_view>

// Every byte decodes; the five bytes that Windows-1252 leaves undefined (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) decode to the C1 control of the same value, so that any byte string
// survives a round trip.
QString aus_1252(std::string_view bytes);

// Never fails: a character Windows-1252 cannot hold becomes "?", a surrogate pair one
// "?"; the minus sign U+2212 becomes "-" so that a pasted "−3" still parses.
std::string nach_1252(QStringView text);

// UTF-8 for speech output and logs.
std::string utf8_aus_1252(std::string_view bytes);
