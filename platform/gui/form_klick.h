#pragma once
// A click on a window's own free area (its background, not a control lying on it): the left
// press and its release both there.
//
// Qt hands a press or release that a control does not take (a label, a frame, a button
// whose press was dragged off it) on to the window, and a release goes where its press
// went. So "the release reached the window over its background" is no click on the window:
// the press must have been the window's own as well. The window calls `druck` from its
// mousePressEvent and `loslassen` from its mouseReleaseEvent.
#include <QPoint>

class QMouseEvent;
class QWidget;

class form_klick {
 public:
  // `fenster`: the window. A main window's central widget counts as its background.
  explicit form_klick(const QWidget& fenster) : fenster_(fenster) {}

  // On the window's free area: inside it and on no control but the background.
  bool frei(QPoint p) const;

  // The press reached the window; true when it lies on the free area.
  bool druck(const QMouseEvent& e);
  // The release reached the window; true when it completes a left click on the free area.
  bool loslassen(const QMouseEvent& e);
  // The press's release will not come here (a dialog opened, the window lost the focus).
  void vergessen() { begonnen_ = false; }

 private:
  const QWidget& fenster_;
  bool begonnen_ = false;
};
