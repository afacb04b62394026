#pragma once
// " Bildausschnitt speichern oder drucken?": the small modal window the region tool asks
// after a region was chosen. Its answer is `ausschnitt_aktion()`: 9 nothing, 2 save,
// 1 print, 3 copy to the clipboard, 0 before the window was ever shown. Every activation
// sets it to 9, so closing the window in any other way than by its buttons answers
// "nothing".
#include <QDialog>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

class QLabel;
class QToolButton;

namespace zirko {

class TForm1;

std::int32_t& ausschnitt_aktion();

class TForm95 : public QDialog {
 public:
  explicit TForm95(QWidget* hauptfenster = nullptr);

  void zwischenablage();
  void druck_knopfClick();
  void speicher_knopfClick();
  void ende();
  void FormActivate();
  void FormShow();

  QLabel* meldung_1 = nullptr;
  QLabel* meldung_2 = nullptr;
  QToolButton* zwi_knopf = nullptr;
  QToolButton* druck_knopf = nullptr;
  QToolButton* speicher_knopf = nullptr;
  QToolButton* ende_knopf = nullptr;

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void showEvent(QShowEvent* e) override;

 private:
  bool erstes_zeigen_ = true;
};

// Sets both lines and shows the window modally; the answer.
std::int32_t ausschnitt_fragen(TForm95& dialog, const std::string& zeile1,
                               const std::string& zeile2);

// Test seam: while answers are queued, `ausschnitt_fragen` records its two lines and
// takes the front answer (as if activated, then chosen) instead of showing the window.
struct ausschnitt_skript {
  ausschnitt_skript(std::deque<std::int32_t> antworten);
  ~ausschnitt_skript();
  std::deque<std::int32_t> antworten;
  std::vector<std::string> zeilen;
};

// The creation table's maker: `TForm95` registered with the main window, and the region
// export told to ask it.
void bildausschnitt_dialog_erzeugen(TForm1& form);

}  // namespace zirko
