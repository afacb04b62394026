#pragma once
// The paint box of the main window: shows a window of the screen bitmap. Presenting is
// synchronous: `zeigen` returns after the widget was painted.
#include <QCursor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include <optional>

namespace zirko {

class PaintBox : public QWidget {
  Q_OBJECT

 public:
  explicit PaintBox(QWidget* parent = nullptr);

  // Shows `bild` from the source point `quelle` at (0, 0) and repaints at once. The image
  // is not copied: it must stay alive while it is shown (the screen bitmap lives as long
  // as the program). nullptr shows background only.
  void zeigen(const QImage* bild, QPoint quelle);
  // The same when only rows von .. bis-1 of the image changed since it was last shown
  // from the same point: only they are painted again.
  void zeigen_zeilen(const QImage* bild, QPoint quelle, int von, int bis);
  // The same when only the region `bereich` of the image changed: only it is painted again.
  void zeigen_bereich(const QImage* bild, QPoint quelle, const QRegion& bereich);

  const QImage* bild() const { return bild_; }

  // Shows `zeiger` over the paint box. A drag sets its pointer on every move: where it is
  // the paint box's own already, nothing goes to the display.
  void zeiger_setzen(const QCursor& zeiger);

  // A frame painted over the picture, never into any bitmap: dotted grey, 1 pixel, while a
  // region is being chosen; solid grey, 2 pixels, to mark the chosen one. Corners in
  // widget pixels; none: no frame. Repaints at once.
  enum class rahmenart { gepunktet, markiert };
  void rahmen_setzen(std::optional<QRect> rahmen, rahmenart art = rahmenart::gepunktet);
  std::optional<QRect> rahmen() const { return rahmen_; }
  rahmenart rahmen_art() const { return rahmen_art_; }
  QPoint quelle() const { return quelle_; }

 protected:
  // Copies the region of the image that lies under the widget; whatever lies outside the
  // image shows the widget's background colour. Nothing outside the image is read.
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  const QImage* bild_ = nullptr;
  QPoint quelle_;
  std::optional<QRect> rahmen_;
  rahmenart rahmen_art_ = rahmenart::gepunktet;
};

}  // namespace zirko
