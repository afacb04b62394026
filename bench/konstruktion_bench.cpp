// The construction's two hot paths during a drag: the recompute sweep over all segments
// (each looks its points up by name and re-places its bound points) and one move of a
// point at the head of a chain of fixed-length segments (21 pulls at most).
//
// Scene: 200 points, 200 segments. Segments 1 to 20 form a chain of fixed length 1 through
// the points P001 to P021; the other 180 join pairs of the remaining points, and 20 points
// are bound to those segments. Lookups go through the name index, so these times grow
// with the scene, not with its square.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "geometry/files/einstellungen.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/strecke.h"

namespace {

using namespace zirko;

std::string nummer(char buchstabe, int i) {
  char text[8];
  std::snprintf(text, sizeof text, "%c%03d", buchstabe, i);
  return text;
}

void szene_bauen() {
  startwerte_setzen();
  konstruktion().zuruecksetzen();
  for (int i = 1; i <= 200; ++i) {
    auto p = std::make_unique<TPunkt>(3, i, (i * 37) % 11, 0, false, false, nummer('P', i));
    TPunkt::eintragen(p);
  }
  auto strecke = [](int n, int a, int b, bool fest) {
    auto s = std::make_unique<TStrecke>(nummer('P', a), nummer('P', b));
    s->setze_name(nummer('s', n));
    TStrecke& r = *s;
    TStrecke::eintragen(s, objektart_strecke_ohne_neue_punkte);
    r.berechnen();
    r.setze_feste_laenge(fest);
    if (fest) r.setze_laenge(1);
  };
  for (int i = 1; i <= 20; ++i) strecke(i, i, i + 1, true);
  for (int i = 21; i <= 200; ++i) strecke(i, 22 + (i * 7) % 160, 22 + (i * 13 + 5) % 160, false);
  for (int i = 181; i <= 200; ++i) {
    TPunkt& p = *konstruktion().punkt_liste[i - 1];
    p.setze_gebunden_an(nummer('s', i - 160));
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
  szene_bauen();
  const auto& strecken = konstruktion().strecken_liste;
  for (auto _ : state) {
    for (const auto& s : strecken) s->berechnen();
    benchmark::DoNotOptimize(strecken.back()->laenge());
  }
  state.counters["strecken"] = static_cast<double>(strecken.size());
}
BENCHMARK(BM_berechnen_alle_strecken);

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

}  // namespace

BENCHMARK_MAIN();
