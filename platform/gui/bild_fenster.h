#pragma once
// A window that shows one picture and closes on a left click on it or on any key, as the
// programs' small picture windows do. The picture lies at the window's top-left corner;
// the label hands its clicks on to the window.
#include <QDialog>

class QLabel;

// Shows `dialog` modally in front of `vor`, the window it is opened from (an info window
// that stays on top of everything): it becomes a transient of that window and stays on
// top as long as that window does, then it is raised and activated. A window that stays on
// top never covers what it opened, and the user is never stuck behind it. Returns what
// exec() returns.
int modal_davor(QDialog& dialog, QWidget* vor);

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
