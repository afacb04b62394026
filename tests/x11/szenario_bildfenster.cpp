// A picture opened from the always-on-top info window comes up in front of it, and a click
// on the picture closes it.
#include "x11_szenario.h"

namespace {

using namespace x11_szenario;

class bildfenster_szenario : public szenario_test {};

TEST_F(bildfenster_szenario, kfx_autorbild_vor_dem_infofenster) {
  bildschirm& b = schirm();
  heimordner heim;
  programm kfx(b, "kfx", heim);
  suche haupt_suche;
  haupt_suche.titel = "Quizzano";
  haupt_suche.mindestgroesse = {470, 500};
  const fenster_info haupt = kfx.warte_auf_fenster(haupt_suche);
  b.warte_bis_aktiv(haupt);

  // A click on the main window's empty area opens the info window; one on its body the
  // picture.
  b.klicken(haupt, {60, 150});
  const fenster_info info = kfx.warte_auf_fenster("Info");
  b.warte_bis_aktiv(info);
  const QImage info_vorher = b.bild(info);
  b.klicken(info, {8, 228});
  const fenster_info bild = kfx.warte_auf_fenster("Autor");
  // Where the picture lies, the screen shows the picture, not the info window.
  b.warte_bis("das Bild liegt vor dem Infofenster", [&] {
    const QImage gesehen = b.bild(bild.client);
    const QRect im_info = bild.client.translated(-info.client.topLeft());
    return anteil_anders(gesehen, info_vorher.copy(im_info)) > 0.5;
  });
  b.klicken(bild, {bild.client.width() / 2, bild.client.height() / 2});
  b.warte_bis_fenster_weg(bild);
  // The info window is no longer blocked: its OK button closes it.
  b.klicken(info, {info.client.width() / 2, 210});  // its OK button
  b.warte_bis_fenster_weg(info);
}

}  // namespace
