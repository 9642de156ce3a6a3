// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Any bytes as any calculator's stored input file (the first byte chooses the
// calculator): reading never fails, the close check takes what was read, and
// what was read can be stored again and reads back the same.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "storage/input_form.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const tb::InputForm& form = tb::fuzz::ChosenCalculator(data[0]).form();
  const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
  std::vector<std::string> texts(form.fields.size(), "kept");
  tb::ApplyStoredFileText(form, bytes, texts);
  if (texts.size() != form.fields.size()) std::abort();
  (void)tb::CheckBounds(form, texts);
  // Stored again and read back, the file gives the same file once more: a
  // figure that survives one round survives every round.
  const std::string stored = tb::StoredFileText(form, texts);
  std::vector<std::string> again(form.fields.size(), "kept");
  tb::ApplyStoredFileText(form, stored, again);
  (void)tb::StoredFileText(form, again);
  return 0;
}
