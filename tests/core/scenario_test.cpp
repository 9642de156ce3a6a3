// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "calculators/scenario.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "calculators/calculators.h"

namespace tb {
namespace {

// Feeds scenario files in TOML to ReadScenarioText and ReadScenarioFile and checks the result: a
// filled scenario, or one exact error that starts with the file's name. Refused files are mostly
// built by appending lines to shared constants, so the expected positions depend on how many lines
// those constants have. The writing tests pass WriteScenario's output back through the reader and
// compare the values and a second writing. Lender terms are built from flag texts and compared
// field by field. Deeply nested input is read on a thread with a small stack, and the file tests
// use a temporary folder.
const std::string kSavings = "calculator = \"savings\"\nname = \"Retire at 60\"\n";
// What is said of a value that is neither in quotes nor a value TOML reads.
const std::string kNoValue =
    "this is no number, date or true or false as TOML writes them; a box's figure is written in "
    "quotes, as in rate = \"6.5\"";

// One row of a table of refused files. The label goes into the failure trace, and the message is
// compared whole, so a change of wording or of a column in the reader has to be made here too.
struct Refused {
  const char* what;
  std::string file;
  std::string message;  // after "plan.toml:"
};

// Covers faults in what a scenario means, such as unknown keys, boxes of another calculator and
// characters a box does not admit, together with the limits on bytes and characters that the
// reader sets itself.
TEST(Scenario, EveryRefusedFileSaysItsLineColumnAndWhatIsWrong) {
  // One character more than the box takes. The text's first character stands at column 9, after
  // rate = and the quote, so the 255th stands at 9 + 254 = 263, the column the message names.
  const std::string longRate(255, '1');
  const Refused cases[] = {
      {"no calculator", "name = \"x\"\n[inputs]\nrate = \"5\"\n",
       "1:1: the scenario names no calculator (calculator = \"savings\")"},
      {"an unknown calculator", "# a plan\ncalculator = \"savingz\"\n",
       "2:14: there is no calculator \"savingz\"; did you mean \"savings\"?"},
      {"a calculator far from every other", "calculator = \"bank\"\n",
       "1:14: there is no calculator \"bank\""},
      {"a calculator that is no text", "calculator = 7\n",
       "1:14: calculator takes a key in quotes: calculator = \"savings\""},
      {"a name that is no text", "calculator = \"cd\"\nname = 5\n",
       "2:8: name takes a text in quotes"},
      {"notes that are a list", "calculator = \"cd\"\nnotes = [\"a\"]\n",
       "2:9: notes takes a text in quotes"},
      {"an unknown key", kSavings + "colour = \"red\"\n",
       "3:1: a scenario holds calculator, name, notes and [inputs], not \"colour\""},
      {"inputs that are no table", kSavings + "inputs = \"5\"\n",
       "3:10: inputs are a table: [inputs] and a line per box"},
      {"a box that no calculator has", kSavings + "[inputs]\nspeed = \"5\"\n",
       "4:1: savings has no box \"speed\""},
      {"a box of another calculator", kSavings + "[inputs]\nmonthly = \"50\"\n",
       "4:1: \"monthly\" is a box of amortization, not of savings"},
      {"a box of the loan's dialog that the loan does not take",
       "calculator = \"loan\"\n[inputs]\nrate = \"8\"\nmonthly = \"50\"\n",
       "4:1: \"monthly\" is a box of amortization, not of loan"},
      {"a figure that is no text", kSavings + "[inputs]\nrate = 6.5\n",
       "4:8: the box \"Interest rate: (Ex: 4 is 4%)\" (rate) takes a text in quotes, as it would "
       "hold it"},
      // A box's fault is said at the character at fault.
      {"a character the box does not admit", kSavings + "[inputs]\nrate = \"6,5\"\n",
       "4:10: the box \"Interest rate: (Ex: 4 is 4%)\" (rate) takes only digits and the point, "
       "not \",\""},
      {"a character of two bytes", kSavings + "[inputs]\nyears = \"2½\"\n",
       "4:11: the box \"Number of years saving:\" (years) takes only digits and the point, not "
       "\"½\""},
      {"a character after an escape", kSavings + "[inputs]\nrate = \"\\u00366\\t5\"\n",
       "4:16: the box \"Interest rate: (Ex: 4 is 4%)\" (rate) takes only digits and the point, "
       "not \"\t\""},
      {"a character on the second line of a text of several lines",
       kSavings + "[inputs]\nyears = \"\"\"\n2\\\n  \"5\"\"\"\n",
       "6:3: the box \"Number of years saving:\" (years) takes only digits and the point, not "
       "\"\"\""},
      {"a character in single quotes in braces", kSavings + "inputs = { tax = '2%' }\n",
       "3:20: the box \"Tax rate: (optional, Ex: 28 is 28%)\" (tax) takes only digits and the "
       "point, not \"%\""},
      {"more than the box holds", kSavings + "[inputs]\nrate = \"" + longRate + "\"\n",
       "4:263: the box \"Interest rate: (Ex: 4 is 4%)\" (rate) takes at most 254 characters, not "
       "255"},
      {"the first fault in the file, not in the order of the keys",
       kSavings + "[inputs]\nyears = \"x\"\nbalance = \"y\"\n",
       "4:10: the box \"Number of years saving:\" (years) takes only digits and the point, not "
       "\"x\""},
      {"no value", "calculator = \"savings\"\nname = \n",
       "2:8: \"=\" is followed by no value: name = \"Retire at 60\""},
      {"a key given twice", kSavings + "[inputs]\nrate = \"5\"\nrate = \"6\"\n",
       "5:1: \"rate\" is given twice; the first is at 4:1"},
      {"bytes that are no UTF-8", kSavings + "notes = \"\xff\"\n",
       "3:9: the bytes here are not UTF-8: a scenario is saved as UTF-8 text"},
      // Characters beyond ASCII where TOML takes none: refused before the
      // parser, which runs into code it takes for unreachable on some of them.
      {"a letter beyond ASCII after a key", kSavings + "na\u03bfme = \"x\"\n",
       "3:3: \"\u03bf\" stands where only a text in quotes after \"=\" or a "
       "comment may hold it"},
      {"a letter beyond ASCII in a quoted key", kSavings + "[inputs]\n\"r\u00e4te\" = \"5\"\n",
       "4:3: \"\u00e4\" stands where only a text in quotes after \"=\" or a "
       "comment may hold it"},
      {"a letter beyond ASCII after a text", kSavings + "notes = 'x' \u00e9\n",
       "3:13: \"\u00e9\" stands where only a text in quotes after \"=\" or a "
       "comment may hold it"},
      {"a letter beyond ASCII after a backslash", kSavings + "notes = \"\"\"a\nb\\\u00fc\"\"\"\n",
       "4:3: \"\\\u00fc\" is no escape; a backslash itself is written \"\\\\\""},
      {"a file beyond the bound", kSavings + "#" + std::string(kScenarioMostBytes, 'x') + "\n",
       "1:1: a scenario file holds at most 65536 bytes"},
      // The reader hands the parser such characters in that plane.
      {"a character of the private-use plane 15", kSavings + "notes = \"a\U000F00E9\"\n",
       "3:11: \"\U000F00E9\" is a private-use character, which a scenario does not take"},
      {"its escape", kSavings + "notes = \"\"\"a\\U000f00e9\"\"\"\n",
       "3:13: \"\\U000f00e9\" is a private-use character, which a scenario does not take"},
  };
  // The trace names the case when a check fails; without it the failures of this loop would all
  // point at the same lines.
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    const ScenarioRead read = ReadScenarioText(c.file, "plan.toml");
    EXPECT_FALSE(read.ok);
    // The path passed to ReadScenarioText serves as the prefix of the message; no file of that
    // name has to exist.
    EXPECT_EQ(read.error, "plan.toml:" + c.message);
  }
}

// What a hand-written file gets wrong, said in plain words at the character
// at fault: the place where the parser stopped, the text's opening quote
// where it is left open, the key given a second time.
TEST(Scenario, AHandWrittenFileIsToldItsFaultInPlainWordsWhereItIs) {
  // For a text left open, the position is where reading stopped and the message adds where the
  // text began. With rate = "6.5 the quote is at column 8, the figure takes 9 to 11, and the line
  // ends at 12. A proposed key is expected for a small slip such as "yaers", but "ra" is too far
  // from "rate" to get one.
  const Refused cases[] = {
      {"a text left open at the line's end", kSavings + "[inputs]\nrate = \"6.5\ntax = \"2\"\n",
       "4:12: the text that starts at 4:8 has no closing quote"},
      {"a text left open at the file's end", kSavings + "[inputs]\nrate = \"6.5",
       "4:12: the text that starts at 4:8 has no closing quote"},
      {"a line end of Windows", kSavings + "notes = \"Later\r\n",
       "3:15: the text that starts at 3:9 has no closing quote"},
      {"a text in single quotes", kSavings + "notes = 'Later\n",
       "3:15: the text that starts at 3:9 has no closing quote"},
      {"a text of several lines", kSavings + "notes = \"\"\"Later.\n[inputs]\n",
       "5:1: the text that starts at 3:9 has no closing quotes (\"\"\")"},
      {"a key without \"=\"", kSavings + "[inputs]\nrate \"5\"\n",
       "4:6: the key rate is followed by \"=\" and its value, not by \"\"\""},
      {"a key alone", kSavings + "notes\n", "3:6: the key notes has no \"=\" and value after it"},
      {"a word without quotes", "calculator = \"savings\"\nname = Retire at 60\n",
       "2:8: Retire is not in quotes: a text is written \"Retire\""},
      {"a decimal comma without quotes", kSavings + "[inputs]\nrate = 6,5\n",
       "4:9: after the value 6 only a comment may follow on its line, not \",\""},
      {"a table's name left open", kSavings + "[inputs\nrate = \"5\"\n",
       "3:8: the table's name has no closing \"]\""},
      {"a table given twice", kSavings + "[inputs]\n[inputs]\n",
       "4:1: the table [inputs] is given twice; the first is at 3:1"},
      {"a backslash of a folder", kSavings + "notes = \"C:\\plans\"\n",
       "3:13: \"\\p\" is no escape; a backslash itself is written \"\\\\\""},
      {"an escape of too few digits", kSavings + "notes = \"\\u12\"\n",
       "3:14: \"\\u\" is followed by 4 hexadecimal digits and \"\\U\" by 8 (\"\\u00e9\"), not by "
       "\"\"\""},
      {"a control character", kSavings + "notes = \"a\x01\"\n",
       "3:11: the control character U+0001 stands in a text; in double quotes it is written "
       "\"\\u0001\""},
      {"a comma before a brace", kSavings + "inputs = { rate = \"5\", }\n",
       "3:24: no key follows the \",\" before \"}\""},
      {"a line that starts with \"=\"", kSavings + "= \"x\"\n",
       "3:1: a line starts with a key, a table's name in brackets or a comment, not with \"=\""},
      // A key a slip away from one of the calculator's is named.
      {"a letter too many", kSavings + "[inputs]\ndepositt = \"500\"\n",
       "4:1: savings has no box \"depositt\"; did you mean \"deposit\"?"},
      {"two letters swapped", kSavings + "[inputs]\nyaers = \"25\"\n",
       "4:1: savings has no box \"yaers\"; did you mean \"years\"?"},
      {"a capital", kSavings + "[inputs]\nRate = \"5\"\n",
       "4:1: savings has no box \"Rate\"; did you mean \"rate\"?"},
      {"half of a key is no slip", kSavings + "[inputs]\nra = \"5\"\n",
       "4:1: savings has no box \"ra\""},
      {"a key of the scenario's own", kSavings + "nmae = \"x\"\n",
       "3:1: a scenario holds calculator, name, notes and [inputs], not \"nmae\"; did you mean "
       "\"name\"?"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    const ScenarioRead read = ReadScenarioText(c.file, "plan.toml");
    EXPECT_FALSE(read.ok);
    // The whole message is compared, so a proposal added where none is expected, as for "ra",
    // fails as well as a missing one.
    EXPECT_EQ(read.error, "plan.toml:" + c.message);
  }
}

// Editors of some systems start a UTF-8 file with a byte-order mark.
TEST(Scenario, AByteOrderMarkAtTheStartIsPassedOver) {
  // U+FEFF as its three UTF-8 bytes.
  const std::string mark = "\xEF\xBB\xBF";
  const ScenarioRead read =
      ReadScenarioText(mark + kSavings + "[inputs]\nrate = \"6.5\"\n", "plan.toml");
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.scenario.calculator, FindCalculator("savings"));
  // The texts are in the order of the form, not of the file: balance, rate, deposit, tax, years.
  // The rate is therefore the second, and boxes the file does not name hold empty texts.
  EXPECT_EQ(read.scenario.texts, (std::vector<std::string>{"", "6.5", "", "", ""}));
  // The columns of its line count from after it.
  EXPECT_EQ(ReadScenarioText(mark + "calculator = \"cd\"\nname = 5\n", "plan.toml").error,
            "plan.toml:2:8: name takes a text in quotes");
  // The same place, 1:14, is reported for this line when no mark precedes it, so the mark's bytes
  // take up no columns.
  EXPECT_EQ(ReadScenarioText(mark + "calculator = 7\n", "plan.toml").error,
            "plan.toml:1:14: calculator takes a key in quotes: calculator = \"savings\"");
  // Anywhere else it is a character where TOML takes none.
  EXPECT_EQ(ReadScenarioText(kSavings + mark + "[inputs]\n", "plan.toml").error,
            "plan.toml:3:1: \"\xEF\xBB\xBF\" stands where only a text in quotes after \"=\" or a "
            "comment may hold it");
}

// The expected file is spelled out once for savings, which fixes the order of keys and the
// quoting. The loop over the calculators then relies on the round trip, so a calculator added
// later is covered without a new expected text.
TEST(Scenario, IsWrittenInTheFormsFlagOrderAndReadsBackAsItWasGiven) {
  const Calculator& savings = *FindCalculator("savings");
  // The boxes in the form's order: balance, rate, deposit, tax, years.
  const std::vector<std::string> texts = {"25000", "6.5", "500", "28", "25"};
  EXPECT_EQ(WriteScenario(savings, "Retire at 60", "Deposits rise when the loan is paid off.",
                          texts, std::vector<bool>(5, true)),
            "calculator = \"savings\"\n"
            "name = \"Retire at 60\"\n"
            "notes = \"Deposits rise when the loan is paid off.\"\n"
            "[inputs]\n"
            "balance = \"25000\"\n"
            "rate = \"6.5\"\n"
            "deposit = \"500\"\n"
            "tax = \"28\"\n"
            "years = \"25\"\n");

  // Every calculator: a name and notes that need escapes, every other box
  // given (some of them empty), the rest left out.
  const std::string name = "Plan \"B\" \\ 2027\tfor Zoë";
  // The line end and the control character 7F cannot stand bare in a TOML text in double quotes,
  // so the notes come back intact only if they were escaped.
  const std::string notes = "First line\nsecond line\x7f";
  for (const Calculator* calculator : Calculators()) {
    SCOPED_TRACE(calculator->key);
    const InputForm& form = calculator->form();
    std::vector<std::string> written(form.fields.size());
    std::vector<bool> given(form.fields.size(), false);
    // FlagFields gives, for a position in the order of the flags, the index of that box in the
    // form. The vectors written and given are indexed by the form, hence the double indexing
    // below.
    const std::vector<std::size_t> fields = calculator->FlagFields();
    for (std::size_t k = 0; k < fields.size(); ++k) {
      // Odd positions stay ungiven, so the written file must leave those boxes out.
      if (k % 2) continue;
      given[fields[k]] = true;
      // Position 0 gets "10", position 2 an empty text and position 4 "50". The empty one is still
      // marked as given, which keeps a box written as "" apart from a box left out.
      written[fields[k]] = k % 4 ? "" : std::to_string(k + 1) + "0";
    }
    const std::string text = WriteScenario(*calculator, name, notes, written, given);
    const ScenarioRead read = ReadScenarioText(text, "plan.toml");
    ASSERT_TRUE(read.ok) << read.error << "\n" << text;
    EXPECT_EQ(read.scenario.calculator, calculator);
    EXPECT_EQ(read.scenario.name, name);
    EXPECT_EQ(read.scenario.notes, notes);
    EXPECT_EQ(read.scenario.texts, written);
    // The texts alone cannot tell an empty box that was given from one that was not, since both
    // read as an empty text; this vector can.
    EXPECT_EQ(read.scenario.given, given);
    // Writing what was read must give the same bytes, so opening and saving a scenario does not
    // change a file that the writer made.
    EXPECT_EQ(WriteScenario(*calculator, name, notes, read.scenario.texts, read.scenario.given),
              text);
  }
  // Letters beyond ASCII in texts and comments, in every kind of TOML text.
  const ScenarioRead greek = ReadScenarioText(
      "# \u03a3\u03c7\u03ad\u03b4\u03b9\u03bf\ncalculator = \"cd\"  # \u00e9\n"
      "name = '\u039f\u03b9\u03ba\u03bf\u03b3\u03ad\u03bd\u03b5\u03b9\u03b1 \"A\"'\n"
      "notes = \"\"\"Zo\u00eb \\\n  \u2014 \u00fc\"\"\"\"\n"
      "inputs = { rate = \"6\", months = '''12''' }\n",
      "plan.toml");
  ASSERT_TRUE(greek.ok) << greek.error;
  EXPECT_EQ(greek.scenario.name,
            "\u039f\u03b9\u03ba\u03bf\u03b3\u03ad\u03bd\u03b5\u03b9\u03b1 \"A\"");
  // The backslash at the line's end removes the line end and the two blanks that follow, so the
  // dash comes right after the blank before the backslash. Of the four quotes at the end, three
  // close the text and one belongs to it.
  EXPECT_EQ(greek.scenario.notes, "Zo\u00eb \u2014 \u00fc\"");
  // The keys of an inline table fill the boxes as lines under [inputs] do; the box that is not
  // named stays empty.
  EXPECT_EQ(greek.scenario.texts, (std::vector<std::string>{"6", "12", ""}));

  // Without notes there is no notes line, and a scenario without inputs is
  // every box empty and left out.
  const std::string bare = WriteScenario(savings, "", "", texts, std::vector<bool>(5, false));
  // The texts passed in still hold figures, but none is marked as given, and that alone decides
  // whether a box is written.
  EXPECT_EQ(bare, "calculator = \"savings\"\nname = \"\"\n[inputs]\n");
  // The calculator is the one key a scenario must have. This file also lacks a line end, which
  // TOML does not require.
  const ScenarioRead read = ReadScenarioText("calculator = 'savings'", "plan.toml");
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.scenario.texts, std::vector<std::string>(5));
  EXPECT_EQ(read.scenario.given, std::vector<bool>(5, false));
}

// The terms of a set of flags ("basis=actual/365"), each taken as its flag.
LenderTerms TermsOf(const std::vector<std::string>& flags) {
  // Starts from the defaults of LenderTerms; the flags are applied in the order of the list, which
  // matters for the terms that may be repeated.
  LenderTerms terms;
  for (const std::string& flag : flags) {
    // Split at the first "=" only, since some values contain another:
    // "rate-change=2032-02-01=7.25" gives the term rate-change and the value "2032-02-01=7.25". A
    // flag passed here must contain a "=", because the value is taken from the place after it.
    const std::size_t sign = flag.find('=');
    const TermSpec* term = FindTerm(flag.substr(0, sign));
    // A misspelt term in a test's list is recorded as a failure and passed over, so the null
    // pointer is not used below.
    if (!term) {
      ADD_FAILURE() << "no term " << flag;
      continue;
    }
    // TakeTerm answers with an error text, and an empty one means the value was taken.
    EXPECT_EQ(TakeTerm(terms, term->key, flag.substr(sign + 1)), "") << flag;
  }
  return terms;
}

// Compares field by field, so a failure names the term that differs. A field added to LenderTerms
// has to be added here as well, or the round-trip tests will not notice its loss.
void ExpectSameTerms(const LenderTerms& a, const LenderTerms& b) {
  EXPECT_EQ(a.given, b.given);
  EXPECT_EQ(a.loanDate, b.loanDate);
  EXPECT_EQ(a.firstDate, b.firstDate);
  EXPECT_EQ(a.payoffOn, b.payoffOn);
  EXPECT_EQ(a.frequency, b.frequency);
  EXPECT_EQ(a.basis, b.basis);
  EXPECT_EQ(a.compounding, b.compounding);
  EXPECT_EQ(a.paymentRounding, b.paymentRounding);
  EXPECT_EQ(a.onRateChange, b.onRateChange);
  // ASSERT rather than EXPECT, because the loop indexes both lists by the size of the first. It
  // leaves this function at once, so the lumps and skips are then not compared, while the calling
  // test goes on.
  ASSERT_EQ(a.rateChanges.size(), b.rateChanges.size());
  for (std::size_t i = 0; i < a.rateChanges.size(); ++i) {
    EXPECT_EQ(a.rateChanges[i].date, b.rateChanges[i].date);
    EXPECT_EQ(a.rateChanges[i].rate, b.rateChanges[i].rate);
  }
  ASSERT_EQ(a.lumps.size(), b.lumps.size());
  for (std::size_t i = 0; i < a.lumps.size(); ++i) {
    EXPECT_EQ(a.lumps[i].date, b.lumps[i].date);
    EXPECT_EQ(a.lumps[i].amount, b.lumps[i].amount);
  }
  // Skips are compared as a whole list, so their order and repeated dates count.
  EXPECT_EQ(a.skips, b.skips);
}

const std::string kLoanScenario =
    "calculator = \"amortization\"\nname = \"House\"\n[inputs]\namount = \"100000\"\n";

// Checks the written form of the terms once in full, then sets of terms by round trip, and last
// the cases where terms are absent, empty, written in braces or not taken by the calculator.
TEST(Scenario, LenderTermsAreWrittenAfterTheInputsAndReadBackAsTheyWereGiven) {
  const Calculator& amortization = *FindCalculator("amortization");
  const std::vector<std::string> texts = {"8", "100000", "360", "1", "2027"};
  std::vector<std::string> boxes(amortization.form().fields.size());
  std::vector<bool> given(boxes.size(), false);
  const std::vector<std::size_t> fields = amortization.FlagFields();
  // The figures are listed in the order of the flags and stored at their index in the form; boxes
  // beyond these five stay empty and ungiven.
  for (std::size_t k = 0; k < texts.size(); ++k)
    boxes[fields[k]] = texts[k], given[fields[k]] = true;

  // The single terms in the order of the flags, then each list as a list of
  // tables in the order given (two changes on one date keep theirs).
  const LenderTerms full =
      TermsOf({"skip=2029-12-01", "rate-change=2032-02-01=7.25", "basis=actual/365",
               "lump=2028-01-15=5000", "loan-date=2027-01-15", "rate-change=2032-02-01=7.5",
               "payoff-on=2031-06-30", "lump=2028-01-15=.5", "skip=2029-12-01"});
  // Terms that no flag named are written with their defaults, such as frequency = "monthly", while
  // the first date, which was not given, has no line. The amount ".5" keeps its spelling, and the
  // skip given twice is written twice.
  const std::string written = WriteScenario(amortization, "House", "", boxes, given, full);
  EXPECT_EQ(written.substr(written.find("[terms]")),
            "[terms]\n"
            "loan-date = \"2027-01-15\"\n"
            "frequency = \"monthly\"\n"
            "basis = \"actual/365\"\n"
            "compounding = \"period\"\n"
            "payment-rounding = \"cent\"\n"
            "on-rate-change = \"reamortize\"\n"
            "payoff-on = \"2031-06-30\"\n"
            "[[terms.rate-change]]\ndate = \"2032-02-01\"\nrate = \"7.25\"\n"
            "[[terms.rate-change]]\ndate = \"2032-02-01\"\nrate = \"7.5\"\n"
            "[[terms.lump]]\ndate = \"2028-01-15\"\namount = \"5000\"\n"
            "[[terms.lump]]\ndate = \"2028-01-15\"\namount = \".5\"\n"
            "[[terms.skip]]\ndate = \"2029-12-01\"\n"
            "[[terms.skip]]\ndate = \"2029-12-01\"\n");

  // Every word of every word term, the dates that may name no real day (the
  // loan's check refuses them, not the file), a term that names its default,
  // and an empty rate as the flag takes it.
  const std::vector<std::vector<std::string>> sets = {
      {"frequency=semi-monthly", "first-date=2027-01-10", "payment-rounding=up-cent"},
      {"frequency=biweekly", "basis=30/360", "on-rate-change=keep-payment"},
      {"frequency=accelerated-biweekly", "basis=actual/actual", "payment-rounding=up-dollar"},
      {"frequency=weekly", "compounding=semi-annual", "loan-date=2027-02-30"},
      {"basis=monthly"},
      {"rate-change=2030-01-01=", "lump=2100-12-31=0000.10", "skip=1900-01-01"},
      {"loan-date=2026-12-15", "first-date=2027-01-15", "frequency=monthly", "basis=actual/365",
       "compounding=period", "payment-rounding=cent", "rate-change=2028-01-01=5",
       "on-rate-change=reamortize", "lump=2028-06-01=1000", "skip=2027-03-15",
       "payoff-on=2040-01-01"},
  };
  // Each set goes from flags to terms, to text and back. The boxes passed along are the same each
  // time, so a difference comes from the terms.
  for (const std::vector<std::string>& set : sets) {
    SCOPED_TRACE(set.front());
    const LenderTerms terms = TermsOf(set);
    const std::string text = WriteScenario(amortization, "House", "", boxes, given, terms);
    const ScenarioRead read = ReadScenarioText(text, "plan.toml");
    ASSERT_TRUE(read.ok) << read.error << "\n" << text;
    EXPECT_EQ(read.scenario.texts, boxes);
    // The terms built from flags serve as the expected value, which ties the file's reading of a
    // term to the flag's.
    ExpectSameTerms(read.scenario.terms, terms);
    // The second writing would show a value that reads as equal but is spelled differently.
    EXPECT_EQ(WriteScenario(amortization, "House", "", read.scenario.texts, read.scenario.given,
                            read.scenario.terms),
              text);
  }

  // Without terms the file is as it always was, and reads as none given.
  const std::string plain = WriteScenario(amortization, "House", "", boxes, given, {});
  EXPECT_EQ(plain.find("terms"), std::string::npos);
  // Terms that are absent and terms that are all at their defaults are different states, and given
  // tells them apart; the empty table below reads as given.
  EXPECT_FALSE(ReadScenarioText(plain, "plan.toml").scenario.terms.given);
  // An empty [terms] is the loan under the terms, every one at its default;
  // a table written in braces is the same table.
  const ScenarioRead empty = ReadScenarioText(kLoanScenario + "[terms]\n", "plan.toml");
  ASSERT_TRUE(empty.ok) << empty.error;
  // Naming one term with its default value sets given and changes nothing else, which is what the
  // bare header has to do too.
  ExpectSameTerms(empty.scenario.terms, TermsOf({"basis=monthly"}));
  const ScenarioRead braces = ReadScenarioText(
      kLoanScenario +
          "terms = { basis = 'actual/365', lump = [{ date = \"2028-01-15\", amount = \"5\" }] }\n",
      "plan.toml");
  // ... which stands in [inputs] when it follows them.
  EXPECT_EQ(braces.error,
            "plan.toml:5:1: amortization has no box \"terms\"; did you mean \"term\"?");
  // Here the terms come before a table header is opened, so the key belongs to the scenario itself
  // and is read as its lender terms.
  const ScenarioRead inline_ = ReadScenarioText(
      "calculator = \"loan\"\n"
      "terms = { basis = 'actual/365', lump = [{ date = \"2028-01-15\", amount = \"5\" }] }\n",
      "plan.toml");
  ASSERT_TRUE(inline_.ok) << inline_.error;
  ExpectSameTerms(inline_.scenario.terms, TermsOf({"basis=actual/365", "lump=2028-01-15=5"}));
  // The payoff on a date is the schedule's alone: the loan's scenario does not write it.
  EXPECT_EQ(WriteScenario(*FindCalculator("loan"), "", "", boxes, given,
                          TermsOf({"payoff-on=2030-01-01"}))
                .find("payoff-on"),
            std::string::npos);
  // A calculator without terms writes none of them.
  const Calculator& savings = *FindCalculator("savings");
  // The full set of terms is passed, yet the file is the bare one: the calculator, not the caller,
  // decides whether terms are written.
  EXPECT_EQ(WriteScenario(savings, "", "", std::vector<std::string>(5), std::vector<bool>(5, false),
                          full),
            "calculator = \"savings\"\nname = \"\"\n[inputs]\n");
}

TEST(Scenario, LenderTermsAreReadAsStrictlyAsTheirFlags) {
  const Refused cases[] = {
      {"a term a slip away", kLoanScenario + "[terms]\nloan-dat = \"2027-01-15\"\n",
       "6:1: there is no lender's term \"loan-dat\"; did you mean \"loan-date\"?"},
      {"a malformed date, said as its flag says it",
       kLoanScenario + "[terms]\nloan-date = \"2027-1-15\"\n",
       "6:13: loan-date: \"2027-1-15\" is not YYYY-MM-DD"},
      {"a word the term does not take", kLoanScenario + "[terms]\nbasis = \"actual/360\"\n",
       "6:9: basis: \"actual/360\" is not one of monthly, 30/360, actual/365, actual/actual"},
      {"a term that is no text", kLoanScenario + "[terms]\nbasis = 360\n",
       "6:9: basis takes a text in quotes, as its flag --basis takes it"},
      {"a rate change without its rate",
       kLoanScenario + "[[terms.rate-change]]\ndate = \"2032-02-01\"\n",
       "5:1: a rate change has no rate: [[terms.rate-change]] with date = \"YYYY-MM-DD\" and rate "
       "= "
       "\"7.25\""},
      {"a rate change's key a slip away",
       kLoanScenario + "[[terms.rate-change]]\ndate = \"2032-02-01\"\nrte = \"7\"\n",
       "7:1: a rate change holds date and rate, not \"rte\"; did you mean \"rate\"?"},
      {"a holiday's malformed date", kLoanScenario + "[[terms.skip]]\ndate = \"2029-12\"\n",
       "6:8: skip: \"2029-12\" is not YYYY-MM-DD"},
      {"a lump sum's character that its box does not admit",
       kLoanScenario + "[[terms.lump]]\ndate = \"2028-01-15\"\namount = \"5,000\"\n",
       "7:10: lump: the amount \"5,000\" takes only the characters \"0-9.\""},
      {"a list written as its flag's text", kLoanScenario + "[terms]\nskip = \"2029-12-01\"\n",
       "6:8: skip is a list of tables, each [[terms.skip]] with date = \"YYYY-MM-DD\""},
      {"terms of a calculator that takes none", kSavings + "[terms]\nbasis = \"monthly\"\n",
       "3:1: savings takes no lender's terms: [terms] is for loan, amortization and comparison"},
      {"the schedule's payoff in the loan's scenario",
       "calculator = \"loan\"\n[terms]\npayoff-on = \"2030-01-01\"\n",
       "3:1: payoff-on is a term of amortization alone, not of loan"},
      {"a key of the loan's scenario a slip away", "calculator = \"loan\"\ntrems = 1\n",
       "2:1: a scenario holds calculator, name, notes, [inputs] and [terms], not \"trems\"; did "
       "you "
       "mean \"terms\"?"},
  };
  for (const Refused& c : cases) {
    SCOPED_TRACE(c.what);
    const ScenarioRead read = ReadScenarioText(c.file, "plan.toml");
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "plan.toml:" + c.message);
  }
}

// Characters from U+00A1 to U+FEFE where the parser asks whether they are
// blanks: after the blanks and line ends that follow a backslash ending a
// line, after a backslash and blanks, and where it reads a number, a date or
// a key on. The parser takes most of them (é, Ω, ぁ, ﭐ) for a case it holds
// unreachable; each file is read as TOML reads it, or refused with its place.
TEST(Scenario, LettersBeyondAsciiWhereTheParserLooksForBlanksAreReadAsTomlReadsThem) {
  const struct {
    const char* what;
    std::string file;
    std::string notes;    // when it is read
    std::string refused;  // otherwise: after "plan.toml:"
  } cases[] = {
      {"a line ended by a backslash, then a letter",
       "notes = \"\"\"Retire early \\\n\u00e9t\u00e9 plan\"\"\"\n",
       "Retire early \u00e9t\u00e9 plan", ""},
      {"blanks after the backslash, a blank line and blanks before the letter",
       "notes = \"\"\"a \\  \n\n \t\u03a9mega\"\"\"\n", "a \u03a9mega", ""},
      {"a letter of CJK after the backslash's line end", "notes = \"\"\"a\\\r\n\u3041\"\"\"\n",
       "a\u3041", ""},
      {"a letter of the presentation forms", "notes = \"\"\"a\\\n\ufb50\"\"\"\n", "a\ufb50", ""},
      // TOML's blanks are spaces and tabs: a no-break space stays.
      {"a no-break space before the letter", "notes = \"\"\"a\\\n\u00a0\u00e9\"\"\"\n",
       "a\u00a0\u00e9", ""},
      {"a letter after a backslash and a blank", "notes = \"\"\"a\\ \u00e9\"\"\"\n", "",
       "3:15: a backslash that ends a line in a text may have only blanks after it"},
      {"a lone carriage return after the backslash", "notes = \"\"\"a\\\r\u00e9\"\"\"\n", "",
       "3:15: a carriage return stands here without the line end after it"},
      {"a text after a number and \"=\"", "x = 1=\"\u00e4\"\n", "", "3:6: " + kNoValue},
      {"a number and a text in an array", "x = [1=\"\u00e4\"]\n", "", "3:7: " + kNoValue},
      {"a number and a text in an inline table", "inputs = { rate = 1=\"\u00e4\" }\n", "",
       "3:20: " + kNoValue},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ScenarioRead read = ReadScenarioText(kSavings + c.file, "plan.toml");
    // ASSERT on the reading branch stops at the first file that is refused, as its notes would
    // have no meaning; the other branch lets the loop go on.
    if (c.refused.empty()) {
      ASSERT_TRUE(read.ok) << read.error;
      EXPECT_EQ(read.scenario.notes, c.notes);
    } else {
      EXPECT_FALSE(read.ok);
      EXPECT_EQ(read.error, "plan.toml:" + c.refused);
    }
  }
}

// Reads `bytes` on a thread of a 1 MiB stack, as a small system's would be.
ScenarioRead ReadOnASmallStack(const std::string& bytes) {
  // Carries the input and the result across the thread's single void pointer. It refers to the
  // caller's bytes without copying them and lives on this function's stack, so the thread must
  // have ended before the function returns.
  struct Call {
    const std::string& bytes;
    ScenarioRead read;
  } call{bytes, {}};
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  // The size has to be set before the thread is created, since it cannot be changed afterwards. An
  // ordinary main thread often has a larger stack and could hide a recursion that is too deep.
  pthread_attr_setstacksize(&attributes, 1024 * 1024);
  pthread_t thread;
  const int started = pthread_create(
      &thread, &attributes,
      [](void* p) -> void* {
        // The lambda captures nothing, because only then does it convert to the plain function
        // pointer that pthread_create takes; what it needs comes through the pointer.
        Call& c = *static_cast<Call*>(p);
        c.read = ReadScenarioText(c.bytes, "plan.toml");
        return nullptr;
      },
      &call);
  // The attributes are no longer needed once pthread_create has returned, whether or not it
  // succeeded, and releasing them here serves both paths.
  pthread_attr_destroy(&attributes);
  // pthread_create returns an error number and leaves no thread to join, so joining has to be
  // skipped in this case.
  if (started != 0) {
    ADD_FAILURE() << "no thread";
    return {};
  }
  // Waits until the result is written, and makes it visible to this thread before it is moved out.
  pthread_join(thread, nullptr);
  // A member of a local object is not moved implicitly on return, so without std::move the result
  // would be copied.
  return std::move(call.read);
}

// The limits must take effect before the parser recurses. An overflow would end the test program
// instead of failing a check, so the sizes are chosen to exceed a small stack by far if the limits
// were missing.
TEST(Scenario, DeepKeysAndNestingAreRefusedBeforeTheParserCanTakeTheStack) {
  const auto times = [](const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
  };
  // The files stay under the bound of 65536 bytes, as otherwise the size would be refused first
  // and the depth not reached. Arrays 20,000 deep take 40,000 brackets. An inline table takes four
  // characters a level, so that case uses half the depth: 10,000 levels make about 40,000
  // characters, where 20,000 would make about 80,000.
  const int deep = 20000;  // 40 KB of "a."
  // The fault is placed at the dot after the eighth part. In "[a.a." the parts stand at columns 2,
  // 4 and so on, the eighth at 16, and the dot after it at 17. A second bracket moves this to 18,
  // and a key without a bracket has it at 16.
  const std::string tooManyParts = "a key or a table's name holds at most 8 parts between its dots";
  // The ninth opening bracket is at fault: after notes = the first stands at column 9, so the
  // ninth is at 17. Inline tables open every three characters, which puts their ninth brace at 9 +
  // 24 = 33.
  const std::string tooDeep = "arrays and tables nest at most 8 deep";
  const struct {
    const char* what;
    std::string file;
    std::string message;  // after "plan.toml:"
  } cases[] = {
      {"a table's name of 20,000 parts", "[" + times("a.", deep) + "b]\n", "1:17: " + tooManyParts},
      {"an array of tables' name", "[[" + times("a.", deep) + "b]]\n", "1:18: " + tooManyParts},
      {"a key of 20,000 parts", times("a.", deep) + "b = \"x\"\n", "1:16: " + tooManyParts},
      {"a key in an inline table", "inputs = {" + times("a.", deep) + "b = \"x\"}\n",
       "1:26: " + tooManyParts},
      {"arrays 20,000 deep", "notes = " + times("[", deep) + times("]", deep) + "\n",
       "1:17: " + tooDeep},
      {"inline tables 10,000 deep",
       "notes = " + times("{a=", deep / 2) + "1" + times("}", deep / 2) + "\n", "1:33: " + tooDeep},
      // At the bounds the parser reads them through, and the reader says what is wrong.
      {"a table's name of 8 parts", kSavings + "[inputs.b.c.d.e.f.g.h]\n",
       "3:9: savings has no box \"b\""},
      {"arrays 8 deep", "calculator = " + times("[", 8) + "\"cd\"" + times("]", 8) + "\n",
       "1:14: calculator takes a key in quotes: calculator = \"savings\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The two cases at the bounds run on the small stack as well, so the depth still allowed is
    // shown to fit in it.
    const ScenarioRead read = ReadOnASmallStack(c.file);
    EXPECT_FALSE(read.ok);
    EXPECT_EQ(read.error, "plan.toml:" + c.message);
  }
}

// Gives each test an empty folder and removes it afterwards. The process number in its name keeps
// test programs that run at the same time from deleting each other's files.
class ScenarioFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("tb-scenario-" + std::to_string(getpid()));
    // Clears what an interrupted run may have left under the same process number.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // Returns a new string, so a c_str() taken from it lasts until the end of the expression that
  // uses it, as in the mkfifo call below.
  std::string Path(const char* name) const { return (dir_ / name).string(); }
  std::filesystem::path dir_;
};

TEST_F(ScenarioFile, IsReadOnlyWhenItIsARegularFileAndNeverWaits) {
  // The stream is a temporary that is flushed and closed at the end of this statement, so the
  // whole file is on disk before it is read.
  std::ofstream(Path("plan.toml")) << kSavings << "[inputs]\nrate = \"5\"\n";
  const ScenarioRead read = ReadScenarioFile(Path("plan.toml"));
  ASSERT_TRUE(read.ok) << read.error;
  EXPECT_EQ(read.scenario.name, "Retire at 60");

  // Opening a FIFO for reading in the usual way waits until a writer opens it, and no writer comes
  // here. This is the case the time limit below is meant for.
  ASSERT_EQ(mkfifo(Path("fifo.toml").c_str(), 0600), 0);
  std::filesystem::create_directory(Path("folder.toml"));
  // The target is relative to the folder that holds the link, so it leads to the FIFO above. The
  // link has to be followed to see that it does not end at a regular file.
  std::filesystem::create_symlink("fifo.toml", Path("link.toml"));
  std::filesystem::create_symlink("loop.toml", Path("loop.toml"));
  const std::pair<const char*, const char*> refused[] = {
      {"missing.toml", "there is no such file"}, {"fifo.toml", "it is not a regular file"},
      {"link.toml", "it is not a regular file"}, {"folder.toml", "it is a folder"},
      {"loop.toml", "it is a loop of links"},  // a link to itself
  };
  for (const auto& [name, why] : refused) {
    // A steady clock is not moved by changes to the system's time, so the limit of one second
    // measures the call itself.
    const auto start = std::chrono::steady_clock::now();
    const ScenarioRead bad = ReadScenarioFile(Path(name));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << name;
    EXPECT_FALSE(bad.ok);
    // A file that cannot be opened as a scenario has no line to point at, so the message holds the
    // path and the reason without a position.
    EXPECT_EQ(bad.error, Path(name) + ": the scenario cannot be read: " + why);
  }

  // A file that grows beyond the bound is refused, not cut at it: a cut
  // file could read as a shorter plan.
  std::ofstream(Path("long.toml")) << kSavings << "[inputs]\nrate = \"5\"\n"
                                   << std::string(kScenarioMostBytes, '\n') << "tax = \"28\"\n";
  // The line with the tax stands beyond the bound, after text that would be valid TOML alone. A
  // reader that stopped at the bound would accept the plan without its tax.
  EXPECT_EQ(ReadScenarioFile(Path("long.toml")).error,
            Path("long.toml") + ":1:1: a scenario file holds at most 65536 bytes");

  // A file of exactly the bound is read whole; one byte more is refused.
  std::string full = kSavings + "[inputs]\nrate = \"5\"\n#";
  // Pads the comment so that the file ends exactly at the bound, with one byte kept for the line
  // end. The text so far has 66 bytes, so 65536 - 66 - 1 = 65469 letters are added.
  full += std::string(kScenarioMostBytes - full.size() - 1, 'x') + "\n";
  // Ties kScenarioMostBytes to the number spelled out in the expected messages; if the constant
  // changes, this stops the test before the checks that depend on it.
  ASSERT_EQ(full.size(), 65536u);
  // Binary mode keeps line ends as they are, so the file has exactly as many bytes as the string.
  std::ofstream(Path("full.toml"), std::ios::binary) << full;
  const ScenarioRead whole = ReadScenarioFile(Path("full.toml"));
  ASSERT_TRUE(whole.ok) << whole.error;
  // The rate stands before the padding and is the second box of the form, so this shows that the
  // inputs were read, not merely that the size was accepted.
  EXPECT_EQ(whole.scenario.texts[1], "5");
  // Opening the stream again replaces the earlier content. The added byte is an empty line that
  // would change nothing in the plan, so the size is the one reason to refuse it.
  std::ofstream(Path("full.toml"), std::ios::binary) << full << "\n";
  EXPECT_EQ(ReadScenarioFile(Path("full.toml")).error,
            Path("full.toml") + ":1:1: a scenario file holds at most 65536 bytes");
}

}  // namespace
}  // namespace tb
