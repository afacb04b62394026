#pragma once
// Small text routines of the suite on Windows-1252 byte strings.
#include <string>
#include <string_view>

// Full Windows-1252 upper case: a-z, à-þ except ÷, š œ ž ÿ; ß and µ stay.
std::string grossschreiben(std::string_view text);
// The text without any blank.
std::string leerzeichen_entfernen(std::string_view text);
// Only A-Z/a-z and ä ö ü; ß stays.
std::string gross_umlaute(std::string_view text);
std::string klein_umlaute(std::string_view text);
// Removes one trailing "\" or "/" in place; an empty path and "/" stay.
void backslash_entfernen(std::string& pfad);
