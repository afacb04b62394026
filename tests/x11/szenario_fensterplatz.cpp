// Window places as a user meets them under a window manager: a program closed and started
// again opens exactly where it was.
#include "x11_szenario.h"

namespace {

using namespace x11_szenario;

class fensterplatz_szenario : public szenario_test {};

// kalkulixo writes its place when it closes and takes it at the next start: three rounds of
// start, close, start, each time the same client area.
TEST_F(fensterplatz_szenario, kalkulixo_oeffnet_wo_es_geschlossen_wurde) {
  bildschirm& b = schirm();
  heimordner heim;
  std::optional<QRect> vorher;
  for (int runde = 0; runde < 4; ++runde) {
    programm kalkulixo(b, "kalkulixo", heim);
    fenster_info f = kalkulixo.warte_auf_fenster("Kalkulo II/XL2");
    b.warte_bis_aktiv(f);
    f = b.aktualisiert(f);
    if (vorher) {
      EXPECT_EQ(f.client, *vorher) << "round " << runde;
    }
    vorher = f.client;
    const programm_ende ende = kalkulixo.beenden(f);
    ASSERT_TRUE(ende.sauber()) << "kalkulixo hat sich " << ende.text() << "\n" << kalkulixo.ausgabe();
  }
}

// The trainer's settings window stands beside the main window at the same top, the
// calculator 240 pixels lower: frames and client areas alike.
TEST_F(fensterplatz_szenario, kfx_seitenfenster_oben_buendig) {
  bildschirm& b = schirm();
  heimordner heim;
  programm kfx(b, "kfx", heim);
  suche haupt_suche;
  haupt_suche.titel = "Quizzano";
  haupt_suche.mindestgroesse = {470, 500};
  const fenster_info haupt = b.aktualisiert(kfx.warte_auf_fenster(haupt_suche));
  suche einstellungen_suche;
  einstellungen_suche.titel = "Quizzano";
  einstellungen_suche.ausser = {haupt.id};
  fenster_info einstellungen = kfx.warte_auf_fenster(einstellungen_suche);
  const auto rechteck = [](const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) +
           "x" + std::to_string(r.height());
  };
  SCOPED_TRACE("main frame " + rechteck(haupt.rahmen) + " client " + rechteck(haupt.client) +
               ", settings frame " + rechteck(einstellungen.rahmen) + " client " +
               rechteck(einstellungen.client));
  b.warte_bis("Einstellungen oben b\u00fcndig mit dem Hauptfenster", [&] {
    einstellungen = b.aktualisiert(einstellungen);
    return einstellungen.rahmen.top() == b.aktualisiert(haupt).rahmen.top();
  }, dauer(3000));
  EXPECT_EQ(einstellungen.client.top(), b.aktualisiert(haupt).client.top());
  EXPECT_EQ(einstellungen.client.right() + 1 + 8, b.aktualisiert(haupt).client.left());
}

}  // namespace
