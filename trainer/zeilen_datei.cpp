#include "trainer/zeilen_datei.h"

#include <fstream>

namespace trainer {

bool zeilen_leser::naechste(std::string& zeile, std::size_t hoechstlaenge) {
  zeile.clear();
  std::streambuf* quelle = ein_.rdbuf();
  if (!ein_.good() || !quelle) return false;

  // One byte more than the cap is kept for a moment: it may be the CR of the line break.
  std::size_t laenge = 0;
  bool gelesen = false;
  bool zuletzt_cr = false;
  for (;;) {
    int c;
    try {
      c = quelle->sbumpc();
    } catch (...) {
      // The file buffer reports a failing read by throwing.
      ein_.setstate(std::ios::badbit);
      zeile.clear();
      return false;
    }
    if (c == std::char_traits<char>::eof()) {
      ein_.setstate(std::ios::eofbit);
      break;
    }
    gelesen = true;
    if (c == '\n') break;
    ++laenge;
    zuletzt_cr = (c == '\r');
    if (zeile.size() <= hoechstlaenge) zeile.push_back(static_cast<char>(c));
  }
  if (!gelesen) return false;
  // The CR of a CR LF counts only when it was kept, that is when it stood within the cap
  // plus one.
  if (zuletzt_cr && laenge == zeile.size()) zeile.pop_back();
  if (zeile.size() > hoechstlaenge) zeile.resize(hoechstlaenge);
  return true;
}

void zeile_anhaengen(std::string& text, std::string_view wert) {
  for (char c : wert)
    if (c != '\r' && c != '\n') text.push_back(c);
  text += "\r\n";
}

bool datei_lesen(const std::string& pfad, const std::function<bool(std::istream&)>& lesen) {
  std::ifstream ein(pfad, std::ios::binary);
  if (!ein.is_open()) return false;
  const bool gelesen = lesen(ein);
  return gelesen && !ein.bad();
}

}  // namespace trainer
