// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The loan input dialog without its window: its record, its boxes, the lines
// of "loandat.dll", the getters and the close check of OK.
#include "loans/loan_input.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace tb {
namespace {

namespace f = loan_field;

using Texts = std::vector<std::string>;

// One empty text for each field, indexed by the loan_field constants like the record itself.
Texts EmptyBoxes() { return Texts(f::kCount); }

// The position in this table is the index in the record, so moving a row in the form without its
// loan_field constant would make the getters read another box's text.
TEST(LoanInputForm, BoxesInTheOrderOfTheRecord) {
  struct Box {
    int id;
    const char* flag;
    const char* filter;
    int bufferSize;
  };
  const Box expected[] = {
      {103, "rate", "0-9.", 25},
      {104, "amount", "0-9.", 25},
      {101, "month", "0-9", 25},
      {102, "term", "0-9", 25},
      {105, "year", "0-9", 25},
      {108, "monthly", "0-9.", 255},
      {110, "one-time", "0-9.", 255},
      {109, "annual", "0-9.", 255},
      {113, "annual-month", "0-9.", 255},
      {114, "annual-year", "0-9.", 255},
      {111, "monthly-month", "0-9.", 255},
      {112, "monthly-year", "0-9.", 255},
      {115, "one-time-month", "0-9.", 255},
      {116, "one-time-year", "0-9.", 255},
      {106, "payment", "0-9.", 255},
      {117, "days", "0-9", 255},
  };
  const InputForm& form = LoanAmortForm();
  // Must stop the test on a mismatch, because the loop below indexes the expected table with the
  // form's size.
  ASSERT_EQ(form.fields.size(), std::size(expected));
  int bytes = 0;
  for (std::size_t i = 0; i < form.fields.size(); ++i) {
    SCOPED_TRACE(expected[i].id);
    EXPECT_EQ(form.fields[i].id, expected[i].id);
    // Compares the characters; EXPECT_EQ on two char pointers would compare their addresses.
    EXPECT_STREQ(form.fields[i].key, expected[i].flag);
    EXPECT_STREQ(form.fields[i].filter, expected[i].filter);
    EXPECT_EQ(form.fields[i].limit, expected[i].bufferSize);
    bytes += form.fields[i].limit;
  }
  // Five boxes of 25 and eleven of 255: 125 + 2805 = 2930.
  EXPECT_EQ(bytes, 2930);
  EXPECT_STREQ(form.storedFile, "loandat.dll");
  EXPECT_STREQ(form.fields[0].label, "Interest rate: (10 is 10%)");
  EXPECT_STREQ(form.fields[15].label,
               "Days between date of loan and first payment (optional, see help):");
}

// Depends on nothing having written to the program's record earlier in the same run; the other
// tests of this file work on texts or a record of their own.
TEST(LoanInputForm, RecordIsEmptyAtProgramStart) {
  const TransferRecord& xfer = LoanAmortXfer();
  ASSERT_EQ(xfer.Size(), f::kCount);
  for (std::size_t i = 0; i < xfer.Size(); ++i) EXPECT_EQ(xfer.Text(i), "") << i;
  EXPECT_EQ(xfer.BufferSize(f::kDays), 255);
  EXPECT_EQ(xfer.BufferSize(f::kFirstYear), 25);
  EXPECT_EQ(LoanAmortReader().Term(), 0);
  EXPECT_EQ(LoanAmortReader().Payment(), 0);
}

// The file has 15 lines: three amounts with two decimals, six whole numbers for the months and
// years of the additions, then six loan boxes. The first nine are written as numbers, so an empty
// box becomes a zero; the last six are copied, so it becomes an empty line.
TEST(LoanStoredFile, EmptyBoxesStoreZerosAndEmptyTexts) {
  EXPECT_EQ(StoredFileText(LoanAmortForm(), EmptyBoxes()),
            "0.00\n0.00\n0.00\n0\n0\n0\n0\n0\n0\n\n\n\n\n\n\n");
}

// The lines follow an order of their own, not the record's: additions, their month and year pairs,
// then term, rate, amount, first month, first year and days. An amount of \"1200\" is rewritten as
// 1200.00, while the rate \"8\" stays as typed.
TEST(LoanStoredFile, FiguresFirstThenTheLoanBoxesAsTyped) {
  Texts t = EmptyBoxes();
  t[f::kAnnual] = "1200";
  t[f::kMonthly] = "100";
  t[f::kOneTime] = "5.055";  // the float of 5.055 lies below it
  t[f::kAnnualMonth] = "6";
  t[f::kAnnualYear] = "1996";
  t[f::kMonthlyMonth] = "1";
  t[f::kMonthlyYear] = "1995";
  t[f::kOneTimeMonth] = "12";
  t[f::kOneTimeYear] = "2000";
  t[f::kTerm] = "360";
  t[f::kRate] = "8";
  t[f::kAmount] = "100657.5312345678";  // at most 14 characters kept
  t[f::kFirstMonth] = "1";
  t[f::kFirstYear] = "1995";
  t[f::kDays] = "30";
  t[f::kPayment] = "738.59";  // not stored
  EXPECT_EQ(StoredFileText(LoanAmortForm(), t),
            "1200.00\n100.00\n5.05\n6\n1996\n1\n1995\n12\n2000\n"
            "360\n8\n100657.5312345\n1\n1995\n30\n");
}

// Each line holds a different number, so two swapped fields would show up. The texts go into the
// boxes unchanged: \"1.00\" is not shortened to 1.
TEST(LoanStoredFile, LinesGoBackIntoTheirBoxesAndThePaymentKeepsItsText) {
  Texts t = EmptyBoxes();
  // The payment has no line in the file, so a text put there beforehand must survive the loading.
  t[f::kPayment] = "733.77";
  ApplyStoredFileText(LoanAmortForm(),
                      "1.00\n2.00\n3.00\n4\n5\n6\n7\n8\n9\n10\n11\n12\n13\n14\n15\n", t);
  const std::pair<std::size_t, const char*> expected[] = {
      {f::kAnnual, "1.00"},    {f::kMonthly, "2.00"},   {f::kOneTime, "3.00"},
      {f::kAnnualMonth, "4"},  {f::kAnnualYear, "5"},   {f::kMonthlyMonth, "6"},
      {f::kMonthlyYear, "7"},  {f::kOneTimeMonth, "8"}, {f::kOneTimeYear, "9"},
      {f::kTerm, "10"},        {f::kRate, "11"},        {f::kAmount, "12"},
      {f::kFirstMonth, "13"},  {f::kFirstYear, "14"},   {f::kDays, "15"},
      {f::kPayment, "733.77"},
  };
  for (const auto& [field, text] : expected) EXPECT_EQ(t[field], text) << field;
}

// The getters take the whole text, whereas the close check stops after nine characters, so the
// same box can give the two different values.
TEST(LoanAmortReader, GettersParseTheWholeRecordText) {
  TransferRecord xfer(LoanAmortForm().BufferSizes());
  xfer.SetText(f::kRate, "8.25");
  xfer.SetText(f::kAmount, "1234567890");  // all ten digits, not nine
  xfer.SetText(f::kFirstMonth, "7");
  xfer.SetText(f::kTerm, "360");
  xfer.SetText(f::kFirstYear, "1995");
  xfer.SetText(f::kMonthly, "100.5");
  xfer.SetText(f::kOneTime, "5000");
  xfer.SetText(f::kAnnual, "1200");
  xfer.SetText(f::kAnnualMonth, "6.9");    // text to integer: the leading digits
  xfer.SetText(f::kAnnualYear, "1996.9");  // truncated toward zero
  xfer.SetText(f::kMonthlyMonth, "");
  xfer.SetText(f::kMonthlyYear, "99999");  // saturates, does not wrap
  xfer.SetText(f::kOneTimeMonth, "12");
  xfer.SetText(f::kOneTimeYear, "abc");
  xfer.SetText(f::kPayment, "733.77");
  xfer.SetText(f::kDays, "30");

  const LoanAmortReader r(xfer);
  EXPECT_EQ(r.Rate(), 8.25f);
  // A float cannot hold all ten digits; the text and the literal both round to 1234567936, which
  // is why exact equality works.
  EXPECT_EQ(r.Amount(), 1234567890.0f);
  EXPECT_EQ(r.FirstMonth(), 7);
  EXPECT_EQ(r.Term(), 360);
  EXPECT_EQ(r.FirstYear(), 1995);
  EXPECT_EQ(r.Monthly(), 100.5f);
  EXPECT_EQ(r.OneTime(), 5000.0f);
  EXPECT_EQ(r.Annual(), 1200.0f);
  EXPECT_EQ(r.AnnualMonth(), 6);
  EXPECT_EQ(r.AnnualYear(), 1996);
  EXPECT_EQ(r.MonthlyMonth(), 0);
  // 32767 is the largest 16-bit signed value; wrapping 99999 would have given -31073.
  EXPECT_EQ(r.MonthlyYear(), 32767);
  EXPECT_EQ(r.OneTimeMonth(), 12);
  // A text without leading digits reads as 0, just like the empty one above.
  EXPECT_EQ(r.OneTimeYear(), 0);
  EXPECT_EQ(r.Payment(), 733.77f);
}

// The close check of OK, one case per row: the boxes that differ from an
// accepted loan, and the messages expected in order.
struct CloseCase {
  const char* name;
  // Each pair overwrites one box of the accepted loan that the test body fills in; an empty text
  // clears the box.
  std::vector<std::pair<std::size_t, const char*>> boxes;
  // Compared as a whole list, so the order and any repeats count; an empty list means that OK is
  // accepted.
  std::vector<std::string> messages;
};

const char* const kAnnualMsg = "Annual principal addition cannot exceed $500,000!";
const char* const kMonthlyMsg = "Monthly principal addition cannot exceed $100,000!";
const char* const kOneTimeMsg = "One-time principal addition cannot exceed 1 million!";
// This text and the next are shared by the three additions, so one check can return each of them
// up to three times.
const char* const kMonthMsg = "Month cannot exceed 12!";
const char* const kYearMsg = "Year of additional principal cannot exceed term of loan!";
const char* const kPaymentMsg = "Payment must be non-zero before schedule can be generated.";

class LoanCloseCheckTest : public ::testing::TestWithParam<CloseCase> {};

// The base loan starts in 1995 and leaves every addition empty. The year limit in the cases below
// is thus 1995 + 30 = 2025, whatever the term of 180 months.
TEST_P(LoanCloseCheckTest, MessagesInTheDialogsOrder) {
  Texts t = EmptyBoxes();
  t[f::kTerm] = "180";
  t[f::kRate] = "8";
  t[f::kAmount] = "100000";
  t[f::kFirstMonth] = "1";
  t[f::kFirstYear] = "1995";
  t[f::kPayment] = "955.65";
  // Runs after the base loan is filled in, so that a case can replace any of its boxes, the
  // payment included.
  for (const auto& [field, text] : GetParam().boxes) t[field] = text;
  EXPECT_EQ(LoanCloseCheck(t), GetParam().messages);
}

// The bounds are inclusive: 500000 passes and 500000.1, whose 8 characters are all read, fails.
// The check does not stop at its first failure: it reports the three amounts, then month and year
// for the annual, monthly and one-time addition in turn, and the payment last. The lambda at the
// end turns the case names into test names, so they must be unique and hold only letters, digits
// or underscores.
INSTANTIATE_TEST_SUITE_P(
    Loan, LoanCloseCheckTest,
    ::testing::Values(
        CloseCase{"AcceptedLoan", {}, {}},
        CloseCase{"PaymentTypedByHand", {{f::kPayment, "650"}}, {}},
        CloseCase{"EmptyPayment", {{f::kPayment, ""}}, {kPaymentMsg}},
        // Only the first 9 characters count: "000000000" is 0.
        CloseCase{"PaymentPastNineCharacters", {{f::kPayment, "0000000001"}}, {kPaymentMsg}},
        CloseCase{"AdditionsAtTheirBounds",
                  {{f::kAnnual, "500000"},
                   {f::kMonthly, "100000"},
                   {f::kOneTime, "1000000"},
                   {f::kAnnualMonth, "12"},
                   {f::kMonthlyMonth, "12"},
                   {f::kOneTimeMonth, "12"}},
                  {}},
        // 20 years after the first payment is accepted even for a 15-year
        // loan; 30 after is the last year accepted, 31 is refused.
        CloseCase{"YearsWithinThirtyYears",
                  {{f::kAnnualYear, "2015"}, {f::kMonthlyYear, "2025"}, {f::kOneTimeYear, "2025"}},
                  {}},
        CloseCase{"YearThirtyOneYearsAfter", {{f::kMonthlyYear, "2026"}}, {kYearMsg}},
        CloseCase{"EveryCheckFails",
                  {{f::kAnnual, "500000.1"},
                   {f::kMonthly, "100001"},
                   {f::kOneTime, "1000001"},
                   {f::kAnnualMonth, "13"},
                   {f::kAnnualYear, "2026"},
                   {f::kMonthlyMonth, "13"},
                   {f::kMonthlyYear, "2026"},
                   {f::kOneTimeMonth, "13"},
                   {f::kOneTimeYear, "2026"},
                   {f::kPayment, "0"}},
                  {kAnnualMsg, kMonthlyMsg, kOneTimeMsg, kMonthMsg, kYearMsg, kMonthMsg, kYearMsg,
                   kMonthMsg, kYearMsg, kPaymentMsg}},
        CloseCase{"OneTimeAndPaymentOnly",
                  {{f::kOneTime, "2000000"}, {f::kPayment, ""}},
                  {kOneTimeMsg, kPaymentMsg}}),
    [](const auto& info) { return std::string(info.param.name); });

// An empty rate, amount or term raises no message here; of the boxes left empty, only the payment
// keeps the dialog from closing.
TEST(LoanCloseCheck, AllBoxesEmptyRefusesOnlyTheZeroPayment) {
  // The years of the additions are 0, within 30 years of a first year of 0.
  EXPECT_EQ(LoanCloseCheck(EmptyBoxes()), std::vector<std::string>{kPaymentMsg});
}

}  // namespace
}  // namespace tb
