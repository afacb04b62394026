#pragma once
// "Animation" (`TForm39`): moves up to three points of the drawing back and forth, each
// along x or y between two bounds, one timer per channel. After every step the whole
// construction is recomputed and redrawn, so everything built on the points moves along.
//
// The channels are `animation1` to `animation3` of the settings. A channel runs only while
// this window holds the program's activation: leaving it for another window of the program
// (the main window, a dialog) stops every channel, and coming back does not restart them.
// The points are looked up by the name in the channel's combo box at every tick, so a point
// removed meanwhile simply stops its channel.
#include <QDialog>

#include <array>
#include <functional>

#include "geometry/einstellungen/einstellungen.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QScrollBar;
class QTimer;
class dialog_verhalten;
class form_aktivierung;
class modern_knopf;

namespace zirko {

class TForm39 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm39(QWidget* hauptfenster = nullptr);
  ~TForm39() override;

  static constexpr int kanal_anzahl = 3;

  // The controls of one channel; `kanal(1)` is the first.
  struct kanal_elemente {
    QGroupBox* gruppe = nullptr;
    QCheckBox* x_schalter = nullptr;
    QCheckBox* y_schalter = nullptr;
    QLineEdit* s_ug = nullptr;  // von
    QLineEdit* s_og = nullptr;  // bis
    QLineEdit* s_sw = nullptr;  // schrittweite
    QComboBox* s_punkt = nullptr;
    QScrollBar* steller = nullptr;
    QLabel* s_speed = nullptr;
    modern_knopf* start_knopf = nullptr;
    modern_knopf* stop_knopf = nullptr;
    QTimer* timer = nullptr;
    // The coordinate grows towards `bis`; every start sets it.
    bool aufwaerts = false;
  };
  kanal_elemente& kanal(int n) { return kanaele_[static_cast<std::size_t>(n - 1)]; }
  // The channel's record in the settings.
  static TAnimationskanal& kanal_daten(int n);

  modern_knopf* start_knopf = nullptr;  // "alle St&art"
  modern_knopf* stop_knopf = nullptr;   // "alle &Stop"
  modern_knopf* ende_knopf = nullptr;   // "schli&eßen"

  // --- Published operations ---
  // Fills the three point lists with the names of the free and bound points (sorted) and
  // sets each box's text to its channel's point.
  void aktualisieren();
  // Reads the three groups into the channels; the code of the last failed check, or 0.
  int uebergeben();

  // --- Handlers (channels 1 to 3) ---
  void FormShow();
  void aktiv();
  void inaktiv();
  void FormHide();
  void schliessen();
  void steller_Change(int n);
  void x_schalter_Click(int n);
  void y_schalter_Click(int n);
  void start_knopf_Click(int n);
  void stop_knopf_Click(int n);
  void Timer_Timer(int n);
  void start_knopfClick();  // "alle St&art"
  void stop_knopfClick();   // "alle &Stop"
  void zurueck();           // "schli&eßen"

  // What the window needs of the main window: the full redraw after each step, and
  // releasing the opener's button when the window closes. Unset hooks do nothing.
  std::function<void()> neuzeichnen;
  std::function<void()> knopf_freigeben;

  dialog_verhalten& verhalten() { return *verhalten_; }
  form_aktivierung& aktivierung() { return *aktivierung_; }

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
  void closeEvent(QCloseEvent* e) override;

 private:
  void kanal_anlegen(int n, int links);
  void timer_aus();
  void stop_knoepfe_sperren();

  std::array<kanal_elemente, kanal_anzahl> kanaele_{};
  dialog_verhalten* verhalten_ = nullptr;
  form_aktivierung* aktivierung_ = nullptr;
};

}  // namespace zirko
