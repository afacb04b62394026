#pragma once
// The settings window of the children's edition (`TForm4`, "QUIZZANO FOR KIDS"): the
// four kinds as picture toggles, the number range (SPORTPLATZ) and the rounds. It stays
// open beside the main window; every change a child makes is announced, except that the
// program's own setting of the rounds and the range at start is kept silent by the
// speech lock, which a 2 s timer started at show clears.
#include <QWidget>

#include <array>
#include <functional>
#include <vector>

#include "trainer/kern/vorgaben_minis.h"

class QButtonGroup;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTimer;
class form_aktivierung;
class modern_knopf;

namespace kfxminis {

struct einstellungen_wirt {
  std::function<void()> ergebnisse_zeigen;  // a right press on the window
  std::function<void()> verschoben;         // the window was moved
};

// The eight range items as the group shows them.
extern const std::array<const char*, 8> raum_texte;

class TForm4 : public QWidget {
  Q_OBJECT

 public:
  TForm4(QWidget* hauptfenster, kfxminis_einheit& einheit, einstellungen_wirt wirt = {});
  ~TForm4() override;

  void FormShow();
  // The timer's tick: the speech lock off, the timer stopped.
  void Triggern();
  void FormActivate();    // `runden` and `sportplatz` into the controls
  void FormDeactivate();  // and back
  bool FormKeyPress(QKeyEvent& taste);

  // plus, minus, mal, div.
  std::vector<bool> sportarten_gedrueckt() const;
  void sportarten_setzen(const TTrainervorgaben& vorgaben);
  int raum_index() const;
  void raum_waehlen(int index);
  void programmende_schliessen();

  QGroupBox* rechen_modus = nullptr;
  std::array<modern_knopf*, 4> sportart_knoepfe{};  // plus_knopf .. div_knopf
  QGroupBox* zahlen_raum = nullptr;
  std::array<QRadioButton*, 8> raum_knoepfe{};
  QButtonGroup* raum_gruppe = nullptr;
  QLabel* Label2 = nullptr;
  QSpinBox* auf_zahl = nullptr;
  QTimer* Timer = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  void moveEvent(QMoveEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  QWidget* hauptfenster_;
  kfxminis_einheit& einheit_;
  einstellungen_wirt wirt_;
  form_aktivierung* aktivierung_ = nullptr;
  bool schliessen_erlaubt_ = false;
};

}  // namespace kfxminis
