/*
 * Keeps the program's tooltip delay and duration in two file-level values that both hooks read: a
 * proxy style answers Qt's wake-up-delay hint from the first, and an application-wide filter shows
 * each widget tooltip itself with the second. Setting them installs the style when the current one
 * is not it and the filter once, only under a widget application; later calls change just the
 * values.
 */
#include "platform/gui/hinweis_zeiten.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPointer>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

namespace {

int verzoegerung = 700;
int dauer = -1;

// The delay before a tooltip is a style hint in Qt.
class hinweis_stil : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* rueckgabe) const override {
    if (hint == SH_ToolTip_WakeUpDelay) return verzoegerung;
    return QProxyStyle::styleHint(hint, option, widget, rueckgabe);
  }
};

// Shows every widget tooltip with the program's duration; Qt's own would choose one by
// the length of the text.
class hinweis_filter : public QObject {
 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override {
    if (ereignis->type() != QEvent::ToolTip) return false;
    auto* w = qobject_cast<QWidget*>(ziel);
    // Widgets without text, or with a duration of their own, go on to Qt's own tooltip handling.
    if (!w || w->toolTip().isEmpty() || w->toolTipDuration() >= 0) return false;
    const auto* hilfe = static_cast<QHelpEvent*>(ereignis);
    QToolTip::showText(hilfe->globalPos(), w->toolTip(), w, QRect(), dauer);
    return true;
  }
};

QPointer<hinweis_filter> filter;

}  // namespace

void hinweis_zeiten_setzen(int pause_ms, int dauer_ms) {
  verzoegerung = std::max(pause_ms, 0);
  // Zero or less becomes -1, which QToolTip::showText takes as choosing the time by the text's
  // length.
  dauer = dauer_ms > 0 ? dauer_ms : -1;
  auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
  if (!app) return;
  if (!dynamic_cast<hinweis_stil*>(QApplication::style())) QApplication::setStyle(new hinweis_stil);
  if (!filter) {
    filter = new hinweis_filter;
    filter->setParent(app);
    app->installEventFilter(filter);
  }
}

int hinweis_pause() { return verzoegerung; }
int hinweis_dauer() { return dauer; }
