// The compiler and the loop of compiled terms.
//
// The machine keeps the current value in one variable (the accumulator) and the pending
// left operands on a stack. A binary node with a leaf (X or a folded constant) on one side
// needs no stack entry: the leaf is the instruction's operand. Of two operands that both
// need the stack, the one that needs more runs first (its partner waits on the stack),
// which keeps the depth at most log2 of the number of leaves. All node routines are pure,
// so the order in which the operands are computed changes neither value nor error sum;
// each operator is still applied as left op right.
#include "common/kern/term_programm.h"

#include <algorithm>
#include <cassert>
#include <cmath>

#include "common/kern/schnelle_funktionen.h"
#include "common/kern/term_intern.h"

namespace {

// Every instruction, in the order of their codes. acc is the accumulator, K the
// instruction's constant, pop the top of the stack.
#define TERM_BEFEHLE(X)                                                                    \
  X(ende)                                                                                  \
  X(lade_k)     /* acc = K */                                                              \
  X(lade_x)     /* acc = X */                                                              \
  X(schiebe_k)  /* push acc; acc = K */                                                    \
  X(schiebe_x)  /* push acc; acc = X */                                                    \
  X(schiebe)    /* push acc */                                                             \
  /* acc = acc op K, acc op X, K op acc, X op acc, pop op acc, acc op pop */               \
  X(plus_k) X(plus_x) X(k_plus) X(x_plus) X(s_plus) X(plus_s)                              \
  X(minus_k) X(minus_x) X(k_minus) X(x_minus) X(s_minus) X(minus_s)                        \
  X(mal_k) X(mal_x) X(k_mal) X(x_mal) X(s_mal) X(mal_s)                                    \
  X(durch_k) X(durch_x) X(k_durch) X(x_durch) X(s_durch) X(durch_s)                        \
  X(hoch_k) X(hoch_x) X(k_hoch) X(x_hoch) X(s_hoch) X(hoch_s)                              \
  X(s_binomial) X(binomial_s)                                                              \
  X(k_hoch_positiv)       /* acc = K^acc for K > 0, which cannot fail */                   \
  /* acc = acc op (X o K) and (X o K) op acc, o one of + - * / in the instruction's art */ \
  X(plus_xk) X(minus_xk) X(mal_xk) X(durch_xk)                                             \
  X(xk_plus) X(xk_minus) X(xk_mal) X(xk_durch)                                             \
  /* acc = X^2, X^3, X^4, and the same after pushing acc */                                \
  X(x_quadrat) X(x_kubik) X(x_hoch_vier)                                                   \
  X(schiebe_x_quadrat) X(schiebe_x_kubik) X(schiebe_x_hoch_vier)                           \
  X(x_op_k_plus) X(x_op_k_minus) X(x_op_k_mal) X(x_op_k_durch)  /* acc = X op K */         \
  /* push acc; acc = X op K */                                                             \
  X(schiebe_x_op_k_plus) X(schiebe_x_op_k_minus) X(schiebe_x_op_k_mal)                     \
  X(schiebe_x_op_k_durch)                                                                  \
  X(quadrat)              /* acc = acc^2 */                                                \
  X(kubik)                /* acc = acc^3 */                                                \
  X(hoch_vier)            /* acc = acc^4 */                                                \
  X(ganz_hoch)            /* acc = acc^n, whole n with 0 < n <= 64 */                      \
  X(ganz_hoch_negativ)    /* acc = acc^-n */                                               \
  X(halbe_hoch)           /* acc = acc^(n + 1/2), or acc^-(n + 1/2) when art is 1 */       \
  X(vorzeichen)           /* acc = -acc */                                                 \
  X(funktion)             /* acc = f(acc) */                                               \
  /* The instructions with K once more, for a K that a double holds exactly (whole */       \
  /* numbers and most typed constants): the x87 takes a double straight from memory into */ \
  /* the operation, where an 80-bit constant needs a slow load of its own. */               \
  X(lade_kd) X(schiebe_kd)                                                                 \
  X(plus_kd) X(minus_kd) X(mal_kd) X(durch_kd)                                             \
  X(kd_plus) X(kd_minus) X(kd_mal) X(kd_durch)                                             \
  X(x_op_kd_plus) X(x_op_kd_minus) X(x_op_kd_mal) X(x_op_kd_durch)                         \
  X(schiebe_x_op_kd_plus) X(schiebe_x_op_kd_minus) X(schiebe_x_op_kd_mal)                  \
  X(schiebe_x_op_kd_durch)                                                                 \
  X(plus_xkd) X(minus_xkd) X(mal_xkd) X(durch_xkd)                                         \
  X(xkd_plus) X(xkd_minus) X(xkd_mal) X(xkd_durch)

enum : std::uint8_t {
#define TERM_BEFEHL_CODE(name) b_##name,
  TERM_BEFEHLE(TERM_BEFEHL_CODE)
#undef TERM_BEFEHL_CODE
};

// The code of "acc op K" for an operator; the other five forms follow in the order above.
std::uint8_t grundform(unsigned char art) {
  switch (art) {
    case art_plus: return b_plus_k;
    case art_minus: return b_minus_k;
    case art_mal: return b_mal_k;
    case art_durch: return b_durch_k;
    default: return b_hoch_k;
  }
}
constexpr std::uint8_t versatz_op_x = 1, versatz_k_op = 2, versatz_x_op = 3, versatz_s_op = 4,
                       versatz_op_s = 5;

// The code of "acc op (X o K)", or of "(X o K) op acc" when `links`.
std::uint8_t mit_xk(unsigned char op, bool links) {
  const std::uint8_t grund = op == art_plus    ? b_plus_xk
                             : op == art_minus ? b_minus_xk
                             : op == art_mal   ? b_mal_xk
                                               : b_durch_xk;
  return static_cast<std::uint8_t>(links ? grund - b_plus_xk + b_xk_plus : grund);
}

// The chains give what potenz_ganzzahlig gives: the squares make the sign of the base
// vanish, an odd power keeps it (rounding is symmetric), and 0 to any power is +0.
inline long double kubik(long double a) { return a == 0 ? 0 : a * (a * a); }
inline long double hoch_vier(long double a) {
  const long double q = a * a;
  return q * q;
}

// X o K for the operator code o of an ..._xk instruction (for ^, K is 2, 3 or 4).
inline long double x_mit_k(unsigned char o, long double x, long double k) {
  switch (o) {
    case art_plus: return x + k;
    case art_minus: return x - k;
    case art_mal: return x * k;
    case art_durch: return x / k;
    default: return k == 2 ? x * x : k == 3 ? kubik(x) : hoch_vier(x);
  }
}

// A folded constant: its value in radians and in degrees.
struct Konstante {
  long double bogen = 0;
  long double grad = 0;
};

class Uebersetzer {
 public:
  explicit Uebersetzer(term_programm& p) : p_(p) {}

  void uebersetzen(const TKnoten* k) {
    erzeugen(k);
    befehl(b_ende);
  }

 private:
  term_programm& p_;
  int hoehe_ = 0;

  static bool ohne_x(const TKnoten* k) {
    if (!k) return true;
    if (k->art == art_x) return false;
    return ohne_x(k->links) && ohne_x(k->rechts);
  }

  // A leaf is an operand the instructions take directly: X or a subtree without X.
  static bool blatt(const TKnoten* k) { return (k && k->art == art_x) || ohne_x(k); }

  static bool rechnet(unsigned char art) {
    return art == art_plus || art == art_minus || art == art_mal || art == art_durch ||
           art == art_hoch || art == art_binomial;
  }

  // X o K (o one of + - * /), K o X for the commutative + and *, or X^2, X^3, X^4: an
  // operand that the instructions ..._xk compute in place, with no stack entry. Gives o
  // and the K node.
  static bool x_mit_konstante(const TKnoten* k, unsigned char& art, const TKnoten*& konst) {
    if (k && k->art == art_hoch && k->links && k->links->art == art_x && k->rechts &&
        k->rechts->art == art_zahl &&
        (k->rechts->wert == 2 || k->rechts->wert == 3 || k->rechts->wert == 4)) {
      art = art_hoch;
      konst = k->rechts;
      return true;
    }
    if (!k || !(k->art == art_plus || k->art == art_minus || k->art == art_mal ||
                k->art == art_durch))
      return false;
    const bool links_x = k->links && k->links->art == art_x;
    const bool rechts_x = k->rechts && k->rechts->art == art_x;
    art = k->art;
    if (links_x && !rechts_x && ohne_x(k->rechts)) {
      konst = k->rechts;
      return true;
    }
    if (rechts_x && !links_x && ohne_x(k->links) && (art == art_plus || art == art_mal)) {
      konst = k->links;
      return true;
    }
    return false;
  }

  // Stack entries a subtree needs (its Sethi-Ullman number).
  static int bedarf(const TKnoten* k) {
    if (blatt(k)) return 0;
    if (!rechnet(k->art)) return bedarf(k->links);
    const bool binomial = k->art == art_binomial;
    if (!binomial && blatt(k->rechts)) return bedarf(k->links);
    if (!binomial && blatt(k->links)) return bedarf(k->rechts);
    unsigned char art = 0;
    const TKnoten* konst = nullptr;
    if (k->art != art_hoch && !binomial) {
      if (x_mit_konstante(k->rechts, art, konst)) return bedarf(k->links);
      if (x_mit_konstante(k->links, art, konst)) return bedarf(k->rechts);
    }
    const int l = bedarf(k->links), r = bedarf(k->rechts);
    return l == r ? l + 1 : std::max(l, r);
  }

  void befehl(std::uint8_t code, Konstante k = {}, unsigned char art = 0,
              std::uint16_t n = 0) {
    term_befehl b;
    b.code = code;
    b.art = art;
    b.n = n;
    b.k = k.bogen;
    p_.befehle[0].push_back(b);
    b.k = k.grad;
    p_.befehle[1].push_back(b);
  }

  void schieben() {
    befehl(b_schiebe);
    p_.tiefe = std::max(p_.tiefe, ++hoehe_);
  }

  void nehmen() { --hoehe_; }

  // Folds a subtree without X into a constant: its value and weight in both modes.
  Konstante konstante(const TKnoten* k) {
    if (!k) {
      // A missing operand, which no parser makes, is NaN without weight, as in the tree.
      return {NAN, NAN};
    }
    Konstante c;
    for (int grad = 0; grad < 2; ++grad) {
      bogenmass_sicherung modus(grad == 0);
      long double wert = 0;
      int gewicht = 0;
      baum_auswerten(k, wert, gewicht, 0);
      (grad ? c.grad : c.bogen) = wert;
      p_.grundgewicht[grad] += gewicht;
    }
    return c;
  }

  // Loads a leaf into the accumulator.
  void blatt_laden(const TKnoten* k) {
    if (k && k->art == art_x)
      befehl(b_lade_x);
    else
      befehl(b_lade_k, konstante(k));
  }

  // An operand for the form "op leaf": X or a constant.
  void mit_blatt(std::uint8_t form_k, const TKnoten* blatt_knoten) {
    if (blatt_knoten && blatt_knoten->art == art_x)
      befehl(static_cast<std::uint8_t>(form_k + versatz_op_x));
    else
      befehl(form_k, konstante(blatt_knoten));
  }

  void erzeugen(const TKnoten* k) {
    if (blatt(k)) {
      blatt_laden(k);
      return;
    }
    if (k->art == art_vorzeichen) {
      erzeugen(k->links);
      befehl(b_vorzeichen);
      return;
    }
    if (!rechnet(k->art)) {
      erzeugen(k->links);
      befehl(b_funktion, {}, k->art);
      return;
    }
    if (k->art == art_hoch && ohne_x(k->rechts) && (ganze_hochzahl(k) || halbe_hochzahl(k)))
      return;
    if (k->art == art_hoch && ohne_x(k->links) && konstante_basis(k)) return;
    if (k->art != art_binomial) {
      const std::uint8_t form = grundform(k->art);
      if (blatt(k->rechts)) {
        erzeugen(k->links);
        mit_blatt(form, k->rechts);
        return;
      }
      if (blatt(k->links)) {
        erzeugen(k->rechts);
        // K op acc / X op acc
        if (k->links && k->links->art == art_x) {
          befehl(static_cast<std::uint8_t>(form + versatz_x_op));
          return;
        }
        befehl(static_cast<std::uint8_t>(form + versatz_k_op), konstante(k->links));
        return;
      }
      unsigned char innen = 0;
      const TKnoten* konst = nullptr;
      if (k->art != art_hoch && x_mit_konstante(k->rechts, innen, konst)) {
        erzeugen(k->links);
        befehl(mit_xk(k->art, false), konstante(konst), innen);
        return;
      }
      if (k->art != art_hoch && x_mit_konstante(k->links, innen, konst)) {
        erzeugen(k->rechts);
        befehl(mit_xk(k->art, true), konstante(konst), innen);
        return;
      }
    }
    const std::uint8_t s_op =
        k->art == art_binomial ? static_cast<std::uint8_t>(b_s_binomial)
                               : static_cast<std::uint8_t>(grundform(k->art) + versatz_s_op);
    if (bedarf(k->rechts) > bedarf(k->links)) {
      erzeugen(k->rechts);
      schieben();
      erzeugen(k->links);
      nehmen();
      befehl(static_cast<std::uint8_t>(s_op + versatz_op_s - versatz_s_op));  // acc op pop
    } else {
      erzeugen(k->links);
      schieben();
      erzeugen(k->rechts);
      nehmen();
      befehl(s_op);  // pop op acc
    }
  }

  // K^y with a constant K > 0 cannot fail: it skips the tests of the general power.
  // False for other bases.
  bool konstante_basis(const TKnoten* k) {
    const int gewicht[2] = {p_.grundgewicht[0], p_.grundgewicht[1]};
    const Konstante c = konstante(k->links);
    if (!(c.bogen > 0 && c.grad > 0)) {
      p_.grundgewicht[0] = gewicht[0];
      p_.grundgewicht[1] = gewicht[1];
      return false;
    }
    erzeugen(k->rechts);
    befehl(b_k_hoch_positiv, c);
    // log2 K stays the same: computed here once
    for (int grad = 0; grad < 2; ++grad) {
      long double hoch = 0, tief = 0;
      log2_genau(grad ? c.grad : c.bogen, hoch, tief);
      p_.befehle[grad].back().k2 = hoch;
      p_.befehle[grad].back().k3 = tief;
    }
    return true;
  }

  // a^n for a whole constant n: a chain of multiplications instead of the general power.
  // False when n is not whole, depends on the angle mode or is too large.
  bool ganze_hochzahl(const TKnoten* k) {
    const int gewicht[2] = {p_.grundgewicht[0], p_.grundgewicht[1]};
    const Konstante c = konstante(k->rechts);
    const long double n = c.bogen;
    if (!(c.bogen == c.grad && truncl(n) == n && fabsl(n) <= 64)) {
      // Not for us: forget the weights again, the general form folds the exponent afresh.
      p_.grundgewicht[0] = gewicht[0];
      p_.grundgewicht[1] = gewicht[1];
      return false;
    }
    erzeugen(k->links);
    if (n == 0) {
      // a^0 is 1 whatever a is; a is still computed for its error weights.
      befehl(b_lade_k, {1, 1});
    } else if (n == 2) {
      befehl(b_quadrat);
    } else if (n == 3) {
      befehl(b_kubik);
    } else if (n == 4) {
      befehl(b_hoch_vier);
    } else {
      befehl(n > 0 ? b_ganz_hoch : b_ganz_hoch_negativ, {}, 0,
             static_cast<std::uint16_t>(fabsl(n)));
    }
    return true;
  }

  // a^(n + 1/2) or a^-(n + 1/2) for a constant half-whole exponent below 64 in magnitude:
  // the square root and the whole power of potenz_gebrochen, without finding n each time.
  // False for other exponents.
  bool halbe_hochzahl(const TKnoten* k) {
    const int gewicht[2] = {p_.grundgewicht[0], p_.grundgewicht[1]};
    const Konstante c = konstante(k->rechts);
    const long double y = c.bogen;
    if (!(c.bogen == c.grad && !ist_ganz(y) && fabsl(y) < 64 && ist_ganz(y + y))) {
      p_.grundgewicht[0] = gewicht[0];
      p_.grundgewicht[1] = gewicht[1];
      return false;
    }
    erzeugen(k->links);
    befehl(b_halbe_hoch, {}, y < 0 ? 1 : 0,
           static_cast<std::uint16_t>(ganzzahl_schnell(fabsl(y + y)) / 2));
    return true;
  }
};

// The arithmetic "X op K" for an "acc op K" code, or 0.
std::uint8_t x_op_k(std::uint8_t code) {
  switch (code) {
    case b_plus_k: return b_x_op_k_plus;
    case b_minus_k: return b_x_op_k_minus;
    case b_mal_k: return b_x_op_k_mal;
    case b_durch_k: return b_x_op_k_durch;
    default: return 0;
  }
}

// Merges the frequent pairs into one instruction each: "push" with the load that follows
// it, and loading X with an arithmetic on a constant (X+1 in a bracket) or with a small
// power.
void zusammenfassen(std::vector<term_befehl>& befehle) {
  std::vector<term_befehl> neu;
  neu.reserve(befehle.size());
  for (std::size_t i = 0; i < befehle.size(); ++i) {
    term_befehl b = befehle[i];
    const term_befehl* folgender = i + 1 < befehle.size() ? &befehle[i + 1] : nullptr;
    if (b.code == b_schiebe && folgender &&
        (folgender->code == b_lade_k || folgender->code == b_lade_x)) {
      b = *folgender;
      b.code = b.code == b_lade_k ? b_schiebe_k : b_schiebe_x;
      ++i;
      folgender = i + 1 < befehle.size() ? &befehle[i + 1] : nullptr;
    }
    if ((b.code == b_lade_x || b.code == b_schiebe_x) && folgender &&
        (folgender->code == b_quadrat || folgender->code == b_kubik ||
         folgender->code == b_hoch_vier)) {
      const auto stufe = static_cast<std::uint8_t>(folgender->code - b_quadrat);
      b.code = static_cast<std::uint8_t>(
          (b.code == b_lade_x ? b_x_quadrat : b_schiebe_x_quadrat) + stufe);
      ++i;
    } else if ((b.code == b_lade_x || b.code == b_schiebe_x) && folgender &&
               x_op_k(folgender->code)) {
      const std::uint8_t op = x_op_k(folgender->code);
      const bool schieben = b.code == b_schiebe_x;
      b = *folgender;
      b.code = schieben ? static_cast<std::uint8_t>(op - b_x_op_k_plus + b_schiebe_x_op_k_plus)
                        : op;
      ++i;
    }
    neu.push_back(b);
  }
  neu.shrink_to_fit();
  befehle.swap(neu);
}

// The double form of an instruction that takes K, or 0 for the others.
std::uint8_t mit_double(std::uint8_t code) {
  switch (code) {
    case b_lade_k: return b_lade_kd;
    case b_schiebe_k: return b_schiebe_kd;
#define TERM_DOUBLE_FORM(name)                                 \
  case b_##name##_k: return b_##name##_kd;                     \
  case b_k_##name: return b_kd_##name;                         \
  case b_x_op_k_##name: return b_x_op_kd_##name;               \
  case b_schiebe_x_op_k_##name: return b_schiebe_x_op_kd_##name; \
  case b_##name##_xk: return b_##name##_xkd;                   \
  case b_xk_##name: return b_xkd_##name;
      TERM_DOUBLE_FORM(plus)
      TERM_DOUBLE_FORM(minus)
      TERM_DOUBLE_FORM(mal)
      TERM_DOUBLE_FORM(durch)
#undef TERM_DOUBLE_FORM
    default: return 0;
  }
}

// Gives every instruction whose K a double holds exactly (NaN never passes the test) its
// double form: converting the double back gives K bit for bit, so nothing changes but
// the load.
void doubles_einsetzen(std::vector<term_befehl>& befehle) {
  for (term_befehl& b : befehle) {
    const std::uint8_t d = mit_double(b.code);
    const double k = static_cast<double>(b.k);
    if (d == 0 || static_cast<long double>(k) != b.k) continue;
    b.code = d;
    b.kd = k;
  }
}

// acc^n for whole n with 0 < n <= 64, step for step as potenz_ganzzahlig: 0 stays 0
// (also for negative powers), the magnitude by repeated squaring, the sign of odd powers.
inline long double ganz_hoch(long double a, unsigned n, bool negativ) {
  if (a == 0) return 0;
  const long double p = ganze_potenz_klein(fabsl(a), n, negativ);
  return a < 0 && (n & 1u) ? -p : p;
}

// The loop for N values of X at once (lanes): each instruction is decoded once and
// applied to every lane, so the cost of the dispatch spreads over the lanes. With N = 1
// GCC turns the one-lane arrays into plain variables and keeps the accumulator in an x87
// register across the switch. Every lane computes exactly what a single evaluation does.
// X comes as a long double, or as a double where the caller's values are doubles (a
// sum's whole indices): the x87 reads a double straight into the operation.
template <int N, typename Zahl>
void ausfuehren(const term_programm& programm, const Zahl* x, int anzahl,
                long double* ergebnis, int* fehlersumme) {
  const int n = N == 1 ? 1 : anzahl;
  const bool grad = !bogenmass;
  // A block works in the caller's arrays, which saves copying the results; one lane in
  // local variables, which GCC keeps in registers. Every program starts with a load, so
  // the accumulators need no start value.
  long double acc_lokal[N];
  int summe_lokal[N];
  long double* const acc = N == 1 ? acc_lokal : ergebnis;
  int* const summe = N == 1 ? summe_lokal : fehlersumme;
  for (int i = 0; i < n; ++i) summe[i] = programm.grundgewicht[grad];
  long double stapel[programm_stapel_groesse][N];
  int hoehe = 0;
  const term_befehl* b = programm.befehle[grad].data();

  // f(i) for every lane
  auto jede = [n](auto f) {
    for (int i = 0; i < n; ++i) f(i);
  };
  auto schieben = [&] {
    assert(hoehe < programm.tiefe);
    jede([&](int i) { stapel[hoehe][i] = acc[i]; });
    ++hoehe;
  };
  auto nehmen = [&]() -> const long double* {
    assert(hoehe > 0);
    return stapel[--hoehe];
  };
  // A node routine that may add a weight, as a single evaluation calls it.
  auto mit_lauf = [&](int i, auto routine) {
    term_intern::Lauf l{x[i], summe[i], grad};
    acc[i] = routine(l);
    summe[i] = l.summe;
  };

  for (;; ++b) {
    switch (b->code) {
      case b_ende:
        assert(hoehe == 0);
        if (N == 1) {
          ergebnis[0] = acc[0];
          fehlersumme[0] = summe[0];
        }
        return;
      case b_lade_k: jede([&](int i) { acc[i] = b->k; }); break;
      case b_lade_x: jede([&](int i) { acc[i] = x[i]; }); break;
      case b_schiebe_k: schieben(); jede([&](int i) { acc[i] = b->k; }); break;
      case b_schiebe_x: schieben(); jede([&](int i) { acc[i] = x[i]; }); break;
      case b_schiebe: schieben(); break;

      case b_lade_kd: jede([&](int i) { acc[i] = b->kd; }); break;
      case b_schiebe_kd: schieben(); jede([&](int i) { acc[i] = b->kd; }); break;

#define TERM_ARITHMETIK(name, op)                                                  \
  case b_##name##_x: jede([&](int i) { acc[i] = acc[i] op x[i]; }); break;          \
  case b_x_##name: jede([&](int i) { acc[i] = x[i] op acc[i]; }); break;            \
  case b_s_##name: {                                                                \
    const long double* s = nehmen();                                                \
    jede([&](int i) { acc[i] = s[i] op acc[i]; });                                  \
    break;                                                                          \
  }                                                                                 \
  case b_##name##_s: {                                                              \
    const long double* s = nehmen();                                                \
    jede([&](int i) { acc[i] = acc[i] op s[i]; });                                  \
    break;                                                                          \
  }                                                                                 \
  TERM_ARITHMETIK_MIT_K(name, op, k, b->k)                                       \
  TERM_ARITHMETIK_MIT_K(name, op, kd, static_cast<long double>(b->kd))
// The forms with K; `kk` is the name part (k or kd), `K` the operand.
#define TERM_ARITHMETIK_MIT_K(name, op, kk, K)                                 \
  case b_##name##_##kk: jede([&](int i) { acc[i] = acc[i] op K; }); break;          \
  case b_##kk##_##name: jede([&](int i) { acc[i] = K op acc[i]; }); break;          \
  case b_x_op_##kk##_##name: jede([&](int i) { acc[i] = x[i] op K; }); break;       \
  case b_schiebe_x_op_##kk##_##name:                                                \
    schieben();                                                                     \
    jede([&](int i) { acc[i] = x[i] op K; });                                       \
    break;                                                                          \
  case b_##name##_x##kk:                                                           \
    jede([&](int i) { acc[i] = acc[i] op x_mit_k(b->art, x[i], K); });              \
    break;                                                                          \
  case b_x##kk##_##name:                                                           \
    jede([&](int i) { acc[i] = x_mit_k(b->art, x[i], K) op acc[i]; });              \
    break;
      TERM_ARITHMETIK(plus, +)
      TERM_ARITHMETIK(minus, -)
      TERM_ARITHMETIK(mal, *)
      TERM_ARITHMETIK(durch, /)
#undef TERM_ARITHMETIK_MIT_K
#undef TERM_ARITHMETIK

      case b_hoch_k:
        jede([&](int i) {
          mit_lauf(i, [&](auto& l) { return term_intern::potenz_auswerten(acc[i], b->k, l); });
        });
        break;
      case b_hoch_x:
        jede([&](int i) {
          mit_lauf(i, [&](auto& l) { return term_intern::potenz_auswerten(acc[i], x[i], l); });
        });
        break;
      case b_k_hoch:
        jede([&](int i) {
          mit_lauf(i, [&](auto& l) { return term_intern::potenz_auswerten(b->k, acc[i], l); });
        });
        break;
      case b_x_hoch:
        jede([&](int i) {
          mit_lauf(i, [&](auto& l) { return term_intern::potenz_auswerten(x[i], acc[i], l); });
        });
        break;
      // pop op acc and acc op pop for the routines that may add a weight
#define TERM_ROUTINE_MIT_STAPEL(s_op, op_s, routine)                                      \
  case s_op: {                                                                         \
    const long double* s = nehmen();                                                   \
    jede([&](int i) { mit_lauf(i, [&](auto& l) { return routine(s[i], acc[i], l); }); }); \
    break;                                                                             \
  }                                                                                    \
  case op_s: {                                                                         \
    const long double* s = nehmen();                                                   \
    jede([&](int i) { mit_lauf(i, [&](auto& l) { return routine(acc[i], s[i], l); }); }); \
    break;                                                                             \
  }
      TERM_ROUTINE_MIT_STAPEL(b_s_hoch, b_hoch_s, term_intern::potenz_auswerten)
      TERM_ROUTINE_MIT_STAPEL(b_s_binomial, b_binomial_s, term_intern::binomial_auswerten)
#undef TERM_ROUTINE_MIT_STAPEL
      // potenz_wert's steps for a base above 0: no failure is possible.
      case b_k_hoch_positiv:
        jede([&](int i) {
          acc[i] = ist_ganz(acc[i]) ? potenz_ganzzahlig(b->k, acc[i])
                                    : potenz_gebrochen(b->k, acc[i], b->k2, b->k3);
        });
        break;

      case b_quadrat: jede([&](int i) { acc[i] = acc[i] * acc[i]; }); break;
      case b_kubik: jede([&](int i) { acc[i] = kubik(acc[i]); }); break;
      case b_hoch_vier: jede([&](int i) { acc[i] = hoch_vier(acc[i]); }); break;
      case b_x_quadrat: jede([&](int i) { acc[i] = x[i] * x[i]; }); break;
      case b_x_kubik: jede([&](int i) { acc[i] = kubik(x[i]); }); break;
      case b_x_hoch_vier: jede([&](int i) { acc[i] = hoch_vier(x[i]); }); break;
      case b_schiebe_x_quadrat:
        schieben();
        jede([&](int i) { acc[i] = x[i] * x[i]; });
        break;
      case b_schiebe_x_kubik:
        schieben();
        jede([&](int i) { acc[i] = kubik(x[i]); });
        break;
      case b_schiebe_x_hoch_vier:
        schieben();
        jede([&](int i) { acc[i] = hoch_vier(x[i]); });
        break;
      case b_ganz_hoch: jede([&](int i) { acc[i] = ganz_hoch(acc[i], b->n, false); }); break;
      case b_ganz_hoch_negativ:
        jede([&](int i) { acc[i] = ganz_hoch(acc[i], b->n, true); });
        break;
      // potenz_wert's steps for a half-whole exponent
      case b_halbe_hoch:
        jede([&](int i) {
          if (acc[i] == 0) {
            acc[i] = 0;
          } else if (acc[i] < 0) {
            acc[i] = 0;
            summe[i] += gewicht_potenz;
          } else {
            acc[i] = halbe_potenz(acc[i], b->n, b->art != 0);
          }
        });
        break;
      case b_vorzeichen: jede([&](int i) { acc[i] = -acc[i]; }); break;
      case b_funktion:
        jede([&](int i) {
          mit_lauf(i, [&](auto& l) { return term_intern::funktion_auswerten(b->art, acc[i], l); });
        });
        break;
      default:
        // Only the compiler above writes the codes: no other value occurs, and the switch
        // needs no range test.
        assert(false);
        __builtin_unreachable();
    }
  }
}

}  // namespace

term_programm programm_uebersetzen(const TKnoten* baum) {
  term_programm p;
  if (!baum) return p;
  Uebersetzer(p).uebersetzen(baum);
  for (auto& befehle : p.befehle) {
    zusammenfassen(befehle);
    doubles_einsetzen(befehle);
  }
  assert(p.tiefe <= programm_stapel_groesse);
  p.gueltig = p.tiefe <= programm_stapel_groesse;
  return p;
}

void programm_auswerten(const term_programm& programm, long double& ergebnis,
                        int& fehlersumme, long double x) {
  if (!programm.gueltig) {
    ergebnis = NAN;
    fehlersumme = gewicht_kein_baum;
    return;
  }
  ausfuehren<1>(programm, &x, 1, &ergebnis, &fehlersumme);
}

namespace {

template <typename Zahl>
void block_auswerten(const term_programm& programm, const Zahl* x, int anzahl,
                     long double* ergebnis, int* fehlersumme) {
  assert(anzahl >= 0 && anzahl <= programm_block);
  if (!programm.gueltig) {
    for (int i = 0; i < anzahl; ++i) {
      ergebnis[i] = NAN;
      fehlersumme[i] = gewicht_kein_baum;
    }
    return;
  }
  if (anzahl > 0) ausfuehren<programm_block>(programm, x, anzahl, ergebnis, fehlersumme);
}

}  // namespace

void programm_auswerten_block(const term_programm& programm, const long double* x, int anzahl,
                              long double* ergebnis, int* fehlersumme) {
  block_auswerten(programm, x, anzahl, ergebnis, fehlersumme);
}

void programm_auswerten_block(const term_programm& programm, const double* x, int anzahl,
                              long double* ergebnis, int* fehlersumme) {
  block_auswerten(programm, x, anzahl, ergebnis, fehlersumme);
}
