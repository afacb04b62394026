// The whole geometry program as a user meets it, offscreen at 1920 x 1080: the program
// started as from the desktop, a scene opened through "Szene laden" (the command, the
// reading and staging, the swap, the list windows, the undo state, the redraw and its
// presentation in the paint box) and dragging a point with real pointer events.
//
// The table (no arguments): every row runs in a process of its own, which starts the
// program, opens the scene once (the first open of the process, as a user meets it) and,
// for the drag rows, drags one point with 40 pointer moves: the hub (everything depends on
// it), a block's free point (a leaf: a few objects depend on it, one of them a line across
// the drawing) or a lone point nothing depends on. The rows are repeated
// (`--wiederholungen N`, default 3) and interleaved, so that a busy machine slows every
// row alike; the table gives medians of wall and CPU time (the whole process: all
// threads, per open and per move), the peak memory of the process, how many of a drag's
// moves were drawn in part, and the labelled rows against the unlabelled ones of the same
// scene. A drag row fails (the bench exits non-zero) when the point did not follow the
// pointer or a move drew nothing.
//
// The scenes are made with the program's own defaults (labels shown as new objects get
// them): "teacher-like" constructions of 1,000, 3,500 and 10,000 objects in blocks of ten
// around one hub point that six of every ten depend on (two free points, three
// segments, a midpoint, a circle, a line and its two intersections with the circle), and
// one lone labelled point beside them;
// 20,000 free points with labels at sizes 8, 12 and 20; 100,000 free points with labels
// and without.
//
// `--peer ZIRKO KPY OBJEKTE PUNKT` writes a labelled teacher-like scene and the same
// construction as a script for KDE Kig's pykig.py (one label per labelled object), the point
// PUNKT (hub, blatt, allein) drawn pure green and large in both, and ZIRKO.punkt.psd with
// the green point alone (where lines cover it); `--gruen [PNG]` (on an X
// server) prints where the green point shows on the screen (and saves the screen). bench/peer_ziehen.sh times a drag in
// both programs with them.
//
// `--warm` gives the earlier rows: five opens of 10,000 unlabelled objects in one warm
// process, and 100 drag moves at 1,000. `programm_bench --bis-splash` ends as soon as the
// start screen is shown (to time the process from outside). `programm_bench --szene DATEI
// PUNKTE STRECKEN` only writes a scene of free points and segments, `--lehrer DATEI
// OBJEKTE [ohne]` a teacher-like one (without labels), `--punkte DATEI PUNKTE GROESSE
// [ohne]` one of labelled points (for timing the program from outside, e.g. `zirko DATEI`
// under /usr/bin/time -v). `--zeile DATEI ZUEGE` is one row of the table. `--bild DATEI
// PNG` saves the drawing bitmap after opening a scene and `--vergleich A B` counts the
// pixels two such pictures differ in: the check that two builds draw the same.
// `--ausgaben DATEI PRAEFIX` writes, after opening the scene, what leaves the program as a
// picture: the whole drawing through "Grafik als Bild exportieren" in each of its formats,
// a region of the screen picture in each format, the screen picture itself and a print to
// PDF, as PRAEFIX.<what>; `--vergleich` compares pictures by their pixels and other files
// by their bytes (a PDF without its creation date and document id). `--ausgaben DATEI
// PRAEFIX PUNKT ZUEGE` writes them while a drag of PUNKT is still held.
#include <QAction>
#include <QFile>
#include <QApplication>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <limits>

#include <sys/resource.h>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/files/szenen_befehle.h"
#include "geometry/files/szenendatei.h"
#include "geometry/mainwindow/anschluss/drucken.h"
#include "geometry/mainwindow/fenster/export.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/dialogs/startfenster.h"
#include "geometry/mainwindow/programm/programm.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/objektarten.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/schnittpunkt.h"
#include "geometry/objects/strecke.h"
#include "platform/gui/bildschirm.h"
#include "platform/gui/dialog_antworten.h"
#include "platform/kern/ordner.h"
#include "platform/kern/warten.h"
#include "tests/support/lehrer_szene.h"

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

// The defaults of a freshly installed program: new points and lines are labelled.
void vorgaben_setzen() {
  startwerte_setzen();
  standardwerte(bildschirm_mass{1920, 1080});
  konstruktion().zuruecksetzen();
}

// A construction as a teacher builds it, `objekte` objects in blocks of ten spread over
// the window: one hub point H near the middle and, per block, the nine objects of
// `lehrer_block_dazu` around it.
void lehrer_szene_bauen(int objekte, bool beschriftet) {
  vorgaben_setzen();
  const std::string hub = test::punkt_dazu(0.3, 0.2, beschriftet);
  const int bloecke = std::max(objekte / 10, 1);
  int spalten = 1;
  while (spalten * spalten * 9 < bloecke * 16) ++spalten;
  const int zeilen = (bloecke + spalten - 1) / spalten;
  const double breite = 17.0 / spalten, hoehe = 11.0 / zeilen;
  for (int b = 0; b < bloecke; ++b) {
    const double x = -8.5 + (b % spalten + 0.3) * breite, y = -5.5 + (b / spalten + 0.3) * hoehe;
    test::lehrer_block_dazu(hub, x, y, x + 0.45 * breite, y + 0.35 * hoehe, beschriftet);
  }
  // A point nothing depends on, between the blocks near the middle (the last point).
  test::punkt_dazu(-0.35 * breite, 0.55 * hoehe, beschriftet);
  alle_neu_berechnen();
}

bool lehrer_szene_schreiben(const std::string& datei, int objekte, bool beschriftet) {
  lehrer_szene_bauen(objekte, beschriftet);
  const bool ok = szene_schreiben(datei);
  konstruktion().zuruecksetzen();
  return ok;
}

// `punkte` free points of the program's defaults over the window, labelled at
// `schriftgroesse` or not.
bool punkte_szene_schreiben(const std::string& datei, int punkte, int schriftgroesse,
                            bool beschriftet) {
  vorgaben_setzen();
  for (int i = 0; i < punkte; ++i)
    test::punkt_dazu(-9 + (i * 37 % 1801) / 100.0, -6 + (i * 53 % 1201) / 100.0, beschriftet,
                     schriftgroesse);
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

struct zug_werte {
  std::vector<double> wand, cpu;
  // Moves that drew the whole picture, a part of it, or nothing that changed.
  std::uint64_t ganz = 0, teilweise = 0, unveraendert = 0;
  // Empty when the drag went as asked; else what went wrong.
  std::string fehler;
};

// Which point of a teacher-like scene a drag row takes: the hub (the first point), the
// free point P of a block inside the drawing, or the lone point (the last).
enum class zugpunkt { hub, blatt, allein };

// The point named on the command line: hub, blatt or allein.
std::optional<zugpunkt> zugpunkt_lesen(const std::string& wort) {
  if (wort == "hub") return zugpunkt::hub;
  if (wort == "blatt") return zugpunkt::blatt;
  if (wort == "allein") return zugpunkt::allein;
  std::fprintf(stderr, "programm_bench: no point \"%s\" (hub, blatt or allein)\n", wort.c_str());
  return std::nullopt;
}

std::size_t zugpunkt_index(zugpunkt welcher) {
  const std::size_t n = konstruktion().punkt_liste.size();
  switch (welcher) {
    case zugpunkt::hub: return 0;
    case zugpunkt::allein: return n - 1;
    case zugpunkt::blatt: break;
  }
  // The hub, then two points a block: the first point of the block nearest to a place
  // between the hub and the upper right corner, well inside the drawing.
  const auto& punkte = konstruktion().punkt_liste;
  std::size_t beste = 1;
  double abstand = std::numeric_limits<double>::infinity();
  for (std::size_t i = 1; i + 1 < n; i += 2) {
    const double d = std::hypot(punkte[i]->x() - 3.0, punkte[i]->y() - 2.0);
    if (d < abstand) abstand = d, beste = i;
  }
  return beste;
}

// Drags point `index` of the open scene with `zuege` pointer moves of a pixel or a few.
// Each move must draw (whole or in part) and the point must end where the last move put
// it, away from where it started; otherwise `fehler` says what happened.
// `vor_dem_loslassen` runs after the last move, before the button is let go.
zug_werte punkt_ziehen(TForm1& f, std::size_t index, int zuege,
                       const std::function<void()>& vor_dem_loslassen = {}) {
  zug_werte w;
  const TPunkt& p = *konstruktion().punkt_liste.at(index);
  const double x0 = p.x(), y0 = p.y();
  // The point's place in the paint box: its screen-bitmap pixel less the scroll offsets,
  // as the hit tests take a paint-box position back to the drawing bitmap.
  const ansicht_zustand& v = ansicht();
  const QPoint a(bild_x(p.x()) / ueberabtastung - v.scroll_x,
                 bild_y(p.y()) / ueberabtastung - v.bild_hoehe + v.scroll_y);
  QTest::mouseMove(f.PaintBox, a + QPoint(1, 0));
  QTest::mouseMove(f.PaintBox, a);
  QTest::mousePress(f.PaintBox, Qt::LeftButton, {}, a);
  const neuzeichnen_zaehler vorher = neuzeichnen_zaehlung();
  QPoint b = a;
  for (int i = 1; i <= zuege; ++i) {
    b = a + QPoint(i, (i * 7) % 40);
    const double c0 = cpu_ms();
    const auto t0 = uhr::now();
    QTest::mouseMove(f.PaintBox, b);
    QApplication::processEvents();
    w.wand.push_back(wand_ms(t0));
    w.cpu.push_back(cpu_ms() - c0);
  }
  const neuzeichnen_zaehler& nachher = neuzeichnen_zaehlung();
  w.ganz = nachher.ganz - vorher.ganz;
  w.teilweise = nachher.teilweise - vorher.teilweise;
  w.unveraendert = nachher.unveraendert - vorher.unveraendert;
  // Where the last move put the point, read before the release (which redraws again).
  const bool am_ziel = p.x() == welt_x(b.x()) && p.y() == welt_y(b.y());
  const bool bewegt = p.x() != x0 || p.y() != y0;
  if (vor_dem_loslassen) vor_dem_loslassen();
  QTest::mouseRelease(f.PaintBox, Qt::LeftButton, {}, b);
  char text[200];
  if (!bewegt || !am_ziel) {
    std::snprintf(text, sizeof text,
                  "point %s did not follow the pointer: from (%g, %g) to (%g, %g), the last move "
                  "to (%g, %g)",
                  p.name().c_str(), x0, y0, p.x(), p.y(), welt_x(b.x()), welt_y(b.y()));
    w.fehler = text;
  } else if (w.ganz + w.teilweise != static_cast<std::uint64_t>(zuege)) {
    std::snprintf(text, sizeof text,
                  "%d moves drew %llu times whole and %llu times in part (%llu unchanged)", zuege,
                  static_cast<unsigned long long>(w.ganz),
                  static_cast<unsigned long long>(w.teilweise),
                  static_cast<unsigned long long>(w.unveraendert));
    w.fehler = text;
  }
  return w;
}

void ziehen_messen(TForm1& f, const std::string& datei) {
  oeffnen(f, datei);
  const zug_werte w = punkt_ziehen(f, 0, 100);
  if (!w.fehler.empty()) {
    std::fprintf(stderr, "programm_bench: the drag failed: %s\n", w.fehler.c_str());
    std::exit(1);
  }
  std::printf("drag at 1000 objects, 100 moves: %.1f ms wall median, %.1f ms p95; "
              "%.1f ms CPU median, %.1f ms p95 per move (goal 16 ms CPU)\n",
              median(w.wand), p95(w.wand), median(w.cpu), p95(w.cpu));
}

// Saves `bild` as a PNG without copying it first: a copy of an image a painter is open on
// (the canvas keeps one on the drawing bitmap) is a deep one, 114 MB of fresh pages for
// the drawing bitmap, which cost more than the picture's own compression. The fastest
// compression zlib has (quality 85): the pictures are compared, not kept.
bool png_sichern(const QImage& bild, const char* png) {
  const QImage ansicht(bild.constBits(), bild.width(), bild.height(), bild.bytesPerLine(),
                       bild.format());
  return ansicht.save(QString::fromLocal8Bit(png), "PNG", 85);
}

// The pixels in which two pictures differ (-1: different sizes), row by row.
long pixel_unterschiede(QImage a, QImage b) {
  if (a.size() != b.size()) return -1;
  if (a.format() != b.format() || a.depth() != 32) {
    a = a.convertToFormat(QImage::Format_ARGB32);
    b = b.convertToFormat(QImage::Format_ARGB32);
  }
  long anders = 0;
  const std::size_t zeile = static_cast<std::size_t>(a.width()) * 4;
  for (int y = 0; y < a.height(); ++y) {
    const auto* pa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* pb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    if (std::memcmp(pa, pb, zeile) == 0) continue;
    for (int x = 0; x < a.width(); ++x) anders += pa[x] != pb[x];
  }
  return anders;
}

// A file's bytes; of a PDF without the lines that change with every print (the creation
// date and the document id).
QByteArray vergleichsbytes(const QString& pfad) {
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QByteArray bytes = f.readAll();
  if (!bytes.startsWith("%PDF")) return bytes;
  QByteArray ohne;
  for (const QByteArray& zeile : bytes.split('\n'))
    if (!zeile.contains("/CreationDate") && !zeile.contains("/ID ") && !zeile.startsWith("/ID"))
      ohne += zeile + '\n';
  return ohne;
}

// What leaves the program as a picture, after the scene `szene` was opened, written as
// `praefix`.<what>: the whole drawing through its export command in each format of its
// dialog, a region of the screen picture in each format, the screen picture (what the
// region export and the clipboard copy read) and a print to PDF.
bool ausgaben_schreiben(TForm1& f, const std::string& praefix) {
  bool ok = true;
  const char* formate[] = {"bmp", "emf", "wmf", "jpg"};
  for (int eintrag = 1; eintrag <= 4; ++eintrag) {
    const std::string pfad = praefix + ".ganz." + formate[eintrag - 1];
    dialog_antworten::skript antwort;
    antwort.waehlen(pfad, eintrag);
    f.menuepunkt("Grafikexportieren1")->trigger();
    QApplication::processEvents();
    ok = ok && QFileInfo::exists(QString::fromStdString(pfad));
  }
  const zeichenflaeche_zustand& z = zeichenflaeche();
  const QImage ausschnitt =
      ausschnitt_kopieren(z.schirm_bitmap, f.hor_position(), f.vert_position(), 40, 30,
                          std::min(z.schirm_breite, 1200) - 41, std::min(z.schirm_hoehe, 800) - 31,
                          true, 0x0000FFu);
  const bildformat ausschnittformate[] = {bildformat::bmp, bildformat::emf, bildformat::emf,
                                          bildformat::jpg};
  for (int i = 0; i < 4; ++i)
    ok = bild_schreiben(praefix + ".ausschnitt." + formate[i], ausschnitt, ausschnittformate[i]) &&
         ok;
  ok = png_sichern(z.schirm_bitmap, (praefix + ".schirm.png").c_str()) && ok;
  dialog_antworten::skript antwort;
  const std::string pdf = praefix + ".druck.pdf";
  antwort.drucken(pdf);
  ok = graph_drucken(f) == druck_ausgang::gedruckt && ok;
  return ok && QFileInfo::exists(QString::fromStdString(pdf));
}

double spitze_mb() {
  rusage r{};
  getrusage(RUSAGE_SELF, &r);
  return static_cast<double>(r.ru_maxrss) / 1024;
}

// The scene of `lehrer_szene_schreiben` with the point `welcher` green and large, and the
// same construction for Kig: free points, segments, midpoints, circles by centre and point,
// lines through two points and their intersections with the circles, each labelled with
// its name where zirko shows a label.
bool peer_szenen_schreiben(const std::string& datei, const std::string& kpy, int objekte,
                           zugpunkt welcher) {
  lehrer_szene_bauen(objekte, true);
  konstruktion_zustand& k = konstruktion();
  TPunkt& gruen = *k.punkt_liste.at(zugpunkt_index(welcher));
  gruen.setze_farbe(0x00FF00);
  gruen.setze_stil(125);  // a large filled square
  const bool ok = szene_schreiben(datei);
  std::FILE* f = std::fopen(kpy.c_str(), "w");
  if (!f) return false;
  std::fprintf(f, "# The construction of %s for pykig.py\nkigdocument.nogrid()\nobj = {}\n",
               datei.c_str());
  // One label per labelled object, a little above and right of it, as pykig adds them.
  const auto etikett = [&](const objekt_basis& o) {
    if (o.beschriftung_sichtbar())
      std::fprintf(f, "Label(obj['%s'], (0.1, 0.1), '%s')\n", o.name().c_str(),
                   o.name().c_str());
  };
  for (const auto& p : k.punkt_liste) {
    const bool g = p.get() == &gruen;
    std::fprintf(f, "obj['%s'] = Point(%.9g, %.9g%s)\n", p->name().c_str(), p->x(), p->y(),
                 g ? ", color='#00ff00', width=12" : "");
    etikett(*p);
  }
  // The kinds made from two points: zirko's list, Kig's type.
  const auto aus_zwei_punkten = [&](const auto& liste, const char* art) {
    for (const auto& o : liste) {
      std::fprintf(f, "obj['%s'] = %s(obj['%s'], obj['%s'])\n", o->name().c_str(), art,
                   o->punkt1().c_str(), o->punkt2().c_str());
      etikett(*o);
    }
  };
  aus_zwei_punkten(k.mittelpunkt_liste, "MidPoints");
  aus_zwei_punkten(k.strecken_liste, "Segment");
  aus_zwei_punkten(k.geraden_liste, "Line");
  aus_zwei_punkten(k.kreis_liste, "Circle");
  // The two intersections of a circle and a line, one each way.
  std::string paar;
  for (const auto& i : k.schnittpunkt_liste) {
    const bool zweiter = paar == i->linie1() + "/" + i->linie2();
    paar = zweiter ? std::string() : i->linie1() + "/" + i->linie2();
    std::fprintf(f, "obj['%s'] = ConicLineIntersection(obj['%s'], obj['%s'], %d)\n",
                 i->name().c_str(), i->linie1().c_str(), i->linie2().c_str(), zweiter ? -1 : 1);
    etikett(*i);
  }
  const bool geschrieben = std::fclose(f) == 0;
  // The green point alone at its place, where lines drawn later cannot cover it: zirko's
  // view does not depend on the scene, so it shows where it shows in the whole scene.
  const double x = gruen.x(), y = gruen.y();
  vorgaben_setzen();
  test::punkt_dazu(x, y, true);
  TPunkt& allein = *konstruktion().punkt_liste.back();
  allein.setze_farbe(0x00FF00);
  allein.setze_stil(125);
  const bool punkt = szene_schreiben(datei + ".punkt.psd");
  konstruktion().zuruecksetzen();
  return ok && geschrieben && punkt;
}

// One row of the table in this process: the program is started, `datei` opened once and,
// with `zuege`, the point `welcher` dragged. One line for the table: open wall and CPU in
// ms, peak MB, per move the median CPU and wall ms (0 without moves), and how many moves
// were drawn in part. A drag that did not go as asked ends the row with an error.
int zeile_messen(TForm1& f, const std::string& datei, int zuege, zugpunkt welcher) {
  const double c0 = cpu_ms();
  const auto t0 = uhr::now();
  oeffnen(f, datei);
  const double wand = wand_ms(t0), cpu = cpu_ms() - c0;
  const double mb = spitze_mb();
  const konstruktion_zustand& k = konstruktion();
  if (k.punkt_liste.size() < 2) {
    std::fprintf(stderr, "programm_bench: %s holds no points to drag\n", datei.c_str());
    return 1;
  }
  zug_werte z;
  const std::uint64_t gepuffert = zeichen_leinwand().gepufferte_bilder();
  if (zuege > 0) {
    z = punkt_ziehen(f, zugpunkt_index(welcher), zuege);
    if (!z.fehler.empty()) {
      std::fprintf(stderr, "programm_bench: the drag in %s failed: %s\n", datei.c_str(),
                   z.fehler.c_str());
      return 1;
    }
  }
  std::printf("ERGEBNIS %.3f %.3f %.1f %.3f %.3f %llu\n", wand, cpu, mb,
              z.cpu.empty() ? 0.0 : median(z.cpu), z.wand.empty() ? 0.0 : median(z.wand),
              static_cast<unsigned long long>(z.teilweise));
  std::fprintf(stderr, "%llu of %d moves drawn whole in band buffers\n",
               static_cast<unsigned long long>(zeichen_leinwand().gepufferte_bilder() - gepuffert),
               zuege);
  return 0;
}

// The scene named on the command line as the file dialog names a choice: by its absolute
// path (the program takes a bare name to lie in the root folder). Empty, with a message,
// where there is no file to read: the program would answer with an error box, which
// offscreen waits for ever.
std::string szene_pfad(const char* angabe) {
  const QFileInfo datei(QString::fromLocal8Bit(angabe));
  if (!datei.isFile() || !datei.isReadable()) {
    std::fprintf(stderr, "programm_bench: no scene to read at %s\n", angabe);
    return {};
  }
  return datei.absoluteFilePath().toStdString();
}

struct tabellenzeile {
  tabellenzeile(std::string t, std::string d, int z, int o = -1, std::string p = "hub")
      : titel(std::move(t)), datei(std::move(d)), zuege(z), ohne(o), punkt(std::move(p)) {}
  std::string titel;
  std::string datei;
  int zuege = 0;
  // Index of the row without labels of the same scene, or -1.
  int ohne = -1;
  std::string punkt;  // the dragged point: hub, blatt or allein
  std::vector<double> wand, cpu, mb, zug_cpu, zug_wand, teil;
};

// Runs `programm_bench --zeile` for every row, `wiederholungen` times interleaved.
int tabelle(const QTemporaryDir& tmp, int wiederholungen) {
  const auto pfad = [&](const char* n) { return tmp.filePath(n).toStdString(); };
  std::vector<tabellenzeile> zeilen;
  // The hub drag in both scenes; with `blatt` also a block's point and the lone point,
  // labelled.
  const auto lehrer = [&](int n, int zuege, bool blatt) {
    const std::string name = "lehrer" + std::to_string(n);
    const std::string mit = pfad((name + ".psd").c_str()), ohne = pfad((name + "o.psd").c_str());
    if (!lehrer_szene_schreiben(mit, n, true) || !lehrer_szene_schreiben(ohne, n, false))
      return false;
    const std::string titel = "teacher-like " + std::to_string(n);
    zeilen.emplace_back(titel + ", no labels", ohne, zuege);
    zeilen.emplace_back(titel + ", labels", mit, zuege, static_cast<int>(zeilen.size()) - 1);
    if (blatt) {
      zeilen.emplace_back(titel + ", labels, leaf", mit, 40, -1, "blatt");
      zeilen.emplace_back(titel + ", labels, lone", mit, 40, -1, "allein");
    }
    return true;
  };
  const auto punkte = [&](int n, int groesse, bool beschriftet, int ohne) {
    const std::string datei =
        pfad(("punkte" + std::to_string(n) + "_" + std::to_string(beschriftet ? groesse : 0) +
              ".psd").c_str());
    if (!punkte_szene_schreiben(datei, n, groesse, beschriftet)) return false;
    zeilen.emplace_back(std::to_string(n) + " points, " +
                            (beschriftet ? "labels size " + std::to_string(groesse) : "no labels"),
                        datei, 0, ohne);
    return true;
  };
  bool ok = lehrer(1000, 40, true) && lehrer(3500, 40, true) && lehrer(10000, 0, false);
  if (ok) {
    // The leaf at 10,000 objects: the open is timed in the rows above.
    const std::string mit = pfad("lehrer10000.psd");
    zeilen.emplace_back("teacher-like 10000, labels, leaf", mit, 40, -1, "blatt");
  }
  const int p20 = static_cast<int>(zeilen.size());
  ok = ok && punkte(20000, 8, false, -1) && punkte(20000, 8, true, p20) &&
       punkte(20000, 12, true, p20) && punkte(20000, 20, true, p20);
  const int p100 = static_cast<int>(zeilen.size());
  ok = ok && punkte(100000, 8, false, -1) && punkte(100000, 8, true, p100);
  if (!ok) {
    std::fprintf(stderr, "programm_bench: the scenes could not be written\n");
    return 1;
  }
  const QString ich = QCoreApplication::applicationFilePath();
  for (int w = 0; w < wiederholungen; ++w) {
    for (tabellenzeile& z : zeilen) {
      QProcess kind;
      kind.start(ich, {"--zeile", QString::fromStdString(z.datei), QString::number(z.zuege),
                       QString::fromStdString(z.punkt)});
      if (!kind.waitForFinished(600000) || kind.exitCode() != 0) {
        std::fprintf(stderr, "programm_bench: the row \"%s\" failed\n%s", z.titel.c_str(),
                     kind.readAllStandardError().constData());
        return 1;
      }
      const QString aus = QString::fromUtf8(kind.readAllStandardOutput());
      const qsizetype i = aus.indexOf("ERGEBNIS ");
      const QStringList w5 = aus.mid(i + 9).section('\n', 0, 0).split(' ');
      if (i < 0 || w5.size() < 6) return 1;
      z.wand.push_back(w5[0].toDouble());
      z.cpu.push_back(w5[1].toDouble());
      z.mb.push_back(w5[2].toDouble());
      z.zug_cpu.push_back(w5[3].toDouble());
      z.zug_wand.push_back(w5[4].toDouble());
      z.teil.push_back(w5[5].toDouble());
    }
  }
  std::printf("one open per process, medians of %d interleaved runs; CPU of the whole process\n",
              wiederholungen);
  // "drag CPU": whole-process CPU per move; "in part": of a drag's moves, how many were
  // drawn in part (the others drew the whole picture, as they changed too much of it).
  std::printf("%-40s %9s %9s %7s %9s %9s %8s %7s %8s %8s\n", "scene", "open ms", "open CPU",
              "peak MB", "drag CPU", "drag ms", "redraw/s", "in part", "CPU/none", "drag/none");
  for (const tabellenzeile& z : zeilen) {
    const double zc = median(z.zug_cpu), zw = median(z.zug_wand);
    char teil[24] = "-";
    if (z.zuege > 0) std::snprintf(teil, sizeof teil, "%.0f/%d", median(z.teil), z.zuege);
    std::printf("%-40s %9.1f %9.1f %7.0f %9.2f %9.2f %8.1f %7s", z.titel.c_str(),
                median(z.wand), median(z.cpu), median(z.mb), zc, zw, zw > 0 ? 1000 / zw : 0.0,
                teil);
    if (z.ohne >= 0) {
      const tabellenzeile& o = zeilen[static_cast<std::size_t>(z.ohne)];
      const double oz = median(o.zug_cpu);
      std::printf(" %8.2f", median(z.cpu) / median(o.cpu));
      if (oz > 0) std::printf(" %8.2f", zc / oz);
    }
    std::printf("\n");
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QApplication app(argc, argv);
  const std::string art = argc > 1 ? argv[1] : "";
  if (argc == 5 && art == "--szene")
    return szene_schreiben_nach(argv[2], std::atoi(argv[3]), std::atoi(argv[4])) ? 0 : 1;
  if ((argc == 4 || argc == 5) && art == "--lehrer")
    return lehrer_szene_schreiben(argv[2], std::atoi(argv[3]), argc == 4) ? 0 : 1;
  if ((argc == 5 || argc == 6) && art == "--punkte")
    return punkte_szene_schreiben(argv[2], std::atoi(argv[3]), std::atoi(argv[4]), argc == 5) ? 0
                                                                                              : 1;
  if (argc == 6 && art == "--peer") {
    const auto welcher = zugpunkt_lesen(argv[5]);
    if (!welcher) return 2;
    return peer_szenen_schreiben(argv[2], argv[3], std::atoi(argv[4]), *welcher) ? 0 : 1;
  }
  if ((argc == 2 || argc == 3) && art == "--gruen") {
    // Where the pure green point shows on the screen: the middle of its pixels (exit 1
    // where none shows). "--gruen PNG" also saves the screen.
    QScreen* schirm = QGuiApplication::primaryScreen();
    const QImage bild = schirm ? schirm->grabWindow(0).toImage() : QImage();
    if (argc == 3) bild.save(QString::fromLocal8Bit(argv[2]), "PNG");
    long n = 0, sx = 0, sy = 0;
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x) {
        const QRgb p = bild.pixel(x, y);
        if (qGreen(p) > 220 && qRed(p) < 40 && qBlue(p) < 40) ++n, sx += x, sy += y;
      }
    if (n == 0) return 1;
    std::printf("%ld %ld\n", sx / n, sy / n);
    return 0;
  }
  if (argc == 4 && art == "--vergleich") {
    // "--vergleich A B": the pixels in which two pictures differ.
    // Files that are no pictures Qt reads (metafiles, PDF) are compared by their bytes.
    const QString pa = QString::fromLocal8Bit(argv[2]), pb = QString::fromLocal8Bit(argv[3]);
    const QImage a(pa), b(pb);
    if (a.isNull() != b.isNull()) return 2;
    if (a.isNull()) {
      const QByteArray x = vergleichsbytes(pa), y = vergleichsbytes(pb);
      if (x.isEmpty() || y.isEmpty()) return 2;
      std::printf("%s\n", x == y ? "the same bytes" : "the bytes differ");
      return x == y ? 0 : 1;
    }
    const long anders = pixel_unterschiede(a, b);
    if (anders < 0) return 2;
    std::printf("%ld pixels differ\n", anders);
    return anders == 0 ? 0 : 1;
  }
  if (argc == 2 && art == "--bis-splash") {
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
  QDir().mkpath(QString::fromStdString(ini));
  QDir().mkpath(QString::fromStdString(dokumente));
  ordner_wurzeln_setzen(dokumente, tmp.filePath("cache").toStdString());
  bildschirm_groesse_setzen(QSize(1920, 1080));
  if (art.empty() || art == "--wiederholungen")
    return tabelle(tmp, art.empty() || argc < 3 ? 3 : std::max(1, std::atoi(argv[2])));

  // The scene to open, checked before the program starts.
  std::string szene;
  if ((art == "--zeile" && (argc == 4 || argc == 5)) || (art == "--bild" && (argc == 4 || argc == 7)) ||
      (art == "--ausgaben" && (argc == 4 || argc == 6)))
    szene = szene_pfad(argv[2]);
  if (art == "--datei" && argc > 2) szene = szene_pfad(argv[2]);
  if ((art == "--zeile" || art == "--bild" || art == "--datei" || art == "--ausgaben") &&
      szene.empty())
    return 2;

  const std::string gross = tmp.filePath("gross.psd").toStdString();
  const std::string klein = tmp.filePath("klein.psd").toStdString();
  // Only the earlier rows open these; a row or a picture of a scene of its own needs neither.
  if (art != "--zeile" && art != "--bild" && art != "--ausgaben" &&
      (!szene_schreiben_nach(gross, 5000, 5000) || !szene_schreiben_nach(klein, 500, 500))) {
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
  // To time the whole redraw from the journal without its band buffers, in the same build.
  if (const char* ohne = std::getenv("PROGRAMM_BENCH_OHNE_PUFFER"); ohne && *ohne == '1')
    zeichenflaeche().baender_im_puffer = false;
  if (art == "--zeile" && (argc == 4 || argc == 5)) {
    const auto welcher = zugpunkt_lesen(argc == 5 ? argv[4] : "hub");
    if (!welcher) return 2;
    return zeile_messen(f, szene, std::atoi(argv[3]), *welcher);
  }
  if (art == "--bild" && (argc == 4 || argc == 7)) {
    // "--bild DATEI PNG": the drawing bitmap after opening the scene, to compare the
    // pictures of two builds with "--vergleich". "--bild DATEI PNG PUNKT ZUEGE GANZ": the
    // bitmap as a drag of ZUEGE moves of PUNKT left it, still held, and in GANZ the same
    // after a whole redraw.
    oeffnen(f, szene);
    const auto speichern = [](const char* png) {
      zeichen_bitmap_bereit();  // blocks not filled yet get their value
      return png_sichern(zeichenflaeche().zeichen_bitmap, png);
    };
    if (argc == 4) return speichern(argv[3]) ? 0 : 1;
    const auto welcher = zugpunkt_lesen(argv[4]);
    if (!welcher) return 2;
    bool gespeichert = false;
    const zug_werte z =
        punkt_ziehen(f, zugpunkt_index(*welcher), std::atoi(argv[5]), [&] {
          gespeichert = speichern(argv[3]);
          neuzeichnen();
          gespeichert = gespeichert && speichern(argv[6]);
        });
    if (!z.fehler.empty()) {
      std::fprintf(stderr, "programm_bench: the drag in %s failed: %s\n", szene.c_str(),
                   z.fehler.c_str());
      return 1;
    }
    std::printf("%llu of %d moves drawn in part\n", static_cast<unsigned long long>(z.teilweise),
                std::atoi(argv[5]));
    return gespeichert ? 0 : 1;
  }

  if (art == "--ausgaben" && (argc == 4 || argc == 6)) {
    // The export dialog's answer is taken as given: a relative prefix would name a file
    // in the root folder.
    const std::string praefix =
        QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath().toStdString();
    oeffnen(f, szene);
    if (argc == 4) return ausgaben_schreiben(f, praefix) ? 0 : 1;
    // "--ausgaben DATEI PRAEFIX PUNKT ZUEGE": the same while a drag of ZUEGE moves of PUNKT
    // is still held, so that every output meets the bitmap as the drag steps left it.
    const auto welcher = zugpunkt_lesen(argv[4]);
    if (!welcher) return 2;
    bool geschrieben = false;
    const zug_werte z = punkt_ziehen(f, zugpunkt_index(*welcher), std::atoi(argv[5]),
                                     [&] { geschrieben = ausgaben_schreiben(f, praefix); });
    if (!z.fehler.empty()) {
      std::fprintf(stderr, "programm_bench: the drag in %s failed: %s\n", szene.c_str(),
                   z.fehler.c_str());
      return 1;
    }
    return geschrieben ? 0 : 1;
  }

  std::printf("zanvo geometry program, offscreen, drawing bitmap %dx%d\n",
              zeichenflaeche().zeichen_bitmap.width(), zeichenflaeche().zeichen_bitmap.height());
  // "--warm" runs both earlier rows, "--oeffnen" or "--ziehen" one of them alone (for a
  // profile); "--datei DATEI" opens that scene once and prints the time and the peak
  // memory of the process.
  const std::string& nur = art;
  if (nur == "--datei" && argc > 2) {
    // "--datei DATEI liste": with the point list open, as a user who checks the points.
    if (argc > 3 && std::string(argv[3]) == "liste") f.menuepunkt("punkt_liste_zeigen")->trigger();
    const double c0 = cpu_ms();
    const auto t0 = uhr::now();
    oeffnen(f, szene);
    const double wand = wand_ms(t0);
    const konstruktion_zustand& k = konstruktion();
    std::printf("open %s: %zu points, %zu segments, %.1f ms wall, %.1f ms CPU, peak %.0f MB\n",
                argv[2], k.punkt_liste.size(), k.strecken_liste.size(), wand, cpu_ms() - c0,
                spitze_mb());
    return 0;
  }
  if (nur != "--ziehen") oeffnen_messen(f, gross, 10000);
  if (nur != "--oeffnen") ziehen_messen(f, klein);
  return 0;
}
