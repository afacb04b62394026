#include "platform/gui/qt_hilfen.h"

#include <QColor>
#include <QCursor>
#include <QLineEdit>
#include <QProgressBar>
#include <QValidator>
#include <QWidget>

#include <algorithm>

namespace {

std::optional<QPoint> vorgegebene_position;

constexpr int rad_raste = 120;

}  // namespace

QPoint zeiger_position() {
  if (vorgegebene_position) return *vorgegebene_position;
  return QCursor::pos();
}

void zeiger_position_setzen(std::optional<QPoint> position) { vorgegebene_position = position; }

void fortschritt_setzen(QProgressBar& balken, int wert) {
  balken.setValue(std::clamp(wert, balken.minimum(), balken.maximum()));
}

void zeilenumbrueche_abweisen(QLineEdit* feld, int einfuegen_hoechstens) {
  // A validator sees every change before the field takes it, with the cursor it will
  // get, so the text and the cursor are mended in one step.
  if (feld) feld->setValidator(new zeilen_pruefer(feld, einfuegen_hoechstens));
}

void ungekuerzt_setzen(QLineEdit* feld, const QString& text) {
  if (!feld) return;
  auto* pruefer = dynamic_cast<const zeilen_pruefer*>(feld->validator());
  if (pruefer) pruefer->ganz_lassen_ = true;
  feld->setText(text);
  if (pruefer) pruefer->ganz_lassen_ = false;
}

zeilen_pruefer::State zeilen_pruefer::validate(QString& text, int& cursor) const {
  const qsizetype laenge = text.size();
  QString ohne;
  ohne.reserve(laenge);
  int neu = cursor;
  for (qsizetype i = 0; i < laenge; ++i) {
    if (text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r')) {
      if (i < cursor) --neu;
    } else {
      ohne += text[i];
    }
  }
  // What a change added beyond the limit goes; it ends at the cursor.
  const qsizetype zuwachs = ohne.size() - letzter_.size();
  if (grenze_ >= 0 && !ganz_lassen_ && zuwachs > 0 && ohne.size() > grenze_) {
    const qsizetype zuviel = std::min(ohne.size() - grenze_, zuwachs);
    const qsizetype ab = std::max<qsizetype>(0, neu - zuviel);
    ohne.remove(ab, zuviel);
    neu = static_cast<int>(ab);
  }
  if (ohne != text) {
    text = ohne;
    cursor = neu;
  }
  letzter_ = text;
  return Acceptable;
}

int rad_schritte::hinzu(int delta) {
  // Summed in 64 bits: the rest stays below one notch, so no delta can overflow.
  const long long summe = static_cast<long long>(rest_) + delta;
  const long long schritte = summe / rad_raste;  // toward zero
  rest_ = static_cast<int>(summe - schritte * rad_raste);
  return static_cast<int>(schritte);
}

void palettenfarbe_setzen(QWidget* w, const QColor& farbe, QPalette::ColorRole rolle) {
  QPalette p = w->palette();
  p.setColor(rolle, farbe);
  w->setPalette(p);
}

QFont schrift_in_pixeln(const QString& familie, int pixel, bool kursiv) {
  QFont f(familie);
  f.setPixelSize(pixel);
  f.setItalic(kursiv);
  return f;
}
