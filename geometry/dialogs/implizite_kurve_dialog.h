#pragma once
// "Implizite Kurve" (`TForm33`): a curve F(x, y) = 0 over a typed x interval, with its own
// line width, label and colour options. Each press of "&zeichnen" adds one more curve
// (kind code 30), sampled at once. A tool window that stays on top and stays open;
// `kurven_knopf` of the main window opens and closes it and is down while it is active.
// The term history lives in the combo box only.
#include <QDialog>

#include <functional>
#include <string_view>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class dialog_verhalten;
class form_aktivierung;

namespace zirko {

// What the window asks of the main window. Every hook may stay empty (then nothing
// happens).
struct kurven_wirt {
  std::function<void(bool unten)> knopf_zeigen;  // `kurven_knopf` down or up
  // The check mark of a menu item ("kuna_ausgeben").
  std::function<void(std::string_view name, bool haken)> menue_haken;
  std::function<void(std::string_view text)> fuss_anzeige;  // status panel 0
  std::function<void()> ok_anzeige;
  std::function<void()> neuzeichnen;
  std::function<void()> hilfe;
  std::function<void()> verschoben;
  std::function<void()> rueck_knopf_ein;
};

class TForm33 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm33(QWidget* eltern = nullptr, kurven_wirt wirt = {});
  ~TForm33() override;

  void wirt_setzen(kurven_wirt wirt) { wirt_ = std::move(wirt); }

  // --- Handlers -----------------------------------------------------------------------------
  // Activation: button down, every field from the settings.
  void aktiv();
  // Deactivation: button up, `kurven_eingaben_sichern`; close: the same.
  void inaktiv();
  void schliessen();
  // Term (100 characters), interval, label, auto colour and width into the settings. A
  // bound that is no number keeps its previous value.
  void kurven_eingaben_sichern();
  // "&zeichnen": the term joins the history, then a new curve over [von, bis]. False
  // (after a beep, with the focus on the field) when a bound is no number, lies outside
  // -1500..1500, or bis is not above von.
  bool kurve_berechnen();
  // "schli&eßen": the term joins the history, the window closes.
  void zurueck();
  // "&Farbe": default and next colour of curves.
  void Farbe_setzen();
  void kuna_knopfClick();
  void autofarbe_setzen();

  form_aktivierung& aktivierung() const { return *aktivierung_; }

  // --- Components ---------------------------------------------------------------------------
  QGroupBox* GroupBox1 = nullptr;  // "Kurventerm 0=f(x,y)"
  QComboBox* s_term = nullptr;
  QGroupBox* GroupBox2 = nullptr;  // "Intervall"
  QLineEdit* s_von = nullptr;
  QLineEdit* s_bis = nullptr;
  QGroupBox* b_rahmen = nullptr;  // "Strichbreite"
  QSpinBox* ls_breite = nullptr;
  QCheckBox* af_knopf = nullptr;    // "&Auto-Farbe"
  QCheckBox* kuna_knopf = nullptr;  // "&Beschriftung"
  QPushButton* farb_knopf = nullptr;     // "&Farbe"
  QPushButton* abbruch_knopf = nullptr;  // "schli&eßen"
  QPushButton* ok_knopf = nullptr;       // "&zeichnen"

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  void verlauf_ergaenzen();

  kurven_wirt wirt_;
  form_aktivierung* aktivierung_ = nullptr;
  dialog_verhalten* verhalten_ = nullptr;
};

}  // namespace zirko
