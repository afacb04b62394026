#include "platform/gui/qt_hilfen.h"

#include <QColor>
#include <QComboBox>
#include <QCursor>
#include <QFocusEvent>
#include <QImage>
#include <QLineEdit>
#include <QPixmap>
#include <QProgressBar>
#include <QValidator>
#include <QWidget>

#include <algorithm>
#include <utility>

namespace {

std::optional<QPoint> vorgegebene_position;

constexpr int rad_raste = 120;

}  // namespace

QPoint zeiger_position() {
  if (vorgegebene_position) return *vorgegebene_position;
  return QCursor::pos();
}

void zeiger_position_setzen(std::optional<QPoint> position) { vorgegebene_position = position; }

void bearbeitbar_machen(QComboBox& box) {
  if (box.isEditable()) return;
  // What setEditable does but for the list: the line edit with the box's palette, and the
  // size hint's size for a box nobody has sized yet.
  auto* feld = new QLineEdit(&box);
  feld->setPalette(box.palette());
  box.setLineEdit(feld);
  if (!box.testAttribute(Qt::WA_Resized)) box.adjustSize();
}

QPixmap bild_laden(const QString& pfad) {
  QImage bild(pfad);
  return QPixmap::fromImage(std::move(bild));
}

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
  const qsizetype zuwachs = ohne.size() - letzter_.size();
  if (grenze_ >= 0 && !ganz_lassen_ && zuwachs > 0 && ohne.size() > grenze_) {
    if (zu_lang_) {
      // Whole or not at all. One character more by an edit is a key typed into the full
      // field (an edit can be undone, a text the program set cannot): typing just stops.
      const auto* feld = qobject_cast<const QLineEdit*>(parent());
      const bool getippt = zuwachs == 1 && feld && feld->isUndoAvailable();
      if (!getippt) zu_lang_melden();
      text = letzter_;
      cursor = static_cast<int>(std::min<qsizetype>(getippt ? neu - 1 : letzter_cursor_,
                                                    letzter_.size()));
      return Acceptable;
    }
    // What a change added beyond the limit goes; it ends at the cursor.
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
  letzter_cursor_ = cursor;
  return Acceptable;
}

void zeilen_pruefer::zu_lang_melden() const {
  // After the change, not inside it: the notice is a modal dialog. Refusals before it
  // runs (a key held down, one change set twice) are told once.
  if (meldung_steht_an_) return;
  meldung_steht_an_ = true;
  QMetaObject::invokeMethod(
      const_cast<zeilen_pruefer*>(this),
      [this] {
        meldung_steht_an_ = false;
        zu_lang_();
      },
      Qt::QueuedConnection);
}

void termfeld_einrichten(QLineEdit* feld, int hoechstens, std::function<void()> zu_lang) {
  if (!feld) return;
  auto* pruefer = new zeilen_pruefer(feld, hoechstens > 0 ? hoechstens : -1, std::move(zu_lang));
  // A text that was there before is the one a refusal keeps.
  QString text = feld->text();
  int cursor = feld->cursorPosition();
  pruefer->validate(text, cursor);
  feld->setValidator(pruefer);
  anfang_zeigen(feld);
}

namespace {

class anfang_zeiger : public QObject {
 public:
  explicit anfang_zeiger(QLineEdit* feld) : QObject(feld), feld_(feld) {
    // A combo box has the focus for its line edit and hands it focus events directly,
    // past any filter on the line edit.
    fokus_ziel_ = feld->focusProxy() ? feld->focusProxy() : feld;
    fokus_ziel_->installEventFilter(this);
    // Every way the caret moves without the focus: a text set (also the same text
    // again), an entry chosen, a drop.
    // The window's focus widget, not the keyboard focus: keys typed before the window's
    // activation arrived belong to the field that will have it. A text the program set
    // while the window is in the background shows its start all the same: only what the
    // user typed (the field is modified) or selected stays where it is.
    connect(feld, &QLineEdit::cursorPositionChanged, this, [this] {
      const QWidget* fokus = feld_->window()->focusWidget();
      const bool eigener = fokus && (fokus == feld_ || fokus == fokus_ziel_);
      const bool im_hintergrund = !feld_->window()->isActiveWindow() && !feld_->isModified() &&
                                  !feld_->hasSelectedText();
      if ((!eigener || im_hintergrund) && feld_->cursorPosition() != 0)
        feld_->setCursorPosition(0);
    });
    // A text changed while the window was away is not the one the caret was kept for.
    connect(feld, &QLineEdit::textChanged, this, [this] {
      if (!feld_->hasFocus()) gemerkt_.reset();
    });
  }

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override {
    // A field being destroyed gives its focus away too; by then it is no line edit (nor
    // combo box) any more, which qobject_cast sees.
    const bool lebt = qobject_cast<QLineEdit*>(ziel) || qobject_cast<QComboBox*>(ziel);
    if (ziel != fokus_ziel_ || !lebt) return false;
    if (ereignis->type() == QEvent::FocusOut) {
      const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
      // A list of its own taking the keyboard for a while is no leaving.
      if (grund == Qt::PopupFocusReason) return false;
      // Another window taking the keyboard (the user went to another window, or a notice
      // came): the field shows its start meanwhile, and gets its caret back with the window.
      gemerkt_.reset();
      if (grund == Qt::ActiveWindowFocusReason) gemerkt_ = feld_->cursorPosition();
      feld_->setCursorPosition(0);
    } else if (ereignis->type() == QEvent::FocusIn) {
      const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
      if (gemerkt_ && grund == Qt::ActiveWindowFocusReason)
        feld_->setCursorPosition(std::min(*gemerkt_, static_cast<int>(feld_->text().size())));
      gemerkt_.reset();
    }
    return false;
  }

 private:
  QLineEdit* feld_;
  QObject* fokus_ziel_;
  std::optional<int> gemerkt_;  // the caret when the window lost the keyboard
};

}  // namespace

void anfang_zeigen(QLineEdit* feld) {
  if (feld) new anfang_zeiger(feld);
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
