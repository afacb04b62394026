#pragma once
// Elementary functions in 80-bit arithmetic on the x87: its instructions fptan, f2xm1,
// fyl2x, fyl2xp1 and fpatan, and short polynomials for sine and cosine. glibc's long double
// functions compute in software and cost up to several hundred ns a call; these cost a
// fraction of that and stay within 2 units of the last place of glibc's results. Where the fast path cannot promise that (huge or subnormal
// arguments, results near overflow, arguments very close to a multiple of pi/2) they
// call glibc. NaN and the infinities give what glibc gives.

// sin and cos of an angle in radians, computed together.
void sinus_kosinus_schnell(long double a, long double& sinus, long double& kosinus);
long double sinus_schnell(long double a);
long double kosinus_schnell(long double a);
// tan a; `pol` is set when |cos a| < schwelle (below 0.5), and the result is then 0.
long double tangens_schnell(long double a, long double schwelle, bool& pol);
// cot a; `pol` is set when |sin a| < schwelle (below 0.5), and the result is then 0.
long double kotangens_schnell(long double a, long double schwelle, bool& pol);
// e^a.
long double exp_schnell(long double a);
// ln a; a <= 0 gives what logl gives (-inf or NaN).
long double ln_schnell(long double a);
// arctan a in radians.
long double arctan_schnell(long double a);
