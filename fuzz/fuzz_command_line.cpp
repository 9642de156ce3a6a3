// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Any command line of tallybrook-report (the input cut into arguments at
// each zero byte): it ends with one of its exit statuses, whatever it is
// given, and writes only to the streams it is handed.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command_line.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static std::FILE* const sink = std::fopen("/dev/null", "w");
  if (sink == nullptr) std::abort();
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::vector<std::string> args = tb::fuzz::Pieces(bytes, '\0');
  args.insert(args.begin(), "tallybrook-report");
  std::vector<const char*> argv;
  for (const std::string& a : args) argv.push_back(a.c_str());
  argv.push_back(nullptr);
  const int status =
      tb::RunCommandLine(tb::Calculators(), static_cast<int>(args.size()), argv.data(), sink, sink);
  if (status < tb::kExitDone || status > tb::kExitUnwritten) std::abort();
  return 0;
}
