#pragma once
// "Linienattribute": line form, width and automatic colour of one line kind, of the
// frames of text elements and displays, of the mirror points' connecting line and of
// curves, or of all line kinds at once (999). Like the point style dialog it reads and
// writes only the kind records, keeps the kind it was shown for, and never redraws.
#include <QDialog>

#include <cstdint>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class dialog_verhalten;
class form_aktivierung;

namespace zirko {

class TForm8 : public QDialog {
 public:
  explicit TForm8(QWidget* hauptfenster = nullptr);

  void FormShow();
  void aktiv();
  void inaktiv();
  void FormClose();  // the line-form group is enabled again
  void uebernehmen();
  void ok_knopfClick();
  void abbruch();
  // Shown already and asked for another kind: the first showing ends (its unsaved
  // choices and switched-off controls go), the show step runs for the new kind.
  void erneut_zeigen();

  std::int32_t art() const { return art_; }

  // The selected row of the line-form group, -1 for none.
  int linienform_zeile() const;
  void linienform_waehlen(int zeile);

  std::int32_t arbeits_stil = 0;
  std::int32_t arbeits_breite = 0;
  bool arbeits_autofarbe = false;

  QGroupBox* s_Linien_art = nullptr;
  QRadioButton* linienform_knopf[3] = {};
  QGroupBox* b_rahmen = nullptr;
  QSpinBox* ls_breite = nullptr;
  QCheckBox* auto_knopf = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QPushButton* ok_knopf = nullptr;
  QPushButton* ueber_knopf = nullptr;
  QPushButton* abbruch_knopf = nullptr;

  dialog_verhalten& verhalten() const { return *verhalten_; }
  form_aktivierung& aktivierung() const { return *aktivierung_; }

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  QButtonGroup* gruppe_ = nullptr;
  dialog_verhalten* verhalten_ = nullptr;
  form_aktivierung* aktivierung_ = nullptr;
  std::int32_t art_ = 0;
};

}  // namespace zirko
