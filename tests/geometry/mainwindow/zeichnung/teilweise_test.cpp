// The redraw of a drag step that draws only the tiles that can have changed: its pixels
// against those of the whole redraw, after random drags of small labelled scenes.
#include <gtest/gtest.h>
#include <sys/mman.h>
#include <unistd.h>

#include <QImage>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "geometry/mainwindow/zeichnung/koordinatensystem.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/mainwindow/zeichnung/zeichnung_drucken.h"
#include "geometry/objects/kacheln.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/kreis.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/punkt.h"
#include "geometry/objects/strecke.h"
#include "geometry/objects/zeichnen_grundformen.h"
#include "tests/geometry/mainwindow/zeichnung/zeichenflaeche_hilfen.h"
#include "tests/geometry/objects/kleine_zeichenflaeche.h"
#include "tests/support/anforderungen_zaehlen.h"
#include "tests/support/lehrer_szene.h"

namespace zirko {
namespace {

using test::punkt_dazu;
using test::strecke_dazu;

class Teilweise : public test::Zeichenflaeche {
 protected:
  // Blocks around one hub point H, as a teacher builds them; some points show their
  // coordinates and guide lines, some lines are dashed or wide.
  void szene(std::mt19937& zufall) {
    std::uniform_real_distribution<double> ort(-4.5, 4.5);
    std::uniform_int_distribution<int> wahl(0, 5);
    freie.push_back(punkt_dazu(0.2, 0.1));
    const std::string hub = freie.front();
    for (int b = 0; b < 3; ++b) {
      const double x = ort(zufall), y = ort(zufall) * 0.6;
      const test::lehrer_block block = test::lehrer_block_dazu(hub, x, y, x + 0.9, y + 0.6);
      freie.push_back(block.p->name());
      freie.push_back(block.q->name());
      if (wahl(zufall) == 0) {
        block.q->setze_koordinaten_sichtbar(true);
        block.q->setze_hilfslinien_sichtbar(true);
      }
      if (wahl(zufall) < 2) block.gerade->setze_attribute(stiftstil_strich, 2, 0x008000, true);
    }
  }

  // A new scene, its first block's first point blinking.
  konstruktion_zustand& blinkende_szene(std::mt19937& zufall) {
    konstruktion().zuruecksetzen();
    freie.clear();
    szene(zufall);
    konstruktion_zustand& k = konstruktion();
    k.punkt_liste[1]->setze_stil(0);
    return k;
  }

  std::vector<std::string> freie;

  // One who reads the drawing bitmap, or draws on it, after a picture.
  struct leser {
    const char* name;
    std::function<void()> lesen;
  };
};

TEST_F(Teilweise, GleichDemGanzenNeuzeichnenNachZufaelligenZuegen) {
  einstellungen().raster_sichtbar = true;
  // Every changed area is drawn in part here, however large, to compare as many partial
  // redraws as there are steps.
  zeichenflaeche().teil_hoechstens = 1.0;
  long teilweise = 0, schritte = 0;
  for (unsigned saat = 1; saat <= 6; ++saat) {
    SCOPED_TRACE(::testing::Message() << "seed " << saat);
    konstruktion().zuruecksetzen();
    freie.clear();
    std::mt19937 zufall(saat);
    szene(zufall);
    neuzeichnen();
    std::uniform_int_distribution<std::size_t> welcher(0, freie.size() - 1);
    std::uniform_real_distribution<double> schritt(-0.3, 0.3);
    const std::uint64_t vorher = neuzeichnen_zaehlung().teilweise;
    for (int zug = 0; zug < 8; ++zug) {
      // The hub as often as all the others together.
      const std::string name = zug % 2 == 0 ? freie.front() : freie[welcher(zufall)];
      TPunkt* p = nullptr;
      for (const auto& q : konstruktion().punkt_liste)
        if (q->name() == name) p = q.get();
      ASSERT_NE(p, nullptr);
      // A drag: a few moves, each its own redraw; the whole redraw to compare with comes
      // after the last, so partial redraws build on partial ones.
      for (int z = 0; z < 3; ++z) {
        p->verschieben(p->x() + schritt(zufall), p->y() + schritt(zufall));
        {
          nur_geaendertes_zeichnen nur_geaendertes;
          neuzeichnen();
        }
        ++schritte;
      }
      const QImage teil_gross = gross().copy(), teil_klein = klein().copy();
      neuzeichnen();
      ASSERT_TRUE(gross() == teil_gross) << "drag " << zug << " of " << name;
      ASSERT_TRUE(klein() == teil_klein) << "drag " << zug << " of " << name;
    }
    teilweise += static_cast<long>(neuzeichnen_zaehlung().teilweise - vorher);
  }
  // Nearly every step was drawn in part (a step that happens to change nothing is not).
  EXPECT_GT(teilweise, schritte * 3 / 4);
}

// A point of style 0 blinks: the timer paints its disc on the bitmap between the steps of
// a drag, in the blink colour or the background's, over a thick segment and a dash-dot
// circle. Every step still ends in the pixels of a whole redraw.
TEST_F(Teilweise, BlinkenderPunktZwischenDenSchrittenGleichDemGanzenNeuzeichnen) {
  zeichenflaeche().teil_hoechstens = 1.0;
  for (unsigned saat = 1; saat <= 4; ++saat) {
    SCOPED_TRACE(::testing::Message() << "seed " << saat);
    konstruktion().zuruecksetzen();
    freie.clear();
    std::mt19937 zufall(saat);
    szene(zufall);
    // The first block's P blinks on its circle, where its segments end.
    konstruktion_zustand& k = konstruktion();
    TPunkt* blinkend = nullptr;
    for (const auto& q : k.punkt_liste)
      if (q->name() == freie[1]) blinkend = q.get();
    ASSERT_NE(blinkend, nullptr);
    blinkend->setze_stil(0);
    k.kreis_liste.front()->setze_attribute(stiftstil_strichpunkt, 1, 0xC00000, true);
    k.strecken_liste.front()->setze_attribute(1, 3, 0x000080, true);
    neuzeichnen();
    std::uniform_int_distribution<std::size_t> welcher(0, freie.size() - 1);
    std::uniform_int_distribution<int> ticks(0, 2);
    std::uniform_real_distribution<double> schritt(-0.15, 0.15);
    for (int zug = 0; zug < 8; ++zug) {
      const std::string name = freie[welcher(zufall)];
      TPunkt* p = nullptr;
      for (const auto& q : k.punkt_liste)
        if (q->name() == name) p = q.get();
      ASSERT_NE(p, nullptr);
      for (int z = 0; z < 3; ++z) {
        for (int t = ticks(zufall); t > 0; --t) blinkpunkt_markieren();
        p->verschieben(p->x() + schritt(zufall), p->y() + schritt(zufall));
        nur_geaendertes_zeichnen nur_geaendertes;
        neuzeichnen();
      }
      // The step, then its marker and the hole the marker leaves; the same after a whole
      // redraw.
      std::vector<QImage> teil;
      for (int t = 0; t < 3; ++t) {
        if (t > 0) blinkpunkt_markieren();
        teil.push_back(klein().copy());
      }
      neuzeichnen();
      for (int t = 0; t < 3; ++t) {
        if (t > 0) blinkpunkt_markieren();
        ASSERT_TRUE(klein() == teil[static_cast<std::size_t>(t)])
            << "drag " << zug << " of " << name << ", tick " << t;
      }
    }
  }
}

// A step that draws the whole picture again from its journal over the whole sheet lays,
// draws and reduces it band by band in buffers of their own, also where the painter draws
// (every shape, the canvas's own rasteriser turned off; or the large filled squares of
// points among the own rasteriser's shapes, whose outline pen is of odd width): the
// painter draws into each band. Either way the drawing bitmap and the screen hold the
// whole redraw's pixels, also with the blinking point's disc drawn between the steps.
TEST_F(Teilweise, GanzesBildAusDemProtokollInBaendernGleichDemGanzenNeuzeichnen) {
  einstellungen().raster_sichtbar = true;
  // Every changed step draws the whole picture, and every picture counts as full.
  zeichenflaeche().teil_hoechstens = 0;
  zeichenflaeche().dicht_ab = 0;
  leinwand& l = zeichen_leinwand();
  enum class art { eigenes_raster, maler, quadrate };
  for (const art a : {art::eigenes_raster, art::maler, art::quadrate}) {
    const bool maler = a == art::maler;
    SCOPED_TRACE(maler ? "painter" : a == art::quadrate ? "squares" : "own rasteriser");
    std::mt19937 zufall(7);
    konstruktion_zustand& k = blinkende_szene(zufall);
    if (a == art::quadrate)
      for (std::size_t i = 0; i < k.punkt_liste.size(); i += 2) k.punkt_liste[i]->setze_stil(125);
    l.eigenes_raster_setzen(!maler);
    neuzeichnen();
    const std::uint64_t gepuffert = l.gepufferte_bilder();
    const std::uint64_t malaufrufe = l.gesammelte_malaufrufe();
    const std::uint64_t ganz = neuzeichnen_zaehlung().ganz;
    std::uniform_real_distribution<double> schritt(-0.3, 0.3);
    for (int zug = 0; zug < 6; ++zug) {
      // The hub, and in turn the blocks' points.
      const std::string& name = freie[zug % 2 == 0 ? 0 : static_cast<std::size_t>(zug) % 6 + 1];
      TPunkt* p = nullptr;
      for (const auto& q : k.punkt_liste)
        if (q->name() == name) p = q.get();
      ASSERT_NE(p, nullptr);
      for (int z = 0; z < 2; ++z) {
        if (zug % 3 == 2) blinkpunkt_markieren();
        p->verschieben(p->x() + schritt(zufall), p->y() + schritt(zufall));
        nur_geaendertes_zeichnen nur_geaendertes;
        neuzeichnen();
      }
      // The drawing bitmap as its readers get it.
      zeichen_bitmap_bereit();
      const QImage teil_gross = gross().copy(), teil_klein = klein().copy();
      // A whole redraw goes through the buffers too where it can: the one to compare with
      // draws on the bitmap as it walks.
      zeichenflaeche().baender_im_puffer = false;
      neuzeichnen();
      zeichenflaeche().baender_im_puffer = true;
      ASSERT_TRUE(gross() == teil_gross) << "drag " << zug << " of " << name;
      ASSERT_TRUE(klein() == teil_klein) << "drag " << zug << " of " << name;
    }
    // Two whole redraws per drag: the steps' and the one to compare with.
    EXPECT_EQ(neuzeichnen_zaehlung().ganz, ganz + 6 * 3);
    EXPECT_EQ(l.gepufferte_bilder() - gepuffert, 6u * 2);
    if (a == art::eigenes_raster)
      EXPECT_EQ(l.gesammelte_malaufrufe(), malaufrufe);
    else
      EXPECT_GT(l.gesammelte_malaufrufe(), malaufrufe + 6 * 2);
  }
  l.eigenes_raster_setzen(true);
}

// A drag step that draws the whole picture in band buffers shows it on the screen and leaves
// the drawing bitmap behind; whoever reads or draws on that bitmap next finds the picture
// there all the same. Each reader after such steps gives the drawing bitmap and the screen
// of the same reader after whole redraws.
TEST_F(Teilweise, LeserNachGepuffertemBildSehenDasGanzeNeuzeichnen) {
  einstellungen().raster_sichtbar = true;
  leinwand& l = zeichen_leinwand();
  TPunkt* einzeln = nullptr;
  const auto blinken = [&] {
    blinkpunkt().x = einzeln->x();
    blinkpunkt().y = einzeln->y();
    blinkpunkt().phase = true;
    blinkpunkt_markieren();
  };
  // A line drawn as the rubber line of a line tool is: not-xor, over the labels and the hub.
  const auto gummilinie = [&] {
    l.stift_setzen(0x0000FF, 4, stiftstil_durchgezogen, stiftmodus::nicht_xor);
    l.pinsel_setzen(0xFFFFFF);
    l.linie(40, 700, 900, 90);
    l.stift_modus_setzen(stiftmodus::kopieren);
    bild_verkleinern();
  };
  const auto teilweise = [&] {
    einzeln->verschieben(einzeln->x() + 0.2, einzeln->y() - 0.1);
    nur_geaendertes_zeichnen nur_geaendertes;
    neuzeichnen();
  };
  const std::vector<leser> alle = {
      {"reduction", [] { bild_verkleinern(); }},
      {"whole read (exports)", [] { zeichen_bitmap_bereit(); }},
      {"print marks", [&] { druckmarken_zeichnen(l, true); }},
      {"blink", blinken},
      {"blink twice", [&] { blinken(); blinkpunkt_markieren(); }},
      {"rubber line", gummilinie},
      {"partial redraw", teilweise},
      {"partial redraw, then blink", [&] { teilweise(); blinken(); }},
      {"blink, then partial redraw", [&] { blinken(); teilweise(); }},
  };
  struct bild {
    QImage gross, klein;
  };
  const auto ablauf = [&](const leser& r, bool gepuffert) {
    std::mt19937 zufall(7);
    konstruktion_zustand& k = blinkende_szene(zufall);
    // The run to compare with draws every picture on the bitmap as it walks.
    zeichenflaeche().baender_im_puffer = gepuffert;
    punkt_dazu(3.1, -2.2);  // alone, away from the blocks
    einzeln = k.punkt_liste.back().get();
    // Every changed step of the drag draws the whole picture, in buffers.
    zeichenflaeche().teil_hoechstens = 0;
    zeichenflaeche().dicht_ab = 0;
    neuzeichnen();
    zeichenflaeche().baender_im_puffer = true;
    const std::uint64_t vorher = l.gepufferte_bilder();
    TPunkt& hub = *k.punkt_liste.front();
    for (int z = 0; z < 2; ++z) {
      hub.verschieben(hub.x() + 0.15, hub.y() - 0.1);
      if (gepuffert) {
        nur_geaendertes_zeichnen nur_geaendertes;
        neuzeichnen();
      } else {
        zeichenflaeche().baender_im_puffer = false;
        neuzeichnen();
        zeichenflaeche().baender_im_puffer = true;
      }
    }
    EXPECT_EQ(l.gepufferte_bilder() - vorher, gepuffert ? 2u : 0u) << r.name;
    zeichenflaeche().teil_hoechstens = 1.0;
    r.lesen();
    bild b;
    b.klein = klein().copy();
    zeichen_bitmap_bereit();
    b.gross = gross().copy();
    return b;
  };
  for (const leser& r : alle) {
    const bild gepuffert = ablauf(r, true);
    const bild ganz = ablauf(r, false);
    EXPECT_TRUE(gepuffert.gross == ganz.gross) << r.name;
    EXPECT_TRUE(gepuffert.klein == ganz.klein) << r.name;
  }
}

// A new drawing bitmap is filled only where its pictures and drawings draw, its other pages
// left untouched; the sheet shown before the first picture, every picture, drag step,
// blink, change of the background and whole read of it gives the pixels of a bitmap filled
// white beforehand.
TEST_F(Teilweise, UngefuellteBitmapGibtDieselbenBilder) {
  zeichenflaeche().teil_hoechstens = 1.0;
  // The small test bitmap's sheet outline and axes touch most tiles: its blocks count anyway.
  zeichenflaeche().dicht_ab = 1.0;
  // A thin picture: two points with a segment, and one to drag.
  strecke_dazu(punkt_dazu(-1, -1), punkt_dazu(-0.5, -0.8));
  const std::string gezogen = punkt_dazu(1, 1);
  TPunkt* p = nullptr;
  for (const auto& q : konstruktion().punkt_liste)
    if (q->name() == gezogen) p = q.get();
  ASSERT_NE(p, nullptr);
  const double x0 = p->x(), y0 = p->y();
  const farbwert hintergrund = einstellungen().bild_hintergrundfarbe;
  struct lauf {
    std::vector<QImage> bilder;
    std::vector<double> ungefuellt;
  };
  const auto ablauf = [&](bool vorher_gefuellt) {
    lauf l;
    p->verschieben(x0, y0);
    einstellungen().bild_hintergrundfarbe = hintergrund;
    EXPECT_TRUE(zeichenflaeche_anlegen());
    if (vorher_gefuellt) zeichen_bitmap_bereit();
    const auto aufnehmen = [&] {
      l.bilder.push_back(klein().copy());
      l.ungefuellt.push_back(zeichen_bitmap_ungefuellt());
    };
    // The sheet alone, drawn and shown outside a redraw, as the window's first show does.
    koordinaten_zeichnen(0, true);
    aufnehmen();
    neuzeichnen();
    aufnehmen();
    neuzeichnen();
    aufnehmen();
    for (int schritt = 1; schritt <= 4; ++schritt) {
      if (schritt == 3) {
        // A blink between two drag steps.
        blinkpunkt().x = x0;
        blinkpunkt().y = y0;
        blinkpunkt().phase = true;
        blinkpunkt_markieren();
        aufnehmen();
      }
      p->verschieben(x0 + 0.3 * schritt, y0 - 0.2 * schritt);
      nur_geaendertes_zeichnen nur_geaendertes;
      neuzeichnen();
      aufnehmen();
    }
    einstellungen().bild_hintergrundfarbe = 0xE0F0FF;
    neuzeichnen();
    aufnehmen();
    blinkpunkt().x = x0;
    blinkpunkt().y = y0;
    blinkpunkt().phase = true;
    blinkpunkt_markieren();
    aufnehmen();
    zeichen_bitmap_bereit();
    l.bilder.push_back(gross().copy());
    return l;
  };
  const lauf gefuellt = ablauf(true);
  const lauf ungefuellt = ablauf(false);
  einstellungen().bild_hintergrundfarbe = hintergrund;
  ASSERT_EQ(ungefuellt.bilder.size(), gefuellt.bilder.size());
  for (std::size_t i = 0; i < gefuellt.bilder.size(); ++i)
    EXPECT_TRUE(ungefuellt.bilder[i] == gefuellt.bilder[i]) << "picture " << i;
  // Most of the bitmap's blocks stay untouched, also by the sheet, the blink and a picture
  // of another background (whole pictures go to the screen through the band buffers);
  // a bitmap filled beforehand has none.
  for (std::size_t i = 0; i < ungefuellt.ungefuellt.size(); ++i)
    EXPECT_GT(ungefuellt.ungefuellt[i], 0.5) << "picture " << i;
  EXPECT_EQ(gefuellt.ungefuellt.front(), 0.0);
}

// Pages of the drawing bitmap's memory the process holds: those touched since it was made.
std::size_t beruehrte_seiten() {
  const QImage& b = zeichenflaeche().zeichen_bitmap;
  const std::uintptr_t seite = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
  const auto daten = reinterpret_cast<std::uintptr_t>(b.constBits());
  const std::uintptr_t anfang = daten / seite * seite;
  const std::uintptr_t ende = daten + static_cast<std::uintptr_t>(b.sizeInBytes());
  std::vector<unsigned char> v((ende - anfang + seite - 1) / seite);
  if (mincore(reinterpret_cast<void*>(anfang), ende - anfang, v.data()) != 0) return SIZE_MAX;
  return static_cast<std::size_t>(
      std::count_if(v.begin(), v.end(), [](unsigned char c) { return (c & 1) != 0; }));
}

// The sheet the window shows first, the first whole pictures and the partial redraws of a
// drag of a block's point reach the screen without a page of the new drawing bitmap being
// touched; every reader after them (a reduction, a whole read, the print's marks, the
// blink, a rubber line, a drag step) still finds the pixels of a bitmap that was drawn on
// all along. So it does where the painter draws every shape, and a picture may be drawn on
// the bitmap after all.
TEST_F(Teilweise, ErstesBlattUndGanzeBilderBeruehrenKeineSeiteDerBitmap) {
  einstellungen().raster_sichtbar = true;
  leinwand& l = zeichen_leinwand();
  // A scene whose pictures the canvas draws alone (nothing of it needs the painter).
  std::mt19937 zufall(7);
  konstruktion_zustand& k = blinkende_szene(zufall);
  TPunkt& hub = *k.punkt_liste.front();
  TPunkt& blinkend = *k.punkt_liste[1];
  TPunkt& blatt = *k.punkt_liste[2];  // a block's point: only its block's lines follow it
  const double hx = hub.x(), hy = hub.y(), bx = blatt.x(), by = blatt.y();
  const auto hub_ziehen = [&] {
    hub.verschieben(hub.x() + 0.15, hub.y() - 0.1);
    nur_geaendertes_zeichnen nur_geaendertes;
    neuzeichnen();
  };
  const std::vector<leser> leser_tabelle = {
      {"nothing", [] {}},
      {"reduction", [] { bild_verkleinern(); }},
      {"whole read (exports)", [] { zeichen_bitmap_bereit(); }},
      {"print marks", [&] { druckmarken_zeichnen(l, true); }},
      {"blink",
       [&] {
         blinkpunkt().x = blinkend.x();
         blinkpunkt().y = blinkend.y();
         blinkpunkt().phase = true;
         blinkpunkt_markieren();
       }},
      {"rubber line",
       [&] {
         l.stift_setzen(0x0000FF, 4, stiftstil_durchgezogen, stiftmodus::nicht_xor);
         l.pinsel_setzen(0xFFFFFF);
         l.linie(40, 700, 900, 90);
         l.stift_modus_setzen(stiftmodus::kopieren);
         bild_verkleinern();
       }},
      {"drag step", hub_ziehen},
  };
  struct bilder {
    std::vector<QImage> klein;
    QImage gross;
    std::vector<std::size_t> seiten;
  };
  // Stage 0: the first sheet alone; 1: the scene's first whole picture; 2: a whole redraw
  // after a drag step that drew the whole picture; 3: the first whole picture, then a drag
  // of a block's point in partial redraws. Then the reader, and the whole bitmap.
  bool maler = false;
  const auto ablauf = [&](int stufe, const leser& r, bool leicht) {
    bilder b;
    const std::uint64_t gepuffert = l.gepufferte_bilder();
    hub.verschieben(hx, hy);
    blatt.verschieben(bx, by);
    zeichenflaeche().baender_im_puffer = leicht;
    zeichenflaeche().teil_hoechstens = 0;
    EXPECT_TRUE(zeichenflaeche_anlegen());
    // The reference is drawn on a bitmap filled beforehand, every picture on the bitmap.
    if (!leicht) zeichen_bitmap_bereit();
    const auto aufnehmen = [&] {
      b.klein.push_back(klein().copy());
      b.seiten.push_back(beruehrte_seiten());
    };
    koordinaten_zeichnen(0, true);
    aufnehmen();
    if (stufe >= 1) {
      neuzeichnen();
      aufnehmen();
    }
    if (stufe == 2) {
      hub_ziehen();
      neuzeichnen();
      aufnehmen();
    }
    if (stufe == 3) {
      zeichenflaeche().teil_hoechstens = 1.0;
      for (int z = 0; z < 3; ++z) {
        const std::uint64_t teilweise = neuzeichnen_zaehlung().teilweise;
        blatt.verschieben(blatt.x() + 0.1, blatt.y() + 0.05);
        {
          nur_geaendertes_zeichnen nur_geaendertes;
          neuzeichnen();
        }
        EXPECT_EQ(neuzeichnen_zaehlung().teilweise, teilweise + 1) << "move " << z;
        if (leicht && !maler) {
          EXPECT_GT(neuzeichnen_zaehlung().letzte_im_puffer, 0u) << "move " << z;
        }
        aufnehmen();
      }
      zeichenflaeche().teil_hoechstens = 0;
    }
    // Every picture so far went to the screen through the band buffers (where the canvas
    // draws the shapes itself; the painter's may fall back to the bitmap).
    const std::uint64_t bilder_bisher = stufe == 0 ? 1 : stufe == 2 ? 4 : 2;
    if (!leicht) {
      EXPECT_EQ(l.gepufferte_bilder(), gepuffert);
    } else if (!maler) {
      EXPECT_EQ(l.gepufferte_bilder() - gepuffert, bilder_bisher);
    }
    r.lesen();
    b.klein.push_back(klein().copy());
    zeichen_bitmap_bereit();
    b.gross = gross().copy();
    zeichenflaeche().baender_im_puffer = true;
    return b;
  };
  for (const bool m : {false, true}) {
    maler = m;
    l.eigenes_raster_setzen(!maler);
    for (int stufe = 0; stufe <= 3; ++stufe) {
      for (const leser& r : leser_tabelle) {
        SCOPED_TRACE(::testing::Message() << (maler ? "painter" : "own rasteriser") << ", stage "
                                          << stufe << ", then " << r.name);
        const bilder leicht = ablauf(stufe, r, true);
        const bilder voll = ablauf(stufe, r, false);
        ASSERT_EQ(leicht.klein.size(), voll.klein.size());
        for (std::size_t i = 0; i < voll.klein.size(); ++i)
          EXPECT_TRUE(leicht.klein[i] == voll.klein[i]) << "screen " << i;
        EXPECT_TRUE(leicht.gross == voll.gross);
        // Until the reader, nothing touched a page of the drawing bitmap.
        for (std::size_t i = 0; i < leicht.seiten.size() && !maler; ++i)
          EXPECT_EQ(leicht.seiten[i], 0u) << "screen " << i;
        EXPECT_GT(voll.seiten.front(), 0u);
      }
    }
  }
  l.eigenes_raster_setzen(true);
}

// Whatever drew on the bitmap outside a redraw (the blinking point, a rubber line) makes
// the next drag step draw the whole picture; so does a redraw with nothing to compare.
TEST_F(Teilweise, FremdesZeichnenErzwingtDasGanzeBild) {
  zeichenflaeche().teil_hoechstens = 1.0;
  const std::string p = punkt_dazu(1, 1);
  neuzeichnen();
  const neuzeichnen_zaehler vorher = neuzeichnen_zaehlung();
  zeichen_leinwand().stift_setzen(0x0000FF, 4);
  zeichen_leinwand().linie(10, 10, 300, 300);
  {
    nur_geaendertes_zeichnen nur_geaendertes;
    neuzeichnen();
  }
  EXPECT_EQ(neuzeichnen_zaehlung().ganz, vorher.ganz + 1);
  zeichen_bitmap_bereit();
  const QImage ganz = gross().copy();
  neuzeichnen();
  EXPECT_TRUE(gross() == ganz);
  // Nothing moved: nothing is drawn, and the picture is presented again.
  const int darstellungen = fenster.darstellungen;
  {
    nur_geaendertes_zeichnen nur_geaendertes;
    neuzeichnen();
  }
  EXPECT_EQ(neuzeichnen_zaehlung().unveraendert, vorher.unveraendert + 1);
  EXPECT_EQ(fenster.darstellungen, darstellungen + 1);
}

// A step that changes most of the tiles draws the whole picture at the default bound; one
// that moves a diagonal line across the drawing only the line's band.
TEST_F(Teilweise, GrosseAenderungZeichnetGanz) {
  const std::string a = punkt_dazu(-4, -3), b = punkt_dazu(4, 3);
  strecke_dazu(a, b);
  neuzeichnen();
  const std::uint64_t teilweise = neuzeichnen_zaehlung().teilweise;
  konstruktion().punkt_liste.front()->verschieben(-4, -2.8);
  {
    nur_geaendertes_zeichnen nur_geaendertes;
    neuzeichnen();
  }
  EXPECT_EQ(neuzeichnen_zaehlung().teilweise, teilweise + 1);
  const std::size_t band = neuzeichnen_zaehlung().letzte_kacheln;
  EXPECT_GT(band, 12u);
  EXPECT_LT(band, 16u * 12u / 3);
  // A hub with segments to every side.
  for (int i = 0; i < 24; ++i)
    strecke_dazu(a, punkt_dazu(4.5 * std::cos(i * 0.26), 3.5 * std::sin(i * 0.26)));
  neuzeichnen();
  const neuzeichnen_zaehler vorher = neuzeichnen_zaehlung();
  konstruktion().punkt_liste.front()->verschieben(-4, 3.2);
  {
    nur_geaendertes_zeichnen nur_geaendertes;
    neuzeichnen();
  }
  EXPECT_EQ(neuzeichnen_zaehlung().ganz, vorher.ganz + 1);
  EXPECT_EQ(neuzeichnen_zaehlung().teilweise, vorher.teilweise);
}

// A drag step's walk of its changed tiles looks only at the calls filed under them: points
// far along the same rows as the dragged one add nothing to it, however many they are.
TEST_F(Teilweise, WegDerKachelnSiehtNurIhreAufrufe) {
  zeichenflaeche().teil_hoechstens = 1.0;
  std::vector<std::size_t> gepruefte;
  for (const int weitere : {8, 40}) {
    konstruktion().zuruecksetzen();
    punkt_dazu(-4.5, 0.5, false);
    punkt_dazu(-4.5, 2.0);
    strecke_dazu(punkt_dazu(-4.2, -0.5, false), punkt_dazu(-4.2, 1.5, false));
    for (int i = 0; i < weitere; ++i) punkt_dazu(-1.0 + 5.5 * i / weitere, 0.5 + 0.01 * i, false);
    neuzeichnen();
    const std::uint64_t teilweise = neuzeichnen_zaehlung().teilweise;
    for (int z = 0; z < 2; ++z) {
      konstruktion().punkt_liste.front()->verschieben(-4.45 + 0.02 * z, 0.52);
      nur_geaendertes_zeichnen nur_geaendertes;
      neuzeichnen();
    }
    ASSERT_EQ(neuzeichnen_zaehlung().teilweise, teilweise + 2);
    gepruefte.push_back(neuzeichnen_zaehlung().letzte_gepruefte);
    // The same pixels as a whole redraw.
    const QImage teil_gross = gross().copy();
    neuzeichnen();
    EXPECT_TRUE(gross() == teil_gross) << weitere << " further points";
  }
  EXPECT_GT(gepruefte[0], 0u);
  EXPECT_EQ(gepruefte[1], gepruefte[0]);
}

// One object's old and new calls: calls that stay and keep their order leave their tiles
// alone; a call that comes, goes or changes marks the tiles of its shape (a line's band,
// not its box); calls in another order mark everything of both.
TEST(GeaenderteKacheln, PaarungUndOrdnung) {
  QImage bild(1024, 768, QImage::Format_RGB32);
  leinwand l;
  l.bitmap_setzen(&bild);
  leinwand::protokoll p;
  l.protokoll_beginnen(&p, leinwand::protokollart::nur_eintragen);
  l.stift_setzen(0, 4);
  const auto linie = [&](double x1, double y1, double x2, double y2) {
    const auto anfang = static_cast<std::uint32_t>(p.eintraege.size());
    l.linie(x1, y1, x2, y2);
    return anfang;
  };
  // Old: A, B, C; new: A, B, D (C moved), then B and A swapped.
  const std::uint32_t alt = linie(10, 10, 1000, 10);
  linie(10, 700, 1000, 20);
  linie(140, 280, 150, 290);
  const std::uint32_t neu = linie(10, 10, 1000, 10);
  linie(10, 700, 1000, 20);
  linie(800, 600, 820, 620);
  const std::uint32_t getauscht = linie(10, 700, 1000, 20);
  linie(10, 10, 1000, 10);
  linie(140, 280, 150, 290);
  l.protokoll_beenden();
  l.bitmap_setzen(nullptr);

  kachelmaske m;
  m.anlegen(1024, 768);
  geaenderte_kacheln(l, p, alt, 3, alt, 3, m);
  EXPECT_TRUE(m.leer());
  geaenderte_kacheln(l, p, alt, 3, neu, 3, m);
  // The old and the new short line's tiles, nothing of the two long ones elsewhere.
  EXPECT_EQ(m.anzahl(), 2u);
  EXPECT_TRUE(m.gesetzt(140 / 64, 280 / 64));
  EXPECT_TRUE(m.gesetzt(800 / 64, 600 / 64));
  m.leeren();
  geaenderte_kacheln(l, p, alt, 3, getauscht, 3, m);
  // Every call of both: the top row, and below it the diagonal's band only.
  for (int z = 0; z < m.zeilen(); ++z) {
    int n = 0;
    for (int k = 0; k < m.spalten(); ++k) n += m.gesetzt(k, z);
    EXPECT_GT(n, 0) << "tile row " << z;
    if (z > 0) {
      EXPECT_LT(n, m.spalten() / 2) << "tile row " << z;
    }
  }
}

// The comparison of every drag step keeps its memory: one object's calls are compared
// again and again without an allocation after the first.
TEST(GeaenderteKacheln, VergleichBehaeltSeinenSpeicher) {
  leinwand l;
  leinwand::protokoll p;
  p.zustand_nummer(l.zustand());
  for (std::uint64_t i = 0; i < 2 * 40000; ++i) {
    leinwand::protokolleintrag e;
    e.kennung = i < 40000 ? i * 7919 % 40009 : (i % 3 == 0 ? (std::uint64_t{1} << 40) + i : (i - 40000) * 7919 % 40009);
    e.art = leinwand::aufrufart::pixel;
    const int oben = static_cast<int>(i % 700);
    e.links = 5, e.rechts = 6, e.oben = oben, e.unten = oben + 1;
    e.werte = static_cast<std::uint32_t>(p.werte.size());
    e.anzahl = 3;
    p.werte.insert(p.werte.end(), {5.0, static_cast<double>(oben), 0.0});
    p.eintraege.push_back(e);
  }
  kachelmaske m;
  m.anlegen(1024, 768);
  geaenderte_kacheln(l, p, 0, 40000, 40000, 40000, m);
  EXPECT_FALSE(m.leer());
  const long vorher = anforderungen_bisher();
  for (int schritt = 0; schritt < 3; ++schritt) {
    geaenderte_kacheln(l, p, 40000, 40000, 0, 40000, m);
    geaenderte_kacheln(l, p, 0, 40000, 40000, 30000, m);
  }
  EXPECT_EQ(anforderungen_bisher(), vorher);
}

// Every public drawing call, drawn once with the state it met and once after a change of
// one piece of that state, in the middle of other calls: the old picture drawn again in
// the tiles the journal marks (each marked tile cleared and every call that touches it
// drawn again in order) is the new picture drawn whole. A piece of state the fingerprint
// missed would leave the tiles unmarked, a box too small for the pen would leave pixels
// of the old call behind.
TEST(TeilweiseJeAufruf, GleichDemGanzenBildNachJederZustandsaenderung) {
  using aufruf = void (*)(leinwand&);
  const std::pair<const char*, aufruf> aufrufe[] = {
      {"linie", [](leinwand& l) { l.linie(100, 90, 420, 330); }},
      {"linienzug",
       [](leinwand& l) {
         const QPointF p[] = {{60, 400}, {300, 430}, {330, 610}, {200, 700}};
         l.linienzug(p);
       }},
      {"rechteck", [](leinwand& l) { l.rechteck(500, 100, 700, 250); }},
      {"rechteck_umriss", [](leinwand& l) { l.rechteck_umriss(520, 300, 700, 420); }},
      {"rechteck_fuellen", [](leinwand& l) { l.rechteck_fuellen(100, 500, 250, 650); }},
      {"ellipse (Kreis)", [](leinwand& l) { l.ellipse(600, 450, 760, 610); }},
      {"ellipse", [](leinwand& l) { l.ellipse(300, 150, 500, 250); }},
      {"ellipse (Symbol)", [](leinwand& l) { l.ellipse(880, 40, 896, 56); }},
      {"vieleck",
       [](leinwand& l) {
         const QPoint p[] = {{800, 100}, {950, 150}, {880, 300}};
         l.vieleck(p);
       }},
      {"bogen", [](leinwand& l) { l.bogen(750, 500, 950, 700, 950, 600, 850, 500); }},
      {"pixel_setzen", [](leinwand& l) { l.pixel_setzen(130, 130, 0x0000FF); }},
      {"text_ausgeben", [](leinwand& l) { l.text_ausgeben(400, 600, "Abc gy"); }},
  };
  const std::pair<const char*, aufruf> aenderungen[] = {
      {"keine", [](leinwand&) {}},
      {"Stiftfarbe", [](leinwand& l) { l.stift_farbe_setzen(0x0000FF); }},
      {"breiter Stift", [](leinwand& l) { l.stift_breite_setzen(24); }},
      {"ungerade Breite", [](leinwand& l) { l.stift_breite_setzen(7); }},
      {"Stiftstil", [](leinwand& l) { l.stift_stil_setzen(stiftstil_strichpunkt); }},
      {"nicht xor", [](leinwand& l) { l.stift_modus_setzen(stiftmodus::nicht_xor); }},
      {"Pinselfarbe", [](leinwand& l) { l.pinsel_setzen(0x00C000); }},
      {"leerer Pinsel", [](leinwand& l) { l.pinsel_leeren(); }},
      {"Schriftname", [](leinwand& l) { l.schrift_name_setzen("Courier New"); }},
      {"Schriftgroesse", [](leinwand& l) { l.schrift_groesse_setzen(44); }},
      {"Schriftfarbe", [](leinwand& l) { l.schrift_farbe_setzen(0xFF0000); }},
      {"Schriftstil", [](leinwand& l) { l.schrift_stil_setzen(true, true, true); }},
      {"ohne eigenes Raster", [](leinwand& l) { l.eigenes_raster_setzen(false); }},
      {"ohne Textvorrat", [](leinwand& l) { l.text_vorrat_setzen(false); }},
  };
  constexpr std::uint32_t weiss = 0xFFFFFFFFu;
  // The same state before every call, whatever the one before left.
  const auto grundzustand = [](leinwand& l) {
    leinwand::malzustand z;
    z.stift_farbe = 0x404040;
    z.pinsel_farbe = 0xFFC0C0;
    z.schrift.name = "Arial";
    z.schrift.groesse = 20;
    l.zustand_setzen(z);
  };
  // Two lines across everything, the call, and a circle and a text over it.
  const auto umgebung = [&](leinwand& l, bool davor) {
    grundzustand(l);
    if (davor) {
      l.linie(0, 0, 1024, 768);
      l.linie(0, 700, 1024, 60);
    } else {
      l.ellipse(380, 260, 640, 520);
      l.text_ausgeben(560, 180, "Wx");
    }
  };
  for (const auto& [aufrufname, zeichnen] : aufrufe) {
    for (const auto& [aenderung, aendern] : aenderungen) {
      SCOPED_TRACE(::testing::Message() << aufrufname << " after " << aenderung);
      QImage alt(1024, 768, QImage::Format_RGB32), ganz(1024, 768, QImage::Format_RGB32);
      alt.fill(weiss);
      ganz.fill(weiss);
      leinwand l;
      leinwand::protokoll p;
      // The old picture with its journal: before, the call, after.
      l.bitmap_setzen(&alt);
      l.protokoll_beginnen(&p, leinwand::protokollart::mitschreiben);
      umgebung(l, true);
      const auto alt_anfang = static_cast<std::uint32_t>(p.eintraege.size());
      grundzustand(l);
      zeichnen(l);
      const auto alt_anzahl = static_cast<std::uint32_t>(p.eintraege.size()) - alt_anfang;
      umgebung(l, false);
      const auto ende = static_cast<std::uint32_t>(p.eintraege.size());
      // The call again after the change, entered only.
      l.protokoll_beginnen(&p, leinwand::protokollart::nur_eintragen);
      const auto neu_anfang = static_cast<std::uint32_t>(p.eintraege.size());
      grundzustand(l);
      aendern(l);
      zeichnen(l);
      const auto neu_anzahl = static_cast<std::uint32_t>(p.eintraege.size()) - neu_anfang;
      l.protokoll_beenden();
      // The new picture's calls in order: the old ones with the call's replaced.
      std::vector<std::uint32_t> neu;
      for (std::uint32_t i = 0; i < ende; ++i) {
        if (i == alt_anfang)
          for (std::uint32_t k = 0; k < neu_anzahl; ++k) neu.push_back(neu_anfang + k);
        if (i < alt_anfang || i >= alt_anfang + alt_anzahl) neu.push_back(i);
      }
      kachelmaske maske;
      maske.anlegen(alt.width(), alt.height());
      geaenderte_kacheln(l, p, alt_anfang, alt_anzahl, neu_anfang, neu_anzahl, maske);
      for (int z = 0; z < maske.zeilen(); ++z) {
        for (int s = 0; s < maske.spalten(); ++s) {
          if (!maske.gesetzt(s, z)) continue;
          const QRect kachel(s * 64, z * 64, 64, 64);
          l.bereich_beschraenken(kachel);
          const QRect r = l.bereich();
          for (int y = r.top(); y < r.top() + r.height(); ++y)
            std::fill_n(reinterpret_cast<QRgb*>(alt.scanLine(y)) + r.left(), r.width(), weiss);
          for (const std::uint32_t i : neu)
            if (l.beruehrt(p, i, l.bereich())) l.nachzeichnen(p, i);
          l.bereich_freigeben();
        }
      }
      l.bitmap_setzen(nullptr);
      // The new picture whole, on a canvas of its own.
      leinwand g;
      g.bitmap_setzen(&ganz);
      umgebung(g, true);
      grundzustand(g);
      aendern(g);
      zeichnen(g);
      umgebung(g, false);
      g.bitmap_setzen(nullptr);
      int anders = 0;
      for (int y = 0; y < ganz.height(); ++y)
        for (int x = 0; x < ganz.width(); ++x) anders += alt.pixel(x, y) != ganz.pixel(x, y);
      EXPECT_EQ(anders, 0);
    }
  }
}

// The calls of a journal drawn tile by tile, as a partial redraw draws them: every tile that
// a call touches cleared first and drawn again with every call that touches it, in order.
void in_kacheln_zeichnen(leinwand& l, const leinwand::protokoll& p, QImage& bild,
                         const std::vector<QRect>& kacheln) {
  for (const QRect& kachel : kacheln) {
    l.bereich_beschraenken(kachel);
    const QRect r = l.bereich();
    for (int y = r.top(); y < r.top() + r.height(); ++y)
      std::fill_n(reinterpret_cast<QRgb*>(bild.scanLine(y)) + r.left(), r.width(), 0xFFFFFFFFu);
    for (std::uint32_t i = 0; i < p.eintraege.size(); ++i)
      if (l.beruehrt(p, i, r)) l.nachzeichnen(p, i);
  }
  l.bereich_freigeben();
}

// Lines of every kind and ellipses' outlines, worked out in the first tile each reaches and
// drawn from there in the others (the tiles in a shuffled order, and all of them a second
// time), give the picture drawn whole: thin and wide pens, every dash style, ends far beyond
// the bitmap (clipped, the dashes' phase carried), every slope, outlines of ellipses and
// dashed circles. Among them calls that draw otherwise (a circle's ring, a point's symbol,
// a painter's line of odd width, a pixel) and colours changing from call to call.
TEST(GemerkteFormen, InJedemRechteckGleichDemGanzenBild) {
  const auto malen = [](leinwand& l) {
    const int stile[] = {stiftstil_durchgezogen, stiftstil_strich, stiftstil_punkt,
                         stiftstil_strichpunkt, stiftstil_strichpunktpunkt};
    const int breiten[] = {2, 4, 8, 24};
    int n = 0;
    for (const int stil : stile)
      for (const int breite : breiten) {
        l.stift_setzen(static_cast<farbwert>(0x102030 * (n + 1) & 0xFFFFFF), breite, stil);
        const double d = n * 23.0;
        l.linie(-30000 + d, 40 + d, 30000, 700 - d);  // far ends on both sides
        l.linie(50 + d, -9000, 900 - d, 20000);        // steep
        l.linie(30 + d, 100 + d / 3, 990 - d, 120 + d / 2);  // nearly flat
        l.linie(700 + d / 2, 20, 700 + d / 2, 740);          // upright
        l.pinsel_leeren();
        l.ellipse(200 + d, 150 + d / 2, 640 + d, 420 + d / 3);
        if (stil != stiftstil_durchgezogen) l.ellipse(300, 200, 300 + 180 + d, 200 + 180 + d);
        l.pinsel_setzen(0xE0E0FF);
        ++n;
      }
    l.stift_setzen(0x0000FF, 4);
    l.pinsel_leeren();
    l.ellipse(600, 300, 900, 600);  // a ring
    l.pinsel_setzen(0x00FF00);
    l.ellipse(100, 600, 116, 616);  // a symbol
    l.stift_setzen(0xFF0000, 7);
    l.linie(0, 767, 1023, 0);  // the painter's
    l.pixel_setzen(512, 384, 0x00FFFF);
    l.stift_setzen(0x00FF00, 6);
    l.linie(0, 0, 1023, 767);
  };
  QImage ganz(1024, 768, QImage::Format_RGB32), teile(1024, 768, QImage::Format_RGB32);
  ganz.fill(0xFFFFFFFFu);
  teile.fill(0xFFFFFFFFu);
  leinwand g;
  g.bitmap_setzen(&ganz);
  malen(g);
  g.bitmap_setzen(nullptr);
  leinwand l;
  leinwand::protokoll p;
  l.bitmap_setzen(&teile);
  l.protokoll_beginnen(&p, leinwand::protokollart::nur_eintragen);
  malen(l);
  l.protokoll_beenden();
  std::vector<QRect> kacheln;
  for (int y = 0; y < 768; y += 64)
    for (int x = 0; x < 1024; x += 64) kacheln.emplace_back(x, y, 64, 64);
  std::shuffle(kacheln.begin(), kacheln.end(), std::mt19937(5));
  l.formen_merken(p);
  in_kacheln_zeichnen(l, p, teile, kacheln);
  EXPECT_EQ(test::pixel_verschieden(teile, ganz), 0) << "drawn once";
  in_kacheln_zeichnen(l, p, teile, kacheln);
  EXPECT_EQ(test::pixel_verschieden(teile, ganz), 0) << "drawn again";
  l.formen_vergessen();
  l.bitmap_setzen(nullptr);
}

// What was kept for one redraw is never drawn in the next, whose journal holds other calls
// at the same places: after its entries were replaced, after the view moved (every line
// elsewhere) and after the picture grew (every line clipped to the larger bitmap).
TEST(GemerkteFormen, GeltenNurFuerIhrBild) {
  struct fall {
    const char* name;
    QSize vorher, nachher;
    std::function<void(leinwand&, bool)> malen;  // the picture before (false) or after (true)
  };
  const auto linien = [](leinwand& l, double dx, double dy) {
    l.stift_setzen(0x202080, 4, stiftstil_strich);
    for (int k = 0; k < 12; ++k) l.linie(-500 + dx, 40 * k + dy, 1500 + dx, 60 * k + 100 + dy);
    l.pinsel_leeren();
    l.ellipse(100 + dx, 100 + dy, 500 + dx, 300 + dy);
  };
  const fall faelle[] = {
      {"entries replaced", {640, 480}, {640, 480},
       [](leinwand& l, bool nachher) {
         l.stift_setzen(nachher ? 0x00A000 : 0x0000A0, nachher ? 8 : 4);
         for (int k = 0; k < 10; ++k)
           l.linie(nachher ? 600 : 0, 45 * k, nachher ? 20 : 640, 470 - 45 * k);
       }},
      {"view moved", {640, 480}, {640, 480},
       [&](leinwand& l, bool nachher) { linien(l, nachher ? 37 : 0, nachher ? -21 : 0); }},
      {"picture grew", {300, 200}, {1024, 768},
       [&](leinwand& l, bool) { linien(l, 0, 0); }},
  };
  for (const fall& f : faelle) {
    SCOPED_TRACE(f.name);
    leinwand l;
    leinwand::protokoll p;
    std::array<QImage, 2> bilder;
    for (const bool nachher : {false, true}) {
      const QSize groesse = nachher ? f.nachher : f.vorher;
      QImage& bild = bilder[nachher];
      bild = QImage(groesse, QImage::Format_RGB32);
      bild.fill(0xFFFFFFFFu);
      // Each picture journalled anew, as a redraw of a new view or size does, and drawn in
      // its tiles.
      l.bitmap_setzen(&bild);
      p.leeren();
      l.protokoll_beginnen(&p, leinwand::protokollart::nur_eintragen);
      f.malen(l, nachher);
      l.protokoll_beenden();
      std::vector<QRect> kacheln;
      for (int y = 0; y < groesse.height(); y += 64)
        for (int x = 0; x < groesse.width(); x += 64) kacheln.emplace_back(x, y, 64, 64);
      l.formen_merken(p);
      in_kacheln_zeichnen(l, p, bild, kacheln);
      l.formen_vergessen();
      l.bitmap_setzen(nullptr);
    }
    QImage ganz(f.nachher, QImage::Format_RGB32);
    ganz.fill(0xFFFFFFFFu);
    leinwand g;
    g.bitmap_setzen(&ganz);
    f.malen(g, true);
    g.bitmap_setzen(nullptr);
    EXPECT_EQ(test::pixel_verschieden(bilder[1], ganz), 0);
  }
}

}  // namespace
}  // namespace zirko
