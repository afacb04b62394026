#pragma once
// Terms in school notation: normaliser, the three pre-expansions, parser and evaluator.
//
// A calculator runs summe_aufloesen, log_aufloesen and fakultaet_aufloesen on the typed
// text (their statuses only explain what happened), then term_uebersetzen, then
// baum_auswerten as often as it likes, then baum_freigeben. Texts are Windows-1252 bytes.
// A caller that evaluates one term many times compiles the tree once (term_programm.h)
// and gets the same results faster.
// Nothing here throws; the parser keeps its state on the stack and is re-entrant.
#include <string>
#include <string_view>

#include "common/kern/term_fehler.h"
#include "common/kern/term_funktionen.h"

// --- Term tree ----------------------------------------------------------------------------

// One node. Only number nodes use `wert`; a function node and the unary minus keep their
// operand in `links`.
struct TKnoten {
  unsigned char art = 0;
  long double wert = 0;
  TKnoten* links = nullptr;
  TKnoten* rechts = nullptr;
};

// Node codes (`art`). Operators use their own character code.
constexpr unsigned char art_zahl = 0;  // also PI and E
constexpr unsigned char art_x = 1;
constexpr unsigned char art_plus = '+';
constexpr unsigned char art_minus = '-';
constexpr unsigned char art_mal = '*';
constexpr unsigned char art_durch = '/';
constexpr unsigned char art_hoch = '^';
constexpr unsigned char art_binomial = 220;  // the Ü of "5 über 2"
constexpr unsigned char art_vorzeichen = 's';  // unary minus
constexpr unsigned char art_cosech = 38;
constexpr unsigned char art_sech = 36;
constexpr unsigned char art_arcsin = 103;
constexpr unsigned char art_arccos = 104;
constexpr unsigned char art_arctan = 105;
constexpr unsigned char art_arccot = 110;
constexpr unsigned char art_sinh = 113;
constexpr unsigned char art_cosh = 114;
constexpr unsigned char art_tanh = 116;
constexpr unsigned char art_coth = 117;
constexpr unsigned char art_cosec = 167;
constexpr unsigned char art_gauss = 112;
constexpr unsigned char art_sqrt = 106;
constexpr unsigned char art_frac = 107;
constexpr unsigned char art_abs = 108;
constexpr unsigned char art_sgn = 111;
constexpr unsigned char art_log = 98;
constexpr unsigned char art_exp = 99;
constexpr unsigned char art_fak = 228;
constexpr unsigned char art_sec = 246;
constexpr unsigned char art_sin = 100;
constexpr unsigned char art_cos = 101;
constexpr unsigned char art_tan = 102;
constexpr unsigned char art_cot = 109;
constexpr unsigned char art_ln = 97;
constexpr unsigned char art_theta = 126;
constexpr unsigned char art_arsinh = 234;
constexpr unsigned char art_arcosh = 235;
constexpr unsigned char art_artanh = 232;
constexpr unsigned char art_arcoth = 239;

// --- Normaliser and pre-expansions --------------------------------------------------------

// The longest text the parser reads; longer texts are cut silently.
constexpr std::size_t term_hoechstlaenge = 250;

// Turns school notation into the parser's canonical text, in place: upper case, no
// blanks, German names and brackets mapped, "-" at the start or after "(" made "0-", and
// the implicit products 2X, )X and 2PI made explicit. The text is cut to 250 characters
// after every step.
void term_normieren(std::string& text);

// Expands the first SUMME(summand;variable;start;end) into "(" + the sum + ")".
// -1 no "SUMME(" (text unchanged); 0 expanded; 1 text of at most 6 characters;
// 2 brackets do not close; 3 fewer than three ";" or no variable; 4 bad start;
// 5 bad end or end below start; 6 summand does not parse, fails or exceeds 1e2000.
// Only status 0 changes the text.
int summe_aufloesen(std::string& text);

// Expands up to 51 constructs LOG(a;b) into "(" + ln a / ln b + ")"; b may be E or PI.
// -1 no "LOG(" (text unchanged); 0 all expanded; 1 no ")" after "LOG(" (text keeps the
// rewrites so far); 2 a "(" inside; 3 no ";" (a plain LOG(a) stays for the parser);
// 4 a is no number > 0; 5 b is no number > 0, E or PI. Statuses 2 to 5 leave the
// prepared text (upper case, no blanks, round brackets, ".") with the rewrites so far.
int log_aufloesen(std::string& text);

// Rewrites up to 21 factorials: the digits before "!" (possibly none) and the "!" become
// "fak(" digits ")". -1 when there is no "!" or it stands first (text unchanged); else 0
// with the prepared text.
int fakultaet_aufloesen(std::string& text);

// The summand with every `buchstabe` that has no ASCII letter directly beside it replaced
// by x (the K of SINK stays).
std::string laufvariable_ersetzen(std::string_view summand, char buchstabe);

// --- Parser -------------------------------------------------------------------------------

// Parses at most the first 250 characters of `text` after normalising them. On success
// both out values are -1 and the caller owns the tree. On failure the result is null, no
// node stays allocated, `fehlercode` is one of term_fehler.h and `fehlerposition` the
// 1-based position in the normalised text.
TKnoten* term_uebersetzen(std::string_view text, int& fehlerposition, int& fehlercode);

// Frees every node of the tree and sets the reference to null; null is accepted.
void baum_freigeben(TKnoten*& baum);

// True when the text holds as many "(" as ")", in whatever order.
bool klammern_ausgeglichen(std::string_view text);

// Nodes currently allocated by the parser, for leak checks in tests and the fuzz target.
long term_knoten_lebend();

// --- Evaluator ----------------------------------------------------------------------------

// The process-wide angle mode: true = radians (the start value), false = degrees.
extern bool bogenmass;

// Sets the angle mode for one scope and restores the previous one on leaving it, so
// that, for example, curve sampling in radians leaves the user's mode as it was.
class bogenmass_sicherung {
 public:
  explicit bogenmass_sicherung(bool neu) : alt_(bogenmass) { bogenmass = neu; }
  ~bogenmass_sicherung() { bogenmass = alt_; }
  bogenmass_sicherung(const bogenmass_sicherung&) = delete;
  bogenmass_sicherung& operator=(const bogenmass_sicherung&) = delete;

 private:
  bool alt_;
};

// Evaluates the tree for X = x in 80-bit arithmetic and never stops early: every failing
// node adds its weight (term_fehler.h) to `fehlersumme` and continues with its
// substitute value, so 0 means success. Overflow and division by zero give infinities or
// NaN with no weight; callers apply their own magnitude limit, written so that NaN fails.
// Allocates nothing. A null tree (a failed parse) gives NaN and gewicht_kein_baum.
void baum_auswerten(const TKnoten* baum, long double& ergebnis, int& fehlersumme,
                    long double x);
