// zirko's blinking point beside a drag: what the blink paints on the picture outside a
// redraw must look the same whether the picture was last drawn in part (a drag step) or
// whole (the release's redraw).
//
// A point blinks only while a tool waits for its second pick, and then no point can be
// dragged; a scene file cannot hold the blinking shape either. The scenario therefore
// starts zirko with ZIRKO_TEST_BLINKPUNKT, which gives the named point of the start scene
// the blinking shape, as a tool's first pick does.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;

std::string zahl(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6f", v);
  return text;
}

std::string punkt(int nummer, double x, double y, unsigned farbe) {
  const std::string name = std::string(nummer < 10 ? "P0" : "P") + std::to_string(nummer);
  return "[Punkt]\r\n" + name + "|" + name + "|" + zahl(x) + "|" + zahl(y) + "|114|" +
         std::to_string(farbe) +
         "|AUS|AUS|EIN|EIN|EIN|EIN|AUS|AUS|?|1.000000|0.000000|AUS|?|8|0|AUS|AUS|AUS|\r\n";
}

// The blinking point P01 at the origin, a thick segment just above it, a thick dash-dot
// circle just left of it, the point to drag (P06, pure green, below left, its drag far
// from the marker) and one more point, so that the picture's last object is not the
// dragged one.
std::string szene() {
  std::string text = "ZIRKO_V1.2\r\n";
  text += punkt(1, 0, 0, 255);
  text += punkt(2, -3, 0.03, 255);
  text += punkt(3, 3, 0.03, 255);
  text += punkt(4, 2, 0, 255);
  text += punkt(5, 0.03, 0, 255);
  text += punkt(6, -2.5, -2, 0x00FF00);
  text += punkt(7, 4, 3, 255);
  text += "[Strecke]\r\ns01|s01|P02|P03|-3.000000|0.030000|3.000000|0.030000|1|0|5|AUS|"
          "6.000000|0.000000|0.000000|EIN|EIN|EIN|AUS|8|0|AUS|AUS|AUS|\r\n";
  text += "[Kreis]\r\nk01|k01|P04|P05|2.000000|0.000000|0.030000|0.000000|4|0|5|AUS|"
          "1.970000|EIN|EIN|EIN|AUS|8|0|AUS|AUS|AUS|\r\n";
  return text;
}

// The box of the pixels in which two pictures differ (empty when none).
QRect unterschied(const QImage& a, const QImage& b) {
  QRect r;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x)
      if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
  return r;
}

int anders(const QImage& a, const QImage& b) {
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

class zirko_blinken : public zirko_szenario_test {
 protected:
  // The box round the marker as the next `ticks` blinks leave it, one picture a blink:
  // the last two show the marker on and off.
  std::pair<QImage, QImage> blinkbilder(const fenster_info& f, const QRect& kasten,
                                        int ticks = 3) {
    std::vector<QImage> bilder{schirm().bild(f).copy(kasten)};
    for (int i = 0; i < ticks; ++i)
      bilder.push_back(schirm().warte_bis_bild_anders(f, kasten, bilder.back(), standard_frist,
                                                      "der Punkt blinkt"));
    return {bilder[ticks - 1], bilder[ticks]};
  }
};

// Drag a point near the blinking one and hold, then let go: in the box round the marker
// the blinks show the same pixels after the drag's steps as after the release's whole
// redraw.
TEST_F(zirko_blinken, ein_zug_neben_dem_blinkpunkt_laesst_die_pixel_des_ganzen_bildes) {
  bildschirm& b = schirm();
  const fs::path datei = heim.pfad() / "blinken.psd";
  std::ofstream(datei, std::ios::binary) << szene();
  zirko = std::make_unique<programm>(b, "zirko", heim, std::vector<std::string>{datei.string()},
                                     std::vector<std::pair<std::string, std::string>>{
                                         {"ZIRKO_TEST_BLINKPUNKT", "P01"}});
  const fenster_info f = zirko_hauptfenster(b, *zirko);

  // The marker: the only part of the picture that changes by itself.
  QRect marke;
  QImage bild = b.bild(f);
  b.warte_bis("der Blinkpunkt zeigt sich", [&] {
    const QImage jetzt = b.bild(f);
    const QRect r = unterschied(bild, jetzt);
    bild = jetzt;
    if (r.isEmpty() || r.width() > 40 || r.height() > 40) return false;
    marke = r;
    return true;
  });
  const QRect kasten = marke.adjusted(-4, -4, 4, 4);
  const std::optional<QPoint> gruen = mitte_der_farbe(bild, qRgb(0, 255, 0));
  ASSERT_TRUE(gruen) << "der grüne Punkt ist nicht zu sehen";
  const QPoint von = *gruen;
  ASSERT_FALSE(kasten.contains(von));

  // Press on the green point and drag it to the left and down, away from the marker; hold.
  zeigen_auf(b, f, von);
  b.maustaste(1, true);
  QPoint nach = von;
  for (int i = 1; i <= 8; ++i) {
    nach = von + QPoint(-4 * i, 2 * i);
    const QImage vor_dem_schritt = b.bild(f);
    b.zeiger_bewegen(f.client.topLeft() + nach);
    b.warte_bis_bild_anders(f, QRect(nach - QPoint(12, 12), QSize(25, 25)), vor_dem_schritt,
                            standard_frist, "der Punkt folgt dem Zeiger");
  }
  b.warte_bis_verarbeitet(f);
  const auto gehalten = blinkbilder(f, kasten);
  b.bild_speichern(b.bild(f), "gehalten");

  b.maustaste(1, false);
  b.warte_bis_verarbeitet(f);
  const auto losgelassen = blinkbilder(f, kasten);
  b.bild_speichern(b.bild(f), "losgelassen");

  // The same two pictures, in either order of the phases.
  const bool gleich = (gehalten.first == losgelassen.first &&
                       gehalten.second == losgelassen.second) ||
                      (gehalten.first == losgelassen.second &&
                       gehalten.second == losgelassen.first);
  if (!gleich) {
    b.bild_speichern(gehalten.first, "gehalten_1");
    b.bild_speichern(gehalten.second, "gehalten_2");
    b.bild_speichern(losgelassen.first, "losgelassen_1");
    b.bild_speichern(losgelassen.second, "losgelassen_2");
  }
  EXPECT_TRUE(gleich) << "im Kasten um die Marke weichen ab: "
                      << std::min(anders(gehalten.first, losgelassen.first) +
                                      anders(gehalten.second, losgelassen.second),
                                  anders(gehalten.first, losgelassen.second) +
                                      anders(gehalten.second, losgelassen.first))
                      << " Pixel";
  // The blink shows two different pictures.
  EXPECT_NE(losgelassen.first, losgelassen.second);
}

}  // namespace
