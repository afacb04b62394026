#pragma once
// "Beschriftung": the label text of one object and the label's font. The caller fills
// the public fields, shows the dialog modally and reads them back; closing with
// "schli&eßen" returns what the caller put in (a confirmed font stays chosen).
#include "geometry/dialogs/wertdialog_rahmen.h"

#include <cstdint>
#include <string>

class QGroupBox;
class QLineEdit;

namespace zirko {

class TForm7 : public wertdialog {
 public:
  explicit TForm7(QWidget* hauptfenster = nullptr);

  // Windows-1252 texts of at most 25 characters.
  std::string beschriftung;      // the label being edited
  std::string beschriftung_alt;  // the label before editing, in the group caption
  std::int32_t schriftgroesse = 0;
  std::uint32_t schriftfarbe = 0;
  bool fett = false;
  bool kursiv = false;
  bool unterstrichen = false;

  void FormShow();
  void ok_click();
  void ende();
  void schrift_setzen();

  QGroupBox* rahmen = nullptr;
  QLineEdit* spruch = nullptr;
  QPushButton* schrift_knopf = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;
};

}  // namespace zirko
