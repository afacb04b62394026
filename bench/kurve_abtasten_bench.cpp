// Sampling one implicit curve with the dialog's settings (-10..10, step 20/601) in the
// default world window (-8.2..8.2 x -5..5), through the term evaluator and, as a
// reference in the same run, through the same sampler with F as a native function.
// The counters report parses and evaluations per curve and evaluations per second.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

#include "bench/maschine.h"
#include "common/kern/term.h"
#include "geometry/objects/kurve_abtasten.h"

namespace {

using namespace zirko;

// Shared by every row and by the ratio printout, so that all of them sample the same range; the
// step splits the 20 units of x into 601 steps.
constexpr double von = -10, bis = 10, schritt = 20.0 / 601, ymin = -5, ymax = 5;

// Ignores the term text and only records x, so each `auswerten` returns f at that x and the given
// y; neither call ever fails, so the native rows measure the sampler with no parse or interpreter
// cost.
struct NativerAuswerter : kurven_auswerter {
  std::function<double(double, double)> f;
  double x = 0;
  explicit NativerAuswerter(std::function<double(double, double)> g) : f(std::move(g)) {}
  bool uebersetzen(const std::string&, double x_wert, int&) override {
    x = x_wert;
    return true;
  }
  bool auswerten(double y, double& wert) override {
    wert = f(x, y);
    return true;
  }
};

void zaehler_setzen(benchmark::State& state, const abtast_ergebnis& e) {
  state.counters["parses"] = static_cast<double>(e.uebersetzungen);
  state.counters["evaluations"] = static_cast<double>(e.auswertungen);
  state.counters["vertices"] = e.anzahl;
  // The evaluations of one curve times the iterations, divided by the run's time through
  // `kIsRate`: 1,000 evaluations a curve over 50 iterations in 0.5 s gives 100,000 per second.
  state.counters["eval_per_s"] = benchmark::Counter(
      static_cast<double>(e.auswertungen) * static_cast<double>(state.iterations()),
      benchmark::Counter::kIsRate);
}

void term_abtasten(benchmark::State& state, const char* term) {
  // Held for the whole function, so the timed loop runs under the setting it carries.
  const bogenmass_sicherung rad(true);
  const kurventerm t = kurventerm_vorbereiten(term);
  abtast_ergebnis e;
  for (auto _ : state) {
    // A fresh evaluator for every curve, so no state carries over from one iteration to the next;
    // `e` keeps the last result for the counters.
    term_kurven_auswerter a;
    e = kurve_abtasten(t, von, bis, schritt, ymin, ymax, a);
    benchmark::DoNotOptimize(e.anzahl);
  }
  zaehler_setzen(state, e);
}

void nativ_abtasten(benchmark::State& state, double (*f)(double, double)) {
  // The native evaluator never reads the term, so its text plays no part in the result.
  const kurventerm t{"#", false};
  abtast_ergebnis e;
  for (auto _ : state) {
    NativerAuswerter a(f);
    e = kurve_abtasten(t, von, bis, schritt, ymin, ymax, a);
    benchmark::DoNotOptimize(e.anzahl);
  }
  zaehler_setzen(state, e);
}

// The zero sets are the parabola y = 0.5x² − 2x − 1 and the circle of radius 2 around the origin,
// the same curves as the term strings below.
double parabel(double x, double y) { return 0.5 * x * x - 2 * x - 1 - y; }
double kreis(double x, double y) { return x * x + y * y - 4; }

BENCHMARK_CAPTURE(term_abtasten, parabel, "0.5*x^2-2*x-1-y")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(nativ_abtasten, parabel, parabel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(term_abtasten, kreis, "x^2+y^2-4")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(nativ_abtasten, kreis, kreis)->Unit(benchmark::kMillisecond);

// Milliseconds per curve over `n` runs of one sampler.
template <class Lauf>
double ms_je_kurve(Lauf lauf, int n) {
  // Timed by the steady clock and averaged over `n`, which must be above zero.
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < n; ++i) lauf();
  const std::chrono::duration<double, std::milli> d = std::chrono::steady_clock::now() - start;
  return d.count() / n;
}

// Runs outside the framework, 30 curves each way; a ratio of 4.0 means the term evaluator takes
// four times as long as the native function, for example 6 ms against 1.5 ms.
void verhaeltnis_ausgeben(const char* name, const char* term, double (*f)(double, double)) {
  const bogenmass_sicherung rad(true);
  const kurventerm t = kurventerm_vorbereiten(term);
  const double mit_term = ms_je_kurve(
      [&] {
        term_kurven_auswerter a;
        benchmark::DoNotOptimize(kurve_abtasten(t, von, bis, schritt, ymin, ymax, a).anzahl);
      },
      30);
  const double nativ = ms_je_kurve(
      [&] {
        NativerAuswerter a(f);
        benchmark::DoNotOptimize(
            kurve_abtasten(kurventerm{"#", false}, von, bis, schritt, ymin, ymax, a).anzahl);
      },
      30);
  std::printf("%s: %.3f ms per curve with the term evaluator, %.3f ms native, ratio %.1f\n",
              name, mit_term, nativ, mit_term / nativ);
}

}  // namespace

int main(int argc, char** argv) {
  maschine_angeben();
  benchmark::Initialize(&argc, argv);
  // An unknown argument stops the program before any benchmark runs.
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // Printed after `Shutdown`, so these lines appear only on standard output and not in the
  // framework's report.
  verhaeltnis_ausgeben("parabel", "0.5*x^2-2*x-1-y", parabel);
  verhaeltnis_ausgeben("kreis", "x^2+y^2-4", kreis);
  return 0;
}
