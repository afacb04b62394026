#pragma once
// The info window of the mental-arithmetic trainer (`TForm9`, "Info") with the maker's
// lines, the web address and the version, and the picture window of the author
// (`TForm87`, "Autor") that a click on the info window opens.
#include <QDialog>
#include <QUrl>

#include <string>

#include "trainer/gui/info_hilfen.h"

class QKeyEvent;
class QLabel;
class modern_knopf;

namespace kfx {

inline constexpr const char* programm_version = "1.3.6/10.12.2023";
inline constexpr const char* programm_version_lang = "1.3.6.8 vom 10.12.2023";
// The maker's web page.
inline constexpr const char* verlag_webadresse = "https://zanvo.example.org/";

// The picture window: the author at work, 115 x 142. A click or any key closes it.
class TForm87 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm87(QWidget* hauptfenster = nullptr);
  ~TForm87() override;

  // A click on the window or the picture, and every key.
  void ende();

  QLabel* Image1 = nullptr;

 protected:
  void mousePressEvent(QMouseEvent* ereignis) override;
};

class TForm9 : public QDialog {
  Q_OBJECT

 public:
  // `bild` is the picture window that a click opens and that closing closes; it may be
  // null.
  explicit TForm9(QWidget* hauptfenster = nullptr, TForm87* bild = nullptr);
  ~TForm9() override;

  // Show: the trainer button look; the version and its hint; the author's lines grey.
  void FormShow();
  // `ok_knopf` and every key: close.
  void ende();
  // A click on the window: the picture window, modally.
  void FormClick();
  // A click on the version label: the window steps aside (70 left, 60 up) while a
  // message box shows the maker's contact lines (left button) or the thanks to the
  // testers (right button), then it comes back.
  void versionClick(bool rechts);
  // A click on an address label: a box of thanks, caption " kleines Dankeschön".
  void adresseClick();
  // A click on the web label: opens the maker's page in the desktop's browser, with the
  // wait cursor meanwhile. A failure is silent.
  void Label5Click();

  // How the web page is opened (QDesktopServices::openUrl); tests put in their own.
  using link_oeffner = trainer::link_oeffner;
  static void link_oeffner_setzen(link_oeffner oeffner);

  // The maker's lines, the URL label and the web address, the author's three lines, the
  // version.
  QLabel* Label1 = nullptr;
  QLabel* Label2 = nullptr;
  QLabel* Label3 = nullptr;
  QLabel* Label4 = nullptr;  // e-mail
  QLabel* url_label = nullptr;
  QLabel* Label5 = nullptr;  // the web address
  QLabel* autor_1 = nullptr;
  QLabel* autor_2 = nullptr;
  QLabel* autor_3 = nullptr;
  QLabel* Label6 = nullptr;  // version
  modern_knopf* ok_knopf = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void hideEvent(QHideEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  TForm87* bild_;
};

// The texts the info window's message boxes show (Windows-1252, lines split by CR).
std::string kontakt_text();
std::string tester_dank_text();
std::string adressen_dank_text();

}  // namespace kfx
