#include "platform/gui/programm_symbol.h"

#include <QApplication>
#include <QByteArray>
#include <QEvent>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/gui/x11_atom.h"

QIcon programm_symbol(const char* desktop_name) {
  const QString name = QString::fromLatin1(desktop_name);
  QIcon eigenes;
  for (const int groesse : {16, 24, 32, 48, 64, 128, 256})
    eigenes.addFile(QStringLiteral(":/menue/%1/%2.png").arg(groesse).arg(name),
                    QSize(groesse, groesse));
  return QIcon::fromTheme(name, eigenes);
}

namespace {

// The icon as the window manager reads it (_NET_WM_ICON): per picture its width, its
// height and its pixels as 0xAARRGGBB, row by row; the smallest picture first. Pictures
// that would make the request longer than the server takes are left out, largest first
// (a request too long would end the connection).
std::vector<std::uint32_t> symbol_daten(const QIcon& symbol, std::uint32_t hoechstens) {
  QList<QSize> groessen = symbol.availableSizes();
  if (groessen.isEmpty()) groessen = {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}};
  std::sort(groessen.begin(), groessen.end(),
            [](QSize a, QSize b) { return a.width() * a.height() < b.width() * b.height(); });
  std::vector<std::uint32_t> daten;
  for (const QSize g : groessen) {
    // The picture at the size itself, not at the screen's scale: each size once.
    const QImage bild = symbol.pixmap(g, 1.0).toImage().convertToFormat(QImage::Format_ARGB32);
    if (bild.isNull()) continue;
    const auto breite = static_cast<std::uint32_t>(bild.width());
    const auto hoehe = static_cast<std::uint32_t>(bild.height());
    // The request's own 24 bytes count as six values.
    if (daten.size() + 2 + std::size_t{breite} * hoehe + 6 > hoechstens) break;
    daten.push_back(breite);
    daten.push_back(hoehe);
    for (int y = 0; y < bild.height(); ++y) {
      const auto* zeile = reinterpret_cast<const std::uint32_t*>(bild.constScanLine(y));
      daten.insert(daten.end(), zeile, zeile + breite);
    }
  }
  return daten;
}

// Gives each window of the program the icon as it is shown, once per native window: the
// pictures are made and converted once, and each window gets them in one request before
// the window manager maps it, so that no task bar shows a window without its icon first.
// Qt's own way (the application's icon) converts the icon anew for every window and sends
// it twice as each native window is made.
class symbol_geber : public QObject {
 public:
  static constexpr const char* name = "zanvo_symbol_geber";

  symbol_geber(xcb_connection_t* c, const char* desktop_name)
      : QObject(qApp), c_(c), name_(desktop_name), atom_(x11_atom(c, "_NET_WM_ICON")) {
    setObjectName(QLatin1String(name));
    qApp->installEventFilter(this);
    // Windows already on the screen.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible()) geben(*w);
  }

 protected:
  bool eventFilter(QObject* o, QEvent* e) override {
    // A window's show comes before its platform window is mapped.
    if (e->type() == QEvent::Show && o->isWidgetType()) {
      auto* w = static_cast<QWidget*>(o);
      if (w->isWindow()) geben(*w);
    }
    return false;
  }

 private:
  static constexpr const char* gegeben = "zanvo_symbol_fenster";

  // Windows a window manager shows with an icon: not menus, tooltips or the desktop.
  static bool mit_symbol(const QWidget& w) {
    switch (w.windowType()) {
      case Qt::Window:
      case Qt::Dialog:
      case Qt::Sheet:
      case Qt::Drawer:
      case Qt::Tool:
        return true;
      default:
        return false;
    }
  }

  void geben(QWidget& w) {
    const WId id = w.internalWinId();
    if (!id || atom_ == XCB_ATOM_NONE || !mit_symbol(w)) return;
    // Once per native window; a window whose native window was made anew gets it again.
    const QVariant schon = w.property(gegeben);
    if (schon.isValid() && schon.value<WId>() == id) return;
    w.setProperty(gegeben, QVariant::fromValue(id));
    if (!daten_gemacht_) {
      daten_ = symbol_daten(programm_symbol(name_.constData()), xcb_get_maximum_request_length(c_));
      daten_gemacht_ = true;
    }
    if (daten_.empty()) return;
    xcb_change_property(c_, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(id), atom_,
                        XCB_ATOM_CARDINAL, 32, static_cast<std::uint32_t>(daten_.size()),
                        daten_.data());
    xcb_flush(c_);
  }

  xcb_connection_t* c_;
  QByteArray name_;
  xcb_atom_t atom_;
  bool daten_gemacht_ = false;
  std::vector<std::uint32_t> daten_;
};

}  // namespace

void programm_symbol_setzen(const char* desktop_name) {
  if (!qApp || !QApplication::windowIcon().isNull() ||
      qApp->findChild<QObject*>(QLatin1String(symbol_geber::name), Qt::FindDirectChildrenOnly))
    return;
  if (xcb_connection_t* c = x11_verbindung()) {
    new symbol_geber(c, desktop_name);
    return;
  }
  // Other window systems read the application's icon (where they show one at all).
  QApplication::setWindowIcon(programm_symbol(desktop_name));
}
