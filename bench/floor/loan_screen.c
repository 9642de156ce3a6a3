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
  yearly = (X)r / 100;
  monthlyRate = (double)r / 100 / 12;

  rate = r;
  float T;
  if (!Payment(A, term, &T)) return 1;
  printf("104\t%s\n106\t%.2f\n", argv[1], T);
  return fflush(stdout) == 0 ? 0 : 3;
}
