#pragma once
// Fractions as the trainers read and reduce them.
#include <string_view>

namespace trainer {

// Euclid on signed values: b = 0 gives a, else ggt(b, a mod b); the result keeps a sign
// (ggt(-6, 4) = -2).
int ggt(int a, int b);

// g := ggt(z, n), then z and n divided by g. With z = n = 0 (g = 0) the pair stays.
void bruch_kuerzen(int& z, int& n, int& g);

struct gelesener_bruch {
  double wert = 0;   // first / second
  int zaehler = 0;   // both parts rounded half away from zero
  int nenner = 1;
  int fehler = 0;    // 0 when both parts read, else non-zero
};

// Reads a typed fraction: at most 40 characters, split at "/" or CR (a run of them
// counts as one, anything after the second part is ignored), each part at most 10
// characters; an empty second part is 1. A part that does not read, is not finite or
// whose rounded value does not fit 32 bits sets fehler and leaves wert 0.
gelesener_bruch bruch_lesen(std::string_view text);

}  // namespace trainer
