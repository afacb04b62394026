#pragma once
// The information window "Info" (`TForm9`) of the geometry program and the two picture
// windows it opens: the author picture (`TForm87`) and the dedication picture (`TForm84`).
// All three are modal while open. The picture windows are the only dialogs of the program
// that do not stay on top; they close on any click or key.
//
// The maker of the program is the project itself: the author line and the contact lines
// name the project and an example address, never a person.
#include <QDialog>

#include "platform/gui/bild_fenster.h"

#include <functional>
#include <string>

class QFrame;
class QLabel;
class QPushButton;
class klick_label;

namespace zirko {

inline constexpr const char* info_programmname = "Zanvo Geometrie";
inline constexpr const char* info_version = "Version 1.2.8.5 vom 25.01.2024";
inline constexpr const char* info_autor = "Zanvo-Projekt";
// The maker's lines in the place of street, town, telephone and e-mail (Windows-1252).
inline constexpr const char* info_kontakt[4] = {
    "Freie Software", "f\xFCr die Schule", "Telefon: \x96", "kontakt@zanvo.example"};
// The hint of the author line (several lines) and the dedication.
inline constexpr const char* info_autor_hinweis =
    "Zanvo Geometrie entsteht im Zanvo-Projekt:\n"
    "freie Mathematik-Software f\xFCr die Schule,\n"
    "zum Konstruieren, Ausprobieren und Entdecken.\n"
    "Rechte Maustaste: eine kleine Widmung";
inline constexpr const char* info_widmung = "F\xFCr alle, die gern konstruieren";

// The author picture: an emblem of compass and set square, 120 x 142, without a title bar.
class TForm87 : public bild_fenster {
 public:
  static constexpr int bildbreite = 120;
  static constexpr int bildhoehe = 142;

  explicit TForm87(QWidget* hauptfenster = nullptr);

  QLabel* Image1 = nullptr;
};

// The dedication picture: a tool window 445 wide whose height follows the picture.
class TForm84 : public bild_fenster {
 public:
  static constexpr int breite = 445;

  explicit TForm84(QWidget* hauptfenster = nullptr);

  // Show handler: client height := the picture's height (the width stays as placed);
  // the picture's hint := the dedication.
  void FormShow();

  QLabel* bild = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
};

class TForm9 : public QDialog {
 public:
  static constexpr int klientbreite = 260;
  static constexpr int klienthoehe = 166;
  // Blanks before the author line and before the contact lines, which so line up under
  // the author's name.
  static constexpr int autor_einzug = 17;
  static constexpr int kontakt_einzug = 29;
  // The cursor of the author line (program cursor table).
  static constexpr int autor_cursor = 28;

  explicit TForm9(QWidget* hauptfenster = nullptr);

  // Show handler: the texts, the author line's cursor and hint.
  void FormShow();
  // A left click on the window's free area (not on a label): the author picture.
  void FormClick();
  // A press on `z13`: the right button shows the dedication picture.
  void z13MouseDown(Qt::MouseButton knopf);
  // `ende_knopf` and every key.
  void ende();

  // The picture windows (made later in the start-up); without one its click does nothing.
  TForm87* autorbild = nullptr;
  TForm84* widmungsbild = nullptr;
  // How a picture window is run modally: exec() unless a test puts in its own.
  std::function<void(QDialog&)> modal_zeigen;

  QFrame* rahmen = nullptr;
  QLabel* z11 = nullptr;
  QLabel* z12 = nullptr;
  klick_label* z13 = nullptr;
  QLabel* z14 = nullptr;
  QLabel* z15 = nullptr;
  QLabel* z16 = nullptr;
  QLabel* z17 = nullptr;
  QPushButton* ende_knopf = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;

 private:
  void zeigen(QDialog* bild);
};

}  // namespace zirko
