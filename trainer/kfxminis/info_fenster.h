#pragma once
// The children's edition's info window (`TForm9`, "Info": the maker's lines, the web
// link, the version) and the picture window (`TForm87`, "... die Zukunft") that a click
// on the info window opens. Both close on any key; the picture window also on a click.
#include <QDialog>
#include <QPoint>

#include <array>

class QLabel;
class modern_knopf;

namespace kfxminis {

inline constexpr const char* version_text = "1.0.6/08.01.2024";
inline constexpr const char* version_hinweis = "1.0.6.3 vom 08.01.2024";

class TForm87 : public QDialog {
  Q_OBJECT

 public:
  explicit TForm87(QWidget* hauptfenster = nullptr);
  ~TForm87() override;
  // The placement's position: the window always opens there.
  void ort_setzen(QPoint ort) {
    ort_ = ort;
    ort_gesetzt_ = true;
    move(ort);
  }
  void ende() { close(); }
  QLabel* bild = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void mousePressEvent(QMouseEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  QPoint ort_;
  bool ort_gesetzt_ = false;
};

class TForm9 : public QDialog {
  Q_OBJECT

 public:
  TForm9(QWidget* hauptfenster = nullptr, TForm87* bild = nullptr);
  ~TForm9() override;

  void FormShow();
  void ende() { close(); }
  void FormClick();
  // Out of the way (70 left, 60 up) for the thanks, then back.
  void tester_hinweis();
  void Label5Click();

  std::array<QLabel*, 4> zeilen{};  // Label1 .. Label4
  QLabel* Label5 = nullptr;         // the link
  QLabel* Label6 = nullptr;         // the version
  QLabel* label7 = nullptr;
  modern_knopf* ok_knopf = nullptr;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  bool eventFilter(QObject* ziel, QEvent* ereignis) override;

 private:
  TForm87* bild_;
};

}  // namespace kfxminis
