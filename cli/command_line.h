// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The command line of `tallybrook-report`: parses CALCULATOR, its --FIELD
// flags and --as from the calculators' declarations (calculators.h), checks
// each text
// against its box's filter and limit, runs the calculator and writes its
// output and messages. It computes no schedule itself. The usage text and the
// manual page (manual_page.h) are written from the same declarations.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "storage/calculator.h"

namespace tb {

inline constexpr int kExitDone = 0;
inline constexpr int kExitRefused = 1;    // the input dialog's check refused a figure
inline constexpr int kExitUsage = 2;      // unknown calculator or flag, bad text, bad --as
inline constexpr int kExitUnwritten = 3;  // standard output could not take the output

inline constexpr const char* kVersion = "1.6";
// The second line of --version: the license the program is distributed under.
inline constexpr const char* kLicenseLine =
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>";
// What follows them, as GNU programs say it: who holds the copyright, and
// that there is no warranty.
inline constexpr const char* kCopyrightLines =
    "Copyright (C) 2026 The Tallybrook developers\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";
// The day this version was released, as the desktop entry's metainfo lists
// it: the manual page's date. A fixed date, not the day of the build, so
// that every build of one version writes the same page.
inline constexpr const char* kReleaseDate = "2026-12-22";

// Whether `calculator` declares the columns that --as csv needs.
inline bool OffersCsv(const Calculator& calculator) { return !calculator.columns.empty(); }

// A flag of a calculator as --help and the manual page give it: "--deposit"
// and what its box holds, "monthly deposit" (from the command's flagHelp).
struct FlagUsage {
  std::string flag;
  std::string text;
};

// The flags of `calculator` that stand for its boxes, in help order.
std::vector<FlagUsage> CalculatorFlags(const Calculator& calculator);

// The values of --as that `calculator` takes, its default first.
std::vector<std::string> OutputNames(const Calculator& calculator);

// A usage fault on standard error, after the program's name, shown escaped
// (cli/shown_text.h): returns kExitUsage.
int UsageFault(std::FILE* err, const std::string& message);

// Writes `bytes` to standard output and flushes them; a write that fails is
// said on standard error. Returns kExitDone or kExitUnwritten.
int WriteOutput(std::FILE* out, std::FILE* err, std::string_view bytes);

// The usage of the program and of each of `calculators` with its flags: what
// --help without a calculator writes.
std::string ProgramUsage(std::span<const Calculator* const> calculators);

// Runs one call; returns its exit status. `usage`, where given, is
// ProgramUsage(calculators) as written at build time (cli/write_usage_text.cpp),
// and --help writes it as it stands instead of building it.
int RunCommandLine(std::span<const Calculator* const> calculators, int argc,
                   const char* const* argv, std::FILE* out, std::FILE* err,
                   std::string_view usage = {});

}  // namespace tb
