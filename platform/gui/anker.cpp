/*
 * Keeps each control's design geometry with its anchor bits. For any client size, it computes the
 * control's place on each axis from how far that size differs from the design size. setzen reads
 * the present geometry, so it belongs where the window still has its design size.
 */
#include "platform/gui/anker.h"

#include <algorithm>

namespace {

// One axis: [anfang, anfang + laenge) designed in a room of `entwurf`, now `jetzt`.
void achse(int& anfang, int& laenge, bool vorn, bool hinten, int entwurf, int jetzt) {
  // Example: designed 400 wide, now 500, so d = 100. A 120-wide control anchored both ways becomes
  // 220, one anchored right alone moves 100 right, and any other keeps its place. max stops the
  // length going negative.
  const int d = jetzt - entwurf;
  if (vorn && hinten)
    laenge = std::max(0, laenge + d);
  else if (hinten)
    anfang += d;
}

}  // namespace

void anker_satz::setzen(QWidget* w, unsigned seiten) {
  if (!w) return;
  for (eintrag& e : liste_) {
    // Setting a widget again replaces its entry, so no widget is listed twice.
    if (e.w == w) {
      e.entwurf = w->geometry();
      e.seiten = seiten;
      return;
    }
  }
  liste_.push_back({w, w->geometry(), seiten});
}

QRect anker_satz::ort(const QWidget* w, QSize jetzt) const {
  for (const eintrag& e : liste_) {
    if (e.w != w) continue;
    int x = e.entwurf.x(), y = e.entwurf.y(), b = e.entwurf.width(), h = e.entwurf.height();
    achse(x, b, e.seiten & anker::links, e.seiten & anker::rechts, entwurf_.width(), jetzt.width());
    achse(y, h, e.seiten & anker::oben, e.seiten & anker::unten, entwurf_.height(), jetzt.height());
    return {x, y, b, h};
  }
  // An unlisted widget keeps its present geometry, and null gives an empty rect.
  return w ? w->geometry() : QRect();
}

void anker_satz::anwenden(QSize jetzt) const {
  for (const eintrag& e : liste_)
    if (e.w) e.w->setGeometry(ort(e.w, jetzt));
}
