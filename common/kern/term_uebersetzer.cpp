// Recursive-descent parser for the normalised term text, and the tree's lifetime.
//
// The scanner state lives in a Scanner on the caller's stack, so the parser is
// re-entrant. On an error every reading routine still hands back what it has built;
// term_uebersetzen frees the whole partial tree in one go, so no path can leak a node.
#include <algorithm>
#include <array>
#include <atomic>
#include <string_view>

#include "common/kern/term.h"
#include "common/kern/term_intern.h"
#include "common/kern/zahlformat.h"

namespace {
std::atomic<long> knoten_lebend{0};
}  // namespace

TKnoten* term_intern::neuer_knoten(unsigned char art) {
  auto* k = new TKnoten;
  k->art = art;
  knoten_lebend.fetch_add(1, std::memory_order_relaxed);
  return k;
}

namespace {

using term_intern::neuer_knoten;

struct Funktionsname {
  std::string_view name;
  unsigned char art;
};

// Tried in this order at the scanner position: every longer name precedes the names it
// begins with (COSECH before COSEC, SECH before SEC), and a name is only matched where
// the scanner stands, so ARSINH is not mistaken for ARCSIN.
constexpr std::array<Funktionsname, 30> funktionsnamen{{
    {"COSECH", art_cosech}, {"SECH", art_sech},     {"ARCSIN", art_arcsin},
    {"ARCCOS", art_arccos}, {"ARCTAN", art_arctan}, {"ARCCOT", art_arccot},
    {"SINH", art_sinh},     {"COSH", art_cosh},     {"TANH", art_tanh},
    {"COTH", art_coth},     {"COSEC", art_cosec},   {"GAUSS", art_gauss},
    {"SQRT", art_sqrt},     {"FRAC", art_frac},     {"ABS", art_abs},
    {"SGN", art_sgn},       {"LOG", art_log},       {"EXP", art_exp},
    {"FAK", art_fak},       {"SEC", art_sec},       {"SIN", art_sin},
    {"COS", art_cos},       {"TAN", art_tan},       {"COT", art_cot},
    {"LN", art_ln},         {"THETA", art_theta},   {"ARSINH", art_arsinh},
    {"ARCOSH", art_arcosh}, {"ARTANH", art_artanh}, {"ARCOTH", art_arcoth},
}};

void knoten_loeschen(TKnoten* k) {
  delete k;
  knoten_lebend.fetch_sub(1, std::memory_order_relaxed);
}

TKnoten* operator_knoten(unsigned char art, TKnoten* links, TKnoten* rechts) {
  TKnoten* k = neuer_knoten(art);
  k->links = links;
  k->rechts = rechts;
  return k;
}

bool ziffer(char c) { return c >= '0' && c <= '9'; }

class Scanner {
 public:
  explicit Scanner(std::string_view text) : text_(text) { naechstes_zeichen(); }

  TKnoten* summe_lesen();
  bool am_ende() const { return position_ > text_.size(); }
  bool fehler() const { return fehler_; }
  int fehlercode() const { return fehlercode_; }
  int fehlerposition() const { return fehlerposition_; }
  int position() const { return static_cast<int>(position_); }

 private:
  // Moves one character on; past the last one the character is 0 and the position
  // length + 1. A normalised text holds no blanks, so none are skipped here. A 0 byte
  // inside the text is no end: the end is told by the position alone (no test below
  // compares the character with 0).
  void naechstes_zeichen() {
    ++position_;
    zeichen_ = am_ende() ? '\0' : text_[position_ - 1];
  }
  void fehler_melden(int code) {
    if (fehler_) return;  // the first error counts
    fehler_ = true;
    fehlercode_ = code;
    fehlerposition_ = static_cast<int>(position_);
  }
  bool name_an_position(std::string_view name) const {
    return !am_ende() && text_.substr(position_ - 1, name.size()) == name;
  }
  // The table entry of the function name at the scanner position, or null.
  const Funktionsname* funktionsname_lesen() const {
    for (const auto& f : funktionsnamen)
      if (name_an_position(f.name)) return &f;
    return nullptr;
  }
  void ueberspringen(std::size_t anzahl) {
    for (std::size_t i = 0; i < anzahl; ++i) naechstes_zeichen();
  }

  TKnoten* zahl_lesen();
  TKnoten* faktor_lesen();
  TKnoten* vorzeichen_lesen();
  TKnoten* potenz_lesen();
  TKnoten* produkt_lesen();
  TKnoten* klammer_schliessen(TKnoten* inhalt);

  std::string_view text_;
  std::size_t position_ = 0;  // 1-based
  char zeichen_ = '\0';
  bool fehler_ = false;
  int fehlercode_ = kein_fehler;
  int fehlerposition_ = kein_fehler;
};

// Digits, at most one ".", digits, then an optional exponent ("E", a sign, digits). The
// literal must convert as a whole, so 2E (no exponent digit) and hence 2EXP(1) fail.
TKnoten* Scanner::zahl_lesen() {
  const std::size_t anfang = position_ - 1;
  bool punkt = false;
  while (ziffer(zeichen_) || (zeichen_ == '.' && !punkt)) {
    if (zeichen_ == '.') punkt = true;
    naechstes_zeichen();
  }
  if (zeichen_ == 'E' || zeichen_ == 'e') {
    naechstes_zeichen();
    if (zeichen_ == '+' || zeichen_ == '-') naechstes_zeichen();
    while (ziffer(zeichen_)) naechstes_zeichen();
  }
  long double wert = 0;
  if (!zahl_umwandeln(text_.substr(anfang, position_ - 1 - anfang), wert)) {
    fehler_melden(zahl_ungueltig);
    return nullptr;
  }
  TKnoten* k = neuer_knoten(art_zahl);
  k->wert = wert;
  return k;
}

TKnoten* Scanner::klammer_schliessen(TKnoten* inhalt) {
  if (fehler_) return inhalt;
  if (zeichen_ != ')') {
    fehler_melden(klammer_zu_fehlt);
    return inhalt;
  }
  naechstes_zeichen();
  return inhalt;
}

TKnoten* Scanner::faktor_lesen() {
  if (zeichen_ == '(') {
    naechstes_zeichen();
    return klammer_schliessen(summe_lesen());
  }
  if (const Funktionsname* f = funktionsname_lesen()) {
    ueberspringen(f->name.size());
    if (zeichen_ != '(') {
      fehler_melden(klammer_auf_fehlt);
      return nullptr;
    }
    naechstes_zeichen();
    TKnoten* k = neuer_knoten(f->art);
    k->links = summe_lesen();
    return klammer_schliessen(k);
  }
  if (zeichen_ == 'X') {
    naechstes_zeichen();
    return neuer_knoten(art_x);
  }
  if (name_an_position("PI")) {
    ueberspringen(2);
    TKnoten* k = neuer_knoten(art_zahl);
    k->wert = kreiszahl;
    return k;
  }
  if (zeichen_ == 'E') {
    naechstes_zeichen();
    TKnoten* k = neuer_knoten(art_zahl);
    k->wert = zahl_e;
    return k;
  }
  if ((ziffer(zeichen_) || zeichen_ == '.')) return zahl_lesen();
  fehler_melden(am_ende() ? term_unvollstaendig : zeichen_unerwartet);
  return nullptr;
}

// The unary minus binds tighter than "^": 2*-3^2 is 2*((-3)^2).
TKnoten* Scanner::vorzeichen_lesen() {
  if (zeichen_ == '-') {
    naechstes_zeichen();
    return operator_knoten(art_vorzeichen, faktor_lesen(), nullptr);
  }
  if (zeichen_ == '+') naechstes_zeichen();
  return faktor_lesen();
}

// Left-associative like every level: 2^3^2 is (2^3)^2.
TKnoten* Scanner::potenz_lesen() {
  TKnoten* k = vorzeichen_lesen();
  while (!fehler_ && zeichen_ == '^') {
    naechstes_zeichen();
    k = operator_knoten(art_hoch, k, nullptr);
    k->rechts = vorzeichen_lesen();
  }
  return k;
}

TKnoten* Scanner::produkt_lesen() {
  TKnoten* k = potenz_lesen();
  while (!fehler_ && (zeichen_ == '*' || zeichen_ == '/')) {
    const unsigned char art = static_cast<unsigned char>(zeichen_);
    naechstes_zeichen();
    k = operator_knoten(art, k, nullptr);
    k->rechts = potenz_lesen();
  }
  return k;
}

// The binomial operator binds like "+": 1+5Ü2 is (1+5)Ü2.
TKnoten* Scanner::summe_lesen() {
  TKnoten* k = produkt_lesen();
  while (!fehler_ &&
         (zeichen_ == '+' || zeichen_ == '-' ||
          static_cast<unsigned char>(zeichen_) == art_binomial)) {
    const unsigned char art = static_cast<unsigned char>(zeichen_);
    naechstes_zeichen();
    k = operator_knoten(art, k, nullptr);
    k->rechts = produkt_lesen();
  }
  return k;
}

bool ist_vorzeichen(const TKnoten* k) { return k && k->art == art_vorzeichen; }

// Takes the operand out of a unary-minus node and frees the node.
TKnoten* vorzeichen_abnehmen(TKnoten* k) {
  TKnoten* innen = k->links;
  k->links = nullptr;
  knoten_loeschen(k);
  return innen;
}

}  // namespace

void term_intern::baum_vereinfachen(TKnoten*& k) {
  if (!k) return;
  baum_vereinfachen(k->links);
  baum_vereinfachen(k->rechts);
  if (ist_vorzeichen(k) && ist_vorzeichen(k->links)) {
    TKnoten* innen = vorzeichen_abnehmen(k->links);
    k->links = nullptr;
    knoten_loeschen(k);
    k = innen;
  }
  if (k->art == art_plus && ist_vorzeichen(k->rechts)) {
    k->rechts = vorzeichen_abnehmen(k->rechts);
    k->art = art_minus;
  }
  if (k->art == art_minus && ist_vorzeichen(k->rechts)) {
    k->rechts = vorzeichen_abnehmen(k->rechts);
    k->art = art_plus;
  }
  if (k->art == art_plus && ist_vorzeichen(k->links)) {
    TKnoten* a = vorzeichen_abnehmen(k->links);
    k->links = k->rechts;
    k->rechts = a;
    k->art = art_minus;
  }
}

TKnoten* term_uebersetzen(std::string_view text, int& fehlerposition, int& fehlercode) {
  std::string normiert(text.substr(0, std::min(text.size(), term_hoechstlaenge)));
  term_normieren(normiert);

  Scanner scanner(normiert);
  TKnoten* baum = scanner.summe_lesen();
  int code = scanner.fehlercode();
  int position = scanner.fehlerposition();
  if (!scanner.fehler() && !scanner.am_ende()) {
    code = zeichen_unerwartet;  // "2)" stops at the ")"
    position = scanner.position();
  }
  if (!klammern_ausgeglichen(normiert)) {
    code = klammern_ungleich;
    position = static_cast<int>(normiert.size());
  }
  if (code != kein_fehler) {
    baum_freigeben(baum);
    fehlercode = code;
    fehlerposition = position;
    return nullptr;
  }
  fehlercode = kein_fehler;
  fehlerposition = kein_fehler;
  term_intern::baum_vereinfachen(baum);
  return baum;
}

void baum_freigeben(TKnoten*& baum) {
  if (!baum) return;
  baum_freigeben(baum->links);
  baum_freigeben(baum->rechts);
  knoten_loeschen(baum);
  baum = nullptr;
}

bool klammern_ausgeglichen(std::string_view text) {
  return std::count(text.begin(), text.end(), '(') == std::count(text.begin(), text.end(), ')');
}

long term_knoten_lebend() { return knoten_lebend.load(std::memory_order_relaxed); }
