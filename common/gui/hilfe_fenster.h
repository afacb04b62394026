#pragma once
// The suite's help window "Hilfe": a read-only text field with the program's help text
// (an RTF file beside the executable, read by common/kern/rtf_lesen.h), a status bar and a
// close button. It is not modal; it stays on top and can be resized, and its text field
// and close button follow the window's edges.
//
// At every show it clears the field and loads the file anew, so a changed or removed
// file is noticed at the next show. A file that cannot be read (missing, unreadable, no
// RTF, over a limit of the reader) gives the message box "Fehler beim Lesen der
// Hilfedatei" and an empty text; the window stays open. Esc and F1 close it.
//
// The window that was active when the help was shown (a dialog whose F1 opened it, say)
// gets the activation back when the help closes while it holds the activation, so the
// keyboard is where it was; the window system alone would hand it to the main window.
//
// Each program creates one at start with its own settings (`hilfe_vorgaben`).
#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <string>

class QKeyEvent;
class QLabel;
class QPushButton;
class QStatusBar;
class QTextBrowser;

namespace common {

struct hilfe_vorgaben {
  // Name of the help file, for example "kalkulixo_help.rtf".
  std::string dateiname;
  // The folder the file lies in (UTF-8, no trailing separator), asked at every show;
  // when empty, the folder of the executable.
  std::function<std::string()> ordner;
  // Whether the first status panel shows the file's path.
  bool pfad_anzeigen = true;
  // Resource path of the close button's picture; empty: no picture.
  QString knopf_bild;
  // Runs after the window has been moved (the geometry program keeps its place).
  std::function<void()> bei_bewegung;
};

class hilfe_fenster : public QWidget {
 public:
  // Client size the controls are laid out for.
  static constexpr int entwurfsbreite = 800;
  static constexpr int entwurfshoehe = 600;
  static constexpr int panel_breite_0 = 500;
  static constexpr int panel_breite_1 = 250;

  // `eltern`: the program's main window (the help window stays a window of its own).
  hilfe_fenster(QWidget* eltern, hilfe_vorgaben vorgaben);
  ~hilfe_fenster() override;

  // The help file's path: folder + "/" + file name.
  std::string pfad() const;

  // Show handler: clears the field, shows the path, loads the file.
  void FormShow();
  // Esc and F1 close the window; true when the key was taken.
  bool FormKeyDown(QKeyEvent& taste);
  // The close button.
  void beenden();
  // Closes the window when it is visible, else shows it (without waiting).
  void umschalten();

  QTextBrowser* textfenster = nullptr;
  QStatusBar* fuss = nullptr;
  // The status bar's panels (500 and 250 pixels wide).
  QLabel* fuss_panel[2] = {};
  QPushButton* ende_knopf = nullptr;

 protected:
  void showEvent(QShowEvent* e) override;
  void closeEvent(QCloseEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void moveEvent(QMoveEvent* e) override;

 private:
  void anordnen();

  hilfe_vorgaben vorgaben_;
  // The window active when the help was shown.
  QPointer<QWidget> oeffner_;
};

}  // namespace common

// Each program knows the window by its own class name.
namespace zirko {
using TForm90 = common::hilfe_fenster;
}
namespace kalkulixo {
using TForm90 = common::hilfe_fenster;
}
