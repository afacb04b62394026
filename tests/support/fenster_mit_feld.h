#pragma once
// The window behind a dialog: one text field that holds the keyboard, where what is typed
// once the dialog has gone must arrive.
#include <QLineEdit>
#include <QTest>
#include <QWidget>

struct fenster_mit_feld {
  QWidget fenster;
  QLineEdit* feld = new QLineEdit(&fenster);

  // Shows the window, waits for its activation and gives the field the focus; false when
  // the window never became active.
  [[nodiscard]] bool zeigen() {
    fenster.show();
    fenster.activateWindow();
    if (!QTest::qWaitForWindowActive(&fenster)) return false;
    feld->setFocus();
    return true;
  }
};
