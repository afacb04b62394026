#include "platform/gui/fenster_einpassen.h"

#include "platform/gui/bildschirm.h"
#include "platform/gui/x11_atom.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QGuiApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMargins>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QWidget>

#include <xcb/xcb.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// Icon, close and minimise buttons of a common window frame beside the title.
constexpr int titel_rand = 110;

// Width the text of `w` needs; 0 for controls without a one-line text.
int textbedarf(const QWidget& w) {
  if (auto* l = qobject_cast<const QLabel*>(&w)) {
    if (l->wordWrap() || l->text().isEmpty() || !l->pixmap().isNull()) return 0;
    if (l->textFormat() != Qt::PlainText && Qt::mightBeRichText(l->text())) return 0;
    return l->sizeHint().width();
  }
  if (qobject_cast<const QCheckBox*>(&w) || qobject_cast<const QRadioButton*>(&w))
    return w.sizeHint().width();
  // A list box shows its rows whole (its sideways scroll bar is not for reading).
  if (auto* lw = qobject_cast<const QListWidget*>(&w)) {
    int breite = 0;
    for (int i = 0; i < lw->count(); ++i)
      breite = std::max(breite, lw->fontMetrics().horizontalAdvance(lw->item(i)->text()));
    if (breite == 0) return 0;
    const int zeilen_hoehe = lw->count() > 0 ? lw->sizeHintForRow(0) : 0;
    const bool rollt = zeilen_hoehe * lw->count() > lw->height() - 2 * lw->frameWidth();
    return breite + 8 + 2 * lw->frameWidth() +
           (rollt ? lw->style()->pixelMetric(QStyle::PM_ScrollBarExtent) : 0);
  }
  if (auto* b = qobject_cast<const QPushButton*>(&w)) {
    int n = QFontMetrics(b->font()).horizontalAdvance(QString(b->text()).remove('&')) + 8;
    if (!b->icon().isNull()) n += b->iconSize().width() + 4;
    return n;
  }
  return 0;
}

bool senkrecht_ueberlappend(const QRect& a, const QRect& b) {
  return a.top() <= b.bottom() && b.top() <= a.bottom();
}

// The children placed by pixel (not windows, not hidden on purpose, not in a layout).
std::vector<QWidget*> freie_kinder(QWidget& eltern) {
  std::vector<QWidget*> k;
  if (eltern.layout()) return k;
  for (QObject* o : eltern.children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && !w->isWindow() && !w->isHidden()) k.push_back(w);
  }
  return k;
}

int rechter_rand(const std::vector<QWidget*>& kinder) {
  int r = 0;
  for (const QWidget* w : kinder) r = std::max(r, w->geometry().right() + 1);
  return r;
}

// Makes `mehr` pixels of room right of `grenze` in `eltern`: what starts there moves, what
// reaches across it (a frame around a row) widens.
void platz_machen(const std::vector<QWidget*>& kinder, const QWidget* selbst, int grenze,
                  int mehr) {
  for (QWidget* s : kinder) {
    if (s == selbst) continue;
    const QRect g = s->geometry();
    if (g.left() >= grenze)
      s->move(g.left() + mehr, g.top());
    else if (g.right() + 1 >= grenze)
      s->resize(g.width() + mehr, g.height());
  }
}

// Fits the texts inside `eltern`; returns by how much its children now reach further
// right than before.
int einpassen(QWidget& eltern) {
  std::vector<QWidget*> kinder = freie_kinder(eltern);
  if (kinder.empty()) return 0;
  // A control never sized by the form takes its natural size when shown; so here too.
  for (QWidget* w : kinder)
    if (!w->testAttribute(Qt::WA_Resized)) w->adjustSize();
  const int rand_vorher = rechter_rand(kinder);
  std::vector<QWidget*> reihenfolge = kinder;
  std::stable_sort(reihenfolge.begin(), reihenfolge.end(),
                   [](const QWidget* a, const QWidget* b) { return a->x() < b->x(); });
  for (QWidget* w : reihenfolge) {
    const QRect g = w->geometry();
    // A frame first fits what it holds, and grows by as much.
    if (const int innen = einpassen(*w); innen > 0) {
      w->resize(g.width() + innen, g.height());
      platz_machen(kinder, w, g.right() + 1, innen);
      continue;
    }
    const int bedarf = textbedarf(*w);
    if (bedarf == 0) continue;
    // The text ends at its control's right edge or where the next control in its row
    // begins, whichever comes first.
    int grenze = bedarf > g.width() ? g.right() + 1 : g.left() + bedarf;
    for (const QWidget* s : kinder) {
      const QRect sg = s->geometry();
      if (s != w && sg.left() > g.left() && senkrecht_ueberlappend(sg, g))
        grenze = std::min(grenze, sg.left());
    }
    const int mehr = g.left() + bedarf - grenze;
    if (mehr <= 0) continue;
    if (bedarf > g.width()) w->resize(bedarf, g.height());
    platz_machen(kinder, w, grenze, mehr);
  }
  return std::max(0, rechter_rand(kinder) - rand_vorher);
}

// The frame the window manager put around `fenster`, none before it has done so (or where
// the window system reports none).
QMargins bekannter_rahmen(const QWidget& fenster) {
  const QRect aussen = fenster.frameGeometry();
  const QRect innen = fenster.geometry();
  return QMargins(innen.left() - aussen.left(), innen.top() - aussen.top(),
                  aussen.right() - innen.right(), aussen.bottom() - innen.bottom());
}

// The 32-bit values of a property, none when it is not set.
std::vector<std::uint32_t> eigenschaft(xcb_connection_t* c, xcb_window_t w, xcb_atom_t name,
                                       xcb_atom_t typ) {
  std::vector<std::uint32_t> werte;
  xcb_get_property_reply_t* antwort =
      xcb_get_property_reply(c, xcb_get_property(c, 0, w, name, typ, 0, 1024), nullptr);
  if (antwort && antwort->format == 32) {
    const auto* d = static_cast<const std::uint32_t*>(xcb_get_property_value(antwort));
    werte.assign(d, d + xcb_get_property_value_length(antwort) / 4);
  }
  std::free(antwort);
  return werte;
}

// The X connection and its atoms for the frame, none on another window system.
struct x11_rahmen_atome {
  xcb_connection_t* c = nullptr;
  xcb_window_t wurzel = 0;
  xcb_atom_t anfrage = XCB_ATOM_NONE;  // _NET_REQUEST_FRAME_EXTENTS, where supported
  xcb_atom_t ausmass = XCB_ATOM_NONE;  // _NET_FRAME_EXTENTS
};

const x11_rahmen_atome& x11() {
  static const x11_rahmen_atome a = [] {
    x11_rahmen_atome r;
    xcb_connection_t* c = x11_verbindung();
    if (!c) return r;
    const xcb_screen_t* schirm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!schirm) return r;
    r.c = c;
    r.wurzel = schirm->root;
    r.ausmass = x11_atom(c, "_NET_FRAME_EXTENTS");
    const xcb_atom_t anfrage = x11_atom(c, "_NET_REQUEST_FRAME_EXTENTS");
    const std::vector<std::uint32_t> kann =
        eigenschaft(c, r.wurzel, x11_atom(c, "_NET_SUPPORTED"), XCB_ATOM_ATOM);
    if (std::find(kann.begin(), kann.end(), anfrage) != kann.end()) r.anfrage = anfrage;
    return r;
  }();
  return a;
}

// _NET_FRAME_EXTENTS (left, right, top, bottom, in the server's pixels) in the window's
// logical pixels; none when not (fully) given.
QMargins rahmen_aus(const std::vector<std::uint32_t>& r, const QWidget& fenster) {
  if (r.size() < 4) return {};
  const double faktor = fenster.devicePixelRatioF();
  const auto logisch = [faktor](std::uint32_t v) {
    return static_cast<int>(std::lround(static_cast<double>(v) / faktor));
  };
  return QMargins(logisch(r[0]), logisch(r[2]), logisch(r[1]), logisch(r[3]));
}

// The frame the window manager has said it puts around `fenster` (X11, _NET_FRAME_EXTENTS),
// none while it has not said it. Where it has not, it is asked (_NET_REQUEST_FRAME_EXTENTS,
// answered also for a window not framed yet); the answer comes as a change of that property,
// however late, and the window waiting for its frame is fitted then (`nach_dem_rahmen`).
// Nothing waits for the answer here: on a loaded machine it may take any time.
QMargins rahmen_erfragen(QWidget& fenster) {
  const x11_rahmen_atome& a = x11();
  if (!a.c || a.anfrage == XCB_ATOM_NONE) return {};
  const auto fenster_id = static_cast<xcb_window_t>(fenster.internalWinId());
  if (!fenster_id) return {};
  const QMargins r = rahmen_aus(eigenschaft(a.c, fenster_id, a.ausmass, XCB_ATOM_CARDINAL), fenster);
  if (!r.isNull()) return r;
  xcb_client_message_event_t nachricht{};
  nachricht.response_type = XCB_CLIENT_MESSAGE;
  nachricht.format = 32;
  nachricht.window = fenster_id;
  nachricht.type = a.anfrage;
  xcb_send_event(a.c, 0, a.wurzel,
                 XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                 reinterpret_cast<const char*>(&nachricht));
  xcb_flush(a.c);
  return {};
}

// The frame the window manager said it will give the last window asked for it.
QMargins& zuletzt_erfragt() {
  static QMargins r;
  return r;
}

// The frame of another framed window of the program, one of the same type first: the
// window manager frames a program's windows alike.
QMargins rahmen_eines_anderen(const QWidget& fenster) {
  QMargins gefunden;
  for (const QWidget* w : QApplication::topLevelWidgets()) {
    if (w == &fenster || !w->isVisible() || w->windowFlags().testFlag(Qt::FramelessWindowHint))
      continue;
    const QMargins r = bekannter_rahmen(*w);
    if (r.isNull()) continue;
    if (w->windowType() == fenster.windowType()) return r;
    if (gefunden.isNull()) gefunden = r;
  }
  return gefunden;
}

// The frame to fit with: the known one; before the window manager has framed the window,
// the one it said it will give, asked only of a window that has its native window already
// (making one early for the question would set the window up twice); else the frame
// another window of the program got or was promised; where none can say, a title bar of
// the running font's height (a guess no larger than common title bars, so that a window
// placed below one is not moved; the window is fitted again once its frame is known).
QMargins rahmen(QWidget& fenster) {
  const QMargins bekannt = bekannter_rahmen(fenster);
  if (!bekannt.isNull()) return bekannt;
  if (fenster.testAttribute(Qt::WA_WState_Created)) {
    const QMargins erfragt = rahmen_erfragen(fenster);
    if (!erfragt.isNull()) {
      zuletzt_erfragt() = erfragt;
      return erfragt;
    }
  }
  const QMargins anderer = rahmen_eines_anderen(fenster);
  if (!anderer.isNull()) return anderer;
  if (!zuletzt_erfragt().isNull()) return zuletzt_erfragt();
  QFont f = QApplication::font();
  f.setBold(true);
  return QMargins(0, QFontMetrics(f).height(), 0, 0);
}

void einpassen_mit(QWidget& fenster, const QMargins& r, bool ganz, QRect innen);

class nach_dem_rahmen;

// The windows waiting for their frame.
std::vector<nach_dem_rahmen*>& wartende() {
  static std::vector<nach_dem_rahmen*> w;
  return w;
}

// Fits its window once more when the window manager has framed it or said what frame it
// gives, whichever it hears of first and however late that comes: a window manager on a
// loaded machine may answer long after the window was shown. It fits the place and size
// the program last gave the window, not what the window manager made of them meanwhile
// (it may have carried out older requests, or fitted the window its own way).
class nach_dem_rahmen : public QObject {
 public:
  static constexpr const char* name = "zanvo_nach_dem_rahmen";
  // `gepasst`: the frame the window was last fitted to, which is no news when said again.
  nach_dem_rahmen(QWidget& fenster, bool ganz, const QMargins& gepasst = {})
      : QObject(&fenster), fenster_(fenster), ganz_(ganz), soll_(fenster.geometry()),
        gepasst_(gepasst) {
    setObjectName(QLatin1String(name));
    fenster.installEventFilter(this);
    wartende().push_back(this);
    hoerer_anmelden();
  }
  ~nach_dem_rahmen() override { abmelden(); }

  xcb_window_t id() const { return static_cast<xcb_window_t>(fenster_.internalWinId()); }

  // The window manager said (or changed) the frame: _NET_FRAME_EXTENTS.
  void rahmen_gesagt() {
    const x11_rahmen_atome& a = x11();
    const QMargins r = rahmen_aus(eigenschaft(a.c, id(), a.ausmass, XCB_ATOM_CARDINAL), fenster_);
    if (!r.isNull() && r != gepasst_) fertig(r);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    if (o != &fenster_) return false;
    const bool geometrie = e->type() == QEvent::Move || e->type() == QEvent::Resize;
    if (!geometrie && e->type() != QEvent::Paint) return false;
    if (x11().c && x11().anfrage != XCB_ATOM_NONE) {
      // The program's own moves: the place to fit once the frame is known.
      if (geometrie && !e->spontaneous()) {
        soll_ = fenster_.geometry();
        return false;
      }
      // Where the window manager says the frame, its word counts: the frame Qt reckons from
      // the windows around the client may be read while the window manager still builds it.
      if (id() && !fertig_) rahmen_gesagt();
    } else if (const QMargins r = bekannter_rahmen(fenster_); !r.isNull()) {
      fertig(r);
    }
    return false;
  }

 private:
  void abmelden() {
    auto& w = wartende();
    w.erase(std::remove(w.begin(), w.end(), this), w.end());
  }

  // Fits after the event (not inside a paint or the window system's event), from the place
  // the program last gave the window (where the window manager says the frame) or from the
  // window's place then.
  void fertig(const QMargins& r) {
    if (fertig_) return;
    fertig_ = true;
    abmelden();
    QMetaObject::invokeMethod(
        this,
        [this, r] {
          fenster_.removeEventFilter(this);
          const bool x = x11().c && x11().anfrage != XCB_ATOM_NONE;
          const bool war_fest = fenster_.minimumSize() == fenster_.maximumSize();
          einpassen_mit(fenster_, r, ganz_, x ? soll_ : fenster_.geometry());
          // A window of fixed size made smaller can be resized now, and the window manager
          // may frame it anew for that (openbox adds a grip below): fitted to that too.
          if (x && war_fest && fenster_.minimumSize() != fenster_.maximumSize())
            new nach_dem_rahmen(fenster_, ganz_, r);
          deleteLater();
        },
        Qt::QueuedConnection);
  }

  // Hears the window manager change _NET_FRAME_EXTENTS of a waiting window (X11).
  static void hoerer_anmelden() {
    struct hoerer : QAbstractNativeEventFilter {
      bool nativeEventFilter(const QByteArray& typ, void* nachricht, qintptr*) override {
        if (typ != "xcb_generic_event_t" || wartende().empty()) return false;
        const auto* e = static_cast<const xcb_generic_event_t*>(nachricht);
        if ((e->response_type & 0x7f) != XCB_PROPERTY_NOTIFY) return false;
        const auto* p = reinterpret_cast<const xcb_property_notify_event_t*>(e);
        if (p->atom != x11().ausmass || p->state != XCB_PROPERTY_NEW_VALUE) return false;
        for (nach_dem_rahmen* w : std::vector<nach_dem_rahmen*>(wartende()))
          if (w->id() == p->window) w->rahmen_gesagt();
        return false;
      }
    };
    static bool angemeldet = false;
    if (angemeldet || !x11().c || !qApp) return;
    static hoerer h;
    qApp->installNativeEventFilter(&h);
    angemeldet = true;
  }

  QWidget& fenster_;
  bool ganz_;
  QRect soll_;
  QMargins gepasst_;
  bool fertig_ = false;
};

// The shift that brings [anfang, anfang + laenge) into [frei_anfang, frei_anfang +
// frei_laenge): a window that must move goes `abstand` inside the edge it crossed, or as
// far as there is room; the start wins where the window is longer than the room.
int verschiebung(int anfang, int laenge, int frei_anfang, int frei_laenge, int abstand) {
  const int frei_ende = frei_anfang + frei_laenge;
  const int luft = std::clamp(frei_laenge - laenge, 0, abstand);
  int d = 0;
  if (anfang + laenge > frei_ende)
    d = frei_ende - luft - anfang - laenge;
  else if (anfang < frei_anfang)
    d = frei_anfang + luft - anfang;
  if (anfang + d < frei_anfang) d = frei_anfang - anfang;
  return d;
}

}  // namespace

int titel_mindestbreite(const QWidget& fenster) {
  if (fenster.windowTitle().isEmpty()) return 0;
  QFont f = QApplication::font();
  f.setBold(true);
  const QFont eigene = [&] {
    QFont e = fenster.font();
    e.setBold(true);
    return e;
  }();
  const int breite = std::max(QFontMetrics(f).horizontalAdvance(fenster.windowTitle()),
                              QFontMetrics(eigene).horizontalAdvance(fenster.windowTitle()));
  return breite + titel_rand;
}

QSize fenster_mindestgroesse(const QWidget& fenster) {
  QSize s = fenster.minimumSize();
  if (fenster.layout()) s = s.expandedTo(fenster.minimumSizeHint());
  return s.expandedTo(QSize(titel_mindestbreite(fenster), 0));
}

void texte_einpassen(QWidget& fenster) {
  const bool fest = fenster.minimumSize() == fenster.maximumSize();
  const int mehr = einpassen(fenster);
  // Every control inside, with the margin the form keeps on the left.
  int rechts = 0, links = fenster.width();
  for (const QWidget* w : freie_kinder(fenster)) {
    rechts = std::max(rechts, w->geometry().right() + 1);
    links = std::min(links, std::max(0, w->x()));
  }
  QSize neu(std::max(fenster.width() + mehr, rechts + links), fenster.height());
  neu = neu.expandedTo(QSize(titel_mindestbreite(fenster), 0));
  if (neu == fenster.size()) return;
  if (fest) {
    fenster.setFixedSize(neu);
  } else {
    // Whoever sizes the window later (the placement at start) keeps this much.
    fenster.setMinimumSize(fenster.minimumSize().expandedTo(neu));
    fenster.resize(neu);
  }
}

namespace {

void einpassen_mit(QWidget& fenster, const QMargins& ganzer_rahmen, bool ganz, QRect innen) {
  if (fenster.isMaximized() || fenster.isFullScreen()) return;
  // Where it lies, only the title bar counts beside the client area: a window placed flush
  // with a screen edge keeps its place, whatever border the frame draws there. A window
  // too large for the screen is made small enough for its whole frame, and a window as
  // large as the screen keeps all its borders on it.
  const QMargins r = ganz ? ganzer_rahmen : QMargins(0, ganzer_rahmen.top(), 0, 0);
  const QRect frei = bildschirm_frei();
  const QSize platz(frei.width() - ganzer_rahmen.left() - ganzer_rahmen.right(),
                    frei.height() - ganzer_rahmen.top() - ganzer_rahmen.bottom());
  if (innen.width() > platz.width() || innen.height() > platz.height()) {
    innen.setSize(ganz ? platz.boundedTo(fenster.maximumSize()) : innen.size().boundedTo(platz));
    fenster.setMinimumSize(fenster.minimumSize().boundedTo(innen.size()));
  }
  const QRect aussen = innen.marginsAdded(r);
  // A window as large as the screen lies flush with it; any other that must move goes a
  // little inside the edge, where it does not look cut off.
  const int abstand = ganz ? 0 : bildschirm_randabstand;
  innen.translate(verschiebung(aussen.left(), aussen.width(), frei.left(), frei.width(), abstand),
                  verschiebung(aussen.top(), aussen.height(), frei.top(), frei.height(), abstand));
  if (innen != fenster.geometry()) fenster.setGeometry(innen);
}

}  // namespace

QRect aeussere_geometrie(QWidget& fenster) {
  if (!fenster.isWindow() || fenster.windowFlags().testFlag(Qt::FramelessWindowHint))
    return fenster.geometry();
  return fenster.geometry().marginsAdded(rahmen(fenster));
}

void auf_bildschirm_einpassen(QWidget& fenster, bool ganzer_bildschirm) {
  if (!fenster.isWindow()) return;
  // A window without a frame (the trainers' feedback windows) is all client area.
  if (fenster.windowFlags().testFlag(Qt::FramelessWindowHint)) {
    einpassen_mit(fenster, QMargins(), ganzer_bildschirm, fenster.geometry());
    return;
  }
  const bool gerahmt = !bekannter_rahmen(fenster).isNull();
  einpassen_mit(fenster, rahmen(fenster), ganzer_bildschirm, fenster.geometry());
  if (!gerahmt && !fenster.findChild<QObject*>(QLatin1String(nach_dem_rahmen::name),
                                                 Qt::FindDirectChildrenOnly))
    new nach_dem_rahmen(fenster, ganzer_bildschirm);
}
