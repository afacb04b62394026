#pragma once
// " Bildausschnitt speichern oder drucken?": the small modal window the region tool asks
// after a region was chosen. Its answer is `ausschnitt_aktion()`: 9 nothing, 2 save,
// 1 print, 3 copy to the clipboard, 0 before the window was ever shown. Every activation
// sets it to 9, so closing the window in any other way than by its buttons answers
// "nothing".
#include <QDialog>
#include <QSize>

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

class QLabel;
class QToolButton;

namespace zirko {

std::int32_t& ausschnitt_aktion();

// What the window asks of the main window; the hook may stay empty.
struct bildausschnitt_wirt {
  // The client size to take at the first show; an empty size (or no hook): 281 x 104.
  std::function<QSize()> klientgroesse;
};

class TForm95 : public QDialog {
 public:
  explicit TForm95(QWidget* hauptfenster = nullptr, bildausschnitt_wirt wirt = {});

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
  bildausschnitt_wirt wirt_;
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

}  // namespace zirko
