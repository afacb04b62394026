#pragma once
// What the small value dialogs (label, text, frame size, coordinates, one value) share:
// modal use near the pointer, dragging by the client area, Enter and Page Down press
// "O&K", Esc "schli&eßen", F1 the help, focus colours, the offset row on moves.
#include "platform/gui/dialog_tasten.h"

#include <QDialog>

class form_aktivierung;
class QPushButton;

namespace zirko {

class wertdialog : public QDialog {
 public:
  explicit wertdialog(QWidget* hauptfenster);

  dialog_verhalten& verhalten() const { return *verhalten_; }

  QPushButton* ok_knopf = nullptr;
  QPushButton* abbruch_knopf = nullptr;

 protected:
  // Called by the derived constructor once its controls exist.
  void verhalten_einrichten(bool pfeile, zeichenfilter filter);

  dialog_verhalten* verhalten_ = nullptr;
};

}  // namespace zirko
