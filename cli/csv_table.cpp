// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "cli/csv_table.h"

namespace tb {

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
  for (const ScreenItem& line : ScreenItems(screen)) {
    if (calculator.table == 0)
      results.push_back(line.item);
    else if (line.id == calculator.table)
      out += CsvRecord(ItemCells(line.item));
  }
  if (calculator.table == 0) out += CsvRecord(results);
  return out;
}

}  // namespace tb
