#include "trainer/gui/bahnen.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>

#include "platform/kern/text_1252.h"

namespace trainer {
namespace {

// 96 dots per inch, as the point sizes of the lane texts expect.
constexpr int punkte_je_meter = 3780;
// Far beyond any lane, near enough for QPainter's integer arithmetic.
constexpr int koordinate_max = 100000;

QImage weisses_bild(QSize groesse) {
  QImage bild(groesse, QImage::Format_RGB32);
  bild.setDotsPerMeterX(punkte_je_meter);
  bild.setDotsPerMeterY(punkte_je_meter);
  bild.fill(Qt::white);
  return bild;
}

int begrenzt(int wert) { return std::clamp(wert, -koordinate_max, koordinate_max); }
QPoint begrenzt(QPoint p) { return {begrenzt(p.x()), begrenzt(p.y())}; }

void oben_weiss(QImage& bild, int y) {
  const int bis = std::clamp(y, 0, bild.height());
  if (bis == 0) return;
  QPainter p(&bild);
  p.fillRect(QRect(0, 0, bild.width(), bis), Qt::white);
}

void kopieren(QImage& ziel, const QImage& quelle, QPoint ort) {
  if (quelle.isNull()) return;
  QPainter p(&ziel);
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(begrenzt(ort), quelle);
}

}  // namespace

bahn_ausgabe bahn_ausgabe_kfx() { return {{286, 469}, {65, 469}, {120, 8}, {405, 8}}; }

bahnsatz::bahnsatz(QSize bahn, QSize streifen) {
  for (QImage& b : bahnen_) b = weisses_bild(bahn);
  for (QImage& s : streifen_) s = weisses_bild(streifen);
}

void bahnsatz::bahn_loeschen(int n, int y) {
  const bool alle = n < 1 || n > bahn_anzahl;
  for (int i = 1; i <= bahn_anzahl; ++i) {
    if (!alle && i != n) continue;
    oben_weiss(bahn(i), y);
    oben_weiss(streifen(i), y);
  }
}

void bahnsatz::text_zeichnen(int n, QPoint oben_links, const std::string& text,
                             const QString& familie, int punkte, const QColor& farbe) {
  QImage& ziel = bahn(n);
  QFont schrift(familie);
  schrift.setPointSize(std::clamp(punkte, 1, 500));
  QPainter p(&ziel);
  p.setFont(schrift);
  p.setPen(farbe);
  const QFontMetrics masse(schrift, &ziel);
  const QPoint ort = begrenzt(oben_links);
  p.drawText(QPoint(ort.x(), ort.y() + masse.ascent()), aus_1252(text));
}

void bahnsatz::ziegel_legen(int n, const QImage& reihe, const QImage& stein, int boden) {
  kopieren(bahn(n), reihe, {0, boden});
  kopieren(streifen(n), stein, {0, boden});
}

void bahnsatz::bild_verknuepfen(int n, const QImage& bild, QPoint ort) {
  if (bild.isNull()) return;
  QImage& ziel = bahn(n);
  QPainter p(&ziel);
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  p.drawImage(begrenzt(ort), bild.format() == QImage::Format_RGB32
                                 ? bild
                                 : bild.convertToFormat(QImage::Format_RGB32));
}

bahn_feld::bahn_feld(QWidget* eltern) : QWidget(eltern) {
  // The whole box is painted every time, opaque: no background to fill first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void bahn_feld::paintEvent(QPaintEvent*) {
  QPainter p(this);
  if (bild_ && (bild_->width() > width() || bild_->height() > height())) {
    // Made smaller as a whole, so that the falling task and the floor both show.
    const QSize klein = bild_->size().scaled(size(), Qt::KeepAspectRatio);
    const int x = ausrichtung_ & Qt::AlignRight ? width() - klein.width() : 0;
    p.fillRect(rect(), Qt::white);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(x, 0), klein), *bild_);
  } else if (bild_) {
    p.drawImage(QPoint(0, 0), *bild_);
    // Beyond a picture smaller than the box (not in use) the box stays white.
    if (bild_->width() < width())
      p.fillRect(QRect(bild_->width(), 0, width() - bild_->width(), height()), Qt::white);
    if (bild_->height() < height())
      p.fillRect(QRect(0, bild_->height(), width(), height() - bild_->height()), Qt::white);
  } else {
    p.fillRect(rect(), Qt::white);
  }
  gezeigt_ = bild_;
}

bahn_anzeige::bahn_anzeige(QWidget* hauptfenster, const bahnsatz& satz,
                           const bahn_ausgabe& ausgabe)
    : satz_(satz) {
  PaintBox1 = new bahn_feld(hauptfenster);
  PaintBox1->setObjectName("PaintBox1");
  PaintBox1->setGeometry(QRect(ausgabe.bahn_ort, ausgabe.bahn));
  // Lane and strip stay side by side when both are made smaller.
  PaintBox1->ausrichtung_setzen(Qt::AlignRight);
  PaintBox2 = new bahn_feld(hauptfenster);
  PaintBox2->setObjectName("PaintBox2");
  PaintBox2->setGeometry(QRect(ausgabe.streifen_ort, ausgabe.streifen));
  ruhe();
}

void bahn_anzeige::ruhe() {
  PaintBox1->bild_setzen(&satz_.bahn(1));
  PaintBox2->bild_setzen(&satz_.streifen(1));
}

void bahn_anzeige::bahn_zeigen(int n) {
  PaintBox1->bild_setzen(&satz_.bahn(n));
  PaintBox2->bild_setzen(&satz_.streifen(n));
  // repaint() paints at once, before it returns; afterwards every paint the window
  // system asks for shows player 1 again.
  PaintBox1->repaint();
  PaintBox2->repaint();
  ruhe();
}

}  // namespace trainer
