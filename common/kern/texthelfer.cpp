/*
 * Maps Windows-1252 bytes to upper or lower case one byte at a time through a shared per-byte
 * helper, strips blanks, trims one trailing path separator and builds fixed-width column texts.
 * The width routines clamp every width to 0..200 before cutting the text, so the fill length
 * (width minus cut length) cannot underflow.
 */
#include "common/kern/texthelfer.h"

namespace {

unsigned char gross_1252(unsigned char c) {
  if (c >= 'a' && c <= 'z') return c - 0x20;
  // The accented small letters lie exactly 0x20 above their capitals, so 0xE9 becomes 0xC9; 0xF7
  // is a sign, not a letter, and stays.
  if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return c - 0x20;  // à..þ, not ÷
  switch (c) {
    case 0x9A: return 0x8A;  // š
    case 0x9C: return 0x8C;  // œ
    case 0x9E: return 0x8E;  // ž
    case 0xFF: return 0x9F;  // ÿ
    default: return c;       // ß and µ have no capital here
  }
}

// Maps each byte of a copy through f; the cast to unsigned char hands bytes above 0x7F to f as
// 128..255 rather than as negative values.
std::string zeichenweise(std::string_view text, unsigned char (*f)(unsigned char)) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(f(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string grossschreiben(std::string_view text) { return zeichenweise(text, gross_1252); }

std::string leerzeichen_entfernen(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text)
    if (c != ' ') out.push_back(c);
  return out;
}

std::string gross_umlaute(std::string_view text) {
  return zeichenweise(text, [](unsigned char c) -> unsigned char {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c == 0xE4) return 0xC4;  // ä
    if (c == 0xF6) return 0xD6;  // ö
    if (c == 0xFC) return 0xDC;  // ü
    return c;
  });
}

std::string klein_umlaute(std::string_view text) {
  return zeichenweise(text, [](unsigned char c) -> unsigned char {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c == 0xC4) return 0xE4;
    if (c == 0xD6) return 0xF6;
    if (c == 0xDC) return 0xFC;
    return c;
  });
}

void backslash_entfernen(std::string& pfad) {
  // The root folder "/" keeps its slash: without it the path would name nothing.
  if (pfad.empty() || pfad == "/") return;
  if (pfad.back() == '\\' || pfad.back() == '/') pfad.pop_back();
}

namespace {

constexpr int feste_breite_hoechstens = 200;

// Clamps a requested width into 0..200: -5 gives 0, 350 gives 200.
std::size_t feste_breite(int breite) {
  if (breite < 0) return 0;
  return static_cast<std::size_t>(breite < feste_breite_hoechstens ? breite
                                                                   : feste_breite_hoechstens);
}

}  // namespace

std::string ohne_leerzeichen(std::string_view text) {
  // Cuts to 200 bytes first and removes blanks afterwards, so a longer text with blanks gives
  // fewer than 200 characters.
  return leerzeichen_entfernen(text.substr(0, feste_breite_hoechstens));
}

std::string auffuellen(std::string_view text, char zeichen, int breite, int modus) {
  const std::size_t b = feste_breite(breite);
  const std::string_view kern = text.substr(0, b);
  const std::string fuellung(b - kern.size(), zeichen);
  // Mode 1 pads on the left; every other mode pads on the right.
  if (modus == 1) return fuellung + std::string(kern);
  return std::string(kern) + fuellung;
}

std::string zentrieren(std::string_view text, char zeichen, int breite) {
  const std::size_t b = feste_breite(breite);
  const std::string_view kern = text.substr(0, b);
  // Example: "ab" in width 5 leaves 3 missing, 1 on the left and 2 on the right.
  const std::size_t fehlend = b - kern.size();
  return std::string(fehlend / 2, zeichen) + std::string(kern) +
         std::string(fehlend - fehlend / 2, zeichen);
}
