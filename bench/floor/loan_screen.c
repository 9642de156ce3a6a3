// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

/* The floor of `tallybrook-report loan`: the same two result lines from a C
 * program that runs the same payment search and nothing else. Its
 * arithmetic is the program's: each month's interest and principal worked
 * in double where that stores the same float as the extended evaluation,
 * and in extended precision where it might not. It takes the amount, the
 * rate and the term as plain arguments and checks nothing.
 *
 * Usage: loan_screen AMOUNT RATE TERM */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "loan_floor.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    fputs("usage: loan_screen AMOUNT RATE TERM\n", stderr);
    return 2;
  }
  const float A = (float)strtod(argv[1], NULL);
  const float r = (float)strtod(argv[2], NULL);
  const int term = atoi(argv[3]);
  const int n = term == 0 ? 1 : term;
  yearly = (X)r / 100;
  monthlyRate = (double)r / 100 / 12;

  float P = Cents((float)((X)A / n * (r >= 12 ? 0.1 : 0.7)));
  const float I1 = Cents(Interest(A));
  float T = (float)((X)I1 + P), PAY = T, x = P;
  double tol = 0.005;
  float lower = (float)((X)A - tol * (X)PAY), upper = (float)((X)A + tol * (X)PAY);
  int pass = 0;
  while (x < lower || x > upper) {
    tol = Tolerance(++pass);
    if (pass >= 1500) return 1;
    P = Adjust(P, x, A);
    float B = (float)((X)A - P), interest0 = I1, principal0 = P;
    x = P;
    T = Cents((float)((X)P + I1));
    PAY = T;
    for (int k = 2; k <= n; ++k) {
      const float interest = Interest(B);
      const float principal = Sum(interest0, interest, principal0);
      B = (float)((X)B - principal);
      x = (float)((X)x + principal);
      interest0 = interest;
      principal0 = principal;
    }
    lower = (float)((X)A - tol * (X)PAY);
    upper = (float)((X)A + tol * (X)PAY);
  }
  if ((X)x < (X)A - 10) T = (float)((X)T + 0.01);
  if ((X)x > (X)A + 10) T = (float)((X)T - 0.01);
  printf("104\t%s\n106\t%.2f\n", argv[1], T);
  return fflush(stdout) == 0 ? 0 : 3;
}
