/*
 * Creates three panel buttons (a point by coordinates, a curve, the grid settings) with icons
 * drawn here rather than loaded, and toggles the windows behind them. `fensterknopf_anlegen`
 * chooses the button and its handler from the name. Its click undoes Qt's own toggle and runs the
 * handler inside a `befehlssperre`. The checked state is left to `fensterknopf_zeigen`, called
 * when a window is activated. `fenster_umschalten` closes a registered window if it is visible,
 * otherwise shows it normally and brings it to the front.
 */
#include "geometry/mainwindow/fenster/werkzeugfenster.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>

#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/zeiger/zustand.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/kern/warten.h"

namespace zirko {

namespace {

// Toggles a registered window: closed when visible (a refusal to close is ignored),
// else shown in the normal window state.
void fenster_umschalten(TForm1& form, std::string_view klasse) {
  // Any running drawing action ends before a window opens or closes.
  if (zeichenaktion_aktiv()) form.ende();
  QWidget* w = form.fenster(klasse);
  // A class name with no registered window does nothing.
  if (!w) return;
  if (w->isVisible()) {
    w->close();
  } else {
    w->showNormal();
    fenster_nach_vorn(w);
  }
}

// The buttons' pictures, drawn here: a point with its coordinate lines, a curve, a grid.
QIcon bild(std::string_view name) {
  // 22 x 22 pixels on a transparent background. The grid's thin lines lie at 3, 7, 11, 15 and 19;
  // the thick axes at 11 cover the middle line.
  QPixmap p(22, 22);
  p.fill(Qt::transparent);
  QPainter m(&p);
  m.setRenderHint(QPainter::Antialiasing);
  if (name == "punkt_xy_knopf") {
    m.setPen(QPen(Qt::gray, 1, Qt::DashLine));
    m.drawLine(3, 8, 14, 8);
    m.drawLine(14, 8, 14, 19);
    m.setPen(QPen(Qt::black, 1));
    m.drawLine(2, 19, 20, 19);
    m.drawLine(3, 2, 3, 20);
    m.setBrush(Qt::red);
    m.drawEllipse(QPointF(14, 8), 3, 3);
  } else if (name == "kurven_knopf") {
    m.setPen(QPen(Qt::blue, 2));
    QPainterPath kurve(QPointF(2, 4));
    kurve.cubicTo(QPointF(6, 24), QPointF(16, 24), QPointF(20, 4));
    m.drawPath(kurve);
    m.setPen(QPen(Qt::black, 1));
    m.drawLine(1, 16, 21, 16);
  } else {
    m.setPen(QPen(Qt::gray, 1));
    for (int i = 3; i <= 19; i += 4) {
      m.drawLine(i, 2, i, 20);
      m.drawLine(2, i, 20, i);
    }
    m.setPen(QPen(Qt::black, 2));
    m.drawLine(11, 2, 11, 20);
    m.drawLine(2, 11, 20, 11);
  }
  return QIcon(p);
}

}  // namespace

void xy_punkt_setzen(TForm1& form) { fenster_umschalten(form, "TForm2"); }

void kurve_zeichnen(TForm1& form) { fenster_umschalten(form, "TForm33"); }

QToolButton* fensterknopf_anlegen(TForm1& form, std::string_view name) {
  QToolButton* k = nullptr;
  // A plain function pointer; the raster case's captureless lambda converts to it.
  void (*handler)(TForm1&) = nullptr;
  if (name == "punkt_xy_knopf") {
    k = form.werkzeugleistenknopf("punkt_xy_knopf", "Punkt durch Angabe seiner Koordinaten setzen");
    handler = xy_punkt_setzen;
  } else if (name == "kurven_knopf") {
    k = form.werkzeugleistenknopf("kurven_knopf", "implizit dargestellte Kurve");
    handler = kurve_zeichnen;
  } else if (name == "raster_knopf") {
    k = form.leistenknopf("raster_knopf", "Raster- und Achseneinstellungen");
    handler = [](TForm1& f) { f.raster_setzen(); };
  } else {
    // An unknown name creates no button and returns nullptr.
    return nullptr;
  }
  k->setIcon(bild(name));
  k->setCheckable(true);
  QObject::connect(k, &QAbstractButton::clicked, &form, [&form, k, handler] {
    // The click toggled the button; the window's activation sets it.
    k->setChecked(!k->isChecked());
    befehlssperre sperre(k);
    // The handler runs only when the lock object tests true.
    if (sperre) handler(form);
  });
  return k;
}

void fensterknopf_zeigen(TForm1& form, std::string_view name, bool unten) {
  // Does nothing when no button with that name is registered.
  if (QAbstractButton* k = form.knopf(name)) k->setChecked(unten);
}

}  // namespace zirko
