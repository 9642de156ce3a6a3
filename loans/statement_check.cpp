// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "loans/statement_check.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <iterator>

#include "storage/bounded_read.h"

namespace tb {
namespace {

// Checks a lender's statement against the schedule computed from the loan's own figures.
// LoadStatement reads the file and ReadStatement splits it into records, finds the columns and
// turns cells into dates and cents, stopping at the first fault. CheckStatement then compares the
// rows with the schedule, retries with other terms where they differ, and StatementCheckText words
// the outcome. The two Take functions fill the options beforehand. These words are indexed by
// StatementColumn's value, date first and the four amounts after it, and the same numbering runs
// through the reading code.
constexpr const char* kColumnWords[] = {"date", "payment", "interest", "principal", "balance"};

// The words of a title in which a column is found, in the order they are
// looked for: "Payment date" is the date, "Principal balance" the balance,
// "Interest payment" the interest, "Principal paid" the principal.
constexpr StatementColumn kTitleOrder[] = {StatementColumn::Date, StatementColumn::Balance,
                                           StatementColumn::Interest, StatementColumn::Principal,
                                           StatementColumn::Payment};

// Amounts are stored without the date, so payment is 0 and balance 3. Date must not be passed: its
// 0 minus 1 wraps to a huge index.
std::size_t AmountIndex(StatementColumn column) { return static_cast<std::size_t>(column) - 1; }

// A cell as a message shows it: at most 40 bytes, control bytes as "?"; the
// command line shows it escaped as well.
std::string Quoted(std::string_view cell) {
  std::string out = "\"";
  for (std::size_t i = 0; i < cell.size() && i < 40; ++i) {
    // As a signed char, a byte of 0x80 or more would compare below 0x20 and every accented letter
    // would show as question marks.
    const unsigned char c = static_cast<unsigned char>(cell[i]);
    out += c < 0x20 || c == 0x7f ? '?' : cell[i];
  }
  if (cell.size() > 40) out += "...";
  return out + "\"";
}

// Takes off spaces and tabs, not line ends; a text of nothing but blanks comes back empty, which
// the callers use as their test for an empty cell.
std::string Trimmed(std::string_view text) {
  std::size_t from = 0, to = text.size();
  while (from < to && (text[from] == ' ' || text[from] == '\t')) ++from;
  while (to > from && (text[to - 1] == ' ' || text[to - 1] == '\t')) --to;
  return std::string(text.substr(from, to - from));
}

// Reads a statement's records one at a time: cells apart by the separator,
// a cell in double quotes may hold separators, line ends and doubled quotes.
// Lines end with LF, CR LF or a lone CR.
class RecordReader {
 public:
  // Keeps a view, not a copy: the bytes must outlive the reader.
  RecordReader(std::string_view bytes, char separator) : bytes_(bytes), separator_(separator) {}

  // The next record into `cells` and the line it starts on; false at the
  // end or at a fault.
  bool Next(std::vector<std::string>& cells, int& line, std::optional<StatementFault>& fault) {
    cells.clear();
    // False with `fault` unset means the end, so a caller has to look at `fault` after the last
    // record.
    if (at_ >= bytes_.size()) return false;
    // Taken before reading, since a quoted cell can run over several lines and messages name the
    // line where the record starts.
    line = line_;
    std::string cell;
    bool quoted = false;
    while (at_ < bytes_.size()) {
      const char c = bytes_[at_++];
      if (quoted) {
        // Tested before the closing quote, because a doubled quote starts with the same character:
        // "a""b" in quotes reads as a"b.
        if (c == '"' && at_ < bytes_.size() && bytes_[at_] == '"') {
          cell += '"';
          ++at_;
        } else if (c == '"') {
          quoted = false;
        } else {
          // A CR LF inside quotes is counted once, at its LF; a lone CR counts by itself. The line
          // end stays in the cell.
          if (c == '\n' || (c == '\r' && !(at_ < bytes_.size() && bytes_[at_] == '\n'))) ++line_;
          cell += c;
        }
        continue;
      }
      // A quote opens a quoted cell only where nothing but blanks came before it, and those blanks
      // are dropped. In a cell such as 5" pipe the quote is plain text.
      if (c == '"' && Trimmed(cell).empty()) {
        cell.clear();
        quoted = true;
      } else if (c == separator_) {
        if (!Add(cells, cell, line, fault)) return false;
        cell.clear();
      } else if (c == '\n' || c == '\r') {
        // The LF of a CR LF is taken together with its CR; left behind, it would be read as an
        // extra empty record and counted as another line.
        if (c == '\r' && at_ < bytes_.size() && bytes_[at_] == '\n') ++at_;
        ++line_;
        return Add(cells, cell, line, fault);
      } else {
        cell += c;
      }
    }
    // An unclosed quote swallows the rest of the file into one cell, so the fault names the line
    // where the record began, not the last one.
    if (quoted) {
      fault = StatementFault{line, "a quoted cell is not closed before the end of the file"};
      return false;
    }
    // The last record may end without a line end.
    return Add(cells, cell, line, fault);
  }

 private:
  bool Add(std::vector<std::string>& cells, std::string& cell, int line,
           std::optional<StatementFault>& fault) {
    // Tested before the cell is added, so a record of exactly kMostStatementColumns cells passes
    // and one more is a fault.
    if (cells.size() == kMostStatementColumns) {
      fault = StatementFault{line, "more than " + std::to_string(kMostStatementColumns) +
                                       " columns: no statement has so many"};
      return false;
    }
    // Quoted cells are trimmed as well, so blanks just inside the quotes are lost.
    cells.push_back(Trimmed(cell));
    return true;
  }

  std::string_view bytes_;
  char separator_;
  std::size_t at_ = 0;
  int line_ = 1;
};

// The separator of the header: of comma, semicolon and tab, the one that
// stands most often outside quotes in the first record (a tab before a
// semicolon before a comma where as many stand).
char SeparatorOf(std::string_view bytes) {
  std::size_t counts[3] = {0, 0, 0};  // tab, semicolon, comma
  bool quoted = false;
  while (!bytes.empty() && (bytes.front() == '\n' || bytes.front() == '\r')) bytes.remove_prefix(1);
  for (char c : bytes) {
    // A doubled quote flips the state twice and so leaves it unchanged.
    if (c == '"') quoted = !quoted;
    if (quoted) continue;
    if (c == '\n' || c == '\r') break;
    if (c == '\t') ++counts[0];
    if (c == ';') ++counts[1];
    if (c == ',') ++counts[2];
  }
  const char separators[3] = {'\t', ';', ','};
  // The search starts from the comma, which gives way only to a strictly larger count. A header
  // with a single title has no separators at all and is read with commas.
  std::size_t best = 2;
  for (std::size_t i = 0; i < 3; ++i)
    if (counts[i] > counts[best]) best = i;
  return separators[best];
}

// Cuts at everything but ASCII letters, so "Balance ($)" gives just "balance". The comparison with
// the column words can then ignore case and punctuation.
std::vector<std::string> LowerWords(std::string_view title) {
  std::vector<std::string> words;
  std::string word;
  for (char c : title) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      word += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  if (!word.empty()) words.push_back(word);
  return words;
}

// Whole words are compared: "Payment amt." is the payment, while "Payments" finds no column. The
// first word of kTitleOrder that occurs wins, wherever it stands in the title.
std::optional<StatementColumn> ColumnOfTitle(std::string_view title) {
  const std::vector<std::string> words = LowerWords(title);
  for (StatementColumn column : kTitleOrder)
    if (std::find(words.begin(), words.end(), kColumnWords[static_cast<int>(column)]) !=
        words.end())
      return column;
  return std::nullopt;
}

// Takes `prefix` off the front of `text` where it stands there.
bool TakeFront(std::string& text, std::string_view prefix) {
  if (text.compare(0, prefix.size(), prefix) != 0) return false;
  text.erase(0, prefix.size());
  return true;
}
bool TakeBack(std::string& text, std::string_view suffix) {
  // The length is tested first, because the subtraction below would wrap for a text shorter than
  // the suffix.
  if (text.size() < suffix.size() ||
      text.compare(text.size() - suffix.size(), suffix.size(), suffix) != 0)
    return false;
  text.erase(text.size() - suffix.size());
  return true;
}

constexpr std::string_view kCurrencySigns[] = {"$", "\xE2\x82\xAC", "\xC2\xA3", "\xC2\xA5"};
// Entries may be several bytes long, so AmountOf compares and skips each as a whole.
constexpr std::string_view kBlanks[] = {" ", "\xC2\xA0", "\xE2\x80\xAF", "'"};

// Capitals only: a code in small letters is not taken off, and the cell is then refused as no
// amount.
bool IsLetter(char c) { return c >= 'A' && c <= 'Z'; }

// A currency sign or a code of three capitals ("USD") at either end.
void TakeCurrency(std::string& text) {
  // At most one sign or code goes. The length tests for codes make sure that something is left
  // after the three letters.
  for (std::string_view sign : kCurrencySigns)
    if (TakeFront(text, sign) || TakeBack(text, sign)) return;
  if (text.size() > 3 && IsLetter(text[0]) && IsLetter(text[1]) && IsLetter(text[2]))
    text.erase(0, 3);
  else if (text.size() > 3 && IsLetter(text[text.size() - 1]) && IsLetter(text[text.size() - 2]) &&
           IsLetter(text[text.size() - 3]))
    text.erase(text.size() - 3);
}

// An amount cell in cents: a sign (before, after, or parentheses), a
// currency sign or code, blanks or apostrophes between the thousands, and
// a decimal point or comma. Where both a point and a comma stand, the later
// one is the decimal mark; one mark alone followed by exactly three digits
// (after a whole part other than 0) or standing more than once groups
// thousands; otherwise it is the decimal mark. More than two decimals are
// rounded half away from zero.
std::optional<int64_t> AmountOf(std::string_view cell) {
  std::string text(cell);
  bool negative = false;
  // Parentheses alone make the amount negative; each minus found afterwards flips the sign.
  if (text.size() >= 2 && text.front() == '(' && text.back() == ')') {
    negative = true;
    text = text.substr(1, text.size() - 2);
  }
  // A sign and a currency, in either order ("-$12.00", "$-12.00", "12.00- USD").
  for (int pass = 0; pass < 2; ++pass) {
    text = Trimmed(text);
    if (TakeFront(text, "-") || TakeBack(text, "-"))
      negative = !negative;
    else
      TakeFront(text, "+");
    text = Trimmed(text);
    if (pass == 0) TakeCurrency(text);
  }
  std::string digits;
  // The index is advanced in the body, either past a whole blank or past one character; both ways
  // must move it or the loop would not end.
  for (std::size_t i = 0; i < text.size();) {
    bool blank = false;
    for (std::string_view b : kBlanks)
      if (text.compare(i, b.size(), b) == 0) {
        i += b.size();
        blank = true;
        break;
      }
    if (blank) continue;
    const char c = text[i++];
    if ((c < '0' || c > '9') && c != '.' && c != ',') return std::nullopt;
    digits += c;
  }
  const std::size_t dot = digits.rfind('.'), comma = digits.rfind(',');
  const std::size_t dots = static_cast<std::size_t>(std::count(digits.begin(), digits.end(), '.'));
  const std::size_t commas =
      static_cast<std::size_t>(std::count(digits.begin(), digits.end(), ','));
  std::size_t mark = std::string::npos;
  // With both marks present the later one is the decimal mark and may stand only once: "1,234.56"
  // and "1.234,56" both give 1234.56, while "1,234.56.78" is refused.
  if (dots && commas) {
    mark = std::max(dot, comma);
    if ((mark == dot ? dots : commas) != 1) return std::nullopt;
  } else if (dots + commas == 1) {
    const std::size_t at = dots ? dot : comma;
    const std::string whole = digits.substr(0, at);
    // "1,234" is one thousand two hundred thirty-four, but "0,125", ",125" and "12,34" take the
    // comma as the decimal mark.
    const bool thousands = digits.size() - at - 1 == 3 && !whole.empty() && whole != "0";
    if (!thousands) mark = at;
  }
  // The thousands marks stand between groups of three digits, the first of
  // one to three.
  std::vector<std::size_t> groups(1, 0);
  const std::size_t wholeEnd = mark == std::string::npos ? digits.size() : mark;
  for (std::size_t i = 0; i < wholeEnd; ++i) {
    if (digits[i] == '.' || digits[i] == ',')
      groups.push_back(0);
    else
      ++groups.back();
  }
  // Without thousands marks there is one group of any length, so "1234567.89" passes. With them,
  // "1,23,456" is refused, and so is "1234,567", whose first group has four digits.
  if (groups.size() > 1) {
    if (groups.front() < 1 || groups.front() > 3) return std::nullopt;
    for (std::size_t i = 1; i < groups.size(); ++i)
      if (groups[i] != 3) return std::nullopt;
  }
  // Rebuilds the number with a point as its decimal mark and no thousands marks: "1.234,56"
  // becomes "1234.56", or 123456 cents. Where `mark` is npos no index equals it and no point is
  // written.
  std::string plain;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i == mark)
      plain += '.';
    else if (digits[i] != '.' && digits[i] != ',')
      plain += digits[i];
  }
  if (!IsDecimalText(plain)) return std::nullopt;
  const int64_t cents = CentsOfText(plain);
  // The sign is applied last, so an amount and its negative are rounded to the same number of
  // cents.
  return negative ? -cents : cents;
}

// The numbers of a date "a?b?c" with separator `sep`: 1 or 2 digits for day
// and month, 4 for the year, where `yearFirst` says it leads.
bool DateParts(std::string_view text, char sep, bool yearFirst, int parts[3]) {
  // Fills `parts` in the order written; the caller decides which is the month. No calendar check
  // is made here, and "13/45/2027" passes.
  std::size_t at = 0;
  for (int k = 0; k < 3; ++k) {
    const std::size_t from = at;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
    const std::size_t n = at - from;
    const bool year = yearFirst ? k == 0 : k == 2;
    // The digit limits also keep the sums below small enough for an int.
    if (year ? n != 4 : (n < 1 || n > 2)) return false;
    parts[k] = 0;
    for (std::size_t i = from; i < at; ++i) parts[k] = parts[k] * 10 + (text[i] - '0');
    if (k < 2) {
      if (at >= text.size() || text[at] != sep) return false;
      ++at;
    }
  }
  // Text after the year refuses the date, as in "1/5/2027 10:00".
  return at == text.size();
}

std::optional<CivilDate> DateOf(std::string_view text,
                                const std::optional<StatementDateFormat>& format) {
  StatementDateFormat f;
  // A named format is binding: "2027-01-15" is refused under DD/MM/YYYY. Without one, the
  // separator decides for each cell by itself, and slashes mean month first, so "05/01/2027" is
  // the first of May.
  if (format) {
    f = *format;
  } else if (text.find('-') != std::string_view::npos) {
    f = StatementDateFormat::YearMonthDay;
  } else if (text.find('/') != std::string_view::npos) {
    f = StatementDateFormat::MonthDayYear;
  } else if (text.find('.') != std::string_view::npos) {
    f = StatementDateFormat::DayMonthYearDots;
  } else {
    return std::nullopt;
  }
  int p[3];
  switch (f) {
    case StatementDateFormat::YearMonthDay:
      if (const std::optional<CivilDate> d = ParseIsoDate(text)) return d;
      return std::nullopt;
    case StatementDateFormat::MonthDayYear:
      if (!DateParts(text, '/', false, p)) return std::nullopt;
      // CivilDate takes year, month, day: "01/15/2027" has the parts 1, 15, 2027 and becomes
      // {2027, 1, 15}.
      return CivilDate{p[2], p[0], p[1]};
    case StatementDateFormat::DayMonthYear:
      if (!DateParts(text, '/', false, p)) return std::nullopt;
      return CivilDate{p[2], p[1], p[0]};
    case StatementDateFormat::DayMonthYearDots:
      if (!DateParts(text, '.', false, p)) return std::nullopt;
      return CivilDate{p[2], p[1], p[0]};
  }
  return std::nullopt;
}

// The result carries the fault and no rows, so rows read before a fault are dropped.
StatementRead Fault(int line, std::string message) {
  StatementRead read;
  read.fault = StatementFault{line, std::move(message)};
  return read;
}

// The rows of `schedule` with a payment on `date`, or none.
const LenderRow* RowOn(const LenderSchedule& schedule, Date date) {
  // A binary search: the schedule's rows must be in ascending order of date. The pointer returned
  // leads into `schedule` and lasts only as long as its rows do.
  const auto it = std::lower_bound(schedule.rows.begin(), schedule.rows.end(), date,
                                   [](const LenderRow& row, Date d) { return row.date < d; });
  return it != schedule.rows.end() && it->date == date ? &*it : nullptr;
}

int64_t ScheduleAmount(const LenderRow& row, StatementColumn column) {
  switch (column) {
    case StatementColumn::Payment:
      return row.payment;
    case StatementColumn::Interest:
      return row.interest;
    case StatementColumn::Principal:
      return row.principal;
    case StatementColumn::Balance:
      return row.balance;
    // The date is not an amount; CompareStatement asks for the other four only.
    case StatementColumn::Date:
      break;
  }
  return 0;
}

// Adds just the plus; zero gets no sign.
std::string SignedCents(int64_t cents) { return (cents > 0 ? "+" : "") + CentsText(cents); }

}  // namespace

const char* StatementColumnWord(StatementColumn column) {
  return kColumnWords[static_cast<int>(column)];
}

// Returns an empty text on success and otherwise the message, leaving `options` untouched until
// every test has passed. Names must match exactly, in small letters and without blanks.
std::string TakeStatementColumns(std::string_view text, StatementOptions& options) {
  std::vector<std::optional<StatementColumn>> columns;
  bool seen[5] = {false, false, false, false, false};
  std::size_t from = 0;
  for (;;) {
    const std::size_t comma = text.find(',', from);
    const std::string name(
        text.substr(from, comma == std::string_view::npos ? comma : comma - from));
    if (name.empty()) {
      // An empty name holds the place of a column to ignore: "date,,balance" reads the first and
      // third columns.
      columns.emplace_back();
    } else {
      int found = -1;
      for (int i = 0; i < 5; ++i)
        if (name == kColumnWords[i]) found = i;
      if (found < 0)
        return "\"" + name + "\" is not one of date, payment, interest, principal, balance";
      if (seen[found]) return "\"" + name + "\" is named twice";
      seen[found] = true;
      columns.emplace_back(static_cast<StatementColumn>(found));
    }
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  if (columns.size() > kMostStatementColumns)
    return "more than " + std::to_string(kMostStatementColumns) + " columns";
  // ReadStatement uses the date's position without testing it when columns are named, so a list
  // without a date must not get through.
  if (!seen[0]) return "names no date column";
  if (!(seen[1] || seen[2] || seen[3] || seen[4]))
    return "names none of payment, interest, principal and balance";
  options.columns = std::move(columns);
  return "";
}

namespace {

// The date formats that --date-format names, each with the 15th of January
// 2027 written in it; their order is that of StatementDateFormat.
constexpr TermWord kDateFormats[] = {{"YYYY-MM-DD", "2027-01-15"},
                                     {"MM/DD/YYYY", "01/15/2027"},
                                     {"DD/MM/YYYY", "15/01/2027"},
                                     {"DD.MM.YYYY", "15.01.2027"}};

}  // namespace

std::span<const TermWord> StatementDateFormats() { return kDateFormats; }

std::string TakeStatementDateFormat(std::string_view text, StatementOptions& options) {
  std::string names;
  for (std::size_t i = 0; i < std::size(kDateFormats); ++i) {
    if (text == kDateFormats[i].text) {
      // The position in the table becomes the enum value, so the two orders must stay the same.
      options.dateFormat = static_cast<StatementDateFormat>(i);
      return "";
    }
    names += (i ? ", " : "") + std::string(kDateFormats[i].text);
  }
  return "\"" + std::string(text) + "\" is not one of " + names;
}

StatementRead ReadStatement(std::string_view bytes, const StatementOptions& options) {
  // Done on the whole input before anything is parsed, so a NUL anywhere refuses the statement,
  // even in a column that is not used.
  if (const std::size_t nul = bytes.find('\0'); nul != std::string_view::npos) {
    const int line =
        1 + static_cast<int>(
                std::count(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(nul), '\n'));
    return Fault(line, "a NUL byte: this is no text file");
  }
  // A byte order mark left in place would count as text of the first cell, and a quote after it
  // would no longer open a quoted title.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  RecordReader records(bytes, SeparatorOf(bytes));
  std::vector<std::string> cells;
  int line = 1;
  std::optional<StatementFault> fault;
  // The header: the first record that holds anything.
  for (;;) {
    if (!records.Next(cells, line, fault)) {
      if (fault) return Fault(fault->line, fault->message);
      return Fault(line, "the statement is empty: it has no header row");
    }
    // Records of nothing but separators are passed over like blank lines.
    if (!std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); }))
      break;
  }

  // Where each column stands: the date's and the four amounts'.
  std::optional<std::size_t> at[5];
  // With named columns the header is still read and skipped, but its titles are not looked at: the
  // first record that holds anything is never taken as data.
  if (options.columns) {
    for (std::size_t i = 0; i < options.columns->size(); ++i)
      if (const std::optional<StatementColumn>& column = (*options.columns)[i])
        at[static_cast<int>(*column)] = i;
  } else {
    for (std::size_t i = 0; i < cells.size(); ++i) {
      const std::optional<StatementColumn> column = ColumnOfTitle(cells[i]);
      if (!column) continue;
      const int k = static_cast<int>(*column);
      // Two titles for one column, such as "Due date" and "Payment date", are refused instead of
      // picking one, since the wrong choice would make the comparison meaningless.
      if (at[k])
        return Fault(line, "two columns are titled for the " + std::string(kColumnWords[k]) + " (" +
                               Quoted(cells[*at[k]]) + " and " + Quoted(cells[i]) +
                               "): name the columns with --columns");
      at[k] = i;
    }
    if (!at[0])
      return Fault(line,
                   "no column is titled with the word \"date\": name the columns with "
                   "--columns");
    if (!at[1] && !at[2] && !at[3] && !at[4])
      return Fault(line,
                   "no column is titled payment, interest, principal or balance: name the "
                   "columns with --columns");
  }

  StatementRead read;
  while (records.Next(cells, line, fault)) {
    if (std::all_of(cells.begin(), cells.end(), [](const std::string& c) { return c.empty(); }))
      continue;
    if (read.statement.rows.size() == kMostStatementRows)
      return Fault(line, "more than " + std::to_string(kMostStatementRows) +
                             " rows: no schedule has so many payments");
    StatementRow row;
    row.line = line;
    // A row may have fewer cells than the header; a missing cell counts as an empty one.
    const std::string dateText = *at[0] < cells.size() ? cells[*at[0]] : "";
    if (dateText.empty()) return Fault(line, "the row has no date");
    const std::optional<CivilDate> date = DateOf(dateText, options.dateFormat);
    if (!date)
      return Fault(line, Quoted(dateText) +
                             " is no date in YYYY-MM-DD, MM/DD/YYYY or DD.MM.YYYY (see "
                             "--date-format)");
    // Slash and dot dates arrive here with unchecked parts, so this is where "02/30/2027" is
    // refused.
    if (!IsRealDay(*date))
      return Fault(line,
                   Quoted(dateText) + " is no day of the calendar" +
                       (options.dateFormat ? ""
                                           : std::string(dateText.find('/') != std::string::npos
                                                             ? " (as month/day/year; "
                                                               "--date-format DD/MM/YYYY "
                                                               "reads the day first)"
                                                             : "")));
    if (date->year < kFirstLenderYear || date->year > kLastLenderYear)
      return Fault(line, Quoted(dateText) + " is outside the years 1900 to 2100");
    row.date = Date::Of(*date);
    for (int k = 1; k < 5; ++k) {
      // An empty or missing amount stays unset, and the comparison skips it; it is not read as
      // zero.
      if (!at[k] || *at[k] >= cells.size() || cells[*at[k]].empty()) continue;
      const std::optional<int64_t> amount = AmountOf(cells[*at[k]]);
      if (!amount)
        return Fault(line,
                     Quoted(cells[*at[k]]) + " is no amount (the " + kColumnWords[k] + " column)");
      row.amounts[static_cast<std::size_t>(k - 1)] = amount;
    }
    read.statement.rows.push_back(row);
  }
  // The loop ends both at the end of the bytes and at a fault. Without this test a broken record
  // would pass for the end of the statement.
  if (fault) return Fault(fault->line, fault->message);
  if (read.statement.rows.empty()) return Fault(line, "the statement has no rows after its header");
  return read;
}

StatementRead LoadStatement(const std::string& path, const StatementOptions& options) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return Fault(0, std::strerror(errno));
  // Tested before the file is read, because opening a FIFO could wait for a writer without end.
  if (!S_ISREG(st.st_mode)) return Fault(0, "not a regular file (a folder, a FIFO or a device)");
  std::string bytes;
  // One byte more than the limit is asked for, so that the size test below can tell a file of
  // exactly the limit from a larger one.
  if (!ReadRegularFile(path, kMostStatementBytes + 1, bytes)) return Fault(0, "cannot be read");
  if (bytes.size() > kMostStatementBytes)
    return Fault(0, "larger than 1 MiB: a statement of every payment of a loan is far smaller");
  return ReadStatement(bytes, options);
}

// Stops at the first row that differs, but collects each differing amount of that row. Payments of
// the schedule that the statement does not list are no difference, so a statement of a few months
// can agree.
StatementComparison CompareStatement(const Statement& statement, const LenderSchedule& schedule) {
  StatementComparison out;
  out.rows = statement.rows.size();
  for (const StatementRow& row : statement.rows) {
    const LenderRow* ours = RowOn(schedule, row.date);
    if (!ours) {
      out.agrees = false;
      out.line = row.line;
      out.date = row.date;
      out.noSuchPayment = true;
      return out;
    }
    for (StatementColumn column : {StatementColumn::Payment, StatementColumn::Interest,
                                   StatementColumn::Principal, StatementColumn::Balance}) {
      const std::optional<int64_t>& theirs = row.amounts[AmountIndex(column)];
      // Compared in whole cents with no tolerance: one cent apart is a difference.
      if (theirs && *theirs != ScheduleAmount(*ours, column))
        out.differences.push_back({column, *theirs, ScheduleAmount(*ours, column)});
    }
    if (!out.differences.empty()) {
      out.agrees = false;
      out.line = row.line;
      out.date = row.date;
      return out;
    }
  }
  return out;
}

StatementCheck CheckStatement(const Statement& statement, const std::vector<std::string>& boxes,
                              bool paymentGiven, const LenderTerms& terms) {
  StatementCheck check;
  const LenderSchedule schedule = RunLenderTerms(boxes, paymentGiven, terms);
  // A refused loan gives no schedule to compare with; the refusals are handed on and the
  // comparison keeps its defaults.
  if (!schedule.refusals.empty()) {
    check.refusals = schedule.refusals;
    return check;
  }
  check.comparison = CompareStatement(statement, schedule);
  if (check.comparison.agrees) return check;

  // The other terms, the fewest changes first.
  constexpr Basis kBases[] = {Basis::Monthly, Basis::Thirty360, Basis::Actual365,
                              Basis::ActualActual};
  constexpr Compounding kCompoundings[] = {Compounding::Period, Compounding::SemiAnnual};
  constexpr PaymentRounding kRoundings[] = {PaymentRounding::Cent, PaymentRounding::UpCent,
                                            PaymentRounding::UpDollar};
  // Tries one change, then two, then three, and stops after the first count at which something
  // agrees, so each agreeing set of that size is listed and no larger one. If the given terms are
  // in the tables, that is 6, 11 and 6 schedules, 23 at most.
  for (int changes = 1; changes <= 3 && check.agreeingTerms.empty(); ++changes)
    for (Basis basis : kBases)
      for (Compounding compounding : kCompoundings)
        for (PaymentRounding rounding : kRoundings) {
          // Each comparison counts as 0 or 1, so the sum is the number of terms that differ from
          // the given ones.
          const int changed = (basis != terms.basis) + (compounding != terms.compounding) +
                              (rounding != terms.paymentRounding);
          if (changed != changes) continue;
          // Starts from a copy so that the remaining terms stay as given.
          LenderTerms other = terms;
          other.basis = basis;
          other.compounding = compounding;
          other.paymentRounding = rounding;
          const LenderSchedule tried = RunLenderTerms(boxes, paymentGiven, other);
          if (!tried.refusals.empty() || !CompareStatement(statement, tried).agrees) continue;
          // Names just the changed terms, written as command-line options. At least one has
          // changed, so the text is never empty.
          std::string named;
          if (basis != terms.basis) named += std::string("--basis ") + BasisWord(basis);
          if (compounding != terms.compounding)
            named += std::string(named.empty() ? "" : " ") + "--compounding " +
                     CompoundingWord(compounding);
          if (rounding != terms.paymentRounding)
            named += std::string(named.empty() ? "" : " ") + "--payment-rounding " +
                     PaymentRoundingWord(rounding);
          check.agreeingTerms.push_back(named);
        }
  return check;
}

// Does not look at `refusals`: a check that was refused has no comparison to word, and the caller
// has to deal with it first.
std::string StatementCheckText(const StatementCheck& check) {
  const StatementComparison& c = check.comparison;
  if (c.agrees)
    return "Every row of the statement (" + std::to_string(c.rows) +
           (c.rows == 1 ? " row" : " rows") + ") agrees with the schedule to the cent.\n";
  std::string out =
      "The first row that differs: line " + std::to_string(c.line) + ", " + IsoText(c.date) + "\n";
  if (c.noSuchPayment) out += "  the schedule has no payment on that date\n";
  // The difference is statement minus schedule: 51240 cents against 51239 shows as plus one cent,
  // meaning the lender's figure is the higher.
  for (const ColumnDifference& d : c.differences)
    out += std::string("  ") + StatementColumnWord(d.column) + ": " + CentsText(d.statement) +
           " on the statement, " + CentsText(d.schedule) + " in the schedule (" +
           SignedCents(d.statement - d.schedule) + ")\n";
  if (check.agreeingTerms.empty())
    return out + "No other basis, compounding or payment rounding makes every row agree.\n";
  out += "Every row agrees under " + check.agreeingTerms.front();
  for (std::size_t i = 1; i < check.agreeingTerms.size(); ++i)
    out += ", and under " + check.agreeingTerms[i];
  return out + ".\n";
}

}  // namespace tb
