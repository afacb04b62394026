#pragma once
// The splash window `TForm99` ("Zanvo Geometrie"): a picture, the two user notes and a
// progress bar while the program makes its windows. The main window deletes it when it
// is shown for the first time.
#include <QWidget>

class QGroupBox;
class QLabel;
class QProgressBar;

namespace zirko {

class TForm99 : public QWidget {
  Q_OBJECT

 public:
  explicit TForm99(QWidget* eltern = nullptr);

  // The create handler: client 476 x 405, progress step 5.
  void init();
  // The show handler: the labels show the two notes of the settings.
  void FormShow();

  QGroupBox* GroupBox1 = nullptr;
  QLabel* nutzer_label = nullptr;  // "Nutzer:"
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Image1 = nullptr;  // 463 x 310
  QProgressBar* ProgressBar = nullptr;  // 0 .. 82
  int balken_schrittweite = 6;

 protected:
  void showEvent(QShowEvent* e) override;
};

}  // namespace zirko
