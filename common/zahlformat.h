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
// on the exponent form " 1.5E+0040". Negative zero is written without a sign.
std::string fix(long double v, int w, int d);
