// The children's runs, driven through the simulated environment on a virtual clock.
#include "trainer/kern/lauf_minis.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/kern/zufall.h"
#include "platform/kern/sprache.h"
#include "trainer/kern/antwort.h"
#include "trainer/kern/antwort_eingabe.h"
#include "tests/support/sim_umgebung.h"

namespace {

using trainer::antwort_abbruch;
using trainer::antwort_ja;
using trainer::bedienelement;
using trainer::lauf_ende;
using trainer::rueckmeldung_art;
using trainer::sim_umgebung;
using bahn_art = sim_umgebung::bahn_eintrag::art;

void tippen(trainer::lauf_zustand& z, const std::string& text) {
  for (char c : text) trainer::antwort_taste(z, c);
}

class MinisLauf : public ::testing::Test {
 protected:
  MinisLauf()
      : sim(d.zustand, trainer::zeit_vorsilbe_kinder),
        sprecher([this] { return sim.jetzt(); }, [this](std::int64_t ms) { sim.warten(int(ms)); }) {
    d.bahnhoehe = 669;
    d.boeden_zuruecksetzen();
    sim.namen = {"ANNA", "", "", ""};
    sim.gedrueckt = {true, false, false, false};
    sim.raum = 0;
    sim.runden = 5;
    sim.freigabe_wettkampf = {"ZEIT:  ", "GESAMTZEIT:  ", ""};
    sim.freigabe_training = {"", std::nullopt, "TRAINING"};
    einheit.vorgaben.sprache = true;
    einheit.vorgaben.training = false;
    sprache::sprecher_setzen(&sprecher);
    zufall::neu_saeen();
  }
  ~MinisLauf() override { sprache::sprecher_setzen(nullptr); }

  void notizen(int anzahl, int antwort = antwort_ja, int offen_ms = 0) {
    for (int i = 0; i < anzahl; ++i) sim.dialog_antworten.push_back({antwort, offen_ms});
  }
  // The player types the right answer once the task has fallen `nach` pixels.
  void richtig_antworten(int nach = 1) {
    sim.nach_warten = [this, nach] {
      trainer::lauf_zustand& z = d.zustand;
      if (!z.uhr_laeuft || z.antwort_abgegeben || d.aufgabe_y - 25 < nach) return;
      tippen(z, trainer::ergebnis_text(d.aufgabe, d.sportart, false));
      trainer::antwort_taste(z, '\r');
    };
  }
  lauf_ende laufen() { return trainer::minis_lauf(sim, einheit, d); }
  bool status_gab(int panel, const std::string& text) const {
    for (const auto& s : sim.status_protokoll)
      if (s.panel == panel && s.text == text) return true;
    return false;
  }
  std::vector<int> ziegel_boeden() const {
    std::vector<int> b;
    for (const auto& e : sim.bahn_ops(bahn_art::ziegel)) b.push_back(e.y);
    return b;
  }

  kfxminis::kfxminis_einheit einheit;
  trainer::lauf_daten d;
  sim_umgebung sim;
  sprache::aufnahme sprecher;
};

TEST(MinisTakt, PerRange) {
  const std::vector<int> erwartet = {27, 34, 45, 68, 27, 34, 45, 68};
  for (int platz = 1; platz <= 8; ++platz)
    EXPECT_EQ(kfxminis::minis_takt(platz), erwartet[platz - 1]) << "range " << platz;
}

// Range 1 on a fresh lane: drawn from y 26 to 616 at x 20 in 32 pt, handed in at the
// 592nd step, each step followed by 27 ms. Nothing typed counts as wrong.
TEST_F(MinisLauf, FallsToTheFloorAndCountsAsWrong) {
  sim.runden = 5;
  einheit.vorgaben.runden = 5;
  notizen(5);
  sim.dialog_antworten.push_back({antwort_ja, 0});
  // Give up at round 2's notice so the record stays small.
  sim.dialog_antworten[1] = {antwort_abbruch, 0};
  EXPECT_EQ(laufen(), lauf_ende::abgebrochen);

  std::vector<int> ys;
  for (const auto& e : sim.bahn_ops(bahn_art::text)) {
    EXPECT_EQ(e.x, 20);
    EXPECT_EQ(e.punkte, 32);
    EXPECT_EQ(e.schrift, "Tahoma");
    ys.push_back(e.y);
  }
  ASSERT_EQ(ys.size(), 591u);
  EXPECT_EQ(ys.front(), 26);
  EXPECT_EQ(ys.back(), 616);
  EXPECT_EQ(sim.warte_zahl, 592);
  for (int w : sim.wartezeiten) EXPECT_EQ(w, 27);
  ASSERT_EQ(sim.rueckmeldungen.size(), 1u);
  EXPECT_EQ(sim.rueckmeldungen[0].art, rueckmeldung_art::falsch);
  EXPECT_EQ(sim.rueckmeldungen[0].zeilen[1], "DAS RICHTIGE ERGEBNIS F\xDCR");
  EXPECT_EQ(sim.rueckmeldungen[0].zeilen[2], d.aufgabe.zeile_mitte);
  EXPECT_TRUE(status_gab(0, "ZEIT: 00:06,0"));
  EXPECT_TRUE(status_gab(1, "GESAMTZEIT:  00:06,0"));
  EXPECT_EQ(ziegel_boeden(), std::vector<int>{609});
  // Given up: every floor back, no best-list entry, no results.
  for (const auto& s : d.sportler) EXPECT_EQ(s.boden, 669);
  EXPECT_TRUE(einheit.bestenliste.bestenzahl == 0);
  EXPECT_EQ(sim.ergebnisse_gezeigt, 0);
  EXPECT_TRUE(sim.gesperrt.empty());
  EXPECT_EQ(sim.dialoge.back().anfrage.caption, "WETTKAMPF ABBRECHEN");
  EXPECT_EQ(sim.dialoge.back().anfrage.zeile_1, "WILLST DU SCHON AUFGEBEN?");
  EXPECT_EQ(sim.dialoge.back().anfrage.vorwahl, 2);
}

// Eleven wrong answers of one player: the floor climbs in 60-pixel steps to 9 and stays
// there; the three pictures go on once each, at 549, 429 and 309.
TEST_F(MinisLauf, FloorRisesAndPicturesGoOnOnce) {
  sim.runden = 12;
  sim.bahnen_aufzeichnen = true;
  notizen(12);
  EXPECT_EQ(laufen(), lauf_ende::beendet);
  EXPECT_EQ(ziegel_boeden(),
            (std::vector<int>{609, 549, 489, 429, 369, 309, 249, 189, 129, 69, 9, 9}));
  const auto bilder = sim.bahn_ops(bahn_art::bild);
  ASSERT_EQ(bilder.size(), 3u);
  EXPECT_EQ(bilder[0].bild, 1);
  EXPECT_EQ(bilder[0].x, 20);
  EXPECT_EQ(bilder[0].y, 559);
  EXPECT_EQ(bilder[1].bild, 2);
  EXPECT_EQ(bilder[1].x, 120);
  EXPECT_EQ(bilder[1].y, 439);
  EXPECT_EQ(bilder[2].bild, 3);
  EXPECT_EQ(bilder[2].x, 30);
  EXPECT_EQ(bilder[2].y, 319);
  // The end: best list, results, floors back, praise window closed.
  EXPECT_EQ(einheit.bestenliste.bestenzahl, 1);
  EXPECT_EQ(sim.ergebnisse_gezeigt, 1);
  for (const auto& s : d.sportler) EXPECT_EQ(s.boden, 669);
  EXPECT_EQ(d.sportler[0].gesamtzeit, 12 * 60);
}

// A right answer adds the tenths the clock counted, also while a Stop notice was open.
TEST_F(MinisLauf, RightAnswerCountsTheStopNotice) {
  sim.runden = 5;
  notizen(1);
  sim.dialog_antworten.push_back({antwort_ja, 3000});  // the Stop notice, open 3 s
  notizen(1, antwort_abbruch);
  notizen(1, antwort_ja);  // give up
  sim.stop_bei(500);
  richtig_antworten(50);
  EXPECT_EQ(laufen(), lauf_ende::abgebrochen);
  ASSERT_GE(sim.dialoge.size(), 2u);
  EXPECT_EQ(sim.dialoge[1].anfrage.caption, "RUNDE WURDE UNTERBROCHEN");
  EXPECT_EQ(sim.dialoge[1].anfrage.zeile_2, "DIE UHR L\xC4UFT ABER WEITER!");
  ASSERT_EQ(sim.rueckmeldungen.size(), 1u);
  EXPECT_EQ(sim.rueckmeldungen[0].art, rueckmeldung_art::richtig);
  // 50 steps of 27 ms plus the 3 s notice.
  EXPECT_GE(d.sportler[0].gesamtzeit, 30 + 12);
  EXPECT_LE(d.sportler[0].gesamtzeit, 30 + 15);
  EXPECT_TRUE(status_gab(0, "ZEIT:  " + trainer::zeit_text(d.sportler[0].gesamtzeit)));
}

// Giving up at a round-5 notice resets all four floors after wrong answers of two
// players, with no entry and no results.
TEST_F(MinisLauf, GiveUpAtRoundFive) {
  sim.namen = {"BEN", "ANNA", "", ""};
  sim.runden = 10;
  sim.bahnen_aufzeichnen = false;
  notizen(8);
  notizen(1, antwort_abbruch);
  notizen(1, antwort_ja);
  EXPECT_EQ(laufen(), lauf_ende::abgebrochen);
  EXPECT_EQ(sim.dialoge[8].anfrage.caption, "   5. RUNDE F\xDCR ANNA");
  for (const auto& s : d.sportler) EXPECT_EQ(s.boden, 669);
  EXPECT_TRUE(einheit.bestenliste.bestenzahl == 0);
  EXPECT_EQ(sim.ergebnisse_gezeigt, 0);
  EXPECT_TRUE(d.zustand.bereit);
  EXPECT_FALSE(d.zustand.lauf_aktiv);
}

// The announcements in their order: the start before any check, the player's before
// each notice.
TEST_F(MinisLauf, SpeechOrder) {
  sim.namen = {"", "", "", ""};
  notizen(1);
  EXPECT_EQ(laufen(), lauf_ende::nicht_begonnen);
  EXPECT_EQ(sprecher.texte(), std::vector<std::string>{"der Wettkampf beginnt"});
  EXPECT_EQ(sim.dialoge[0].anfrage.caption, "NAMEN DER SPORTLER");
  EXPECT_TRUE(sim.gesperrt.empty());
  EXPECT_TRUE(d.zustand.bedienung_frei);

  sprecher.protokoll.clear();
  sim.dialoge.clear();
  sim.namen = {"ANNA", "", "", ""};
  sim.gedrueckt = {false, false, false, false};
  notizen(1);
  EXPECT_EQ(laufen(), lauf_ende::nicht_begonnen);
  EXPECT_EQ(sim.dialoge[0].anfrage.zeile_1, "MINDESTENS EINE SPORTART ANGEBEN!");
  EXPECT_EQ(sim.dialoge[0].anfrage.caption, "FEHLENDE EINGABE");

  sprecher.protokoll.clear();
  sim.dialoge.clear();
  sim.gedrueckt = {false, false, true, false};
  sim.runden = 5;
  sim.bahnen_aufzeichnen = false;
  notizen(5);
  richtig_antworten(3);
  EXPECT_EQ(laufen(), lauf_ende::beendet);
  std::vector<std::string> erwartet = {"der Wettkampf beginnt"};
  for (int i = 0; i < 5; ++i) erwartet.push_back("mach dich bereit ANNA");
  EXPECT_EQ(sprecher.texte(), erwartet);
  // Each announcement before its notice.
  for (int i = 0; i < 5; ++i)
    EXPECT_LE(sprecher.protokoll[i + 1].zeit, sim.dialoge[i].zeit);
  EXPECT_TRUE(einheit.vorgaben.mal);
  EXPECT_FALSE(einheit.vorgaben.plus);
  // The last turn was right: the praise window was closed at the end.
  EXPECT_FALSE(sim.rueckmeldung_sichtbar());
  EXPECT_EQ(sim.ergebnisse_gezeigt, 1);
}

// Competition: what is taken away during the run, rounds field included.
TEST_F(MinisLauf, CompetitionLocksTheRoundsField) {
  notizen(1, antwort_abbruch);
  bool geprueft = false;
  sim.bei(0, [&] {});
  sim.nach_warten = [&] {
    if (geprueft) return;
    geprueft = true;
    for (auto e : {bedienelement::zahlen_raum, bedienelement::rechen_modus,
                   bedienelement::sportler_namen, bedienelement::auf_zahl,
                   bedienelement::trainings_knopf, bedienelement::rechner_knopf,
                   bedienelement::rechnen_knopf, bedienelement::ende_knopf})
      EXPECT_TRUE(sim.gesperrt.count(e)) << int(e);
    EXPECT_FALSE(sim.gesperrt.count(bedienelement::stop_knopf));
  };
  notizen(1, antwort_ja);
  EXPECT_EQ(laufen(), lauf_ende::abgebrochen);
  EXPECT_EQ(sim.rechner_geschlossen, 1);
  EXPECT_TRUE(sim.gesperrt.empty());
}

// Training: the task stands at (20, 60) with the TRAINING mark; two right out of three
// read "2/3  (67%)"; an Abbruch pressed while the feedback is open ends the training at
// once and closes the feedback.
TEST_F(MinisLauf, TrainingHitRateAndAbortDuringTheFeedback) {
  einheit.vorgaben.training = true;
  sim.bahnen_aufzeichnen = true;
  int aufgabe = 0;
  sim.nach_warten = nullptr;
  // Each pass of events: the player answers the standing task (right, wrong, right),
  // then presses Abbruch while the last feedback is open; a task 4 would take it again.
  std::function<void()> spieler;
  int gesehen = 0;
  sim.bei(0, [] {});
  auto antworten = [&] {
    trainer::lauf_zustand& z = d.zustand;
    if (sim.rueckmeldung_sichtbar()) {
      if (aufgabe == 3 && gesehen == 0) {
        ++gesehen;
        trainer::abbruch(z);
      }
      return;
    }
    if (z.antwort_abgegeben || z.abbruch_verlangt) return;
    ++aufgabe;
    if (aufgabe == 4) {
      trainer::abbruch(z);
      return;
    }
    tippen(z, aufgabe == 2 ? std::string("9999")
                           : trainer::ergebnis_text(d.aufgabe, d.sportart, false));
    trainer::antwort_taste(z, '\r');
  };
  // The training pumps; drive the player from the pump through scripted times.
  for (int t = 10; t < 200000; t += 10) sim.bei(t, antworten);
  EXPECT_EQ(laufen(), lauf_ende::abgebrochen);
  EXPECT_EQ(sprecher.texte().front(), "das Training beginnt");
  EXPECT_TRUE(status_gab(1, "0/0"));
  EXPECT_TRUE(status_gab(2, "TRAINING"));
  EXPECT_TRUE(status_gab(1, "1/1  (100%)"));
  EXPECT_TRUE(status_gab(1, "2/3  (67%)"));
  EXPECT_EQ(gesehen, 1) << "the Abbruch during the feedback was never pressed";
  EXPECT_EQ(d.aufgaben_gesamt, 3);
  EXPECT_EQ(aufgabe, 3) << "the Abbruch during the feedback was dropped";
  EXPECT_FALSE(sim.rueckmeldung_sichtbar());
  const auto texte = sim.bahn_ops(bahn_art::text);
  ASSERT_FALSE(texte.empty());
  bool marke = false;
  for (const auto& e : texte) {
    if (e.text == "TRAINING") {
      marke = true;
      EXPECT_EQ(e.x, 44);
      EXPECT_EQ(e.y, 356);
      EXPECT_EQ(e.punkte, 36);
      EXPECT_EQ(e.farbe, 0x9F9F00u);
    } else {
      EXPECT_EQ(e.x, 20);
      EXPECT_EQ(e.y, 60);
    }
  }
  EXPECT_TRUE(marke);
  EXPECT_TRUE(sim.gesperrt.empty());
  EXPECT_EQ(sim.panel[1], "2/3  (67%)");  // the release keeps the hit rate
  EXPECT_TRUE(d.zustand.bereit);
}

}  // namespace
