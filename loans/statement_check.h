// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A lender's statement held to the schedule row by row. The reader takes a
// statement as a bank exports it: a header row, then a row for each payment
// with its date and any of payment, interest, principal and balance; the
// columns found by those words in their titles or named in the file's order;
// comma, semicolon or tab separated, quoted as CSV quotes; amounts with a
// currency sign or thousands separators; dates as YYYY-MM-DD, MM/DD/YYYY (or
// DD/MM/YYYY where told) or DD.MM.YYYY. Anything else is refused with its
// line, never guessed at. The check matches the statement's rows to the
// schedule's by date and names the first row that differs, by how much in
// each column, and which other basis, compounding or payment rounding would
// make every row agree. It reads only a regular file, and only so much.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "loans/lender_schedule.h"

namespace tb {

enum class StatementColumn { Date, Payment, Interest, Principal, Balance };
inline constexpr std::size_t kStatementAmounts = 4;  // payment, interest, principal, balance

// The word of a column: "date", "payment", "interest", "principal", "balance".
const char* StatementColumnWord(StatementColumn column);

enum class StatementDateFormat { YearMonthDay, MonthDayYear, DayMonthYear, DayMonthYearDots };

struct StatementOptions {
  // The columns in the file's order where they are named (an empty name, no
  // value: a column passed over); otherwise they are found by their titles.
  std::optional<std::vector<std::optional<StatementColumn>>> columns;
  // Every date in this form; otherwise each date's separator says: "-"
  // YYYY-MM-DD, "/" MM/DD/YYYY, "." DD.MM.YYYY.
  std::optional<StatementDateFormat> dateFormat;
};

// "date,,interest,balance" into options.columns; the usage fault, "" for none.
std::string TakeStatementColumns(std::string_view text, StatementOptions& options);
// "YYYY-MM-DD", "MM/DD/YYYY", "DD/MM/YYYY" or "DD.MM.YYYY"; the usage fault.
std::string TakeStatementDateFormat(std::string_view text, StatementOptions& options);
// Those names, in the order of StatementDateFormat, each with a date
// written in its format as what it is.
std::span<const TermWord> StatementDateFormats();

// A statement longer than this is refused, not cut.
inline constexpr std::size_t kMostStatementBytes = 1 << 20;
inline constexpr std::size_t kMostStatementColumns = 64;
inline constexpr std::size_t kMostStatementRows = 10000;

struct StatementRow {
  int line = 0;  // where its record starts, from 1
  Date date;
  // Payment, interest, principal, balance in cents, where the row has them.
  std::array<std::optional<int64_t>, kStatementAmounts> amounts;
};

struct Statement {
  std::vector<StatementRow> rows;
};

// Why a statement cannot be read: at `line` (0 for the file as a whole).
struct StatementFault {
  int line = 0;
  std::string message;
};

struct StatementRead {
  std::optional<StatementFault> fault;
  Statement statement;
};

// The statement in `bytes`.
StatementRead ReadStatement(std::string_view bytes, const StatementOptions& options);

// The statement in the file `path`: a regular file of at most
// kMostStatementBytes, opened without waiting (a FIFO is refused, not read).
StatementRead LoadStatement(const std::string& path, const StatementOptions& options);

struct ColumnDifference {
  StatementColumn column;
  int64_t statement = 0;
  int64_t schedule = 0;
};

// The statement beside a schedule: every row agrees, or the first that
// does not.
struct StatementComparison {
  bool agrees = true;
  std::size_t rows = 0;  // the statement's
  int line = 0;          // the first row that differs
  Date date;
  bool noSuchPayment = false;  // the schedule has no payment on its date
  std::vector<ColumnDifference> differences;
};

StatementComparison CompareStatement(const Statement& statement, const LenderSchedule& schedule);

// The check of a statement against the loan under its terms, with the other
// terms that would make every row agree where it differs: the bases,
// compoundings and payment roundings of the terms, the fewest changed first
// (each as the command line gives it: "--basis actual/365"); every one with
// that fewest number of changes that agrees is named.
struct StatementCheck {
  std::vector<LenderRefusal> refusals;  // the loan's own, under its terms
  StatementComparison comparison;
  std::vector<std::string> agreeingTerms;
};

StatementCheck CheckStatement(const Statement& statement, const std::vector<std::string>& boxes,
                              bool paymentGiven, const LenderTerms& terms);

// What the check says, a line each: every row agrees, or the first row that
// differs with its differences, then the terms that would make every row
// agree, or that none does.
std::string StatementCheckText(const StatementCheck& check);

}  // namespace tb
