#pragma once
// The suite's one rule for a window's activation handlers (`aktiv`, `inaktiv`):
//
//   - They fire only when activation passes between the program's own windows: `inaktiv`
//     when it goes from the form to another of them, `aktiv` when it comes to the form
//     from another of them. The very first activation of the form counts as well (it
//     comes from the window that showed it, or from nothing at program start).
//   - Switching to another application and back does not count. Coming back to ANOTHER
//     window of the program than the one that was left does: the form that was left gets
//     `inaktiv`, the new one `aktiv`.
//   - A modal dialog the form opens itself (its message box, a colour, font, file or
//     print dialog, a window it shows modally) does not count: neither the deactivation
//     to it nor the return when it closes. The form opens a `modal_bereich` around such a
//     call; see there.
//   - A form hidden (hide, close) while it holds the activation has left it: its
//     `inaktiv` comes with the next activation of a window of the program, even when
//     that is the form itself shown again (then `inaktiv`, then `aktiv`). Not at the
//     hiding itself: a window being destroyed is hidden too, and its handlers must not
//     run on a half-destroyed form.
//   - Showing a form (show, exec) counts as its activation, whether or not the window
//     manager then gives it the focus: the form's own show handling (its reset) runs
//     first, then `aktiv`, before the show call returns. The activation the window
//     manager delivers afterwards finds the form active already and fires nothing, so
//     what the handler filled stays as it is. When the window manager keeps the focus
//     on another window of the program instead, the next key or mouse press there
//     counts as that window's activation (the shown form gets `inaktiv`), so a later
//     click into the shown form runs its `aktiv` again as usual.
//
// Mechanism. One process-wide listener on QGuiApplication::focusWindowChanged sees every
// change of the focused top-level window. A change to no window (the program lost the
// focus to another application; on X11 also briefly while a dialog closes) is ignored,
// and so are pop-ups (menus, drop-down lists, tool tips), which take the focus window
// without being a window of their own in this sense, and hidden windows (a late
// activation of a dialog that is already gone). Every helper remembers whether its form
// holds the program's activation; a change of that flag is what fires the handlers:
// first every `inaktiv` of the forms left, then the `aktiv` of the form reached.
// A helper inside a `modal_bereich` follows the changes silently. When the scope ends it
// looks where the focus is: on another shown window of the program, the form has been
// left after all (`inaktiv` if it held the activation before); otherwise its flag goes
// back to what it was when the scope began, and a form that held the activation asks the
// window manager for it again (which hands the focus of a closed dialog to the dialog's
// owner, often the main window). So the activation Qt delivers to the form after the
// dialog has closed, which on X11 arrives only after `exec()` has returned, finds the flag
// already set and fires nothing. Until the form has the focus again, the activation of
// another window of the program (the owner the window manager handed the focus to, which
// can arrive well after the form's request) is that focus passing by and changes no flag;
// it counts once the user presses a key or a mouse button there, or the program shows a
// window or opens another dialog scope. A modal window with a helper of its own
// gets its own `aktiv`/`inaktiv` as usual.
// Show events come through the same filter: the pending `inaktiv` of a form hidden while
// active is settled before the form's own show handling, and `aktiv` follows after it
// (on the show-to-parent event Qt sends once the window is visible). Key and mouse
// presses reach one process-wide filter on the application; a press in the focused
// window is treated like a change of the focus to it, which changes nothing while the
// helpers agree with the focus.
// Hide events come through an event filter on the form and only mark it. The application
// state (QGuiApplication::applicationStateChanged) is not needed: losing the focus to
// another application shows as the change to no window.
//
// GUI thread only. Handlers run inside Qt's delivery of the activation: they may open
// dialogs, show and hide windows and delete other forms, but must not delete the window
// being activated (use deleteLater). A handler never runs inside itself again.
#include <QObject>
#include <QPointer>

#include <functional>

class QWidget;
class QWindow;

class form_aktivierung : public QObject {
  Q_OBJECT

 public:
  // `form`: the window (or any widget in it) whose activation counts. The helper becomes
  // a child of `form` and lives as long as it, unless deleted earlier (it may also be a
  // member of the form's class). A form that is the
  // active window already when the helper is made counts as active (no `aktiv` for that).
  explicit form_aktivierung(QWidget* form, std::function<void()> aktiv = {},
                            std::function<void()> inaktiv = {});
  ~form_aktivierung() override;

  void bei_aktiv(std::function<void()> f) { aktiv_ = std::move(f); }
  void bei_inaktiv(std::function<void()> f) { inaktiv_ = std::move(f); }

  // True while the form holds the program's activation as the rule counts it: it stays
  // true while the program is in the background. Inside a `modal_bereich` it follows the
  // focus silently until the scope ends.
  bool ist_aktiv() const { return aktiv_flag_ && !versteckt_; }

  // Around the form's own modal calls:
  //
  //   { form_aktivierung::modal_bereich b(aktivierung);
  //     meldungsbox_zeigen(...); }
  //
  // Scopes nest; the outermost one counts. Its end settles the form as described above: a
  // form that held the activation gets it back unless another shown window of the
  // program has taken it.
  class modal_bereich {
   public:
    explicit modal_bereich(form_aktivierung& a);
    ~modal_bereich();
    modal_bereich(const modal_bereich&) = delete;
    modal_bereich& operator=(const modal_bereich&) = delete;

   private:
    QPointer<form_aktivierung> helfer_;
  };

 protected:
  bool eventFilter(QObject* o, QEvent* e) override;

 private:
  class eingabe_filter;  // key and mouse presses of the whole program

  static void fensterwechsel(QWindow* neu);
  static void eingabe_im_fenster(QObject* ziel);
  static void verbinden();
  void melden(bool aktiv);
  bool ist_mein_fenster(QWindow* w) const;

  QPointer<QWidget> form_;
  std::function<void()> aktiv_;
  std::function<void()> inaktiv_;
  bool aktiv_flag_ = false;
  bool versteckt_ = false;      // hidden while holding the activation, not yet reported
  int bereiche_ = 0;            // open modal scopes
  bool flag_vor_bereich_ = false;
  bool im_handler_ = false;
};

// Brings a window that a command of the program opens or wants back to the front: shown
// (a minimised one in its normal state), raised above the program's other windows and
// made the active window, so that its own activation rule (the field that takes the
// focus) applies and typed keys reach it. On X11 the activation is a request to the
// window manager with the time of the user's input that ran the command; a window not
// yet mapped sends it once it is. A null window is ignored.
void fenster_nach_vorn(QWidget* fenster);
