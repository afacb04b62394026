#pragma once
// "xy-Punkt setzen" (`TForm2`): free points at typed coordinates, one after another. Each
// field takes a number or a term (a square root, say); leaving a field evaluates it and
// shows the number. The window stays on top and stays open; `punkt_xy_knopf` of the main
// window opens and closes it and is down while it is active. Its three boxes set the
// display options of new points and mirror the main window's menu items.
#include <QDialog>

#include <functional>
#include <string>
#include <string_view>

class QCheckBox;
class QLineEdit;
class QPushButton;
class dialog_verhalten;
class form_aktivierung;

namespace zirko {

// What the window asks of the main window. Every hook may stay empty.
struct xy_punkt_wirt {
  std::function<void(bool unten)> knopf_zeigen;  // `punkt_xy_knopf` down or up
  // The check mark of a menu item ("pko_ausgeben", "phi_ausgeben", "puna_ausgeben").
  std::function<void(std::string_view name, bool haken)> menue_haken;
  std::function<void()> punktform_edit;  // the point style dialog for new points
  std::function<void()> hilfe;           // F1
  std::function<void()> verschoben;      // the window was moved (its offset row)
  std::function<void()> rueck_knopf_ein;  // the undo button enabled
  // Brings the drawing bitmap to the screen.
  std::function<void()> bild_verkleinern;
};

class TForm2 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm2(QWidget* eltern = nullptr, xy_punkt_wirt wirt = {});
  ~TForm2() override;

  void wirt_setzen(xy_punkt_wirt wirt) { wirt_ = std::move(wirt); }

  // --- Handlers -----------------------------------------------------------------------------
  // Activation: button down; fields and boxes from the settings.
  void aktiv();
  // Deactivation and close: `eingaben_sichern`.
  void inaktiv();
  void schliessen();
  // Texts (10 characters) and flags into the settings, the menu marks set, button up.
  void eingaben_sichern();
  // Leaving a field: evaluated, 1 when it is no term, clamped to the coordinate range,
  // shown tidied.
  void pruefe(QLineEdit* feld);
  // "&zeichnen": a new free point at the two fields; false (after a beep) when a field
  // is no term.
  bool zeichnen();
  // "schli&eßen".
  void zurueck();
  void koord_knopfClick();
  void hili_knopfClick();
  void puna_knopfClick();

  form_aktivierung& aktivierung() const { return *aktivierung_; }

  // --- Components ---------------------------------------------------------------------------
  QLineEdit* s_x = nullptr;
  QLineEdit* s_y = nullptr;
  QCheckBox* koord_knopf = nullptr;  // "&Koordinaten"
  QCheckBox* hili_knopf = nullptr;   // "&Hilfslinien"
  QCheckBox* puna_knopf = nullptr;   // "&Beschriftung"
  QPushButton* form_knopf = nullptr;      // "&P"
  QPushButton* abbruch_knopf = nullptr;   // "schli&eßen"
  QPushButton* ok_knopf = nullptr;        // "&zeichnen"

 protected:
  void closeEvent(QCloseEvent* e) override;
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  bool tasten(QKeyEvent& taste);
  // A field's term as a value clamped to the coordinate range; false when it is no term.
  bool koordinate(QLineEdit* feld, double& wert, std::string& zahltext);

  xy_punkt_wirt wirt_;
  form_aktivierung* aktivierung_ = nullptr;
  dialog_verhalten* verhalten_ = nullptr;
};

}  // namespace zirko
