#pragma once
// The run of the mental-arithmetic trainer, training or competition: what the Start
// button does. It checks the players and the chosen kinds and range, then asks tasks
// player by player and round by round; each task falls down the player's lane one pixel
// per tick until it is answered or reaches the floor. Right answers add the time taken,
// wrong ones a penalty and a brick row. Training shows the tasks standing still, untimed,
// until it is aborted.
//
// The run is plain sequential code over a `lauf_umgebung`: it returns only when the run
// is over, and everything else happens while it waits.
#include <array>

#include "trainer/kern/aufgaben_kfx.h"
#include "trainer/kern/lauf_daten.h"
#include "trainer/kern/lauf_tempo.h"
#include "trainer/kern/lauf_umgebung.h"
#include "trainer/kern/vorgaben_kfx.h"

namespace trainer {

// Tick and penalty of a run: the tick of the difficulty (300 - 27 s ms) divided by 10, 6,
// 4, 8, 8, 5 for ranges 1 to 6 (ranges 7 and 8 keep it), the penalty 20 s + 40 tenths.
lauf_tempo kfx_lauf_tempo(int schwierigkeit, int sportplatz);
// The tick of one task: twice the run's tick for a linear equation.
int aufgaben_takt(int takt, int sportart);

// The kind and range pairs a run refuses, in the order they are checked, each with its
// notice and the range item (0-based) the settings window then selects.
struct kombinations_meldung {
  const char* zeile_1;
  const char* zeile_2;
  const char* caption;
  int raum_index;
};
inline constexpr std::array<kombinations_meldung, 4> kombinations_meldungen = {{
    {"Bruchrechnung kann nur mit + - * / und K\xFCrzen", "durchgef\xFChrt werden!",
     "Andere Sportart erforderlich", 1},
    {"K\xFCrzen kann nur mit Br\xFC" "chen durchgef\xFChrt werden!", "",
     "Anderer Sportplatz erforderlich", 7},
    {"Wir wollen die Klammersportart nur mit positiven", "Zahlen bis 100 betreiben!",
     "Anderer Sportplatz erforderlich", 2},
    {"Das Umrechnen von Einheiten kann nur mit", "positiven Zahlen durchgef\xFChrt werden!",
     "Andere Sportart erforderlich", 2},
}};
// The first refused pair for a range and the kind toggles (in the settings' order), as
// an index into `kombinations_meldungen`; -1 when the run may start.
//   0  range 8 with prozent, einheit, flaechen, klammer or lingleich
//   1  kuerzen outside range 8
//   2  klammer above range 3
//   3  einheit or flaechen from range 5 on
int kombination_pruefen(int sportplatz, const std::array<bool, sportart_anzahl>& schalter);

// How a run ended.
enum class lauf_ende {
  nicht_begonnen,  // a check before the start refused it (its notice was shown)
  abgebrochen,     // Abbruch, Esc, Ja to giving up, or the program ending
  beendet,         // a competition ran its rounds: best list and results window
};

// The whole run. `einheit` gives the settings and the best list and takes the run's
// tempo, range, rounds and kinds; `d` holds the players, floors and the task, and its
// flags are those the window's buttons, keys and clock set.
lauf_ende kfx_lauf(lauf_umgebung& u, kfx::kfx_einheit& einheit, lauf_daten& d);

}  // namespace trainer
