// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A count box whose text has 19 or more digits, more than a 64-bit integer
// holds: the getters, which read the record's whole text, and the close
// checks, which read its first 9 characters, both saturate at the 16-bit
// range and never wrap round.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "accounts/acct401k.h"
#include "accounts/ira.h"
#include "accounts/savings.h"
#include "loans/loan_input.h"
#include "storage/figures.h"
#include "storage/input_form.h"

namespace tb {
namespace {

// Twenty digits; 19 digits already pass the 64-bit range.
const char* const kTwentyDigits = "12345678901234567890";
const char* const kNineteenNines = "9999999999999999999";

TEST(LongCountText, TheConversionsSaturate) {
  for (const char* text : {kTwentyDigits, kNineteenNines}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(TextToCount(text), 32767);
    EXPECT_EQ(TextToTruncatedCount(text), 32767);
    EXPECT_EQ(TextToCount("-" + std::string(text)), -32768);
    EXPECT_EQ(TextToTruncatedCount("-" + std::string(text)), -32768);
    // A check sees "123456789" or "999999999", still past the range.
    EXPECT_EQ(CheckCount(text), 32767);
    EXPECT_EQ(CheckTruncatedCount(text), 32767);
  }
}

TEST(LongCountText, GettersSaturate) {
  TransferRecord savings(SaveForm().BufferSizes());
  savings.SetText(save_field::kYears, kTwentyDigits);
  EXPECT_EQ(ReadSavingsFigures(savings).years, 32767);
  savings.SetText(save_field::kYears, kNineteenNines);
  EXPECT_EQ(ReadSavingsFigures(savings).years, 32767);

  // The term by its leading digits, the year of the annual addition as a
  // double truncated toward zero.
  namespace f = loan_field;
  TransferRecord loan(LoanAmortForm().BufferSizes());
  loan.SetText(f::kTerm, kTwentyDigits);
  loan.SetText(f::kAnnualYear, kTwentyDigits);
  loan.SetText(f::kMonthlyMonth, kNineteenNines);
  const LoanAmortReader reader(loan);
  EXPECT_EQ(reader.Term(), 32767);
  EXPECT_EQ(reader.AnnualYear(), 32767);
  EXPECT_EQ(reader.MonthlyMonth(), 32767);

  // The 401K's pay periods: a float of 1.2345679e19, truncated by the caller.
  TransferRecord acct401k(Acct401kForm().BufferSizes());
  acct401k.SetText(acct401k_field::kPayPeriods, kTwentyDigits);
  acct401k.SetText(acct401k_field::kYears, kTwentyDigits);
  const Acct401kFigures figures = ReadAcct401kFigures(acct401k);
  EXPECT_EQ(figures.payPeriods, 32767);
  EXPECT_EQ(figures.years, 32767);
}

// The check reads "123456789": far past every bound, so the figure is
// refused and stored as 32767. A wrapped 123456789 would be -13035 and pass.
TEST(LongCountText, CloseChecksRefuseAndStoreTheSaturatedCount) {
  const std::vector<std::string> savings = {"", "", "", "", kTwentyDigits};
  EXPECT_EQ(CheckBounds(SaveForm(), savings),
            std::vector<std::string>{"Term cannot exceed 50 years!"});
  EXPECT_EQ(StoredFileText(SaveForm(), savings), "0.00\n0.00\n0.00\n0.00\n32767\n");

  // The IRA reads its years as a double, truncated: 123456789.0.
  const std::vector<std::string> ira = {"", "", "", kTwentyDigits};
  EXPECT_EQ(CheckBounds(iraForm(), ira), std::vector<std::string>{"Term cannot exceed 50 years!"});
  EXPECT_EQ(StoredFileText(iraForm(), ira), "0.00\n0.00\n0.00\n32767\n");
}

TEST(LongCountText, LoanCloseCheck) {
  namespace f = loan_field;
  const char* const kYearTooLate = "Year of additional principal cannot exceed term of loan!";
  std::vector<std::string> texts(f::kCount);
  texts[f::kPayment] = "733.77";
  texts[f::kFirstYear] = "1995";
  texts[f::kAnnualYear] = kTwentyDigits;
  EXPECT_EQ(LoanCloseCheck(texts), std::vector<std::string>{kYearTooLate});
  // Line 5 of the stored file: the year of the annual addition as checked.
  EXPECT_EQ(StoredFileText(LoanAmortForm(), texts),
            "0.00\n0.00\n0.00\n0\n32767\n0\n0\n0\n0\n\n\n\n\n1995\n\n");

  // A first year of 32767 allows additions until 32797: the limit is summed
  // past the 16-bit range, so it does not wrap round and refuse every year.
  texts[f::kFirstYear] = kTwentyDigits;
  texts[f::kAnnualYear] = "2000";
  EXPECT_EQ(LoanCloseCheck(texts), std::vector<std::string>{});
}

}  // namespace
}  // namespace tb
