// zirko's angle display after a drag by hand: the value it holds is the one its lines give.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "x11_szenario.h"
#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;

// A chain that three sweeps in the kinds' order do not settle: the circle k01 about P03
// through P04 cuts the line g01 in S01; M01 halves S01 and P01 and so lies on g01; the
// line f01 at an angle to g01 goes through M01; the angle display W01 of g01 and f01 has
// its vertex where they meet, at M01. The circle comes after the intersection in the
// kinds' order, the midpoint before it, and f01 after the display. P04 is red and P05,
// which nothing depends on, lime, so that the scenario finds both on the screen.
const std::string kette =
    "ZIRKO_V1.2\r\n"
    "[Punkt]\r\nP01|P01|-3.000000|-1.000000|115|0|AUS|AUS|EIN|EIN|EIN|EIN|AUS|AUS|?|1.000000|"
    "0.000000|AUS|?|8|0|AUS|AUS|AUS|\r\n"
    "[Punkt]\r\nP02|P02|3.000000|-0.500000|115|0|AUS|AUS|EIN|EIN|EIN|EIN|AUS|AUS|?|1.000000|"
    "0.000000|AUS|?|8|0|AUS|AUS|AUS|\r\n"
    "[Punkt]\r\nP03|P03|0.500000|0.000000|115|0|AUS|AUS|EIN|EIN|EIN|EIN|AUS|AUS|?|1.000000|"
    "0.000000|AUS|?|8|0|AUS|AUS|AUS|\r\n"
    "[Punkt]\r\nP04|P04|0.500000|2.000000|115|255|AUS|AUS|EIN|EIN|EIN|EIN|AUS|AUS|?|1.000000|"
    "0.000000|AUS|?|8|0|AUS|AUS|AUS|\r\n"
    "[Punkt]\r\nP05|P05|-3.000000|3.000000|115|65280|AUS|AUS|EIN|EIN|EIN|EIN|AUS|AUS|?|1.000000|"
    "0.000000|AUS|?|8|0|AUS|AUS|AUS|\r\n"
    "[Gerade]\r\ng01|g01|P01|P02|-3.000000|-1.000000|3.000000|-0.500000|1|8388608|1|AUS|6.020797|"
    "0.083333|0.083141|EIN|EIN|EIN|AUS|8|0|AUS|AUS|AUS|\r\n"
    "[Kreis]\r\nk01|k01|P03|P04|0.500000|0.000000|0.500000|2.000000|1|8388608|1|AUS|2.000000|EIN|"
    "EIN|EIN|AUS|8|0|AUS|AUS|AUS|\r\n"
    "[Schnittpunkt]\r\nS01|S01|2.423446|-0.548046|k01|g01|5|8421504|AUS|AUS|EIN|EIN|EIN|EIN|AUS|"
    "AUS|?|1.000000|0.000000|43|AUS|8|0|AUS|AUS|AUS|\r\n"
    "[Schnittpunkt]\r\nS02|S02|-1.306205|-0.858850|k01|g01|5|8421504|AUS|AUS|EIN|EIN|EIN|EIN|AUS|"
    "AUS|?|1.000000|0.000000|43|AUS|8|0|AUS|AUS|AUS|\r\n"
    "[Mittelpunkt]\r\nM01|M01|-0.288277|-0.774023|S01|P01|114|8421504|AUS|AUS|EIN|EIN|EIN|EIN|AUS|"
    "8|0|AUS|AUS|AUS|\r\n"
    "[Winkelgerade]\r\nf01|f01|M01|g01|-0.288277|-0.774023|0.357665|-0.010637|0.785398|AUS|AUS|1|"
    "32768|1|AUS|AUS|1.181818|0.868539|EIN|EIN|EIN|8|0|AUS|AUS|AUS|\r\n"
    "[Winkelanzeige]\r\nW01|W01|?|g01|f01|0.418830|-0.066916|-0.288277|-0.774023|25|3|0.888088|"
    "-2.800783| 5.49778714378214E+0000|1.000000|AUS|AUS|1|12632256|1|16777215|0|8|AUS|AUS|AUS|"
    "AUS|1.000000|0.785398|EIN|EIN|AUS|AUS|EIN|EIN|\r\n";

// The fields of the record of `name` in a scene's lines.
std::vector<std::string> satz(const std::vector<std::string>& zeilen, const std::string& name) {
  for (const std::string& z : zeilen) {
    if (z.rfind(name + "|", 0) != 0) continue;
    std::vector<std::string> felder;
    std::size_t anfang = 0;
    for (std::size_t ende; (ende = z.find('|', anfang)) != std::string::npos; anfang = ende + 1)
      felder.push_back(z.substr(anfang, ende - anfang));
    return felder;
  }
  return {};
}

class zirko_winkelanzeige : public zirko_szenario_test {
 protected:
  // Drags the point of colour `farbe` by `weg` with the button held over 20 motions, and
  // releases it once the point is drawn at its new place.
  void punkt_ziehen(const fenster_info& f, QRgb farbe, QPoint weg) {
    bildschirm& b = schirm();
    const std::optional<QPoint> von = mitte_der_farbe(b.bild(f), farbe);
    ASSERT_TRUE(von) << "der Punkt ist nicht zu sehen";
    zeigen_auf(b, f, *von);
    b.maustaste(1, true);
    for (int i = 1; i <= 20; ++i) b.zeiger_bewegen(f.client.topLeft() + *von + weg * i / 20);
    b.warte_bis("der Punkt folgt der Hand", [&] {
      // A build with asserts ends at once when a drag step leaves a value the whole
      // recompute would not.
      if (!zirko->laeuft()) b.fehlschlag("zirko endete beim Ziehen:\n" + zirko->ausgabe());
      const std::optional<QPoint> jetzt = mitte_der_farbe(b.bild(f), farbe);
      return jetzt && (*jetzt - (*von + weg)).manhattanLength() <= 3;
    });
    b.maustaste(1, false);
    b.warte_bis_verarbeitet(f);
  }
};

// Dragging the circle's point moves the display's vertex three sweeps down the chain; then
// a point nothing depends on is dragged. The display then holds the vertex where its lines
// meet now, as a construction read afresh computes it, not a place from before.
TEST_F(zirko_winkelanzeige, nach_dem_ziehen_zeigt_die_anzeige_den_frischen_scheitel) {
  bildschirm& b = schirm();
  fs::create_directories(heim.daten_ordner());
  std::ofstream(heim.daten_ordner() / "zirko.psi", std::ios::binary) << kette;
  const fs::path szene = heim.pfad() / "gezogen.psd";

  const fenster_info f = starten();
  b.warte_bis("die Kette ist gezeichnet", [&] {
    const QImage bild = b.bild(f);
    return mitte_der_farbe(bild, qRgb(255, 0, 0)) && mitte_der_farbe(bild, qRgb(0, 255, 0));
  });
  b.bild_speichern(b.bild(f), "vorher");

  punkt_ziehen(f, qRgb(255, 0, 0), QPoint(70, 30));
  punkt_ziehen(f, qRgb(0, 255, 0), QPoint(40, 0));
  b.bild_speichern(b.warte_bis_ruhig(f), "nachher");

  const fenster_info dialog = szene_speichern_dialog(b, *zirko, f);
  b.text_tippen(dialog, szene.string() + "\n");
  b.warte_bis_fenster_weg(dialog);
  warte_auf_datei(b, szene);

  const std::vector<std::string> zeilen = datei_zeilen(szene);
  const std::vector<std::string> m = satz(zeilen, "M01");
  const std::vector<std::string> w = satz(zeilen, "W01");
  ASSERT_GE(m.size(), 4u) << datei_lesen(szene);
  ASSERT_GE(w.size(), 9u) << datei_lesen(szene);
  // The circle's point moved, so the vertex did: a drag that moved nothing shows nothing.
  EXPECT_GT(std::abs(std::stod(m[2]) + 0.288277), 1e-3) << "M01 hat sich nicht bewegt";
  // M01 (name, label, x, y) and the display's vertex (name, label, anchor, two lines, box
  // x and y, vertex x and y) as saved, to the file's six decimals.
  EXPECT_NEAR(std::stod(w[7]), std::stod(m[2]), 2e-6) << "Scheitel x der Winkelanzeige veraltet";
  EXPECT_NEAR(std::stod(w[8]), std::stod(m[3]), 2e-6) << "Scheitel y der Winkelanzeige veraltet";

  const programm_ende ende = zirko->beenden(f, [&] {
    const fenster_info frage = zirko->warte_auf_fenster("Programmende Zanvo Geometrie");
    b.klicken(frage, {frage.client.width() / 2 - 41, 72});
  });
  EXPECT_TRUE(ende.sauber()) << "zirko hat sich " << ende.text() << "\n" << zirko->ausgabe();
}

}  // namespace
