#pragma once
// The personalisation window (`TForm97`): two lines about the program's user (a class, a
// school) that the main window's title shows after "QUIZZANO FOR KIDS".
#include <QDialog>

#include <functional>
#include <string>

#include "trainer/kern/vorgaben_minis.h"

class QKeyEvent;
class QLineEdit;
class modern_knopf;

namespace kfxminis {

inline constexpr const char* titel_grund = "QUIZZANO FOR KIDS";
// The caption with the personal lines: " / h1 / h2", or " / " + the one non-empty line.
std::string titel_mit_hinweisen(const std::string& hinweis_1, const std::string& hinweis_2);

class TForm97 : public QDialog {
  Q_OBJECT

 public:
  // `uebernommen` runs after O&K took the lines (the caption, the range group).
  TForm97(QWidget* hauptfenster, TTrainervorgaben& vorgaben, std::function<void()> uebernommen = {});
  ~TForm97() override;

  void FormShow();
  void ok_knopfClick();
  void schliessen() { reject(); }

  QLineEdit* name_1 = nullptr;
  QLineEdit* name_2 = nullptr;
  modern_knopf* abbruch_knopf = nullptr;
  modern_knopf* ok_knopf = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  TTrainervorgaben& vorgaben_;
  std::function<void()> uebernommen_;
};

}  // namespace kfxminis
