#pragma once
// The suite's font dialog: size, colour and the four styles. No caller takes the font's
// name, so the dialog offers none. Callers go through `schrift_dialog`
// (platform/gui/dialog_antworten.h), which tests script.
#include "platform/gui/dialog_antworten.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;

class schrift_auswahl : public QDialog {
 public:
  explicit schrift_auswahl(const schrift_angaben& vorgabe, QWidget* eltern = nullptr);

  // What the controls show now.
  schrift_angaben gewaehlt() const;

  QSpinBox* groesse = nullptr;
  QPushButton* farb_knopf = nullptr;
  QCheckBox* fett = nullptr;
  QCheckBox* kursiv = nullptr;
  QCheckBox* unterstrichen = nullptr;
  QCheckBox* durchgestrichen = nullptr;
  QLabel* muster = nullptr;  // sample text in the chosen font

 private:
  void muster_zeigen();
  std::uint32_t farbe_ = 0;
};
