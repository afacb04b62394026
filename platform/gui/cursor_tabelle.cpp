#include "platform/gui/cursor_tabelle.h"

#include <QGuiApplication>

#include <map>

#include "platform/gui/sanduhr.h"

namespace cursor_tabelle {

namespace {

std::map<int, QCursor>& tabelle() {
  static std::map<int, QCursor> t;
  return t;
}

int gewuenscht = standard;
// Whether our override cursor lies on Qt's override stack.
bool gesetzt = false;
std::uint64_t wechsel = 0;

bool gui_da() { return qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr; }

}  // namespace

void eintragen(int nummer, const QCursor& cursor) { tabelle()[nummer] = cursor; }

bool vorhanden(int nummer) { return tabelle().count(nummer) != 0; }

QCursor cursor(int nummer) {
  if (nummer == sanduhr) return QCursor(Qt::WaitCursor);
  auto it = tabelle().find(nummer);
  return it == tabelle().end() ? QCursor(Qt::ArrowCursor) : it->second;
}

void bildschirm_setzen(int nummer) {
  gewuenscht = nummer;
  if (!gui_da()) return;
  if (::sanduhr::tiefe() > 0) {
    // The wait cursor lies on top of ours. Taking ours away: the wait cursor's own entry
    // goes and ours becomes the wait cursor, so the wait cursor's guard removes it later.
    // A new cursor waits for the next call after the wait.
    if (nummer == standard && gesetzt) {
      QGuiApplication::restoreOverrideCursor();
      QGuiApplication::changeOverrideCursor(QCursor(Qt::WaitCursor));
      wechsel += 2;
      gesetzt = false;
    }
    return;
  }
  if (nummer == standard) {
    if (gesetzt) {
      QGuiApplication::restoreOverrideCursor();
      ++wechsel;
    }
    gesetzt = false;
  } else if (gesetzt) {
    // A drag sets its pointer with every move: the one on top already shown is not sent
    // to the display again. Only the top entry is replaced, so the stack keeps its depth.
    const QCursor neu = cursor(nummer);
    const QCursor* oben = QGuiApplication::overrideCursor();
    if (oben && *oben == neu) return;
    QGuiApplication::changeOverrideCursor(neu);
    ++wechsel;
  } else {
    QGuiApplication::setOverrideCursor(cursor(nummer));
    ++wechsel;
    gesetzt = true;
  }
}

int bildschirm() { return gewuenscht; }

std::uint64_t bildschirm_wechsel() { return wechsel; }

}  // namespace cursor_tabelle
