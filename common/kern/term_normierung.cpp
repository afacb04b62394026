// The normaliser: school notation in, the parser's canonical text out.
#include <array>
#include <utility>

#include "common/kern/term.h"
#include "common/kern/term_intern.h"
#include "common/kern/texthelfer.h"

namespace term_intern {

void alle_ersetzen(std::string& text, std::string_view suche, std::string_view ersatz) {
  if (suche.empty() || text.find(suche) == std::string::npos) return;
  std::string aus;
  aus.reserve(text.size() + ersatz.size());
  std::size_t pos = 0;
  for (std::size_t fund; (fund = text.find(suche, pos)) != std::string::npos;
       pos = fund + suche.size()) {
    aus.append(text, pos, fund - pos);
    aus.append(ersatz);
  }
  aus.append(text, pos, std::string::npos);
  text = std::move(aus);
}

std::string vorbereiten(std::string_view text) {
  std::string w = leerzeichen_entfernen(grossschreiben(text));
  for (char& c : w) {
    if (c == '[' || c == '{') c = '(';
    else if (c == ']' || c == '}') c = ')';
    else if (c == ',') c = '.';
  }
  return w;
}

}  // namespace term_intern

namespace {

void kuerzen(std::string& text) {
  if (text.size() > term_hoechstlaenge) text.resize(term_hoechstlaenge);
}

bool ziffer(char c) { return c >= '0' && c <= '9'; }

// In this order: the sign pairs run first, and each pair rule runs once, so longer runs
// of signs are only partly merged (2---3 -> 2+-3, which the parser reads as 2 + (-3)).
// WURZEL precedes WURZ and HYPCOSEC precedes HYPCOS for the same reason.
const std::array<std::pair<std::string_view, std::string_view>, 24> ersetzungen{{
    {"+-", "-"},
    {"-+", "-"},
    {"++", "+"},
    {"--", "+"},
    {":", "/"},
    {"\xDC" "BER", "\xDC"},
    {"UEBER", "\xDC"},
    {"WURZEL", "SQRT"},
    {"WURZ", "SQRT"},
    {"BETRAG", "ABS"},
    {"LG", "LOG"},
    {"HYPCOSEC", "COSECH"},
    {"HYPCOS", "COSH"},
    {"HYPSIN", "SINH"},
    {"HYPTAN", "TANH"},
    {"HYPCOT", "COTH"},
    {"HYPSEC", "SECH"},
    {"[", "("},
    {"{", "("},
    {"]", ")"},
    {"}", ")"},
    {",", "."},
    {"\xB2", "^2"},
    {"\xB3", "^3"},
}};

}  // namespace

void term_normieren(std::string& text) {
  kuerzen(text);
  text = grossschreiben(text);
  kuerzen(text);
  text = leerzeichen_entfernen(text);
  kuerzen(text);

  for (const auto& [suche, ersatz] : ersetzungen) {
    term_intern::alle_ersetzen(text, suche, ersatz);
    kuerzen(text);
  }

  // A sign that opens the text or a bracket becomes a subtraction from 0: -X^2 is then
  // 0 - X^2 and the power binds first. Signs after operators (2*-3) stay unary.
  std::string aus;
  aus.reserve(text.size() + 8);
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '-' && (i == 0 || text[i - 1] == '(')) aus += '0';
    aus += text[i];
  }
  text = std::move(aus);
  kuerzen(text);

  // The only implicit products: a digit before X, ")" before X, a digit before PI.
  // 2SIN(X), X(X+1) and (1)(2) are left for the parser to refuse.
  aus.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && text[i] == 'X' && ziffer(text[i - 1])) aus += '*';
    aus += text[i];
  }
  text = aus;
  kuerzen(text);

  term_intern::alle_ersetzen(text, ")X", ")*X");
  kuerzen(text);

  aus.clear();
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (i > 0 && text[i] == 'P' && i + 1 < text.size() && text[i + 1] == 'I' &&
        ziffer(text[i - 1]))
      aus += '*';
    aus += text[i];
  }
  text = std::move(aus);
  kuerzen(text);
}
