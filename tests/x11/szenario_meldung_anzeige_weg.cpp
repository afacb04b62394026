// The display going away while the end's own notice is open: the end writes every file
// before it shows a notice, so the notice may die with the display and nothing is lost;
// the program then ends with status 0.
#include <filesystem>
#include <fstream>
#include <string>

#include "konstruktion_marken.h"
#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;

// zirko holds a construction and the user made its window smaller; meanwhile a
// "zirko.ini" that does not read appeared in its data folder. The end moves that file
// aside before it writes the settings and tells so; the X server dies under that notice.
// The construction is in "zirko.psi" all the same.
TEST(meldung_anzeige_weg, notiz_beim_ende_verliert_nichts) {
  bildschirm b;
  heimordner heim;
  const fs::path szene = heim.pfad() / "drei.psd";
  std::ofstream(szene, std::ios::binary) << punkt_szene(310, 3);
  programm zirko(b, "zirko", heim, {szene.string()});
  fenster_info f = zirko_hauptfenster(b, zirko);
  const QSize neu = f.client.size() - QSize(120, 80);
  b.groesse_anfordern(f, neu);
  b.warte_bis("das Fenster ist kleiner", [&] { return b.aktualisiert(f).client.size() == neu; });
  b.warte_bis_verarbeitet(f);
  f = b.aktualisiert(f);
  fs::create_directories(heim.daten_ordner());
  std::ofstream(heim.daten_ordner() / "zirko.ini", std::ios::binary) << "kein zirko\r\n";

  b.schliessen_anfordern(f);
  const fenster_info frage = zirko.warte_auf_fenster("Programmende Zanvo Geometrie");
  b.klicken(frage, {frage.client.width() / 2 - 41, 72});
  b.warte_bis_fenster_weg(frage);
  suche notiz;
  notiz.pid = zirko.pid();
  notiz.titel = "Datei-Lesefehler";
  b.warte_auf_fenster(notiz);
  b.server_beenden();

  const programm_ende ende = zirko.warte_auf_ende();
  EXPECT_TRUE(ende.sauber()) << "zirko hat sich " << ende.text() << "\n" << zirko.ausgabe();
  EXPECT_NE(zirko.ausgabe().find("nicht lesbar"), std::string::npos) << zirko.ausgabe();
  EXPECT_EQ(punkte_mit_marke(datei_lesen(heim.daten_ordner() / "zirko.psi"), 310), 3)
      << zirko.ausgabe();
}

}  // namespace
