#pragma once
// A drawing surface for every test: a small injected screen (256 x 192 screen bitmap,
// 1024 x 768 drawing bitmap), the default settings, an empty construction, and a main
// window stand-in that records what the redraw asks of it.
#include <gtest/gtest.h>

#include <QImage>
#include <QPoint>
#include <QSize>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/zeichnen_grundformen.h"
#include "platform/gui/bildschirm.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

namespace zirko::test {

// Records the calls of the redraw; scroll bars and paint-box size are set by the test.
struct aufnahme_fenster : zeichenflaeche_fenster {
  int hpos = 0, hmax = 0, vpos = 0, vmax = 0;
  QSize groesse{256, 192};
  int darstellungen = 0;
  QPoint letzte_quelle{-1, -1};
  const QImage* letztes_bild = nullptr;
  std::map<int, std::string> felder;
  int weiss = 0;

  int hor_position() const override { return hpos; }
  int hor_maximum() const override { return hmax; }
  int vert_position() const override { return vpos; }
  int vert_maximum() const override { return vmax; }
  QSize malflaeche_groesse() const override { return groesse; }
  void darstellen(const QImage& bild, QPoint quelle) override {
    ++darstellungen;
    letztes_bild = &bild;
    letzte_quelle = quelle;
  }
  void statusfeld_setzen(int feld, std::string_view text) override {
    felder[feld] = std::string(text);
  }
  void hintergrund_weiss() override { ++weiss; }
};

class Zeichenflaeche : public Konstruktion {
 protected:
  static constexpr int schirm_b = 256, schirm_h = 192;

  void SetUp() override {
    Konstruktion::SetUp();
    standardwerte(bildschirm_mass{});
    ansicht() = ansicht_zustand{};
    blinkpunkt().timer_starten = nullptr;
    bildschirm_groesse_setzen(QSize(schirm_b + 56, schirm_h + 122));
    ASSERT_TRUE(zeichenflaeche_anlegen());
    // The tests draw on the bitmap directly, not only through the erase that waits for
    // its first touch.
    zeichen_bitmap_bereit();
    zeichenflaeche().fenster = &fenster;
  }
  void TearDown() override {
    zeichenflaeche().fenster = nullptr;
    zeichenflaeche().faeden = 0;
    zeichenflaeche().teil_hoechstens = zeichenflaeche_zustand{}.teil_hoechstens;
    zeichenflaeche().dicht_ab = zeichenflaeche_zustand{}.dicht_ab;
    zeichenflaeche().baender_im_puffer = zeichenflaeche_zustand{}.baender_im_puffer;
    zeichenflaeche_freigeben();
    bildschirm_groesse_setzen(std::nullopt);
    ansicht() = ansicht_zustand{};
    Konstruktion::TearDown();
  }

  // The world window; the next drawing recomputes the view from it.
  static void fenster_setzen(double xmin, double xmax, double ymin, double ymax) {
    einstellungen_zustand& e = einstellungen();
    e.welt_xmin = xmin;
    e.welt_xmax = xmax;
    e.welt_ymin = ymin;
    e.welt_ymax = ymax;
    transformation_berechnen();
  }

  static const QImage& gross() { return zeichenflaeche().zeichen_bitmap; }
  static const QImage& klein() { return zeichenflaeche().schirm_bitmap; }
  // The colour of a drawing-bitmap pixel as 0x00BBGGRR, like the settings hold colours.
  static farbwert farbe_bei(const QImage& bild, int x, int y) {
    const QRgb p = bild.pixel(x, y);
    return static_cast<farbwert>(qRed(p)) | static_cast<farbwert>(qGreen(p)) << 8 |
           static_cast<farbwert>(qBlue(p)) << 16;
  }
  // Any pixel of colour `f` within `r` pixels of (x, y).
  static bool farbe_nahe(const QImage& bild, int x, int y, farbwert f, int r = 2) {
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (bild.valid(x + dx, y + dy) && farbe_bei(bild, x + dx, y + dy) == f) return true;
    return false;
  }

  aufnahme_fenster fenster;
};

}  // namespace zirko::test
