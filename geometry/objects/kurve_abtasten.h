#pragma once
// Sampling of an implicit curve F(x, y) = 0 into at most 600 vertices, as a pure function.
//
// For each x of the interval the x value is pasted into the term, the term is parsed once
// and solved for y over the visible window by a sign-change scan and secant refinement.
// The evaluator sits behind `kurven_auswerter`, so tests and the benchmark can sample a
// native F as well. Nothing here touches a curve, the construction or the user: the
// caller (TKurve::berechnen) copies a successful result and shows the notices.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "common/kern/term_programm.h"
#include "geometry/objects/kurvenpunkte.h"

namespace zirko {

// The term made ready for pasting: lower case, no blanks, at most 200 characters, the
// variable y written as "#". `vertauscht`: the term had no y, so x was made the variable
// that is solved for; the vertices then come back with x and y exchanged.
struct kurventerm {
  std::string text;
  bool vertauscht = false;
};

kurventerm kurventerm_vorbereiten(std::string_view term);

// Whether the typed term can be drawn: 0 when it parses, else the 1-based position of the
// fault in `eingabe` as the user typed it (blanks, case and the pasted x values of the
// parsed text do not shift it). A term without any character but blanks is at fault at 1.
int kurventerm_fehlerstelle(std::string_view eingabe);

// The text parsed for one x: every x that stands for the variable becomes "(" + x in
// "%.5f" cut to 10 characters + ")" ("*(" after a digit or ")"), then "#" becomes "x".
// Letters of EXP and the HYP... function names are kept.
std::string kurventerm_einsetzen(const kurventerm& term, double x);

// What the sampler needs of an evaluator: parse the text of one x, then evaluate at y.
class kurven_auswerter {
 public:
  virtual ~kurven_auswerter() = default;
  // Parses `text` (for the value `x`); false with the 1-based error position on failure.
  virtual bool uebersetzen(const std::string& text, double x, int& fehlerposition) = 0;
  // F at y for the last parsed text; false when the evaluator reports an error.
  virtual bool auswerten(double y, double& wert) = 0;
};

// The suite's term evaluator: term_uebersetzen, then the compiled form, which the
// sampler evaluates many times per parsed text. Expects radians to be set by the caller.
class term_kurven_auswerter final : public kurven_auswerter {
 public:
  term_kurven_auswerter() = default;
  term_kurven_auswerter(const term_kurven_auswerter&) = delete;
  term_kurven_auswerter& operator=(const term_kurven_auswerter&) = delete;
  bool uebersetzen(const std::string& text, double x, int& fehlerposition) override;
  bool auswerten(double y, double& wert) override;

 private:
  term_programm programm_;
};

// --- Root search in y -----------------------------------------------------------------------

// F(y): false when the evaluation failed (evaluator error, |F| > 1e30 or NaN).
using kurven_funktion = std::function<bool(double y, double& wert)>;

inline constexpr int nullstellen_max = 8;

struct nullstellen_ergebnis {
  std::array<double, nullstellen_max> wurzeln{};
  int anzahl = 0;           // found roots, in the order of their candidates
  int fehlgeschlagen = 0;   // candidates whose refinement failed
};

// Scans y from `ymin` in steps of 0.1 up to `ymax` for sign changes (at most 8
// candidates), then refines each with secant steps (forward, then backward).
nullstellen_ergebnis nullstellen_suchen(const kurven_funktion& f, double ymin, double ymax);

// --- The sampler ----------------------------------------------------------------------------

enum class abtast_status {
  ok,
  syntaxfehler,  // the term did not parse; `fehlerposition` tells where
  abgelehnt,     // range or step unusable: nothing was evaluated
};

// More x steps than this refuse the run (the 600 vertices are a separate limit).
inline constexpr double abtast_schritte_max = 10000;

struct abtast_ergebnis {
  abtast_status status = abtast_status::ok;
  int fehlerposition = -1;
  TKurvenpunkte punkte;
  TKurvengueltig gueltig;
  TKurvensteigungen steigungen;
  std::int32_t anzahl = 0;
  std::int64_t uebersetzungen = 0;  // parses
  std::int64_t auswertungen = 0;    // evaluations of F
};

// True when von, bis and the step give a run of at most 10,000 finite x steps.
bool abtastbereich_zulaessig(double von, double bis, double schrittweite);

// Per vertex its x and y, then for vertices 1 to anzahl-1 the slope of the chord to the
// next vertex; a chord with |dx| < 1e-6 gets +-1e6 by its direction, or keeps the y when
// dy = 0. The last vertex keeps its own y.
TKurvensteigungen kurvensteigungen(const TKurvenpunkte& punkte, std::int32_t anzahl);

// Samples the curve; chained, with gap flags and chord slopes. On a refusal or a parse
// error the arrays of the result are empty (anzahl 0).
abtast_ergebnis kurve_abtasten(const kurventerm& term, double von, double bis,
                               double schrittweite, double welt_ymin, double welt_ymax,
                               kurven_auswerter& auswerter);

}  // namespace zirko
