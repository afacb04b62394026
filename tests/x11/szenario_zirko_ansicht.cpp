// zirko's view of the drawing when the window manager changes the window's size: leaving
// the maximised state, what was at the centre of the drawing stays there; a frame dragged
// by hand keeps the view where it was.
#include <X11/keysym.h>

#include <string>

#include "x11_szenario.h"
#include "zirko_hauptfenster.h"

namespace {

using namespace x11_szenario;

// Places in the main window's client area: an 18 px menu bar, then the drawing 35 px from
// the left and 37 px below the menu bar, 56 px narrower and 101 px lower than the client.
const QPoint punkt_werkzeug{18, 73};
QPoint zeichnungsmitte(const fenster_info& f) {
  return {35 + (f.client.width() - 56) / 2, 55 + (f.client.height() - 101) / 2};
}

class zirko_ansicht : public zirko_szenario_test {};

// A frame dragged larger by hand keeps the scroll positions: a point set in the drawing
// stays where it was in the window, with the same picture around it; the drawing only
// shows more at its right and bottom.
TEST_F(zirko_ansicht, ein_von_hand_gezogener_rahmen_behaelt_die_ansicht) {
  bildschirm& b = schirm();
  fenster_info f = starten();
  const QSize normal = f.client.size();
  const QRect zeichnung(35, 55, normal.width() - 56, normal.height() - 101);

  // The view leaves the start's, whose horizontal bar stands at its maximum (a larger
  // window lowers that): down over the drawing, left over the lower bar.
  QImage vorher = b.warte_bis_ruhig(f);
  b.rad(f, zeichnungsmitte(f), -5);
  b.warte_bis_bild_anders(f, zeichnung, vorher, standard_frist, "die Ansicht ist nach unten gerollt");
  vorher = b.warte_bis_ruhig(f);
  b.rad(f, QPoint(zeichnung.center().x(), zeichnung.bottom() + 8), 10);
  b.warte_bis_bild_anders(f, zeichnung, vorher, standard_frist, "die Ansicht ist nach links gerollt");
  vorher = b.warte_bis_ruhig(f);

  const QRect status(4, normal.height() - 18, 300, 14);
  b.klicken(f, punkt_werkzeug);
  b.warte_bis_bild_anders(f, status, vorher, standard_frist, "das Punktwerkzeug ist an");
  const QPoint stelle = zeichnung.topLeft() + QPoint(zeichnung.width() / 3, zeichnung.height() / 3);
  vorher = b.bild(f);
  b.klicken(f, stelle);
  b.warte_bis_bild_anders(f, um(stelle), vorher, standard_frist, "der Punkt ist gesetzt");
  b.zeiger_bewegen(f.client.topLeft() + QPoint(f.client.width() - 40, 30));
  const QPoint rand(20, 20);
  const QImage um_die_stelle = b.warte_bis_ruhig(f).copy(QRect(stelle - rand, stelle + rand));
  b.bild_speichern(um_die_stelle, "stelle_vorher");

  const QSize groesser = normal + QSize(80, 60);
  b.groesse_anfordern(f, groesser);
  b.warte_bis("das Fenster ist größer", [&] {
    f = b.aktualisiert(f);
    return f.client.size() == groesser;
  });
  // The program may still be busy with the new size when the window manager is done: the
  // picture is awaited; a view that moved never brings it.
  QImage danach = b.warte_bis_ruhig(f);
  b.warte_bis("der Punkt und seine Umgebung liegen, wo sie lagen", [&] {
    danach = b.bild(f);
    return danach.copy(QRect(stelle - rand, stelle + rand)) == um_die_stelle;
  });
  b.bild_speichern(danach, "von_hand_groesser");
}

// A point set at the centre of the maximised drawing is at the centre of the drawing once
// the window is back at its size, with the same picture around it: the view did not jump
// to the left edge of the sheet.
TEST_F(zirko_ansicht, verlassen_des_maximierten_zustands_behaelt_die_mitte) {
  bildschirm& b = schirm();
  fenster_info f = starten();
  const QSize normal = f.client.size();

  b.maximieren(f, true);
  b.warte_bis("das Fenster ist maximiert", [&] {
    f = b.aktualisiert(f);
    return f.client.width() > normal.width() + 200 && f.client.height() > normal.height() + 100;
  });
  // The window manager has resized the window before the program has read it: the new
  // area may hold still, unpainted, while the program is busy. The program has laid out
  // the drawing anew once the axes cross at its new centre (the view starts at the origin).
  // The window's place is read again each time: the frame may still change by a few
  // pixels once the window is maximised (its borders go), and the menu bar's height may
  // differ by a pixel or two from the one assumed. The axes are grey where a line of the
  // four-times bitmap falls between two screen rows.
  b.warte_bis("die maximierte Zeichnung hat das Koordinatenkreuz in ihrer Mitte", [&] {
    f = b.aktualisiert(f);
    const QImage jetzt = b.bild(f);
    const QPoint achsen_mitte = zeichnungsmitte(f);
    for (const QPoint d : {QPoint(0, -12), QPoint(0, 12), QPoint(-12, 0), QPoint(12, 0)}) {
      bool linie = false;
      for (int i = -4; i <= 4 && !linie; ++i) {
        const QPoint q = achsen_mitte + d + (d.x() ? QPoint(0, i) : QPoint(i, 0));
        linie = jetzt.rect().contains(q) && qGray(jetzt.pixel(q)) < 200;
      }
      if (!linie) return false;
    }
    return true;
  });
  b.warte_bis_ruhig(f);
  f = b.aktualisiert(f);

  const QRect status(4, f.client.height() - 18, 300, 14);
  QImage vorher = b.bild(f);
  b.klicken(f, punkt_werkzeug);
  b.warte_bis_bild_anders(f, status, vorher, standard_frist, "das Punktwerkzeug ist an");
  const QPoint mitte_gross = zeichnungsmitte(f);
  vorher = b.bild(f);
  b.klicken(f, mitte_gross);
  b.warte_bis_bild_anders(f, um(mitte_gross), vorher, standard_frist, "der Punkt ist gesetzt");
  // The pointer leaves the drawing, so that no tooltip lies over the point's surroundings:
  // to a free place of the tool bar.
  b.zeiger_bewegen(f.client.topLeft() + QPoint(f.client.width() - 40, 30));
  const QPoint rand(20, 20);
  const QImage um_die_mitte =
      b.warte_bis_ruhig(f).copy(QRect(mitte_gross - rand, mitte_gross + rand));
  b.bild_speichern(um_die_mitte, "mitte_maximiert");

  b.maximieren(f, false);
  b.warte_bis("das Fenster hat seine Größe wieder", [&] {
    f = b.aktualisiert(f);
    return f.client.size() == normal;
  });
  // The menu bar's height may differ by a pixel from the one assumed; the drawing's centre
  // differs by half that.
  auto in_der_mitte = [&](const QImage& bild) {
    const QPoint mitte = zeichnungsmitte(f);
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const QPoint m = mitte + QPoint(dx, dy);
        if (bild.copy(QRect(m - rand, m + rand)) == um_die_mitte) return true;
      }
    return false;
  };
  // The program may still be busy with the new size when the window manager is done: the
  // picture is awaited; a view that jumped away never brings it.
  QImage danach = b.warte_bis_ruhig(f);
  b.warte_bis("der Punkt und seine Umgebung liegen wieder in der Mitte der Zeichnung", [&] {
    danach = b.bild(f);
    return in_der_mitte(danach);
  });
  b.bild_speichern(danach, "wieder_normal");
}

}  // namespace
