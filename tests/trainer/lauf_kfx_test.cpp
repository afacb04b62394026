// The trainer's run loop, driven through the simulated environment: whole trainings and
// competitions on a virtual clock.
#include "trainer/kern/lauf_kfx.h"

#include <gtest/gtest.h>

#include <QImage>

#include <array>
#include <set>
#include <string>
#include <vector>

#include "trainer/kern/antwort.h"
#include "trainer/kern/antwort_eingabe.h"
#include "trainer/gui/bahnen.h"
#include "trainer/gui/bildspeicher.h"
#include "trainer/kern/lauf_schritte.h"
#include "tests/support/sim_umgebung.h"

namespace {

using trainer::antwort_abbruch;
using trainer::antwort_ja;
using trainer::antwort_nein;
using trainer::bedienelement;
using trainer::lauf_ende;
using trainer::rueckmeldung_art;
using trainer::sim_umgebung;
namespace sportart = trainer::sportart;
using bahn_art = sim_umgebung::bahn_eintrag::art;

const std::string runde_fuer = ". Runde f\xFCr ";

// What a player types for the right answer: the expected result (a fraction in its first
// form).
std::string richtige_antwort(const trainer::lauf_daten& d) {
  std::string text = trainer::ergebnis_text(d.aufgabe, d.sportart, d.bruchbereich);
  if (const auto bzw = text.find("  bzw."); bzw != std::string::npos) text.resize(bzw);
  return text;
}

void tippen(trainer::lauf_zustand& z, const std::string& text) {
  for (char c : text) trainer::antwort_taste(z, c);
}

class Lauf : public ::testing::Test {
 protected:
  Lauf() : sim(d.zustand) {
    d.bahnhoehe = 469;
    d.boeden_zuruecksetzen();
    sim.namen = {"Ali", "", "", ""};
    arten({sportart::plus});
    sim.raum = 0;
    sim.runden = 5;
  }

  void arten(std::initializer_list<int> codes) {
    sim.gedrueckt.assign(trainer::sportart_anzahl, false);
    for (int c : codes) sim.gedrueckt[trainer::sportart_zu_schalter(c)] = true;
  }
  void notizen(int anzahl, int antwort = antwort_ja) {
    for (int i = 0; i < anzahl; ++i) sim.dialog_antworten.push_back({antwort, 0});
  }
  // Players 1..4 type the right answer and Enter once their task has fallen the given
  // number of pixels.
  void richtig_antworten(std::array<int, 4> nach = {1, 1, 1, 1}) {
    sim.nach_warten = [this, nach] {
      trainer::lauf_zustand& z = d.zustand;
      if (!z.uhr_laeuft || z.antwort_abgegeben) return;
      if (d.aufgabe_y - 25 < nach[d.spieler - 1]) return;
      tippen(z, richtige_antwort(d));
      trainer::antwort_taste(z, '\r');
    };
  }
  lauf_ende laufen() { return trainer::kfx_lauf(sim, einheit, d); }

  std::vector<std::string> captions() const {
    std::vector<std::string> c;
    for (const auto& e : sim.dialoge) c.push_back(e.anfrage.caption);
    return c;
  }
  bool status_gab(int panel, const std::string& text) const {
    for (const auto& s : sim.status_protokoll)
      if (s.panel == panel && s.text == text) return true;
    return false;
  }
  // The state every end of a run leaves.
  void ist_zurueckgesetzt() const {
    for (const trainer::TSportler& s : d.sportler) EXPECT_EQ(s.boden, 469);
    EXPECT_TRUE(sim.gesperrt.empty());
    EXPECT_EQ(sim.freigegeben, 1);
    EXPECT_TRUE(d.zustand.bereit);
    EXPECT_TRUE(d.zustand.bedienung_frei);
    EXPECT_FALSE(d.zustand.lauf_aktiv);
    ASSERT_GE(sim.bahn_protokoll.size(), 2u);
    const auto& loeschen = sim.bahn_protokoll[sim.bahn_protokoll.size() - 2];
    EXPECT_EQ(loeschen.was, bahn_art::loeschen);
    EXPECT_EQ(loeschen.n, 0);  // all lanes
    EXPECT_EQ(loeschen.y, 469);
    EXPECT_EQ(sim.bahn_protokoll.back().was, bahn_art::zeigen);
    EXPECT_EQ(sim.bahn_protokoll.back().n, 1);
  }

  kfx::kfx_einheit einheit;
  trainer::lauf_daten d;
  sim_umgebung sim;
};

// --- tempo ------------------------------------------------------------------------------------

struct takt_fall {
  int schwierigkeit;
  std::array<int, 8> takt;  // ranges 1..8
  int strafzeit;
};

// The tick of the difficulty, divided per range (ranges 7 and 8 keep it); the penalty
// depends on the difficulty only.
TEST(Lauftempo, TickPerDifficultyAndRange) {
  const std::vector<takt_fall> faelle = {
      {1, {27, 45, 68, 34, 34, 54, 273, 273}, 60},
      {5, {16, 27, 41, 20, 20, 33, 165, 165}, 140},
      {10, {3, 5, 7, 3, 3, 6, 30, 30}, 240},
  };
  for (const takt_fall& f : faelle) {
    for (int platz = 1; platz <= 8; ++platz) {
      const trainer::lauf_tempo t = trainer::kfx_lauf_tempo(f.schwierigkeit, platz);
      EXPECT_EQ(t.takt, f.takt[platz - 1]) << "difficulty " << f.schwierigkeit << ", range " << platz;
      EXPECT_EQ(t.strafzeit, f.strafzeit);
    }
  }
  EXPECT_EQ(trainer::aufgaben_takt(16, sportart::lingleich), 32);
  EXPECT_EQ(trainer::aufgaben_takt(16, sportart::plus), 16);
}

// --- checks before the run --------------------------------------------------------------------

std::array<bool, 10> nur(std::initializer_list<int> codes) {
  std::array<bool, 10> s{};
  for (int c : codes) s[trainer::sportart_zu_schalter(c)] = true;
  return s;
}

// A range and kind pass the checks exactly when the generator takes them, so a run that
// starts never asks the generator for a task it refuses.
TEST(Kombination, PassesExactlyWhatTheGeneratorTakes) {
  for (int platz = 1; platz <= 8; ++platz)
    for (int art = 1; art <= 10; ++art)
      EXPECT_EQ(trainer::kombination_pruefen(platz, nur({art})) < 0,
                trainer::kombination_erlaubt(platz, art))
          << "range " << platz << ", kind " << art;
}

// The rows are checked in their order: the first that applies speaks.
TEST(Kombination, FirstRowThatApplies) {
  EXPECT_EQ(trainer::kombination_pruefen(8, nur({sportart::klammer})), 0);
  EXPECT_EQ(trainer::kombination_pruefen(8, nur({sportart::einheit, sportart::kuerzen})), 0);
  EXPECT_EQ(trainer::kombination_pruefen(5, nur({sportart::kuerzen, sportart::klammer})), 1);
  EXPECT_EQ(trainer::kombination_pruefen(5, nur({sportart::klammer, sportart::einheit})), 2);
  EXPECT_EQ(trainer::kombination_pruefen(4, nur({sportart::klammer, sportart::flaechen})), 2);
  EXPECT_EQ(trainer::kombination_pruefen(4, nur({sportart::flaechen})), -1);
  EXPECT_EQ(trainer::kombination_pruefen(8, nur({sportart::plus, sportart::kuerzen})), -1);
}

struct vorpruefung {
  const char* name;
  std::array<std::string, 4> namen;
  std::vector<int> arten;
  int raum;
  std::string zeile_1;
  std::string caption;
  std::vector<int> raum_gewaehlt;
};

std::ostream& operator<<(std::ostream& aus, const vorpruefung& f) { return aus << f.name; }

class Vorpruefung : public Lauf, public ::testing::WithParamInterface<vorpruefung> {};

// Each refusal shows its one notice, moves the range where the row says, gives back the
// Ende button (and the track bar) and starts nothing.
TEST_P(Vorpruefung, RefusesWithItsNotice) {
  const vorpruefung& f = GetParam();
  sim.namen = f.namen;
  sim.gedrueckt.assign(10, false);
  for (int c : f.arten) sim.gedrueckt[trainer::sportart_zu_schalter(c)] = true;
  sim.raum = f.raum;
  notizen(1);
  EXPECT_EQ(laufen(), lauf_ende::nicht_begonnen);
  ASSERT_EQ(sim.dialoge.size(), 1u);
  EXPECT_EQ(sim.dialoge[0].anfrage.zeile_1, f.zeile_1);
  EXPECT_EQ(sim.dialoge[0].anfrage.caption, f.caption);
  EXPECT_EQ(sim.dialoge[0].anfrage.knopf_art, 1);
  EXPECT_EQ(sim.raum_gewaehlt, f.raum_gewaehlt);
  EXPECT_TRUE(sim.gesperrt.empty());
  EXPECT_EQ(sim.freigegeben, 0);
  EXPECT_FALSE(d.zustand.lauf_aktiv);
  EXPECT_TRUE(sim.bahn_protokoll.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Vorpruefung,
    ::testing::Values(
        vorpruefung{"no names, before the kinds", {"", "", "", ""}, {}, 0,
                    "Du musst mindestens einen Sportlernamen", "Wie hei\xDF" "en die Sportler?", {}},
        vorpruefung{"no kind", {"Ali", "", "", ""}, {}, 0,
                    "Du musst mindestens eine Sportart angeben!", " Fehlende Eingabe", {}},
        vorpruefung{"fractions with percent", {"Ali", "", "", ""}, {sportart::prozent, sportart::plus},
                    7, "Bruchrechnung kann nur mit + - * / und K\xFCrzen",
                    "Andere Sportart erforderlich", {1}},
        vorpruefung{"reducing without fractions", {"Ali", "", "", ""}, {sportart::kuerzen}, 0,
                    "K\xFCrzen kann nur mit Br\xFC" "chen durchgef\xFChrt werden!",
                    "Anderer Sportplatz erforderlich", {7}},
        vorpruefung{"brackets above 100", {"Ali", "", "", ""}, {sportart::klammer}, 3,
                    "Wir wollen die Klammersportart nur mit positiven",
                    "Anderer Sportplatz erforderlich", {2}},
        vorpruefung{"units with negatives", {"Ali", "", "", ""}, {sportart::einheit}, 4,
                    "Das Umrechnen von Einheiten kann nur mit", "Andere Sportart erforderlich",
                    {2}}));

// --- competitions -----------------------------------------------------------------------------

TEST_F(Lauf, TwoPlayersThreeRoundsTakeTurnsAndTheFasterEntersTheBestList) {
  sim.namen = {"Udo", "Ali", "", ""};
  sim.runden = 3;
  notizen(6);
  richtig_antworten({3, 40, 1, 1});
  EXPECT_EQ(laufen(), lauf_ende::beendet);

  EXPECT_EQ(sim.namen, (std::array<std::string, 4>{"Ali", "Udo", "", ""}));  // sorted back
  const std::vector<std::string> erwartet = {
      "   1" + runde_fuer + "Ali", "   1" + runde_fuer + "Udo", "   2" + runde_fuer + "Ali",
      "   2" + runde_fuer + "Udo", "   3" + runde_fuer + "Ali", "   3" + runde_fuer + "Udo"};
  EXPECT_EQ(captions(), erwartet);
  EXPECT_EQ(sim.dialoge[0].anfrage.zeile_1,
            "mach' dich f\xFCr die Runde bereit - es geht gleich los!");
  EXPECT_TRUE(status_gab(2, "Runde  1"));
  EXPECT_TRUE(status_gab(2, "Runde  3"));

  ASSERT_EQ(sim.rueckmeldungen.size(), 6u);
  for (const auto& r : sim.rueckmeldungen) {
    EXPECT_EQ(r.art, rueckmeldung_art::richtig);
    EXPECT_EQ(r.intervall_ms, 6000);
  }
  ASSERT_LT(d.sportler[0].gesamtzeit, d.sportler[1].gesamtzeit);
  EXPECT_EQ(d.sportler[0].gesamtzeit_text, trainer::zeit_text(d.sportler[0].gesamtzeit));
  EXPECT_TRUE(status_gab(1, "Gesamtzeit:  " + d.sportler[1].gesamtzeit_text));
  ASSERT_EQ(einheit.bestenliste.bestenzahl, 1);
  EXPECT_EQ(einheit.bestenliste.eintraege[0],
            "Ali (P=1/S=5/A=3): " + d.sportler[0].gesamtzeit_text);
  EXPECT_EQ(sim.bestenliste_geaendert_zahl, 1);
  EXPECT_EQ(sim.ergebnisse_gezeigt, 1);
  ist_zurueckgesetzt();
}

// A right answer adds exactly the tenths the clock counted for the task.
TEST_F(Lauf, ARightAnswerAddsTheCountedTimeAndShowsIt) {
  sim.runden = 1;
  notizen(1);
  std::int32_t gezaehlt = -1;
  sim.nach_warten = [&] {
    if (d.aufgabe_y == 25 + 30) {
      gezaehlt = d.zustand.aufgabenzeit;
      tippen(d.zustand, richtige_antwort(d) + "\r");
    }
  };
  sim.zufall_skript = {0, 11};  // plus, then the twelfth praise pair
  laufen();
  EXPECT_EQ(d.sportler[0].gesamtzeit, gezaehlt);
  EXPECT_GT(gezaehlt, 0);
  EXPECT_TRUE(status_gab(0, "Zeit:  " + trainer::zeit_text(gezaehlt)));
  ASSERT_EQ(sim.rueckmeldungen.size(), 1u);
  EXPECT_EQ(sim.rueckmeldungen[0].zeilen,
            (std::vector<std::string>{"Ergebnis ist richtig - prima", "        gemacht."}));
}

TEST_F(Lauf, StartTakesEveryControlThatCouldChangeTheRun) {
  for (const bool training : {false, true}) {
    SCOPED_TRACE(training ? "training" : "competition");
    trainer::lauf_daten frisch;
    frisch.bahnhoehe = 469;
    frisch.boeden_zuruecksetzen();
    sim_umgebung s(frisch.zustand);
    s.namen = {"Ali", "", "", ""};
    s.gedrueckt = sim.gedrueckt;
    s.raum = 0;
    s.runden = 5;
    s.dialog_antworten.assign(5, {antwort_ja, 0});
    einheit.vorgaben.training = training;
    std::set<bedienelement> im_lauf;
    s.nach_warten = [&] {
      if (im_lauf.empty()) im_lauf = s.gesperrt;
      trainer::abbruch(frisch.zustand);
    };
    EXPECT_EQ(trainer::kfx_lauf(s, einheit, frisch), lauf_ende::abgebrochen);
    std::set<bedienelement> erwartet = {
        bedienelement::ende_knopf,   bedienelement::rechnen_knopf,  bedienelement::trainings_knopf,
        bedienelement::sportler_namen, bedienelement::s_schwierig, bedienelement::zahlen_raum,
        bedienelement::rechen_modus, bedienelement::auf_zahl};
    erwartet.insert(training ? bedienelement::stop_knopf : bedienelement::rechner_knopf);
    EXPECT_EQ(im_lauf, erwartet);
    EXPECT_EQ(s.rechner_geschlossen, training ? 0 : 1);
    // A competition gives the main window the focus at every tick.
    EXPECT_EQ(s.fokus_zahl, training ? 0 : 1);
    EXPECT_TRUE(s.gesperrt.empty());
  }
}

// Eleven tasks reach the floor: eleven penalties, the floor rises by 40 to 29 and stays
// there; the three pictures go on once each, ANDed onto the bricks.
TEST_F(Lauf, ElevenTasksAtTheFloorRaiseItAndPutEachPictureOnOnce) {
  trainer::bahnsatz bahnen(trainer::bahn_ausgabe_kfx());
  const trainer::bildspeicher bilder;
  sim.bahnen_umhuellen(bahnen, bilder);
  sim.runden = 12;
  notizen(12);
  QImage stapel_bahn, stapel_streifen;
  sim.nach_warten = [&] {
    // The twelfth task is handed in at its first tick: the pile is complete.
    if (d.runde == 12 && stapel_bahn.isNull()) {
      stapel_bahn = bahnen.bahn(1).copy();
      stapel_streifen = bahnen.streifen(1).copy();
    }
  };
  EXPECT_EQ(laufen(), lauf_ende::beendet);

  ASSERT_EQ(sim.rueckmeldungen.size(), 12u);
  for (const auto& r : sim.rueckmeldungen) {
    EXPECT_EQ(r.art, rueckmeldung_art::falsch);
    EXPECT_EQ(r.intervall_ms, 30000);
  }
  EXPECT_EQ(d.sportler[0].gesamtzeit, 12 * 140);
  EXPECT_TRUE(status_gab(0, "Zeit: 00:14,0"));

  std::vector<int> boeden;
  for (const auto& e : sim.bahn_ops(bahn_art::ziegel)) boeden.push_back(e.y);
  EXPECT_EQ(boeden, (std::vector<int>{429, 389, 349, 309, 269, 229, 189, 149, 109, 69, 29, 29}));
  const auto bilder_ops = sim.bahn_ops(bahn_art::bild);
  ASSERT_EQ(bilder_ops.size(), 3u);
  const std::array<std::array<int, 3>, 3> orte = {{{1, 20, 359}, {2, 120, 279}, {3, 30, 199}}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(bilder_ops[i].bild, orte[i][0]);
    EXPECT_EQ(bilder_ops[i].x, orte[i][1]);
    EXPECT_EQ(bilder_ops[i].y, orte[i][2]);
  }

  // The expected pile: the bricks as plain copies, each picture ANDed where it went.
  ASSERT_FALSE(stapel_bahn.isNull());
  trainer::bahnsatz ref(trainer::bahn_ausgabe_kfx());
  for (int boden : boeden) ref.ziegel_legen(1, bilder.Image1, bilder.Image2, boden);
  QImage erwartet = ref.bahn(1);
  const std::array<const QImage*, 3> bild = {&bilder.Image3, &bilder.Image5, &bilder.Image4};
  for (std::size_t i = 0; i < 3; ++i) {
    const QImage& b = *bild[i];
    for (int y = 0; y < b.height(); ++y)
      for (int x = 0; x < b.width(); ++x) {
        const int lx = orte[i][1] + x, ly = orte[i][2] + y;
        if (lx >= erwartet.width() || ly >= erwartet.height()) continue;
        erwartet.setPixel(lx, ly, erwartet.pixel(lx, ly) & b.pixel(x, y));
      }
  }
  int abweichend = 0;
  for (int y = 0; y < erwartet.height(); ++y)
    for (int x = 0; x < erwartet.width(); ++x)
      if (stapel_bahn.pixel(x, y) != erwartet.pixel(x, y)) ++abweichend;
  EXPECT_EQ(abweichend, 0);
  EXPECT_TRUE(stapel_streifen == ref.streifen(1));
  // And the pictures are really there: the pile differs from the bricks alone.
  EXPECT_FALSE(stapel_bahn == ref.bahn(1));
  // The end clears every lane.
  EXPECT_TRUE(bahnen.bahn(1).pixel(100, 400) == qRgb(255, 255, 255));
}

struct boden_fall {
  int boden;
  bool bruch;
  int ticks;
};

// A task is handed in at the tick its line reaches 25 pixels above the floor (45 on the
// fraction range): from a floor of 51 (71) at once, without being drawn.
TEST_F(Lauf, ATaskIsHandedInWhereItMeetsTheFloor) {
  for (const boden_fall& f : {boden_fall{51, false, 1}, boden_fall{52, false, 2},
                              boden_fall{71, true, 1}, boden_fall{72, true, 2}}) {
    SCOPED_TRACE(f.boden);
    trainer::lauf_daten frisch;
    frisch.bahnhoehe = 469;
    frisch.boeden_zuruecksetzen();
    frisch.sportler[0].boden = f.boden;
    sim_umgebung s(frisch.zustand);
    s.namen = {"Ali", "", "", ""};
    s.gedrueckt = sim.gedrueckt;
    s.raum = f.bruch ? 7 : 0;
    s.runden = 1;
    s.dialog_antworten.assign(1, {antwort_ja, 0});
    EXPECT_EQ(trainer::kfx_lauf(s, einheit, frisch), lauf_ende::beendet);
    EXPECT_EQ(s.warte_zahl, f.ticks);
    EXPECT_EQ(s.bahn_ops(bahn_art::text).empty(), f.ticks == 1);
    ASSERT_EQ(s.rueckmeldungen.size(), 1u);
    EXPECT_EQ(s.rueckmeldungen[0].art, rueckmeldung_art::falsch);
  }
}

// The task falls a pixel a tick and is drawn in three lines around its y, the prozent
// kind smaller; the typed answer stands behind the main line.
TEST_F(Lauf, TheTaskIsDrawnInItsLinesAndColour) {
  sim.raum = 7;  // fractions: three lines
  sim.runden = 1;
  notizen(1);
  sim.nach_warten = [&] {
    if (d.aufgabe_y == 26) tippen(d.zustand, "12");
    if (d.aufgabe_y == 27) trainer::ok_knopfClick(d.zustand);
  };
  laufen();
  const auto texte = sim.bahn_ops(bahn_art::text);
  ASSERT_EQ(texte.size(), 6u);  // two ticks, three lines each
  EXPECT_EQ(texte[3].y, 27 - 20);
  EXPECT_EQ(texte[4].y, 27);
  EXPECT_EQ(texte[5].y, 27 + 22);
  EXPECT_EQ(texte[4].text, d.aufgabe.zeile_mitte + "12");
  for (const auto& t : texte) {
    EXPECT_EQ(t.n, 1);
    EXPECT_EQ(t.x, 10);
    EXPECT_EQ(t.schrift, "Tahoma");
    EXPECT_EQ(t.punkte, 16);
    EXPECT_EQ(t.farbe, d.aufgabenfarbe);
  }
  // Each tick clears the lane down to the floor before drawing.
  const auto loeschen = sim.bahn_ops(bahn_art::loeschen);
  ASSERT_FALSE(loeschen.empty());
  EXPECT_EQ(loeschen[0].n, 1);
  EXPECT_EQ(loeschen[0].y, 469);
}

// A linear equation falls at half the speed; the run's tick stays as it was, so the next
// task falls at the normal speed again.
TEST_F(Lauf, ALinearEquationTicksAtTwiceTheTickAndTheNextTaskNot) {
  arten({sportart::plus, sportart::lingleich});
  sim.runden = 2;
  notizen(2);
  sim.zufall_skript = {95, 0, 5, 0};  // lingleich, blame, plus, blame
  std::string gleichung_mitte, gleichung_ergebnis;
  sim.nach_warten = [&] {
    if (d.aufgabe_y == 26 && d.sportart == sportart::lingleich) {
      gleichung_mitte = d.aufgabe.zeile_mitte;
      gleichung_ergebnis = trainer::ergebnis_text(d.aufgabe, d.sportart, false);
    }
    if (d.aufgabe_y == 27) trainer::ok_knopfClick(d.zustand);
  };
  laufen();
  EXPECT_EQ(sim.wartezeiten, (std::vector<int>{32, 32, 16, 16}));
  EXPECT_EQ(einheit.tempo.takt, 16);
  // The wrong-answer window of an equation: the line without its last four characters.
  ASSERT_EQ(sim.rueckmeldungen.size(), 2u);
  const auto& z = sim.rueckmeldungen[0].zeilen;
  ASSERT_EQ(z.size(), 4u);
  EXPECT_EQ(z[0], "Dein Ergebnis ist leider falsch.");
  EXPECT_EQ(z[1], "Das richtige Ergebnis f\xFCr");
  ASSERT_GE(gleichung_mitte.size(), 4u);
  EXPECT_EQ(z[2], gleichung_mitte.substr(0, gleichung_mitte.size() - 4));
  EXPECT_EQ(z[3], "lautet  x=" + gleichung_ergebnis);
}

// Whatever the settings window does when it is activated or left during a run (it takes
// the difficulty over again, which resets the tempo to the undivided tick, and reads its
// rounds field) changes neither the tick, nor the penalty, nor the number of rounds.
TEST_F(Lauf, ActivatingTheSettingsWindowLeavesTheRunAlone) {
  sim.runden = 3;
  notizen(3);
  sim.nach_warten = [&] {
    if (d.aufgabe_y == 28) {
      kfx::schwierigkeit_uebernehmen(einheit, sim.schwierigkeit);  // activation
      einheit.vorgaben.runden = 50;                                 // deactivation
    }
    if (d.aufgabe_y == 30) trainer::ok_knopfClick(d.zustand);  // nothing typed: wrong
  };
  EXPECT_EQ(laufen(), lauf_ende::beendet);
  // Range "0 ... 20" at difficulty 5: 165 ms divided by 10.
  EXPECT_EQ(sim.wartezeiten, std::vector<int>(3 * 5, 16));
  EXPECT_EQ(captions().size(), 3u);
  EXPECT_EQ(d.sportler[0].gesamtzeit, 3 * 140);
}

// The fraction range shows the task on one line in the wrong-answer window.
TEST_F(Lauf, AWrongFractionShowsTheOneLineForm) {
  sim.raum = 7;
  sim.runden = 1;
  notizen(1);
  sim.zufall_skript = {0, 4};
  sim.nach_warten = [&] { trainer::ok_knopfClick(d.zustand); };
  laufen();
  ASSERT_EQ(sim.rueckmeldungen.size(), 1u);
  const auto& z = sim.rueckmeldungen[0].zeilen;
  EXPECT_EQ(z[0], "Dein Ergebnis stimmt leider nicht.");
  EXPECT_EQ(z[2], d.aufgabe.zeile_einzeilig);
  EXPECT_EQ(z[3], trainer::ergebnis_text(d.aufgabe, d.sportart, true));
  EXPECT_EQ(sim.rueckmeldungen[0].intervall_ms, 30000);
}

// Two Stop presses, two notices; the clock counts on while they are open, and the right
// answer then adds that time too.
TEST_F(Lauf, StopTwiceShowsTwoNoticesAndTheClockRunsOn) {
  sim.runden = 1;
  sim.dialog_antworten = {{antwort_ja, 0}, {antwort_ja, 1500}, {antwort_ja, 1500}};
  int tick = 0;
  std::int64_t start = -1;
  sim.nach_warten = [&] {
    ++tick;
    if (tick == 1) start = sim.jetzt() - 16;
    if (tick == 5 || tick == 10) trainer::stop(d.zustand);
    if (tick == 15) tippen(d.zustand, richtige_antwort(d) + "\r");
  };
  EXPECT_EQ(laufen(), lauf_ende::beendet);
  EXPECT_EQ(sim.dialoge_mit("Runde wurde unterbrochen"), 2);
  const auto& pause = sim.dialoge[1].anfrage;
  EXPECT_EQ(pause.zeile_1, "du hast den Wettkampf unterbrochen - die Uhr");
  EXPECT_EQ(pause.zeile_2, "l\xE4uft aber weiter!");
  // 15 ticks of 16 ms and two notices of 1.5 s: 3.24 s from the task's start.
  EXPECT_EQ(sim.jetzt() - start, 15 * 16 + 3000 + 10);  // + the pass after the task
  EXPECT_GE(d.sportler[0].gesamtzeit, 32);
  EXPECT_LE(d.sportler[0].gesamtzeit, 33);
  // The clock went on in the status bar while a notice was open.
  const std::int64_t offen = sim.dialoge[1].zeit;
  bool tick_im_hinweis = false;
  for (const auto& s : sim.status_protokoll)
    if (s.panel == 0 && s.zeit > offen && s.zeit < offen + 1500 && s.text.rfind("Zeit: ", 0) == 0)
      tick_im_hinweis = true;
  EXPECT_TRUE(tick_im_hinweis);
}

// Esc on the round notice asks whether to give up: Nein goes on with the same player.
TEST_F(Lauf, EscAtTheRoundNoticeAndNeinGoesOnWithTheSamePlayer) {
  sim.namen = {"Ali", "Udo", "", ""};
  sim.runden = 1;
  sim.antworten({antwort_abbruch, antwort_nein, antwort_ja});
  richtig_antworten({20, 1, 1, 1});
  EXPECT_EQ(laufen(), lauf_ende::beendet);
  ASSERT_EQ(sim.dialoge.size(), 3u);
  EXPECT_EQ(sim.dialoge[1].anfrage,
            (trainer::meldung_anfrage{trainer::dialog_art::frage,
                                      "Willst du tats\xE4" "chlich schon aufgeben?", "",
                                      "Wettkampf abbrechen", 2, 2}));
  EXPECT_EQ(sim.dialoge[2].anfrage.caption, "   1" + runde_fuer + "Udo");
  EXPECT_GT(d.sportler[0].gesamtzeit, 0);  // Ali had his task
  EXPECT_EQ(einheit.bestenliste.bestenzahl, 1);
}

// Ja ends the run as an abort: floors back, no best-list entry, no results window.
TEST_F(Lauf, EscAtTheRoundNoticeAndJaEndsItAsAnAbort) {
  sim.namen = {"Ali", "Udo", "", ""};
  sim.runden = 2;
  sim.antworten({antwort_ja, antwort_abbruch, antwort_ja});
  // Ali lets his task fall to the floor (his floor rises), then Udo gives up.
  EXPECT_EQ(laufen(), lauf_ende::abgebrochen);
  EXPECT_EQ(captions().back(), "Wettkampf abbrechen");
  EXPECT_EQ(d.sportler[0].gesamtzeit, 140);
  EXPECT_TRUE(d.zustand.abbruch_verlangt);
  EXPECT_TRUE(d.zustand.pause_verlangt);
  EXPECT_EQ(einheit.bestenliste.bestenzahl, 0);
  EXPECT_EQ(sim.ergebnisse_gezeigt, 0);
  // Udo's task never came.
  for (const auto& t : sim.bahn_ops(bahn_art::text)) EXPECT_EQ(t.n, 1);
  ist_zurueckgesetzt();
}

TEST_F(Lauf, AbbruchDuringATaskEndsTheRun) {
  sim.runden = 3;
  notizen(1);
  sim.nach_warten = [&] {
    if (d.aufgabe_y == 30) trainer::abbruch(d.zustand);
  };
  EXPECT_EQ(laufen(), lauf_ende::abgebrochen);
  EXPECT_TRUE(sim.rueckmeldungen.empty());
  EXPECT_EQ(d.sportler[0].gesamtzeit, 0);
  EXPECT_EQ(sim.ergebnisse_gezeigt, 0);
  ist_zurueckgesetzt();
}

// When the program is asked to end, the run leaves after the wait it is in, like an
// abort, and waits no more.
TEST_F(Lauf, TheProgramsEndLeavesTheRunAfterTheCurrentWait) {
  sim.runden = 5;
  notizen(1);
  int bis = 0;
  sim.nach_warten = [&] {
    if (d.aufgabe_y == 28) {
      sim.beenden_bei(sim.jetzt());
      bis = sim.warte_zahl + 1;
    }
  };
  EXPECT_EQ(laufen(), lauf_ende::abgebrochen);
  EXPECT_EQ(sim.warte_zahl, bis);
  EXPECT_EQ(einheit.bestenliste.bestenzahl, 0);
  ist_zurueckgesetzt();
}

// Many rounds of four players on the virtual clock.
TEST_F(Lauf, NinetyNineRoundsOfFourPlayers) {
  sim.namen = {"Dora", "Carl", "Bert", "Anna"};
  sim.runden = 99;
  sim.bahnen_aufzeichnen = false;
  notizen(99 * 4);
  richtig_antworten();
  EXPECT_EQ(laufen(), lauf_ende::beendet);
  EXPECT_EQ(sim.rueckmeldungen.size(), 99u * 4u);
  EXPECT_EQ(captions().back(), "  99" + runde_fuer + "Dora");
  ASSERT_EQ(einheit.bestenliste.bestenzahl, 1);
  EXPECT_NE(einheit.bestenliste.eintraege[0].find("(P=1/S=5/A=99): "), std::string::npos);
}

// --- training ---------------------------------------------------------------------------------

TEST_F(Lauf, TrainingStandsStillUntimedCountsTheScoreAndEndsOnlyByAbbruch) {
  einheit.vorgaben.training = true;
  arten({sportart::plus, sportart::mal});
  int aufgabe = 0;
  std::set<int> arten_gesehen;
  sim.nach_warten = [&] {
    if (d.aufgaben_gesamt == aufgabe) return;  // answered this task already
    aufgabe = d.aufgaben_gesamt;
    arten_gesehen.insert(d.sportart);
    if (aufgabe == 41) {
      trainer::abbruch(d.zustand);
    } else {
      // The fourth answer is wrong (nothing typed).
      tippen(d.zustand, (aufgabe == 4 ? std::string() : richtige_antwort(d)) + "\r");
      if (aufgabe % 2 == 0) sim.klick_bei(sim.jetzt() + 500);  // some windows are clicked away
    }
  };
  EXPECT_EQ(laufen(), lauf_ende::abgebrochen);

  EXPECT_TRUE(sim.dialoge.empty());  // no round notices
  EXPECT_EQ(arten_gesehen, (std::set<int>{sportart::plus, sportart::mal}));
  EXPECT_TRUE(status_gab(1, "3/3  (100%)"));
  EXPECT_TRUE(status_gab(1, "3/4  (75%)"));
  EXPECT_TRUE(status_gab(1, "4/5  (80%)"));
  EXPECT_TRUE(status_gab(1, "39/40  (98%)"));
  EXPECT_TRUE(status_gab(2, "Training"));
  // Untimed: the clock never writes the task time.
  for (const auto& s : sim.status_protokoll) EXPECT_NE(s.text.rfind("Zeit: ", 0), 0u) << s.text;
  // Standing at y 60 on lane 1, with the training mark.
  bool marke = false;
  for (const auto& t : sim.bahn_ops(bahn_art::text)) {
    EXPECT_EQ(t.n, 1);
    if (t.text == "Training") {
      marke = true;
      EXPECT_EQ(t.x, 44);
      EXPECT_EQ(t.y, 356);
      EXPECT_EQ(t.punkte, 36);
      EXPECT_EQ(t.farbe, 0x9F9F00u);
    } else if (t.text.find('=') != std::string::npos) {
      EXPECT_EQ(t.y, 60);
    }
  }
  EXPECT_TRUE(marke);
  EXPECT_EQ(einheit.bestenliste.bestenzahl, 0);
  EXPECT_EQ(sim.ergebnisse_gezeigt, 0);
  ist_zurueckgesetzt();
}

// A wrong answer in training, then Abbruch while the "falsch" window is open (it would stay
// 30 s): the training ends at once, with the window closed and no further task.
TEST_F(Lauf, TrainingEndsByAbbruchWhileTheFeedbackIsOpen) {
  einheit.vorgaben.training = true;
  arten({sportart::plus});
  std::int64_t abbruch_zeit = -1;
  sim.nach_warten = [&] {
    if (abbruch_zeit >= 0 || d.aufgaben_gesamt == 0) return;
    tippen(d.zustand, "\r");  // nothing typed: wrong
    // A second later the feedback is open.
    abbruch_zeit = sim.jetzt() + 1000;
    sim.abbruch_bei(abbruch_zeit);
  };
  EXPECT_EQ(laufen(), lauf_ende::abgebrochen);
  ASSERT_EQ(sim.rueckmeldungen.size(), 1u);
  EXPECT_EQ(sim.rueckmeldungen[0].art, rueckmeldung_art::falsch);
  EXPECT_EQ(d.aufgaben_gesamt, 1) << "a further task was set after the Abbruch";
  EXPECT_FALSE(sim.rueckmeldung_sichtbar());
  EXPECT_LT(sim.jetzt(), abbruch_zeit + 1000) << "the run waited for the feedback's timer";
  ist_zurueckgesetzt();
}

// --- shared steps -----------------------------------------------------------------------------

TEST(Laufschritte, TextsOfATurn) {
  EXPECT_EQ(trainer::runden_caption(1, "Ali"), "   1" + runde_fuer + "Ali");
  EXPECT_EQ(trainer::runden_caption(100, "Ali"), " 100" + runde_fuer + "Ali");
  const std::string lang(80, 'x');
  EXPECT_EQ(trainer::runden_caption(7, lang).size(), 60u);
  EXPECT_EQ(trainer::runden_status(12), "Runde 12");
  EXPECT_EQ(trainer::trefferquote(3, 4), "3/4  (75%)");
  EXPECT_EQ(trainer::trefferquote(2, 3), "2/3  (67%)");
  EXPECT_EQ(trainer::trefferquote(1, 8), "1/8  (13%)");  // 12.5 rounds up
  EXPECT_EQ(trainer::trefferquote(0, 0), "0/0");
}

}  // namespace
