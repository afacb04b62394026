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

// Texts of fixed width for list columns, worksheets and tables. Each works on at most
// 200 characters; a width above 200 counts as 200, a negative one as 0.
//
// The first 200 characters of the text without any blank.
std::string ohne_leerzeichen(std::string_view text);
// The text cut to `breite` and filled with `zeichen` up to it: on the right for mode 0,
// on the left for mode 1; any other mode counts as 0.
std::string auffuellen(std::string_view text, char zeichen, int breite, int modus);
// The text cut to `breite` and centred in it: of the d missing characters d div 2 go to
// the left, the rest to the right.
std::string zentrieren(std::string_view text, char zeichen, int breite);
