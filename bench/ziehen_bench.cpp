// Dragging on a 1920 x 1080 screen (drawing bitmap 7456 x 3832): 200 moves of a free point
// through the real move handler, each with the drag step's redraw, while 50 midpoints hang on
// the point in a chain (M01 between P01 and P02, M02 between P01 and M01, ...); one step
// of the rubber line (take the old line away, draw the new one, reduce); and the writing
// of the whole drawing bitmap as BMP, JPEG and enhanced metafile.
//
// Counters: median and 95th percentile of the redraws per second over the 200 moves (the
// goal is 60 per second) and the share of them that drew only the rows that changed, ms
// per rubber-line step, ms and MB per file.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/maschine.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/arten/arten.h"
#include "geometry/mainwindow/fenster/export.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/mainwindow/zeiger/bewegen.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/punkt.h"
#include "platform/gui/bildschirm.h"

namespace {

using namespace zirko;
using uhr = std::chrono::steady_clock;

double ms(uhr::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

std::string nummer(char buchstabe, int i) {
  char text[8];
  std::snprintf(text, sizeof text, "%c%02d", buchstabe, i);
  return text;
}

// The window as the handlers see it: no widgets; the redraw draws, reduces and presents
// nowhere, and the scroll bars stand still.
struct bank_fenster : bewegen_fenster {
  int hor_position() const override { return 0; }
  void hor_setzen(int) override {}
  int vert_position() const override { return 0; }
  void vert_setzen(int) override {}
  int malflaeche_breite() const override { return 1864; }
  int malflaeche_hoehe() const override { return 958; }
  void hinweistext(const std::string&) override {}
  void hinweis_abbrechen() override {}
  void statusfeld(int, std::string_view) override {}
  void fuss_anzeige(std::string_view) override {}
  void paintbox_zeiger(std::int32_t) override {}
  void bildschirm_zeiger(std::int32_t) override {}
  // As the main window's drag steps: the redraw may draw only what changed.
  void neuzeichnen() override {
    nur_geaendertes_zeichnen nur_geaendertes;
    zirko::neuzeichnen();
  }
  void bild_verkleinern() override { zirko::bild_verkleinern(); }
  void rahmen_zeigen(std::optional<QRect>) override {}
};

struct bank_umgebung : maus_umgebung {
  void werkzeug_beenden() override {}
  void fuss_anzeige(std::string_view) override {}
  void ok_anzeige() override {}
  void neuzeichnen() override { zirko::neuzeichnen(); }
  void listenfenster_aktualisieren(std::string_view) override {}
  void verschieben_beginnen() override {}
  void paintbox_zeiger(std::int32_t) override {}
  void bildschirm_zeiger(std::int32_t) override {}
  void statusfeld(int, std::string_view) override {}
  void blinkuhr_stoppen() override {}
  void rueckgaengig_freigeben() override {}
  void kontextmenue(std::int32_t, std::int32_t) override {}
  void textdialog() override {}
};

bank_fenster fenster;
bank_umgebung umgebung;

bool einrichten() {
  bildschirm_groesse_setzen(QSize(1920, 1080));
  startwerte_setzen();
  standardwerte(bildschirm_mass{1920, 1080});
  konstruktion().zuruecksetzen();
  for (int i = 1; i <= 2; ++i) {
    auto p = std::make_unique<TPunkt>(3, i == 1 ? -3.0 : 4.0, i == 1 ? -2.0 : 3.0, 0x0000C0,
                                      false, false, nummer('P', i));
    TPunkt::eintragen(p);
  }
  std::string vorher = "P02";
  for (int i = 1; i <= 50; ++i) {
    auto m = std::make_unique<TMittelpunkt>("P01", vorher, 5, 0x008000, false, false,
                                            nummer('M', i));
    m->setze_sichtbar(true);
    TMittelpunkt::eintragen(m);
    vorher = nummer('M', i);
  }
  if (!zeichenflaeche_anlegen()) return false;
  neuzeichnen();
  // The pointer walks the kinds' rows, which the program hands down at its start.
  fensterarten_eintragen();
  maus_erweiterungen& e = mauserweiterungen();
  e.ziehen_oder_gummilinie = [](std::int32_t x, std::int32_t y) {
    ziehen_oder_gummilinie(fenster, x, y);
  };
  e.beschreibung = [](std::int32_t, std::int32_t) { beschreibung_zeigen(fenster); };
  e.keine_beschreibung = [] { keine_beschreibung(fenster); };
  return zeichenflaeche().zeichen_bitmap.size() == QSize(7456, 3832);
}

// 200 moves of a drag of P01 through `maus_bewegen`, each timed alone.
void BM_Ziehen(benchmark::State& state) {
  std::vector<double> raten;
  const neuzeichnen_zaehler vorher = neuzeichnen_zaehlung();
  for (auto _ : state) {
    hauptfenster_zustand& z = hauptzustand();
    z.zieht[listennummer_punkt_liste] = true;
    z.gezogen[listennummer_punkt_liste] = 0;
    z.linke_taste = true;
    raten.clear();
    for (int i = 0; i < 200; ++i) {
      const auto t0 = uhr::now();
      maus_bewegen(umgebung, 600 + i, 400 + (i % 50));
      raten.push_back(1000.0 / ms(uhr::now() - t0));
    }
    z.zieht[listennummer_punkt_liste] = false;
  }
  std::sort(raten.begin(), raten.end());
  state.counters["redraws_per_s_median"] = raten[raten.size() / 2];
  // The 95th percentile of the move times is the 5th of the rates.
  state.counters["redraws_per_s_p95"] = raten[raten.size() * 5 / 100];
  state.counters["goal_per_s"] = 60;
  // How many of the moves drew only some rows.
  const neuzeichnen_zaehler& nachher = neuzeichnen_zaehlung();
  const double ganz = static_cast<double>(nachher.ganz - vorher.ganz);
  const double teil = static_cast<double>(nachher.teilweise - vorher.teilweise);
  state.counters["partial_share"] = teil + ganz > 0 ? teil / (teil + ganz) : 0;
}
BENCHMARK(BM_Ziehen)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);

// One rubber-line step of the segment tool: the previous line taken away, the new one
// drawn, the bitmap reduced (no redraw).
void BM_Gummilinie(benchmark::State& state) {
  einstellungen().strecken_vorgaben.werkzeug_aktiv = true;
  hauptfenster_zustand& z = hauptzustand();
  z.zieht[listennummer_punkt_liste] = false;
  z.linke_taste = true;
  z.erste_bewegung = true;
  z.ausschnitt_x1 = 400;
  z.ausschnitt_y1 = 400;
  int i = 0;
  for (auto _ : state) ziehen_oder_gummilinie(fenster, 500 + (i++ % 300), 600);
  einstellungen().strecken_vorgaben.werkzeug_aktiv = false;
  z.linke_taste = false;
  neuzeichnen();
}
BENCHMARK(BM_Gummilinie)->Unit(benchmark::kMillisecond)->UseRealTime();

// Writing the whole drawing bitmap. Argument: 0 BMP, 1 JPEG, 2 EMF.
void BM_Bilddatei(benchmark::State& state) {
  QTemporaryDir tmp;
  const bildformat f[] = {bildformat::bmp, bildformat::jpg, bildformat::emf};
  const char* namen[] = {"z.bmp", "z.jpg", "z.emf"};
  const std::string pfad = tmp.filePath(namen[state.range(0)]).toStdString();
  bool ok = true;
  zeichen_bitmap_bereit();  // as the export does before it writes the bitmap
  for (auto _ : state) ok = bild_schreiben(pfad, zeichenflaeche().zeichen_bitmap, f[state.range(0)]) && ok;
  if (!ok) state.SkipWithError("write failed");
  std::error_code ec;
  state.counters["mb"] = static_cast<double>(std::filesystem::file_size(pfad, ec)) / 1e6;
}
BENCHMARK(BM_Bilddatei)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  maschine_angeben();
  benchmark::Initialize(&argc, argv);
  if (!einrichten()) {
    std::fprintf(stderr, "ziehen_bench: the scene could not be set up\n");
    return 1;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  zeichenflaeche_freigeben();
  return 0;
}
