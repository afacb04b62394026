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

}  // namespace
