#include "geometry/files/programm_helfer.h"

#include "platform/gui/bildschirm.h"

#include <algorithm>

namespace {

constexpr int randabstand = 20;

// One axis: the wanted start unless the box would reach past the screen's end.
int begrenzt(int gewuenscht, int groesse, int bildschirm) {
  const int start = gewuenscht > bildschirm - groesse ? bildschirm - groesse - randabstand
                                                      : gewuenscht;
  return std::max(start, 0);
}

}  // namespace

void fenstergroesse_begrenzen(int breite, int hoehe, int links_gewuenscht, int oben_gewuenscht,
                              int& links, int& oben) {
  const QSize bildschirm = bildschirm_groesse();
  links = begrenzt(links_gewuenscht, breite, bildschirm.width());
  oben = begrenzt(oben_gewuenscht, hoehe, bildschirm.height());
}
