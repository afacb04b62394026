// kfxminis as a child uses it: a training run, answers handed in with "=" and with Space.
#include <X11/keysym.h>

#include "trainer_fenster.h"

namespace {

using namespace x11_szenario;

const std::string titel = "QUIZZANO FOR KIDS";

// The settings window: the "+" kind button.
const QRect plus_knopf(10, 32, 58, 54);

class kfxminis_szenario : public szenario_test {
 protected:
  // No task of the range 0 ... 10 has this result: the answer is wrong for sure.
  void falsch_antworten(programm& p, const fenster_info& f, const std::function<void()>& abgeben) {
    bildschirm& b = schirm();
    b.text_tippen(f, "99");
    abgeben();
    const fenster_info rueckmeldung = p.warte_auf_fenster("FALSCH");
    b.klicken(rueckmeldung, {rueckmeldung.client.width() / 2, rueckmeldung.client.height() / 2});
    b.warte_bis_fenster_weg(rueckmeldung);
  }
};

TEST_F(kfxminis_szenario, training_mit_gleich_knopf_und_leertaste) {
  bildschirm& b = schirm();
  heimordner heim;
  programm kfxminis(b, "kfxminis", heim);
  const auto [f, e] = trainer_fenster(b, kfxminis, titel, {600, 600});

  // In the settings window: addition.
  const QImage vorher = b.bild(e);
  b.klicken(e, plus_knopf.center());
  b.warte_bis_bild_anders(e, plus_knopf, vorher);

  b.klicken(f, minis_ort::training);
  const QImage vor_dem_start = b.bild(f);
  b.klicken(f, minis_ort::start);
  // A task appears in the lane.
  b.warte_bis_bild_anders(f, QRect(130, 10, f.client.width() - 140, f.client.height() - 60),
                          vor_dem_start);
  b.readme_bild(f, "kfxminis");

  falsch_antworten(kfxminis, f, [&] { b.klicken(f, minis_ort::gleich); });
  falsch_antworten(kfxminis, f, [&] { b.taste(XK_space); });

  b.klicken(f, minis_ort::abbruch);
}

}  // namespace
