#pragma once
// The trainers' notice and question dialogs: a caption, two centred lines, an icon and
// up to three buttons; the answer is the button pressed. Both trainers make two of them
// at start, the notice dialog `TForm91` and the question dialog `TForm92`, and reach
// them only through `meldung_zeigen` / `frage_stellen` (trainer/kern/meldung.h) once the main
// block has called `dialoge_einsetzen`.
//
// Not the suite's question dialog (common/gui/frage_dialog.h): no sound, two lines, and
// keys of their own. Enter presses Ja when `vorwahl` is 1 and Nein otherwise, whatever
// has the focus; Esc presses Abbruch, also when that button is hidden; other keys do
// nothing; the close box and Alt+F4 are ignored. A key shows its button down for 200 ms
// before the dialog closes; what is typed meanwhile (the next answer) is not the dialog's:
// it goes to the window that has the keyboard after it (`knopf_druecken`).
#include <QDialog>
#include <QSize>

#include <string>

#include "trainer/kern/meldung.h"

class QKeyEvent;
class QLabel;
class modern_knopf;

namespace trainer {

// Where the Ja button goes for two and three buttons (client width w, button width b).
enum class ja_lage {
  // Two: w div 2 - b - 1. Three: (w - b) div 2 - b - 1.
  trainer,
  // Two: w div 2 - b - 2. Three: w div 2 - (Nein's width) div 2 - b - 4.
  kinder,
};

// What the two editions do differently. The defaults are the mental-arithmetic
// trainer's; the children's edition fills in its own.
struct dialog_ausgabe {
  std::string caption = "Hinweis";  // until the first call sets one
  std::string ja_text = "&Ja";
  std::string nein_text = "&Nein";
  std::string abbruch_text = "&Abbruch";
  std::string ok_text = "O&K";     // Ja's caption when it is the only button
  // The trainer button look once at creation instead of at every show.
  bool aussehen_einmal = false;
  // Captions of the suite's own notices (where files went) in capitals, as the
  // children's edition writes all of its captions.
  bool titel_gross = false;
  ja_lage lage = ja_lage::trainer;
  QSize client{372, 90};
};

class hinweis_dialog : public QDialog {
  Q_OBJECT

 public:
  // `art`: the notice icon and buttons at y 61, or the question icon and buttons at y 58.
  explicit hinweis_dialog(dialog_art art, const dialog_ausgabe& ausgabe = {},
                          QWidget* parent = nullptr);
  ~hinweis_dialog() override;

  dialog_art art() const { return art_; }
  const dialog_ausgabe& ausgabe() const { return ausgabe_; }

  // Steps of `meldung_zeigen` / `frage_stellen` on this dialog: zeile_1 cut to 60 bytes;
  // the caption as title and tooltip; the buttons by `knopf_art` (1 O&K alone, 2 Ja and
  // Nein, 3 all three, anything else as they are); the caption colours and what Enter
  // answers by `vorwahl`; shown modally. Returns 6, 7 or 2; 2 as well, without showing
  // anything, while the dialog is open already.
  int zeigen(const std::string& z1, const std::string& z2, const std::string& caption,
             int knopf_art, int vorwahl, bool ganze_pfade = false);

  // The steps of `zeigen` before the modal run, for callers that show it themselves.
  // With `ganze_pfade` the lines may hold paths (the suite's notices about its files): each
  // is shown whole, broken at folder separators (and at line breaks) where it is wider than
  // the screen allows the dialog to grow, and the dialog grows as high as its lines need.
  void fuellen(const std::string& z1, const std::string& z2, const std::string& caption,
               int knopf_art, int vorwahl, bool ganze_pfade = false);

  // Runs at every show: the trainer button look (unless given once at creation).
  void FormShow();
  // The form's key handler; it sees every key first and takes every key.
  bool FormKeyPress(QKeyEvent& taste);
  // The buttons: `ergebnis` := 1, 2 or 3 and the dialog ends.
  void ja_click();
  void nein_click();
  void abbruch_click();

  // 1 Ja (or O&K), 2 Nein, 3 Abbruch; 0 before a button was pressed.
  int ergebnis = 0;
  // What Enter presses: 1 Ja, anything else Nein.
  int vorwahl = 1;

  QLabel* Image1 = nullptr;
  QLabel* zeile_1 = nullptr;
  QLabel* zeile_2 = nullptr;
  modern_knopf* ja_knopf = nullptr;
  modern_knopf* nein_knopf = nullptr;
  modern_knopf* abbruch_knopf = nullptr;

 public slots:
  // Only a button ends the dialog: Qt's own ways to reject it do nothing.
  void reject() override {}

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  void knoepfe_anordnen(int knopf_art);
  // Centred over the main window (its parent) and whole on the screen.
  void platz_nehmen();
  void aussehen_geben();

  dialog_art art_;
  dialog_ausgabe ausgabe_;
};

// The answer for a button result: 1 gives 6, 2 gives 7, anything else 2.
int dialog_antwort(int ergebnis);

// Makes the two dialogs the targets of `meldung_zeigen` and `frage_stellen`. A dialog
// that is gone answers 2.
void dialoge_einsetzen(hinweis_dialog& meldung, hinweis_dialog& frage);

}  // namespace trainer

namespace kfx {
using TForm91 = trainer::hinweis_dialog;  // notice
using TForm92 = trainer::hinweis_dialog;  // question
}  // namespace kfx
