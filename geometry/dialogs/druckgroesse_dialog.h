#pragma once
// "Druckgröße": how large the drawing is printed, as a share of the page width or in
// true lengths, and the left and top margins. A tool window that is toggled from the
// "&Optionen" menu; "O&K" takes the fields over into the print settings, "schli&eßen"
// leaves without reading them. Every activation reloads the fields from the settings,
// so a value typed but not taken over is gone once the window has been left.
//
// One Enter runs both key steps, the key step first: the focus moves on, the field left
// behind is checked (a text that does not read goes back to its design text), and only
// then the character step takes the values over. The flat buttons take no focus, so a
// click on "O&K" leaves no field and reads the texts as they stand.
#include <QDialog>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class auf_ab_knopf;
class dialog_verhalten;
class form_aktivierung;

namespace zirko {

class TForm32 : public QDialog {
 public:
  explicit TForm32(QWidget* hauptfenster = nullptr);

  // Activation: reloads every field from the settings, clamped, and sets the mode.
  void aktiv();
  void absolut_modus();
  void laengen_modus();
  void abs_knopfClick();
  void laengen_knopfClick();
  // "O&K": the fields into the settings, the menu caption, close.
  void uebernehmen();
  // "schli&eßen": close without reading.
  void zurueck();
  // Closed (also after "O&K"): the five numbers clamped again.
  void schliessen();
  void knopfClick();
  void s_faktorChange();
  // Leaving one of the five fields.
  void pruefe(QLineEdit* feld);

  // The character filters: the character to type, or 0 when it is dropped.
  static char16_t wandle_1(char16_t zeichen);
  static char16_t wandle_2(char16_t zeichen);

  bool FormKeyDown(QKeyEvent& taste);
  bool FormKeyPress(QKeyEvent& taste);

  // Sets the caption of the main window's "Druckgröße wählen" from the settings.
  std::function<void()> menue_beschriften;

  dialog_verhalten& verhalten() const { return *verhalten_; }
  form_aktivierung& aktivierung() const { return *aktivierung_; }

  QRadioButton* abs_knopf = nullptr;
  QRadioButton* laengen_knopf = nullptr;
  QLineEdit* s_faktor = nullptr;
  auf_ab_knopf* knopf = nullptr;
  QLineEdit* s_bild_einheit = nullptr;
  QLineEdit* s_druck_einheit = nullptr;
  QLineEdit* s_li_rand = nullptr;
  QLineEdit* s_ob_rand = nullptr;
  QPushButton* ok_knopf = nullptr;
  QPushButton* abbruch_knopf = nullptr;
  QLabel* Label2 = nullptr;  // "%"
  QLabel* Label8 = nullptr;  // "cm"
  QLabel* Image1 = nullptr;  // shown in the length mode
  QLabel* Image2 = nullptr;  // shown in the percent mode

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  dialog_verhalten* verhalten_ = nullptr;
  form_aktivierung* aktivierung_ = nullptr;
};

}  // namespace zirko
