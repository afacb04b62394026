// One scene of the drawing primitives on the full 4x drawing bitmap: the figure the
// redraw budget builds on. The plain fill of the same bitmap is measured beside it, so
// the report reads as "scene = fill + drawing".
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/maschine.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/zeichnen_grundformen.h"

namespace {

using namespace zirko;

constexpr int bild_breite = 7456;  // 4 x (1920 - 56)
constexpr int bild_hoehe = 3832;   // 4 x (1080 - 122)

struct Szene {
  QImage bild{bild_breite, bild_hoehe, QImage::Format_RGB32};

  Szene() {
    einstellungen_zustand& e = einstellungen();
    e = einstellungen_zustand{};
    e.welt_xmin = -20;
    e.welt_xmax = 20;
    e.welt_ymin = -10;
    e.welt_ymax = 10;
    e.bild_hintergrundfarbe = 0xFFFFFF;
    e.beschriftung_schriftname = "Arial";
    ansicht() = ansicht_zustand{};
    ansicht().zeichen_bitmap_breite = bild_breite;
    ansicht().zeichen_bitmap_hoehe = bild_hoehe;
    transformation_berechnen();
    zeichen_leinwand().bitmap_setzen(&bild);
  }
  ~Szene() { zeichen_leinwand().bitmap_setzen(nullptr); }

  // 200 labelled points, 200 segments (every second one dashed), 50 lines, 20 circles.
  void zeichnen() {
    for (int i = 0; i < 200; ++i) {
      const double x = -19 + (i % 20) * 1.9;
      const double y = -9 + (i / 20) * 1.8;
      punkt_zeichnen({.stil = 3,
                      .farbe = 0x0000FF,
                      .schriftgroesse = 10,
                      .schriftfarbe = 0x000000,
                      .beschriftung_sichtbar = true,
                      .beschriftung = "P" + std::to_string(i + 1)},
                     x, y, false, false);
    }
    for (int i = 0; i < 200; ++i) {
      const double x = -19 + (i % 20) * 1.9;
      const double y = -9 + (i / 20) * 1.8;
      strecke_zeichnen({.stil = i % 2 ? 1 : 0,
                        .breite = 2,
                        .farbe = 0x008000,
                        .schriftgroesse = 10,
                        .schriftfarbe = 0x000000,
                        .beschriftung_sichtbar = true,
                        .beschriftung = "s" + std::to_string(i + 1)},
                       x, y, x + 1.5, y + 0.7, 0.7 / 1.5);
    }
    for (int i = 0; i < 50; ++i) {
      const double m = -2.5 + i * 0.1;
      gerade_zeichnen({.stil = 0, .farbe = 0x800000, .schriftgroesse = 10}, 0, i * 0.2 - 5, 1,
                      i * 0.2 - 5 + m, m, i * 0.2 - 5);
    }
    for (int i = 0; i < 20; ++i)
      kreis_zeichnen({.stil = 0,
                      .breite = 2,
                      .farbe = 0xFF0000,
                      .schriftgroesse = 10,
                      .schriftfarbe = 0x000000,
                      .beschriftung_sichtbar = true,
                      .beschriftung = "k" + std::to_string(i + 1)},
                     -10 + i, 0, 1 + i * 0.3);
  }
};

void BM_Flaeche(benchmark::State& state) {
  Szene s;
  for (auto _ : state) {
    s.bild.fill(Qt::white);
    benchmark::DoNotOptimize(s.bild.constBits());
  }
}
BENCHMARK(BM_Flaeche)->Unit(benchmark::kMillisecond);

void BM_Szene(benchmark::State& state) {
  Szene s;
  for (auto _ : state) {
    s.bild.fill(Qt::white);
    s.zeichnen();
    benchmark::DoNotOptimize(s.bild.constBits());
  }
}
BENCHMARK(BM_Szene)->Unit(benchmark::kMillisecond);

// 5,000 labels new to the canvas ("P1" .. "P5000", as a scene of labelled points has them)
// at one size (8, 12 or 20), their glyphs placed by the font's advances (1) or by a layout
// of each text (0): the cost of a new label beside the rest of opening a scene.
void BM_NeueBeschriftungen(benchmark::State& state) {
  QImage bild(1920, 1080, QImage::Format_RGB32);
  bild.fill(Qt::white);
  std::vector<std::string> texte;
  for (int i = 1; i <= 5000; ++i) texte.push_back("P" + std::to_string(i));
  for (auto _ : state) {
    leinwand l;
    l.vorschubsatz_setzen(state.range(0) != 0);
    l.bitmap_setzen(&bild);
    l.schrift_setzen({"Arial", static_cast<int>(state.range(1)), 0, false, false, false});
    for (std::size_t i = 0; i < texte.size(); ++i)
      l.text_ausgeben(static_cast<int>(i * 37 % 1850), static_cast<int>(i * 53 % 1050), texte[i]);
    l.bitmap_setzen(nullptr);
  }
}
BENCHMARK(BM_NeueBeschriftungen)
    ->ArgNames({"vorschub", "groesse"})
    ->ArgsProduct({{0, 1}, {8, 12, 20}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // Text drawing needs a GUI application for its fonts; no display is needed.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  maschine_angeben();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
