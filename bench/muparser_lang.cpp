/*
 * Evaluates an expression in x with the long double muparser, either once for one value or in a
 * timed loop over one parser that is parsed before timing.
 */
#include "bench/muparser_lang.h"

#include <muParser.h>

#include <type_traits>

static_assert(std::is_same_v<mu::value_type, long double>,
              "muparser's source must be prepared by scripts/muparser_lang.sh");

long double muparser_lang_wert(const char* ausdruck, long double x) {
  mu::Parser p;
  p.DefineVar("x", &x);
  p.SetExpr(ausdruck);
  return p.Eval();
}

void muparser_lang_messen(benchmark::State& state, const char* ausdruck,
                          const long double* x_werte, int anzahl) {
  long double x = 0;
  mu::Parser p;
  // The parser keeps the address of `x`, so each assignment to `x` in the loop is what the next
  // `Eval` reads.
  p.DefineVar("x", &x);
  p.SetExpr(ausdruck);
  p.Eval();  // muparser builds its bytecode on the first evaluation
  int i = 0;
  for (auto _ : state) {
    x = x_werte[i];
    // The index wraps at `anzahl`: with 3 values it runs 0, 1, 2, 0.
    i = i + 1 == anzahl ? 0 : i + 1;
    benchmark::DoNotOptimize(p.Eval());
  }
}
