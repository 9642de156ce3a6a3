// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "cli/csv_table.h"

#include <cstdlib>
#include <sstream>

namespace tb {
namespace {

std::vector<std::string> SplitAt(const std::string& text, char at) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  for (std::size_t i = text.find(at); i != std::string::npos; i = text.find(at, from)) {
    parts.push_back(text.substr(from, i - from));
    from = i + 1;
  }
  parts.push_back(text.substr(from));
  return parts;
}

}  // namespace

std::string CsvRecord(const std::vector<std::string>& cells) {
  // A record of one empty cell would be an empty line, which readers take
  // for no record at all.
  if (cells.size() == 1 && cells[0].empty()) return "\"\"\r\n";
  std::string out;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    if (i > 0) out += ',';
    const std::string& cell = cells[i];
    if (cell.find_first_of(",\"\r\n") == std::string::npos) {
      out += cell;
      continue;
    }
    out += '"';
    for (char c : cell) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return out + "\r\n";
}

std::string CsvTitle(const std::string& title) {
  // Some headings carry a blank after their colon ("Year: ").
  const std::size_t end = title.find_last_not_of(' ');
  if (end != std::string::npos && title[end] == ':') return title.substr(0, end);
  return title;
}

std::string CsvFromScreen(const Calculator& calculator, const std::string& screen,
                          const std::vector<std::string>& more) {
  std::vector<std::string> header;
  for (const char* title : calculator.columns) header.push_back(CsvTitle(title));
  for (const std::string& title : more) header.push_back(CsvTitle(title));
  std::string out = CsvRecord(header);

  std::vector<std::string> results;  // the result boxes' texts, for a calculator without a table
  std::istringstream lines(screen);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::string text = line.substr(tab + 1);
    if (calculator.table == 0)
      results.push_back(text);
    else if (std::atoi(line.substr(0, tab).c_str()) == calculator.table)
      out += CsvRecord(SplitAt(text, '\t'));
  }
  if (calculator.table == 0) out += CsvRecord(results);
  return out;
}

}  // namespace tb
