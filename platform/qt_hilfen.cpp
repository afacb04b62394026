#include "platform/qt_hilfen.h"

#include <QCursor>
#include <QLineEdit>
#include <QProgressBar>
#include <QValidator>

#include <algorithm>

namespace {

std::optional<QPoint> vorgegebene_position;

constexpr int rad_raste = 120;

class ohne_zeilenumbrueche : public QValidator {
 public:
  using QValidator::QValidator;
  State validate(QString& text, int& cursor) const override {
    const int laenge = text.size();
    QString ohne;
    ohne.reserve(laenge);
    int neu = cursor;
    for (int i = 0; i < laenge; ++i) {
      if (text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r')) {
        if (i < cursor) --neu;
      } else {
        ohne += text[i];
      }
    }
    if (ohne.size() != laenge) {
      text = ohne;
      cursor = neu;
    }
    return Acceptable;
  }
};

}  // namespace

QPoint zeiger_position() {
  if (vorgegebene_position) return *vorgegebene_position;
  return QCursor::pos();
}

void zeiger_position_setzen(std::optional<QPoint> position) { vorgegebene_position = position; }

void fortschritt_setzen(QProgressBar& balken, int wert) {
  balken.setValue(std::clamp(wert, balken.minimum(), balken.maximum()));
}

void zeilenumbrueche_abweisen(QLineEdit* feld) {
  // A validator sees every change before the field takes it, with the cursor it will
  // get, so the text and the cursor are mended in one step.
  if (feld) feld->setValidator(new ohne_zeilenumbrueche(feld));
}

int rad_schritte::hinzu(int delta) {
  // Summed in 64 bits: the rest stays below one notch, so no delta can overflow.
  const long long summe = static_cast<long long>(rest_) + delta;
  const long long schritte = summe / rad_raste;  // toward zero
  rest_ = static_cast<int>(summe - schritte * rad_raste);
  return static_cast<int>(schritte);
}
