#pragma once
// "Punktkoordinaten": x and y of one point. The caller fills the public fields and reads
// them back; numbers that do not read or lie outside -1500..1500 are refused silently
// (both stay).
#include "geometry/dialogs/wertdialog_rahmen.h"

#include <string>

class QGroupBox;
class QLineEdit;

namespace zirko {

class TForm10 : public wertdialog {
 public:
  explicit TForm10(QWidget* hauptfenster = nullptr);

  double x = 0;
  double y = 0;
  std::string beschriftung;  // Windows-1252, at most 25 characters, in the group caption

  void FormShow();
  void ok_click();
  void ende();

  QGroupBox* rahmen = nullptr;
  QLineEdit* s_x = nullptr;
  QLineEdit* s_y = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;
};

// A number as the value dialogs show it: three decimals, cut to 10 characters, tidied.
std::string wert_als_feldtext(double wert);

}  // namespace zirko
