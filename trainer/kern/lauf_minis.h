#pragma once
// The runs of the children's edition: an open training, one standing task at a time with
// a running hit rate, and a competition of up to four players whose tasks fall down
// their lanes. Four kinds, a fixed speed per range, a 6 s penalty and 60-pixel floor
// steps; every turn is announced aloud (platform/kern/sprache.h) when speech is on.
//
// Like the trainer's run it is plain sequential code over a `lauf_umgebung` and returns
// only when the run is over; buttons, keys and the clock talk to it through the flags
// of `lauf_daten::zustand`.
#include <array>
#include <vector>

#include "trainer/kern/lauf_daten.h"
#include "trainer/kern/lauf_kfx.h"
#include "trainer/kern/lauf_schritte.h"
#include "trainer/kern/lauf_umgebung.h"
#include "trainer/kern/vorgaben_minis.h"

namespace kfxminis {

// The notice when no kind button is down.
inline constexpr const char* keine_sportart_zeile = "MINDESTENS EINE SPORTART ANGEBEN!";
inline constexpr const char* keine_sportart_caption = "FEHLENDE EINGABE";

// The four kind toggles of the settings := the down states of the plus, minus, mal and
// div buttons (missing entries count as up).
void sportarten_merken(const std::vector<bool>& gedrueckt, TTrainervorgaben& vorgaben);
// True when a kind button is down (and then `sportarten_merken`); otherwise the notice
// "MINDESTENS EINE SPORTART ANGEBEN!" ("FEHLENDE EINGABE", O&K) through `u` and false.
bool sportart_pruefen(trainer::lauf_umgebung& u, const std::vector<bool>& gedrueckt,
                      TTrainervorgaben& vorgaben);

// The tick of a competition on range 1..8: 273 ms divided by 10, 8, 6, 4 for ranges
// 1/5, 2/6, 3/7, 4/8 (27, 34, 45, 68 ms).
int minis_takt(int sportplatz);

// Floors rise by 60; pictures over floors 529..589 (x 20), 409..469 (x 120) and
// 289..349 (x 30).
trainer::boden_regel boden_regel_minis();

}  // namespace kfxminis

namespace trainer {

// The training: until Abbruch (or the program ending). Returns `nicht_begonnen` when no
// kind was chosen, else `abgebrochen`.
lauf_ende minis_training(lauf_umgebung& u, kfxminis::kfxminis_einheit& einheit, lauf_daten& d);
// The competition over the rounds of the settings; `beendet` after the last round (best
// list entered, results shown), `abgebrochen` when given up.
lauf_ende minis_wettkampf(lauf_umgebung& u, kfxminis::kfxminis_einheit& einheit,
                          lauf_daten& d);
// What the Start button does: announces the run ("das Training beginnt" / "der Wettkampf
// beginnt") before any check, then the one or the other by the training switch.
lauf_ende minis_lauf(lauf_umgebung& u, kfxminis::kfxminis_einheit& einheit, lauf_daten& d);

}  // namespace trainer
