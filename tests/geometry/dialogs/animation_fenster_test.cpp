/*
 * Drives the animation dialog TForm39 and its three channels with GoogleTest and QtTest. Each test
 * types into a channel's fields, clicks start or stop, or calls the tick routine Timer_Timer
 * directly, then checks the stored settings, the channel timer and the point it moved in the
 * construction. The fixture sets the wait factor to 0.1 and restores it to 1 in TearDown. It also
 * counts redraw and button-release callbacks into fields. Tests that depend on window activation
 * first show a plain QWidget as the main window and wait until the dialog is active; the others
 * call aktiv and inaktiv directly. Messages are captured with hinweis_aufnahme, so their content
 * is compared and nothing is shown.
 */
#include "geometry/dialogs/animation_fenster.h"

#include "common/kern/hinweis.h"
#include "geometry/objects/mittelpunkt.h"
#include "geometry/objects/strecke.h"
#include "platform/gui/modern_knopf.h"
#include "platform/kern/warten.h"
#include "tests/geometry/objects/konstruktion_hilfen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

#include <memory>
#include <string>
#include <vector>

namespace zirko {
namespace {

class Animation : public test::Konstruktion {
 protected:
  // Both callbacks only count, so a test can assert how many redraws or button releases a sequence
  // caused.
  void SetUp() override {
    Konstruktion::SetUp();
    warten_zeitfaktor_setzen(0.1);
    fenster = std::make_unique<TForm39>();
    fenster->neuzeichnen = [this] { ++neuzeichnungen; };
    fenster->knopf_freigeben = [this] { ++freigaben; };
  }
  void TearDown() override {
    fenster.reset();
    haupt.reset();
    warten_zeitfaktor_setzen(1);
    Konstruktion::TearDown();
  }

  // Returns a reference into the dialog's own channel elements; every test here passes 1, 2 or 3.
  TForm39::kanal_elemente& k(int n) { return fenster->kanal(n); }

  // Channel n's fields as typed.
  void felder(int n, const char* von, const char* bis, const char* sw, const char* punkt = "P01",
              bool x = true) {
    // x checks one direction box and unchecks the other, so exactly one direction is set;
    // setEditText puts the name into the combo's edit line even when the list holds no such entry.
    k(n).s_ug->setText(von);
    k(n).s_og->setText(bis);
    k(n).s_sw->setText(sw);
    k(n).s_punkt->setEditText(punkt);
    k(n).x_schalter->setChecked(x);
    k(n).y_schalter->setChecked(!x);
  }
  void alle_gueltig() {
    // "0", "4" and "0.5" pass every check: von is not above bis, and the step lies above 0 and at
    // most 10.
    for (int n = 1; n <= 3; ++n) felder(n, "0", "4", "0.5");
  }
  bool laeuft(int n) { return k(n).timer->isActive(); }

  // The window shown and holding the activation, beside a stand-in of the main window.
  void zeigen_und_aktivieren() {
    haupt = std::make_unique<QWidget>();
    haupt->setWindowTitle("Hauptfenster");
    haupt->show();
    fenster->show();
    // The ASSERT inside aktivieren ends only that helper, because it returns void; the calling
    // test carries on after a failure.
    aktivieren(*fenster);
  }
  static void aktivieren(QWidget& w) {
    w.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  }

  std::unique_ptr<TForm39> fenster;
  std::unique_ptr<QWidget> haupt;
  int neuzeichnungen = 0;
  int freigaben = 0;
};

TEST_F(Animation, StellerSetztTempoIntervallUndAnzeige) {
  // The timer interval is 101 minus the tempo: 0 gives 101 and 100 gives 1. The label and
  // animation2.tempo follow the slider at once.
  k(2).steller->setValue(0);
  EXPECT_EQ(k(2).timer->interval(), 101);
  EXPECT_EQ(k(2).s_speed->text(), "0%");
  EXPECT_EQ(einstellungen().animation2.tempo, 0);
  k(2).steller->setValue(100);
  EXPECT_EQ(k(2).timer->interval(), 1);
  EXPECT_EQ(k(2).s_speed->text(), "100%");
  EXPECT_EQ(einstellungen().animation2.tempo, 100);
  EXPECT_EQ(k(2).steller->pageStep(), 10);
}

TEST_F(Animation, RichtungsSchalterSindGegenstuecke) {
  einstellungen().animation1.in_x_richtung = true;
  fenster->show();
  // Clicking y checks y and clears x. Unchecking either box checks the other, so the two are never
  // both off.
  k(1).y_schalter->click();
  EXPECT_TRUE(k(1).y_schalter->isChecked());
  EXPECT_FALSE(k(1).x_schalter->isChecked());
  k(1).y_schalter->click();  // y off: x on
  EXPECT_TRUE(k(1).x_schalter->isChecked());
  k(1).x_schalter->click();  // x off: y on
  EXPECT_TRUE(k(1).y_schalter->isChecked());
}

TEST_F(Animation, UebergebenLiestAlleKanaeleUndMeldetDenLetztenFehler) {
  // Channel 1 fails with bis below von and stores von + 4 = 5. Channel 2 fails on its step and
  // stores 0.1. Channel 3 passes, so the returned 6 is channel 2's code, the last failure found.
  felder(1, "1", "0", "0.1");  // bis < von
  felder(2, "1", "3", "0");    // step 0
  felder(3, "-2", "2", "0.2", "P0123456", false);
  EXPECT_EQ(fenster->uebergeben(), 6);
  const einstellungen_zustand& e = einstellungen();
  EXPECT_EQ(e.animation1.bis, 5);
  EXPECT_EQ(e.animation2.schrittweite, 0.1);
  EXPECT_EQ(e.animation3.von, -2);
  // The point name "P0123456" is cut to its first five characters.
  EXPECT_EQ(e.animation3.punkt, "P0123");
  EXPECT_FALSE(e.animation3.in_x_richtung);
  // The fields keep what was typed.
  EXPECT_EQ(k(1).s_og->text(), "0");
}

TEST_F(Animation, FormShowFuelltDieGruppenAusDenKanaelen) {
  einstellungen_zustand& e = einstellungen();
  e.animation1 = {"P07", -1499.999, 1500, 0.001, 40, true};
  e.animation2 = {"Q", 1.25, 3, 10, 100, false};
  fenster->show();
  EXPECT_EQ(k(1).steller->value(), 40);
  EXPECT_EQ(k(1).s_speed->text(), "40%");
  // Tempo 40 gives 101 − 40 = 61 ms.
  EXPECT_EQ(k(1).timer->interval(), 61);
  EXPECT_EQ(k(1).s_punkt->currentText(), "P07");
  EXPECT_EQ(k(1).s_ug->text(), "-1499.999");  // longer than may be typed
  EXPECT_EQ(k(1).s_og->text(), "1500");
  EXPECT_EQ(k(1).s_sw->text(), "0.001");
  EXPECT_TRUE(k(1).x_schalter->isChecked());
  EXPECT_FALSE(k(2).x_schalter->isChecked());
  EXPECT_TRUE(k(2).y_schalter->isChecked());
  EXPECT_EQ(k(2).s_ug->text(), "1.25");
  // Position 100 did not change: the label stays as it was.
  EXPECT_EQ(k(2).s_speed->text(), "100%");
  // After show no channel has moved a point yet, so every stop button starts disabled.
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(k(n).stop_knopf->isEnabled());
}

TEST_F(Animation, StartMitEigenemFehlerZeigtDenKorrigiertenWert) {
  zeigen_und_aktivieren();
  hinweis_aufnahme meldungen;
  alle_gueltig();
  // bis 0.5 is below von 1, so it is replaced by 1 + 4 = 5. That value is written back into the
  // field, and the focus goes there for correction. The timer stays off.
  felder(1, "1", "0.5", "0.1");
  fenster->start_knopf_Click(1);
  ASSERT_EQ(meldungen.protokoll.size(), 1u);
  const hinweis_anfrage& m = meldungen.protokoll[0];
  EXPECT_EQ(m, (hinweis_anfrage{1, "Fehlerhafte Intervall- oder Schrittweiten-Eingabe!",
                                "Eingabe korrigieren!", "", "Eingabefehler", 1, 1, true}));
  EXPECT_EQ(k(1).s_og->text(), "5");
  EXPECT_EQ(QApplication::focusWidget(), k(1).s_og);
  EXPECT_FALSE(laeuft(1));
}

TEST_F(Animation, GueltigerStartSchaltetDenTimerEinOhneMeldung) {
  hinweis_aufnahme meldungen;
  alle_gueltig();
  // Tempo 30 gives 101 − 30 = 71 ms; a fresh start always runs upwards.
  k(2).steller->setValue(30);
  fenster->start_knopf_Click(2);
  EXPECT_TRUE(meldungen.protokoll.empty());
  EXPECT_TRUE(laeuft(2));
  EXPECT_EQ(k(2).timer->interval(), 71);
  EXPECT_TRUE(k(2).aufwaerts);
}

// The message of a start takes the activation away and back. With a real modal dialog the
// late activation events must not stop the channel just started.
TEST_F(Animation, FehlerEinesAnderenKanalsMeldetUndStartetDennoch) {
  // Channel 3 runs first so the test can see that losing the activation to the message stops it,
  // while channel 1, started after the message, keeps running.
  zeigen_und_aktivieren();
  alle_gueltig();
  fenster->start_knopf_Click(3);
  ASSERT_TRUE(laeuft(3));
  // Step 0 makes channel 2 invalid; the start of channel 1 reads all channels and reports this
  // failure once.
  felder(2, "1", "3", "0");
  int gezeigt = 0;
  // Replaces the message routine for the one start below; the empty function restores the default
  // afterwards.
  hinweis_ziel_setzen([&](const hinweis_anfrage&) {
    ++gezeigt;
    // The program's message dialog (a child of the main window) takes the activation; as
    // on X11, the activation comes back to the window only after the routine has returned.
    QDialog meldung(haupt.get());
    meldung.setModal(true);
    meldung.show();
    meldung.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&meldung));
    meldung.hide();
    fenster->activateWindow();
    return hinweis_ja;
  });
  fenster->start_knopf_Click(1);
  hinweis_ziel_setzen({});
  // Gives the queued activation events time to arrive before the channels are checked.
  QTest::qWait(100);  // the activation returns late
  EXPECT_EQ(gezeigt, 1);
  EXPECT_TRUE(laeuft(1));
  EXPECT_FALSE(laeuft(3));
  // The settings hold channel 2's corrected step, while its field still shows what was typed.
  EXPECT_EQ(einstellungen().animation2.schrittweite, 0.1);
  EXPECT_EQ(k(2).s_sw->text(), "0");  // only the started channel shows its correction
}

TEST_F(Animation, WechselZumHauptfensterHaeltAllesAnUndZurueckStartetNichts) {
  zeigen_und_aktivieren();
  test::Konstruktion::punkt("P01", 0, 0);
  alle_gueltig();
  fenster->start_knopf_Click(1);
  fenster->start_knopf_Click(2);
  // One tick with P01 present enables the stop button, so the test can see it disabled again after
  // the switch.
  fenster->Timer_Timer(1);
  ASSERT_TRUE(k(1).stop_knopf->isEnabled());
  aktivieren(*haupt);
  EXPECT_FALSE(laeuft(1));
  EXPECT_FALSE(laeuft(2));
  EXPECT_FALSE(k(1).stop_knopf->isEnabled());
  aktivieren(*fenster);
  EXPECT_FALSE(laeuft(1));
  EXPECT_FALSE(laeuft(2));
  // Coming back refilled the lists and put the focus into the first point box.
  EXPECT_EQ(k(1).s_punkt->count(), 1);
  EXPECT_EQ(QApplication::focusWidget(), k(1).s_punkt);
}

TEST_F(Animation, AktivFuelltNurFreieUndGebundenePunkteSortiert) {
  // Points are created out of order; the midpoint M01 below must not appear in any list.
  for (const char* name : {"P10", "P02", "P100", "P01"}) test::Konstruktion::punkt(name, 0, 0);
  eintragen(std::make_unique<TMittelpunkt>("P01", "P02", 3, 0, false, false, "M01"));
  alle_gueltig();
  fenster->start_knopf_Click(1);
  k(2).s_punkt->setEditText("P10");
  einstellungen().animation2.punkt = "P02";
  // aktiv stops the running channel and refills all three boxes from the construction.
  fenster->aktiv();
  EXPECT_FALSE(laeuft(1));
  QStringList eintraege;
  for (int i = 0; i < k(1).s_punkt->count(); ++i) eintraege << k(1).s_punkt->itemText(i);
  // P10 comes before P100 as strings compare; M01 is left out.
  EXPECT_EQ(eintraege, (QStringList{"P01", "P02", "P10", "P100"}));
  // Each box shows its channel's point, not what it showed before.
  EXPECT_EQ(k(1).s_punkt->currentText(), "P01");
  // Box 2 takes the channel's stored point, P02, over the P10 typed into it.
  EXPECT_EQ(k(2).s_punkt->currentText(), "P02");
  EXPECT_EQ(k(3).s_punkt->count(), 4);
}

TEST_F(Animation, InaktivHaeltAnUndSperrtDieStopKnoepfe) {
  test::Konstruktion::punkt("P01", 0, 0);
  alle_gueltig();
  // Each channel gets a start and a tick, so all three stop buttons are enabled before inaktiv.
  for (int n = 1; n <= 3; ++n) {
    fenster->start_knopf_Click(n);
    fenster->Timer_Timer(n);
    ASSERT_TRUE(k(n).stop_knopf->isEnabled());
  }
  fenster->inaktiv();
  for (int n = 1; n <= 3; ++n) {
    EXPECT_FALSE(laeuft(n));
    EXPECT_FALSE(k(n).stop_knopf->isEnabled());
  }
}

TEST_F(Animation, SchrittBewegtDenPunktUndZeichnetNeu) {
  TPunkt& p = test::Konstruktion::punkt("P01", 1, 7);
  // From x = 1 in [1, 3] with step 0.5, four ticks reach 3. The fifth tick is the turn and repeats
  // 3. Each tick redraws, including the turn.
  felder(1, "1", "3", "0.5");
  fenster->start_knopf_Click(1);
  std::vector<double> xs;
  for (int i = 0; i < 5; ++i) {
    fenster->Timer_Timer(1);
    xs.push_back(p.x());
  }
  EXPECT_EQ(xs, (std::vector<double>{1.5, 2, 2.5, 3, 3}));
  EXPECT_EQ(p.y(), 7);
  EXPECT_EQ(neuzeichnungen, 5);
  EXPECT_TRUE(k(1).stop_knopf->isEnabled());
  // The direction box is read at every tick.
  k(1).y_schalter->setChecked(true);
  k(1).x_schalter->setChecked(false);
  // The turn left the direction downwards. Along y, 7 goes to 7 − 0.5 = 6.5 while x stays 3.
  fenster->Timer_Timer(1);  // going down now, from y = 7 towards [1, 3]
  EXPECT_EQ(p.y(), 6.5);
  EXPECT_EQ(p.x(), 3);
}

TEST_F(Animation, SchrittNimmtDenNamenAusDemKombifeld) {
  TPunkt& p1 = test::Konstruktion::punkt("P01", 0, 0);
  TPunkt& p2 = test::Konstruktion::punkt("P02", 0, 0);
  felder(1, "0", "4", "1", "P01");
  fenster->start_knopf_Click(1);
  // The tick looks up the name in the combo's edit text, so P02 moves although the stored channel
  // still names P01.
  k(1).s_punkt->setEditText("P02");  // not handed over: the channel still names P01
  fenster->Timer_Timer(1);
  EXPECT_EQ(p1.x(), 0);
  EXPECT_EQ(p2.x(), 1);
  // "p02" matches no point, so the channel stops without a redraw, and the count stays at the
  // single move of P02.
  k(1).s_punkt->setEditText("p02");  // names compare exactly
  fenster->Timer_Timer(1);
  EXPECT_FALSE(laeuft(1));
  EXPECT_EQ(neuzeichnungen, 1);
}

TEST_F(Animation, EntfernterPunktHaeltAnLeereListeTutNichts) {
  alle_gueltig();
  fenster->start_knopf_Click(1);
  // alle_gueltig left "P01" in the box. While no point exists at all, the tick does nothing and
  // keeps the timer running.
  fenster->Timer_Timer(1);  // no point at all
  EXPECT_TRUE(laeuft(1));
  EXPECT_FALSE(k(1).stop_knopf->isEnabled());
  EXPECT_EQ(neuzeichnungen, 0);

  test::Konstruktion::punkt("P01", 0, 0);
  fenster->Timer_Timer(1);
  EXPECT_EQ(neuzeichnungen, 1);
  // Undo frees the point between two ticks.
  konstruktion().punkt_liste.clear();
  test::Konstruktion::punkt("P02", 0, 0);
  fenster->Timer_Timer(1);
  EXPECT_FALSE(laeuft(1));
  EXPECT_EQ(neuzeichnungen, 1);
}

TEST_F(Animation, FesterPunktBleibtGebundenerBleibtAufDemTraeger) {
  TPunkt& fest = test::Konstruktion::punkt("P01", 2, 2);
  fest.setze_fixiert(true);
  test::Konstruktion::punkt("P02", 0, 0);
  test::Konstruktion::punkt("P03", 4, 0);
  linie("s01", "P02", "P03");
  TPunkt& gebunden = gebundener_punkt("P04", "s01", 1, 0);
  felder(1, "0", "4", "0.5", "P01");
  // P04 is bound to s01, which lies on y = 0, so moving it along y leaves it at y 0.
  felder(2, "0", "4", "0.5", "P04", false);  // along y, off the segment
  fenster->start_knopf_Click(1);
  fenster->start_knopf_Click(2);
  for (int i = 0; i < 3; ++i) {
    fenster->Timer_Timer(1);
    fenster->Timer_Timer(2);
  }
  // The fixed point keeps x 2, yet its channel keeps running.
  EXPECT_EQ(fest.x(), 2);
  EXPECT_TRUE(laeuft(1));
  EXPECT_EQ(gebunden.y(), 0);
  // Three ticks on each of two channels give six redraws, whether or not a point moved.
  EXPECT_EQ(neuzeichnungen, 6);
}

TEST_F(Animation, VerbergenSpeichertSchliessenGibtDenKnopfFrei) {
  fenster->show();
  felder(1, "-3", "3", "0.2", "P05", false);
  k(1).steller->setValue(20);
  fenster->start_knopf_Click(1);
  // zurueck hides the dialog, stops the channel, hands its fields to the settings and releases the
  // button once.
  fenster->zurueck();
  EXPECT_FALSE(fenster->isVisible());
  EXPECT_EQ(freigaben, 1);
  EXPECT_FALSE(laeuft(1));
  const TAnimationskanal& d = einstellungen().animation1;
  EXPECT_EQ(d.punkt, "P05");
  EXPECT_EQ(d.von, -3);
  EXPECT_EQ(d.bis, 3);
  EXPECT_EQ(d.schrittweite, 0.2);
  EXPECT_EQ(d.tempo, 20);
  EXPECT_FALSE(d.in_x_richtung);

  // Hidden without closing: the fields are handed over all the same, without a message.
  hinweis_aufnahme meldungen;
  fenster->show();
  // von "x" is replaced by 0 on hiding, and no message is shown.
  felder(2, "x", "3", "0.2");
  fenster->hide();
  EXPECT_EQ(einstellungen().animation2.von, 0);
  EXPECT_TRUE(meldungen.protokoll.empty());
}

TEST_F(Animation, AlleStartStartetDieKanaeleNacheinander) {
  hinweis_aufnahme meldungen;
  alle_gueltig();
  std::vector<int> folge;
  for (int n = 1; n <= 3; ++n)
    QObject::connect(k(n).start_knopf, &QPushButton::clicked, fenster.get(), [&folge, n, this] {
      folge.push_back(n);
      // The other buttons are let up only after this one's start.
      EXPECT_EQ(k(3).start_knopf->isDown(), n < 3);
    });
  fenster->start_knopf->click();
  EXPECT_EQ(folge, (std::vector<int>{1, 2, 3}));
  for (int n = 1; n <= 3; ++n) EXPECT_TRUE(laeuft(n));
  EXPECT_TRUE(meldungen.protokoll.empty());

  // Called without an index, it stops all three channels.
  fenster->stop_knopfClick();
  for (int n = 1; n <= 3; ++n) EXPECT_FALSE(laeuft(n));
}

TEST_F(Animation, StopHaeltNurSeinenKanalAn) {
  test::Konstruktion::punkt("P01", 0, 0);
  alle_gueltig();
  fenster->start_knopf_Click(1);
  fenster->start_knopf_Click(2);
  fenster->Timer_Timer(1);
  // Stopping channel 1 disables only its stop button; channel 2's timer keeps running.
  fenster->stop_knopf_Click(1);
  EXPECT_FALSE(laeuft(1));
  EXPECT_FALSE(k(1).stop_knopf->isEnabled());
  EXPECT_TRUE(laeuft(2));
}

TEST_F(Animation, ZahlfelderFiltern) {
  zeigen_und_aktivieren();
  k(1).s_ug->clear();
  k(1).s_ug->setFocus();
  // The letters are dropped and the comma becomes a point, so "a-1,5x" arrives as "-1.5".
  QTest::keyClicks(k(1).s_ug, "a-1,5x");
  EXPECT_EQ(k(1).s_ug->text(), "-1.5");
  k(1).s_sw->clear();
  k(1).s_sw->setFocus();
  QTest::keyClicks(k(1).s_sw, "0.0012345");
  // The step field stops taking characters after six.
  EXPECT_EQ(k(1).s_sw->text(), "0.0012");  // 6 characters typed at most
  // The point box takes letters.
  k(2).s_punkt->setFocus();
  k(2).s_punkt->setEditText("");
  QTest::keyClicks(k(2).s_punkt, "Pa");
  EXPECT_EQ(k(2).s_punkt->currentText(), "Pa");
  // Enter moves on and types nothing.
  k(1).s_ug->setFocus();
  // Return moves the focus to the next field of the channel and leaves the text unchanged.
  QTest::keyClick(k(1).s_ug, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), k(1).s_og);
  EXPECT_EQ(k(1).s_ug->text(), "-1.5");
}

TEST_F(Animation, EchterTimerBewegtDenPunkt) {
  zeigen_und_aktivieren();
  TPunkt& p = test::Konstruktion::punkt("P01", 0, 0);
  felder(1, "0", "1000", "0.01");
  // Tempo 100 gives a 1 ms interval. The wait lets the real timer tick several times, and the test
  // checks only that x grew, since the tick count varies.
  k(1).steller->setValue(100);
  fenster->start_knopf_Click(1);
  QTest::qWait(100);
  EXPECT_GT(p.x(), 0);
}

}  // namespace
}  // namespace zirko
