// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "shell/help_text.h"

#include <utility>

#include "storage/bounded_read.h"

namespace tb {
namespace {

// Finds the help text and cuts it into lines for the viewer and the printer. ViewerHelpLines tries
// the working directory's file first and then the installed path, and both go through
// ReadHelpLines, which limits the bytes, and HelpLines, which limits the lines. The installed path
// lives in a function-local static, built at first use, so it has to be set before the viewer asks
// for lines.
std::string& InstalledHelp() {
  static std::string path;
  return path;
}

}  // namespace

std::vector<std::string> HelpLines(std::string_view bytes) {
  std::vector<std::string> lines;
  while (!bytes.empty() && lines.size() < kHelpLines) {
    // Without a further "\n", `end` is npos and substr takes all that is left. "a\r\n\nb" gives
    // "a", "" and "b", while a "\n" at the very end adds no empty line.
    const std::size_t end = bytes.find('\n');
    std::string_view line = bytes.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.emplace_back(line);
    // npos + 1 would wrap to 0 and remove nothing, so the last line would repeat up to the line
    // limit; hence the separate case.
    bytes.remove_prefix(end == std::string_view::npos ? bytes.size() : end + 1);
  }
  return lines;
}

bool ReadHelpLines(const std::string& path, std::vector<std::string>& lines) {
  lines.clear();
  std::string bytes;
  if (!ReadRegularFile(path, kHelpTextBytes, bytes)) return false;
  lines = HelpLines(bytes);
  return true;
}

void SetInstalledHelpFile(std::string path) { InstalledHelp() = std::move(path); }

const std::string& InstalledHelpFile() { return InstalledHelp(); }

std::vector<std::string> ViewerHelpLines() {
  std::vector<std::string> lines;
  // Only a failed read leads to the installed copy: an empty "readme.txt" reads successfully and
  // gives no lines.
  if (!ReadHelpLines(kHelpFile, lines) && !InstalledHelpFile().empty())
    ReadHelpLines(InstalledHelpFile(), lines);
  return lines;
}

std::string PrintedHelpText(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  text.append(kHelpFillLines, '\n');
  return text;
}

}  // namespace tb
