#pragma once
// A parsed term compiled into a flat program, for callers that evaluate one term many
// times (curves, sums). The program gives the same value and the same error sum as
// baum_auswerten on the tree it came from, bit for bit, in both angle modes, at a
// fraction of the cost: it runs in one loop over a small stack of fixed size, subtrees
// without X are computed once when compiling (with their error weights), and whole
// constant exponents become chains of multiplications.
//
// A program owns its instructions and constants; the tree may be freed once it is
// compiled. Evaluation allocates nothing and changes nothing, so one program may be
// evaluated from several threads at once.
#include <cstdint>
#include <vector>

#include "common/kern/term.h"

struct term_befehl {
  long double k = 0;      // the constant operand
  long double k2 = 0;     // log2 of a constant base in two parts, as the tree computes it
  long double k3 = 0;
  double kd = 0;          // K itself, for the instructions that take it as a double
  std::uint8_t code = 0;
  std::uint8_t art = 0;   // the node code of a function
  std::uint16_t n = 0;    // a whole exponent's magnitude
};

struct term_programm {
  // One instruction list per angle mode, [0] radians and [1] degrees: they differ only in
  // the folded constants (a subtree such as SIN(30) depends on the mode).
  std::vector<term_befehl> befehle[2];
  // The error weights of the folded subtrees, in radians and in degrees.
  int grundgewicht[2] = {0, 0};
  // Stack entries the program uses at most.
  int tiefe = 0;
  // False for the program of a null tree: it gives NaN and gewicht_kein_baum.
  bool gueltig = false;
};

// The most stack entries a program may use. A program that needs d entries comes from a
// tree with at least 2^d leaves, so 64 is never reached.
constexpr int programm_stapel_groesse = 64;

// Compiles the tree; null gives the program of a null tree. Reads the tree only.
term_programm programm_uebersetzen(const TKnoten* baum);

// Evaluates the program for X = x in the current angle mode, exactly as baum_auswerten
// evaluates the tree it came from.
void programm_auswerten(const term_programm& programm, long double& ergebnis,
                        int& fehlersumme, long double x);

// The most values programm_auswerten_block takes at once.
constexpr int programm_block = 16;

// programm_auswerten for x[0] to x[anzahl - 1] (anzahl <= programm_block) into
// ergebnis[i] and fehlersumme[i], each exactly as a single call gives it. For loops over
// many values (a sum): the instructions are decoded once per block.
void programm_auswerten_block(const term_programm& programm, const long double* x, int anzahl,
                              long double* ergebnis, int* fehlersumme);
// The same for values of X that are doubles (whole indices): reading a double costs less
// than reading an 80-bit value, and each is exactly the long double it stands for.
void programm_auswerten_block(const term_programm& programm, const double* x, int anzahl,
                              long double* ergebnis, int* fehlersumme);
