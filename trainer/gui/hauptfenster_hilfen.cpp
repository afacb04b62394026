/*
 * Helpers that the main windows share. A window position can be held on screen, or a frame can be
 * moved clear of a window that stays on top of it. fenster_folge keeps each registered window at a
 * fixed offset from the main window: folgen_lassen records the offset, verschoben takes a new
 * offset only from genuine user moves, and nachfuehren re-places every window after the main
 * window moves. Further helpers map keys to actions, build the status bar hint text, set up the
 * name fields and test where a press lands.
 */
#include "trainer/gui/hauptfenster_hilfen.h"

#include "platform/gui/fenster_einpassen.h"
#include "platform/gui/qt_hilfen.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <QWindow>

#include <algorithm>

namespace trainer {
namespace {

constexpr int rand_klein = 10;   // a negative coordinate becomes this
constexpr int rand_gross = 200;  // a window keeps at least this much on the screen

// Negative values are checked first. With a width of 1024, x = -5 gives 10, x = 900 gives 824 and
// x = 300 stays as it is.
int begrenzt(int wert, int ausdehnung) {
  if (wert < 0) return rand_klein;
  if (wert > ausdehnung - rand_gross) return ausdehnung - rand_gross;
  return wert;
}

}  // namespace

QPoint position_begrenzen(QPoint p, QSize bildschirm) {
  return {begrenzt(p.x(), bildschirm.width()), begrenzt(p.y(), bildschirm.height())};
}

QRect neben_platz(const QRect& fenster, const QRect& oben, const QRect& frei) {
  if (!fenster.intersects(oben)) return fenster;
  constexpr int abstand = 8;
  constexpr int rand = bildschirm_randabstand;
  const QRect innen = frei.adjusted(rand, rand, -rand, -rand);
  // std::max keeps clamp's upper bound at or above its lower bound when r is larger than innen. In
  // that case r is pinned to innen's top-left corner.
  const auto eingepasst = [&](QRect r) {
    r.moveLeft(std::clamp(r.left(), innen.left(),
                          std::max(innen.left(), innen.left() + innen.width() - r.width())));
    r.moveTop(std::clamp(r.top(), innen.top(),
                         std::max(innen.top(), innen.top() + innen.height() - r.height())));
    return r;
  };
  const QSize g = fenster.size();
  // QRect's right() and bottom() are inclusive, so the +1 puts the gap of abstand after the last
  // pixel of oben.
  const QPoint orte[] = {
      {fenster.left(), oben.bottom() + 1 + abstand},
      {fenster.left(), oben.top() - abstand - g.height()},
      {oben.right() + 1 + abstand, fenster.top()},
      {oben.left() - abstand - g.width(), fenster.top()},
  };
  for (const QPoint& ort : orte) {
    const QRect r = eingepasst(QRect(ort, g));
    // Sliding a candidate into innen can push it back over oben, or it may still not fit. Either
    // way the next side is tried.
    if (innen.contains(r) && !r.intersects(oben)) return r;
  }
  return fenster;
}

QPoint client_ort(const QWidget* fenster) { return fenster->geometry().topLeft(); }

void client_ort_setzen(QWidget* fenster, QPoint ort) {
  if (fenster) fenster->setGeometry(QRect(ort, fenster->size()));
}

fenster_folge::folger* fenster_folge::finden(const QWidget* fenster) {
  for (folger& f : folger_)
    if (f.fenster == fenster) return &f;
  return nullptr;
}

void fenster_folge::folgen_lassen(QWidget* fenster) {
  if (!fenster || !haupt_) return;
  folger* f = finden(fenster);
  if (!f) {
    folger_.push_back({fenster, {}, {}, false});
    // This pointer into folger_ stays valid only until the next push_back.
    f = &folger_.back();
  }
  f->versatz = client_ort(fenster) - client_ort(haupt_);
  f->gesetzt.clear();
  merken(*f, client_ort(fenster));
}

void fenster_folge::merken(folger& f, QPoint ort) {
  // Each place is stored once, with the newest last, and at most 4 are kept. Adding a fifth place
  // drops the oldest.
  std::erase(f.gesetzt, ort);
  f.gesetzt.push_back(ort);
  if (f.gesetzt.size() > gemerkte_orte) f.gesetzt.erase(f.gesetzt.begin());
}

void fenster_folge::verschoben(QWidget* fenster) {
  folger* f = finden(fenster);
  if (!f || !haupt_ || !fenster->isVisible()) return;
  const QPoint ort = client_ort(fenster);
  // No user moved a window that is not on the screen yet: a window manager that frames it
  // late (a loaded machine) may first put it where its own rule says. Nor is a report of a
  // place the program gave it a move of the user's: the toolkit now takes the window to
  // stand there and would skip the newest place as already reached. Either way the window
  // is asked once more for the newest place.
  const QWindow* fenster_handle = fenster->windowHandle();
  const bool auf_dem_schirm = fenster_handle && fenster_handle->isExposed();
  if (!auf_dem_schirm ||
      std::find(f->gesetzt.begin(), f->gesetzt.end(), ort) != f->gesetzt.end()) {
    // The place is asked for again only if the report differs from the newest place. nachgefordert
    // limits this to one re-request per nachfuehren round, and 118 resets it.
    if (!f->gesetzt.empty() && ort != f->gesetzt.back() && !f->nachgefordert) {
      f->nachgefordert = true;
      client_ort_setzen(fenster, f->gesetzt.back());
    }
    return;
  }
  // Only a visible, exposed window at a place the program never gave it gets here. This is treated
  // as a user move: the old places are forgotten and the offset is taken anew.
  f->gesetzt.clear();
  f->versatz = ort - client_ort(haupt_);
}

void fenster_folge::nachfuehren(QSize bildschirm) {
  if (!haupt_) return;
  for (folger& f : folger_) {
    if (!f.fenster) continue;
    // With the main window at (100, 50), an offset of (-150, 0) and a screen 1024 wide, the target
    // is (-50, 50), which clamps to (10, 50).
    const QPoint ziel = position_begrenzen(client_ort(haupt_) + f.versatz, bildschirm);
    merken(f, ziel);
    f.nachgefordert = false;
    client_ort_setzen(f.fenster, ziel);
    if (f.fenster && f.fenster->isVisible()) f.fenster->update();
  }
}

QPoint fenster_folge::versatz(const QWidget* fenster) const {
  for (const folger& f : folger_)
    if (f.fenster == fenster) return f.versatz;
  return {};
}

haupttaste taste_deuten(const QKeyEvent& taste) {
  // The keypad flag is removed so that Enter and Ctrl+T from the keypad compare equal to their
  // main-keyboard forms.
  const Qt::KeyboardModifiers mod = taste.modifiers() & ~Qt::KeypadModifier;
  switch (taste.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Down:
      return haupttaste::naechstes;
    case Qt::Key_Up:
      return haupttaste::voriges;
    case Qt::Key_Escape:
      return haupttaste::escape;
    case Qt::Key_T:
      if (mod == Qt::AltModifier || mod == Qt::ControlModifier)
        return haupttaste::training_umschalten;
      return haupttaste::keine;
    default:
      return haupttaste::keine;
  }
}

std::string fuss_hinweis(int x, bool training) {
  std::string erste;
  // In training, x = 200 gives the score description and x = 50 gives no first line, so only the
  // second line is returned.
  if (x >= 321)
    erste = training ? "Trainingsmodus" : "Wettkampfmodus";
  else if (x >= 121)
    erste = training ? "Anzahl der richtigen Ergebnisse bezogen auf die Anzahl der Aufgaben"
                     : "bisher ben\xF6tigte Gesamtzeit";
  else if (!training)
    erste = "Zeit f\xFCr diese Aufgabe";
  const std::string zweite = "linke Maustaste \xF6" "ffnet Fenster der aktuellen Wettkampfergebnisse";
  return erste.empty() ? zweite : erste + "\n" + zweite;
}

void namensfeld_einrichten(QLineEdit* feld) {
  if (!feld) return;
  feld->setMaxLength(name_feld_max);
  zeilenumbrueche_abweisen(feld);
  anfang_zeigen(feld);
}

bool druck_auf_fenster(const QWidget& fenster, QPoint p) {
  const QWidget* unter = fenster.childAt(p);
  // A null child means the press hit the window's own area. Labels count as the window too.
  return !unter || qobject_cast<const QLabel*>(unter);
}

}  // namespace trainer
