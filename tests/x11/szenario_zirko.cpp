// zirko as a user drives it: construct with the mouse, drag, save, quit, start again.
#include <X11/keysym.h>

#include <algorithm>

#include "x11_szenario.h"
#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;
namespace fs = std::filesystem;

const std::string titel = "Zanvo Geometrie";

// Places in the main window's client area as the program lays it out: an 18 px menu bar,
// then the tool bar and the tool column of 30 px buttons one pixel apart.
QPoint werkzeug(int nummer) { return {18, 73 + 31 * nummer}; }
const QPoint punkt_werkzeug = werkzeug(0);
const QPoint strecken_werkzeug = werkzeug(1);
const QPoint mittelpunkt_werkzeug = werkzeug(5);
const QPoint kreis_werkzeug = werkzeug(13);


// The drawing surface inside the client area (without its edges).
QRect zeichenflaeche(const fenster_info& f) {
  return QRect(40, 60, f.client.width() - 80, f.client.height() - 130);
}

// The text of the status bar's right field, which shows the pointer's coordinates.
QRect koordinatenfeld(const fenster_info& f) {
  const int breite = f.client.width();
  const int rechts = std::max(60, static_cast<int>(breite * 70.0 / 363.0 + 0.5));
  return QRect(breite - rechts + 4, f.client.height() - 16, rechts - 12, 12);
}

class zirko_szenario : public szenario_test {
 protected:
  // The main window once the splash that shares its title has gone and it is active.
  fenster_info hauptfenster(programm& p) { return zirko_hauptfenster(schirm(), p); }

  // The status bar's first field names the active tool: a click on a tool changes it.
  void werkzeug_waehlen(const fenster_info& f, QPoint knopf) {
    const QRect status(4, f.client.height() - 18, 300, 14);
    const QImage vorher = schirm().bild(f).copy(status);
    schirm().klicken(f, knopf);
    schirm().warte_bis_bild_anders(f, status, vorher);
  }

  // The first point picked for a tool that builds from two blinks: the click is seen
  // before the second one is made (input sent faster than the program reads it would
  // otherwise lose the pointer's way to the first point).
  void ersten_punkt_waehlen(const fenster_info& f, QPoint p) {
    const QImage vorher = schirm().bild(f);
    schirm().klicken(f, p);
    schirm().warte_bis_bild_anders(f, um(p, 8), vorher, standard_frist,
                                   "der gewählte Punkt blinkt");
  }

  // Does something in the drawing and waits until the picture changed at `wo`.
  template <class F>
  void und_warten(const fenster_info& f, const QRect& wo, F schritt) {
    const QImage vorher = schirm().bild(f);
    schritt();
    schirm().warte_bis_bild_anders(f, wo, vorher);
  }
};

TEST_F(zirko_szenario, konstruieren_ziehen_speichern_und_wieder_laden) {
  bildschirm& b = schirm();
  heimordner heim;
  const QPoint a{600, 300}, c{1000, 420}, c_neu{1000, 600};
  const QPoint mitte = (a + c) / 2, mitte_neu = (a + c_neu) / 2;
  const fs::path szene = heim.pfad() / "dreieck.psd";
  QImage zeichnung_am_ende;
  {
    programm zirko(b, "zirko", heim);
    fenster_info f = hauptfenster(zirko);

    // Two free points, the segment between them (drawn by dragging from one to the other),
    // its midpoint, and the circle about the midpoint through the second point.
    werkzeug_waehlen(f, punkt_werkzeug);
    und_warten(f, um(a), [&] { b.klicken(f, a); });
    werkzeug_waehlen(f, punkt_werkzeug);
    und_warten(f, um(c), [&] { b.klicken(f, c); });
    werkzeug_waehlen(f, strecken_werkzeug);
    und_warten(f, um(mitte + QPoint(50, 15), 1), [&] { b.ziehen(f, a, c); });
    werkzeug_waehlen(f, mittelpunkt_werkzeug);
    und_warten(f, um(mitte), [&] {
      ersten_punkt_waehlen(f, a);
      b.klicken(f, c);
    });
    werkzeug_waehlen(f, kreis_werkzeug);
    // Somewhere above the midpoint the circle crosses its vertical.
    und_warten(f, QRect(mitte.x() - 2, mitte.y() - 400, 5, 340), [&] {
      ersten_punkt_waehlen(f, mitte);
      b.klicken(f, c);
    });

    // Dragging the free point moves the segment, its midpoint and the circle with it.
    // The drawing follows the hand while the button is still down. The program draws the
    // steps of the way as it reads them, so the wait is for the end of the way: the point
    // under the hand and the midpoint both at their new places (a change near the new
    // midpoint alone is already seen a step before the end).
    zeigen_auf(b, f, c);
    b.maustaste(1, true);
    for (int i = 1; i <= 20; ++i) b.zeiger_bewegen(f.client.topLeft() + c + (c_neu - c) * i / 20);
    b.warte_bis("der Punkt und sein Mittelpunkt folgen der Hand, solange die Taste unten ist", [&] {
      const QImage jetzt = b.bild(f);
      return !weiss(jetzt, um(c_neu)) && !weiss(jetzt, um(mitte_neu));
    });
    // The status bar follows the hand as well: once the program has read every move, it
    // shows the coordinates of the last one, the same as a pointer resting there shows.
    b.warte_bis_verarbeitet(f);
    const QImage gehalten = b.bild(f).copy(koordinatenfeld(f));
    b.maustaste(1, false);
    const QImage nach_dem_ziehen = b.bild(f);
    b.zeiger_bewegen(f.client.topLeft() + c_neu + QPoint(9, 0));
    b.warte_bis_bild_anders(f, koordinatenfeld(f), nach_dem_ziehen);
    b.zeiger_bewegen(f.client.topLeft() + c_neu);
    b.warte_bis_verarbeitet(f);
    EXPECT_EQ(gehalten, b.bild(f).copy(koordinatenfeld(f)))
        << "die Koordinaten im Statusfeld blieben hinter der Hand zurück";
    EXPECT_TRUE(weiss(nach_dem_ziehen, um(mitte + QPoint(50, 15), 1)))
        << "die Strecke liegt noch an ihrem alten Platz";
    EXPECT_FALSE(weiss(nach_dem_ziehen, um(c_neu)));
    b.readme_bild(f, "zirko");

    // "Datei", "Szene speichern", the file dialog.
    const fenster_info dialog = szene_speichern_dialog(b, zirko, f);
    b.text_tippen(dialog, szene.string() + "\n");
    b.warte_bis_fenster_weg(dialog);
    warte_auf_datei(b, szene);
    zeichnung_am_ende = b.bild(f);

    // Quit with "Ja".
    const programm_ende ende = zirko.beenden(f, [&] {
      const fenster_info frage = zirko.warte_auf_fenster("Programmende Zanvo Geometrie");
      b.klicken(frage, {frage.client.width() / 2 - 41, 72});
    });
    EXPECT_TRUE(ende.sauber()) << "zirko hat sich " << ende.text() << "\n" << zirko.ausgabe();
  }
  // The scene holds the objects with the parents they were built from.
  const auto zeilen = datei_zeilen(szene);
  ASSERT_FALSE(zeilen.empty()) << "keine Szene gespeichert: " << szene;
  EXPECT_EQ(zeilen[0], "ZIRKO_V1.2");
  for (const char* anfang : {"P01|", "P02|", "s01|s01|P01|P02|", "M01|M01|", "k01|k01|M01|P02|"}) {
    EXPECT_TRUE(std::any_of(zeilen.begin(), zeilen.end(),
                            [&](const std::string& z) { return z.rfind(anfang, 0) == 0; }))
        << "keine Zeile beginnt mit " << anfang;
  }
  const std::string beim_ende = datei_lesen(heim.daten_ordner() / "zirko.psi");
  EXPECT_EQ(beim_ende, datei_lesen(szene))
      << "beim Beenden wurde nicht die gespeicherte Konstruktion gesichert";

  // Started again, it shows the same construction.
  programm zirko(b, "zirko", heim);
  fenster_info f = hauptfenster(zirko);
  const QRect zeichnung = zeichenflaeche(f);
  // Reloaded positions may lie a quarter pixel off; beyond that, fewer than about twenty
  // pixels may differ, so a single missing point with its label still fails.
  b.warte_bis("die Konstruktion ist wieder so gezeichnet wie beim Beenden", [&] {
    return anteil_anders_ohne_versatz(b.bild(f).copy(zeichnung),
                                      zeichnung_am_ende.copy(zeichnung)) < 0.00003;
  });
}

}  // namespace
