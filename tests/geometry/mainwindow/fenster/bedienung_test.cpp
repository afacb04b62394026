// The whole program's main window as a user meets it with keys and buttons: no button of
// the bars takes the keyboard, a press on a button stays with that button, a window a
// command opens comes to the front.
#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QTest>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>
#include <QToolTip>

#include <cstdint>
#include <map>

#include "common/kern/hinweis.h"
#include "geometry/dialogs/listen_editor.h"
#include "geometry/mainwindow/fenster/werkzeuge.h"
#include "geometry/mainwindow/kontextmenue/kontextmenue.h"
#include "geometry/mainwindow/programm/programm.h"
#include "geometry/mainwindow/zeiger/bewegen.h"
#include "geometry/objects/koordinaten.h"
#include "platform/gui/cursor_tabelle.h"
#include "platform/kern/text_1252.h"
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

  // The pointer on the drawing, at paint-box (x, y). It comes from the next pixel: a move
  // to where the test's pointer already is would not be delivered.
  void zeigen(QPoint p) {
    QTest::mouseMove(f->PaintBox, p + QPoint(1, 0));
    QTest::mouseMove(f->PaintBox, p);
  }
  void klicken(QPoint p) {
    zeigen(p);
    QTest::mouseClick(f->PaintBox, Qt::LeftButton, {}, p);
  }
  // A free point at paint-box (x, y).
  TPunkt& punkt_bei(std::string_view name, QPoint p) { return punkt(name, welt_x(p.x()), welt_y(p.y())); }

  // The tooltip the paint box shows when the pointer rests at `p`; empty when none.
  std::string tooltip_bei(QPoint p) {
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }));
    QHelpEvent e(QEvent::ToolTip, p, f->PaintBox->mapToGlobal(p));
    QApplication::sendEvent(f->PaintBox, &e);
    return QToolTip::isVisible() ? nach_1252(QToolTip::text()) : std::string();
  }

  programm p;
  TForm1* f = nullptr;
};

// Every button of the bars shows a picture ("Kalkulo" was blank, with only its tooltip).
TEST_F(Bedienung, JederLeistenknopfHatEinBild) {
  for (QAbstractButton* k : leistenknoepfe())
    EXPECT_FALSE(k->icon().isNull()) << k->objectName().toStdString();
}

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

  QTest::mouseClick(f->werkzeugknopf(werkzeug{listennummer_kreis_liste}), Qt::LeftButton);
  EXPECT_FALSE(einstellungen().binden_modus);
  EXPECT_TRUE(werkzeug_flag(werkzeug{listennummer_kreis_liste}));
  EXPECT_EQ(einstellungen().eingabehinweis, " Mittelpunkt des Kreises festlegen");
  klicken(a);
  EXPECT_EQ(konstruktion().kreis_liste.size(), 1u) << "the press on a point starts a circle";
  EXPECT_EQ(konstruktion().punkt_liste[0]->gebunden_an(), "");

  QTest::mouseClick(f->abbruch_knopf, Qt::LeftButton);
  EXPECT_FALSE(werkzeug_flag(werkzeug{listennummer_kreis_liste}));
  EXPECT_FALSE(f->werkzeugknopf(werkzeug{listennummer_kreis_liste})->isChecked());
  EXPECT_TRUE(konstruktion().kreis_liste.empty()) << "the half-built circle is taken back";
}

// The tooltip names the object under the pointer and shows nowhere else, though the paint
// box keeps the last description as its hint text.
TEST_F(Bedienung, TooltipNurUeberDemObjektDasErNennt) {
  const QPoint a(200, 200), leer(600, 420);
  punkt_bei("P01", a);
  f->neuzeichnen();
  zeigen(a);
  EXPECT_NE(tooltip_bei(a).find("Punkt (P01)"), std::string::npos);
  zeigen(leer);
  EXPECT_NE(nach_1252(f->PaintBox->toolTip()).find("P01"), std::string::npos);
  EXPECT_EQ(tooltip_bei(leer), "");
  zeigen(a);
  EXPECT_NE(tooltip_bei(a).find("Punkt (P01)"), std::string::npos);
}

// An open list editor shows the values of its selected object as they are after every
// change: here a drag of the point in the drawing.
TEST_F(Bedienung, OffeneListeZeigtDieWerteNachDemZiehen) {
  const QPoint a(200, 200), b(320, 260);
  const TPunkt& p1 = punkt_bei("P01", a);
  f->neuzeichnen();
  f->menuepunkt("punkt_liste_zeigen")->trigger();
  auto* editor = dynamic_cast<listen_editor*>(f->fenster("TForm15"));
  ASSERT_NE(editor, nullptr);
  ASSERT_TRUE(editor->isVisible());
  editor->liste->setCurrentRow(0);
  editor->listeClick();
  QLabel* koordinaten = editor->wert_label("s_koordinaten");
  ASSERT_NE(koordinaten, nullptr);
  const QString vorher = koordinaten->text();

  zeigen(a);
  QTest::mousePress(f->PaintBox, Qt::LeftButton, {}, a);
  QTest::mouseMove(f->PaintBox, (a + b) / 2);
  QTest::mouseMove(f->PaintBox, b);
  QTest::mouseRelease(f->PaintBox, Qt::LeftButton, {}, b);
  ASSERT_NE(p1.x(), welt_x(a.x()));
  const QString gezeigt = koordinaten->text();
  EXPECT_NE(gezeigt.toStdString(), vorher.toStdString());
  editor->listeClick();  // what a new click on the row reads now
  EXPECT_EQ(gezeigt, koordinaten->text());
  EXPECT_EQ(editor->liste->currentRow(), 0);
}

// Status panel 1 shows the prompt of the step the construction is at, also while the
// pointer stays over a line after the first pick.
TEST_F(Bedienung, StatusfeldZeigtDenHinweisDesNaechstenSchritts) {
  punkt_bei("P01", {100, 100});
  punkt_bei("P02", {500, 400});
  punkt_bei("P03", {100, 400});
  punkt_bei("P04", {500, 100});
  linie("s01", "P01", "P02");
  linie("s02", "P03", "P04");
  f->neuzeichnen();
  QTest::mouseClick(f->werkzeugknopf(werkzeug{listennummer_schnittpunkt_liste}), Qt::LeftButton);
  const QPoint auf_s01(200, 175);
  zeigen(auf_s01);
  EXPECT_EQ(f->fuss->text(1), " 1. Linienobjekt f\xFCr Schnittpunkt festlegen");
  klicken(auf_s01);
  zeigen(auf_s01 + QPoint(4, 3));
  EXPECT_EQ(f->fuss->text(1), einstellungen().eingabehinweis);
  EXPECT_EQ(f->fuss->text(1), " 2. Linienobjekt f\xFCr Schnittpunkt w\xE4hlen");
}

// Panning with a tool on leaves the tool on, and the status says so: after the release
// panel 0 shows the tool's mode text again and panel 1 its prompt, not the idle status.
TEST_F(Bedienung, NachDemSchiebenZeigtDasWerkzeugSeinenStatus) {
  punkt_bei("P01", {200, 200});
  f->neuzeichnen();
  QTest::mouseClick(f->werkzeugknopf(werkzeug{listennummer_winkelgeraden_liste}), Qt::LeftButton);
  const std::string modus = f->fuss->text(0), hinweis = f->fuss->text(1);
  ASSERT_EQ(modus, " Modus Winkelgerade zeichnen aktiv");
  const double xmin = einstellungen().welt_xmin;
  const QPoint leer(500, 300), weiter(560, 330);
  zeigen(leer);
  QTest::mousePress(f->PaintBox, Qt::LeftButton, {}, leer);
  QTest::mouseMove(f->PaintBox, (leer + weiter) / 2);
  QTest::mouseMove(f->PaintBox, weiter);
  EXPECT_EQ(f->fuss->text(0), " Koordinatensystem schieben aktiv");
  QTest::mouseRelease(f->PaintBox, Qt::LeftButton, {}, weiter);
  ASSERT_NE(einstellungen().welt_xmin, xmin) << "the press did not pan";
  EXPECT_TRUE(werkzeug_flag(werkzeug{listennummer_winkelgeraden_liste}));
  EXPECT_EQ(f->fuss->text(0), modus);
  EXPECT_EQ(f->fuss->text(1), hinweis);
  EXPECT_EQ(einstellungen().eingabehinweis, hinweis);
}

// Status panel 1 names the object under the pointer only while that holds: leaving the
// drawing, the object moved (by any route: here as an editor or a dialog moves it) or
// taken back by undo, the panel gives the description up. A prompt stays.
TEST_F(Bedienung, StatusfeldVergisstDieBeschreibungEinesObjektsDasNichtMehrSoDaIst) {
  const QPoint a(200, 200), b(420, 300);
  TPunkt& p4 = punkt_bei("P04", a);
  f->neuzeichnen();
  const auto beschreibt = [&] { return f->fuss->text(1).find("Punkt (P04)") != std::string::npos; };

  zeigen(a);
  ASSERT_TRUE(beschreibt());
  QEvent verlassen(QEvent::Leave);
  QApplication::sendEvent(f->PaintBox, &verlassen);
  EXPECT_EQ(f->fuss->text(1), "") << "the pointer left the drawing";

  zeigen(a);
  ASSERT_TRUE(beschreibt());
  f->neuzeichnen();
  EXPECT_TRUE(beschreibt()) << "a redraw that changed nothing keeps it";
  p4.verschieben(welt_x(b.x()), welt_y(b.y()));
  f->neuzeichnen();
  EXPECT_EQ(f->fuss->text(1), "") << "the point moved away";
  EXPECT_EQ(tooltip_bei(a), "");

  zeigen(b);
  ASSERT_TRUE(beschreibt());
  f->rueckgaengig_freigeben(true);
  f->rueckgaengig();
  ASSERT_TRUE(konstruktion().punkt_liste.empty());
  EXPECT_EQ(f->fuss->text(1), "") << "undo took the point back";

  // A tool's prompt is no description: it stays when the pointer leaves.
  punkt_bei("P01", a);
  f->neuzeichnen();
  QTest::mouseClick(f->werkzeugknopf(werkzeug{listennummer_kreis_liste}), Qt::LeftButton);
  zeigen(a);
  QApplication::sendEvent(f->PaintBox, &verlassen);
  EXPECT_EQ(f->fuss->text(1), " Mittelpunkt des Kreises festlegen");
}

// A drag move sends the display only what changed: the status panel whose text stayed
// is not painted again, the changed ones are painted together once the move is handled
// (before the next move comes), and the drag's pointer goes to the display once, not with
// every move.
TEST_F(Bedienung, EinZugSchicktNurWasSichGeaendertHat) {
  struct malzaehler : QObject {
    std::map<const QObject*, int> n;
    bool eventFilter(QObject* o, QEvent* e) override {
      if (e->type() == QEvent::Paint) ++n[o];
      return false;
    }
  } gemalt;
  const QPoint a(200, 200);
  punkt_bei("P01", a);
  f->neuzeichnen();
  zeigen(a);
  QTest::mousePress(f->PaintBox, Qt::LeftButton, {}, a);
  QTest::mouseMove(f->PaintBox, a + QPoint(2, 1));
  QCoreApplication::processEvents();
  const std::string beschreibung = f->fuss->text(1);
  const std::uint64_t zeiger_vorher = cursor_tabelle::bildschirm_wechsel();
  constexpr int zuege = 10;
  qApp->installEventFilter(&gemalt);
  for (int i = 1; i <= zuege; ++i) {
    QTest::mouseMove(f->PaintBox, a + QPoint(3 * i, 2 * i));
    QCoreApplication::processEvents();  // the event loop between two moves
    // The panel shows the move's coordinates on the screen before the next move.
    EXPECT_EQ(gemalt.n[f->fuss->panel(2)], i);
  }
  qApp->removeEventFilter(&gemalt);
  EXPECT_EQ(f->fuss->text(1), beschreibung);
  EXPECT_EQ(gemalt.n[f->fuss->panel(1)], 0) << "its text stayed";
  EXPECT_EQ(gemalt.n[f->fuss], zuege) << "one pass for the panels of a move";
  EXPECT_EQ(gemalt.n[f->PaintBox], zuege);
  EXPECT_EQ(cursor_tabelle::bildschirm_wechsel() - zeiger_vorher, 0u);
  EXPECT_EQ(cursor_tabelle::bildschirm(), zeiger_ziehen);
  QTest::mouseRelease(f->PaintBox, Qt::LeftButton, {}, a + QPoint(3 * zuege, 2 * zuege));
  QTest::mouseMove(f->PaintBox, a + QPoint(3 * zuege + 40, 2 * zuege));
  EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << "the drag's pointer is taken back";
}

}  // namespace
}  // namespace zirko::test
