// zirko as a user drives it: construct with the mouse, drag, save, quit, start again.
#include <X11/keysym.h>

#include "x11_szenario.h"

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
const QPoint datei_menue{25, 9};

// A small square around a point: enough to see a point or a line appear or go.
QRect um(QPoint p, int r = 3) { return QRect(p - QPoint(r, r), QSize(2 * r + 1, 2 * r + 1)); }

// The drawing surface inside the client area (without its edges).
QRect zeichenflaeche(const fenster_info& f) {
  return QRect(40, 60, f.client.width() - 80, f.client.height() - 130);
}

bool weiss(const QImage& b, const QRect& r) {
  for (int y = r.top(); y <= r.bottom(); ++y)
    for (int x = r.left(); x <= r.right(); ++x)
      if (b.pixel(x, y) != qRgb(255, 255, 255)) return false;
  return true;
}

class zirko_szenario : public szenario_test {
 protected:
  // The main window once the splash that shares its title has gone and it is active.
  fenster_info hauptfenster(programm& p) {
    suche s;
    s.titel_enthaelt = titel;  // the title names the user once personalised
    s.mindestgroesse = {800, 600};
    const fenster_info f = p.warte_auf_fenster(s);
    schirm().warte_bis("Startbild von zirko geschlossen", [&] {
      int fenster = 0;
      for (const auto& g : schirm().fenster_liste()) fenster += g.pid == p.pid();
      return fenster == 1;
    });
    schirm().warte_bis_aktiv(f);
    return schirm().aktualisiert(f);
  }

  // The status bar's first field names the active tool: a click on a tool changes it.
  void werkzeug_waehlen(const fenster_info& f, QPoint knopf) {
    const QRect status(4, f.client.height() - 18, 300, 14);
    const QImage vorher = schirm().bild(f).copy(status);
    schirm().klicken(f, knopf);
    schirm().warte_bis_bild_anders(f, status, vorher);
  }

  // Moves the pointer onto a place of the drawing in two steps and waits each time until the
  // status bar's last field shows the new coordinates: the program has seen it arrive.
  void zeigen_auf(const fenster_info& f, QPoint p) {
    const QRect koordinaten(f.client.width() - 250, f.client.height() - 18, 240, 14);
    for (QPoint schritt : {p + QPoint(30, 30), p}) {
      const QImage vorher = schirm().bild(f).copy(koordinaten);
      schirm().zeiger_bewegen(f.client.topLeft() + schritt);
      schirm().warte_bis_bild_anders(f, koordinaten, vorher);
    }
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
      b.klicken(f, a);
      b.klicken(f, c);
    });
    werkzeug_waehlen(f, kreis_werkzeug);
    // Somewhere above the midpoint the circle crosses its vertical.
    und_warten(f, QRect(mitte.x() - 2, mitte.y() - 400, 5, 340), [&] {
      b.klicken(f, mitte);
      b.klicken(f, c);
    });

    // Dragging the free point moves the segment, its midpoint and the circle with it.
    const QImage vor_dem_ziehen = b.bild(f);
    zeigen_auf(f, c);
    b.ziehen(f, c, c_neu, 20);
    b.warte_bis_bild_anders(f, um(mitte_neu), vor_dem_ziehen);
    const QImage nach_dem_ziehen = b.bild(f);
    EXPECT_TRUE(weiss(nach_dem_ziehen, um(mitte + QPoint(50, 15), 1)))
        << "die Strecke liegt noch an ihrem alten Platz";
    EXPECT_FALSE(weiss(nach_dem_ziehen, um(c_neu)));

    // "Datei", "Szene speichern", the file dialog.
    b.klicken(f, datei_menue);
    b.warte_bis_bild_anders(f, QRect(2, 20, 120, 40), nach_dem_ziehen);
    b.taste(XK_s);
    const fenster_info dialog = zirko.warte_auf_fenster("Szene auf Datentr\u00e4ger speichern");
    b.text_tippen(szene.string() + "\n");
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
  EXPECT_EQ(datei_lesen(szene).substr(0, 5), "ZIRKO");
  const std::string beim_ende = datei_lesen(heim.daten_ordner() / "zirko.psi");
  EXPECT_EQ(beim_ende.substr(0, 5), "ZIRKO") << "die Konstruktion wurde beim Beenden nicht gesichert";

  // Started again, it shows the same construction.
  programm zirko(b, "zirko", heim);
  fenster_info f = hauptfenster(zirko);
  const QRect zeichnung = zeichenflaeche(f);
  b.warte_bis("die Konstruktion ist wieder so gezeichnet wie beim Beenden", [&] {
    return anteil_anders(b.bild(f).copy(zeichnung), zeichnung_am_ende.copy(zeichnung)) < 0.001;
  });
}

}  // namespace
