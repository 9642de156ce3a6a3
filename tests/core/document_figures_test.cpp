// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Figures as a document's reader expects them, worked by hand: money with
// its thousands apart and its cents, percents with their sign, a ratio as a
// percent, months by their names; and the lists of inputs in plain words,
// a date's month and year as one, the loan's additional principal with its
// start, left out with it where it is empty. Every declared box has a
// document name of its own, never the dialog's prompt.
#include "output/document_figures.h"

#include <gtest/gtest.h>

#include <set>

#include "calculators/calculators.h"
#include "loans/loan_calculators.h"
#include "loans/loan_input.h"
#include "loans/loan_qualifier.h"

namespace tb {
namespace {

TEST(DocumentFigures, EachKindReadsAsAReaderExpectsIt) {
  const struct {
    FieldKind kind;
    const char* text;
    const char* shown;
  } cases[] = {
      {FieldKind::Money, "100000", "100,000.00"},
      {FieldKind::Money, "733.7", "733.70"},
      {FieldKind::Money, ".5", "0.50"},
      {FieldKind::Money, "0100", "100.00"},
      {FieldKind::Money, "999", "999.00"},
      {FieldKind::Money, "1234567.891", "1,234,567.891"},  // every typed place kept
      {FieldKind::Money, "1.2.3", "1.2.3"},                // no plain figure: as typed
      {FieldKind::Money, ".", "."},
      {FieldKind::Money, "", ""},
      {FieldKind::Percent, "8", "8.00 %"},
      {FieldKind::Percent, "6.5", "6.50 %"},
      {FieldKind::Percent, "8.125", "8.125 %"},
      {FieldKind::Fraction, ".36", "36 %"},
      {FieldKind::Fraction, "0.365", "36.5 %"},
      {FieldKind::Fraction, ".3", "30 %"},
      {FieldKind::Fraction, "1", "100 %"},
      {FieldKind::Fraction, "0.360", "36 %"},
      {FieldKind::Month, "1", "January"},
      {FieldKind::Month, "012", "December"},
      {FieldKind::Month, "13", "13"},
      {FieldKind::Month, "0", "0"},
      {FieldKind::Count, "025", "25"},
      {FieldKind::Count, "2.5", "2.5"},
      {FieldKind::Year, "2027", "2027"},  // a year is no amount: no separator
  };
  for (const auto& c : cases) {
    const FieldSpec field{0, "", "", kLongLimit, "x", c.kind};
    EXPECT_EQ(TableFigure(field, c.text), c.shown) << c.text;
  }
  for (const auto& [text, grouped] :
       std::vector<std::pair<const char*, const char*>>{{"1234567.89", "1,234,567.89"},
                                                        {"-1234.5", "-1,234.5"},
                                                        {"+125933.03", "+125,933.03"},
                                                        {"999.99", "999.99"},
                                                        {"1000", "1,000"},
                                                        {"1/1995", "1/1995"},
                                                        {"50++", "50++"},
                                                        {"8.00 %", "8.00 %"},
                                                        {"1,234.00", "1,234.00"}})
    EXPECT_EQ(Grouped(text), grouped) << text;
}

std::vector<std::string> LoanTexts(
    std::initializer_list<std::pair<std::size_t, const char*>> boxes) {
  std::vector<std::string> texts(LoanAmortForm().fields.size());
  for (const auto& [field, text] : boxes) texts[field] = text;
  return texts;
}

using Inputs = std::vector<std::pair<std::string, std::string>>;

Inputs Pairs(const std::vector<DocumentInput>& inputs) {
  Inputs out;
  for (const DocumentInput& i : inputs) out.emplace_back(i.name, i.figure);
  return out;
}

TEST(DocumentInputs, TheLoanReadsInPlainWordsItsDatesWholeItsExtrasWithTheirStart) {
  namespace f = loan_field;
  const std::vector<std::string> texts = LoanTexts({{f::kRate, "8"},
                                                    {f::kAmount, "100000"},
                                                    {f::kFirstMonth, "1"},
                                                    {f::kTerm, "360"},
                                                    {f::kFirstYear, "1995"},
                                                    {f::kMonthly, "100"},
                                                    {f::kMonthlyMonth, "1"},
                                                    {f::kMonthlyYear, "1996"},
                                                    {f::kOneTime, "5000"},
                                                    {f::kOneTimeMonth, "6"},
                                                    {f::kOneTimeYear, "1997"},
                                                    // a start without its sum says nothing
                                                    {f::kAnnualMonth, "3"},
                                                    {f::kAnnualYear, "1997"},
                                                    {f::kPayment, "1250"}});
  EXPECT_EQ(Pairs(DocumentInputs(kAmortizationDeclaration, texts)),
            (Inputs{{"Interest rate", "8.00 %"},
                    {"Amount of loan", "100,000.00"},
                    {"First payment", "January 1995"},
                    {"Term", "360 months"},
                    {"Additional principal, monthly", "100.00 from January 1996"},
                    {"Additional principal, once", "5,000.00 in June 1997"},
                    {"Monthly payment", "1,250.00"}}));

  // A grid's rows and columns are no fixed input; what belongs to one of
  // them stands by its table name.
  const std::vector<std::size_t> axes{f::kFirstMonth, f::kMonthly};
  EXPECT_EQ(Pairs(DocumentInputs(kAmortizationDeclaration, texts, axes)),
            (Inputs{{"Interest rate", "8.00 %"},
                    {"Amount of loan", "100,000.00"},
                    {"Term", "360 months"},
                    {"First payment (year)", "1995"},
                    {"Additional principal, once", "5,000.00 in June 1997"},
                    {"Additional principal, monthly, from", "January 1996"},
                    {"Monthly payment", "1,250.00"}}));

  // One month, and a start given without its month.
  const std::vector<std::string> short_ = LoanTexts(
      {{f::kTerm, "1"}, {f::kFirstYear, "1995"}, {f::kAnnual, "500"}, {f::kAnnualYear, "1996"}});
  EXPECT_EQ(Pairs(DocumentInputs(kAmortizationDeclaration, short_)),
            (Inputs{{"First payment", "1995"},
                    {"Term", "1 month"},
                    {"Additional principal, yearly", "500.00 from 1996"}}));
}

TEST(DocumentInputs, TheQualifierSaysItsRatioAsAPercentAndItsTermInYears) {
  std::vector<std::string> texts(loanqualForm().fields.size());
  texts[qual_field::kIncome] = "60000";
  texts[qual_field::kDebt] = "300";
  texts[qual_field::kRatio] = ".36";
  texts[qual_field::kRate] = "8";
  texts[qual_field::kTerm] = "30";
  const Inputs inputs = Pairs(DocumentInputs(kQualifierDeclaration, texts));
  for (const auto& want : Inputs{{"Annual gross income", "60,000.00"},
                                 {"Monthly debt payments", "300.00"},
                                 {"Debt ratio", "36 %"},
                                 {"Interest rate", "8.00 %"},
                                 {"Term", "30 years"}})
    EXPECT_NE(std::find(inputs.begin(), inputs.end(), want), inputs.end()) << want.first;
  EXPECT_EQ(inputs.size(), 5u);
}

// Every box a user types into has a document name: its own in its
// calculator (a month and a year of a date share one), no prompt or typing
// hint of the dialog, and its unit, where it is a count, in brackets.
TEST(DocumentInputs, EveryDeclaredBoxHasANameOfItsOwnInPlainWords) {
  for (const Calculator* c : Calculators()) {
    SCOPED_TRACE(c->key);
    const std::vector<FieldSpec>& fields = c->form().fields;
    std::set<std::string> names;
    for (const FieldSpec& field : fields) {
      if (!field.key) continue;
      SCOPED_TRACE(field.key);
      ASSERT_NE(field.document, nullptr);
      const std::string name = field.document;
      EXPECT_FALSE(name.empty());
      EXPECT_NE(name, field.label ? field.label : "") << "the dialog's prompt";
      for (const char* hint : {":", "Ex", "is 8%", "Press", "Enter "})
        EXPECT_EQ(name.find(hint), std::string::npos) << name;
      if (field.kind == FieldKind::Count) {
        EXPECT_TRUE(name.back() == ')' || name.find(" per ") != std::string::npos) << name;
      }
      EXPECT_TRUE(names.insert(TableName(field)).second) << TableName(field);
    }
  }
}

}  // namespace
}  // namespace tb
