#pragma once
// A 200 x 150 drawing bitmap over the world -4..4 by -3..3 (25 pixels per unit, origin at
// (100, 75)) for tests of objects drawing themselves: set up, looked at, taken down.
#include <QImage>

#include "geometry/einstellungen/einstellungen.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/zeichnen_grundformen.h"
#include "platform/gui/farben.h"

namespace zirko::test {

struct kleine_zeichenflaeche {
  // Other sizes: a bitmap of `breite` x `hoehe` over -xmax..xmax by -ymax..ymax.
  void anlegen(int breite = 200, int hoehe = 150, double xmax = 4, double ymax = 3) {
    einstellungen_zustand& e = einstellungen();
    e.welt_xmin = -xmax;
    e.welt_xmax = xmax;
    e.welt_ymin = -ymax;
    e.welt_ymax = ymax;
    ansicht() = ansicht_zustand{};
    ansicht().zeichen_bitmap_breite = breite;
    ansicht().zeichen_bitmap_hoehe = hoehe;
    transformation_berechnen();
    bild = QImage(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::white);
    zeichen_leinwand().bitmap_setzen(&bild);
    blinkpunkt().timer_starten = nullptr;
  }
  void abbauen() {
    zeichen_leinwand().bitmap_setzen(nullptr);
    ansicht() = ansicht_zustand{};
  }
  // A pixel of the colour `f` within 3 pixels of world (x, y).
  bool farbe_bei(double x, double y, farbwert f) const {
    const QRgb gesucht = farbe_als_qcolor(f).rgb();
    const int bx = bild_x(x), by = bild_y(y);
    for (int dy = -3; dy <= 3; ++dy)
      for (int dx = -3; dx <= 3; ++dx)
        if (bild.valid(bx + dx, by + dy) && bild.pixel(bx + dx, by + dy) == gesucht) return true;
    return false;
  }
  bool leer() const {
    for (int y = 0; y < bild.height(); ++y)
      for (int x = 0; x < bild.width(); ++x)
        if (bild.pixel(x, y) != 0xFFFFFFFF) return false;
    return true;
  }
  void leeren() { bild.fill(Qt::white); }

  QImage bild;
};

// How many pixels two pictures of one size differ in.
inline int pixel_verschieden(const QImage& a, const QImage& b) {
  int anders = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) anders += a.pixel(x, y) != b.pixel(x, y);
  return anders;
}

}  // namespace zirko::test
