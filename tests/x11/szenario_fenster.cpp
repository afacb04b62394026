// Windows as a user meets them under a window manager: a program closed and started again
// opens exactly where it was, side windows stand where they belong, and a picture opened
// from an always-on-top window comes up in front of it.
#include "trainer_fenster.h"

namespace {

using namespace x11_szenario;

class fenster_szenario : public szenario_test {
 protected:
  // kfx's main window (its settings window shares the title but is smaller).
  fenster_info kfx_hauptfenster(programm& kfx) {
    return trainer_fenster(schirm(), kfx, "Quizzano", {470, 500}).first;
  }
};

// kalkulixo writes its place when it closes and takes it at the next start: three rounds of
// start, close, start, each time the same client area.
TEST_F(fenster_szenario, kalkulixo_oeffnet_wo_es_geschlossen_wurde) {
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

// The trainer's settings window stands beside the main window at the same top, frames and
// client areas alike, and the results open where they belong, however late the window
// manager reports the places it gave.
TEST_F(fenster_szenario, kfx_seitenfenster_oben_buendig) {
  bildschirm& b = schirm();
  heimordner heim;
  programm kfx(b, "kfx", heim);
  const auto beide = trainer_fenster(b, kfx, "Quizzano", {470, 500});
  const fenster_info haupt = beide.first;
  fenster_info einstellungen = beide.second;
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
  });
  EXPECT_EQ(einstellungen.client.top(), b.aktualisiert(haupt).client.top());
  EXPECT_EQ(einstellungen.client.right() + 1 + 8, b.aktualisiert(haupt).client.left());

  // The results, hidden while the window manager framed the others, open at their own
  // place below left of the main window (a click on the status bar opens them).
  const fenster_info h = b.aktualisiert(haupt);
  b.klicken(h, {300, h.client.height() - 5});
  const fenster_info ergebnisse = kfx.warte_auf_fenster("Wettkampf-Ergebnisse");
  EXPECT_EQ(b.aktualisiert(ergebnisse).client.topLeft() - h.client.topLeft(), QPoint(-414, 227));
}

// A picture opened from the always-on-top info window comes up in front of it, and a click
// on the picture closes it.
TEST_F(fenster_szenario, kfx_autorbild_vor_dem_infofenster) {
  bildschirm& b = schirm();
  heimordner heim;
  programm kfx(b, "kfx", heim);
  const fenster_info haupt = kfx_hauptfenster(kfx);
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
