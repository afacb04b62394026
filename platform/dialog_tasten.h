#pragma once
// Key handling that every form of the suite shares: the form sees each key before its
// controls do, and a key presses a button visibly (down, a short wait, up, then the click).
#include <QObject>
#include <QPointer>

#include <cstdint>
#include <functional>

class QAbstractButton;
class QKeyEvent;
class QWidget;

// Shows the button down for `ms` (through `warten`, so the window stays alive), lets it
// up and clicks it. A second press in the same window while the first one is still down
// (a key repeat inside the wait) is refused: the answer is false and nothing happens.
// The click itself runs outside that guard, so a command started by it (a run loop that
// waits) does not block later presses. A null or disabled button is not pressed.
bool knopf_druecken(QAbstractButton* knopf, std::uint32_t ms = 200);

// Gives a form's key handler every key pressed in the form, before the control with the
// focus sees it. The handler answers true to swallow the key (no control gets it, and
// neither does QDialog's own Enter and Esc handling), false to pass it on. Each key
// reaches the handler once, also when a control ignores it and Qt offers it to the
// parents. Keys the shortcut system takes (mnemonics such as Alt+J) never arrive as key
// presses and are not previewed.
//
// The filter is owned by the form and ends with it.
class tasten_vorschau : public QObject {
 public:
  using handler = std::function<bool(QKeyEvent&)>;

  tasten_vorschau(QWidget* form, handler h);
  ~tasten_vorschau() override;

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  QPointer<QWidget> form_;
  handler handler_;
  // The key press now travelling from a control up to its parents, and where it was
  // previewed; cleared by the next key release.
  const QEvent* weitergereicht_ = nullptr;
  QPointer<QWidget> vorschau_bei_;
};
