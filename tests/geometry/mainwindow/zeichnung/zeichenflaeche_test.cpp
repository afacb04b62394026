// The redraw: the 4:1 reduction, the scroll offsets, the kind order of the sweeps and
// the drawing, and whole redraws of small constructions.
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <QImage>
#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "geometry/mainwindow/zeichnung/fadenpool.h"
#include "geometry/mainwindow/zeichnung/koordinatensystem.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/lotfusspunkt.h"
#include "geometry/objects/lotstrecke.h"
#include "geometry/objects/objektarten.h"
#include "tests/geometry/mainwindow/zeichnung/zeichenflaeche_hilfen.h"
#include "tests/support/lehrer_szene.h"

namespace zirko {
namespace {

// --- The reduction ---------------------------------------------------------------------------

// The reduction written the plain way: byte by byte, per channel, with row pointers.
QImage verkleinern_einfach(const QImage& q, int breite, int hoehe) {
  QImage z(breite, hoehe, QImage::Format_RGB32);
  for (int r = 0; r < hoehe; ++r) {
    uchar* ziel = z.scanLine(r);
    for (int c = 0; c < breite; ++c)
      for (int k = 0; k < 3; ++k) {
        int summe = 0;
        for (int dy = 0; dy < 4; ++dy)
          for (int dx = 0; dx < 4; ++dx) summe += q.constScanLine(4 * r + dy)[4 * (4 * c + dx) + k];
        ziel[4 * c + k] = static_cast<uchar>(summe >> 4);
      }
    for (int c = 0; c < breite; ++c) ziel[4 * c + 3] = 0xFF;
  }
  return z;
}

QRgb ein_pixel(const QImage& quelle) {
  QImage z(1, 1, QImage::Format_RGB32);
  verkleinern(quelle, z, 1);
  return z.pixel(0, 0);
}

// Sum of the 16 bytes shifted right by 4: truncating, no rounding, no gamma.
TEST(Verkleinern, BoxfilterJeKanal) {
  QImage q(4, 4, QImage::Format_RGB32);
  q.fill(Qt::black);
  q.setPixel(2, 1, qRgb(255, 255, 255));
  EXPECT_EQ(ein_pixel(q), qRgb(15, 15, 15));  // 255 / 16 = 15.9, cut to 15

  q.fill(qRgb(255, 255, 255));
  EXPECT_EQ(ein_pixel(q), qRgb(255, 255, 255));

  // Blue, green and red differ and stay apart: 16 x (10, 100, 250) with one pixel changed
  // per channel.
  q.fill(qRgb(10, 100, 250));
  q.setPixel(0, 0, qRgb(26, 100, 250));  // red sum 176 -> 11
  q.setPixel(3, 3, qRgb(10, 131, 250));  // green sum 1631 -> 101
  q.setPixel(1, 2, qRgb(10, 100, 0));    // blue sum 3750 -> 234
  EXPECT_EQ(ein_pixel(q), qRgb(11, 101, 234));
}

// The fourth byte of the source is ignored and written as 0xFF.
TEST(Verkleinern, ViertesByteZaehltNicht) {
  QImage q(4, 4, QImage::Format_RGB32);
  for (int y = 0; y < 4; ++y) {
    auto* zeile = reinterpret_cast<std::uint32_t*>(q.scanLine(y));
    for (int x = 0; x < 4; ++x) zeile[x] = (y * 4 + x) % 2 ? 0x00102030u : 0xAB102030u;
  }
  QImage z(1, 1, QImage::Format_RGB32);
  z.fill(0);
  verkleinern(q, z, 1);
  EXPECT_EQ(reinterpret_cast<const std::uint32_t*>(z.constScanLine(0))[0], 0xFF102030u);
}

// A random picture with rows padded beyond the pixels (the reduction must step by
// bytesPerLine), and spare columns and rows beyond 4 x the target: the same result as the
// plain loop, for one thread and for several.
TEST(Verkleinern, GleichDerEinfachenSchleifeMitUndOhneFaeden) {
  const int breite = 37, hoehe = 131;
  const int q_breite = 4 * breite + 3, q_hoehe = 4 * hoehe + 2;
  const qsizetype q_zeile = 4 * q_breite + 20;
  std::vector<uchar> speicher(static_cast<std::size_t>(q_zeile * q_hoehe));
  std::mt19937 zufall(42);
  for (uchar& b : speicher) b = static_cast<uchar>(zufall());
  const QImage q(speicher.data(), q_breite, q_hoehe, q_zeile, QImage::Format_RGB32);
  const QImage erwartet = verkleinern_einfach(q, breite, hoehe);

  for (const unsigned faeden : {0u, 1u, 2u, 3u, 8u, 200u}) {
    QImage z(breite, hoehe, QImage::Format_RGB32);
    z.fill(0);
    verkleinern(q, z, faeden);
    EXPECT_TRUE(z == erwartet) << faeden << " threads";
    EXPECT_EQ(std::memcmp(z.constBits(), erwartet.constBits(), z.sizeInBytes()), 0);
  }
}

TEST(Verkleinern, FalscheBilderBleibenUnberuehrt) {
  QImage z(2, 2, QImage::Format_RGB32);
  z.fill(qRgb(1, 2, 3));
  verkleinern(QImage(), z, 1);
  verkleinern(QImage(7, 7, QImage::Format_RGB32), z, 1);  // smaller than one block row
  verkleinern(QImage(8, 8, QImage::Format_Grayscale8), z, 1);
  EXPECT_EQ(z.pixel(1, 1), qRgb(1, 2, 3));
}

TEST(Verkleinern, FadenzahlNachZeilen) {
  zeichenflaeche().faeden = 4;
  EXPECT_EQ(verkleinern_faeden(1000), 4u);
  EXPECT_EQ(verkleinern_faeden(130), 2u);  // bands of at least 64 rows
  EXPECT_EQ(verkleinern_faeden(10), 1u);
  zeichenflaeche().faeden = 0;
  EXPECT_GE(verkleinern_faeden(1000), 1u);
  EXPECT_LE(verkleinern_faeden(1000), 4u);
}

// --- Scroll offsets -----------------------------------------------------------------------------

TEST(ScrollWerte, FormelnUndGrenzfaelle) {
  struct fall {
    int hpos, hmax, vpos, vmax;
    QSize box;
    scroll_werte erwartet;
  };
  // Screen bitmap 1864 x 958, drawing bitmap height 3832.
  const fall faelle[] = {
      {432, 864, 129, 258, {1000, 700}, {432, 3832 - 129}},
      {1, 3, 1, 3, {1854, 948}, {3, 3832 - 3}},      // 10 x 1/3 cut to 3
      {864, 864, 0, 258, {1000, 700}, {864, 3832}},  // right edge, top
      // No room to scroll: 0 and the drawing bitmap's height, whatever the positions.
      {5, 0, 5, 0, {1864, 958}, {0, 3832}},
      {5, -20, 5, -20, {1900, 1000}, {0, 3832}},
  };
  for (const fall& f : faelle)
    EXPECT_EQ(scroll_berechnen(1864, 958, 3832, 3832, f.hpos, f.hmax, f.vpos, f.vmax, f.box),
              f.erwartet)
        << f.hpos << "/" << f.hmax;
}

// --- The kind order --------------------------------------------------------------------------

// The fixed order of the drawing and of the sweep, and which kinds each of them visits.
TEST(Zeichenfolge, OrdnungUndBeteiligteArten) {
  const std::vector<std::string> zeichnen_erwartet = {"punkt_liste",
                                                      "mittelpunkt_liste",
                                                      "strecken_liste",
                                                      "strahl_liste",
                                                      "geraden_liste",
                                                      "mittelsenkrechten_liste",
                                                      "lotstrecken_liste",
                                                      "lotfusspunkt_liste",
                                                      "lotgeraden_liste",
                                                      "schnittpunkt_liste",
                                                      "winkelhalbierende1_liste",
                                                      "winkelhalbierende2_liste",
                                                      "senkrechten_liste",
                                                      "parallelen_liste",
                                                      "kreis_liste",
                                                      "spiegelpunkt_liste",
                                                      "kurven_liste",
                                                      "textelement_liste",
                                                      "winkelanzeige_liste",
                                                      "laengenanzeige_liste",
                                                      "winkelstrahl_liste",
                                                      "winkelgeraden_liste"};
  const std::vector<std::string> berechnen_erwartet = {
      "mittelpunkt_liste:TMittelpunkt",
      "strecken_liste:TStrecke",
      "strahl_liste:TStrecke",
      "geraden_liste:TStrecke",
      "mittelsenkrechten_liste:TMittelsenkrechte",
      "lotstrecken_liste:TLotStrecke",
      "lotfusspunkt_liste:TLotfusspunkt",
      "lotgeraden_liste:TLotStrecke",
      "schnittpunkt_liste:TSchnittpunkt",
      "winkelhalbierende1_liste:TWinkelhalbierende1",
      "winkelhalbierende2_liste:TWinkelhalbierende1",
      "senkrechten_liste:TSenkrechte",
      "parallelen_liste:TParallele",
      "kreis_liste:TKreis",
      "spiegelpunkt_liste:TSpiegelpunkt",
      "winkelanzeige_liste:TWinkelelement",
      "laengenanzeige_liste:TLaengenelement",
      "winkelstrahl_liste:TWinkelstrahl",
      "winkelgeraden_liste:TWinkelstrahl"};

  std::vector<std::string> zeichnen, berechnen, rechnen_jetzt, zeichnen_jetzt;
  for (const zeichenschritt_angaben& s : zeichenfolge()) {
    zeichnen.emplace_back(s.listenname);
    if (!s.rechner.empty())
      berechnen.push_back(std::string(s.listenname) + ":" + std::string(s.rechner));
    if (s.berechnet) rechnen_jetzt.emplace_back(s.klasse);
    if (s.zeichnet) zeichnen_jetzt.emplace_back(s.klasse);
    EXPECT_FALSE(s.berechnet && s.rechner.empty()) << s.klasse;
  }
  EXPECT_EQ(zeichnen, zeichnen_erwartet);
  EXPECT_EQ(berechnen, berechnen_erwartet);

  // Every kind of the construction's table exactly once.
  for (const objektart_beschreibung& art : objektarten())
    EXPECT_EQ(std::count(zeichnen.begin(), zeichnen.end(), std::string(art.listenname)), 1)
        << art.listenname;

  // Visible in the test log: the kinds the redraw reaches today.
  std::string bericht = "recomputed:";
  for (const auto& k : rechnen_jetzt) bericht += " " + k;
  bericht += "\ndrawn:";
  for (const auto& k : zeichnen_jetzt) bericht += " " + k;
  std::cout << bericht << "\n";
  RecordProperty("zeichenfolge", bericht);

  // The sweep reaches each kind that has parents to follow, and every kind draws.
  std::vector<std::string> mit_rechner;
  for (const zeichenschritt_angaben& s : zeichenfolge())
    if (!s.rechner.empty()) mit_rechner.emplace_back(s.klasse);
  EXPECT_EQ(rechnen_jetzt, mit_rechner);
  EXPECT_EQ(zeichnen_jetzt.size(), zeichnen_erwartet.size());
}

// --- The erase -------------------------------------------------------------------------

QImage rauschen(int breite, int hoehe, unsigned saat) {
  QImage b(breite, hoehe, QImage::Format_RGB32);
  std::mt19937 zufall(saat);
  for (int y = 0; y < hoehe; ++y)
    for (int x = 0; x < breite; ++x) b.setPixel(x, y, 0xFF000000u | (zufall() & 0xFFFFFFu));
  return b;
}

// The sheet filled in bands and then outlined gives the very pixels of the painter's filled
// rectangle with the same pen, on any thread count: on a bitmap of the rectangle's size, on
// a larger one (the canvas lent to a print) and on a smaller one.
TEST(BitmapFuellen, GleichDemGefuelltenRechteckDesMalers) {
  struct fall {
    int bild_b, bild_h, rechteck_b, rechteck_h;
  };
  leinwand& l = zeichen_leinwand();
  QImage* vorher = l.bitmap();
  for (const fall f : {fall{301, 203, 301, 203}, fall{300, 250, 180, 140},
                       fall{120, 90, 400, 300}, fall{64, 1100, 64, 1100}}) {
    for (const farbwert hintergrund : {farbwert{0xFFFFFF}, farbwert{0x3070A0}}) {
      SCOPED_TRACE(::testing::Message() << f.bild_b << "x" << f.bild_h << " rect " << f.rechteck_b
                                        << "x" << f.rechteck_h << " colour " << hintergrund);
      const auto malen = [&](QImage& bild, bool mit_faeden, unsigned faeden) {
        l.bitmap_setzen(&bild);
        l.stift_setzen(0xC0C0C0, 4, stiftstil_durchgezogen, stiftmodus::kopieren);
        l.pinsel_setzen(hintergrund);
        if (mit_faeden) {
          bitmap_fuellen(bild, f.rechteck_b, f.rechteck_h, leinwand::pixelwert(hintergrund),
                         faeden);
          l.rechteck_umriss(0, 0, f.rechteck_b, f.rechteck_h);
        } else {
          l.eigenes_raster_setzen(false);
          l.rechteck(0, 0, f.rechteck_b, f.rechteck_h);
          l.eigenes_raster_setzen(true);
        }
        l.bitmap_setzen(nullptr);
      };
      QImage maler = rauschen(f.bild_b, f.bild_h, 7);
      malen(maler, false, 1);
      for (const unsigned faeden : {1u, 2u, 4u, 8u}) {
        QImage baender = rauschen(f.bild_b, f.bild_h, 7);
        malen(baender, true, faeden);
        EXPECT_TRUE(baender == maler) << faeden << " threads";
      }
    }
  }
  l.bitmap_setzen(vorher);
}

// A pool that gets no thread from the system runs every band on the calling thread; a
// pool with helpers runs every band exactly once, job after job, whether a job is run at
// once or begun and waited for later.
TEST(Fadenpool, JedesBandGenauEinmalAuchOhneFaeden) {
  for (const bool verweigert : {true, false}) {
    SCOPED_TRACE(verweigert ? "threads refused" : "threads started");
    detail::faeden_verweigert = verweigert;
    fadenpool pool(3);
    detail::faeden_verweigert = false;
    EXPECT_EQ(pool.faeden() == 1, verweigert);
    for (int auftrag = 0; auftrag < 200; ++auftrag) {
      const int baender = 1 + auftrag % 37;
      std::vector<std::atomic<int>> gezaehlt(static_cast<std::size_t>(baender));
      std::atomic<int> fremde{0};
      const std::thread::id rufer = std::this_thread::get_id();
      auto arbeit = [&](int b) {
        gezaehlt[static_cast<std::size_t>(b)].fetch_add(1);
        if (std::this_thread::get_id() != rufer) fremde.fetch_add(1);
      };
      if (auftrag % 3 == 0) {
        pool.verteilen(baender, 4, arbeit);
      } else {
        // Begun, then waited for: by `abwarten`, or by the next job, which runs after it.
        pool.beginnen(baender, 4, arbeit);
        if (auftrag % 3 == 1) {
          pool.abwarten();
        } else {
          std::atomic<int> danach{0};
          pool.verteilen(3, 4, [&](int) { danach.fetch_add(1); });
          ASSERT_EQ(danach.load(), 3);
        }
      }
      for (int b = 0; b < baender; ++b) {
        ASSERT_EQ(gezaehlt[static_cast<std::size_t>(b)].load(), 1) << "job " << auftrag;
      }
      if (verweigert) {
        ASSERT_EQ(fremde.load(), 0);
      }
    }
  }
}

// A job that uses some of the helpers wakes only those: the others sleep through it. (A
// redraw uses at most four threads of a pool made for eight processors.)
TEST(Fadenpool, WecktNurDieHelferDesAuftrags) {
  fadenpool pool(7);
  if (pool.faeden() < 8) GTEST_SKIP() << "the system gave fewer threads";
  // Every helper has started and sleeps: a job for all of them has run.
  std::atomic<int> gesamt{0};
  pool.verteilen(64, 8, [&](int) { gesamt.fetch_add(1); });
  // Jobs for the caller and one helper, each of which takes that helper's wake: one band
  // waits until the other has begun, so the two threads run it together.
  for (int auftrag = 0; auftrag < 100; ++auftrag) {
    std::atomic<bool> begonnen[2] = {false, false};
    pool.verteilen(2, 2, [&](int b) {
      begonnen[b].store(true);
      while (!begonnen[1 - b].load()) std::this_thread::yield();
      gesamt.fetch_add(1);
    });
  }
  EXPECT_EQ(gesamt.load(), 64 + 100 * 2);
  // A helper may wake on its own now and then (the system allows that); a wake of the six
  // helpers left out of each of the 100 jobs is a fault.
  EXPECT_LT(pool.vergeblich_geweckt(), 10u);
}

// A process pinned to some processors counts only those, as a machine of that many would.
TEST(Fadenpool, ProzessorenNachDerAffinitaet) {
  cpu_set_t alle;
  CPU_ZERO(&alle);
  ASSERT_EQ(sched_getaffinity(0, sizeof alle, &alle), 0);
  EXPECT_EQ(prozessoren(), static_cast<unsigned>(CPU_COUNT(&alle)));
  std::vector<int> erlaubt;
  for (int c = 0; c < CPU_SETSIZE; ++c)
    if (CPU_ISSET(c, &alle)) erlaubt.push_back(c);
  // On a thread of its own, so that the test's thread keeps its processors.
  for (const std::size_t n : {std::size_t{1}, std::size_t{2}}) {
    if (n > erlaubt.size()) continue;
    unsigned gezaehlt = 0;
    std::thread([&] {
      cpu_set_t menge;
      CPU_ZERO(&menge);
      for (std::size_t i = 0; i < n; ++i) CPU_SET(erlaubt[i], &menge);
      if (sched_setaffinity(0, sizeof menge, &menge) == 0) gezaehlt = prozessoren();
    }).join();
    EXPECT_EQ(gezaehlt, n);
  }
}

// --- Whole redraws -----------------------------------------------------------------------

class Neuzeichnen : public test::Zeichenflaeche {};

TEST_F(Neuzeichnen, AnlegenNachBildschirmgroesse) {
  const zeichenflaeche_zustand& z = zeichenflaeche();
  EXPECT_EQ(z.schirm_breite, schirm_b);
  EXPECT_EQ(z.schirm_hoehe, schirm_h);
  EXPECT_EQ(gross().size(), QSize(4 * schirm_b, 4 * schirm_h));
  EXPECT_EQ(klein().size(), QSize(schirm_b, schirm_h));
  EXPECT_EQ(gross().format(), QImage::Format_RGB32);
  EXPECT_EQ(klein().format(), QImage::Format_RGB32);
  EXPECT_EQ(ansicht().zeichen_bitmap_breite, 4 * schirm_b);
  EXPECT_EQ(ansicht().zeichen_bitmap_hoehe, 4 * schirm_h);
  EXPECT_EQ(zeichen_leinwand().bitmap(), &zeichenflaeche().zeichen_bitmap);
  // The threads that first touch the drawing bitmap leave every pixel of it white, also
  // for a size their shares do not divide evenly.
  for (const QSize schirm : {QSize(schirm_b + 56, schirm_h + 122), QSize(313 + 56, 97 + 122)}) {
    bildschirm_groesse_setzen(schirm);
    ASSERT_TRUE(zeichenflaeche_anlegen());
    zeichen_bitmap_bereit();
    const QImage& g = gross();
    long nicht_weiss = 0;
    for (int y = 0; y < g.height(); ++y)
      for (int x = 0; x < g.width(); ++x) nicht_weiss += g.pixel(x, y) != 0xFFFFFFFFu;
    EXPECT_EQ(nicht_weiss, 0);
  }
}

// A screen that leaves no room, or one whose bitmap would not fit 32-bit positions, fails
// like a failed allocation: the caller is told, nothing stays attached.
TEST_F(Neuzeichnen, AnlegenScheitert) {
  for (const QSize schirm :
       {QSize(56, 500), QSize(500, 122), QSize(1 << 29, 1000), QSize(1000, 1 << 30)}) {
    SCOPED_TRACE(::testing::Message() << schirm.width() << "x" << schirm.height());
    bildschirm_groesse_setzen(schirm);
    EXPECT_FALSE(zeichenflaeche_anlegen());
    EXPECT_TRUE(gross().isNull());
    EXPECT_TRUE(klein().isNull());
    EXPECT_EQ(zeichen_leinwand().bitmap(), nullptr);
  }
  // The redraw without bitmaps does nothing and does not crash.
  neuzeichnen();
}

// An empty scene: the sweeps and the drawing do nothing; the picture is the sheet alone,
// presented once.
TEST_F(Neuzeichnen, LeereSzeneZeigtNurDasBlatt) {
  neuzeichnen();
  EXPECT_EQ(fenster.darstellungen, 1);
  EXPECT_EQ(fenster.letztes_bild, &klein());
  const QImage nach_neuzeichnen = klein().copy();

  bitmap_loeschen(0);
  QImage nur_blatt(klein().size(), QImage::Format_RGB32);
  verkleinern(gross(), nur_blatt, 1);
  EXPECT_TRUE(nach_neuzeichnen == nur_blatt);
  // Background inside, the axes through the middle darker than it.
  EXPECT_EQ(nach_neuzeichnen.pixel(40, 40), qRgb(255, 255, 255));
  EXPECT_LT(qRed(nach_neuzeichnen.pixel(128, 60)), 200);
  EXPECT_LT(qRed(nach_neuzeichnen.pixel(60, 96)), 200);
}

// The canvas lent to another image and not given back: the next redraw draws on the
// drawing bitmap again and leaves the other image alone.
TEST_F(Neuzeichnen, LeinwandKehrtZurueck) {
  QImage fremd(64, 64, QImage::Format_RGB32);
  fremd.fill(Qt::blue);
  zeichen_leinwand().bitmap_setzen(&fremd);
  neuzeichnen();
  const bool zurueck = zeichen_leinwand().bitmap() == &zeichenflaeche().zeichen_bitmap;
  zeichen_leinwand().bitmap_setzen(&zeichenflaeche().zeichen_bitmap);  // before `fremd` dies
  EXPECT_TRUE(zurueck);
  EXPECT_EQ(fremd.pixel(10, 10), qRgb(0, 0, 255));
  EXPECT_EQ(klein().pixel(40, 40), qRgb(255, 255, 255));
}

// The presentation copies from the scroll bars' positions and keeps the offsets.
TEST_F(Neuzeichnen, AusgabeMitScrollbalken) {
  fenster.groesse = QSize(200, 150);
  fenster.hmax = 56;
  fenster.hpos = 28;
  fenster.vmax = 42;
  fenster.vpos = 42;
  transformation_berechnen();  // the drawing area's height, which scroll_y is taken from
  bild_ausgeben();
  EXPECT_EQ(fenster.letzte_quelle, QPoint(28, 42));
  EXPECT_EQ(ansicht().scroll_x, 28);
  EXPECT_EQ(ansicht().scroll_y, 4 * schirm_h - 42);
}

// A colour 0x0000FF is red on screen: no channel swap anywhere on the way.
TEST_F(Neuzeichnen, ObjektfarbeNachDerVerkleinerung) {
  einstellungen().raster_sichtbar = false;
  TPunkt& p = punkt("P01", 3, 2);
  p.setze_attribute(125, 0x0000FF, false, false, false);  // large filled square
  neuzeichnen();
  const int x = bild_x(3) / 4, y = bild_y(2) / 4;
  const QRgb farbe = klein().pixel(x, y);
  EXPECT_EQ(qRed(farbe), 255);
  EXPECT_EQ(qGreen(farbe), 0);
  EXPECT_EQ(qBlue(farbe), 0);
}

// Dependencies against the sweep order: segment s0k starts at a point bound to segment
// s0(k+1), which comes later in the list, down to s05 through two free points. Moving an
// end of s05 has to travel back up the list one step per pass. A redraw makes four passes
// (three sweeps, then the drawing, which recomputes each segment once more), so s02,
// three steps back, is settled by one redraw and s01, four steps back, only by the next:
// each further backward step needs one more sweep, as the three fixed sweeps intend.
TEST_F(Neuzeichnen, AbhaengigkeitGegenDieSweepOrdnung) {
  punkt("P01", 0, 0);
  TPunkt& ende = punkt("P02", 4, 0);
  for (int k = 1; k <= 4; ++k) punkt("P1" + std::to_string(k), k, 4);
  std::vector<TStrecke*> s;
  for (int k = 1; k <= 4; ++k)
    s.push_back(
        &linie("s0" + std::to_string(k), "Q0" + std::to_string(k), "P1" + std::to_string(k)));
  s.push_back(&linie("s05", "P01", "P02"));
  std::vector<TPunkt*> q(4);
  for (int k = 4; k >= 1; --k) {
    const TStrecke& traeger = *s[static_cast<std::size_t>(k)];
    q[static_cast<std::size_t>(k - 1)] =
        &gebundener_punkt("Q0" + std::to_string(k), traeger.name(),
                          (traeger.x1() + traeger.x2()) / 2, (traeger.y1() + traeger.y2()) / 2);
    s[static_cast<std::size_t>(k - 1)]->berechnen();
  }
  const auto angeglichen = [&](int k) {
    const TStrecke& seg = *s[static_cast<std::size_t>(k - 1)];
    const TPunkt& p = *q[static_cast<std::size_t>(k - 1)];
    return seg.definiert() && seg.x1() == p.x() && seg.y1() == p.y();
  };
  for (int k = 1; k <= 4; ++k) ASSERT_TRUE(angeglichen(k)) << k;
  const double q1_vorher = q[0]->y();

  ende.setze_x(0);
  ende.setze_y(4);
  neuzeichnen();
  EXPECT_TRUE(angeglichen(4));
  EXPECT_TRUE(angeglichen(3));
  EXPECT_TRUE(angeglichen(2));
  EXPECT_FALSE(angeglichen(1));  // four steps back: one pass short, on purpose

  neuzeichnen();
  EXPECT_TRUE(angeglichen(1));
  EXPECT_NE(q[0]->y(), q1_vorher);
}

// The midpoint of a foot point: midpoints come first in the sweep, foot points after
// their perpendicular; one redraw settles the midpoint where the moved line puts it.
TEST_F(Neuzeichnen, MittelpunktEinesFusspunkts) {
  punkt("P01", 0, 0);
  TPunkt& ende = punkt("P02", 4, 0);
  punkt("P03", 1, 3);
  linie<TGerade>("g01", "P01", "P02");
  auto lot = std::make_unique<TLotStrecke>("P03", "g01");
  lot->setze_name("l01");
  lot->setze_basisart(3);
  eintragen(std::move(lot));
  auto fuss = std::make_unique<TLotfusspunkt>();
  fuss->setze_lot("l01");
  fuss->setze_name("L01", "L01");
  eintragen(std::move(fuss));
  TMittelpunkt& m =
      eintragen(std::make_unique<TMittelpunkt>("L01", "P03", 3, 0, false, false, "M01"));
  neuzeichnen();
  EXPECT_NEAR(m.x(), 1, 1e-12);
  EXPECT_NEAR(m.y(), 1.5, 1e-12);

  ende.setze_y(4);  // the line becomes y = x; the foot of (1, 3) is (2, 2)
  neuzeichnen();
  EXPECT_TRUE(m.definiert());
  EXPECT_NEAR(m.x(), 1.5, 1e-12);
  EXPECT_NEAR(m.y(), 2.5, 1e-12);
}

// A parent removed: the dependant is undefined, not drawn, and the redraw goes on.
TEST_F(Neuzeichnen, ElternteilEntfernt) {
  einstellungen().raster_sichtbar = false;
  einstellungen().achsen_sichtbar = false;
  punkt("P01", -5, 3);
  punkt("P02", 5, 3);
  TStrecke& s = linie("s01", "P01", "P02");
  s.setze_attribute(1, 3, 0x0000FF, false);
  neuzeichnen();
  EXPECT_TRUE(s.definiert());
  EXPECT_EQ(qRed(klein().pixel(128, bild_y(3) / 4)), 255);

  konstruktion().punkt_liste.erase(konstruktion().punkt_liste.begin() + 1);
  konstruktion().aktionsliste.erase(konstruktion().aktionsliste.begin() + 1);
  neuzeichnen();
  EXPECT_FALSE(s.definiert());
  EXPECT_EQ(klein().pixel(128, bild_y(3) / 4), qRgb(255, 255, 255));
  EXPECT_EQ(fenster.darstellungen, 2);
}

// The erase (sheet, grid, frame, axes, ticks) is bit for bit the same on one thread and on
// several, whatever the bitmap held before.
TEST_F(Neuzeichnen, LoeschenAufMehrerenFaedenBitgleich) {
  einstellungen().raster_sichtbar = true;
  for (const std::int32_t rasterart : {1, 2, 4}) {
    einstellungen().rasterart = rasterart;
    QImage einzeln;
    for (const unsigned faeden : {1u, 2u, 4u}) {
      zeichenflaeche().faeden = faeden;
      zeichenflaeche().zeichen_bitmap.fill(0x123456);
      bitmap_loeschen(0);
      if (faeden == 1) {
        einzeln = gross().copy();
      } else {
        EXPECT_TRUE(gross() == einzeln) << "grid " << rasterart << ", " << faeden << " threads";
      }
    }
  }
  zeichenflaeche().faeden = 0;
}

// Threads or not, the redraw's picture is the same.
TEST_F(Neuzeichnen, FadenzahlAendertDasBildNicht) {
  for (int i = 0; i < 6; ++i) {
    punkt("P0" + std::to_string(i), i - 3.0, 0.5 * i - 1);
    if (i > 0)
      linie("s0" + std::to_string(i), "P0" + std::to_string(i - 1), "P0" + std::to_string(i));
  }
  zeichenflaeche().faeden = 1;
  neuzeichnen();
  const QImage einzeln = klein().copy();
  zeichenflaeche().faeden = 3;
  neuzeichnen();
  EXPECT_TRUE(klein() == einzeln);
}

// A whole redraw erases, draws and reduces band by band, the bands' rows reduced right
// after their shapes: the pixels of both bitmaps do not depend on the band height or the
// thread count, and the screen bitmap is the reduction of the drawing bitmap. The scene has
// labels, a grid and point symbols the painter draws between the collected shapes.
TEST_F(Neuzeichnen, BandhoeheUndFadenzahlAendernDasBildNicht) {
  einstellungen().raster_sichtbar = true;
  // The whole redraw that draws on the bitmap as it walks, not in buffers of their own.
  zeichenflaeche().baender_im_puffer = false;
  const std::string hub = test::punkt_dazu(0.2, 0.1);
  for (int b = 0; b < 4; ++b)
    test::lehrer_block_dazu(hub, -4.0 + 2.1 * b, 1.5 - b, -3.1 + 2.1 * b, 2.1 - b);
  leinwand& l = zeichen_leinwand();
  const int vorher = l.bandhoehe();
  // One band of the whole bitmap on one thread: every shape in order, then the reduction.
  l.bandhoehe_setzen(1 << 20);
  zeichenflaeche().faeden = 1;
  neuzeichnen();
  const QImage gross_eins = gross().copy(), klein_eins = klein().copy();
  QImage verkleinert(klein().size(), QImage::Format_RGB32);
  verkleinern(gross_eins, verkleinert, 1);
  EXPECT_TRUE(klein_eins == verkleinert);
  for (const int hoehe : {4, 12, 30, 128, 700}) {
    for (const unsigned faeden : {1u, 3u, 4u}) {
      l.bandhoehe_setzen(hoehe);
      zeichenflaeche().faeden = faeden;
      zeichenflaeche().zeichen_bitmap.fill(0x123456);
      zeichenflaeche().schirm_bitmap.fill(0x654321);
      neuzeichnen();
      EXPECT_TRUE(gross() == gross_eins) << "bands of " << hoehe << " rows, " << faeden << " threads";
      EXPECT_TRUE(klein() == klein_eins) << "bands of " << hoehe << " rows, " << faeden << " threads";
    }
  }
  l.bandhoehe_setzen(vorher);
}

}  // namespace
}  // namespace zirko
