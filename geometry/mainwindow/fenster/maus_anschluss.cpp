// The pointer handlers on the real main window: the adapter behind `maus_umgebung` and the
// filter that hands the paint box's mouse events to the handlers.
#include <QAction>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>

#include <memory>
#include <utility>

#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "platform/gui/cursor_tabelle.h"
#include "platform/gui/qt_hilfen.h"

namespace zirko {

namespace {

// Holds the context-menu callback as a function-local static, empty until `kontextmenue_einsetzen`
// stores one; `fenster_umgebung::kontextmenue` checks for empty first, so a right press before
// anything is stored shows nothing.
std::function<void(std::int32_t, std::int32_t)>& kontextmenue_speicher() {
  static std::function<void(std::int32_t, std::int32_t)> f;
  return f;
}
// Same as the context-menu store, for the text dialog; `textdialog` returns early while it is
// empty.
std::function<void(std::int32_t, std::int32_t)>& textdialog_speicher() {
  static std::function<void(std::int32_t, std::int32_t)> f;
  return f;
}

// Implements `maus_umgebung` by forwarding each request to the main window it references, so the
// pointer handlers in maus.h never touch widgets directly.
class fenster_umgebung : public maus_umgebung {
 public:
  explicit fenster_umgebung(TForm1& form) : form_(form) {}

  // `prog_ende` runs with `programmende_erlaubt` false; afterwards the flag is set to true
  // regardless of the value it had before.
  void werkzeug_beenden() override {
    einstellungen_zustand& e = einstellungen();
    e.programmende_erlaubt = false;
    form_.prog_ende();
    e.programmende_erlaubt = true;
  }
  void fuss_anzeige(std::string_view text) override { form_.fuss_anzeige(text); }
  void ok_anzeige() override { form_.ok_anzeige(); }
  void neuzeichnen() override { form_.neuzeichnen(); }
  // The window refreshes every shown list window; a new object concerns at most the one
  // of its kind, and the others show nothing new.
  void listenfenster_aktualisieren(std::string_view) override {
    form_.listenfenster_aktualisieren();
  }
  // Only when the vertical scroll bar exists: it is enabled and given the keyboard focus.
  void verschieben_beginnen() override {
    if (QScrollBar* s = form_.vert_scrollBar) {
      s->setEnabled(true);
      s->setFocus();
    }
  }
  void paintbox_zeiger(std::int32_t nummer) override {
    if (form_.PaintBox) form_.PaintBox->zeiger_setzen(cursor_tabelle::cursor(nummer));
  }
  void bildschirm_zeiger(std::int32_t nummer) override { cursor_tabelle::bildschirm_setzen(nummer); }
  void statusfeld(int panel, std::string_view text) override {
    if (form_.fuss) form_.fuss->text_setzen(panel, text);
  }
  void blinkuhr_stoppen() override {
    if (form_.punkt_Timer) form_.punkt_Timer->stop();
  }
  void rueckgaengig_freigeben() override { form_.rueckgaengig_freigeben(true); }
  void kontextmenue(std::int32_t x, std::int32_t y) override {
    if (kontextmenue_speicher()) kontextmenue_speicher()(x, y);
  }
  // Opens the dialog 30 pixels right of the pointer's current screen position: a pointer at (200,
  // 150) gives (230, 150).
  void textdialog() override {
    if (!textdialog_speicher()) return;
    const QPoint zeiger = zeiger_position();
    textdialog_speicher()(zeiger.x() + 30, zeiger.y());
  }

 private:
  TForm1& form_;
};

// Hands press, move and release of the paint box to the handlers.
class paintbox_maus : public QObject {
 public:
  // Parented to the paint box, so Qt deletes the filter with it. Mouse tracking makes MouseMove
  // arrive with no button held, so `maus_bewegen` also sees hovering.
  paintbox_maus(TForm1& form) : QObject(form.PaintBox), umgebung_(form) {
    form.PaintBox->setMouseTracking(true);
    form.PaintBox->installEventFilter(this);
  }

 protected:
  // Press, double-click, move and release go to the handlers and return true, so the paint box
  // itself never receives them; every other event passes on unchanged.
  bool eventFilter(QObject* ziel, QEvent* ereignis) override {
    switch (ereignis->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick: {
        const auto* m = static_cast<QMouseEvent*>(ereignis);
        const QPoint p = m->position().toPoint();
        // A double-click is handled as one more press. The button starts as `mitte`; left and
        // right override it; any button other than the middle one (side buttons, for instance)
        // returns false and reaches the paint box untouched.
        maustaste t = maustaste::mitte;
        if (m->button() == Qt::LeftButton) t = maustaste::links;
        else if (m->button() == Qt::RightButton) t = maustaste::rechts;
        else if (m->button() != Qt::MiddleButton) return false;
        maus_runter(umgebung_, t, p.x(), p.y());
        return true;
      }
      case QEvent::MouseMove: {
        const QPoint p = static_cast<QMouseEvent*>(ereignis)->position().toPoint();
        maus_bewegen(umgebung_, p.x(), p.y());
        return true;
      }
      case QEvent::MouseButtonRelease: {
        const QPoint p = static_cast<QMouseEvent*>(ereignis)->position().toPoint();
        maus_hoch(umgebung_, p.x(), p.y());
        return true;
      }
      default:
        return QObject::eventFilter(ziel, ereignis);
    }
  }

 private:
  fenster_umgebung umgebung_;
};

}  // namespace

// Does nothing without a paint box; the filter object's lifetime is then tied to the paint box.
void maus_anschliessen(TForm1& form) {
  if (form.PaintBox) new paintbox_maus(form);
}

// Replaces the stored callback; storing an empty function switches the context menu off again.
void kontextmenue_einsetzen(std::function<void(std::int32_t, std::int32_t)> menue) {
  kontextmenue_speicher() = std::move(menue);
}

void textdialog_einsetzen(std::function<void(std::int32_t, std::int32_t)> dialog) {
  textdialog_speicher() = std::move(dialog);
}

}  // namespace zirko
