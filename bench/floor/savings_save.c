// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

/* The floor of `tallybrook-report savings --as save`: the same report bytes
 * from a C program that does nothing else, so that the benchmark can say how
 * much the command line costs beyond the work itself. It takes the figures
 * as plain arguments and checks nothing.
 *
 * Usage: savings_save BALANCE RATE DEPOSIT TAX YEARS */
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc != 6) {
    fputs("usage: savings_save BALANCE RATE DEPOSIT TAX YEARS\n", stderr);
    return 2;
  }
  const float balance0 = (float)strtod(argv[1], NULL);
  const float rate = (float)strtod(argv[2], NULL);
  const float deposit = (float)strtod(argv[3], NULL);
  const float tax = (float)strtod(argv[4], NULL);
  const int years = atoi(argv[5]);

  fputs(
      "                 Savings Account Schedule\n\n"
      "Initial Balance:    Monthly Deposit:     Interest(%):   Taxrate(%):\n",
      stdout);
  printf("%10.2f           %9.2f          %8.2f        %8.2f\n\n", balance0, deposit, rate, tax);
  fputs("Year:         Interest for year:      Account Balance:\n", stdout);
  float balance = balance0;
  for (int year = 1; year <= years; ++year) {
    const float deposits = (float)((long double)deposit * 12);
    const float gain = (float)(((long double)rate / 100) * ((long double)deposits / 2 + balance));
    balance = (float)(((long double)balance + deposits + gain) - ((long double)gain * tax / 100));
    if (!(balance < 100000000.0f)) break;
    printf("%3.0d             %10.2f            %11.2f\n", year, gain, balance);
  }
  return fflush(stdout) == 0 ? 0 : 3;
}
