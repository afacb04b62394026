// The main window's commands that construct nothing: resize, the two timers, closing with
// its files, zoom, the standard view, scrolling and the wheel, keys, the window openers of
// the tool bar, and undo.
#include <QAction>
#include <QCloseEvent>
#include <QDialog>
#include <QFrame>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>

#include <cmath>

#include "common/kern/hinweis.h"
#include "geometry/einstellungen/einstellungen.h"
#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/fenster/layout.h"
#include "geometry/mainwindow/fenster/start.h"
#include "geometry/objects/konstruktion.h"
#include "geometry/objects/koordinaten.h"
#include "geometry/objects/leinwand.h"
#include "geometry/objects/zeichnen_grundformen.h"
#include "platform/gui/dialog_tasten.h"
#include "platform/gui/form_aktivierung.h"
#include "platform/gui/qt_hilfen.h"
#include "platform/gui/sanduhr.h"

namespace zirko {

namespace {

void hoch(QAbstractButton* k) {
  if (!k) return;
  if (k->isCheckable()) k->setChecked(false);
  k->setDown(false);
}

void maximum_setzen(QScrollBar& s, int maximum) { s.setMaximum(std::max(0, maximum)); }

}  // namespace

namespace {

// The spot of the sheet `mitte` comes to the drawing's centre.
void mitte_zeigen(TForm1& f, QPoint mitte) {
  f.hor_scrollBar->setValue(mitte.x() - f.PaintBox->width() / 2);
  f.vert_scrollBar->setValue(mitte.y() - f.PaintBox->height() / 2);
}

bool maximiert(const QWidget& w) { return w.windowState().testFlag(Qt::WindowMaximized); }

}  // namespace

void TForm1::FormResize() {
  // A frame dragged by hand keeps the scroll positions. Entering or leaving the maximised
  // state keeps the spot of the sheet at the drawing's centre at its centre: the scroll
  // bars alone keep the values a small range had clamped them to, so leaving the state
  // showed the sheet's left edge.
  const QSize vorher = PaintBox->size();
  const QPoint mitte(hor_scrollBar->value() + vorher.width() / 2,
                     vert_scrollBar->value() + vorher.height() / 2);
  bedienelemente_anordnen();
  const zeichenflaeche_zustand& f = zeichenflaeche();
  maximum_setzen(*hor_scrollBar, f.schirm_breite - PaintBox->width());
  maximum_setzen(*vert_scrollBar, f.schirm_hoehe - PaintBox->height());
  if (PaintBox->size() != vorher) {
    if (zustand_wechsel_offen_ || maximiert(*this) != ansicht_maximiert_) {
      zustand_wechsel_offen_ = false;
      ansicht_maximiert_ = maximiert(*this);
      mitte_zeigen(*this, mitte);
    } else {
      // The state may still come, after the size (changeEvent).
      mitte_vor_groesse_ = mitte;
      QTimer::singleShot(0, this, [this] { mitte_vor_groesse_.reset(); });
    }
  }
  const std::array<int, 3> b = statuspanel_breiten(fuss->width());
  for (int i = 0; i < 3; ++i) fuss->breite_setzen(i, b[i]);
}

void TForm1::Timer1Timer() {
  if (!einstellungen().fenster_maximiert) return;
  showMaximized();
  Timer1->stop();
}

// --- Closing ----------------------------------------------------------------------------

void TForm1::closeEvent(QCloseEvent* e) {
  if (!schliessen_erlaubt_) {
    // Every way of closing goes through the staged "Programmende"; its last stage closes
    // the window again with permission. Queued, so that its question never opens inside
    // the close event.
    e->ignore();
    QTimer::singleShot(0, this, [this] { prog_ende(); });
    return;
  }
  schliessen();
  e->accept();
}

void TForm1::schliessen() { ende_sichern(true); }

void TForm1::sitzung_endet() {
  // Before the first show has read the files, writing would replace them with defaults.
  if (!formshow_gelaufen_) return;
  ende_sichern(false);
}

void TForm1::ende_sichern(bool anzeigen) {
  ende_.sichern([&] {
    einstellungen_zustand& e = einstellungen();
    if (anzeigen) {
      fuss->text_setzen(0, " Augenblick bitte ...");
      fuss->sofort_malen(0);
    }
    e.fenster_maximiert = isMaximized();
    const QSize k = klientgroesse();
    e.fenster_hoehe = k.height();
    e.fenster_breite = k.width();
    std::unique_ptr<sanduhr> warten_bitte;
    if (anzeigen) warten_bitte = std::make_unique<sanduhr>();
    // A tool still waiting for its next pick is ended first, so that the construction
    // file is written too (the scene writer refuses while a tool runs).
    if (zeichenaktion_aktiv()) ende();
    dateien_schreiben();
  });
  if (anzeigen) cursor_zuruecksetzen();
}

// --- Zoom and view -------------------------------------------------------------------------

void TForm1::zoom_1() {
  if (zeichenaktion_aktiv()) ende();
  einstellungen_zustand& e = einstellungen();
  if (std::fabs(e.welt_xmax - e.welt_xmin) < 1) {
    hinweis_zeigen(1, "", "Eine weitere Vergr\xF6\xDF" "erung ist nicht mehr m\xF6glich!", "",
                   "Hinweis", 1, 1, false);
    return;
  }
  // About the world origin, not the window's centre.
  for (double* w : {&e.welt_xmin, &e.welt_xmax, &e.welt_ymin, &e.welt_ymax, &e.rasterabstand_x,
                    &e.rasterabstand_y}) {
    *w *= 0.5;
  }
  hor_scrollBar->setEnabled(true);
  vert_scrollBar->setEnabled(true);
  hoch(zoom1_knopf);
  neuzeichnen();
}

void TForm1::zoom_2() {
  if (zeichenaktion_aktiv()) ende();
  einstellungen_zustand& e = einstellungen();
  if (std::fabs(e.welt_xmax - e.welt_xmin) > 200) {
    hinweis_zeigen(1, "", "Eine weitere Verkleinerung ist nicht mehr m\xF6glich!", "", "Hinweis",
                   1, 1, true);
    return;
  }
  for (double* w : {&e.welt_xmin, &e.welt_xmax, &e.welt_ymin, &e.welt_ymax, &e.rasterabstand_x,
                    &e.rasterabstand_y}) {
    *w *= 2;
  }
  hor_scrollBar->setEnabled(true);
  vert_scrollBar->setEnabled(true);
  hoch(zoom2_knopf);
  neuzeichnen();
}

void TForm1::std_koord_werte() {
  if (zeichenaktion_aktiv()) ende();
  einstellungen_zustand& e = einstellungen();
  e.welt_xmin = e.welt_xmin_standard;
  e.welt_xmax = e.welt_xmax_standard;
  e.welt_ymin = e.welt_ymin_standard;
  e.welt_ymax = e.welt_ymax_standard;
  // As at the fresh start: the y range fitted to the drawing, so that circles stay round.
  gleicher_massstab(e, ansicht().zeichen_bitmap_breite, ansicht().zeichen_bitmap_hoehe);
  e.rasterabstand_x = e.rasterabstand_x_standard;
  e.rasterabstand_y = e.rasterabstand_y_standard;
  e.achsenbeschriftung = e.achsenbeschriftung_standard;
  e.achsenbeschriftung_groesse = e.achsenbeschriftung_groesse_standard;
  e.rasterart = e.rasterart_standard;
  e.raster_sichtbar = e.raster_sichtbar_standard;
  hor_scrollBar->setValue(hor_scrollBar->maximum());
  vert_scrollBar->setValue(vert_scrollBar->minimum());
  hor_scrollBar->setEnabled(true);
  vert_scrollBar->setEnabled(true);
  hoch(std_koord_knopf);
  neuzeichnen();
}

void TForm1::raster_setzen() {
  if (zeichenaktion_aktiv()) ende();
  QWidget* w = fenster("TForm11");
  if (!w) return;
  if (w->isVisible()) {
    w->close();
  } else {
    w->showNormal();
    fenster_nach_vorn(w);
  }
}

void TForm1::info_anzeigen() {
  QWidget* w = fenster("TForm9");
  if (!w) return;
  if (auto* d = qobject_cast<QDialog*>(w)) {
    d->exec();
  } else {
    fenster_nach_vorn(w);
  }
}

void TForm1::autor_zeigen() {
  if (zeichenaktion_aktiv()) ende();
}

void TForm1::punkt_TimerTimer() { blinkpunkt_markieren(); }

// --- Scrolling -------------------------------------------------------------------------------

void TForm1::hor_scrollBarChange() { bild_ausgeben(); }
void TForm1::vert_scrollBarChange() { bild_ausgeben(); }

void TForm1::rad_drehen(QWheelEvent& e) {
  e.accept();
  const int schritte = rad_->hinzu(e.angleDelta().y());
  if (schritte == 0) return;
  // Measured from the outer window's corner, as the tool bar's hit zone was laid out.
  const QPoint g = e.globalPosition().toPoint();
  const int dx = g.x() - frameGeometry().x() - PaintBox->x();
  const int dy = g.y() - frameGeometry().y() - PaintBox->y();
  QScrollBar* s = rad_waagerecht(dx, dy, hor_scrollBar->geometry()) ? hor_scrollBar
                                                                     : vert_scrollBar;
  s->setFocus();
  const bool runter = schritte < 0;
  for (int i = 0; i < std::abs(schritte); ++i) {
    s->setValue(rad_position(s->value(), s->minimum(), s->maximum(), runter));
  }
}

void TForm1::wheelEvent(QWheelEvent* e) { rad_drehen(*e); }

// --- Keys and the mouse on the form ----------------------------------------------------------

bool TForm1::FormKeyDown(QKeyEvent& taste) {
  if (taste.key() == Qt::Key_Escape) {
    knopf_druecken(knopf19, 100);
    return true;
  }
  if (taste.key() == Qt::Key_F1) {
    if (hilfe_befehl) hilfe_befehl();
    return true;
  }
  return false;
}

void TForm1::mousePressEvent(QMouseEvent* e) {
  QMainWindow::mousePressEvent(e);
  // Only the window's own presses: what a panel or the status bar lets pass is not one.
  if (klick_.druck(*e)) autor_zeigen();
}

void TForm1::mouseReleaseEvent(QMouseEvent* e) {
  QMainWindow::mouseReleaseEvent(e);
  if (klick_.loslassen(*e)) info_anzeigen();
}

void TForm1::resizeEvent(QResizeEvent* e) {
  QMainWindow::resizeEvent(e);
  FormResize();
}

void TForm1::moveEvent(QMoveEvent* e) {
  QMainWindow::moveEvent(e);
  if (einstellungen().fenster_mitfuehren && formshow_gelaufen_) fenster_nachfuehren();
}

void TForm1::changeEvent(QEvent* e) {
  QMainWindow::changeEvent(e);
  if (e->type() == QEvent::WindowStateChange && maximiert(*this) != ansicht_maximiert_) {
    ansicht_maximiert_ = maximiert(*this);
    // The size came first: the view is re-centred on the centre it had before; else the
    // size still to come re-centres it.
    if (mitte_vor_groesse_)
      mitte_zeigen(*this, *mitte_vor_groesse_);
    else
      zustand_wechsel_offen_ = true;
    mitte_vor_groesse_.reset();
  }
  if (e->type() == QEvent::ActivationChange) {
    // A press whose release went to another window (a dialog it opened) begins no click.
    klick_.vergessen();
    if (isActiveWindow()) bildwerte();
  }
}

bool TForm1::eventFilter(QObject* o, QEvent* e) {
  if (o == PaintBox && e->type() == QEvent::Paint && einstellungen().zeichnen_unterdruecken) {
    einstellungen().zeichnen_unterdruecken = false;
    return true;
  }
  if ((o == hor_scrollBar || o == vert_scrollBar || o == PaintBox) &&
      e->type() == QEvent::Wheel) {
    rad_drehen(*static_cast<QWheelEvent*>(e));
    return true;
  }
  if (o == loesch_knopf && e->type() == QEvent::MouseButtonPress) {
    loesch_knopfMouseDown(static_cast<QMouseEvent*>(e)->button());
  }
  // A double click a button of the bar passes on (a right one, any on a disabled button)
  // is not one on the bar.
  if (o == Panel2 && e->type() == QEvent::MouseButtonDblClick &&
      form_klick(*Panel2).frei(static_cast<QMouseEvent*>(e)->position().toPoint()))
    info_anzeigen();
  return QMainWindow::eventFilter(o, e);
}

// --- Undo ------------------------------------------------------------------------------------

void TForm1::rueckgaengig() {
  konstruktion_zustand& k = konstruktion();
  if (k.aktionsliste.empty()) return;
  if (zeichenaktion_aktiv()) {
    ende();
    // Ending the tool may have taken back the only entry (a half-built object).
    if (k.aktionsliste.empty()) {
      rueckgaengig_freigeben(false);
      listenfenster_aktualisieren();
      return;
    }
  }
  letzten_schritt_zuruecknehmen();
  neuzeichnen();
  if (k.aktionsliste.empty()) rueckgaengig_freigeben(false);
  listenfenster_aktualisieren();
}

void TForm1::rueckgaengig_freigeben(bool an) {
  if (rueck_knopf) rueck_knopf->setEnabled(an);
  if (rueckgaengig1) rueckgaengig1->setEnabled(an);
}

}  // namespace zirko
