#pragma once
// Tick and penalty of a competition, both trainers.
namespace trainer {

struct lauf_tempo {
  int takt = 100;        // ms per tick
  int strafzeit = 1500;  // tenths of a second per wrong answer
  bool operator==(const lauf_tempo&) const = default;
};

// takt = 300 - 27 s ms, strafzeit = 20 s + 40 tenths. A difficulty outside 1..10 counts
// as the nearest end, so the tick never turns zero or negative.
inline int schwierigkeit_begrenzt(int schwierigkeit) {
  return schwierigkeit < 1 ? 1 : schwierigkeit > 10 ? 10 : schwierigkeit;
}
inline lauf_tempo tempo_fuer(int schwierigkeit) {
  const int s = schwierigkeit_begrenzt(schwierigkeit);
  return {300 - 27 * s, 20 * s + 40};
}

}  // namespace trainer
