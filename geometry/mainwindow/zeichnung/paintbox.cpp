#include "geometry/mainwindow/zeichnung/paintbox.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QRegion>

namespace zirko {

PaintBox::PaintBox(QWidget* parent) : QWidget(parent) {
  // Every pixel is painted in paintEvent; Qt need not erase first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void PaintBox::zeigen(const QImage* bild, QPoint quelle) {
  bild_ = bild;
  quelle_ = quelle;
  repaint();
}

void PaintBox::zeigen_zeilen(const QImage* bild, QPoint quelle, int von, int bis) {
  if (bild != bild_ || quelle != quelle_) return zeigen(bild, quelle);
  const QRect teil = QRect(0, von - quelle.y(), width(), bis - von).intersected(rect());
  if (!teil.isEmpty()) repaint(teil);
}

void PaintBox::zeigen_bereich(const QImage* bild, QPoint quelle, const QRegion& bereich) {
  if (bild != bild_ || quelle != quelle_) return zeigen(bild, quelle);
  const QRegion teil = bereich.translated(-quelle).intersected(rect());
  if (!teil.isEmpty()) repaint(teil);
}

void PaintBox::zeiger_setzen(const QCursor& zeiger) {
  if (testAttribute(Qt::WA_SetCursor) && cursor() == zeiger) return;
  setCursor(zeiger);
}

void PaintBox::paintEvent(QPaintEvent* ereignis) {
  QPainter maler(this);
  const QRect flaeche = rect();
  QRegion rest(ereignis->region());
  if (bild_ && !bild_->isNull()) {
    // The source window at the scroll position, clipped to the image; in widget
    // coordinates it lies at its offset from the source point. Only what is asked for is
    // copied, rectangle by rectangle.
    const QRect quelle = QRect(quelle_, flaeche.size()).intersected(bild_->rect());
    if (!quelle.isEmpty()) {
      const QRect ziel = quelle.translated(-quelle_);
      for (const QRect& r : ereignis->region().intersected(ziel))
        maler.drawImage(r.topLeft(), *bild_, r.translated(quelle_));
      rest -= ziel;
    }
  }
  for (const QRect& r : rest) maler.fillRect(r, palette().color(backgroundRole()));
  if (rahmen_) {
    QPen stift(QColor(0x80, 0x80, 0x80));
    stift.setWidth(rahmen_art_ == rahmenart::markiert ? 2 : 1);
    stift.setStyle(rahmen_art_ == rahmenart::markiert ? Qt::SolidLine : Qt::DotLine);
    maler.setPen(stift);
    maler.setBrush(Qt::NoBrush);
    maler.drawRect(*rahmen_);
  }
}

void PaintBox::rahmen_setzen(std::optional<QRect> rahmen, rahmenart art) {
  rahmen_ = rahmen;
  rahmen_art_ = art;
  repaint();
}

}  // namespace zirko
