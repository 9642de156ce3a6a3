// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

/* The floor of `tallybrook-report qualifier`: the same five result lines from
 * a C program that runs the same search for the largest loan and nothing
 * else, in the same steps (each figure formed in extended precision and
 * stored to float where the program stores it). It takes the figures as
 * plain arguments and checks nothing.
 *
 * Usage: qualifier_screen INCOME DEBT RATIO RATE TERM */
#include <math.h>
#include <stdio.h>
#include <stdlib.h>

// Turns income and debts into a monthly payment, then looks for the loan which that payment brings
// to about zero over the term. main starts from a guess and alternates two steps: Balance runs the
// loan to its last month, and Adjust moves the loan according to what was left over. The loop ends
// once the balance falls within a window around zero, or gives way to the closed formula on pass
// 500.
typedef long double X;

enum { DIVIDE, MULTIPLY, SUBTRACT, ADD };

// One range of final balances and the change it makes to the loan; lowIn and highIn say whether
// each bound itself belongs to the range.
struct Row {
  double low;
  int lowIn;
  double high;
  int highIn;
  int step;
  double amount;
};

#define INF HUGE_VAL

// A balance left over lowers the loan and an overpaid one raises it, in finer steps the nearer it
// is to zero. Exactly 0 matches no row.
static const struct Row large[] = {
    {1250000, 0, INF, 0, DIVIDE, 1.1},
    {450000, 0, 1250000, 1, DIVIDE, 1.01},
    {150000, 0, 450000, 1, DIVIDE, 1.005},
    {25000, 1, 150000, 1, DIVIDE, 1.002},
    {10000, 1, 25000, 1, DIVIDE, 1.001},
    {1000, 1, 10000, 1, DIVIDE, 1.0001},
    {500, 1, 1000, 1, SUBTRACT, 50},
    {100, 1, 500, 1, SUBTRACT, 10},
    {50, 1, 100, 1, SUBTRACT, 5},
    {25, 1, 50, 1, SUBTRACT, 1},
    {2, 0, 25, 1, SUBTRACT, 0.5},
    {0, 0, 2, 1, SUBTRACT, 0.01},
    {-INF, 0, -1250000, 0, MULTIPLY, 1.1},
    {-1250000, 1, -450000, 0, MULTIPLY, 1.01},
    {-450000, 1, -150000, 0, MULTIPLY, 1.005},
    {-150000, 1, -25000, 1, MULTIPLY, 1.002},
    {-25000, 1, -10000, 1, MULTIPLY, 1.001},
    {-10000, 1, -1000, 1, MULTIPLY, 1.0001},
    {-1000, 1, -500, 1, ADD, 50},
    {-500, 1, -100, 1, ADD, 10},
    {-100, 1, -50, 1, ADD, 5},
    {-50, 1, -25, 1, ADD, 1},
    {-25, 1, -2, 0, ADD, 0.5},
    {-2, 1, 0, 0, ADD, 0.01},
};

static const struct Row small[] = {
    {30000, 0, INF, 0, DIVIDE, 1.05},
    {10000, 0, 30000, 1, DIVIDE, 1.01},
    {1000, 1, 10000, 1, DIVIDE, 1.001},
    {500, 1, 1000, 1, SUBTRACT, 25},
    {100, 1, 500, 1, SUBTRACT, 10},
    {50, 1, 100, 1, SUBTRACT, 5},
    {25, 1, 50, 1, SUBTRACT, 1},
    {2, 0, 25, 1, SUBTRACT, 0.5},
    {0, 0, 2, 1, SUBTRACT, 0.01},
    {-INF, 0, -30000, 0, MULTIPLY, 1.05},
    {-30000, 1, -10000, 0, MULTIPLY, 1.01},
    {-10000, 1, -1000, 1, MULTIPLY, 1.001},
    {-1000, 1, -500, 1, ADD, 25},
    {-500, 1, -100, 1, ADD, 10},
    {-100, 1, -50, 1, ADD, 5},
    {-50, 1, -25, 1, ADD, 1},
    {-25, 1, -2, 0, ADD, 0.5},
    {-2, 1, 0, 0, ADD, 0.01},
};

static float Adjust(float loan, float x) {
  const int big = loan > 250000 || loan < -250000;
  const struct Row* rows = big ? large : small;
  const size_t n = big ? sizeof large / sizeof *large : sizeof small / sizeof *small;
  // The scan goes on after a match, so a balance on a bound that two rows include takes both
  // steps: with the large table, 25000 divides by 1.002 and then by 1.001.
  for (size_t i = 0; i < n; ++i) {
    const struct Row* r = &rows[i];
    const int above = r->lowIn ? x >= r->low : x > r->low;
    const int below = r->highIn ? x <= r->high : x < r->high;
    if (!above || !below) continue;
    switch (r->step) {
      case DIVIDE:
        loan = (float)((X)loan / r->amount);
        break;
      case MULTIPLY:
        loan = (float)((X)loan * r->amount);
        break;
      case SUBTRACT:
        loan = (float)((X)loan - r->amount);
        break;
      case ADD:
        loan = (float)((X)loan + r->amount);
        break;
    }
  }
  return loan;
}

// The first month is worked before the loop, so one month is run even for a term of 0. Each figure
// is cut to float before the next uses it, and that rounding carries through to the result.
static float Balance(float loan, float payment, float rate, int term) {
  float interest = (float)(((X)loan * rate / 100) / 12);
  float principal = (float)((X)payment - interest);
  float balance = (float)((X)loan - principal);
  for (int k = 2; k <= term * 12; ++k) {
    interest = (float)((((X)rate / 100) * balance) / 12);
    principal = (float)((X)payment - interest);
    balance = (float)((X)balance - principal);
  }
  return balance;
}

int main(int argc, char** argv) {
  if (argc != 6) {
    fputs("usage: qualifier_screen INCOME DEBT RATIO RATE TERM\n", stderr);
    return 2;
  }
  const float income = (float)strtod(argv[1], NULL), debt = (float)strtod(argv[2], NULL);
  const float ratio = (float)strtod(argv[3], NULL), rate = (float)strtod(argv[4], NULL);
  const int term = atoi(argv[5]);

  // Income is yearly and debt monthly: 60000 at a ratio of 0.28 with 200 of debt gives about 1200,
  // a payment of 1000 and a first guess of 75000.
  const float piti = (float)(((X)ratio * income) / 12 - debt);
  const float payment = (float)((X)piti / 1.2);
  float loan = (float)(75 * (X)payment), balance = loan;
  const float window = balance > 200000 ? 10 : 1;
  int pass = 0;
  while (balance < -window || balance > window) {
    if (++pass == 500) break;
    balance = Balance(loan, payment, rate, term);
    // This also runs on the pass whose balance ends the loop, so a final balance of 0.5 still
    // takes 0.01 off the loan.
    loan = Adjust(loan, balance);
  }
  if (pass == 500) {
    const double months = 12.0 * term, monthly = (double)rate / 1200;
    // A rate of 0 would divide by zero in the annuity formula, so the loan is then simply the
    // payments added up.
    loan = rate == 0 ? (float)((double)payment * months)
                     : (float)((double)payment * (1 - pow(1 + monthly, -months)) / monthly);
  }
  printf("106\t%.0f\n107\t%.0f\n", payment, piti);
  if (payment == 0)
    fputs("108\t\n109\t\n110\t\n", stdout);
  else
    printf("108\t%.0f\n109\t%.0f\n110\t%.0f\n", ceilf(loan), ceilf((float)((X)loan / 0.95)),
           ceilf((float)((X)loan / 0.8)));
  return fflush(stdout) == 0 ? 0 : 3;
}
