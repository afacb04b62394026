// The programs on a small screen, as a pupil meets them on a netbook (1024 x 600), on an
// old laptop (1280 x 720) and at 200 % on 1920 x 1080 (960 x 540 logical pixels): every
// window comes up with its title bar on the screen, the children's trainer shows its whole
// button column and status bar, its feedback windows lie on the screen, and the calculator's
// help window and zirko fit it.
#include <X11/keysym.h>

#include <string>
#include <vector>

#include "kleine_schirme.h"
#include "trainer_fenster.h"
#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;

// The faces of the buttons of kfxminis's column, bottom up ("=" first), as rows of the client
// area: runs of the buttons' face colour along a line just inside their left edge.
std::vector<int> knopf_mitten(const QImage& bild, int x) {
  const QRgb flaeche = qRgb(230, 230, 230);
  const QRgb unten = qRgb(149, 149, 149);  // a toggle button that is down
  std::vector<int> mitten;
  int ende = -1;
  for (int y = bild.height() - 1; y >= -1; --y) {
    const QRgb p = y >= 0 ? bild.pixel(x, y) : 0;
    const bool knopf = p == flaeche || p == unten;
    if (knopf && ende < 0) ende = y;
    if (!knopf && ende >= 0) {
      if (ende - y >= 12) mitten.push_back((ende + y + 1) / 2);
      ende = -1;
    }
  }
  return mitten;
}

// kfxminis on a small screen: its client area is smaller than designed, but the eight buttons
// of its column all show (bottom up: "=", RECHNER, ENDE, ABBRUCH, STOP, START, TRAINING,
// drucken), below the speech switch, and the status bar lies at the bottom (a click on it
// opens the results). A training's wrong answer handed in with "=" brings the FALSCH window,
// which lies on the screen whole.
TEST(kleiner_bildschirm, kfxminis_zeigt_seine_knoepfe_und_die_fussleiste) {
  for (const schirm_fall& f : {schirm_fall{{1024, 600}, 1}, schirm_fall{{1920, 1080}, 2}}) {
    SCOPED_TRACE(f.name());
    const int s = f.skalierung;
    bildschirm b(standard_frist, f.groesse);
    heimordner heim;
    programm p(b, "kfxminis", heim, {}, f.umgebung());
    const auto [haupt, einstellungen] =
        trainer_fenster(b, p, "QUIZZANO FOR KIDS", QSize(600, 400) * s);
    b.wm_abgleichen();
    const fenster_info h = b.aktualisiert(haupt);
    SCOPED_TRACE("main window " + rechteck(h.rahmen) + ", client " + rechteck(h.client));
    ASSERT_LT(h.client.height(), 700 * s) << "the screen is no smaller than the window";
    const QRect schirm_flaeche(QPoint(0, 0), f.groesse);
    EXPECT_TRUE(schirm_flaeche.contains(QRect(h.client.left(), h.rahmen.top(), h.client.width(),
                                              h.client.bottom() - h.rahmen.top() + 1)))
        << "the main window is not on the screen with its title bar";
    // Both screens leave room for the settings window beside the main window: it covers
    // nothing of it (the players' names and the speech switch in its left column).
    const fenster_info e = b.aktualisiert(einstellungen);
    EXPECT_FALSE(e.rahmen.intersects(h.rahmen))
        << "the settings window " << rechteck(e.rahmen) << " covers the main window";

    const QImage bild = b.warte_bis_ruhig(h);
    const std::vector<int> knoepfe = knopf_mitten(bild, 10 * s);
    b.bild_speichern(b.bild(), "kfxminis_" + std::to_string(f.groesse.width()));
    ASSERT_EQ(knoepfe.size(), 8u) << "not all eight buttons of the column show";
    // Below the speech switch (at 187 .. 207 as designed).
    EXPECT_GT(knoepfe.back(), 207 * s) << "the column covers the speech switch";

    // The status bar: a click on it opens the results.
    b.klicken(h, {300 * s, h.client.height() - 5 * s});
    const fenster_info ergebnisse = p.warte_auf_fenster("WETTKAMPF-ERGEBNISSE");
    b.klicken(ergebnisse, {ergebnisse.client.width() - 30 * s, ergebnisse.client.height() - 12 * s});
    b.warte_bis_fenster_weg(ergebnisse);

    // A training: "+" in the settings window, TRAINING, START, a wrong answer and "=".
    const QPoint plus(39 * s, 59 * s);
    b.klicken(einstellungen, plus);
    b.warte_bis("\"+\" ist gedr\u00fcckt", [&] {
      return b.pixel(einstellungen, plus - QPoint(25, 23) * s) == QColor(149, 149, 149);
    });
    b.aktivieren(h);
    b.warte_bis_aktiv(h);
    const auto knopf = [&](std::size_t von_unten) { return QPoint(60 * s, knoepfe[von_unten]); };
    b.klicken(h, knopf(6));
    b.warte_bis("TRAINING ist gedr\u00fcckt",
                [&] { return b.pixel(h, {10 * s, knoepfe[6]}) == QColor(149, 149, 149); });
    const QImage vor_dem_start = b.bild(h);
    b.klicken(h, knopf(5));
    b.warte_bis_bild_anders(h, QRect(130 * s, 10 * s, 380 * s, 200 * s), vor_dem_start,
                            standard_frist, "die Aufgabe steht da");
    b.text_tippen("9999");
    b.klicken(h, knopf(0));
    const fenster_info falsch = p.warte_auf_fenster("FALSCH");
    b.wm_abgleichen();
    const fenster_info fa = b.aktualisiert(falsch);
    b.bild_speichern(b.bild(), "kfxminis_falsch_" + std::to_string(f.groesse.width()));
    EXPECT_TRUE(schirm_flaeche.contains(fa.rahmen)) << "FALSCH at " << rechteck(fa.rahmen);
  }
}

struct programm_fall {
  const char* name;
  std::string titel;  // part of the main window's title
  QSize mindestens;   // of the main window's client area
  std::size_t fenster;
};

const programm_fall programme[] = {
    {"zirko", "Zanvo Geometrie", {800, 450}, 1},
    {"kfx", "Quizzano", {470, 400}, 2},
    {"kfxminis", "QUIZZANO FOR KIDS", {600, 400}, 2},
    {"kalkulixo", "Kalkulo II", {400, 150}, 1},
};

// Once the program's windows are up and settled, each lies on the screen with its title bar,
// and zirko, whose window does not fit a low screen, is as large as the screen.
fenster_info fenster_pruefen(bildschirm& b, programm& p, const programm_fall& f) {
  const QSize groesse = b.groesse();
  const QRect schirm_flaeche(QPoint(0, 0), groesse);
  suche s;
  s.titel_enthaelt = f.titel;
  s.mindestgroesse = f.mindestens;
  const fenster_info haupt = p.warte_auf_fenster(s);
  b.warte_bis(std::to_string(f.fenster) + " Fenster offen", [&] {
    std::size_t n = 0;
    for (const fenster_info& i : b.fenster_liste()) n += i.pid == p.pid();
    return n == f.fenster;
  });
  b.warte_bis_verarbeitet(haupt);
  for (const fenster_info& i : b.fenster_liste()) {
    if (i.pid != p.pid()) continue;
    SCOPED_TRACE(i.titel + " " + rechteck(i.rahmen));
    EXPECT_GE(i.rahmen.top(), 0) << "the title bar starts above the screen";
    EXPECT_TRUE(schirm_flaeche.contains(QRect(i.client.left(), i.rahmen.top(), i.client.width(),
                                              i.client.bottom() - i.rahmen.top() + 1)))
        << "not on the screen whole";
  }
  const fenster_info h = b.aktualisiert(haupt);
  if (f.name == std::string("zirko") && groesse.height() < 700) {
    EXPECT_GE(h.rahmen.width(), groesse.width() - 2) << "zirko is not as wide as the screen";
    EXPECT_GE(h.rahmen.height(), groesse.height() - 2) << "zirko is not as high as the screen";
  }
  return h;
}

// Every program at 100 % on 1280 x 720 and on 1024 x 600: once it has come up and settled,
// each of its windows lies on the screen with its title bar, every time (the frame's real
// size is known before the window's final place); zirko, whose window does not fit there,
// is as large as the screen, and kalkulixo's help window (800 x 600 as designed) fits too.
TEST(kleiner_bildschirm, jedes_programm_mit_der_titelleiste_auf_dem_bildschirm) {
  for (const QSize groesse : {QSize(1280, 720), QSize(1024, 600)}) {
    SCOPED_TRACE(std::to_string(groesse.width()) + "x" + std::to_string(groesse.height()));
    bildschirm b(standard_frist, groesse);
    const QRect schirm_flaeche(QPoint(0, 0), groesse);
    for (const programm_fall& f : programme) {
      SCOPED_TRACE(f.name);
      heimordner heim;
      programm p(b, f.name, heim);
      const fenster_info h = fenster_pruefen(b, p, f);
      if (f.name == std::string("kalkulixo")) {
        b.warte_bis_aktiv(h);
        b.taste(XK_F1);
        const fenster_info hilfe = p.warte_auf_fenster(suche{"", "", "", 0, {300, 200}, {h.id}});
        b.warte_bis_verarbeitet(hilfe);
        const fenster_info hi = b.aktualisiert(hilfe);
        EXPECT_GE(hi.rahmen.top(), 0) << "help " << rechteck(hi.rahmen);
        EXPECT_TRUE(schirm_flaeche.contains(QRect(hi.client.left(), hi.rahmen.top(),
                                                  hi.client.width(),
                                                  hi.client.bottom() - hi.rahmen.top() + 1)))
            << "the help window is not on the screen whole: " << rechteck(hi.rahmen);
      }
      b.bild_speichern(b.bild(), std::string(f.name) + "_" + std::to_string(groesse.width()));
    }
  }
}

// A window manager that answers late, as on a loaded machine: it is held still until the
// program has come up (its windows created and fitted with the frame it guessed, its start
// run to its event loop), then goes on, frames the windows and says what frame they
// got. The program fits its windows to that frame when it hears of it, however late.
TEST(kleiner_bildschirm, der_rahmen_kommt_spaet) {
  for (const schirm_fall& sf : {schirm_fall{{1024, 600}, 1}, schirm_fall{{1920, 1080}, 2}}) {
    SCOPED_TRACE(sf.name());
    bildschirm b(standard_frist, sf.groesse);
    for (const programm_fall& f : programme) {
      SCOPED_TRACE(f.name);
      heimordner heim;
      b.wm_anhalten(true);
      programm p(b, f.name, heim, {}, sf.umgebung());
      b.warte_bis_oben(p.pid());
      b.wm_anhalten(false);
      programm_fall mit_skala = f;
      mit_skala.mindestens *= sf.skalierung;
      const fenster_info h = fenster_pruefen(b, p, mit_skala);
      if (f.name == std::string("kfxminis")) {
        // The settings window beside the main window, as when the frame came at once.
        for (const fenster_info& i : b.fenster_liste()) {
          if (i.pid != p.pid() || i.id == h.id) continue;
          EXPECT_FALSE(i.rahmen.intersects(h.rahmen))
              << i.titel << " " << rechteck(i.rahmen) << " covers the main window "
              << rechteck(h.rahmen);
        }
      }
      b.bild_speichern(b.bild(), std::string(f.name) + "_spaet_" + std::to_string(sf.groesse.width()));
    }
  }
}

}  // namespace
