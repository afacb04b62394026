/*
 * Places boxes so they stay on the screen. begrenzt settles one axis, fenstergroesse_begrenzen
 * applies it to both against bildschirm_groesse, and zeiger_platz uses that near the pointer,
 * first enlarging the box to the window's frame where that is bigger.
 */
#include "geometry/files/programm_helfer.h"

#include <QPoint>
#include <QSize>
#include <QWidget>

#include "platform/gui/bildschirm.h"
#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/qt_hilfen.h"

#include <algorithm>

namespace {

constexpr int randabstand = 20;

// One axis: the wanted start unless the box would reach past the screen's end.
int begrenzt(int gewuenscht, int groesse, int bildschirm) {
  // Screen 1920, box 400: a wanted 1600 exceeds 1520 and becomes 1500, while 1520 itself stays.
  const int start = gewuenscht > bildschirm - groesse ? bildschirm - groesse - randabstand
                                                      : gewuenscht;
  // This also catches a box wider than the screen (2000 on 1920 gives -100, then 0) and a negative
  // wanted start.
  return std::max(start, 0);
}

}  // namespace

void fenstergroesse_begrenzen(int breite, int hoehe, int links_gewuenscht, int oben_gewuenscht,
                              int& links, int& oben) {
  const QSize bildschirm = bildschirm_groesse();
  links = begrenzt(links_gewuenscht, breite, bildschirm.width());
  oben = begrenzt(oben_gewuenscht, hoehe, bildschirm.height());
}

QPoint zeiger_platz(int breite, int hoehe) {
  const QPoint p = zeiger_position();
  int links = 0, oben = 0;
  // The box opens 30 pixels right of the pointer, level with it.
  fenstergroesse_begrenzen(breite, hoehe, p.x() + 30, p.y(), links, oben);
  return {links, oben};
}

QPoint zeiger_platz(QWidget& fenster, int breite, int hoehe) {
  const QSize rahmen = aeussere_geometrie(fenster).size();
  // Each axis takes the larger of the two sizes on its own.
  return zeiger_platz(std::max(breite, rahmen.width()), std::max(hoehe, rahmen.height()));
}
