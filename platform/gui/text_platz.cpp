#include "platform/gui/text_platz.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QWidget>

#include <algorithm>

namespace {

constexpr int titel_rand = 120;
constexpr int kleinste_pixel = 7;

int noetige_breite(const QWidget& w) {
  if (auto* l = qobject_cast<const QLabel*>(&w)) return textbreite(*l);
  return w.sizeHint().width();
}

}  // namespace

int textbreite(const QLabel& l) {
  int breite = 0;
  const QFontMetrics fm(l.font());
  for (const QString& zeile : l.text().split('\n'))
    breite = std::max(breite, fm.horizontalAdvance(QString(zeile).remove('&')));
  return breite + 2 * l.margin() + std::max(0, l.indent());
}

int titelbreite(const QWidget& fenster) {
  QFont f = fenster.font();
  f.setBold(true);
  return QFontMetrics(f).horizontalAdvance(fenster.windowTitle()) + titel_rand;
}

void schrift_einpassen(QWidget* w, int breite) {
  QFont f = w->font();
  int px = QFontInfo(f).pixelSize();
  while (px > kleinste_pixel && noetige_breite(*w) > breite) {
    f.setPixelSize(--px);
    w->setFont(f);
  }
  if (auto* l = qobject_cast<QLabel*>(w)) l->adjustSize();
}

void breite_um_mitte_setzen(QWidget& fenster, int breite) {
  const int vorher = fenster.width();
  if (breite == vorher && fenster.minimumWidth() == breite) return;
  const QPoint ort = fenster.pos();
  fenster.setFixedWidth(breite);
  // A window not placed yet has no centre to keep.
  if (fenster.testAttribute(Qt::WA_Moved)) fenster.move(ort.x() - (breite - vorher) / 2, ort.y());
}
