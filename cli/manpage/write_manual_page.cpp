// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Writes the manual page tallybrook-report(1) to the file named by its
// argument, at build time. The page comes from the calculators' declarations
// themselves, so it cannot leave out a calculator or a flag that the program
// has.
#include <cstdio>

#include "calculators/calculators.h"
#include "cli/manual_page.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: write_manual_page FILE\n", stderr);
    return 2;
  }
  const std::string page = tb::ManualPage(tb::Calculators());
  std::FILE* file = std::fopen(argv[1], "w");
  if (!file) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fwrite(page.data(), 1, page.size(), file) == page.size();
  if (std::fclose(file) != 0 || !written) {
    std::perror(argv[1]);
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
