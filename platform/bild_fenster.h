#pragma once
// A window that shows one picture and closes on a left click on it or on any key, as the
// programs' small picture windows do. The picture lies at the window's top-left corner;
// the label hands its clicks on to the window.
#include <QDialog>

class QLabel;

class bild_fenster : public QDialog {
 public:
  // `bild`: resource path of the picture; the label takes the picture's size.
  bild_fenster(QWidget* eltern, Qt::WindowFlags flags, const QString& bild);

  // Closes the window.
  void ende();

 protected:
  QLabel* bild_label() const { return bild_; }
  void mouseReleaseEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;

 private:
  QLabel* bild_;
};
