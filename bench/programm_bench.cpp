// The whole geometry program as a user meets it, offscreen at 1920 x 1080: the program
// started as from the desktop, a scene opened through "Szene laden" (the command, the
// reading and staging, the swap, the list windows, the undo state, the redraw and its
// presentation in the paint box) and dragging a point with real pointer events.
//
// Rows: opening a scene of 10,000 objects (5,000 points, 5,000 segments) from the command
// to the full picture, wall time and CPU time of the process (all threads), median of
// five; 100 drag moves at 1,000 objects, median and 95th percentile of the wall time per
// move and the CPU time per move (the goal is 16 ms of CPU).
//
// `programm_bench --bis-splash` ends as soon as the start screen is shown (to time the
// process from outside). `programm_bench --szene DATEI PUNKTE STRECKEN` only writes such
// a scene file (for timing the program itself from outside, e.g. `zirko DATEI` under
// /usr/bin/time -v).
#include <QAction>
#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <sys/resource.h>
#include <memory>
#include <string>
#include <vector>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/szenen_befehle.h"
#include "geometry/files/szenendatei.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/dialogs/startfenster.h"
#include "geometry/mainwindow/programm/programm.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/strecke.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/kern/ordner.h"
#include "platform/kern/warten.h"

namespace {

using namespace zirko;
using uhr = std::chrono::steady_clock;

double wand_ms(uhr::time_point t0) {
  return std::chrono::duration<double, std::milli>(uhr::now() - t0).count();
}

// CPU time of the whole process (the redraw's worker threads included), in ms.
double cpu_ms() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Names of five characters for up to 260,000 objects: a letter and four digits.
std::string name(char erster, int i) {
  char text[8];
  std::snprintf(text, sizeof text, "%c%04d", erster + i / 10000, i % 10000);
  return text;
}

// `punkte` free points spread over the visible drawing and `strecken` segments, each
// joining two points made one after the other (about half a unit apart), written to
// `datei`. The construction is emptied again.
bool szene_schreiben_nach(const std::string& datei, int punkte, int strecken) {
  startwerte_setzen();
  konstruktion().zuruecksetzen();
  for (int i = 0; i < punkte; ++i) {
    const double x = -9 + (i * 37 % 1801) / 100.0;
    const double y = -6 + (i * 53 % 1201) / 100.0;
    auto p = std::make_unique<TPunkt>(3, x, y, 0x0000C0, false, false, name('A', i));
    TPunkt::eintragen(p);
  }
  for (int i = 0; i < strecken && punkte > 1; ++i) {
    auto s = std::make_unique<TStrecke>(name('A', i % punkte), name('A', (i + 1) % punkte));
    s->setze_name(name('a', i));
    TStrecke& r = *s;
    TStrecke::eintragen(s, objektart_strecke_ohne_neue_punkte);
    r.berechnen();
  }
  const bool ok = szene_schreiben(datei);
  konstruktion().zuruecksetzen();
  return ok;
}

double median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}
double p95(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v[v.size() * 95 / 100];
}

// Opens `datei` through the menu command, as the user's choice in the file dialog.
void oeffnen(TForm1& f, const std::string& datei) {
  dialog_antworten::skript antwort;
  antwort.waehlen(datei);
  f.Szeneladen1->trigger();
  QApplication::processEvents();
}

void oeffnen_messen(TForm1& f, const std::string& datei, int objekte) {
  std::vector<double> wand, cpu;
  for (int lauf = 0; lauf < 5; ++lauf) {
    const double c0 = cpu_ms();
    const auto t0 = uhr::now();
    oeffnen(f, datei);
    wand.push_back(wand_ms(t0));
    cpu.push_back(cpu_ms() - c0);
  }
  const konstruktion_zustand& k = konstruktion();
  const std::size_t gelesen = k.punkt_liste.size() + k.strecken_liste.size();
  std::printf("open %d objects (read %zu): %.1f ms wall, %.1f ms CPU (median of 5; goal 150 ms)\n",
              objekte, gelesen, median(wand), median(cpu));
}

void ziehen_messen(TForm1& f, const std::string& datei) {
  oeffnen(f, datei);
  const TPunkt& p = *konstruktion().punkt_liste.front();
  // Paint-box positions are those of the screen bitmap, as the hit tests take them.
  const QPoint a(bild_x(p.x()), bild_y(p.y()));
  QTest::mouseMove(f.PaintBox, a + QPoint(1, 0));
  QTest::mouseMove(f.PaintBox, a);
  QTest::mousePress(f.PaintBox, Qt::LeftButton, {}, a);
  std::vector<double> wand, cpu;
  for (int i = 1; i <= 100; ++i) {
    const QPoint b = a + QPoint(i, (i * 7) % 40);
    const double c0 = cpu_ms();
    const auto t0 = uhr::now();
    QTest::mouseMove(f.PaintBox, b);
    QApplication::processEvents();
    wand.push_back(wand_ms(t0));
    cpu.push_back(cpu_ms() - c0);
  }
  QTest::mouseRelease(f.PaintBox, Qt::LeftButton, {}, a + QPoint(100, 0));
  const bool gezogen = p.x() != welt_x(a.x());
  std::printf("drag at 1000 objects, 100 moves%s: %.1f ms wall median, %.1f ms p95; "
              "%.1f ms CPU median, %.1f ms p95 per move (goal 16 ms CPU)\n",
              gezogen ? "" : " (THE POINT DID NOT MOVE)", median(wand), p95(wand), median(cpu),
              p95(cpu));
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  if (argc == 5 && std::string(argv[1]) == "--szene")
    return szene_schreiben_nach(argv[2], std::atoi(argv[3]), std::atoi(argv[4])) ? 0 : 1;
  if (argc == 2 && std::string(argv[1]) == "--bis-splash") {
    // The process from its start until the start screen is shown, as the program starts
    // (time it from outside): the first progress step comes right after the show.
    bildschirm_groesse_setzen(QSize(1920, 1080));
    QTemporaryDir ini;
    programm p;
    p.nach_schritt = [&p](int) {
      std::_Exit(p.startfenster() && p.startfenster()->isVisible() ? 0 : 1);
    };
    p.starten({"/INI=" + ini.path().toStdString()});
    return 1;
  }

  QTemporaryDir tmp;
  const std::string ini = tmp.filePath("ini").toStdString();
  const std::string dokumente = tmp.filePath("dokumente").toStdString();
  const std::string gross = tmp.filePath("gross.psd").toStdString();
  const std::string klein = tmp.filePath("klein.psd").toStdString();
  QDir().mkpath(QString::fromStdString(ini));
  QDir().mkpath(QString::fromStdString(dokumente));
  ordner_wurzeln_setzen(dokumente, tmp.filePath("cache").toStdString());
  bildschirm_groesse_setzen(QSize(1920, 1080));
  if (!szene_schreiben_nach(gross, 5000, 5000) || !szene_schreiben_nach(klein, 500, 500)) {
    std::fprintf(stderr, "programm_bench: the scenes could not be written\n");
    return 1;
  }

  // The splash's pauses are no part of what is measured.
  warten_zeitfaktor_setzen(0.01);
  programm p;
  if (!p.starten({"/INI=" + ini})) return 1;
  TForm1& f = p.hauptfenster();
  f.show();
  if (!QTest::qWaitFor([&] { return f.formshow_gelaufen(); })) return 1;
  warten_zeitfaktor_setzen(1);

  std::printf("zanvo geometry program, offscreen, drawing bitmap %dx%d\n",
              zeichenflaeche().zeichen_bitmap.width(), zeichenflaeche().zeichen_bitmap.height());
  // "--oeffnen" or "--ziehen" runs one row alone (for a profile); "--datei DATEI" opens
  // that scene once and prints the time and the peak memory of the process.
  const std::string nur = argc > 1 ? argv[1] : "";
  if (nur == "--datei" && argc > 2) {
    // "--datei DATEI liste": with the point list open, as a user who checks the points.
    if (argc > 3 && std::string(argv[3]) == "liste") f.menuepunkt("punkt_liste_zeigen")->trigger();
    const double c0 = cpu_ms();
    const auto t0 = uhr::now();
    oeffnen(f, argv[2]);
    const double wand = wand_ms(t0);
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    const konstruktion_zustand& k = konstruktion();
    std::printf("open %s: %zu points, %zu segments, %.1f ms wall, %.1f ms CPU, peak %.0f MB\n",
                argv[2], k.punkt_liste.size(), k.strecken_liste.size(), wand, cpu_ms() - c0,
                static_cast<double>(r.ru_maxrss) / 1024);
    return 0;
  }
  if (nur != "--ziehen") oeffnen_messen(f, gross, 10000);
  if (nur != "--oeffnen") ziehen_messen(f, klein);
  return 0;
}
