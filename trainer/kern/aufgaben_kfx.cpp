/*
 * Builds a random task for a range (sportplatz) and a kind (sportart), and gives access to the
 * fixed tables of kinds and ranges. `aufgabe_erzeugen` checks the pair, draws operands with
 * `operanden_ziehen` and hands them to the rule for the kind. Six rules adjust their operands in
 * place for up to `versuche_max` tries and return nothing on failure; `einheit` and `flaechen` try
 * once. When a rule returns nothing, the outer loop draws fresh operands. Basic kinds on the
 * fraction range go straight to `bruch_aufgabe`, while `klammer` and `lingleich` loop until they
 * succeed; every finished task has its lines cut and is returned with its kind's colour.
 */
#include "trainer/kern/aufgaben_kfx.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/kern/zufall.h"
#include "trainer/kern/brueche.h"

namespace trainer {
namespace {

// Indexed by kind code minus one. `zeichen` is the operator that `grundrechen_zeile` writes, empty
// for the kinds whose rules write their own lines, and `farbe` is returned with every generated
// task of that kind.
const std::array<sportart_eintrag, sportart_anzahl> sportarten = {{
    {"plus", "Addition (plus)", 0x800000, "+"},
    // The hint is misspelt in the program the users know; kept as they see it.
    {"minus", "Subraktion (minus)", 0x008000, "-"},
    {"mal", "Multiplikation (mal)", 0x808000, "*"},
    {"div", "Division (geteilt)", 0x0000FF, ":"},
    {"prozent", "Prozentrechnung", 0xFF0000, ""},
    {"einheit", "L\xE4ngen- und Masseeinheiten umrechnen", 0x000080, ""},
    {"kuerzen", "K\xFCrzen von Br\xFC" "chen", 0x808080, ""},
    // A fixed stand-in for the system's hot-light colour, RGB(0, 102, 204): the core
    // stays free of any palette.
    {"klammer", "Addition und Subtraktion mit Klammern", 0xCC6600, ""},
    {"flaechen", "Fl\xE4" "chen- und Volumeneinheiten umrechnen", 0x008080, ""},
    {"lingleich", "lineare Gleichungen", 0x800080, ""},
}};

// Indexed by range code minus one. `unten` and `oben` become N and H of `platz_rahmen`. The eighth
// entry is the fraction range, whose `oben` of 10 is the first bound for drawing numerators and
// denominators.
const std::array<sportplatz_eintrag, sportplatz_anzahl> sportplaetze = {{
    {"     0 ... 20", 0, 20},
    {"     0 ... 50", 0, 50},
    {"     0 ... 100", 0, 100},
    {"     0 ... 400", 0, 400},
    {"   -20 ... 20", -20, 20},
    {"   -50 ... 50", -50, 50},
    {"-100 ... 100", -100, 100},
    {"Br\xFC" "che", 0, 10},
}};

// A rule that does not accept its task within this many tries gives up, and the whole
// attempt starts again with new operands.
constexpr int versuche_max = 21;

// einheit: prefixes and factors; mass uses base "g" (and "t" for the mega step),
// length base "m".
constexpr std::array<const char*, 6> vorsilben = {"m", "c", "d", "", "k", "M"};
// Parallel to `vorsilben`; a value converts as a * factor[von] / factor[nach], e.g. 3 g in t is 3
// * 1 / 1000000 = 0.000003.
constexpr std::array<double, 6> vorsilben_faktor = {0.001, 0.01, 0.1, 1, 1000, 1000000};

// flaechen: area units (7) and volume units (6) with their factors.
constexpr std::array<const char*, 7> flaechen_einheit = {
    "mm\xB2", "cm\xB2", "dm\xB2", "m\xB2", "a", "ha", "km\xB2"};
// Parallel to `flaechen_einheit`, relative to the fourth unit, which has factor 1; e.g. index 5 to
// index 3 with a = 2 gives 2 * 10000 / 1 = 20000.
constexpr std::array<double, 7> flaechen_faktor = {0.000001, 0.0001, 0.01, 1,
                                                   100,      10000,  1000000};
constexpr std::array<const char*, 6> volumen_einheit = {"mm\xB3", "cm\xB3", "dm\xB3",
                                                        "l",      "hl",     "m\xB3"};
// Parallel to `volumen_einheit`; the third and fourth units share factor 1, so a conversion
// between them keeps the number.
constexpr std::array<double, 6> volumen_faktor = {0.000001, 0.001, 1, 1, 100, 1000};

// prozent form 2: the whole b is a times one of these.
constexpr std::array<int, 10> prozent_faktoren = {2, 4, 5, 8, 10, 12, 20, 25, 40, 50};

// Drawn fresh for each attempt of `aufgabe_erzeugen`; the retrying rules change these values in
// place from try to try.
struct operanden {
  int a = 0, b = 0, c = 0;  // ranges 1..7
  int p = 0, q = 0, r = 0, s = 0;  // fraction range: p/q and r/s
};

// Everything a rule needs besides its operands.
struct platz_rahmen {
  // The range code; `operanden_ziehen` chooses its drawing scheme from it.
  int platz;
  int n;  // lower bound N
  int h_gross;  // upper bound H
  int h;  // H div 2
};

std::string z(int v) { return std::to_string(v); }

std::string abschneiden(std::string text, std::size_t laenge) {
  if (text.size() > laenge) text.resize(laenge);
  return text;
}

// Keeps a negative operand readable after an operator, e.g. "3 - (-4)" instead of "3 - -4".
std::string klammer_wenn_negativ(int v) { return v < 0 ? "(" + z(v) + ")" : z(v); }

// Ranges 1..4 never give 0 or 1, ranges 5..7 never give +-1 (0 stays); the fraction range
// never gives a zero numerator or a denominator below 2. The fraction range draws below
// bruch_schranke, which kuerzen raises after a failed attempt.
operanden operanden_ziehen(const platz_rahmen& pr, int bruch_schranke) {
  operanden o;
  const int h_gross = pr.h_gross;
  const int h = pr.h;
  if (pr.platz <= 4) {
    // The indexing in this file treats zufall::ganz(n) as 0..n-1, so each operand lies in 0..H. On
    // range 1 (H = 20, h = 10), 0 or 1 becomes 11 for a, 9 for b and 12 for c.
    o.a = zufall::ganz(h_gross + 1);
    o.b = zufall::ganz(h_gross + 1);
    o.c = zufall::ganz(h_gross + 1);
    if (o.a == 0 || o.a == 1) o.a = h + 1;
    if (o.b == 0 || o.b == 1) o.b = h - 1;
    if (o.c == 0 || o.c == 1) o.c = h + 2;
  } else if (pr.platz <= 7) {
    // Draws from -H to H; e.g. range 5 has H = 20, so 41 values shifted down by 20. A 0 can stay
    // here, and `mal_ersetzen` replaces it later.
    o.a = zufall::ganz(2 * h_gross + 1) - h_gross;
    o.b = zufall::ganz(2 * h_gross + 1) - h_gross;
    o.c = zufall::ganz(2 * h_gross + 1) - h_gross;
    if (o.a == 1 || o.a == -1) o.a = h + 1;
    if (o.b == 1 || o.b == -1) o.b = h - 1;
    if (o.c == 1 || o.c == -1) o.c = h + 2;
  } else {
    // With the first bound of 10, a denominator of 0 or 1 becomes 6 (q) or 4 (s).
    o.p = zufall::ganz(bruch_schranke);
    o.q = zufall::ganz(bruch_schranke);
    o.r = zufall::ganz(bruch_schranke);
    o.s = zufall::ganz(bruch_schranke);
    if (o.p == 0) o.p = 1;
    if (o.r == 0) o.r = 1;
    if (o.q <= 1) o.q = 6;
    if (o.s <= 1) o.s = 4;
  }
  return o;
}

TAufgabe ganzzahl_aufgabe(std::string mitte, double wert) {
  TAufgabe t;
  t.zeile_mitte = std::move(mitte);
  t.wert = wert;
  t.nenner = 1;
  return t;
}

// "a + b = ": plus and minus bracket only a negative b, mal and div every negative
// operand.
std::string grundrechen_zeile(int art, int a, int b) {
  // `art` indexes `sportarten` directly, so only the codes 1..4 are passed here.
  const std::string zeichen = sportarten[art - 1].zeichen;
  if (art == sportart::plus || art == sportart::minus)
    return z(a) + " " + zeichen + " " + klammer_wenn_negativ(b) + " = ";
  // E.g. a = -3, b = -4 gives "(-3) * (-4) = ".
  return klammer_wenn_negativ(a) + " " + zeichen + " " + klammer_wenn_negativ(b) + " = ";
}

TAufgabe bruch_aufgabe(int art, const operanden& o) {
  TAufgabe t;
  const int p = o.p, q = o.q, r = o.r, s = o.s;
  std::string strich, mitte;
  switch (art) {
    case sportart::plus:
      // The unreduced result over the common denominator q * s; e.g. 1/6 + 3/4 gives 1*4 + 3*6 =
      // 22 over 24.
      t.wert = p * s + r * q;
      t.nenner = q * s;
      strich = "---- + ---- = ";
      mitte = ") + (";
      break;
    case sportart::minus:
      t.wert = p * s - r * q;
      t.nenner = q * s;
      strich = "---- - ---- = ";
      mitte = ") - (";
      break;
    case sportart::mal:
      t.wert = p * r;
      t.nenner = q * s;
      strich = "---- \xB7 ---- = ";
      mitte = ") * (";
      break;
    // Dividing multiplies by the reciprocal, (p/q) : (r/s) = (p*s) / (q*r); r is never 0 because
    // the draw replaces a zero numerator.
    default:  // div
      t.wert = p * s;
      t.nenner = q * r;
      strich = "---- : ---- = ";
      mitte = ") : (";
      break;
  }
  // The two numbers are spaced to sit above the two dash groups of `zeile_mitte`, with the
  // denominators below them in `zeile_unten`.
  t.zeile_oben = " " + z(p) + "      " + z(r);
  t.zeile_mitte = strich;
  t.zeile_unten = " " + z(q) + "      " + z(s);
  t.zeile_einzeilig = "(" + z(p) + "/" + z(q) + mitte + z(r) + "/" + z(s) + ") = ";
  return t;
}

std::optional<TAufgabe> plus_regel(const platz_rahmen& pr, operanden& o) {
  for (int versuch = 0; versuch < versuche_max; ++versuch) {
    const int summe = o.a + o.b;
    // A sum outside [N, H] makes both operands fall by one while they are above N + 1. E.g. range
    // 1 with a = 15, b = 12 gives 27, 25, 23, 21 and then 19, which is accepted on the fifth try.
    if (pr.n <= summe && summe <= pr.h_gross)
      return ganzzahl_aufgabe(grundrechen_zeile(sportart::plus, o.a, o.b), summe);
    if (o.a > pr.n + 1) --o.a;
    if (o.b > pr.n + 1) --o.b;
  }
  return std::nullopt;
}

std::optional<TAufgabe> minus_regel(const platz_rahmen& pr, operanden& o) {
  for (int versuch = 0; versuch < versuche_max; ++versuch) {
    const int differenz = o.a - o.b;
    if (pr.n <= differenz && differenz <= pr.h_gross)
      return ganzzahl_aufgabe(grundrechen_zeile(sportart::minus, o.a, o.b), differenz);
    // a rises toward H and b falls toward N + 1, so the difference grows by up to 2 per try. E.g.
    // range 1 with a = 5, b = 9 gives -4, -2 and then 0, which is accepted.
    if (o.a < pr.h_gross) ++o.a;
    if (o.b > pr.n + 1) --o.b;
  }
  return std::nullopt;
}

// mal and div keep 0 and +-1 out of their operands in every try.
void mal_ersetzen(const platz_rahmen& pr, operanden& o) {
  // E.g. H = 20 turns a zero a into 6.
  if (o.a == 0) o.a = pr.h_gross / 3;
  else if (o.a == 1) o.a = 5;
  else if (o.a == -1) o.a = -5;
  if (o.b == 0) o.b = 4;
  else if (o.b == 1) o.b = 5;
  else if (o.b == -1) o.b = -5;
}

std::optional<TAufgabe> mal_regel(const platz_rahmen& pr, operanden& o) {
  for (int versuch = 0; versuch < versuche_max; ++versuch) {
    mal_ersetzen(pr, o);
    const int produkt = o.a * o.b;
    if (pr.n <= produkt && produkt <= pr.h_gross)
      return ganzzahl_aufgabe(grundrechen_zeile(sportart::mal, o.a, o.b), produkt);
    // Halving truncates toward zero, so the product shrinks about fourfold per try. An operand
    // that falls to 0 or +-1 is replaced at the top of the next try. E.g. range 1: 9 * 8 = 72
    // fails, then 4 * 4 = 16 is accepted.
    o.a /= 2;
    o.b /= 2;
  }
  return std::nullopt;
}

// The quotient only has to be whole; it is not held to the range.
std::optional<TAufgabe> div_regel(const platz_rahmen& pr, operanden& o) {
  for (int versuch = 0; versuch < versuche_max; ++versuch) {
    mal_ersetzen(pr, o);
    // b is now outside -1..1, so halving it never gives 0.
    if (o.a == o.b) o.b /= 2;
    // E.g. range 1 with a = 14, b = 5 fails on 14/5, 15/4, 16/3 and 17/2, then accepts 18/2 = 9; b
    // stops falling at 2.
    if (o.a % o.b == 0)
      return ganzzahl_aufgabe(grundrechen_zeile(sportart::div, o.a, o.b), o.a / o.b);
    if (o.a < pr.h_gross) ++o.a;
    if (o.b > 2) --o.b;
  }
  return std::nullopt;
}

// "Whole" is tested on the integers, so no rounding noise decides a task.
std::optional<TAufgabe> prozent_regel(operanden& o) {
  // The form is drawn once and kept for every try; forms 0 and 1 draw a new percentage from 1..99
  // on each try, with 0 becoming 50.
  const int form = zufall::ganz(3);
  for (int versuch = 0; versuch < versuche_max; ++versuch) {
    if (form == 0) {
      o.a = zufall::ganz(100);
      if (o.a == 0) o.a = 50;
      o.b = std::abs(o.b);
      // E.g. 25% of 12: 25 * 12 = 300 is a multiple of 100, so the answer is 3.
      if (o.a * o.b % 100 == 0)
        return ganzzahl_aufgabe(z(o.a) + "% von " + z(o.b) + " sind ", o.a * o.b / 100);
    } else if (form == 1) {
      o.a = zufall::ganz(100);
      if (o.a == 0) o.a = 50;
      o.b = std::abs(o.b);
      // b * 100 must be a multiple of a; e.g. "40% sind 6": 600 / 40 gives 100% = 15.
      if (o.b * 100 % o.a == 0)
        return ganzzahl_aufgabe(z(o.a) + "% sind " + z(o.b) + " ===> 100% sind ",
                                o.b * 100 / o.a);
    } else {
      o.a = std::abs(o.a);
      // Here b = a * factor, so a * 100 / b is 100 / factor. Only factors that divide 100 pass,
      // and the factor is redrawn each try; e.g. a = 3 with factor 25 gives b = 75 and the answer
      // 4. A zero a gives b = 20 and the answer 0.
      o.b = o.a * prozent_faktoren[zufall::ganz(10)];
      if (o.b == 0) o.b = 20;
      if (o.a * 100 % o.b == 0)
        return ganzzahl_aufgabe(z(o.a) + " von " + z(o.b) + " sind in % ", o.a * 100 / o.b);
      if (o.a > 1) --o.a;
    }
  }
  return std::nullopt;
}

std::optional<TAufgabe> einheit_regel(const operanden& o) {
  // One draw with no retry: a refused pair returns nothing, and the caller then draws all operands
  // again.
  const int familie = zufall::ganz(2);  // 0 mass, 1 length
  const int von = zufall::ganz(6);
  const int nach = zufall::ganz(6);
  // Prefixes more than three steps apart are refused, e.g. m to k (index 0 to 4).
  if (von == nach || std::abs(von - nach) > 3) return std::nullopt;
  // Mass leaves out the prefixes at indices 1 and 2; length leaves out index 5, which mass writes
  // as t.
  if (familie == 0 && (von == 1 || von == 2 || nach == 1 || nach == 2)) return std::nullopt;
  if (familie == 1 && (von == 5 || nach == 5)) return std::nullopt;
  const double wert = o.a * vorsilben_faktor[von] / vorsilben_faktor[nach];
  std::string zeile;
  if (familie == 0 && von == 5)
    zeile = z(o.a) + " t in " + vorsilben[nach] + "g = ";
  else if (familie == 0 && nach == 5)
    zeile = z(o.a) + " " + vorsilben[von] + "g in t = ";
  else {
    const std::string basis = familie == 0 ? "g" : "m";
    zeile = z(o.a) + " " + vorsilben[von] + basis + " in " + vorsilben[nach] + basis +
            " ergibt ";
  }
  return ganzzahl_aufgabe(std::move(zeile), wert);
}

std::optional<TAufgabe> flaechen_regel(const operanden& o) {
  const int familie = zufall::ganz(2);  // 0 area, 1 volume
  const int anzahl = familie == 0 ? 7 : 6;
  // Area units may be up to three steps apart and volume units up to two.
  const int abstand_max = familie == 0 ? 3 : 2;
  const int von = zufall::ganz(anzahl);
  const int nach = zufall::ganz(anzahl);
  if (von == nach || std::abs(von - nach) > abstand_max) return std::nullopt;
  const double wert = familie == 0
                          ? o.a * flaechen_faktor[von] / flaechen_faktor[nach]
                          : o.a * volumen_faktor[von] / volumen_faktor[nach];
  const char* einheit_von = familie == 0 ? flaechen_einheit[von] : volumen_einheit[von];
  const char* einheit_nach = familie == 0 ? flaechen_einheit[nach] : volumen_einheit[nach];
  return ganzzahl_aufgabe(
      z(o.a) + " " + einheit_von + " in " + einheit_nach + " ergibt ", wert);
}

// The task shows the unreduced fraction (smaller part on top); the answer is reduced.
std::optional<TAufgabe> kuerzen_regel(operanden& o) {
  for (int versuch = 0; versuch < versuche_max; ++versuch) {
    // On the first try p and q are the fraction range's draws; after that they come from 0..39,
    // with 0 replaced by 2 or 6. After a failure, `aufgabe_erzeugen` also raises the draw bound to
    // 40.
    const int g = ggt(o.p, o.q);
    if (g > 1 && o.p != o.q) {
      // Swapping before the division keeps the smaller number on top, in both the lines and in
      // `wert` / `nenner`.
      if (o.p > o.q) std::swap(o.p, o.q);
      TAufgabe t;
      t.wert = o.p / g;
      t.nenner = o.q / g;
      t.zeile_oben = " " + z(o.p);
      t.zeile_mitte = "----- = ";
      t.zeile_unten = " " + z(o.q);
      t.zeile_einzeilig = "(" + z(o.p) + "/" + z(o.q) + ") = ";
      return t;
    }
    o.p = zufall::ganz(40);
    if (o.p == 0) o.p = 2;
    o.q = zufall::ganz(40);
    if (o.q == 0) o.q = 6;
  }
  return std::nullopt;
}

// L-[M-(u+t)]+e with a value above 0.
TAufgabe klammer_form_plus(const platz_rahmen& pr) {
  const int h_gross = pr.h_gross, h = pr.h;
  for (;;) {
    // A draw below h is lifted by h, so L always lies between h and H; e.g. range 1 gives L in
    // 10..20.
    int l = zufall::ganz(h_gross) + 1;
    if (l < h) l += h;
    int m = zufall::ganz(l) + 1;
    // M comes from 1..L; a draw below L / 4 becomes 4L, which lies above L.
    if (m < l / 4) m = 4 * l;
    const int k = m / 2;  // may be 0: ganz(0) is 0
    int u = 0, t = 0;
    bool gefunden = false;
    // u and t come from 1..M/2 and are halved once if their sum exceeds M. After 20 draws without
    // u + t < M, the fixed 19-[15-(5+6)] is used.
    for (int versuch = 0; versuch < 20 && !gefunden; ++versuch) {
      u = zufall::ganz(k) + 1;
      t = zufall::ganz(k) + 1;
      if (u + t > m) {
        u /= 2;
        t /= 2;
      }
      gefunden = u + t < m;
    }
    if (!gefunden) {
      l = 19;
      m = 15;
      u = 5;
      t = 6;
    }
    const int e = zufall::ganz(h_gross) + 1;
    const int wert = l - (m - (u + t)) + e;
    // e.g. 19-[15-(5+6)]+e has the value 15 + e. Otherwise, a value of 0 or less restarts with all
    // new numbers.
    if (wert > 0)
      return ganzzahl_aufgabe(
          z(l) + "-[" + z(m) + "-(" + z(u) + "+" + z(t) + ")]+" + z(e) + " = ", wert);
  }
}

// L-[M-(u-t)-(e+f)] with a value above 0; each piece of the line is cut to 10.
TAufgabe klammer_form_minus(const platz_rahmen& pr) {
  const int h_gross = pr.h_gross, h = pr.h;
  for (;;) {
    int m = 0, u = 0, t = 0, e = 0, f = 0;
    bool gefunden = false;
    for (int durchgang = 0; durchgang < 30 && !gefunden; ++durchgang) {
      // Lifted the same way as L in the plus form, so M lies between h and H.
      m = zufall::ganz(h_gross) + 1;
      if (m < h) m += h;
      bool ef = false;
      for (int versuch = 0; versuch < 30 && !ef; ++versuch) {
        f = zufall::ganz(h_gross) + 1;
        e = zufall::ganz(h_gross) + 1;
        // e + f must stay below H, with 10 + 5 as the fallback after 30 draws.
        ef = e + f < h_gross;
      }
      if (!ef) {
        e = 10;
        f = 5;
      }
      bool ut = false;
      for (int versuch = 0; versuch < 30 && !ut; ++versuch) {
        u = zufall::ganz(h_gross) + 1;
        t = zufall::ganz(h_gross) + 1;
        // u - t must be positive, with 18 - 2 as the fallback.
        ut = u - t > 0;
      }
      if (!ut) {
        u = 18;
        t = 2;
      }
      // Up to 30 rounds look for a positive inner value m - (u-t) - (e+f). Otherwise the fixed set
      // gives 17 - 12 - 14 = -9.
      gefunden = (u - t) - (e + f) < m;
    }
    if (!gefunden) {
      m = 17;
      u = 16;
      t = 4;
      e = 11;
      f = 3;
    }
    const int innen = m - (u - t) - (e + f);
    // innen <= H - 3, so L = H always ends this loop.
    int l = 0;
    // L is redrawn from 1..H until it exceeds the inner value, which makes `wert` positive.
    do l = zufall::ganz(h_gross) + 1;
    while (!(l > innen));
    const int wert = l - innen;
    if (wert > 0) {
      const std::string zeile = abschneiden(z(l) + "-[", 10) + abschneiden(z(m) + "-(", 10) +
                                abschneiden(z(u) + "-" + z(t) + ")-(", 10) +
                                abschneiden(z(e) + "+" + z(f) + ")]", 10) + " = ";
      return ganzzahl_aufgabe(zeile, wert);
    }
  }
}

TAufgabe klammer_regel(const platz_rahmen& pr) {
  // Picks one of the two bracket forms by a draw of 0 or 1; neither form returns empty.
  return zufall::ganz(2) == 0 ? klammer_form_plus(pr) : klammer_form_minus(pr);
}

// a*x+b=c or a*x-b=c with a whole x; draws anew until one fits.
TAufgabe lingleich_regel(const platz_rahmen& pr) {
  // The form is fixed for the call. Every retry draws new operands with bound 0, which only the
  // fraction range would read, and the fraction range never reaches this rule.
  const int form = zufall::ganz(2);
  for (;;) {
    operanden o = operanden_ziehen(pr, 0);
    o.b = std::abs(o.b);
    if (o.a == 0) continue;  // no x solves it; never divide by zero
    const int rechts = form == 0 ? o.c - o.b : o.c + o.b;
    // x = (c - b) / a for a*x+b=c and (c + b) / a for a*x-b=c; e.g. a = 3, b = 4, c = 19 gives
    // "3*x+4=19; x=" with the answer 5.
    if (rechts % o.a != 0) continue;
    const std::string zeichen = form == 0 ? "*x+" : "*x-";
    return ganzzahl_aufgabe(z(o.a) + zeichen + z(o.b) + "=" + z(o.c) + "; x=", rechts / o.a);
  }
}

void zeilen_begrenzen(TAufgabe& t) {
  // Cuts each of the four lines of a finished task to `aufgabenzeile_max` bytes.
  for (std::string* zeile : {&t.zeile_oben, &t.zeile_mitte, &t.zeile_unten, &t.zeile_einzeilig})
    if (zeile->size() > aufgabenzeile_max) zeile->resize(aufgabenzeile_max);
}

}  // namespace

const sportart_eintrag& sportart_daten(int code) {
  // A code outside 1..`sportart_anzahl` throws `std::invalid_argument` rather than indexing the
  // table.
  if (code < 1 || code > sportart_anzahl)
    throw std::invalid_argument("sportart_daten: code " + std::to_string(code));
  return sportarten[code - 1];
}

const sportplatz_eintrag& sportplatz_daten(int code) {
  if (code < 1 || code > sportplatz_anzahl)
    throw std::invalid_argument("sportplatz_daten: code " + std::to_string(code));
  return sportplaetze[code - 1];
}

int schalter_zu_sportart(int index) {
  if (index < 0 || index >= sportart_anzahl)
    throw std::invalid_argument("schalter_zu_sportart: index " + std::to_string(index));
  // Maps a zero-based button index to a kind code through `schalter_reihenfolge`;
  // `sportart_zu_schalter` reverses this by a linear search and throws on a code that is not
  // listed.
  return schalter_reihenfolge[index];
}

int sportart_zu_schalter(int code) {
  for (int i = 0; i < sportart_anzahl; ++i)
    if (schalter_reihenfolge[i] == code) return i;
  throw std::invalid_argument("sportart_zu_schalter: code " + std::to_string(code));
}

bool kombination_erlaubt(int sportplatz, int art) {
  if (sportplatz < 1 || sportplatz > sportplatz_anzahl) return false;
  if (art < 1 || art > sportart_anzahl) return false;
  // The fraction range takes only the four basic kinds and `kuerzen`. Elsewhere `kuerzen` is
  // refused, `klammer` needs range 1..3 and the unit kinds need 1..4; e.g. (5, einheit) is false
  // and (2, klammer) is true.
  if (sportplatz == bruch_platz)
    return art == sportart::plus || art == sportart::minus || art == sportart::mal ||
           art == sportart::div || art == sportart::kuerzen;
  switch (art) {
    case sportart::kuerzen:
      return false;
    case sportart::klammer:
      return sportplatz <= 3;
    case sportart::einheit:
    case sportart::flaechen:
      return sportplatz <= 4;
    default:
      return true;
  }
}

erzeugte_aufgabe aufgabe_erzeugen(int sportplatz, int art) {
  // einheit on the fraction range, say, would read operands that range never draws.
  if (!kombination_erlaubt(sportplatz, art))
    throw std::invalid_argument("aufgabe_erzeugen: range " + std::to_string(sportplatz) +
                                " does not take kind " + std::to_string(art));
  const sportplatz_eintrag& platz = sportplaetze[sportplatz - 1];
  // h is H / 2 truncated; e.g. range 3 gives N = 0, H = 100, h = 50.
  const platz_rahmen pr{sportplatz, platz.unten, platz.oben, platz.oben / 2};
  // Starts at the range's upper bound, which is 10 on the fraction range.
  int bruch_schranke = platz.oben;
  for (;;) {
    operanden o = operanden_ziehen(pr, bruch_schranke);
    std::optional<TAufgabe> t;
    // Basic kinds on the fraction range always produce a task, so no rule or retry is needed.
    if (sportplatz == bruch_platz && art != sportart::kuerzen) {
      t = bruch_aufgabe(art, o);
    } else {
      switch (art) {
        case sportart::plus: t = plus_regel(pr, o); break;
        case sportart::minus: t = minus_regel(pr, o); break;
        case sportart::mal: t = mal_regel(pr, o); break;
        case sportart::div: t = div_regel(pr, o); break;
        case sportart::prozent: t = prozent_regel(o); break;
        case sportart::einheit: t = einheit_regel(o); break;
        case sportart::kuerzen: t = kuerzen_regel(o); break;
        case sportart::klammer: t = klammer_regel(pr); break;
        case sportart::flaechen: t = flaechen_regel(o); break;
        case sportart::lingleich: t = lingleich_regel(pr); break;
      }
    }
    // An empty result repeats the loop with fresh operands; `klammer` and `lingleich` always
    // return a task.
    if (t) {
      zeilen_begrenzen(*t);
      return {std::move(*t), sportarten[art - 1].farbe};
    }
    // kuerzen finds its fractions more easily among larger numbers.
    if (art == sportart::kuerzen) bruch_schranke = 40;
  }
}

}  // namespace trainer
