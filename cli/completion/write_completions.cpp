// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Writes the shell completions of tallybrook-report at build time, from the
// calculators' declarations: FOLDER/tallybrook-report (bash),
// FOLDER/_tallybrook-report (zsh) and FOLDER/tallybrook-report.fish.
#include <cstdio>
#include <string>

#include "calculators/calculators.h"
#include "cli/completion/completion.h"

namespace {

bool Write(const std::string& name, const std::string& text) {
  std::FILE* file = std::fopen(name.c_str(), "w");
  // Nothing has been opened at this point, so there is nothing to close or remove.
  if (!file) {
    std::perror(name.c_str());
    return false;
  }
  const bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  // The close comes first in the test so that it runs after a short write too; it can itself fail,
  // as buffered text may reach the disk only then. A file that failed either way is removed, so
  // that no half-written script is left.
  if (std::fclose(file) != 0 || !written) {
    std::perror(name.c_str());
    std::remove(name.c_str());
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fputs("usage: write_completions FOLDER\n", stderr);
    return 2;
  }
  const std::string folder = argv[1];
  const auto calculators = tb::Calculators();
  std::string bash, zsh, fish;
  try {
    // All three texts are made before the first file is opened, so a refused declaration leaves
    // the folder as it was.
    bash = tb::BashCompletion(calculators);
    zsh = tb::ZshCompletion(calculators);
    fish = tb::FishCompletion(calculators);
  } catch (const tb::CompletionDeclarationError& refused) {
    std::fprintf(stderr, "write_completions: %s\n", refused.what());
    return 1;
  }
  // Stops at the first file that fails; those written before it stay.
  const bool written = Write(folder + "/tallybrook-report", bash) &&
                       Write(folder + "/_tallybrook-report", zsh) &&
                       Write(folder + "/tallybrook-report.fish", fish);
  return written ? 0 : 1;
}
