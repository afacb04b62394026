// The full redraw of a 100-object construction on a 1920 x 1080 screen (drawing bitmap
// 7456 x 3832, about 114 MB), as it runs on every pointer move of a drag: three recompute
// sweeps, the sheet with grid and axes at the default window and spacing, every object,
// the 4:1 reduction. The reference is a plain memcpy of the drawing bitmap's bytes into a
// second buffer, measured in the same run: the ratio says how many bitmap copies one
// redraw costs. The redraw is also given against four threads filling the bitmap's size
// and reading it back, the least any full redraw must do.
//
// Counters: ms per redraw and per stage (sweeps, erase, objects, reduction), redraws per
// second, the ratio to the copy and to the fill-and-read, threads of the reduction,
// cores, peak memory (MB).
//
// Scale rows: a generated scene of 10, 100, 1,000 and 10,000 objects (blocks of ten: five
// points, one of them bound to a segment, two segments, a midpoint, a circle, a line),
// redrawn on the same screen; and the same scene written as a scene file and read back
// into a staging construction (parse and registration, no redraw). The 4K row redraws the
// 100-object scene on a 3840 x 2160 screen (drawing bitmap 15136 x 8152).
//
// Thread rows: the full redraw of the generated 1,000- and 10,000-object scenes with 2, 4
// and 8 threads for the erase, the bands of shapes and labels and the reduction, wall time
// against the CPU time of the whole process.
//
// The scene has every kind that can be drawn so far; intersection points, bisectors,
// mirror points, curves, angle rays and angle lines join it as they gain their drawing.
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

#include "bench/maschine.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/szenendatei.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche_intern.h"
#include "geometry/objects/dokument.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/kurve.h"
#include "geometry/objects/laengenelement.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotgerade.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/mittelsenkrechte.h"
#include "geometry/objects/parallele.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/senkrechte.h"
#include "geometry/objects/spiegelpunkt.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/textelement.h"
#include "geometry/objects/winkelelement.h"
#include "geometry/objects/winkelgerade.h"
#include "geometry/objects/winkelhalbierende1.h"
#include "geometry/objects/winkelhalbierende2.h"
#include "geometry/objects/winkelstrahl.h"
#include "platform/gui/bildschirm.h"

namespace {

using namespace zirko;
using uhr = std::chrono::steady_clock;

std::string nummer(char buchstabe, int i) {
  char text[8];
  std::snprintf(text, sizeof text, "%c%02d", buchstabe, i);
  return text;
}

// Registers an object made by the caller; the scene is built once, before timing.
template <class T, class... Art>
T& dazu(std::unique_ptr<T> objekt, Art... art) {
  T& r = *objekt;
  T::eintragen(objekt, art...);
  return r;
}

// 30 points, 12 segments, 6 rays, 6 lines, 6 midpoints, 6 circles, 5 perpendicular
// bisectors, 5 perpendicular segments with their 5 foot points, 4 perpendicular lines,
// 4 perpendiculars, 4 parallels, 3 text boxes, 2 angle displays, 2 length displays.
void szene_bauen() {
  startwerte_setzen();
  standardwerte(bildschirm_mass{1920, 1080});
  konstruktion().zuruecksetzen();
  const auto p = [](int i) { return nummer('P', i); };
  for (int i = 1; i <= 30; ++i) {
    const int k = i - 1;
    const double x = -7 + (k % 10) * 1.55, y = -4 + (k / 10) * 3 + (k % 3) * 0.4;
    TPunkt& pt = dazu(std::make_unique<TPunkt>(3, x, y, 0x0000C0, false, false, p(i)));
    pt.setze_beschriftung_sichtbar(i % 2 == 0);
  }
  const auto linie = [](auto objekt, char buchstabe, int n, auto... art) {
    objekt->setze_name(nummer(buchstabe, n));
    objekt->setze_attribute(1 + n % 2, 1 + n % 3, 0x804000, n % 2 == 0);
    objekt->setze_sichtbar(true);
    return &dazu(std::move(objekt), art...);
  };
  for (int i = 1; i <= 12; ++i)
    linie(std::make_unique<TStrecke>(p(i), p(i + 1)), 's', i, objektart_strecke_ohne_neue_punkte);
  for (int i = 1; i <= 6; ++i)
    linie(std::make_unique<TStrahl>(p(i + 12), p(i + 20)), 'h', i,
          objektart_strahl_ohne_neue_punkte);
  for (int i = 1; i <= 6; ++i)
    linie(std::make_unique<TGerade>(p(i + 2), p(i + 23)), 'g', i,
          objektart_gerade_ohne_neue_punkte);
  for (int i = 1; i <= 6; ++i) {
    TMittelpunkt& m = dazu(
        std::make_unique<TMittelpunkt>(p(i), p(i + 10), 5, 0x008000, false, false, nummer('M', i)));
    m.setze_sichtbar(true);
  }
  for (int i = 1; i <= 6; ++i) {
    TKreis* k = linie(std::make_unique<TKreis>(p(i + 20), p(i + 21)), 'k', i);
    if (i % 2) {
      k->setze_fester_radius(true);
      k->setze_radius(0.5 + 0.2 * i);
    }
  }
  for (int i = 1; i <= 5; ++i)
    linie(std::make_unique<TMittelsenkrechte>(p(i + 4), p(i + 15)), 'm', i);
  for (int i = 1; i <= 5; ++i) {
    auto lot = std::make_unique<TLotStrecke>(p(i + 24), nummer('g', i));
    lot->setze_basisart(3);
    lot->setze_fusspunkt(nummer('L', i));
    linie(std::move(lot), 'l', i);
    auto fuss = std::make_unique<TLotfusspunkt>();
    fuss->setze_lot(nummer('l', i));
    fuss->setze_name(nummer('L', i), nummer('L', i));
    dazu(std::move(fuss));
  }
  for (int i = 1; i <= 4; ++i) {
    auto lot = std::make_unique<TLotgerade>(p(i + 14), nummer('g', i + 1));
    lot->setze_basisart(3);
    linie(std::move(lot), 'o', i);
  }
  for (int i = 1; i <= 4; ++i)
    linie(std::make_unique<TSenkrechte>(p(i + 8), nummer('s', i)), 'n', i);
  for (int i = 1; i <= 4; ++i)
    linie(std::make_unique<TParallele>(p(i + 16), nummer('h', i)), 'p', i);
  for (int i = 1; i <= 3; ++i) {
    TTextelement& t = dazu(std::make_unique<TTextelement>(p(3 * i)));
    t.setze_name(nummer('T', i));
    t.setze_text({"Punkt " + p(3 * i), "Zeile zwei", "", ""});
    t.setze_sichtbar(true);
    t.berechnen();
    t.verschieben(-6 + 4 * i, 4.2);
  }
  for (int i = 1; i <= 2; ++i) {
    TWinkelelement& w = dazu(std::make_unique<TWinkelelement>());
    w.setze_name(nummer('W', i));
    w.setze_linie1(nummer('s', i));
    w.setze_linie2(nummer('g', i + 2));
    w.setze_sichtbar(true);
  }
  for (int i = 1; i <= 2; ++i) {
    TLaengenelement& d = dazu(std::make_unique<TLaengenelement>());
    d.setze_name(nummer('D', i));
    d.setze_punkt1(p(i + 5));
    d.setze_punkt2(p(i + 16));
    d.setze_sichtbar(true);
  }
}

std::string nummer4(char buchstabe, int i) {
  char text[16];
  std::snprintf(text, sizeof text, "%c%04d", buchstabe, i);
  return text;
}

// The generated scene of the scale rows: `n` objects in blocks of ten, each block in a cell
// of a grid over the default window, so that the picture fills the window at every size.
void szene_erzeugen(int n) {
  startwerte_setzen();
  standardwerte(bildschirm_mass{1920, 1080});
  konstruktion().zuruecksetzen();
  const int bloecke = n / 10;
  int spalten = 1;
  while (spalten * spalten * 9 < bloecke * 16) ++spalten;  // cells about as wide as high
  const int zeilen = (bloecke + spalten - 1) / spalten;
  const double breite = 14.0 / spalten, hoehe = 8.0 / zeilen;
  for (int b = 0; b < bloecke; ++b) {
    const double x0 = -7 + (b % spalten) * breite, y0 = -4 + (b / spalten) * hoehe;
    const auto p = [b](int i) { return nummer4('P', 5 * b + i); };
    const double px[] = {0.1, 0.8, 0.2, 0.9, 0.5}, py[] = {0.2, 0.3, 0.8, 0.7, 0.5};
    for (int i = 1; i <= 5; ++i) {
      auto pt = std::make_unique<TPunkt>(3, x0 + px[i - 1] * breite, y0 + py[i - 1] * hoehe,
                                         0x0000C0, false, false, p(i));
      pt->setze_beschriftung_sichtbar(i == 1);
      dazu(std::move(pt));
    }
    for (int i = 1; i <= 2; ++i) {
      auto s = std::make_unique<TStrecke>(p(2 * i - 1), p(2 * i));
      s->setze_name(nummer4('s', 2 * b + i));
      s->setze_attribute(i, 1 + b % 3, 0x804000, false);
      s->setze_sichtbar(true);
      dazu(std::move(s), objektart_strecke_ohne_neue_punkte);
    }
    TPunkt& gebunden = *konstruktion().punkt_liste[static_cast<std::size_t>(5 * b + 4)];
    gebunden.setze_gebunden_an(nummer4('s', 2 * b + 1));
    gebunden.setze_gebunden(true);
    TMittelpunkt& m = dazu(std::make_unique<TMittelpunkt>(p(1), p(3), 5, 0x008000, false,
                                                          false, nummer4('M', b + 1)));
    m.setze_sichtbar(true);
    auto k = std::make_unique<TKreis>(p(2), p(4));
    k->setze_name(nummer4('k', b + 1));
    k->setze_attribute(1, 1, 0x804000, false);
    k->setze_sichtbar(true);
    k->setze_fester_radius(true);
    k->setze_radius(0.3 * hoehe);
    dazu(std::move(k));
    auto g = std::make_unique<TGerade>(p(1), p(4));
    g->setze_name(nummer4('g', b + 1));
    g->setze_attribute(1 + b % 2, 1, 0x804000, false);
    g->setze_sichtbar(true);
    dazu(std::move(g), objektart_gerade_ohne_neue_punkte);
  }
}

// Every object of the scene is defined after a redraw, so every one is drawn.
bool alle_definiert() {
  bool ok = true;
#define ZIRKO_PRUEFEN(klasse, liste, ...) \
  for (const auto& o : konstruktion().liste) ok = ok && o->definiert();
  ZIRKO_OBJEKTARTEN(ZIRKO_PRUEFEN)
#undef ZIRKO_PRUEFEN
  return ok;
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
  static std::vector<unsigned char> ziel;
  if (ziel.size() < n) ziel.assign(n, 1);  // the 4K row copies a larger bitmap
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
  // The copy and the reduction below read the whole bitmap, as its readers find it: drawn.
  zeichen_bitmap_bereit();
  if (!alle_definiert()) std::fprintf(stderr, "neuzeichnen_bench: an object is undefined\n");
  return alle_definiert() && objektzahl() == 100;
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

// One full redraw, the stages of `neuzeichnen` in its order, timed one by one (ms).
struct stufenzeiten {
  double sweeps = 0, loeschen = 0, objekte = 0, reduktion = 0;
  double gesamt() const { return sweeps + loeschen + objekte + reduktion; }
  void addieren(const stufenzeiten& z) {
    sweeps += z.sweeps;
    loeschen += z.loeschen;
    objekte += z.objekte;
    reduktion += z.reduktion;
  }
};
stufenzeiten neuzeichnen_in_stufen() {
  const auto t0 = uhr::now();
  alle_neu_berechnen();
  const auto t1 = uhr::now();
  bitmap_loeschen(0);
  const auto t2 = uhr::now();
  alle_zeichnen();
  const auto t3 = uhr::now();
  bild_verkleinern();
  const auto t4 = uhr::now();
  return {ms(t1 - t0), ms(t2 - t1), ms(t3 - t2), ms(t4 - t3)};
}

// Argument: threads of the reduction (0: the redraw's own choice).
void BM_Neuzeichnen(benchmark::State& state) {
  zeichenflaeche().faeden = static_cast<unsigned>(state.range(0));
  const double kopie = kopie_ms();
  stufenzeiten summe;
  for (auto _ : state) summe.addieren(neuzeichnen_in_stufen());
  const double n = static_cast<double>(state.iterations());
  const double gesamt = summe.gesamt() / n;
  state.counters["ms_redraw"] = gesamt;
  state.counters["redraws_per_s"] = 1000.0 / gesamt;
  state.counters["ms_memcpy"] = kopie;
  state.counters["ratio_memcpy"] = gesamt / kopie;
  // The redraw's real floor: four threads writing every byte of the bitmap and reading it
  // back (the goal is 1.6 times that at most).
  const auto bytes = static_cast<std::size_t>(zeichenflaeche().zeichen_bitmap.sizeInBytes());
  const double boden = 1000 * fuellen_und_lesen_sekunden(bytes);
  state.counters["ms_fill_read_4t"] = boden;
  state.counters["ratio_fill_read_4t"] = gesamt / boden;
  state.counters["ms_sweeps"] = summe.sweeps / n;
  state.counters["ms_erase"] = summe.loeschen / n;
  state.counters["ms_objects"] = summe.objekte / n;
  state.counters["ms_reduction"] = summe.reduktion / n;
  state.counters["objects"] = static_cast<double>(objektzahl());
  state.counters["threads"] = verkleinern_faeden(zeichenflaeche().schirm_bitmap.height());
  state.counters["cores"] = std::thread::hardware_concurrency();
  state.counters["peak_mb"] = spitzenspeicher_mb();
  zeichenflaeche().faeden = 0;
}
BENCHMARK(BM_Neuzeichnen)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Arg(4)
    ->Arg(8)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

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

// The erase and the reduction of a whole picture as a whole redraw does them, nothing drawn
// between: each band of the drawing laid in a buffer that stays in the cache, filled with the
// background and reduced from it at once into the screen bitmap, on the redraw's threads
// (argument: their count, 0 the redraw's own choice). CPU of the whole process a picture;
// erasing and reading back the whole 4x bitmap instead is the row above and `ms_erase`.
void BM_LoeschenUndVerkleinern(benchmark::State& state) {
  zeichenflaeche_zustand& z = zeichenflaeche();
  z.faeden = static_cast<unsigned>(state.range(0));
  leinwand& l = zeichen_leinwand();
  constexpr std::uint32_t grund = 0xFFFFFFu;
  const std::uint64_t gepuffert = l.gepufferte_bilder();
  for (auto _ : state) {
    flaeche_intern::sammeln_beginnen();
    l.loeschen_aufschieben(0xFF000000u | grund, [](void*) {}, nullptr);
    flaeche_intern::verkleinerung v;
    if (!flaeche_intern::verkleinerung_vorbereiten(z.zeichen_bitmap, z.schirm_bitmap, v)) {
      state.SkipWithError("no bitmaps");
      break;
    }
    v.hintergrund = grund;
    l.gepuffert_beenden(flaeche_intern::puffer_verkleinern, &v);
    benchmark::ClobberMemory();
  }
  state.counters["buffered"] = static_cast<double>(l.gepufferte_bilder() - gepuffert) /
                               static_cast<double>(state.iterations());
  state.counters["threads"] = verkleinern_faeden(z.schirm_bitmap.height());
  z.faeden = 0;
  // The screen bitmap now holds a blank sheet: the rows after this one start from a redraw.
  l.pixel_setzen(0, 0, 0xFFFFFF);
  neuzeichnen();
}
BENCHMARK(BM_LoeschenUndVerkleinern)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// A scale row: the generated scene of `range(0)` objects, the full redraw (the sweeps and
// the drawing of the objects also on their own).
void BM_Skala(benchmark::State& state) {
  szene_erzeugen(static_cast<int>(state.range(0)));
  neuzeichnen();
  const double kopie = kopie_ms();
  stufenzeiten summe;
  for (auto _ : state) summe.addieren(neuzeichnen_in_stufen());
  const double n = static_cast<double>(state.iterations());
  state.counters["objects"] = static_cast<double>(objektzahl());
  state.counters["ms_sweeps"] = summe.sweeps / n;
  state.counters["ms_objects"] = summe.objekte / n;
  state.counters["ms_redraw"] = summe.gesamt() / n;
  state.counters["ratio_memcpy"] = summe.gesamt() / n / kopie;
  state.counters["defined"] = alle_definiert();
}
BENCHMARK(BM_Skala)->RangeMultiplier(10)->Range(10, 10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The thread count of the redraw's bands (erase, shapes and labels, reduction) on the
// generated scene of `range(0)` objects: `range(1)` threads (0: the redraw's own choice).
// Wall time per redraw against the CPU time of the whole process, so that a count that
// buys little speed for much CPU shows as such.
void BM_Faeden(benchmark::State& state) {
  szene_erzeugen(static_cast<int>(state.range(0)));
  zeichenflaeche().faeden = static_cast<unsigned>(state.range(1));
  neuzeichnen();
  stufenzeiten summe;
  for (auto _ : state) summe.addieren(neuzeichnen_in_stufen());
  const double n = static_cast<double>(state.iterations());
  state.counters["objects"] = static_cast<double>(objektzahl());
  state.counters["threads"] = verkleinern_faeden(zeichenflaeche().schirm_bitmap.height());
  state.counters["ms_redraw"] = summe.gesamt() / n;
  state.counters["ms_erase"] = summe.loeschen / n;
  state.counters["ms_objects"] = summe.objekte / n;
  state.counters["ms_reduction"] = summe.reduktion / n;
  zeichenflaeche().faeden = 0;
}
BENCHMARK(BM_Faeden)
    ->ArgsProduct({{1000, 10000}, {2, 4, 8}})
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// Reading the generated scene of `range(0)` objects from its file bytes into a staging
// document: parse and registration, no redraw.
void BM_SzeneLaden(benchmark::State& state) {
  szene_erzeugen(static_cast<int>(state.range(0)));
  std::string text;
  if (!szene_als_text(text)) {
    state.SkipWithError("the scene could not be written");
    return;
  }
  bool ok = true;
  std::size_t objekte = 0;
  for (auto _ : state) {
    geometrie_dokument neu;
    ok = szene_einlesen(text, neu) && ok;
    objekte = neu.konstruktion.aktionsliste.size();
  }
  if (!ok) state.SkipWithError("the scene could not be read");
  state.counters["objects"] = static_cast<double>(objekte);
  state.counters["kb"] = static_cast<double>(text.size()) / 1024.0;
}
BENCHMARK(BM_SzeneLaden)->RangeMultiplier(10)->Range(10, 10000)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// A drag step that draws the whole picture again from its journal (a drawing on the bitmap
// since, as the blink's, makes it so): argument 1 lays, draws and reduces it band by band in
// buffers that stay in the cache, 0 erases the whole bitmap, draws on it and reads it back.
void BM_GanzAusDemProtokoll(benchmark::State& state) {
  zeichenflaeche().baender_im_puffer = state.range(0) != 0;
  leinwand& l = zeichen_leinwand();
  neuzeichnen();
  const std::uint64_t gepuffert = l.gepufferte_bilder();
  for (auto _ : state) {
    l.pixel_setzen(0, 0, 0xFFFFFF);
    nur_geaendertes_zeichnen nur_geaendertes;
    neuzeichnen();
  }
  state.counters["buffered"] = static_cast<double>(l.gepufferte_bilder() - gepuffert) /
                               static_cast<double>(state.iterations());
  zeichenflaeche().baender_im_puffer = zeichenflaeche_zustand{}.baender_im_puffer;
}
BENCHMARK(BM_GanzAusDemProtokoll)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The 100-object scene on a 3840 x 2160 screen; the 1920 x 1080 surface comes back after.
void BM_Neuzeichnen4K(benchmark::State& state) {
  zeichenflaeche_freigeben();
  bildschirm_groesse_setzen(QSize(3840, 2160));
  szene_bauen();
  standardwerte(bildschirm_mass{3840, 2160});
  if (!zeichenflaeche_anlegen()) {
    state.SkipWithError("no 4K drawing bitmap");
  } else {
    neuzeichnen();
    const double kopie = kopie_ms();
    double gesamt = 0;
    for (auto _ : state) {
      const auto t0 = uhr::now();
      neuzeichnen();
      gesamt += ms(uhr::now() - t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ms_redraw"] = gesamt / n;
    state.counters["ms_memcpy"] = kopie;
    state.counters["ratio_memcpy"] = gesamt / n / kopie;
    state.counters["width"] = zeichenflaeche().zeichen_bitmap.width();
    state.counters["defined"] = alle_definiert();
  }
  zeichenflaeche_freigeben();
  bildschirm_groesse_setzen(QSize(1920, 1080));
  szene_bauen();
  if (zeichenflaeche_anlegen()) neuzeichnen();
}
BENCHMARK(BM_Neuzeichnen4K)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  // Text drawing needs a GUI application for its fonts; no display is needed.
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  maschine_angeben();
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
