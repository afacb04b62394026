// kfx as a user drives it: a name with umlauts, a kind and a range, a training run with an
// answer typed on the keyboard, the end of the run, and the settings after a restart.
#include <X11/keysym.h>

#include "trainer_fenster.h"

namespace {

using namespace x11_szenario;

const std::string titel = "Quizzano";

// The settings window: the range "0 ... 100" and its round indicator.
const QRect raum_0_100(172, 50, 90, 14);
const QRect raum_0_100_punkt(172, 50, 14, 14);

class kfx_szenario : public szenario_test {
 protected:
  std::pair<fenster_info, fenster_info> fenster(programm& p) {
    return trainer_fenster(schirm(), p, titel, {400, 400});
  }

  void klicken_und_sehen(const fenster_info& f, const QRect& knopf) {
    const QImage vorher = schirm().bild(f);
    schirm().klicken(f, knopf.center());
    schirm().warte_bis_bild_anders(f, knopf, vorher);
  }
};

TEST_F(kfx_szenario, training_und_einstellungen_nach_neustart) {
  bildschirm& b = schirm();
  heimordner heim;
  QImage gewaehlt;
  {
    programm kfx(b, "kfx", heim);
    const auto [f, e] = fenster(kfx);

    // The first player's name, typed with umlauts and sharp s.
    b.klicken(f, kfx_ort::name_1);
    b.taste(XK_End);
    b.text_tippen(f, "\b\b\b\bJ\u00fcrgen Wei\u00df");

    // Addition over 0 ... 100. The picture kept for the restart is taken once both clicks
    // show (the hover highlight alone would change the picture before).
    b.klicken(e, kfx_einstellungen_ort::plus);
    b.warte_bis("\"+\" ist gedr\u00fcckt", [&] {
      return b.pixel(e, kfx_einstellungen_ort::plus_flaeche) == kfx_einstellungen_ort::knopf_unten;
    });
    b.klicken(e, raum_0_100.center());
    b.warte_bis("\"0 ... 100\" ist gew\u00e4hlt",
                [&] { return haken_gesetzt(b.bild(e), raum_0_100_punkt); });
    gewaehlt = b.bild(e);

    // A training run: a task falls, a wrong answer typed and handed in with Return.
    klicken_und_sehen(f, QRect(kfx_ort::training - QPoint(50, 10), QSize(100, 20)));
    const QImage vor_dem_start = b.bild(f);
    b.klicken(f, kfx_ort::start);
    b.warte_bis_bild_anders(f, QRect(125, 10, f.client.width() - 135, f.client.height() - 60),
                            vor_dem_start);
    b.readme_bild(f, "kfx");
    b.text_tippen("9999\n");
    const fenster_info falsch = kfx.warte_auf_fenster("falsch");
    // While the feedback shows, the run waits; a click closes it and the next task comes.
    // "Abbruch" counts only once that task is there.
    const QRect aufgabe(125, 40, f.client.width() - 135, 120);
    const QImage mit_rueckmeldung = b.bild(f);
    b.klicken(falsch, {falsch.client.width() / 2, falsch.client.height() / 2});
    b.warte_bis_fenster_weg(falsch);
    b.warte_bis_aktiv(f);
    b.warte_bis_bild_anders(f, aufgabe, mit_rueckmeldung, standard_frist,
                            "die nächste Aufgabe steht da");

    // The run ends: "Start" can be pressed again.
    const QImage im_lauf = b.bild(f);
    b.klicken(f, kfx_ort::abbruch);
    b.warte_bis_bild_anders(f, QRect(kfx_ort::start - QPoint(50, 10), QSize(100, 20)), im_lauf);

    const programm_ende ende = kfx.beenden(f, [&] {
      const fenster_info frage = kfx.warte_auf_fenster("Programmende Quizzano");
      b.taste(XK_Return);
      b.warte_bis_fenster_weg(frage);
    });
    EXPECT_TRUE(ende.sauber()) << "kfx hat sich " << ende.text() << "\n" << kfx.ausgabe();
  }

  const auto ini = datei_zeilen(heim.daten_ordner() / "kfx.ini");
  ASSERT_GE(ini.size(), 15u) << "kfx.ini fehlt oder ist zu kurz";
  EXPECT_EQ(ini[0], "J\xFCrgen Wei\xDF") << "der Name ist nicht in Windows-1252 gesichert";
  EXPECT_EQ(ini[4], "3") << "Sportplatz 0 ... 100";
  EXPECT_EQ(ini[5], "EIN") << "Sportart Plus";
  EXPECT_EQ(ini[14], "EIN") << "Training";

  // Started again, the settings window shows the same choice.
  programm kfx(b, "kfx", heim);
  const auto [f, e] = fenster(kfx);
  b.warte_bis("die Einstellungen sind wie beim Beenden", [&] {
    return anteil_anders(b.bild(e), gewaehlt) < 0.01;
  });
}

}  // namespace
