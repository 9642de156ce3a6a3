// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Writes the usage that `tallybrook-report --help` prints, at build time, as
// a C++ string literal to the file named by its argument: the command line
// then writes those bytes as they stand, where building them from the
// declarations of all twelve calculators cost a fifth of the call.
#include <cstdio>
#include <string>

#include "calculators/calculators.h"
#include "cli/command_line.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: write_usage_text FILE\n", stderr);
    return 2;
  }
  const std::string usage = tb::ProgramUsage(tb::Calculators());
  std::string text =
      "// Written by write_usage_text from the calculators' declarations.\n"
      "inline constexpr char kUsageText[] =\n    \"";
  for (const char c : usage) {
    if (c == '\n') {
      text += "\\n\"\n    \"";
    } else if (c == '"' || c == '\\') {
      text += '\\';
      text += c;
    } else if (c >= 32 && c < 127) {
      text += c;
    } else {
      char octal[8];
      std::snprintf(octal, sizeof octal, "\\%03o", static_cast<unsigned char>(c));
      text += octal;
    }
  }
  text += "\";\n";
  std::FILE* file = std::fopen(argv[1], "w");
  if (!file) {
    std::perror(argv[1]);
    return 1;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (std::fclose(file) != 0 || !written) {
    std::perror(argv[1]);
    std::remove(argv[1]);
    return 1;
  }
  return 0;
}
