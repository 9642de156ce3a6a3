// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

/* What the loan's C floors share: a month of the loan as the program takes
 * it (the double route wherever it stores the same float as the extended
 * evaluation, the extended one out of line where it does not), the round
 * to cents through "%.2f", and the payment search, its tolerance and its steps.
 * Each floor sets `rate`, `yearly` and `monthlyRate` from its rate. */
#ifndef TALLYBROOK_BENCH_LOAN_FLOOR_H
#define TALLYBROOK_BENCH_LOAN_FLOOR_H

#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

typedef long double X;

/* Whether `v`, a double within 4 units of an exact value, stores to the
 * float that the extended evaluation stores: away from every point halfway
 * between two floats. */
static inline int StoresLikeExtended(double v) {
  if (v == 0) return 1;
  uint64_t bits;
  memcpy(&bits, &v, sizeof bits);
  const int exponent = (int)((bits >> 52) & 0x7ff);
  if (exponent < 1023 - 126 || exponent > 1023 + 127) return 0;
  const int64_t low = (int64_t)(bits & ((UINT64_C(1) << 29) - 1));
  const int64_t fromHalfway = low - (INT64_C(1) << 28);
  return fromHalfway > 16 || fromHalfway < -16;
}

static float rate;         /* yearly, in percent */
static X yearly;           /* r / 100 */
static double monthlyRate; /* r / 100 / 12 */

/* The two steps in extended precision, out of the way of the double ones
 * that nearly every month takes. */
static __attribute__((noinline)) float ExtendedInterest(float balance) {
  return (float)(yearly * balance / 12);
}

static __attribute__((noinline)) float ExtendedSum(float a, float b, float c) {
  return (float)((X)a - b + c);
}

static inline float Interest(float balance) {
  const double interest = monthlyRate * balance;
  if (__builtin_expect(!StoresLikeExtended(interest), 0)) return ExtendedInterest(balance);
  return (float)interest;
}

/* (a - b) + c, stored to float. */
static inline float Sum(float a, float b, float c) {
  const double x = a, y = -(double)b, d = x + y, yPart = d - x;
  const double error = (x - (d - yPart)) + (y - yPart);
  const double sum = d + c;
  if (__builtin_expect(error != 0 || !StoresLikeExtended(sum), 0)) return ExtendedSum(a, b, c);
  return (float)sum;
}

static inline float Cents(float v) {
  char text[64];
  snprintf(text, sizeof text, "%.2f", (double)v);
  return (float)strtod(text, NULL);
}

static inline double Tolerance(int pass) {
  double tol = 0.005;
  if (pass >= 200) tol = 0.08;
  if (pass >= 300) tol = 0.012;
  if (pass >= 500) tol = 0.02;
  if (pass >= 600) tol = 0.04;
  if (pass >= 700) tol = 0.5;
  if (pass >= 800) tol = 0.9;
  return tol;
}

static inline float Adjust(float P, X x, X a) {
  if (x < a) P = (float)((X)P + 0.01);
  if (x < 0.9999 * a) P = (float)((X)P * 1.0001);
  if (x < 0.9995 * a) P = (float)((X)P * 1.0005);
  if (x < 0.999 * a) P = (float)((X)P * 1.001);
  if (x < 0.985 * a) P = (float)((X)P * 1.001);
  if (x < 0.97 * a) P = (float)((X)P * 1.005);
  if (x < 0.9 * a) P = (float)((X)P * 1.01);
  if (x < 0.8 * a) P = (float)((X)P * 1.1);
  if (x < 0.5 * a) P = (float)((X)P * 2);
  if (x > a) P = (float)((X)P - 0.01);
  if (x > 1.001 * a) P = (float)((X)P / 1.001);
  if (x > 1.01 * a) P = (float)((X)P / 1.005);
  if (x > 1.1 * a) P = (float)((X)P / 1.1);
  if (x > 1.2 * a) P = (float)((X)P / 1.2);
  if (x > 1.5 * a) P = (float)((X)P / 1.5);
  if (x > 2 * a) P = (float)((X)P / 2);
  if (x > 5 * a) P = (float)((X)P / 10);
  return P;
}

/* The principal that one run of the loan repays with the level payment
 * P + I1: the interest falls each month by what the principal rises. */
static inline float Repaid(float A, float P, float I1, int n) {
  float B = (float)((X)A - P), interest0 = I1, principal0 = P, x = P;
  for (int k = 2; k <= n; ++k) {
    const float interest = Interest(B);
    const float principal = Sum(interest0, interest, principal0);
    B = (float)((X)B - principal);
    x = (float)((X)x + principal);
    interest0 = interest;
    principal0 = principal;
  }
  return x;
}

/* The level payment whose run repays A over `term` months into `payment`;
 * 0 where the search gives up. */
static inline int Payment(float A, int term, float* payment) {
  const int n = term == 0 ? 1 : term;
  float P = Cents((float)((X)A / n * (rate >= 12 ? 0.1 : 0.7)));
  const float I1 = Cents(Interest(A));
  float T = (float)((X)I1 + P), PAY = T, x = P;
  double tol = 0.005;
  float lower = (float)((X)A - tol * (X)PAY), upper = (float)((X)A + tol * (X)PAY);
  int pass = 0;
  while (x < lower || x > upper) {
    tol = Tolerance(++pass);
    if (pass >= 1500) return 0;
    P = Adjust(P, x, A);
    x = Repaid(A, P, I1, n);
    T = Cents((float)((X)P + I1));
    PAY = T;
    lower = (float)((X)A - tol * (X)PAY);
    upper = (float)((X)A + tol * (X)PAY);
  }
  if ((X)x < (X)A - 10) T = (float)((X)T + 0.01);
  if ((X)x > (X)A + 10) T = (float)((X)T - 0.01);
  *payment = T;
  return 1;
}

#endif
