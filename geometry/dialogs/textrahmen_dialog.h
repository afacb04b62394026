#pragma once
// "Textrahmen": width and height in pixels of a text element's frame. The caller fills
// the public fields and reads them back; values outside 10..1000 x 6..500 are refused
// silently (both stay).
#include "geometry/dialogs/wertdialog_rahmen.h"

#include <cstdint>
#include <string>

class QGroupBox;
class QLabel;
class QLineEdit;

namespace zirko {

class TForm13 : public wertdialog {
 public:
  explicit TForm13(QWidget* hauptfenster = nullptr);

  std::int32_t rahmenbreite = 0;  // 10 to 1000
  std::int32_t rahmenhoehe = 0;   // 6 to 500
  std::string bezeichnung;        // Windows-1252, shown in the group caption

  // The caller's hints: window, frame, width field, height field.
  void texte_setzen(const std::string& fenster_hinweis, const std::string& rahmen_hinweis,
                    const std::string& breite_hinweis, const std::string& hoehe_hinweis);

  void FormShow();
  void ok_click();
  void ende();

  QGroupBox* rahmen = nullptr;
  QLineEdit* s_breite = nullptr;
  QLineEdit* s_hoehe = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;
};

}  // namespace zirko
