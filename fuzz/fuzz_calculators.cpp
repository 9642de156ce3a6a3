// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Any texts typed into a calculator's boxes (the first byte chooses the
// calculator and its output, the rest is one text a line in the order of its
// flags, each kept to what its box admits): the close check, the computation
// and every report writer run without a crash, and a refusal writes no
// output.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const tb::Calculator& calculator = tb::fuzz::ChosenCalculator(data[0]);
  const tb::InputForm& form = calculator.form();
  const tb::ReportKind as = calculator.offers[(data[0] / 16u) % calculator.offers.size()];
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::vector<std::string> pieces = tb::fuzz::Pieces(rest, '\n');
  const std::size_t fields = form.fields.size();
  std::vector<std::string> texts(fields);
  std::vector<bool> given(fields, false);
  const std::vector<tb::FlagUsage> flags = tb::CalculatorFlags(calculator);
  for (std::size_t k = 0; k < flags.size() && k < pieces.size(); ++k) {
    for (std::size_t i = 0; i < fields; ++i) {
      const char* flag = form.fields[i].key;
      if (flag == nullptr || flags[k].flag != std::string("--") + flag) continue;
      texts[i] = tb::fuzz::AsTyped(form, i, pieces[k]);
      given[i] = true;
    }
  }
  const tb::CalculatorRun run = calculator.run(texts, given, as, {});
  if (!run.refusals.empty() && !run.output.empty()) std::abort();
  return 0;
}
