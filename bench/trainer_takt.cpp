// One tick of a competition as the trainer's run draws it: the lane cleared above the
// floor, a three-line task drawn (a fraction task, the most text), lane and side strip
// shown in the main window's paint boxes at once. The reference is a plain copy of the
// lane picture, measured in the same run; the report gives microseconds per tick and
// the ratio to the copy.
//
// The shortest tick of a run is 3 ms (difficulty 10, range 1), and the drawing comes on
// top of it, so a tick should stay well under a millisecond.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "bench/maschine.h"
#include "platform/gui/schriften.h"
#include "trainer/gui/bahnen.h"

namespace {

const trainer::bahn_ausgabe ausgabe = trainer::bahn_ausgabe_kfx();
constexpr int boden = 469;

struct fenster_mit_bahnen {
  fenster_mit_bahnen() : satz(ausgabe), anzeige(&fenster, satz, ausgabe) {
    fenster.resize(476, 504);
    fenster.show();
  }
  QWidget fenster;
  trainer::bahnsatz satz;
  trainer::bahn_anzeige anzeige;
};

void BM_Wettkampftakt(benchmark::State& state) {
  fenster_mit_bahnen f;
  const QString schrift = "Tahoma";
  const QColor farbe(0, 0, 128);
  const std::string oben = " 3     5";
  const std::string mitte = "--- + --- = 19/12";
  const std::string unten = " 4     6";
  int y = 25;
  for (auto _ : state) {
    f.satz.bahn_loeschen(2, boden);
    f.satz.text_zeichnen(2, {10, y - 20}, oben, schrift, 16, farbe);
    f.satz.text_zeichnen(2, {10, y}, mitte, schrift, 16, farbe);
    f.satz.text_zeichnen(2, {10, y + 22}, unten, schrift, 16, farbe);
    f.anzeige.bahn_zeigen(2);
    y = y >= boden - 45 ? 25 : y + 1;
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Wettkampftakt)->Unit(benchmark::kMicrosecond);

void BM_Bahnkopie(benchmark::State& state) {
  fenster_mit_bahnen f;
  QImage ziel(ausgabe.bahn, QImage::Format_RGB32);
  for (auto _ : state) {
    QPainter p(&ziel);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(0, 0, f.satz.bahn(2));
    p.end();
    benchmark::DoNotOptimize(ziel.constBits());
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Bahnkopie)->Unit(benchmark::kMicrosecond);

// Keeps the console output and ends with microseconds per tick and the ratio.
class Verhaeltnisreporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& laeufe) override {
    ConsoleReporter::ReportRuns(laeufe);
    for (const Run& lauf : laeufe) {
      if (lauf.run_type != Run::RT_Iteration || lauf.error_occurred) continue;
      // Adjusted to the benchmark's unit: microseconds.
      zeiten_[lauf.benchmark_name()] = lauf.GetAdjustedRealTime();
    }
  }
  void schluss_drucken() const {
    const auto takt = zeiten_.find("BM_Wettkampftakt");
    const auto kopie = zeiten_.find("BM_Bahnkopie");
    if (takt == zeiten_.end() || kopie == zeiten_.end()) return;
    std::printf("\none tick: %.1f us, plain copy of the lane: %.1f us, ratio %.1f\n",
                takt->second, kopie->second, takt->second / kopie->second);
  }

 private:
  std::map<std::string, double> zeiten_;
};

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  schriften_einrichten();
  maschine_angeben();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  Verhaeltnisreporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  reporter.schluss_drucken();
  benchmark::Shutdown();
  return 0;
}
