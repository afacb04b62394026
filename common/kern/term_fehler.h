#pragma once
// Every code the term routines report. Parse errors come back from term_uebersetzen as a
// code plus a 1-based position in the normalised text; evaluation failures add a weight
// to baum_auswerten's error sum. Nothing in the term routines throws.

// --- Parse errors (fehlercode of term_uebersetzen) ---------------------------------------
// The calculators answer every parse error with a beep and the "Termfehler" box; the
// geometry dialogs refuse the term. The position helps whoever shows the normalised text.

// Success: both fehlerposition and fehlercode are -1, and the tree is returned.
constexpr int kein_fehler = -1;
// A bracketed term or a function argument is followed by something other than ")"
// ("(2SIN(X))" stops at the S).
constexpr int klammer_zu_fehlt = 0;
// A function name is not followed by "(" ("SINX" stops at the X).
constexpr int klammer_auf_fehlt = 1;
// A number literal does not convert; the position is just after it ("2E", "2EXP(1)").
constexpr int zahl_ungueltig = 2;
// The text ends where an operand is expected ("2+", and the empty text at position 1).
constexpr int term_unvollstaendig = 3;
// A character stands where an operand is expected, or text is left over after a complete
// term ("2#3", "X(X+1)", "2SIN(X)").
constexpr int zeichen_unerwartet = 4;
// The normalised text holds a different number of "(" and ")"; the position is its
// length. This test beats every other error.
constexpr int klammern_ungleich = 99;

// --- Weights of the error sum (fehlersumme of baum_auswerten) ----------------------------
// A failing node adds its weight once per evaluation and continues with a substitute
// value; a caller accepts the result only when the sum is 0 (the calculators then show
// "ERROR", curves leave a gap).

// No tree at all: the caller evaluated the null result of a failed parse; value NaN.
constexpr int gewicht_kein_baum = 1;
// Cotangent at a pole (|sin| < 1e-6): value 0.
constexpr int gewicht_kotangens = 5;
// Tangent at a pole (|cos| < 1e-6): value 0.
constexpr int gewicht_tangens = 7;
// LN or LOG of a number <= 0: value -1e12.
constexpr int gewicht_logarithmus = 8;
// SQRT of a negative number: value 0.
constexpr int gewicht_wurzel = 9;
// ARCSIN or ARCCOS outside [-1, 1], or an area function outside its domain.
constexpr int gewicht_arkus = 10;
// A power with a negative base and a broken exponent (value 0), a factorial of a negative
// number or beyond 1000 (value 1), a binomial coefficient with |n| or |k| above 500
// (value 1).
constexpr int gewicht_potenz = 12;
