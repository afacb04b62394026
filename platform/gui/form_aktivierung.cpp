#include "platform/gui/form_aktivierung.h"

#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <vector>

namespace {

std::vector<form_aktivierung*>& alle_helfer() {
  static std::vector<form_aktivierung*> liste;
  return liste;
}

// The form that held the activation when its own dialog closed, while the user has not
// yet worked anywhere since. The window manager moves the focus about then (to the
// dialog's owner, and back to the form at its request), in an order and with a delay of
// its own: those activations are the dialog closing, not the user going elsewhere. A key
// or mouse press, a window the program shows or brings forward, or another dialog scope
// ends the wait.
QPointer<form_aktivierung>& wartet_auf_rueckkehr() {
  static QPointer<form_aktivierung> form;
  return form;
}

// The application the listener is connected to (a test program may make a new one).
QPointer<QGuiApplication>& verbundene_anwendung() {
  static QPointer<QGuiApplication> app;
  return app;
}

// A native child window (a video or GL surface) stands for the window it lies in.
QWindow* oberstes_fenster(QWindow* w) {
  while (w && w->parent()) w = w->parent();
  return w;
}

// Windows whose activation counts: shown, and not a pop-up or tool tip.
bool zaehlt(const QWindow* w) {
  if (!w || !w->isVisible()) return false;
  const Qt::WindowType art = w->type();
  return art != Qt::Popup && art != Qt::ToolTip && art != Qt::Desktop;
}

}  // namespace

// Key and mouse presses anywhere in the program (see `eingabe_im_fenster`).
class form_aktivierung::eingabe_filter : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;
};

form_aktivierung::form_aktivierung(QWidget* form, std::function<void()> aktiv,
                                   std::function<void()> inaktiv)
    : QObject(form), form_(form), aktiv_(std::move(aktiv)), inaktiv_(std::move(inaktiv)) {
  verbinden();
  alle_helfer().push_back(this);
  if (form) {
    form->window()->installEventFilter(this);
    QWindow* jetzt = oberstes_fenster(QGuiApplication::focusWindow());
    aktiv_flag_ = zaehlt(jetzt) && ist_mein_fenster(jetzt);
  }
}

form_aktivierung::~form_aktivierung() {
  auto& liste = alle_helfer();
  liste.erase(std::remove(liste.begin(), liste.end(), this), liste.end());
}

void form_aktivierung::verbinden() {
  auto* app = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
  if (!app || verbundene_anwendung() == app) return;
  verbundene_anwendung() = app;
  QObject::connect(app, &QGuiApplication::focusWindowChanged, app, &fensterwechsel);
  app->installEventFilter(new eingabe_filter(app));
}

bool form_aktivierung::eingabe_filter::eventFilter(QObject* o, QEvent* e) {
  switch (e->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
      if (!e->spontaneous()) break;
      form_aktivierung::eingabe_im_fenster(o);
      break;
    case QEvent::Show:
      // The program shows a window of its own (a message box, a form): its activation is
      // no focus passing by after a dialog.
      if (auto* w = qobject_cast<QWidget*>(o); w && w->isWindow() && !e->spontaneous()) {
        const Qt::WindowType art = w->windowType();
        if (art != Qt::Popup && art != Qt::ToolTip) wartet_auf_rueckkehr() = nullptr;
      }
      break;
    default:
      break;
  }
  return false;
}

// A shown form took the activation without the focus; the user works on in the window
// that kept it. Only presses in the focused window count here: a press in another window
// brings its own focus change.
void form_aktivierung::eingabe_im_fenster(QObject* ziel) {
  QWindow* fenster = nullptr;
  if (auto* w = qobject_cast<QWidget*>(ziel)) {
    fenster = w->window()->windowHandle();
  } else if (auto* fw = qobject_cast<QWindow*>(ziel)) {
    fenster = fw;
  }
  fenster = oberstes_fenster(fenster);
  if (!fenster || fenster != oberstes_fenster(QGuiApplication::focusWindow())) return;
  // The user works here: where the focus went after a dialog counts now.
  wartet_auf_rueckkehr() = nullptr;
  fensterwechsel(fenster);
}

bool form_aktivierung::ist_mein_fenster(QWindow* w) const {
  return w && form_ && form_->window()->windowHandle() == w;
}

void form_aktivierung::melden(bool aktiv) {
  if (bereiche_ > 0 || im_handler_) return;
  const std::function<void()>& handler = aktiv ? aktiv_ : inaktiv_;
  if (!handler) return;
  QPointer<form_aktivierung> selbst(this);
  im_handler_ = true;
  handler();
  if (selbst) im_handler_ = false;
}

void form_aktivierung::fensterwechsel(QWindow* neu) {
  QWindow* fenster = oberstes_fenster(neu);
  // No window: the program went to the background. It is not a change between the
  // program's windows, so the active form keeps its flag.
  if (!zaehlt(fenster)) return;
  // The focus passing by after the form's dialog: the form keeps the activation (a form
  // hidden meanwhile still hears that it has left it).
  form_aktivierung* wartend = wartet_auf_rueckkehr();
  if (wartend && wartend->form_ && wartend->ist_aktiv())
    fenster = wartend->form_->window()->windowHandle();
  else
    wartet_auf_rueckkehr() = nullptr;

  // Handlers may make or delete helpers: walk a guarded copy.
  std::vector<QPointer<form_aktivierung>> helfer(alle_helfer().begin(), alle_helfer().end());
  for (auto& h : helfer) {
    if (h && h->aktiv_flag_ && (h->versteckt_ || !h->ist_mein_fenster(fenster))) {
      h->aktiv_flag_ = false;
      h->versteckt_ = false;
      h->melden(false);
    }
  }
  for (auto& h : helfer) {
    if (h && !h->aktiv_flag_ && h->ist_mein_fenster(fenster)) {
      h->aktiv_flag_ = true;
      h->melden(true);
    }
  }
}

bool form_aktivierung::eventFilter(QObject* o, QEvent* e) {
  if (e->spontaneous() || !form_ || o != form_->window()) return QObject::eventFilter(o, e);
  switch (e->type()) {
    case QEvent::Hide:
      // Only our own hiding: a minimised window is hidden by the system, and where the
      // activation goes then the focus change tells. No handler runs here (see the header).
      if (aktiv_flag_) versteckt_ = true;
      break;
    case QEvent::Show:
      // Shown again before any other window was activated: the form left the activation
      // when it was hidden, and hears so before its show handling fills it anew.
      if (aktiv_flag_ && versteckt_) {
        aktiv_flag_ = false;
        versteckt_ = false;
        melden(false);
      }
      break;
    case QEvent::ShowToParent:
      // After the form's own show handling; the window is visible now.
      if (QWindow* fenster = form_->window()->windowHandle(); zaehlt(fenster))
        fensterwechsel(fenster);
      break;
    default:
      break;
  }
  return QObject::eventFilter(o, e);
}

form_aktivierung::modal_bereich::modal_bereich(form_aktivierung& a) : helfer_(&a) {
  // A new dialog's activation is real, whoever waited for the focus to come back.
  wartet_auf_rueckkehr() = nullptr;
  if (a.bereiche_++ == 0) a.flag_vor_bereich_ = a.aktiv_flag_;
}

form_aktivierung::modal_bereich::~modal_bereich() {
  if (!helfer_ || --helfer_->bereiche_ > 0) return;
  form_aktivierung& a = *helfer_;
  QWindow* jetzt = oberstes_fenster(QGuiApplication::focusWindow());
  if (zaehlt(jetzt) && !a.ist_mein_fenster(jetzt)) {
    // The dialog handed the activation on to another window of the program: the form
    // has been left after all.
    a.aktiv_flag_ = false;
    a.versteckt_ = false;
    if (a.flag_vor_bereich_) a.melden(false);
    return;
  }
  // Back to where the form was before its dialog; a late activation of the form then
  // changes nothing.
  a.aktiv_flag_ = a.flag_vor_bereich_;
  // The window manager hands the focus of a closed dialog to the dialog's owner, often the
  // main window, not to the form that opened it: a form that held the activation asks for
  // it back, so that typed keys reach it again.
  if (a.flag_vor_bereich_ && a.form_ && a.form_->isVisible() && !a.ist_mein_fenster(jetzt)) {
    fenster_nach_vorn(a.form_);
    wartet_auf_rueckkehr() = &a;
  }
}

void fenster_nach_vorn(QWidget* fenster) {
  if (!fenster) return;
  wartet_auf_rueckkehr() = nullptr;
  QWidget* w = fenster->window();
  if (w->isMinimized()) w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
  if (!w->isVisible()) w->show();
  w->raise();
  w->activateWindow();
}
