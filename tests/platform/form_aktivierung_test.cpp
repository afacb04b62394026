// The activation rule with real windows under the offscreen platform. What that platform
// cannot do is noted where it is stood in for.
#include "platform/gui/form_aktivierung.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using protokoll = std::vector<std::string>;

void aktivieren(QWidget& w) {
  if (!w.isVisible()) w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}

// What the platform reports when another application takes the focus and when it gives
// it back. The offscreen platform has no other applications; the listener gets the very
// signal that X11 makes Qt send.
void fremde_anwendung_nimmt_fokus() { emit qGuiApp->focusWindowChanged(nullptr); }
void fokus_kommt_zurueck(QWidget& w) { emit qGuiApp->focusWindowChanged(w.windowHandle()); }

// Closes the application-modal window once it has the focus, so that the activation
// really went to it, then runs `danach`; fails the test when it never gets the focus.
void schliessen_wenn_aktiv(std::function<void()> danach = {}, int versuche = 200) {
  QTimer::singleShot(5, [danach, versuche] {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && QGuiApplication::focusWindow() == modal->windowHandle()) {
      modal->close();
      if (danach) danach();
      return;
    }
    if (versuche == 0) {
      ADD_FAILURE() << "the modal window never got the focus";
      if (modal) modal->close();
      return;
    }
    schliessen_wenn_aktiv(danach, versuche - 1);
  });
}

// Two windows of the program, each with a helper writing into one log.
struct zwei_fenster : ::testing::Test {
  protokoll log;  // before the windows: it outlives them
  QWidget a, b;
  form_aktivierung* hilfe_a = nullptr;
  form_aktivierung* hilfe_b = nullptr;

  void SetUp() override {
    a.setWindowTitle("A");
    b.setWindowTitle("B");
    a.resize(100, 80);
    b.resize(100, 80);
    hilfe_a = new form_aktivierung(
        &a, [this] { log.push_back("A+"); }, [this] { log.push_back("A-"); });
    hilfe_b = new form_aktivierung(
        &b, [this] { log.push_back("B+"); }, [this] { log.push_back("B-"); });
    b.show();
    aktivieren(a);
    QTest::qWait(0);
    log.clear();
  }
};

TEST_F(zwei_fenster, BetweenTheProgramsWindows) {
  ASSERT_TRUE(hilfe_a->ist_aktiv());
  aktivieren(b);
  EXPECT_EQ(log, (protokoll{"A-", "B+"}));  // the window left first
  EXPECT_FALSE(hilfe_a->ist_aktiv());
  EXPECT_TRUE(hilfe_b->ist_aktiv());
  aktivieren(a);
  EXPECT_EQ(log, (protokoll{"A-", "B+", "B-", "A+"}));
}

TEST(FormAktivierung, TheFirstActivationCounts) {
  QWidget a;
  int aktiv = 0;
  form_aktivierung h(&a, [&] { ++aktiv; });
  aktivieren(a);
  EXPECT_EQ(aktiv, 1);
  EXPECT_TRUE(h.ist_aktiv());
}

TEST(FormAktivierung, AHelperMadeForTheActiveFormStartsActive) {
  QWidget a;
  aktivieren(a);
  int aufrufe = 0;
  form_aktivierung h(&a, [&] { ++aufrufe; }, [&] { ++aufrufe; });
  EXPECT_TRUE(h.ist_aktiv());
  a.activateWindow();
  QTest::qWait(0);
  EXPECT_EQ(aufrufe, 0);
}

TEST_F(zwei_fenster, AnotherApplicationAndBackDoesNotCount) {
  fremde_anwendung_nimmt_fokus();
  EXPECT_TRUE(hilfe_a->ist_aktiv());
  fokus_kommt_zurueck(a);
  EXPECT_TRUE(log.empty());
}

TEST_F(zwei_fenster, BackFromAnotherApplicationIntoAnotherWindowCounts) {
  fremde_anwendung_nimmt_fokus();
  aktivieren(b);
  EXPECT_EQ(log, (protokoll{"A-", "B+"}));
}

// The form's own message box: nothing on the way to it, nothing on the way back, and
// nothing for the late activation of the form after the box has gone. Without the scope
// the same path counts, so the scope is what keeps it quiet.
TEST_F(zwei_fenster, OwnModalBoxDoesNotCountInsideTheScope) {
  struct fall {
    const char* name;
    bool mit_bereich;
    protokoll erwartet;
  };
  const fall faelle[] = {
      {"inside the scope", true, {}},
      {"without the scope", false, {"A-", "A+"}},
  };
  for (const fall& c : faelle) {
    SCOPED_TRACE(c.name);
    log.clear();
    {
      std::unique_ptr<form_aktivierung::modal_bereich> bereich;
      if (c.mit_bereich) bereich = std::make_unique<form_aktivierung::modal_bereich>(*hilfe_a);
      schliessen_wenn_aktiv();
      QMessageBox::information(&a, "Termfehler", "Eingabe-Ausdruck kann nicht bewertet werden");
    }
    // Qt gives the activation back to the form only after the box has gone (on X11 by
    // way of no window at all); the offscreen platform gives it back not at all, so the
    // test brings it.
    fremde_anwendung_nimmt_fokus();
    aktivieren(a);
    QTest::qWait(0);
    EXPECT_EQ(log, c.erwartet);
    EXPECT_TRUE(hilfe_a->ist_aktiv());
  }
}

// On X11 the activation of a dialog can arrive after the dialog has closed and the scope
// has ended; a window that is no longer shown is not where the activation is.
TEST_F(zwei_fenster, LateActivationOfAClosedDialog) {
  QDialog d(&a);
  {
    form_aktivierung::modal_bereich bereich(*hilfe_a);
    schliessen_wenn_aktiv();
    d.exec();
  }
  ASSERT_FALSE(d.isVisible());
  emit qGuiApp->focusWindowChanged(d.windowHandle());
  aktivieren(a);
  EXPECT_TRUE(log.empty());
}

TEST_F(zwei_fenster, ScopesNest) {
  {
    form_aktivierung::modal_bereich aussen(*hilfe_a);
    {
      form_aktivierung::modal_bereich innen(*hilfe_a);
      schliessen_wenn_aktiv();
      QMessageBox::information(&a, "x", "innen");
    }
    schliessen_wenn_aktiv();
    QMessageBox::information(&a, "x", "aussen");
  }
  aktivieren(a);
  EXPECT_TRUE(log.empty());
}

// A window the form shows modally and that has its own helper gets its own activations;
// the form that opened it inside its scope gets none.
TEST_F(zwei_fenster, AModalWindowWithItsOwnHelper) {
  QDialog d(&a);
  d.resize(80, 60);
  form_aktivierung hilfe_d(
      &d, [this] { log.push_back("D+"); }, [this] { log.push_back("D-"); });
  {
    form_aktivierung::modal_bereich bereich(*hilfe_a);
    schliessen_wenn_aktiv();
    d.exec();
  }
  EXPECT_EQ(log, (protokoll{"D+"}));
  aktivieren(a);  // the late activation of the form: D has been left
  EXPECT_EQ(log, (protokoll{"D+", "D-"}));
}

// When the dialog hands the activation on to another of the program's windows before the
// scope ends, the form has been left after all: one `inaktiv`.
TEST_F(zwei_fenster, TheDialogHandsOnToAnotherWindow) {
  {
    form_aktivierung::modal_bereich bereich(*hilfe_a);
    schliessen_wenn_aktiv([this] { b.activateWindow(); });
    QMessageBox::information(&a, "x", "y");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
  }
  QTest::qWait(0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "A-"), 1);
  EXPECT_EQ(std::count(log.begin(), log.end(), "B+"), 1);
  EXPECT_EQ(log.size(), 2u);
  EXPECT_FALSE(hilfe_a->ist_aktiv());
  EXPECT_TRUE(b.isActiveWindow());
}

// Once the form's own dialog has closed, the form that held the activation asks for it
// back: a window manager hands the focus of a closed dialog to the dialog's owner (the
// main window, here B), which arrives only after the scope has ended, and keys typed then
// would miss the form. The offscreen platform gives the focus back to nobody at all;
// there the form just takes it.
TEST_F(zwei_fenster, AfterItsDialogTheFormTakesTheActivationBack) {
  struct fall {
    const char* name;
    bool eigentuemer_nimmt;
  };
  for (const fall& c : {fall{"nobody takes the focus", false},
                        fall{"the owner takes it after the scope", true}}) {
    SCOPED_TRACE(c.name);
    // The owner's activation is asked for as the dialog closes; on a slow run the
    // platform can deliver it before the dialog's loop has returned, which is the case
    // of the test above, not this one: such a round is tried again.
    bool vor_dem_ende_verlassen = true;
    for (int runde = 0; runde < 10 && vor_dem_ende_verlassen; ++runde) {
      aktivieren(a);
      log.clear();
      {
        form_aktivierung::modal_bereich bereich(*hilfe_a);
        schliessen_wenn_aktiv([&] {
          if (c.eigentuemer_nimmt) b.activateWindow();
        });
        QMessageBox::information(&a, "x", "y");
      }
      vor_dem_ende_verlassen = c.eigentuemer_nimmt && !hilfe_a->ist_aktiv();
      if (vor_dem_ende_verlassen) {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&b));
      }
    }
    ASSERT_FALSE(vor_dem_ende_verlassen) << "the owner always took the focus within the scope";
    ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
    QTest::qWait(0);
    EXPECT_TRUE(hilfe_a->ist_aktiv());
    EXPECT_TRUE(log.empty() || log.back() == "A+") << log.size();
    EXPECT_EQ(QGuiApplication::focusWindow(), a.windowHandle());
  }
}

// The window manager may hand the focus of the closed dialog to its owner only after the
// form has got it back at its request, and then give it to the form once more: no new
// activation of the form. The owner counts once the user works there (a real press).
TEST_F(zwei_fenster, TheOwnersLateActivationAfterTheDialogDoesNotCount) {
  {
    form_aktivierung::modal_bereich bereich(*hilfe_a);
    schliessen_wenn_aktiv();
    QMessageBox::information(&a, "x", "y");
  }
  ASSERT_TRUE(QTest::qWaitForWindowActive(&a));
  QTest::qWait(0);
  ASSERT_TRUE(log.empty());
  fokus_kommt_zurueck(b);
  fokus_kommt_zurueck(a);
  aktivieren(b);  // a pager's activation without work there yet
  EXPECT_TRUE(log.empty());
  EXPECT_TRUE(hilfe_a->ist_aktiv());

  QTest::keyClick(&b, Qt::Key_Shift);
  EXPECT_EQ(log, (protokoll{"A-", "B+"}));
  aktivieren(a);
  EXPECT_EQ(log, (protokoll{"A-", "B+", "B-", "A+"}));
}

// A hidden form has left the activation; it hears so with the next activation of one of
// the program's windows, which may be itself shown again.
TEST_F(zwei_fenster, AHiddenFormIsLeftAtTheNextActivation) {
  a.hide();
  EXPECT_TRUE(log.empty());
  EXPECT_FALSE(hilfe_a->ist_aktiv());
  aktivieren(b);
  EXPECT_EQ(log, (protokoll{"A-", "B+"}));

  // Shown again without any other window of the program in between. On X11 the focus
  // leaves the hidden window for no window and comes back when it is shown; the offscreen
  // platform keeps it on the hidden window, so the test sends what X11 makes Qt send.
  log.clear();
  b.hide();
  fremde_anwendung_nimmt_fokus();
  b.show();
  fokus_kommt_zurueck(b);
  EXPECT_EQ(log, (protokoll{"B-", "B+"}));

  log.clear();
  a.hide();  // A does not hold the activation: nothing to report later
  aktivieren(b);
  EXPECT_TRUE(log.empty());
}

// Destroying a shown window hides it while its derived part is already gone: no handler
// may run then.
TEST(FormAktivierung, DestroyingTheActiveFormRunsNoHandler) {
  struct form : QWidget {
    std::vector<int> daten{1, 2, 3};
    form_aktivierung hilfe{this, [this] { daten.push_back(4); }, [this] { daten.push_back(5); }};
  };
  int aufrufe = 0;
  auto* f = new form;
  auto* h = new form_aktivierung(f, [&] { ++aufrufe; }, [&] { ++aufrufe; });
  aktivieren(*f);
  ASSERT_EQ(aufrufe, 1);
  ASSERT_TRUE(h->ist_aktiv());
  delete f;
  QWidget anderes;
  aktivieren(anderes);
  EXPECT_EQ(aufrufe, 1);
}

// Menus and drop-down lists take the focus window for a moment; they are not windows in
// this sense.
TEST_F(zwei_fenster, PopupsDoNotCount) {
  QWidget popup(nullptr, Qt::Popup);
  popup.resize(40, 40);
  popup.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&popup));
  QTest::qWait(0);
  popup.hide();
  aktivieren(a);
  EXPECT_TRUE(log.empty());
  aktivieren(b);
  EXPECT_EQ(log, (protokoll{"A-", "B+"}));
}

// The handlers of one change run from a guarded list: a handler may delete another form
// and its helper. (Not the window being activated: Qt is still delivering to it.)
TEST_F(zwei_fenster, AHandlerMayDeleteAnotherForm) {
  auto* c = new QWidget;
  int c_aufrufe = 0;
  new form_aktivierung(c, [&] { ++c_aufrufe; }, [&] { ++c_aufrufe; });
  aktivieren(*c);
  aktivieren(a);
  ASSERT_EQ(c_aufrufe, 2);
  log.clear();
  hilfe_a->bei_inaktiv([&, c] {
    log.push_back("A-");
    delete c;
  });
  aktivieren(b);
  EXPECT_EQ(log, (protokoll{"A-", "B+"}));
  EXPECT_EQ(c_aufrufe, 2);
}

TEST_F(zwei_fenster, ADeletedFormsHelperIsGone) {
  auto* c = new QWidget;
  QPointer<form_aktivierung> h = new form_aktivierung(c, [&] { log.push_back("C+"); });
  delete c;
  EXPECT_TRUE(h.isNull());
  aktivieren(b);
  EXPECT_EQ(log, (protokoll{"A-", "B+"}));
}

}  // namespace

namespace {

// A form whose show handling resets what its activation fills, as the list editors do.
struct zuruecksetzende_form : QWidget {
  protokoll* log = nullptr;
  void showEvent(QShowEvent* e) override {
    QWidget::showEvent(e);
    if (!e->spontaneous()) log->push_back("C:reset");
  }
};

// Showing runs the reset, then the activation, before `show` returns, so it does not
// matter whether the window manager activates the window. The activation that follows
// on this platform fires nothing more: what the handler filled stays.
TEST_F(zwei_fenster, ShowingCountsAsTheActivation) {
  zuruecksetzende_form c;
  c.log = &log;
  c.resize(80, 60);
  form_aktivierung hilfe_c(
      &c, [this] { log.push_back("C+"); }, [this] { log.push_back("C-"); });
  c.show();
  EXPECT_EQ(log, (protokoll{"C:reset", "A-", "C+"}));
  EXPECT_TRUE(hilfe_c.ist_aktiv());
  ASSERT_TRUE(QTest::qWaitForWindowActive(&c));
  QTest::qWait(0);
  EXPECT_EQ(log, (protokoll{"C:reset", "A-", "C+"}));

  // Shown again right after hiding it, with no other activation between: it left the
  // activation when hidden, and hears so before its reset.
  c.hide();
  log.clear();
  c.show();
  EXPECT_EQ(log, (protokoll{"C-", "C:reset", "C+"}));
}

// The window manager keeps the focus on A while C is shown: C holds the activation, A
// has the focus. Work in A (a real press there) takes the activation back, so clicking
// into C later activates it again. The offscreen platform always activates a shown
// window; the state X11 leaves is made by showing C and handing the listener the change
// to C while the focus stays on A.
TEST_F(zwei_fenster, FocusKeptOnAnotherWindowThenWorkThere) {
  QWidget c;
  c.resize(80, 60);
  form_aktivierung hilfe_c(
      &c, [this] { log.push_back("C+"); }, [this] { log.push_back("C-"); });
  c.show();
  aktivieren(a);
  QTest::qWait(0);
  emit qGuiApp->focusWindowChanged(c.windowHandle());
  ASSERT_EQ(QGuiApplication::focusWindow(), a.windowHandle());
  ASSERT_TRUE(hilfe_c.ist_aktiv());
  log.clear();

  QTest::keyClick(&a, Qt::Key_Shift);  // a press in C would bring its own focus change
  EXPECT_EQ(log, (protokoll{"C-", "A+"}));
  QTest::mouseClick(&a, Qt::LeftButton);
  EXPECT_EQ(log, (protokoll{"C-", "A+"}));  // agreed already: nothing more
  aktivieren(c);
  EXPECT_EQ(log, (protokoll{"C-", "A+", "A-", "C+"}));
}

}  // namespace
