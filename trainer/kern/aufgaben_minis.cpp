/*
 * Draws arithmetic tasks for four kinds over eight fixed ranges and picks which kind comes next.
 * gueltiges_paar is the shared core: it draws two operands, replaces the ones that would make a
 * trivial task, and draws again until the result lies in the range. For div the result must also
 * be whole. aufgabe_erzeugen turns the pair into the trainer's display lines, and
 * lueckenaufgabe_erzeugen turns it into separate pieces. sportart_waehlen reads only the kind
 * toggles in the settings.
 */
#include "trainer/kern/aufgaben_minis.h"

#include <cmath>
#include <stdexcept>

#include "common/kern/zufall.h"

namespace kfxminis {
namespace {

namespace art = trainer::sportart;

// The index is the range code minus 1. The first four ranges start at 0, and the last four are
// symmetric around 0.
constexpr std::array<sportplatz_bereich, trainer::sportplatz_anzahl> bereiche = {{
    {0, 10}, {0, 20}, {0, 50}, {0, 100}, {-10, 10}, {-20, 20}, {-50, 50}, {-100, 100},
}};

// Draws before `sportart_waehlen` gives up and switches plus on.
constexpr int wahl_zuege_max = 2001;

// One drawn task: operands a and b and their result. The result is kept as a double so that a
// quotient that is not whole can be detected and refused.
struct paar {
  int a = 0;
  int b = 0;
  double wert = 0;
};

void art_pruefen(int sportart) {
  if (sportart < 1 || sportart > sportart_anzahl)
    throw std::invalid_argument("kfxminis: kind code " + std::to_string(sportart));
}

// The span holds oben - unten + 1 values so that both bounds can come up, e.g. 21 values for
// -10..10.
int ziehen(const sportplatz_bereich& r) { return r.unten + zufall::ganz(r.oben - r.unten + 1); }

// mal's rule, and div's for the dividend: neither 0 nor +-1 makes a task worth asking.
int mal_ersatz(int x, int oben) {
  // For range 0..10 a zero becomes 3; for -100..100 it becomes 33.
  if (x == 0) return oben / 3;
  if (x == 1) return 2;
  if (x == -1) return -2;
  return x;
}

int teiler_ersatz(int x) {
  if (x == 0) return 2;
  if (x == 1) return 4;
  if (x == -1) return -2;
  return x;
}

// Draws pairs until one is valid for the range and the kind.
paar gueltiges_paar(int sportplatz, int sportart) {
  const sportplatz_bereich r = sportplatz_daten(sportplatz);
  art_pruefen(sportart);
  for (;;) {
    paar p;
    p.a = ziehen(r);
    p.b = ziehen(r);
    switch (sportart) {
      case art::plus:
      case art::minus:
        if (p.a == 0) p.a = 1;
        if (p.b == 0) p.b = 1;
        break;
      case art::mal:
        p.a = mal_ersatz(p.a, r.oben);
        p.b = mal_ersatz(p.b, r.oben);
        break;
      // Only div reaches here, because art_pruefen has already refused every code outside 1..4.
      default:  // div
        p.a = mal_ersatz(p.a, r.oben);
        p.b = teiler_ersatz(p.b);
        if (p.b == p.a) p.b = p.a / 2;  // |a| >= 2 here, so b never turns 0
        break;
    }
    switch (sportart) {
      case art::plus: p.wert = p.a + p.b; break;
      case art::minus: p.wert = p.a - p.b; break;
      case art::mal: p.wert = static_cast<double>(p.a) * p.b; break;
      default: p.wert = static_cast<double>(p.a) / p.b; break;
    }
    // Example for range 0..10 and mal: a = 3, b = 4 gives 12, which is above 10, so the pair is
    // drawn again.
    const bool im_bereich = p.wert >= r.unten && p.wert <= r.oben;
    // For div the quotient is tested for a fraction, e.g. 7 : 2 = 3.5 is refused.
    const bool ganz = sportart != art::div || p.wert == std::trunc(p.wert);
    if (im_bereich && ganz) return p;
  }
}

std::string z(int v) { return std::to_string(v); }

std::string geklammert(int v) { return v < 0 ? "(" + z(v) + ")" : z(v); }

}  // namespace

sportplatz_bereich sportplatz_daten(int sportplatz) {
  if (sportplatz < 1 || sportplatz > trainer::sportplatz_anzahl)
    throw std::invalid_argument("kfxminis: range code " + std::to_string(sportplatz));
  return bereiche[sportplatz - 1];
}

int sportart_waehlen(TTrainervorgaben& vorgaben) {
  int zuege = 0;
  int getroffen = 0;
  while (zuege < wahl_zuege_max) {
    const int r = zufall::ganz(100);
    ++zuege;
    // r in 0..99 maps to a kind in blocks of 25, e.g. r = 73 gives kind 3 (mal).
    const int kandidat = r / 25 + 1;
    if (r >= 0 && kandidat <= sportart_anzahl && sportart_an(vorgaben, kandidat)) {
      getroffen = kandidat;
      break;
    }
  }
  // The last allowed draw counts as a miss even when it hit: the kind then is plus.
  if (zuege >= wahl_zuege_max) {
    vorgaben.plus = true;
    return art::plus;
  }
  return getroffen;
}

trainer::erzeugte_aufgabe aufgabe_erzeugen(int sportplatz, int sportart) {
  const paar p = gueltiges_paar(sportplatz, sportart);
  const std::string zeichen = trainer::sportart_daten(sportart).zeichen;
  trainer::erzeugte_aufgabe e;
  e.aufgabenfarbe = trainer::sportart_daten(sportart).farbe;
  e.aufgabe.zeile_einzeilig = z(p.a) + " " + zeichen + " " + z(p.b) + " = ";
  if (sportart == art::plus || sportart == art::minus)
    e.aufgabe.zeile_mitte = z(p.a) + " " + zeichen + " " + geklammert(p.b) + " = ";
  else
    e.aufgabe.zeile_mitte = geklammert(p.a) + " " + zeichen + " " + geklammert(p.b) + " = ";
  e.aufgabe.wert = p.wert;
  return e;
}

lueckenaufgabe lueckenaufgabe_erzeugen(int sportplatz, int sportart) {
  const paar p = gueltiges_paar(sportplatz, sportart);
  lueckenaufgabe l;
  l.operand_1 = z(p.a);
  l.ergebnis = z(static_cast<int>(p.wert));  // whole for every valid pair
  l.operand_2 = z(p.b);
  l.zeichen = trainer::sportart_daten(sportart).zeichen;
  l.aufgabenfarbe = trainer::sportart_daten(sportart).farbe;
  return l;
}

}  // namespace kfxminis
