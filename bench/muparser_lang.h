// muparser built for long double from Debian's source package (scripts/muparser_lang.sh),
// for the term bench's row against a peer in the same 80-bit arithmetic. Compiled in a
// library of its own, with its namespace renamed, so that it does not meet the double
// muparser of the other row.
#pragma once

#include <benchmark/benchmark.h>

// `ausdruck` at x.
long double muparser_lang_wert(const char* ausdruck, long double x);

// Times the evaluation as the other rows do: parsed before the timer, X changing on every
// iteration, X = x_werte[i % anzahl].
void muparser_lang_messen(benchmark::State& state, const char* ausdruck,
                          const long double* x_werte, int anzahl);
