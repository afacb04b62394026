#pragma once
// One number, relabelled by each caller (circle radius, segment length, parallel
// distance, angles, frame radius). The window caption stays " Kreisradius" for every
// use. `wert` is kept as text: "O&K" takes the text as typed when it reads as a number
// from -1500 to 1500; otherwise it stays.
#include "geometry/dialogs/wertdialog_rahmen.h"

#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace zirko {

class TForm12 : public wertdialog {
 public:
  explicit TForm12(QWidget* hauptfenster = nullptr);

  std::string wert;  // Windows-1252, at most 25 characters, decimal point

  // The caller's texts: window hint, group caption and hint, label, field hint.
  void texte_setzen(const std::string& fenster_hinweis, const std::string& rahmen_text,
                    const std::string& rahmen_hinweis, const std::string& label_text,
                    const std::string& feld_hinweis);

  void FormShow();
  void ok_click();
  void ende();

  QGroupBox* rahmen = nullptr;
  QLabel* beschriftung = nullptr;
  QLineEdit* s_wert = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;
};

}  // namespace zirko
