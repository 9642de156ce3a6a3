// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The help text "readme.txt" in the working directory: the lines that the
// help viewer shows and the bytes that printing it sends. Where the working
// directory has none, the help text installed with the program stands in
// for it, so that Help says something wherever the program was started. It
// reads the file and shapes its lines; it shows and prints nothing itself.
//
// A line longer than 78 characters stays whole: one item in the viewer (the
// list scrolls sideways for it) and one printed line, so no word is cut in
// two or lost. It counts as one of the 223 lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tb {

inline constexpr const char* kHelpFile = "readme.txt";
inline constexpr std::size_t kHelpLines = 223;
inline constexpr int kHelpFillLines = 17;
// More than 223 lines of 78 characters need; a larger file is read that far.
inline constexpr std::size_t kHelpTextBytes = 64 * 1024;

// The first 223 lines of `bytes`, each without its line end ("\n", or the
// "\r\n" of a file written on another system). A last line without a line
// end is a line; an empty text has none.
std::vector<std::string> HelpLines(std::string_view bytes);

// The lines of the help file at `path`; false, with no lines, when it is
// missing, not a regular file or cannot be read.
bool ReadHelpLines(const std::string& path, std::vector<std::string>& lines);

// The help text installed with the program (an absolute path), read where
// the working directory has no "readme.txt": set once at start-up, "" until
// then (no installed copy).
void SetInstalledHelpFile(std::string path);
const std::string& InstalledHelpFile();

// The lines that the viewer shows and prints: those of "readme.txt" in the
// working directory, or, where it has none that can be read (missing, not a
// regular file, unreadable), those of the installed help text; none when
// neither can be read.
std::vector<std::string> ViewerHelpLines();

// What printing the help text sends: each line followed by "\n", then the
// 17 fill lines.
std::string PrintedHelpText(const std::vector<std::string>& lines);

}  // namespace tb
