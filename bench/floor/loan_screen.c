/* The floor of `tallybrook-report loan`: its two result lines from a C
 * program that is given them (the payment search itself takes a few
 * microseconds), so that the benchmark says what the rest of a call costs.
 *
 * Usage: loan_screen AMOUNT PAYMENT   (each as its box shows it) */
#include <stdio.h>

int main(int argc, char** argv) {
  if (argc != 3) {
    fputs("usage: loan_screen AMOUNT PAYMENT\n", stderr);
    return 2;
  }
  printf("104\t%s\n106\t%s\n", argv[1], argv[2]);
  return fflush(stdout) == 0 ? 0 : 3;
}
