#pragma once
// For tests on an injected screen size: the shown top-level windows that do not lie whole
// on the screen with their frames (the headless platform draws a thin one).
#include <QApplication>
#include <QRect>
#include <QSize>
#include <QWidget>

#include <string>

// One line per window that lies (partly) off a screen of `schirm` with its frame; empty
// when every shown window lies on it.
inline std::string fenster_neben_dem_bildschirm(QSize schirm) {
  std::string neben;
  for (const QWidget* w : QApplication::topLevelWidgets()) {
    // The client area and the title bar above it.
    const QRect g(QPoint(w->geometry().left(), w->frameGeometry().top()),
                  w->geometry().bottomRight());
    if (!w->isVisible() || QRect(QPoint(0, 0), schirm).contains(g)) continue;
    neben += w->metaObject()->className() + std::string(" \"") +
             w->windowTitle().toStdString() + "\" " + std::to_string(g.x()) + "," +
             std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" +
             std::to_string(g.height()) + "\n";
  }
  return neben;
}
