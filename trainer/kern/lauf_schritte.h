#pragma once
// Steps both trainers' run loops take in the same way: the texts of a turn, the floor
// that rises after a wrong answer, and the tidying at the end of a run.
#include <array>
#include <string>

#include "trainer/kern/lauf_daten.h"
#include "trainer/kern/lauf_umgebung.h"

namespace trainer {

// `zahl` in decimal, padded with blanks on the left to `breite` characters.
std::string rechtsbuendig(int zahl, int breite);

// The round notice's caption: " " + round right-aligned in 3 + `mitte` + name, cut to
// 60 bytes ("   1. Runde f\xFCr Ali").
std::string runden_caption(int runde, const std::string& name,
                           const std::string& mitte = ". Runde f\xFCr ");
// Status panel 2 during a round: `wort` + round right-aligned in 3 ("Runde  1").
std::string runden_status(int runde, const std::string& wort = "Runde");
// The training score: "3/4  (75%)", the percentage rounded half away from zero; "0/0"
// before the first task.
std::string trefferquote(int richtig, int gesamt);

// How a floor rises after a wrong answer and where the pictures go onto the pile.
struct boden_regel {
  int schritt = 40;  // the floor rises by this as long as it is greater than that
  struct bild_stelle {
    int ueber;  // the picture goes on when ueber < new floor < unter
    int unter;
    int bild;   // 1..3 of the image store
    int x;      // at (x, new floor + 10)
  };
  std::array<bild_stelle, 3> bilder{};
};
// The trainer: 40-pixel steps from 469; pictures over floors 349, 269 and 189.
boden_regel boden_regel_kfx();

// After a wrong answer of player r: the floor rises by a step unless it is a step or
// less from the top, the bricks go down at the (new) floor and the picture whose band holds the floor
// is ANDed on. Returns the new floor; the lane is not shown.
int boden_erhoehen(lauf_umgebung& u, int r, int boden, const boden_regel& regel);

// Between two turns: waits while a feedback window is open (it closes itself, by a click
// or by a key). False when the run is to end: the program ends, or Abbruch was pressed
// meanwhile, which closes the feedback windows, as Abbruch ends a run while a task stands.
bool rueckmeldung_abwarten(lauf_umgebung& u, const lauf_zustand& z);

// What every end of a run does, normal or aborted: all floors back at the lane height,
// every lane cleared, lane 1 shown, the controls given back, `bereit` set.
void lauf_abschliessen(lauf_umgebung& u, lauf_daten& d, bool training);

}  // namespace trainer
