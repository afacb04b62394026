// The move steps on the real main window: the adapter behind `bewegen_fenster` and the
// plug-in into the move handler.
#include <QEvent>
#include <QPointer>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

#include "geometry/mainwindow/fenster/hauptfenster.h"
#include "geometry/mainwindow/zeichnung/zeichenflaeche.h"
#include "geometry/mainwindow/zeiger/bewegen.h"
#include "geometry/mainwindow/zeiger/maus.h"
#include "platform/gui/cursor_tabelle.h"
#include "platform/gui/hinweis_zeiten.h"
#include "platform/kern/text_1252.h"

namespace zirko {

namespace {

class fenster_bewegen : public QObject, public bewegen_fenster {
 public:
  explicit fenster_bewegen(TForm1& form)
      : QObject(&form), form_(form), paintbox_(form.PaintBox) {
    setObjectName("bewegen_fenster");
    if (form.PaintBox) {
      // A widget with a duration of its own is left to itself by the program's tooltip
      // filter, so that the filter here decides; the duration is the program's.
      form.PaintBox->setToolTipDuration(std::max(0, hinweis_dauer()));
      form.PaintBox->installEventFilter(this);
    }
  }

  // The paint box keeps the last description as its hint text; its tooltip shows only
  // while the pointer rests on the object described, never beside it. Status panel 1 keeps
  // the description only while the pointer is on the drawing.
  bool eventFilter(QObject* ziel, QEvent* e) override {
    if (e->type() == QEvent::Leave && ziel == paintbox_) form_.beschreibung_zuruecknehmen(true);
    if (e->type() == QEvent::ToolTip && ziel == paintbox_ &&
        !bewegenzustand().beschreibung_unter_zeiger) {
      QToolTip::hideText();
      e->ignore();
      return true;
    }
    return QObject::eventFilter(ziel, e);
  }

  int hor_position() const override { return form_.hor_position(); }
  void hor_setzen(int p) override {
    if (form_.hor_scrollBar) form_.hor_scrollBar->setValue(p);
  }
  int vert_position() const override { return form_.vert_position(); }
  void vert_setzen(int p) override {
    if (form_.vert_scrollBar) form_.vert_scrollBar->setValue(p);
  }
  int malflaeche_breite() const override { return form_.malflaeche_groesse().width(); }
  int malflaeche_hoehe() const override { return form_.malflaeche_groesse().height(); }
  void hinweistext(const std::string& text) override {
    if (!form_.PaintBox) return;
    // The descriptions break their lines with character 13.
    QString t = aus_1252(text);
    t.replace(QChar('\r'), QChar('\n'));
    form_.PaintBox->setToolTip(t);
  }
  void hinweis_abbrechen() override { QToolTip::hideText(); }
  void statusfeld(int panel, std::string_view text) override {
    if (form_.fuss) form_.fuss->text_setzen(panel, text);
  }
  void fuss_anzeige(std::string_view text) override { form_.fuss_anzeige(text); }
  void paintbox_zeiger(std::int32_t n) override {
    if (form_.PaintBox) form_.PaintBox->zeiger_setzen(cursor_tabelle::cursor(n));
  }
  void bildschirm_zeiger(std::int32_t n) override { cursor_tabelle::bildschirm_setzen(n); }
  // A drag step moves a few objects as a rule: the redraw may draw only what changed.
  void neuzeichnen() override {
    nur_geaendertes_zeichnen nur_geaendertes;
    form_.neuzeichnen();
  }
  void bild_verkleinern() override { zirko::bild_verkleinern(); }
  void rahmen_zeigen(std::optional<QRect> rahmen) override {
    if (form_.PaintBox) form_.PaintBox->rahmen_setzen(rahmen);
  }

 private:
  TForm1& form_;
  QObject* paintbox_;  // the watched paint box, kept here, not read from the window
};

}  // namespace

bewegen_fenster& bewegen_fenster_von(TForm1& form) {
  if (auto* f = form.findChild<fenster_bewegen*>("bewegen_fenster", Qt::FindDirectChildrenOnly))
    return *f;
  return *new fenster_bewegen(form);
}

void bewegen_anschliessen(TForm1& form) {
  QPointer<TForm1> p(&form);
  bewegen_fenster_von(form);
  maus_erweiterungen& e = mauserweiterungen();
  e.bereich_rechteck = [p](std::int32_t x, std::int32_t y) {
    if (p) bereich_rechteck(bewegen_fenster_von(*p), x, y);
  };
  e.ziehen_oder_gummilinie = [p](std::int32_t x, std::int32_t y) {
    if (p) ziehen_oder_gummilinie(bewegen_fenster_von(*p), x, y);
  };
  e.beschreibung = [p](std::int32_t, std::int32_t) {
    if (p) beschreibung_zeigen(bewegen_fenster_von(*p));
  };
  e.keine_beschreibung = [p] {
    if (p) keine_beschreibung(bewegen_fenster_von(*p));
  };
  e.verschieben_schritt = [p](std::int32_t x, std::int32_t y) {
    if (p) verschieben_schritt(bewegen_fenster_von(*p), x, y);
  };
}

}  // namespace zirko
