// The construction's hot paths: the recompute sweep over all segments (each looks its
// points up by name and re-places its bound points), one move of a point at the head of a
// chain of fixed-length segments (21 pulls at most), and opening a scene file (parse,
// staging and the swap, no redraw).
//
// Scene of n points and n segments: segments 1 to 20 form a chain of fixed length 1 through
// the points P001 to P021; the others join pairs of the remaining points, and the last
// tenth of the points are bound to segments. The sweep and the load run at several sizes:
// lookups go through the name index, so their time per object should not grow with the
// scene (the counters give it per object).
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/maschine.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/szenen_befehle.h"
#include "geometry/files/szenendatei.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/strecke.h"

namespace {

using namespace zirko;

std::string nummer(char buchstabe, int i) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%03d", buchstabe, i);
  return text;
}

// `objekte`: points and segments together (at least 400).
void szene_bauen(int objekte = 400) {
  const int n = objekte / 2;
  const int frei = n - 40;  // the points the unchained segments join
  startwerte_setzen();
  konstruktion().zuruecksetzen();
  for (int i = 1; i <= n; ++i) {
    auto p = std::make_unique<TPunkt>(3, i, (i * 37) % 11, 0, false, false, nummer('P', i));
    TPunkt::eintragen(p);
  }
  auto strecke = [](int nr, int a, int b, bool fest) {
    auto s = std::make_unique<TStrecke>(nummer('P', a), nummer('P', b));
    s->setze_name(nummer('s', nr));
    TStrecke& r = *s;
    TStrecke::eintragen(s, objektart_strecke_ohne_neue_punkte);
    r.berechnen();
    r.setze_feste_laenge(fest);
    if (fest) r.setze_laenge(1);
  };
  for (int i = 1; i <= 20; ++i) strecke(i, i, i + 1, true);
  for (int i = 21; i <= n; ++i) strecke(i, 22 + (i * 7) % frei, 22 + (i * 13 + 5) % frei, false);
  for (int i = n - n / 10 + 1; i <= n; ++i) {
    TPunkt& p = *konstruktion().punkt_liste[static_cast<std::size_t>(i - 1)];
    p.setze_gebunden_an(nummer('s', i - n + n / 10 + 20));
    p.setze_gebunden(true);
  }
}

// The chain must reach its end before anything is timed.
void kette_pruefen() {
  const auto& punkte = konstruktion().punkt_liste;
  punkte[0]->verschieben(0, 5);
  for (int i = 1; i <= 20; ++i) {
    const double d = std::hypot(punkte[i]->x() - punkte[i - 1]->x(),
                                punkte[i]->y() - punkte[i - 1]->y());
    if (std::fabs(d - 1) > 1e-9) {
      std::fprintf(stderr, "chain link %d is %g long\n", i, d);
      std::exit(1);
    }
  }
}

void BM_berechnen_alle_strecken(benchmark::State& state) {
  szene_bauen(static_cast<int>(state.range(0)));
  const auto& strecken = konstruktion().strecken_liste;
  for (auto _ : state) {
    for (const auto& s : strecken) s->berechnen();
    benchmark::DoNotOptimize(strecken.back()->laenge());
  }
  state.counters["strecken"] = static_cast<double>(strecken.size());
  state.counters["ns_per_strecke"] = benchmark::Counter(
      static_cast<double>(strecken.size()) * 1e-9,
      benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_berechnen_alle_strecken)->Arg(400)->Arg(1000)->Arg(10000);

void BM_verschieben_mit_zugkette(benchmark::State& state) {
  szene_bauen();
  kette_pruefen();
  TPunkt& kopf = *konstruktion().punkt_liste[0];
  double y = 0;
  for (auto _ : state) {
    y = y > 0 ? -3 : 3;
    kopf.verschieben(0, y);
    benchmark::DoNotOptimize(konstruktion().punkt_liste[20]->x());
  }
  state.counters["zuege"] = static_cast<double>(konstruktion().zieh_tiefe);
}
BENCHMARK(BM_verschieben_mit_zugkette);

// Opening a scene as the program does, without the redraw (no main window is attached):
// the file bytes of the scene of `range(0)` objects are read into a staging construction,
// which then replaces the current one; the replaced objects are freed in the same call.
void BM_szene_laden(benchmark::State& state) {
  szene_bauen(static_cast<int>(state.range(0)));
  std::string text;
  if (!szene_als_text(text)) {
    state.SkipWithError("the scene could not be written");
    return;
  }
  for (auto _ : state) {
    if (!szene_aus_text(text, true)) {
      state.SkipWithError("the scene could not be read");
      break;
    }
  }
  const konstruktion_zustand& k = konstruktion();
  const double objekte = static_cast<double>(k.punkt_liste.size() + k.strecken_liste.size());
  state.counters["objekte"] = objekte;
  state.counters["us_per_objekt"] = benchmark::Counter(
      objekte * 1e-6, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_szene_laden)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

[[maybe_unused]] const bool maschine_angegeben = [] { maschine_angeben(); return true; }();

}  // namespace

BENCHMARK_MAIN();
