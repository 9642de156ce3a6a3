// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

/* The floor of `tallybrook-report amortization --as print`: the same printed
 * schedule from a C program that does nothing else. Its arithmetic is the
 * program's: each month's interest and principal worked in double where
 * that stores the same float as the extended evaluation, and in extended
 * precision where it might not. It takes the figures as
 * plain arguments (the payment given, as with --payment) and checks nothing.
 *
 * Usage: amortization_print PAYMENT AMOUNT RATE TERM MONTH YEAR
 *          MONTHLY MONTHLY-MONTH MONTHLY-YEAR ANNUAL ANNUAL-MONTH ANNUAL-YEAR
 *          ONE-TIME ONE-TIME-MONTH ONE-TIME-YEAR */
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#include "loan_floor.h"

static const char columns[] =
    "  Date:     Principal:  Interest:     Interest YTD:   Balance:      Equity:\n";

int main(int argc, char** argv) {
  if (argc != 16) {
    fputs(
        "usage: amortization_print PAYMENT AMOUNT RATE TERM MONTH YEAR MONTHLY MONTHLY-MONTH\n"
        "         MONTHLY-YEAR ANNUAL ANNUAL-MONTH ANNUAL-YEAR ONE-TIME ONE-TIME-MONTH\n"
        "         ONE-TIME-YEAR\n",
        stderr);
    return 2;
  }
  float f[16];
  for (int i = 1; i < 16; ++i) f[i] = (float)strtod(argv[i], NULL);
  const float payment = f[1], amount = f[2], rate = f[3];
  const int term = atoi(argv[4]);
  const float monthly = f[7], annual = f[10], oneTime = f[13];
  const int monthlyMonth = atoi(argv[8]), monthlyYear = atoi(argv[9]);
  const int annualMonth = atoi(argv[11]), annualYear = atoi(argv[12]);
  const int oneTimeMonth = atoi(argv[14]), oneTimeYear = atoi(argv[15]);
  int month = atoi(argv[5]), year = atoi(argv[6]);

  fputs(
      "                       Loan Amortization Schedule\n\n"
      "Term:      Interest:           Payment:       Loan Amount:\n",
      stdout);
  printf("%3.0d         %2.2f             %8.2f         %8.2f\n\n", term, rate, payment, amount);
  fputs(columns, stdout);

  yearly = (X)rate / 100;
  monthlyRate = (double)rate / 100 / 12;
  float balance = amount, equity = 0, interestYtd = 0, totalInterest = 0, lastPayment = 0;
  int k = 1, repeats = 0;
  for (; k <= term; ++k) {
    const float interest = Interest(balance);
    float addition = 0;
    if (month == oneTimeMonth && year == oneTimeYear)
      addition = oneTime;
    else if (month == annualMonth && year >= annualYear)
      addition = annual;
    else if (year > monthlyYear || (year == monthlyYear && month >= monthlyMonth))
      addition = monthly;
    const float principal = Sum(payment, interest, addition);
    const float previous = balance;
    balance = (float)((X)balance - principal);
    interestYtd = (float)((X)interestYtd + interest);
    totalInterest = (float)((X)totalInterest + interest);
    equity = (float)((X)equity + principal);
    /* A page holds 60 lines: the column heading again before payments 55,
     * 114, 173, ... */
    if (repeats < 6 && k == 55 + 59 * repeats) {
      fputs(columns, stdout);
      ++repeats;
    }
    const int last = k == term || balance <= 0;
    if (last) lastPayment = (float)((X)principal + interest + balance);
    printf("%2.0d/%d    %8.2f     %8.2f       %8.2f       %8.2f     %8.2f\n", month, year,
           last ? previous : principal, interest, interestYtd, last ? 0.0f : balance,
           last ? amount : equity);
    if (last) break;
    if (month == 12) {
      interestYtd = 0;
      month = 0;
      ++year;
    }
    ++month;
  }
  if (lastPayment < 0.2) lastPayment = 0;
  printf("\nLastpayment: %.2f\nTotal interest paid: %.2f\nTerm of loan in months: %d\n\n",
         lastPayment, totalInterest, k);
  for (int fill = 49 - k + 59 * repeats; fill > 0; --fill) putchar('\n');
  return fflush(stdout) == 0 ? 0 : 3;
}
