// Term evaluation against muparser, measured in the same run.
//
// Each term is written once in our notation and once in muparser's; both are parsed
// (and ours compiled) outside the timer and only the evaluation is timed, with x
// changing on every iteration. Ours computes in 80-bit long double, muparser in double.
// "ours" is the compiled program the many-times callers use, "tree" baum_auswerten on
// the parsed tree. Before any timing the three must agree (ours with muparser to a
// relative 1e-12 at many points, the program with the tree exactly), so that all compute
// the same thing. "native" is each term written out in C++ with the same 80-bit kernels:
// what GCC makes of it without any interpreter, the floor the program approaches.
// "muparser_ld" is muparser built for long double, when the build has it
// (scripts/muparser_lang.sh, then -DZANVO_MUPARSER_LANG=<dir>/src): a peer in the same
// 80-bit arithmetic. The run ends with a table: ns per evaluation, the ratios of ours to
// muparser, to native and to muparser_ld, and the allocations counted inside the
// evaluation (there must be none).
#include <benchmark/benchmark.h>
#include <muParser.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <new>
#include <string>
#include <vector>

#include "bench/maschine.h"
#include "common/kern/term.h"
#include "common/kern/term_funktionen.h"
#include "common/kern/term_programm.h"
#include "tests/support/anforderungen_zaehlen.h"

#ifdef ZANVO_MUPARSER_LANG
#include "bench/muparser_lang.h"
#endif

namespace {

// x runs over [0.1, 2.0) in 1024 steps: no pole of any term lies there.
long double x_wert(std::size_t i) {
  return 0.1L + static_cast<long double>(i & 1023) * (1.9L / 1024);
}

// The terms below written out, in the order and with the kernels the evaluator uses.
long double nativ_polynom(long double x) {
  return 3 * (x * x * (x * x)) - 2 * (x * (x * x)) + x * x - 5 * x + 7;
}
long double nativ_trigonometrie(long double x) {
  bool pol = false;
  return sinus_schnell(x) * kosinus_schnell(2 * x) + tan_wert(x / 3, pol);
}
long double nativ_exp_ln_wurzel(long double x) {
  return exp_schnell(0 - x * x / 2) + ln_schnell(x * x + 1) + sqrtl(fabsl(x) + 1);
}
long double nativ_klammern(long double x) {
  return ((x + 1) * ((x - 2) * (x + 3)) + ((x - 4) / ((x + 5) * (x + 6)))) * ((x - 1) / (x + 7));
}
long double nativ_gebrochene_potenzen(long double x) {
  return halbe_potenz(x, 2, false) / (1 + sqrtl(x)) + exp2_schnell(x);
}
long double nativ_lang_250(long double x) {
  bool pol = false;
  return sinus_schnell(x) * kosinus_schnell(x / 2) + exp_schnell(0 - x / 3) * ln_schnell(x + 2) -
         sqrtl(x * x + 1) / (1 + x * x * (x * x)) + tan_wert(x / 5, pol) * arctan_schnell(x) +
         (x - 1) * (x + 2) * (x - 3) / (x * x + 7) + 3 * ganze_potenz_klein(x, 5, false) -
         2 * (x * (x * x)) + x / 7 - fabsl(x - 1) + halbe_potenz(x + 1, 2, false) / (x + 3) +
         exp2_schnell(x) - log10_wert(x + 10) * (x * x) + cosh_wert(x / 4) +
         ((x + 4) * (x - 5) + (x * x - 1) / (x + 8)) * ((2 * x + 1) / (x + 9)) -
         sqrtl(x) * sinus_schnell(3 * x) - sinh_wert(x / 5) + x / (x + 11) + 400;
}

// A native term in the loop, inlined: no call passes x through memory.
template <long double (*F)(long double)>
void nativ_messen(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    long double v = F(x_wert(i++));
    benchmark::DoNotOptimize(v);
  }
}

struct Term {
  const char* name;
  const char* unser;     // our notation
  const char* muparser;  // the same in muparser's
  long double (*nativ)(long double);
  void (*nativ_lauf)(benchmark::State&);
};

#define NATIV(name) nativ_##name, nativ_messen<nativ_##name>

// Typical of curves and calculators.
const Term terme[] = {
    {"polynom", "3X^4-2X^3+X^2-5X+7", "3*x^4-2*x^3+x^2-5*x+7", NATIV(polynom)},
    {"trigonometrie", "SIN(X)*COS(2X)+TAN(X/3)", "sin(x)*cos(2*x)+tan(x/3)", NATIV(trigonometrie)},
    {"exp_ln_wurzel", "EXP(0-X^2/2)+LN(X^2+1)+SQRT(ABS(X)+1)",
     "exp(-(x^2)/2)+ln(x^2+1)+sqrt(abs(x)+1)", NATIV(exp_ln_wurzel)},
    {"klammern", "((X+1)*((X-2)*(X+3))+((X-4)/((X+5)*(X+6))))*((X-1)/(X+7))",
     "((x+1)*((x-2)*(x+3))+((x-4)/((x+5)*(x+6))))*((x-1)/(x+7))", NATIV(klammern)},
    {"gebrochene_potenzen", "X^2.5/(1+X^0.5)+2^X", "x^2.5/(1+x^0.5)+2^x",
     NATIV(gebrochene_potenzen)},
    // the longest term the parser reads: 250 characters (also after normalising) of
    // everything above
    {"lang_250",
     "SIN(X)*COS(X/2)+EXP(0-X/3)*LN(X+2)-SQRT(X^2+1)/(1+X^4)+TAN(X/5)*ARCTAN(X)+(X-1)*(X+2)*(X"
     "-3)/(X^2+7)+3*X^5-2*X^3+X/7-ABS(X-1)+(X+1)^2.5/(X+3)+2^X-LOG(X+10)*X^2+COSH(X/4)+((X+4)*"
     "(X-5)+(X*X-1)/(X+8))*((2*X+1)/(X+9))-X^0.5*SIN(3*X)-SINH(X/5)+X/(X+11)+400",
     "sin(x)*cos(x/2)+exp(-x/3)*ln(x+2)-sqrt(x^2+1)/(1+x^4)+tan(x/5)*atan(x)+(x-1)*(x+2)*(x-3"
     ")/(x^2+7)+3*x^5-2*x^3+x/7-abs(x-1)+(x+1)^2.5/(x+3)+2^x-log10(x+10)*x^2+cosh(x/4)+((x+4)*"
     "(x-5)+(x*x-1)/(x+8))*((2*x+1)/(x+9))-x^0.5*sin(3*x)-sinh(x/5)+x/(x+11)+400",
     NATIV(lang_250)},
};

// The five typical terms whose sum the targets name; the long one is reported apart.
constexpr std::size_t typische_terme = 5;

TKnoten* unser_baum(const Term& t) {
  int position = 0, code = 0;
  TKnoten* baum = term_uebersetzen(t.unser, position, code);
  if (!baum) {
    std::fprintf(stderr, "%s: parse error %d at %d\n", t.name, code, position);
    std::exit(1);
  }
  return baum;
}

// Both evaluators must agree before their times mean anything.
void vergleichen(const Term& t) {
  TKnoten* baum = unser_baum(t);
  const term_programm programm = programm_uebersetzen(baum);
  double x = 0;
  mu::Parser p;
  p.DefineVar("x", &x);
  p.SetExpr(t.muparser);
  for (std::size_t i = 0; i < 1024; i += 7) {
    x = static_cast<double>(x_wert(i));
    long double unser = 0, baumwert = 0;
    int summe = 0, baumsumme = 0;
    programm_auswerten(programm, unser, summe, x);
    baum_auswerten(baum, baumwert, baumsumme, x);
    const double fremd = p.Eval();
    const double abstand = std::fabs(static_cast<double>(unser) - fremd);
    if (unser != baumwert || summe != baumsumme) {
      std::fprintf(stderr, "%s: program and tree differ at x=%g\n", t.name, x);
      std::exit(1);
    }
    const long double nativ = t.nativ(x);
    if (!(fabsl(nativ - unser) <= 1e-15L * fabsl(unser))) {
      std::fprintf(stderr, "%s: native and ours differ at x=%g: %.21Lg, %.21Lg\n", t.name, x,
                   nativ, unser);
      std::exit(1);
    }
    if (summe != 0 || !(abstand <= 1e-12 * std::fmax(1.0, std::fabs(fremd)))) {
      std::fprintf(stderr, "%s: values differ at x=%g: ours %.17Lg (sum %d), muparser %.17g\n",
                   t.name, x, unser, summe, fremd);
      std::exit(1);
    }
  }
  baum_freigeben(baum);
}

// Times one of our evaluators, `auswerten(x, wert, summe)`, and counts its allocations.
template <class Auswerter>
void messen(benchmark::State& state, Auswerter auswerten) {
  long double v = 0;
  int summe = 0;
  std::size_t i = 0;
  const long vorher = anforderungen_bisher();
  for (auto _ : state) {
    auswerten(x_wert(i++), v, summe);
    benchmark::DoNotOptimize(v);
    benchmark::DoNotOptimize(summe);
  }
  const long zusaetzlich = anforderungen_bisher() - vorher;
  state.counters["allocs"] = static_cast<double>(zusaetzlich);
}

void unser_auswerten(benchmark::State& state, const Term* t) {
  TKnoten* baum = unser_baum(*t);
  const term_programm programm = programm_uebersetzen(baum);
  baum_freigeben(baum);
  messen(state, [&](long double x, long double& v, int& summe) {
    programm_auswerten(programm, v, summe, x);
  });
}

void baum_messen(benchmark::State& state, const Term* t) {
  TKnoten* baum = unser_baum(*t);
  messen(state, [&](long double x, long double& v, int& summe) {
    baum_auswerten(baum, v, summe, x);
  });
  baum_freigeben(baum);
}

void muparser_auswerten(benchmark::State& state, const Term* t) {
  double x = 0;
  mu::Parser p;
  p.DefineVar("x", &x);
  p.SetExpr(t->muparser);
  p.Eval();  // muparser builds its bytecode on the first evaluation
  std::size_t i = 0;
  for (auto _ : state) {
    x = static_cast<double>(x_wert(i++));
    benchmark::DoNotOptimize(p.Eval());
  }
}

#ifdef ZANVO_MUPARSER_LANG
// muparser in long double: the same values as ours to a relative 1e-15 (both compute in
// 80 bits, with other function kernels), then its time.
void muparser_lang_pruefen(const Term& t) {
  for (std::size_t i = 0; i < 1024; i += 7) {
    long double unser = 0;
    int summe = 0;
    TKnoten* baum = unser_baum(t);
    baum_auswerten(baum, unser, summe, x_wert(i));
    baum_freigeben(baum);
    const long double fremd = muparser_lang_wert(t.muparser, x_wert(i));
    if (!(fabsl(fremd - unser) <= 1e-15L * fabsl(unser))) {
      std::fprintf(stderr, "%s: muparser (long double) differs at x=%g: %.21Lg, ours %.21Lg\n",
                   t.name, static_cast<double>(x_wert(i)), fremd, unser);
      std::exit(1);
    }
  }
}

void muparser_lang_zeile(benchmark::State& state, const Term* t) {
  static const std::vector<long double> x_werte = [] {
    std::vector<long double> v(1024);
    for (std::size_t i = 0; i < v.size(); ++i) v[i] = x_wert(i);
    return v;
  }();
  muparser_lang_messen(state, t->muparser, x_werte.data(), static_cast<int>(x_werte.size()));
}
#endif

// The largest sum a user may type: a million and one evaluations of one tree.
void summe_million(benchmark::State& state) {
  for (auto _ : state) {
    std::string text = "summe(k^2;k;0;1000000)";
    const int status = summe_aufloesen(text);
    if (status != 0) state.SkipWithError("summe_aufloesen failed");
    benchmark::DoNotOptimize(text);
  }
}

// Keeps the console output and notes each repetition's CPU time for the closing table.
// A row's ratio pairs the repetitions of both sides (the k-th of ours with the k-th of
// muparser, best run with --benchmark_enable_random_interleaving=true so that both see
// the same moment of a busy machine) and takes the median of those ratios; the times
// are the medians of the repetitions' CPU times.
class Tabellenreporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& laeufe) override {
    ConsoleReporter::ReportRuns(laeufe);
    for (const Run& lauf : laeufe) {
      if (lauf.run_type != Run::RT_Iteration || lauf.error_occurred) continue;
      const std::string name = lauf.run_name.str();
      zeiten_[name].push_back(lauf.GetAdjustedCPUTime());
      const auto allocs = lauf.counters.find("allocs");
      if (allocs != lauf.counters.end()) allocs_[name] += allocs->second.value;
    }
  }
  void tabelle_drucken() const {
    std::printf("\nCPU time per evaluation, median of the repetitions; ratios paired by "
                "repetition\n");
    std::printf("%-22s %12s %12s %12s %8s %12s %8s %12s %8s %8s\n", "term", "ours ns",
                "tree ns", "muparser ns", "ratio", "native ns", "/native", "mu_ld ns", "/mu_ld",
                "allocs");
    double summe_unser = 0, summe_fremd = 0;
    std::size_t gezaehlt = 0;
    std::vector<std::string> summe_a, summe_b;
    for (std::size_t i = 0; i < std::size(terme); ++i) {
      const Term& t = terme[i];
      const double u = zeit(std::string("ours/") + t.name);
      const double b = zeit(std::string("tree/") + t.name);
      const double m = zeit(std::string("muparser/") + t.name);
      if (u < 0 || m < 0) continue;
      const auto a = allocs_.find(std::string("ours/") + t.name);
      const auto ab = allocs_.find(std::string("tree/") + t.name);
      const double allocs = (a == allocs_.end() ? 0 : a->second) +
                            (ab == allocs_.end() ? 0 : ab->second);
      const double n = zeit(std::string("native/") + t.name);
      // muparser in long double: only when the build has it (see CMakeLists.txt)
      const double ml = zeit(std::string("muparser_ld/") + t.name);
      const std::string unser = std::string("ours/") + t.name;
      std::printf("%-22s %12.1f %12.1f %12.1f %8.2f %12.1f %8.2f %12.1f %8.2f %8.0f\n", t.name, u,
                  b, m, verhaeltnis(unser, std::string("muparser/") + t.name), n,
                  n > 0 ? verhaeltnis(unser, std::string("native/") + t.name) : 0.0, ml,
                  ml > 0 ? verhaeltnis(unser, std::string("muparser_ld/") + t.name) : 0.0,
                  allocs);
      if (i < typische_terme) {
        summe_unser += u;
        summe_fremd += m;
        summe_a.push_back(unser);
        summe_b.push_back(std::string("muparser/") + t.name);
        ++gezaehlt;
      }
    }
    if (gezaehlt == typische_terme)
      std::printf("%-22s %12.1f %12s %12.1f %8.2f\n", "sum of the five", summe_unser, "",
                  summe_fremd, summenverhaeltnis(summe_a, summe_b));
    const double s = zeit("summe_k2_0_bis_1000000");
    if (s >= 0) std::printf("summe(k^2;k;0;1000000): %.1f ms CPU\n", s);
    std::printf("(ours, native and mu_ld in 80-bit long double, muparser in double; "
                "mu_ld 0 when not built)\n");
  }

 private:
  static double median(std::vector<double> v) {
    if (v.empty()) return -1;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
  }
  double zeit(const std::string& name) const {
    const auto z = zeiten_.find(name);
    return z == zeiten_.end() ? -1 : median(z->second);
  }
  // The median over the repetitions of a's time over b's in the same repetition.
  double verhaeltnis(const std::string& a, const std::string& b) const {
    const auto za = zeiten_.find(a), zb = zeiten_.find(b);
    if (za == zeiten_.end() || zb == zeiten_.end()) return 0;
    std::vector<double> q;
    for (std::size_t k = 0; k < std::min(za->second.size(), zb->second.size()); ++k)
      if (zb->second[k] > 0) q.push_back(za->second[k] / zb->second[k]);
    return q.empty() ? 0 : median(q);
  }
  // The same for sums of rows, repetition by repetition.
  double summenverhaeltnis(const std::vector<std::string>& a,
                           const std::vector<std::string>& b) const {
    std::vector<double> q;
    for (std::size_t k = 0;; ++k) {
      double sa = 0, sb = 0;
      for (std::size_t i = 0; i < a.size(); ++i) {
        const auto za = zeiten_.find(a[i]), zb = zeiten_.find(b[i]);
        if (za == zeiten_.end() || zb == zeiten_.end() || k >= za->second.size() ||
            k >= zb->second.size())
          return q.empty() ? 0 : median(q);
        sa += za->second[k];
        sb += zb->second[k];
      }
      if (sb > 0) q.push_back(sa / sb);
    }
  }

  std::map<std::string, std::vector<double>> zeiten_;
  std::map<std::string, double> allocs_;
};

}  // namespace

int main(int argc, char** argv) {
  for (const Term& t : terme) vergleichen(t);
  for (const Term& t : terme) {
    benchmark::RegisterBenchmark((std::string("ours/") + t.name).c_str(), unser_auswerten, &t);
    benchmark::RegisterBenchmark((std::string("tree/") + t.name).c_str(), baum_messen, &t);
    benchmark::RegisterBenchmark((std::string("muparser/") + t.name).c_str(), muparser_auswerten,
                                 &t);
    benchmark::RegisterBenchmark((std::string("native/") + t.name).c_str(), t.nativ_lauf);
#ifdef ZANVO_MUPARSER_LANG
    muparser_lang_pruefen(t);
    benchmark::RegisterBenchmark((std::string("muparser_ld/") + t.name).c_str(),
                                 muparser_lang_zeile, &t);
#endif
  }
  benchmark::RegisterBenchmark("summe_k2_0_bis_1000000", summe_million)
      ->Unit(benchmark::kMillisecond);
  maschine_angeben();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Tabellenreporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.tabelle_drucken();
  benchmark::Shutdown();
  return 0;
}
