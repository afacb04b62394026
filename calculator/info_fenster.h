#pragma once
// The calculator's information window "Informationen" (`TForm9`) and the picture window
// (`TForm4`) it opens. Both are tool windows that stay on top and are shown modally.
//
// The maker of the program is the project itself: the contact lines name the project,
// its example address and its web page, never a person.
#include <QDialog>
#include <QLabel>

#include "platform/gui/klick_label.h"

#include <functional>
#include <initializer_list>
#include <string>

class QFrame;
class QKeyEvent;
class QPushButton;

namespace kalkulixo {

// The web page the link opens; nothing else decides it.
inline constexpr const char* homepage_adresse = "https://zanvo.example/";

// The picture window: a dedication picture, closed by a click or a character key.
class TForm4 : public QDialog {
 public:
  static constexpr int bildbreite = 1030;
  static constexpr int bildhoehe = 502;

  explicit TForm4(QWidget* eltern);

  // Show handler: client 1030 x 502, which becomes the maximum size; the window's hint
  // also becomes the picture's.
  void FormShow();
  // Closes the window (a click on the window or on the picture, a character key).
  void ende();

  QLabel* bild = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
};

class TForm9 : public QDialog {
 public:
  // `hauptfenster`: the window it is centred over, also its parent.
  explicit TForm9(QWidget* hauptfenster);

  // Show handler: centred over the main window, the texts and the window's hint.
  void FormShow();
  // A click on `s_autor` or `s_mein_Name`, or a right press on `s_mein_Name`: the
  // picture window, modally.
  void s_mein_NameClick();
  // The link: the web page in the browser, under the wait cursor; a failure is silent.
  void homepage_aufrufen();
  // Closes the window (a click on the window, a character key, `ende_knopf`).
  void schliessen();

  // How the picture window is shown: the main block runs Form4 modally here; tests put
  // in their own, so that nothing blocks.
  std::function<void()> bild_zeigen;

  QFrame* Bevel1 = nullptr;
  QLabel* z10 = nullptr;
  QLabel* z11 = nullptr;
  QLabel* z12 = nullptr;
  QLabel* z20 = nullptr;
  QLabel* version = nullptr;
  QLabel* z30 = nullptr;
  QLabel* ver_datum = nullptr;
  klick_label* s_autor = nullptr;
  klick_label* s_mein_Name = nullptr;
  QLabel* s_projekt = nullptr;
  QLabel* z70 = nullptr;
  QLabel* s_email = nullptr;
  QLabel* Label1 = nullptr;
  klick_label* Label2 = nullptr;
  QLabel* z80 = nullptr;
  QLabel* s_privat_1 = nullptr;
  QLabel* s_privat_2 = nullptr;
  QPushButton* ende_knopf = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  // Any character key closes the window; true when the key was taken.
  bool FormKeyPress(QKeyEvent& taste);
  void spalten_ausgleichen(std::initializer_list<QLabel*> beschriftungen,
                           std::initializer_list<QLabel*> werte);

  QWidget* hauptfenster_;
};

}  // namespace kalkulixo
