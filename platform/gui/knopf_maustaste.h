#pragma once
// Which mouse button went down on a button, told before the button reacts. A Qt button
// clicks on the left button only; forms that give the right button a meaning of its own
// (a tool that stays on, clearing without asking) hear every press here. A right press
// ends with the handler: the button neither shows it nor clicks.
#include <QObject>

#include <functional>

class QAbstractButton;

class knopf_maustaste : public QObject {
 public:
  using handler = std::function<void(Qt::MouseButton)>;

  // The filter belongs to the button and ends with it.
  knopf_maustaste(QAbstractButton* knopf, handler beim_druecken);

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  handler beim_druecken_;
};
