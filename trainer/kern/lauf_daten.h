#pragma once
// The state of a training or competition that outlives a single tick: the players with
// their totals and floors, the current task, and the shared flags of `lauf_zustand`. It
// lives outside every widget; the main window owns one record, hands its flags to the
// buttons, keys and the clock, and the run loop reads and writes the rest. Both trainers
// use it.
#include <array>
#include <cstdint>
#include <string>

#include "trainer/kern/aufgabe.h"
#include "trainer/kern/lauf_zustand.h"

namespace trainer {

// One player of a run.
struct TSportler {
  std::string name;              // as the sorted name field holds it (Windows-1252)
  std::int32_t gesamtzeit = 0;   // tenths of a second
  std::string gesamtzeit_text;   // gesamtzeit as zeit_text writes it
  int boden = 0;                 // y of the lane's floor; the task is handed in above it
};

struct lauf_daten {
  lauf_zustand zustand;
  std::array<TSportler, 4> sportler;
  // The height of a lane picture: where every floor starts and goes back to after a run.
  int bahnhoehe = 0;

  // The task now falling (or standing, in training).
  TAufgabe aufgabe;
  farbwert aufgabenfarbe = 0;  // black until the first task
  int sportart = 0;
  bool bruchbereich = false;
  int aufgabe_y = 0;  // y of the task's main line on the lane

  // Training: tasks asked and answered right in this run.
  int aufgaben_gesamt = 0;
  int aufgaben_richtig = 0;

  // Where the run stands, for whoever watches it: round (1..) and player (1..4); 0 idle.
  int runde = 0;
  int spieler = 0;

  // Every floor back at the lane's height.
  void boeden_zuruecksetzen() {
    for (TSportler& s : sportler) s.boden = bahnhoehe;
  }
};

}  // namespace trainer
