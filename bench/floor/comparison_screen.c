// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

/* The floor of `tallybrook-report comparison` without --payment: the same ten
 * box lines from a C program that runs the same payment search, then the
 * loan month by month without and with its additional principal, and
 * nothing else. Its arithmetic is the program's: each month's interest and
 * principal worked in double where that stores the same float as the
 * extended evaluation, and in extended precision where it might not. It
 * takes the figures as plain arguments and checks nothing.
 *
 * Usage: comparison_screen AMOUNT RATE TERM MONTH YEAR MONTHLY MONTHLY-MONTH
 *          MONTHLY-YEAR ANNUAL ANNUAL-MONTH ANNUAL-YEAR ONE-TIME
 *          ONE-TIME-MONTH ONE-TIME-YEAR */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "loan_floor.h"

/* The level payment, 0 where the search gives up. */
static float LevelPayment(float A, int term) {
  float payment = 0;
  Payment(A, term, &payment);
  return payment;
}

struct Additions {
  float monthly, annual, oneTime;
  int monthlyMonth, monthlyYear, annualMonth, annualYear, oneTimeMonth, oneTimeYear;
};

/* The loan month by month to payment `term` or the first balance of 0 or
 * less: its total interest, and the month it stopped in. */
static float Run(float payment, float amount, int term, int month, int year,
                 const struct Additions* a, int* stopped) {
  float balance = amount, total = 0;
  int k = 1;
  for (; k <= term; ++k) {
    const float interest = Interest(balance);
    float addition = 0;
    if (month == a->oneTimeMonth && year == a->oneTimeYear)
      addition = a->oneTime;
    else if (month == a->annualMonth && year >= a->annualYear)
      addition = a->annual;
    else if (year > a->monthlyYear || (year == a->monthlyYear && month >= a->monthlyMonth))
      addition = a->monthly;
    const float principal = Sum(payment, interest, addition);
    balance = (float)((X)balance - principal);
    total = (float)((X)total + interest);
    if (k == term || balance <= 0) break;
    if (month == 12) {
      month = 0;
      ++year;
    }
    ++month;
  }
  *stopped = k;
  return total;
}

int main(int argc, char** argv) {
  if (argc != 15) {
    fputs(
        "usage: comparison_screen AMOUNT RATE TERM MONTH YEAR MONTHLY MONTHLY-MONTH\n"
        "         MONTHLY-YEAR ANNUAL ANNUAL-MONTH ANNUAL-YEAR ONE-TIME ONE-TIME-MONTH\n"
        "         ONE-TIME-YEAR\n",
        stderr);
    return 2;
  }
  const float amount = (float)strtod(argv[1], NULL);
  rate = (float)strtod(argv[2], NULL);
  const int term = atoi(argv[3]), month = atoi(argv[4]), year = atoi(argv[5]);
  const struct Additions added = {(float)strtod(argv[6], NULL),
                                  (float)strtod(argv[9], NULL),
                                  (float)strtod(argv[12], NULL),
                                  atoi(argv[7]),
                                  atoi(argv[8]),
                                  atoi(argv[10]),
                                  atoi(argv[11]),
                                  atoi(argv[13]),
                                  atoi(argv[14])};
  const struct Additions none = {0,
                                 0,
                                 0,
                                 added.monthlyMonth,
                                 added.monthlyYear,
                                 added.annualMonth,
                                 added.annualYear,
                                 added.oneTimeMonth,
                                 added.oneTimeYear};
  yearly = (X)rate / 100;
  monthlyRate = (double)rate / 100 / 12;

  /* The payment goes into its box as text and is read back from it. */
  char text[64];
  snprintf(text, sizeof text, "%.2f", (double)LevelPayment(amount, term));
  const float payment = (float)strtod(text, NULL);

  int plainStop, addedStop;
  const float plain = Run(payment, amount, term, month, year, &none, &plainStop);
  const float with = Run(payment, amount, term, month, year, &added, &addedStop);
  const X A = amount, n = term;
  const double saved = (double)((X)plain - with);
  printf(
      "103\t%.2f\n101\t%.2f\n104\t%.2f\n102\t%.2f\n107\t%.2f\n108\t%.2f\n111\t%.2f\n"
      "112\t%.2f\n105\t%.2f\n106\t%.2f\n",
      (double)plain, (double)A, (double)(plain + A), (double)(n / 12), (double)with,
      (double)(with + A), saved, saved, (double)((X)addedStop / 12),
      (double)((n - addedStop) / 12));
  return fflush(stdout) == 0 ? 0 : 3;
}
