// The full redraw of a 100-object construction on a 1920 x 1080 screen (drawing bitmap
// 7456 x 3832, about 114 MB), as it runs on every pointer move of a drag: three recompute
// sweeps, the sheet with grid and axes at the default window and spacing, every object,
// the 4:1 reduction. The reference is a plain memcpy of the drawing bitmap's bytes into a
// second buffer, measured in the same run: the ratio says how many bitmap copies one
// redraw costs.
//
// Counters: ms per redraw and per stage (sweeps, erase, objects, reduction), redraws per
// second, the ratio to the copy, threads of the reduction, cores, peak memory (MB).
//
// The scene has the kinds that can be drawn so far: free points, segments, rays and
// lines. Each further kind joins the scene as it gains its drawing.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <QGuiApplication>
#include <QImage>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "geometry/files/einstellungen.h"
#include "geometry/mainwindow/zeichenflaeche.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/strecke.h"
#include "platform/bildschirm.h"

namespace {

using namespace zirko;
using uhr = std::chrono::steady_clock;

std::string nummer(char buchstabe, int i) {
  char text[8];
  std::snprintf(text, sizeof text, "%c%02d", buchstabe, i);
  return text;
}

// 40 points, 30 segments, 15 rays, 15 lines; labels shown on points and segments.
void szene_bauen() {
  startwerte_setzen();
  standardwerte(bildschirm_mass{1920, 1080});
  konstruktion().zuruecksetzen();
  for (int i = 1; i <= 40; ++i) {
    const double x = -7.5 + (i % 10) * 1.6, y = -4 + (i / 10) * 2.1 + (i % 3) * 0.3;
    auto p = std::make_unique<TPunkt>(3, x, y, 0x0000C0, false, false, nummer('P', i));
    p->setze_beschriftung_sichtbar(true);
    TPunkt::eintragen(p);
  }
  const auto linie = [](auto objekt, char buchstabe, int n, int art, bool beschriftet) {
    objekt->setze_name(nummer(buchstabe, n));
    objekt->setze_attribute(1 + n % 2, 1 + n % 3, 0x804000, beschriftet);
    using T = typename decltype(objekt)::element_type;
    T::eintragen(objekt, art);
  };
  for (int i = 1; i <= 30; ++i)
    linie(std::make_unique<TStrecke>(nummer('P', i), nummer('P', i % 40 + 1)), 's', i,
          objektart_strecke_ohne_neue_punkte, true);
  for (int i = 1; i <= 15; ++i)
    linie(std::make_unique<TStrahl>(nummer('P', i + 5), nummer('P', (i * 7) % 40 + 1)), 'h', i,
          objektart_strahl_ohne_neue_punkte, false);
  for (int i = 1; i <= 15; ++i)
    linie(std::make_unique<TGerade>(nummer('P', i + 20), nummer('P', (i * 11) % 40 + 1)), 'g', i,
          objektart_gerade_ohne_neue_punkte, false);
}

std::size_t objektzahl() {
  std::size_t n = 0;
  for (const objektart_beschreibung& art : objektarten()) n += art.anzahl();
  return n;
}

double spitzenspeicher_mb() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_maxrss) / 1024.0;
}

double ms(uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// The reference: one copy of the drawing bitmap's bytes, best of a few.
double kopie_ms() {
  const QImage& bild = zeichenflaeche().zeichen_bitmap;
  const std::size_t n = static_cast<std::size_t>(bild.sizeInBytes());
  static std::vector<unsigned char> ziel(n, 1);
  double best = 1e30;
  for (int i = 0; i < 5; ++i) {
    const auto t0 = uhr::now();
    std::memcpy(ziel.data(), bild.constBits(), n);
    benchmark::DoNotOptimize(ziel.data());
    benchmark::ClobberMemory();
    best = std::min(best, ms(uhr::now() - t0));
  }
  return best;
}

bool einrichten() {
  bildschirm_groesse_setzen(QSize(1920, 1080));
  szene_bauen();
  if (!zeichenflaeche_anlegen()) return false;
  if (zeichenflaeche().zeichen_bitmap.size() != QSize(7456, 3832)) return false;
  // One redraw before timing: every object of the scene must be defined by then.
  neuzeichnen();
  for (const auto& s : konstruktion().strecken_liste)
    if (!s->definiert()) return false;
  return objektzahl() == 100;
}

void BM_Speicherkopie(benchmark::State& state) {
  const QImage& bild = zeichenflaeche().zeichen_bitmap;
  const std::size_t n = static_cast<std::size_t>(bild.sizeInBytes());
  std::vector<unsigned char> ziel(n, 1);
  for (auto _ : state) {
    std::memcpy(ziel.data(), bild.constBits(), n);
    benchmark::DoNotOptimize(ziel.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) *
                          static_cast<std::int64_t>(n));
}
BENCHMARK(BM_Speicherkopie)->Unit(benchmark::kMillisecond)->UseRealTime();

// Argument: threads of the reduction (0: the redraw's own choice).
void BM_Neuzeichnen(benchmark::State& state) {
  zeichenflaeche().faeden = static_cast<unsigned>(state.range(0));
  const double kopie = kopie_ms();
  double sweeps = 0, loeschen = 0, objekte = 0, reduktion = 0;
  for (auto _ : state) {
    // The stages of `neuzeichnen`, in its order, timed one by one.
    const auto t0 = uhr::now();
    alle_neu_berechnen();
    const auto t1 = uhr::now();
    bitmap_loeschen(0);
    const auto t2 = uhr::now();
    alle_zeichnen();
    const auto t3 = uhr::now();
    bild_verkleinern();
    const auto t4 = uhr::now();
    sweeps += ms(t1 - t0);
    loeschen += ms(t2 - t1);
    objekte += ms(t3 - t2);
    reduktion += ms(t4 - t3);
  }
  const double n = static_cast<double>(state.iterations());
  const double gesamt = (sweeps + loeschen + objekte + reduktion) / n;
  state.counters["ms_redraw"] = gesamt;
  state.counters["redraws_per_s"] = 1000.0 / gesamt;
  state.counters["ms_memcpy"] = kopie;
  state.counters["ratio_memcpy"] = gesamt / kopie;
  state.counters["ms_sweeps"] = sweeps / n;
  state.counters["ms_erase"] = loeschen / n;
  state.counters["ms_objects"] = objekte / n;
  state.counters["ms_reduction"] = reduktion / n;
  state.counters["objects"] = static_cast<double>(objektzahl());
  state.counters["threads"] = verkleinern_faeden(zeichenflaeche().schirm_bitmap.height());
  state.counters["cores"] = std::thread::hardware_concurrency();
  state.counters["peak_mb"] = spitzenspeicher_mb();
  zeichenflaeche().faeden = 0;
}
BENCHMARK(BM_Neuzeichnen)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond)->UseRealTime();

// The reduction alone, by thread count (0: the redraw's choice).
void BM_BildVerkleinern(benchmark::State& state) {
  zeichenflaeche().faeden = static_cast<unsigned>(state.range(0));
  const double kopie = kopie_ms();
  for (auto _ : state) {
    verkleinern(zeichenflaeche().zeichen_bitmap, zeichenflaeche().schirm_bitmap,
                verkleinern_faeden(zeichenflaeche().schirm_bitmap.height()));
    benchmark::ClobberMemory();
  }
  state.counters["threads"] = verkleinern_faeden(zeichenflaeche().schirm_bitmap.height());
  state.counters["ms_memcpy"] = kopie;
  zeichenflaeche().faeden = 0;
}
BENCHMARK(BM_BildVerkleinern)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Arg(0)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Text drawing needs a GUI application for its fonts; no display is needed.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (!einrichten()) {
    std::fprintf(stderr, "neuzeichnen_bench: the scene could not be set up\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  zeichenflaeche_freigeben();
  return 0;
}
