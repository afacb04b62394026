#include "platform/gui/fenster_gezeigt.h"

#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <utility>

#include "platform/kern/speicher_meldung.h"

namespace {

// Watches the window's platform window for its exposure and then runs its task, once.
class bildschirm_waechter : public QObject {
 public:
  bildschirm_waechter(QWidget& fenster, QWindow& fenster_system, std::function<void()> tun)
      : QObject(&fenster), fenster_(&fenster), system_(&fenster_system), tun_(std::move(tun)) {
    fenster_system.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o == system_ && e->type() == QEvent::Expose && system_->isExposed()) {
      system_->removeEventFilter(this);
      // After the exposure has been handled: the window has drawn itself.
      QTimer::singleShot(0, fenster_.data(), std::move(tun_));
      deleteLater();
    }
    return false;
  }

 private:
  QPointer<QWidget> fenster_;
  QPointer<QWindow> system_;
  std::function<void()> tun_;
};

}  // namespace

void wenn_auf_dem_bildschirm(QWidget& fenster, std::function<void()> tun) {
  QWidget* oben = fenster.window();
  QWindow* system = oben->windowHandle();
  if (!system) {
    oben->winId();  // makes the platform window of a window about to be shown
    system = oben->windowHandle();
  }
  if (!system || system->isExposed()) {
    QTimer::singleShot(0, oben, std::move(tun));
    return;
  }
  new bildschirm_waechter(*oben, *system, std::move(tun));
}

void meldungen_nach_dem_fenster(QWidget& hauptfenster) {
  wenn_auf_dem_bildschirm(hauptfenster, [] { speicher_meldungen_freigeben(); });
}
