// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "storage/calculator.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace tb {

const char* ReportKindName(ReportKind kind) {
  switch (kind) {
    case ReportKind::Save:
      return "save";
    case ReportKind::Print:
      return "print";
    case ReportKind::Screen:
      return "screen";
  }
  // Reached only by a value that is none of the three enumerators.
  return "";
}

// The item may hold tabs, since ScreenItems splits a line at its first tab only, but a newline in
// it would be read back as the start of another line.
std::string ScreenLine(int id, const std::string& item) {
  return std::to_string(id) + "\t" + item + "\n";
}

// The lines are split by hand, not read through a stream: a CSV call then
// sets up none of the C++ library's locale.
std::vector<ScreenItem> ScreenItems(const std::string& screen) {
  std::vector<ScreenItem> items;
  for (std::size_t start = 0; start < screen.size();) {
    // With no newline left, find gives npos and min brings it down to the text's size, so an
    // unended last line is still read.
    const std::size_t end = std::min(screen.find('\n', start), screen.size());
    const std::size_t tab = screen.find('\t', start);
    // The tab search does not stop at the line's end, so a tab at or past `end` belongs to a later
    // line or is npos; such a line has no id and is skipped. "101\tA\tB" gives id 101 and item
    // "A\tB".
    if (tab < end)
      items.push_back({std::atoi(screen.substr(start, tab - start).c_str()),
                       screen.substr(tab + 1, end - tab - 1)});
    // After an unended last line this is size + 1, which also ends the loop.
    start = end + 1;
  }
  return items;
}

std::vector<std::string> ItemCells(const std::string& item) {
  std::vector<std::string> cells;
  std::size_t from = 0;
  for (std::size_t i = item.find('\t'); i != std::string::npos; i = item.find('\t', from)) {
    cells.push_back(item.substr(from, i - from));
    from = i + 1;
  }
  // The text after the last tab is a cell even when empty, so the result has one cell more than
  // the item has tabs: "a\t\tb" gives "a", "" and "b", and "a\t" gives "a" and "".
  cells.push_back(item.substr(from));
  return cells;
}

bool Calculator::Offers(ReportKind kind) const {
  for (ReportKind offered : offers)
    if (offered == kind) return true;
  return false;
}

std::vector<std::size_t> Calculator::FlagFields() const {
  std::vector<std::size_t> fields;
  const InputForm& shape = form();
  // An empty `flags` stands for the whole form, not for a calculator without flags.
  if (flags.empty()) {
    for (std::size_t i = 0; i < shape.fields.size(); ++i) fields.push_back(i);
    return fields;
  }
  return {flags.begin(), flags.end()};
}

// The string_view makes this a comparison of text, not of addresses. The pointer returned leads
// into the array behind `outcomes`, so the caller does not own it; an unknown name gives nullptr,
// which must be checked before use.
const Outcome* Calculator::FindOutcome(std::string_view name) const {
  for (const Outcome& outcome : outcomes)
    if (name == outcome.key) return &outcome;
  return nullptr;
}

}  // namespace tb
