#pragma once
// A label that keeps the mouse to itself. A plain QLabel hands its presses and clicks on
// to its window, so a window that reacts to clicks on its free area would also react to
// every click on its texts; this label consumes them and offers its own.
#include <QLabel>

#include <functional>

class klick_label : public QLabel {
 public:
  using QLabel::QLabel;

  // A left click (press and release on the label).
  std::function<void()> bei_klick;
  // A press of the right button.
  std::function<void()> bei_rechtsdruck;

 protected:
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
};
