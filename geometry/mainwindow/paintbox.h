#pragma once
// The paint box of the main window: shows a window of the screen bitmap. Presenting is
// synchronous: `zeigen` returns after the widget was painted.
#include <QImage>
#include <QPoint>
#include <QWidget>

namespace zirko {

class PaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit PaintBox(QWidget* parent = nullptr);

  // Shows `bild` from the source point `quelle` at (0, 0) and repaints at once. The image
  // is not copied: it must stay alive while it is shown (the screen bitmap lives as long
  // as the program). nullptr shows background only.
  void zeigen(const QImage* bild, QPoint quelle);

  const QImage* bild() const { return bild_; }
  QPoint quelle() const { return quelle_; }

 protected:
  // Copies the region of the image that lies under the widget; whatever lies outside the
  // image shows the widget's background colour. Nothing outside the image is read.
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  const QImage* bild_ = nullptr;
  QPoint quelle_;
};

}  // namespace zirko
