#include "platform/gui/dialog_tasten.h"

#include "platform/kern/warten.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <deque>

namespace {

// The keys typed while a button is shown down, held back in their order and handed to
// the focus once the button is up. One per application, an application-wide filter that
// stays in front of the forms' key previews while a press runs.
class tasten_aufschub : public QObject {
 public:
  static tasten_aufschub& zur_app() {
    static QPointer<tasten_aufschub> einer;
    if (!einer) einer = new tasten_aufschub(qApp);
    return *einer;
  }

  void druck_beginnt(QWidget* fenster) {
    ++druecke_;
    // Installed again, so this filter sees the keys before every preview made since.
    qApp->installEventFilter(this);
    if (fenster && std::find(gedrueckt_.begin(), gedrueckt_.end(), fenster) == gedrueckt_.end())
      gedrueckt_.emplace_back(fenster);
    std::erase_if(gedrueckt_, [](const QPointer<QWidget>& w) { return w.isNull(); });
  }

  // Before the click: the held keys go out from the next round of the event loop on,
  // which is the click's own modal loop when it opens a dialog.
  void druck_endet() {
    --druecke_;
    if (druecke_ == 0 && !schlange_.empty()) spaeter_zustellen();
  }

  // After the click: the keys not yet out go to the focus as the click left it, or wait
  // for the next window to be activated.
  void klick_fertig() {
    if (druecke_ == 0 && !schlange_.empty()) zustellen();
  }

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override {
    const QEvent::Type typ = ereignis->type();
    if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease) {
      // The focus moved on: held keys may have somewhere to go now.
      if (!schlange_.empty() && (typ == QEvent::WindowActivate || typ == QEvent::FocusIn))
        spaeter_zustellen();
      return false;
    }
    // A held key on its way out passes, also while Qt offers it to the parents.
    if (ereignis == unterwegs_) return false;
    auto* w = qobject_cast<QWidget*>(ziel);
    if (!w) return false;
    auto* taste = static_cast<QKeyEvent*>(ereignis);

    if (typ == QEvent::KeyRelease) {
      // A release follows its press: held back when the press was, else it goes its way
      // (the release of the key that started the press, for one).
      const auto gehalten = std::find(gehalten_.begin(), gehalten_.end(), taste->key());
      if (gehalten == gehalten_.end()) return false;
      gehalten_.erase(gehalten);
      merken(*taste);
      if (druecke_ == 0) spaeter_zustellen();
    } else if (druecke_ > 0) {
      // A key held down repeats while its press waits: its repeats are not keys typed.
      if (!taste->isAutoRepeat()) halten(*taste);
    } else if (!schlange_.empty()) {
      halten(*taste);  // behind the held ones, in its order
      spaeter_zustellen();
    } else if (QWidget* fenster = w->window();
               !fenster->isVisible() &&
               std::find(gedrueckt_.begin(), gedrueckt_.end(), fenster) != gedrueckt_.end()) {
      // Still addressed to the window a press closed: the window system has not handed
      // the keyboard on yet.
      halten(*taste);
      spaeter_zustellen();
    } else {
      return false;
    }
    taste->accept();
    return true;
  }

 private:
  struct gemerkte_taste {
    QEvent::Type typ;
    int taste;
    Qt::KeyboardModifiers umschalter;
    quint32 scan, virtuell, nativ;
    QString text;
    bool wiederholt;
    quint16 anzahl;
    quint64 zeit;
  };

  explicit tasten_aufschub(QObject* eltern) : QObject(eltern) {
    frist_.setSingleShot(true);
    frist_.setInterval(keine_zeit_ms);
    connect(&frist_, &QTimer::timeout, this, [this] { verwerfen(); });
  }

  void merken(const QKeyEvent& t) {
    schlange_.push_back({t.type(), t.key(), t.modifiers(), t.nativeScanCode(),
                         t.nativeVirtualKey(), t.nativeModifiers(), t.text(), t.isAutoRepeat(),
                         static_cast<quint16>(t.count()), t.timestamp()});
  }

  void halten(const QKeyEvent& t) {
    merken(t);
    gehalten_.push_back(t.key());
  }

  void spaeter_zustellen() {
    if (geplant_) return;
    geplant_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
          geplant_ = false;
          zustellen();
        },
        Qt::QueuedConnection);
  }

  // Where a key goes now: the open popup; else the open modal dialog (which takes the
  // keyboard as soon as the window system has shown it) or the active window, there its
  // focus or the window itself; none while no shown window of the program is active
  // (between a window's closing and the next one's activation).
  static QWidget* empfaenger() {
    QWidget* fenster = QApplication::activePopupWidget();
    if (!fenster) fenster = QApplication::activeModalWidget();
    if (!fenster || !fenster->isVisible()) fenster = QApplication::activeWindow();
    if (!fenster || !fenster->isVisible()) return nullptr;
    QWidget* f = fenster->focusWidget();
    return f && f->isVisible() && f->isEnabled() ? f : fenster;
  }

  static bool ein_fenster_sichtbar() {
    const QWidgetList fenster = QApplication::topLevelWidgets();
    return std::any_of(fenster.begin(), fenster.end(), [](const QWidget* w) { return w->isVisible(); });
  }

  void verwerfen() {
    frist_.stop();
    schlange_.clear();
    gehalten_.clear();
  }

  void zustellen() {
    // Not while a button is down (the next press's end sends them).
    while (druecke_ == 0 && !schlange_.empty()) {
      QWidget* ziel = empfaenger();
      if (!ziel) {
        // A window of the program that is shown will have the keyboard in a moment; with
        // none left there is nobody to type to.
        if (!ein_fenster_sichtbar()) {
          verwerfen();
          return;
        }
        if (!frist_.isActive()) frist_.start();
        return;
      }
      frist_.stop();
      const gemerkte_taste t = schlange_.front();
      schlange_.pop_front();
      QKeyEvent e(t.typ, t.taste, t.umschalter, t.scan, t.virtuell, t.nativ, t.text, t.wiederholt,
                  t.anzahl);
      e.setTimestamp(t.zeit);
      const QEvent* vorher = unterwegs_;
      unterwegs_ = &e;
      // The key may start a nested loop (a press, a dialog) that sends the next keys.
      const QPointer<tasten_aufschub> selbst(this);
      QApplication::sendEvent(ziel, &e);
      if (!selbst) return;
      unterwegs_ = vorher;
    }
  }

  static constexpr int keine_zeit_ms = 2000;

  std::deque<gemerkte_taste> schlange_;
  std::vector<int> gehalten_;  // keys whose press was held back and not yet released
  int druecke_ = 0;
  std::vector<QPointer<QWidget>> gedrueckt_;  // windows in which a button was pressed
  const QEvent* unterwegs_ = nullptr;
  bool geplant_ = false;
  QTimer frist_;
};

}  // namespace

bool knopf_druecken(QAbstractButton* knopf, std::uint32_t ms) {
  if (!knopf || !knopf->isEnabled()) return false;
  QPointer<QAbstractButton> k(knopf);
  {
    // One press per window at a time: while this button is shown down, another press in
    // the same window would otherwise click a second button, or this one twice.
    befehlssperre sperre(knopf->window());
    if (!sperre) return false;
    tasten_aufschub& aufschub = tasten_aufschub::zur_app();
    aufschub.druck_beginnt(knopf->window());
    k->setDown(true);
    warten(ms);
    aufschub.druck_endet();
    if (!k) return false;  // the window closed meanwhile
    k->setDown(false);
  }
  k->click();
  tasten_aufschub::zur_app().klick_fertig();
  return true;
}

namespace {

// The arrow keys of one block of buttons.
class raster_pfeile : public QObject {
 public:
  raster_pfeile(const std::vector<QAbstractButton*>& knoepfe, int spalten, QObject* eltern)
      : QObject(eltern), spalten_(std::max(1, spalten)) {
    for (QAbstractButton* k : knoepfe) {
      knoepfe_.emplace_back(k);
      k->installEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* ziel, QEvent* ereignis) override {
    if (ereignis->type() != QEvent::KeyPress) return false;
    const auto* taste = static_cast<const QKeyEvent*>(ereignis);
    if (taste->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
      return false;
    const auto gefunden = std::find(knoepfe_.begin(), knoepfe_.end(), ziel);
    if (gefunden == knoepfe_.end()) return false;
    const int i = static_cast<int>(gefunden - knoepfe_.begin());
    const int n = static_cast<int>(knoepfe_.size());
    int ziel_index = i;
    Qt::FocusReason grund = Qt::TabFocusReason;
    switch (taste->key()) {
      case Qt::Key_Left:
        if (i % spalten_ != 0) ziel_index = i - 1;
        grund = Qt::BacktabFocusReason;
        break;
      case Qt::Key_Right:
        if (i % spalten_ != spalten_ - 1 && i + 1 < n) ziel_index = i + 1;
        break;
      case Qt::Key_Up:
        if (i - spalten_ >= 0) ziel_index = i - spalten_;
        grund = Qt::BacktabFocusReason;
        break;
      case Qt::Key_Down:
        if (i + spalten_ < n) ziel_index = i + spalten_;
        break;
      default:
        return false;
    }
    QAbstractButton* neu = knoepfe_[static_cast<std::size_t>(ziel_index)];
    if (neu && neu->isEnabled() && neu->isVisible()) neu->setFocus(grund);
    return true;
  }

 private:
  std::vector<QPointer<QAbstractButton>> knoepfe_;
  int spalten_;
};

void tabstopp_setzen(QButtonGroup& gruppe) {
  const QList<QAbstractButton*> knoepfe = gruppe.buttons();
  QAbstractButton* stopp = gruppe.checkedButton();
  if (!stopp && !knoepfe.isEmpty()) stopp = knoepfe.front();
  for (QAbstractButton* k : knoepfe) {
    const auto ohne = static_cast<Qt::FocusPolicy>(k->focusPolicy() & ~Qt::TabFocus);
    k->setFocusPolicy(k == stopp ? static_cast<Qt::FocusPolicy>(ohne | Qt::TabFocus) : ohne);
  }
}

}  // namespace

void pfeile_im_raster(const std::vector<QAbstractButton*>& knoepfe, int spalten) {
  if (knoepfe.empty() || !knoepfe.front()) return;
  new raster_pfeile(knoepfe, spalten, knoepfe.front()->parent());
}

void auswahl_als_tabstopp(QButtonGroup& gruppe) {
  tabstopp_setzen(gruppe);
  QObject::connect(&gruppe, &QButtonGroup::buttonToggled, &gruppe,
                   [g = &gruppe](QAbstractButton*, bool) { tabstopp_setzen(*g); });
}

// --- Alt letters of tool windows ---------------------------------------------------------

namespace {

// Qt lets the shortcuts of a window stay alive while a tool window parented to it is
// active, so the main window's menu letters and a tool window's button letters both
// match Alt+letter there: the press then only alternates between them. This filter
// (one per application) takes Alt+letter in such a window before the shortcut system
// does and gives it to the window's own control.
class alt_buchstaben : public QObject {
 public:
  static void einrichten() {
    static QPointer<alt_buchstaben> einer;
    if (!einer && qApp) einer = new alt_buchstaben(qApp);
  }

 protected:
  bool eventFilter(QObject*, QEvent* ereignis) override {
    const QEvent::Type typ = ereignis->type();
    if (typ == QEvent::KeyPress && geschluckt_ != 0) {
      // The key press that follows a key taken here is its own: nobody types it.
      auto* taste = static_cast<QKeyEvent*>(ereignis);
      const bool eigene = taste->key() == geschluckt_;
      geschluckt_ = 0;
      if (eigene) {
        taste->accept();
        return true;
      }
      return false;
    }
    if (typ != QEvent::ShortcutOverride) return false;
    auto* taste = static_cast<QKeyEvent*>(ereignis);
    QWidget* fenster = werkzeugfenster();
    if (!fenster || !alt_buchstabe(*taste)) return false;
    taste->accept();  // so no shortcut of the parent window runs
    geschluckt_ = taste->key();
    // In front of the form previews, which would see the key press before this filter.
    qApp->installEventFilter(this);
    ausloesen(*fenster, taste->key());
    return true;
  }

 private:
  explicit alt_buchstaben(QObject* eltern) : QObject(eltern) {
    qApp->installEventFilter(this);
  }

  // The active window when it is a tool window with a parent (where Qt counts the
  // parent's shortcuts as well); else none.
  static QWidget* werkzeugfenster() {
    QWidget* w = QApplication::activePopupWidget() ? nullptr : QApplication::activeWindow();
    if (!w || w->windowType() != Qt::Tool || !w->parentWidget()) return nullptr;
    return w;
  }

  // Alt alone with a key that could be a caption's letter (a letter, a digit, a mark).
  static bool alt_buchstabe(const QKeyEvent& taste) {
    const Qt::KeyboardModifiers mod =
        taste.modifiers() & ~(Qt::KeypadModifier | Qt::GroupSwitchModifier);
    if (mod != Qt::AltModifier) return false;
    const int k = taste.key();
    return k > Qt::Key_Space && k <= 0xFF;
  }

  // The mnemonic of a control's caption, when it has one that can act.
  static QString beschriftung(QWidget* w) {
    if (auto* k = qobject_cast<QAbstractButton*>(w)) return k->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->buddy() ? l->text() : QString();
    if (auto* g = qobject_cast<QGroupBox*>(w)) return g->title();
    return {};
  }

  // What the control's mnemonic does when it is the only one with the letter (a button is
  // shown down briefly and clicked), or, with several, what one press does to one of them
  // (it takes the focus); as Qt's own shortcut handling does it.
  static void mnemonik(QWidget* w, bool eindeutig) {
    if (auto* l = qobject_cast<QLabel*>(w)) w = l->buddy();
    if (!w) return;
    if (auto* k = qobject_cast<QAbstractButton*>(w)) {
      if (eindeutig)
        k->animateClick();
      else if (k->focusPolicy() != Qt::NoFocus)
        k->setFocus(Qt::ShortcutFocusReason);
      return;
    }
    if (auto* g = qobject_cast<QGroupBox*>(w)) {
      if (g->isCheckable() && eindeutig) g->setChecked(!g->isChecked());
      // The group's first control that takes the focus.
      for (QWidget* n = g->nextInFocusChain(); n && n != g && g->isAncestorOf(n);
           n = n->nextInFocusChain()) {
        if (n->isVisible() && n->isEnabled() && (n->focusPolicy() & Qt::TabFocus)) {
          n->setFocus(Qt::ShortcutFocusReason);
          return;
        }
      }
      return;
    }
    if (w->focusPolicy() != Qt::NoFocus) w->setFocus(Qt::ShortcutFocusReason);
  }

  static void ausloesen(QWidget& fenster, int taste) {
    const QKeySequence gesucht(QKeyCombination(Qt::AltModifier, static_cast<Qt::Key>(taste)));
    std::vector<QWidget*> treffer;
    for (QWidget* w : fenster.findChildren<QWidget*>()) {
      if (w->window() != &fenster || !w->isVisible() || !w->isEnabled()) continue;
      const QString text = beschriftung(w);
      if (!text.isEmpty() && QKeySequence::mnemonic(text) == gesucht) treffer.push_back(w);
    }
    if (treffer.empty()) return;
    if (treffer.size() == 1) {
      mnemonik(treffer.front(), true);
      return;
    }
    // Several controls with the letter: each press goes on to the next one after the focus.
    QWidget* fokus = fenster.focusWidget();
    auto i = std::find(treffer.begin(), treffer.end(), fokus);
    mnemonik(i == treffer.end() || i + 1 == treffer.end() ? treffer.front() : *(i + 1), false);
  }

  int geschluckt_ = 0;
};

}  // namespace

void alt_buchstaben_nur_im_fenster() { alt_buchstaben::einrichten(); }

tasten_vorschau::tasten_vorschau(QWidget* form, handler h)
    : QObject(form), form_(form), handler_(std::move(h)) {
  alt_buchstaben_nur_im_fenster();
  // Application-wide, so controls added to the form later are covered as well.
  if (qApp) qApp->installEventFilter(this);
}

tasten_vorschau::~tasten_vorschau() {
  if (qApp) qApp->removeEventFilter(this);
}

bool tasten_vorschau::eventFilter(QObject* ziel, QEvent* ereignis) {
  const QEvent::Type typ = ereignis->type();
  if (typ != QEvent::KeyPress && typ != QEvent::KeyRelease) return false;
  auto* w = qobject_cast<QWidget*>(ziel);
  if (!w || !form_ || w->window() != form_) return false;

  if (typ == QEvent::KeyRelease) {
    weitergereicht_ = nullptr;
    return false;
  }
  // Qt hands an ignored key press on to the parent as the same event object: the form
  // has seen it already at the control.
  if (ereignis == weitergereicht_ && vorschau_bei_ && vorschau_bei_ != w &&
      w->isAncestorOf(vorschau_bei_))
    return false;

  auto* taste = static_cast<QKeyEvent*>(ereignis);
  // The handler may close and delete the form, and this filter with it.
  const QPointer<tasten_vorschau> selbst(this);
  const handler h = handler_;
  const bool geschluckt = h && h(*taste);
  if (!selbst) return geschluckt;
  if (geschluckt) {
    weitergereicht_ = nullptr;
    taste->accept();  // without it Qt would go on to the parents
    return true;
  }
  weitergereicht_ = ereignis;
  vorschau_bei_ = w;
  return false;
}

// --- The shared behaviour of the geometry program's dialogs ------------------------------

#include "platform/gui/cursor_tabelle.h"
#include "platform/gui/farben.h"

#include <QDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextDocument>

namespace {

const char* const grenze_name = "zanvo_eingabe_grenze";

std::function<std::uint32_t()> fokusfarbe_lesen;
std::function<std::uint32_t()> feldfarbe_lesen;

// The cursor the screen shows while a dialog is dragged.
constexpr int ziehzeiger = 17;

// QWidget::focusNextPrevChild is protected; this names it as a member of QWidget.
struct fokus_zugang : QWidget {
  using QWidget::focusNextPrevChild;
};

// The field a limit or a replacement character applies to: the focus widget, or the
// line of a spin box.
QWidget* eingabefeld() {
  QWidget* w = QApplication::focusWidget();
  if (!w) return nullptr;
  if (qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w)) return w;
  if (auto* p = qobject_cast<QPlainTextEdit*>(w->parentWidget())) return p;  // its viewport
  return nullptr;
}

int grenze_von(const QWidget* feld) {
  for (const QWidget* w = feld; w; w = w->parentWidget()) {
    const QVariant v = w->property(grenze_name);
    if (v.isValid()) return v.toInt();
    if (w->isWindow()) break;
  }
  return -1;
}

}  // namespace

char16_t tasten_zeichen(const QKeyEvent& taste) {
  const int k = taste.key();
  switch (k) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return u'\r';
    case Qt::Key_Escape:
      return 0x1B;
    case Qt::Key_Backspace:
      return u'\b';
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Delete:
      return 0;
    default:
      break;
  }
  // Ctrl with a key is an editing command of the field (select all, copy, paste, cut,
  // undo), never a typed character: no character filter may take it away.
  if (taste.modifiers() & Qt::ControlModifier) return 0;
  const QString text = taste.text();
  if (text.size() != 1) return 0;
  const char16_t c = text.front().unicode();
  if (c == 0x7F) return 0;  // X11 gives Delete a character
  return c;
}

char16_t zeichen_filtern(zeichenfilter filter, char16_t zeichen) {
  if (filter == zeichenfilter::alle) return zeichen;
  if (zeichen == u',') zeichen = u'.';
  const bool ziffer = zeichen >= u'0' && zeichen <= u'9';
  if (ziffer || zeichen == u'\b') return zeichen;
  if (filter == zeichenfilter::ziffern) return 0;
  if (zeichen == u'-' || zeichen == u'.' || zeichen == 0x03 || zeichen == 0x16) return zeichen;
  return 0;
}

void eingabe_begrenzen(QWidget* feld, int hoechstens) {
  if (!feld) return;
  feld->setProperty(grenze_name, hoechstens < 0 ? QVariant() : QVariant(hoechstens));
}

int eingabe_grenze(const QWidget* feld) {
  if (!feld) return -1;
  const QVariant v = feld->property(grenze_name);
  return v.isValid() ? v.toInt() : -1;
}

dialog_verhalten::dialog_verhalten(QDialog* form, dialog_tasten_belegung belegung)
    : QObject(form), form_(form), belegung_(belegung) {
  // Qt's own Enter handling must not press a button behind the form's back.
  for (auto* k : form->findChildren<QPushButton*>()) {
    k->setAutoDefault(false);
    k->setDefault(false);
  }
  new tasten_vorschau(form, [this](QKeyEvent& taste) {
    return FormKeyDown(taste) || FormKeyPress(taste);
  });
  form->installEventFilter(this);
}

bool dialog_verhalten::FormKeyDown(QKeyEvent& taste) {
  switch (taste.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      if (belegung_.enter_drueckt)
        knopf_druecken(belegung_.haupt_knopf, 200);
      else
        fokus_weiter(true);
      return true;
    case Qt::Key_Down:
    case Qt::Key_Up:
      if (!belegung_.pfeile) return false;
      fokus_weiter(taste.key() == Qt::Key_Down);
      return true;
    case Qt::Key_Escape:
      knopf_druecken(belegung_.schliessen_knopf, 200);
      return true;
    case Qt::Key_PageDown:
      knopf_druecken(belegung_.haupt_knopf, 200);
      return true;
    case Qt::Key_F1:
      if (hilfe) hilfe();
      return true;
    default:
      return false;
  }
}

bool dialog_verhalten::FormKeyPress(QKeyEvent& taste) {
  if (!belegung_.zeichenschritt) return false;
  const char16_t zeichen = tasten_zeichen(taste);
  if (zeichen == 0) return false;
  if (zeichen == u'\r' || zeichen == 0x1B) return true;  // swallowed, no beep
  const char16_t gefiltert = zeichen_filtern(belegung_.filter, zeichen);
  if (gefiltert == 0) return true;

  QWidget* feld = eingabefeld();
  if (!feld) return false;
  if (gefiltert >= 0x20) {
    const int grenze = grenze_von(feld);
    if (grenze >= 0) {
      qsizetype laenge = 0;
      if (auto* zeile = qobject_cast<QLineEdit*>(feld)) {
        laenge = zeile->text().size() - zeile->selectedText().size();
      } else if (auto* memo = qobject_cast<QPlainTextEdit*>(feld)) {
        const QTextCursor c = memo->textCursor();
        laenge = memo->document()->characterCount() - 1 - (c.selectionEnd() - c.selectionStart());
      }
      if (laenge >= grenze) return true;
    }
  }
  if (gefiltert == zeichen) return false;  // the field types it itself
  const QString ersatz{QChar(gefiltert)};
  if (auto* zeile = qobject_cast<QLineEdit*>(feld))
    zeile->insert(ersatz);
  else if (auto* memo = qobject_cast<QPlainTextEdit*>(feld))
    memo->insertPlainText(ersatz);
  return true;
}

void dialog_verhalten::fokus_weiter(bool vorwaerts) {
  (form_->*(&fokus_zugang::focusNextPrevChild))(vorwaerts);
}

void dialog_verhalten::fokusfarben_quelle(std::function<std::uint32_t()> fokus,
                                          std::function<std::uint32_t()> feld) {
  fokusfarbe_lesen = std::move(fokus);
  feldfarbe_lesen = std::move(feld);
}

std::uint32_t dialog_verhalten::fokusfarbe() {
  return fokusfarbe_lesen ? fokusfarbe_lesen() : 0x00FFFFFFu;
}

std::uint32_t dialog_verhalten::feldfarbe() {
  return feldfarbe_lesen ? feldfarbe_lesen() : 0x00FFFFFFu;
}

void dialog_verhalten::fokusfarben(QWidget* feld) {
  if (!feld) return;
  farbfelder_.push_back(feld);
  feld->installEventFilter(this);
  farbe_anwenden(feld, feld->hasFocus());
}

void dialog_verhalten::farbe_anwenden(QWidget* feld, bool fokus) {
  QPalette p = feld->palette();
  const QColor c = farbe_als_qcolor(fokus ? fokusfarbe() : feldfarbe());
  p.setColor(QPalette::Active, QPalette::Base, c);
  p.setColor(QPalette::Inactive, QPalette::Base, c);
  feld->setPalette(p);
}

void dialog_verhalten::ziehen_erlauben() { ziehen_ = true; }

bool dialog_verhalten::eventFilter(QObject* ziel, QEvent* ereignis) {
  const QEvent::Type typ = ereignis->type();
  if (ziel != form_) {
    auto* feld = qobject_cast<QWidget*>(ziel);
    if (!feld || (typ != QEvent::FocusIn && typ != QEvent::FocusOut)) return false;
    if (std::find(farbfelder_.begin(), farbfelder_.end(), feld) != farbfelder_.end())
      farbe_anwenden(feld, typ == QEvent::FocusIn);
    // A line field entered by the keyboard, by the opening of the dialog or by the
    // program holds its old value selected, so typing replaces it; a click places the
    // cursor instead, and a closing context menu leaves the selection as it was.
    if (auto* zeile = qobject_cast<QLineEdit*>(feld); zeile && typ == QEvent::FocusIn) {
      const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
      if (grund != Qt::MouseFocusReason && grund != Qt::PopupFocusReason) zeile->selectAll();
    }
    return false;
  }
  switch (typ) {
    case QEvent::Move:
      if (verschoben) verschoben();
      break;
    case QEvent::Show:
      for (auto& feld : farbfelder_)
        if (feld) farbe_anwenden(feld, feld->hasFocus());
      // Every line field, also those made after this helper (installing twice keeps one).
      for (QLineEdit* zeile : form_->findChildren<QLineEdit*>()) zeile->installEventFilter(this);
      break;
    case QEvent::MouseButtonPress:
      if (ziehen_) {
        auto* m = static_cast<QMouseEvent*>(ereignis);
        gemerkt_ = m->position().toPoint();
        cursor_tabelle::bildschirm_setzen(ziehzeiger);
        zieht_ = true;
      }
      break;
    case QEvent::MouseMove:
      if (ziehen_) {
        auto* m = static_cast<QMouseEvent*>(ereignis);
        if (m->buttons() == Qt::LeftButton) form_->move(form_->pos() + m->position().toPoint() - gemerkt_);
      }
      break;
    case QEvent::MouseButtonRelease:
      if (zieht_) {
        zieht_ = false;
        cursor_tabelle::bildschirm_setzen(cursor_tabelle::standard);
      }
      break;
    default:
      break;
  }
  return false;
}
