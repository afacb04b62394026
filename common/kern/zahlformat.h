#pragma once
// The suite's one strict number converter and its fixed-decimal formatter. Both ignore
// the process locale (Qt sets it at start), so "1.5" is always one and a half.
#include <string>
#include <string_view>

// Converts the whole text: optional leading blanks, optional sign, digits with at most
// one ".", at least one digit, optional exponent. Anything else (trailing blanks,
// garbage, ",", hex, inf, nan, overflow) gives false and leaves `wert` unchanged.
bool zahl_umwandeln(std::string_view text, long double& wert);

// Fixed notation with d decimals, padded on the left with blanks to width w; from 1e36
// on the exponent form " 1.5E+0040". Negative zero is written without a sign. Asked for
// more digits than the 80-bit value carries, it writes the shortest digits that read
// back to the value and zeros after them (10^30 is 1 and thirty zeros, never the
// binary expansion's ...024696061952); every text reads back to the same value.
std::string fix(long double v, int w, int d);
