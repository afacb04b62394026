// The whole program's main window as a user meets it with keys and buttons: no button of
// the bars takes the keyboard, a press on a button stays with that button, a window a
// command opens comes to the front.
#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QTest>
#include <QToolButton>

#include "common/hinweis.h"
#include "geometry/mainwindow/fenster/werkzeuge.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/programm/programm.h"
#include "geometry/objects/koordinaten.h"
#include "tests/geometry/mainwindow/fenster/hauptfenster_hilfen.h"

namespace zirko::test {
namespace {

class Bedienung : public Hauptfenster {
 protected:
  void SetUp() override {
    Hauptfenster::SetUp();
    f = gezeigt_starten(p);
    ASSERT_NE(f, nullptr);
    f->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
  }
  void TearDown() override {
    f = nullptr;
    Hauptfenster::TearDown();
  }

  // Every button of the tool bar and the tool column.
  QList<QAbstractButton*> leistenknoepfe() const {
    return f->Panel2->findChildren<QAbstractButton*>() + f->Panel1->findChildren<QAbstractButton*>();
  }

  // A key as the user types it: to whatever holds the focus in the window.
  void tippen(Qt::Key taste) {
    QWidget* ziel = QApplication::focusWidget() ? QApplication::focusWidget() : f;
    QTest::keyClick(ziel, taste);
  }

  // The pointer on the drawing, at paint-box (x, y).
  void zeigen(QPoint p) { QTest::mouseMove(f->PaintBox, p); }
  void klicken(QPoint p) {
    zeigen(p);
    QTest::mouseClick(f->PaintBox, Qt::LeftButton, {}, p);
  }
  // A free point at paint-box (x, y).
  TPunkt& punkt_bei(std::string_view name, QPoint p) { return punkt(name, welt_x(p.x()), welt_y(p.y())); }

  programm p;
  TForm1* f = nullptr;
};

// At start "Programmende" held the focus: Space asked to quit, Tab, Tab, Space to clear.
TEST_F(Bedienung, KeinLeistenknopfNimmtDieTastatur) {
  for (QAbstractButton* k : leistenknoepfe())
    EXPECT_EQ(k->focusPolicy(), Qt::NoFocus) << k->objectName().toStdString();
  punkt("P01", 1, 0);
  hinweis_aufnahme fragen({hinweis_ja, hinweis_ja});
  for (Qt::Key t : {Qt::Key_Space, Qt::Key_Tab, Qt::Key_Tab, Qt::Key_Space, Qt::Key_Return,
                    Qt::Key_Tab, Qt::Key_Enter})
    tippen(t);
  EXPECT_TRUE(fragen.protokoll.empty()) << fragen.protokoll.front().caption;
  EXPECT_EQ(konstruktion().punkt_liste.size(), 1u);
  EXPECT_TRUE(f->isVisible());
}

// A press a button does not use (the right one, or any on a disabled button) is no press
// on a free spot of the tool bar: only there does the right button open the
// personalisation, and only a double click there opens the information window.
TEST_F(Bedienung, DruckAufEinenLeistenknopfBleibtBeimKnopf) {
  QWidget personalisierung, info;
  f->fenster_eintragen("TForm97", &personalisierung);
  f->fenster_eintragen("TForm9", &info);
  punkt("P01", 1, 0);
  f->rueckgaengig_freigeben(false);
  hinweis_aufnahme fragen;

  QTest::mousePress(f->loesch_knopf, Qt::RightButton);
  QTest::mouseRelease(f->loesch_knopf, Qt::RightButton);
  EXPECT_TRUE(konstruktion().punkt_liste.empty()) << "the right press clears at once";
  for (QAbstractButton* k : {static_cast<QAbstractButton*>(f->zoom1_knopf),
                             static_cast<QAbstractButton*>(f->rueck_knopf), f->knopf("rechnen_knopf")}) {
    ASSERT_NE(k, nullptr);
    QTest::mousePress(k, Qt::RightButton);
    QTest::mouseRelease(k, Qt::RightButton);
    QTest::mouseDClick(k, Qt::LeftButton);
    QTest::mouseDClick(k, Qt::RightButton);
  }
  QApplication::processEvents();
  EXPECT_FALSE(personalisierung.isVisible());
  EXPECT_FALSE(info.isVisible());

  const QPoint frei(f->Panel2->width() - 20, f->Panel2->height() / 2);
  ASSERT_EQ(f->Panel2->childAt(frei), nullptr);
  QTest::mousePress(f->Panel2, Qt::RightButton, {}, frei);
  EXPECT_TRUE(personalisierung.isVisible());
  personalisierung.hide();
  QTest::mouseDClick(f->Panel2, Qt::LeftButton, {}, frei);
  EXPECT_TRUE(info.isVisible());
  info.hide();
}

// "binden an Linienobjekt" waits for a line; switching a tool on ends that wait as the
// cancel button would, so the tool's first press is its own, and the cancel button then
// ends the tool.
TEST_F(Bedienung, EinWerkzeugBeendetDasBinden) {
  const QPoint a(200, 200), b(400, 260);
  punkt_bei("P01", a);
  punkt_bei("P02", b);
  f->neuzeichnen();
  zeigen(a);
  QAction* binden = kontextmenuepunkt("rm_pp_linie");
  ASSERT_NE(binden, nullptr);
  binden->trigger();
  ASSERT_TRUE(einstellungen().binden_modus);

  QTest::mouseClick(f->werkzeugknopf(werkzeug::kreis), Qt::LeftButton);
  EXPECT_FALSE(einstellungen().binden_modus);
  EXPECT_TRUE(werkzeug_flag(werkzeug::kreis));
  EXPECT_EQ(einstellungen().eingabehinweis, " Mittelpunkt des Kreises festlegen");
  klicken(a);
  EXPECT_EQ(konstruktion().kreis_liste.size(), 1u) << "the press on a point starts a circle";
  EXPECT_EQ(konstruktion().punkt_liste[0]->gebunden_an(), "");

  QTest::mouseClick(f->abbruch_knopf, Qt::LeftButton);
  EXPECT_FALSE(werkzeug_flag(werkzeug::kreis));
  EXPECT_FALSE(f->werkzeugknopf(werkzeug::kreis)->isChecked());
  EXPECT_TRUE(konstruktion().kreis_liste.empty()) << "the half-built circle is taken back";
}

}  // namespace
}  // namespace zirko::test
