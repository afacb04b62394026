#pragma once
// The suite's one random source. Production: a clock-seeded engine. Tests: a scripted
// queue of answers; asking an empty script is a test failure.
#include <vector>

namespace zufall {

// Uniform over 0..n-1; ganz(0) (and any n <= 0) is 0.
int ganz(int n);
// Reseeds the engine from the clock.
void neu_saeen();

// Test seam: from now on ganz() answers from this queue (each answer taken as given).
void skript_setzen(const std::vector<int>& antworten);
// Back to the real engine.
void skript_beenden();
// Answers still unread in the script.
int skript_rest();

}  // namespace zufall
