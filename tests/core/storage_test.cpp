// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Figure parsing and the stored input files: what a box's text becomes, what
// the file holds, and what comes back from a file, damaged or not.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <vector>

#include "storage/char_filter.h"
#include "storage/figures.h"
#include "storage/input_form.h"
#include "storage/transfer_record.h"

namespace tb {
namespace {

namespace fs = std::filesystem;

// The parse is narrower than the C library's strtod, which would read "inf", "nan" and "0x10" as
// infinity, not-a-number and 16; here they give 0, so a box's text can't bring in a figure that
// isn't finite that way. An exponent without digits is dropped, so "1e" is 1, and a comma ends the
// number.
TEST(FigureParsing, TextToDoubleTakesTheLeadingDecimalNumber) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"", 0},     {"abc", 0}, {"1.2.3", 1.2}, {"5.5", 5.5},  {"  12", 12},  {"12abc", 12},
      {".5", 0.5}, {"5.", 5},  {".", 0},       {"1e3", 1000}, {"1e", 1},     {"-4", -4},
      {"+4", 4},   {"inf", 0}, {"nan", 0},     {"0x10", 0},   {"00012", 12}, {"1,5", 1},
  };
  for (auto c : cases) EXPECT_DOUBLE_EQ(TextToDouble(c.text), c.value) << '"' << c.text << '"';
}

// Saturation matters for the limits checked later: 65546 wrapped to 16 bits would be 10 and pass a
// bound of 50, while 32767 is refused.
TEST(FigureParsing, CountsTakeLeadingDigitsAndSaturateInsteadOfWrapping) {
  const struct {
    const char* text;
    int16_t count;
  } cases[] = {
      {"", 0},
      {"5.5", 5},
      {"12abc", 12},
      {"50", 50},
      {"65546", 32767},
      {"99999999999", 32767},
      {"-70000", -32768},
      {"32767", 32767},
      {"x12", 0},
      {" 7", 7},
  };
  for (auto c : cases) EXPECT_EQ(TextToCount(c.text), c.count) << '"' << c.text << '"';
  // The truncated count reads the whole number as a double first, so "1e9" is a thousand million
  // and saturates; by leading digits it would be 1.
  EXPECT_EQ(TextToTruncatedCount("2030.9"), 2030);
  EXPECT_EQ(TextToTruncatedCount("1e9"), 32767);
}

TEST(FigureParsing, ChecksSeeOnlyTheFirstNineCharacters) {
  // The cut comes before the parse: "1234567890" becomes "123456789", and "10000000.01" becomes
  // "10000000.", which loses its cents.
  EXPECT_FLOAT_EQ(CheckFigure("1234567890"), 123456789.0f);
  EXPECT_FLOAT_EQ(CheckFigure("10000000.01"), 10000000.0f);
  EXPECT_EQ(CheckCount("1234567890"), 32767);
  EXPECT_EQ(CheckCount("0000000005"), 0) << "the tenth character is not seen";
  EXPECT_FLOAT_EQ(TextToFigure("10000000.01"), 10000000.01f) << "getters see the whole text";
}

TEST(FigureParsing, RoundToCentsGoesThroughTheTwoDecimalText) {
  EXPECT_FLOAT_EQ(RoundToCents(733.7649f), std::strtof("733.76", nullptr));
  EXPECT_FLOAT_EQ(RoundToCents(733.7651f), std::strtof("733.77", nullptr));
  EXPECT_FLOAT_EQ(RoundToCents(0.004f), 0.0f);
  // The float nearest 2.675 is about 2.67499995, below the tie, so its two-decimal text ends in 67
  // and not 68.
  EXPECT_EQ(Format("%.2f", static_cast<double>(RoundToCents(2.675f))), "2.67");
}

// A line of any length comes out whole: the short ones from the first pass,
// the long ones (a figure of 300 digits) from the second, and the lengths
// about the first pass's buffer neither cut nor padded.
TEST(FigureParsing, FormatGivesTheWholeLineAtEveryLength) {
  for (int width : {0, 1, 80, 254, 255, 256, 257, 400, 5000}) {
    const std::string line = Format("%*s|", width, "x");
    // A field width pads but never cuts, so widths 0 and 1 both give "x|", two characters; from
    // there on the line is the width plus the bar.
    ASSERT_EQ(line.size(), static_cast<std::size_t>(width > 1 ? width + 1 : 2)) << width;
    EXPECT_EQ(line.back(), '|') << width;
    EXPECT_EQ(line[line.size() - 2], 'x') << width;
  }
  EXPECT_EQ(Format("%s", ""), "");
  // The expected string is built with its length, 3, because a plain literal would end at the NUL.
  // The result must likewise carry its own length.
  EXPECT_EQ(Format("%s%c%s", "a", '\0', "b"), std::string("a\0b", 3)) << "a NUL inside stays";
  const std::string huge = Format("%.2f", 1e300);
  // 1e300 has 301 digits before the point, and ".00" makes 304.
  EXPECT_EQ(huge.size(), 304u);
  EXPECT_EQ(huge.substr(0, 4), "1000");
  EXPECT_EQ(huge.substr(huge.size() - 3), ".00");
}

// Format writes the lines' figures itself: every conversion gives the bytes
// the C library's printf gives, on exact ties (0.125 has a last digit of
// two, 0.375 of eight), on values that round to a negative zero, on
// integers with a precision (the reports' "%3.0d" leaves a zero out,
// "%8.2d" pads it to two digits), and where printf writes no plain number.
TEST(FigureParsing, FormatWritesWhatPrintfWrites) {
  EXPECT_EQ(Format("%.2f|%.2f|%.0f|%.0f", 0.125, 0.375, 2.5, 3.5), "0.12|0.38|2|4");
  // 2.675 is no tie as a double, it lies just below, hence 2.67. The sign survives when the digits
  // round to zero, so -0.4 gives "-0".
  EXPECT_EQ(Format("%.2f|%+.0f|%.2f", 2.675, -0.4, -0.0), "2.67|-0|-0.00");
  EXPECT_EQ(Format("%3.0d|%8.2d|%2.0d/%d", 0, 7, 0, 5), "   |      07|  /5");
  const char* figures[] = {"%.2f", "%10.2f", "%-10.2f|", "%+.2f", "% .3f", "%010.2f", "%-08.2f|",
                           "%.0f", "%+.0f",  "%2.3f",    "%.9f",  "%f",    "%12.2f"};
  const char* counts[] = {"%d", "%3.0d", "%8.2d", "%05d", "%-5d|", "%+d", "% d", "%.0d", "%+08.3d"};
  // The fixed seed gives the same values on each run, so a mismatch can be repeated.
  std::mt19937_64 random(28);
  // The hand-picked values sit at the edges: both zeros, the smallest subnormal (5e-324), a carry
  // through all the digits (999999.995), sizes on both sides of what 64-bit integers hold (1e18,
  // 1e19), and the infinities and NaN.
  std::vector<double> values = {0.0,  -0.0,  0.005,      0.015,    1e-300,    5e-324,
                                0.5,  1.5,   999999.995, 1e15,     1e18,      1e19,
                                1e22, 1e300, -1e300,     HUGE_VAL, -HUGE_VAL, NAN};
  for (int i = 0; i < 3000; ++i) {
    const int exponent = static_cast<int>(random() % 100) - 60;
    // The shift leaves 53 bits, which a double holds exactly, and ldexp scales them by 2^-60 to
    // 2^39. Odd turns are negative.
    values.push_back(std::ldexp(static_cast<double>(random() >> 11), exponent) * (i % 2 ? -1 : 1));
    // Eighths end in .125, .375, .625 or .875 half of the time, exact ties at two decimals. On two
    // turns of three 0.005 or 0.01 is added, which lands near ties instead of on them.
    values.push_back(static_cast<double>(random() % 100000) / 8 + 0.005 * (i % 3));
  }
  // The longest text is -1e300 under "%.9f": a sign, 301 digits, the point and 9 decimals, 312
  // characters.
  char expected[512];
  for (double value : values) {
    for (const char* format : figures) {
      std::snprintf(expected, sizeof expected, format, value);
      ASSERT_EQ(Format(format, value), expected) << format << " of " << value;
    }
    const int count = static_cast<int>(value);
    for (const char* format : counts) {
      std::snprintf(expected, sizeof expected, format, count);
      ASSERT_EQ(Format(format, count), expected) << format << " of " << count;
    }
  }
  // A negative width given through "*" means left-aligned, so -4 pads "z" on the right to four
  // characters. The lowest 64-bit integer is written as a subtraction because its digits alone
  // don't fit a signed literal.
  std::snprintf(expected, sizeof expected, "%s|%5s|%-5s|%.2s|%c|%%|%-*s|%.*f|%lld|%g", "ab", "cd",
                "ef", "ghij", 'x', -4, "z", 3, 2.0 / 3, -9223372036854775807LL - 1, 0.1);
  EXPECT_EQ(Format("%s|%5s|%-5s|%.2s|%c|%%|%-*s|%.*f|%lld|%g", "ab", "cd", "ef", "ghij", 'x', -4,
                   "z", 3, 2.0 / 3, -9223372036854775807LL - 1, 0.1),
            expected);
}

TEST(CharFilter, RangesAndSingleCharacters) {
  EXPECT_TRUE(FilterAdmitsAll("0-9.", "123.45"));
  // The dash inside "0-9" marks a range and is not itself admitted, so a minus sign is refused.
  EXPECT_FALSE(FilterAdmitsAll("0-9.", "-1"));
  EXPECT_FALSE(FilterAdmitsAll("0-9", "1.5"));
  EXPECT_TRUE(FilterAdmitsAll("0-9A-Za-z.", "Report7.TXT"));
  EXPECT_FALSE(FilterAdmitsAll("0-9A-Za-z.", "a/b"));
  EXPECT_FALSE(FilterAdmitsAll("0-9A-Za-z.", "a b"));
}

TEST(TransferRecordTexts, StartEmptyAndKeepWhatTheirBufferHolds) {
  // The sizes count the terminating NUL: a buffer of 255 keeps 254 characters and one of 25 keeps
  // 24, and SetAll cuts longer texts without failing.
  TransferRecord r({255, 25});
  EXPECT_EQ(r.Text(0), "");
  r.SetAll({std::string(300, '1'), std::string(30, '2')});
  EXPECT_EQ(r.Text(0).size(), 254u);
  EXPECT_EQ(r.Text(1).size(), 24u);
  r.Clear();
  EXPECT_EQ(r.Text(1), "");
}

// A small form of every line kind, like an input dialog's.
const InputForm& Form() {
  // Checks and stored lines name their box by its index in the field list. The stored order is 0,
  // 2, 1, 3, 4, so the file's second line belongs to the third box; a mix-up of line number and
  // box index shows in the tests below.
  static const InputForm form{
      "test.dll",
      {{101, "Balance:", "0-9.", kLongLimit, "balance"},
       {102, "Years:", "0-9.", kLongLimit, "years"},
       {103, "Term:", "0-9", kShortLimit, "term"},
       {104, "Rate:", "0-9.", kLongLimit, "rate"},
       {105, "Deferred:", "0-9.", kShortLimit, "deferred"}},
      {{0, FigureKind::Money, 10000000, "Balance too big"},
       {1, FigureKind::Count, 50, "Too many years"},
       {3, FigureKind::Money, 100, "Rate too high"}},
      {{0, FigureKind::Money},
       {2, FigureKind::Text},
       {1, FigureKind::Count},
       {3, FigureKind::Money},
       {4, FigureKind::Double}},
  };
  return form;
}

// The form names its file without a folder, so each test runs with a fresh temporary folder as its
// current one. The process id and the test's name in the path keep parallel runs apart.
class StoredFile : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("tb-storage-" + std::to_string(getpid()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(dir_);
    previous_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    // The old folder is restored before the removal, so that the next test doesn't start in a
    // folder that is gone.
    fs::current_path(previous_);
    fs::remove_all(dir_);
  }
  static void Write(const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are in the file when
    // Write returns.
    std::ofstream("test.dll", std::ios::binary) << bytes;
  }
  static std::string Read() {
    std::ifstream in("test.dll", std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  fs::path dir_, previous_;
};

TEST_F(StoredFile, LinesAreFormattedByKindFromTheCheckedFigure) {
  // Texts stand in box order, the expected file in line order: of "1000", "10", "360" the term 360
  // comes second and the years 10 third. Empty boxes give "0.00" for money and doubles, "0" for a
  // count and a blank line for text, so the number of lines stays the same. Text is cut to 14
  // characters.
  const struct {
    std::vector<std::string> texts;
    std::string file;
  } cases[] = {
      {{"1000", "10", "360", "5", "2.5"}, "1000.00\n360\n10\n5.00\n2.50\n"},
      // Single precision decides the cents: 5.055 is 5.05499..., and of
      // 1234567.89 the check reads "1234567.8", which is 1234567.75.
      {{"5.055", "", "", "1234567.89", ""}, "5.05\n\n0\n1234567.75\n0.00\n"},
      {{"123456.89", "", "", "9999999.9", ""}, "123456.89\n\n0\n10000000.00\n0.00\n"},
      {{"1234567890", "5.5", "abcdefghijklmnopq", "999999999", "1234567890.5"},
       // 123456789 has no float of its own; the nearest is 123456792. The
       // double figure keeps it.
       "123456792.00\nabcdefghijklmn\n5\n1000000000.00\n123456789.00\n"},
      {{"", "65546", "", "", ""}, "0.00\n\n32767\n0.00\n0.00\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(StoredFileText(Form(), c.texts), c.file);
    // Each case stores over the file of the one before. The second is shorter than the first, so
    // leftover bytes of the old file would show in the comparison.
    ASSERT_TRUE(StoreInputs(Form(), c.texts));
    EXPECT_EQ(Read(), c.file);
  }
}

TEST_F(StoredFile, WhatIsStoredComesBackAsTheTwoDecimalTextInItsOwnField) {
  ASSERT_TRUE(StoreInputs(Form(), {"5.055", "99", "12345678901234", "100", "10000000"}));
  // The filler differs from each expected text, so a field that the load skipped would stand out.
  std::vector<std::string> texts(5, "record");
  ASSERT_TRUE(LoadStoredInputs(Form(), texts));
  EXPECT_EQ(texts,
            (std::vector<std::string>{"5.05", "99", "12345678901234", "100.00", "10000000.00"}));
}

TEST_F(StoredFile, DamagedFilesAreReadAsFarAsTheyGo) {
  const std::string longLine(300, '7');  // over its box's limit, within the form's
  // A line replaces the text of its box, and boxes without a line keep theirs: "ab", the second
  // line, lands at index 2. Carriage returns before the line end are dropped, and lines after the
  // fifth are ignored.
  const struct {
    const char* what;
    std::string bytes;
    std::vector<std::string> texts;
  } cases[] = {
      {"fewer lines", "1.00\nab\n", {"1.00", "kept", "ab", "kept", "kept"}},
      {"no final line end", "1.00\nab\n3\n4.00\n5", {"1.00", "3", "ab", "4.00", "5"}},
      {"carriage returns", "1.00\r\nab\r\n3\r\n", {"1.00", "3", "ab", "kept", "kept"}},
      {"an overlong line", longLine + "\nab\n", {longLine, "kept", "ab", "kept", "kept"}},
      {"binary bytes",
       std::string("\x01\xff\x00z\n", 5) + "x\n",
       {std::string("\x01\xff\x00z", 4), "kept", "x", "kept", "kept"}},
      {"empty", "", {"kept", "kept", "kept", "kept", "kept"}},
      {"more lines than fields", "1\n2\n3\n4\n5\n6\n7\n", {"1", "3", "2", "4", "5"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Write(c.bytes);
    std::vector<std::string> texts(5, "kept");
    // Even an empty file counts as loaded; the result tells whether the file could be read, not
    // whether it held anything.
    EXPECT_TRUE(LoadStoredInputs(Form(), texts));
    EXPECT_EQ(texts, c.texts);
  }
}

TEST_F(StoredFile, OnlyWhatTheFormCanUseIsRead) {
  // The form's lines at their limits (254, 24, 254, 254 and 24 characters)
  // with carriage returns: the whole file is read.
  const std::string full = std::string(254, '1') + "\r\n" + std::string(24, '2') + "\r\n" +
                           std::string(254, '3') + "\r\n" + std::string(254, '4') + "\r\n" +
                           std::string(24, '5') + "\r\n";
  // The bound is the sum of the limits plus two characters of line end for each line: 3 * 254 + 2
  // * 24 + 5 * 2 = 820.
  EXPECT_EQ(StoredFileBound(Form()), full.size());
  Write(full);
  std::vector<std::string> texts(5, "kept");
  ASSERT_TRUE(LoadStoredInputs(Form(), texts));
  EXPECT_EQ(texts, (std::vector<std::string>{std::string(254, '1'), std::string(254, '3'),
                                             std::string(24, '2'), std::string(254, '4'),
                                             std::string(24, '5')}));
  // One line longer than the whole form: it is read as far as the bound, and
  // the fields after it keep their texts.
  Write(std::string(5000, '7') + "\nab\n");
  texts.assign(5, "kept");
  ASSERT_TRUE(LoadStoredInputs(Form(), texts));
  // The first field gets all 820 characters read: loading does not cut a line to its box's own
  // limit of 254. "ab" lies past the bound and is never seen.
  EXPECT_EQ(texts, (std::vector<std::string>{std::string(full.size(), '7'), "kept", "kept", "kept",
                                             "kept"}));
}

TEST_F(StoredFile, AMissingFileLeavesTheTextsAlone) {
  std::vector<std::string> texts(5, "kept");
  EXPECT_FALSE(LoadStoredInputs(Form(), texts));
  EXPECT_EQ(texts, std::vector<std::string>(5, "kept"));
}

TEST_F(StoredFile, AFolderThatTakesNoFilesStoresNothingAndLeavesNoTrace) {
  // /proc takes no new files even from root, where a folder with its write permission removed
  // would not stop a test run as root.
  fs::current_path("/proc");
  EXPECT_FALSE(StoreInputs(Form(), {"1", "2", "3", "4", "5"}));
  fs::current_path(dir_);
  fs::create_directory("test.dll");  // a name taken by a folder
  EXPECT_FALSE(StoreInputs(Form(), {"1", "2", "3", "4", "5"}));
  std::string why;
  EXPECT_FALSE(ReplaceFile("test.dll", "x", &why));
  EXPECT_FALSE(why.empty());
  // The one entry is the folder test.dll itself.
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1)
      << "no temporary file is left behind";
}

TEST_F(StoredFile, ReplacingKeepsTheOldFileUntilTheNewOneIsWhole) {
  ASSERT_TRUE(StoreInputs(Form(), {"1", "2", "3", "4", "5"}));
  const std::string first = Read();
  // A file size limit makes the write of a longer file stop part way.
  const std::string longer(64 * 1024, '9');
  rlimit before{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
  // Writing past the limit raises SIGXFSZ, which by default ends the process. Ignored, it lets the
  // write fail with an error that ReplaceFile can report.
  auto* previous = signal(SIGXFSZ, SIG_IGN);
  // Only the soft limit is lowered; with the hard limit unchanged, the old value can be set again
  // without privileges.
  rlimit limit{16 * 1024, before.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
  std::string why;
  const bool replaced = ReplaceFile("test.dll", longer, &why);
  // Limit and signal are put back before the first expectation on the result, since the test's own
  // output may go to a file and would meet the same limit.
  setrlimit(RLIMIT_FSIZE, &before);
  signal(SIGXFSZ, previous);
  EXPECT_FALSE(replaced);
  EXPECT_EQ(why, "cannot write the file: File too large");
  EXPECT_EQ(Read(), first);
  EXPECT_EQ(std::distance(fs::directory_iterator("."), fs::directory_iterator()), 1)
      << "no temporary file is left behind";
  // The same bytes go through once the limit is lifted, so the failure above came from the limit
  // and not from the content.
  ASSERT_TRUE(ReplaceFile("test.dll", longer));
  EXPECT_EQ(Read(), longer);
}

TEST_F(StoredFile, ANameThatIsNoRegularFileIsReadAsAMissingFile) {
  alarm(10);  // a read that waits ends the run instead of hanging it
  // Opening a FIFO for reading normally waits for a writer, and none ever comes here; /dev/zero in
  // turn never reaches an end.
  ASSERT_EQ(mkfifo("fifo", 0600), 0);
  std::ofstream("real", std::ios::binary) << "1.00\nab\n";
  const struct {
    const char* what;
    std::function<void()> make;
    bool read;
  } cases[] = {
      {"a FIFO", [] { fs::create_symlink("fifo", "test.dll"); }, false},
      {"a link to /dev/zero", [] { fs::create_symlink("/dev/zero", "test.dll"); }, false},
      {"a folder", [] { fs::create_directory("test.dll"); }, false},
      {"a link to a file", [] { fs::create_symlink("real", "test.dll"); }, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The removal takes the link and not its target, so "fifo" and "real" outlive their cases. On
    // the first turn there is nothing to remove, which is no error.
    fs::remove("test.dll");
    c.make();
    std::vector<std::string> texts(5, "kept");
    EXPECT_EQ(LoadStoredInputs(Form(), texts), c.read);
    EXPECT_EQ(texts[0], c.read ? "1.00" : "kept");
    EXPECT_EQ(texts[2], c.read ? "ab" : "kept");
  }
  // A pending alarm would outlast this test and end the process during a later one.
  alarm(0);
}

TEST(BoundChecks, EveryFailingFigureGivesItsMessageInOrder) {
  // A figure equal to its bound passes. "10000000.01" passes too, as the check reads only
  // "10000000.", while "10000001" fits whole and is refused. 65546 saturates to 32767 and stays
  // above 50.
  const struct {
    std::vector<std::string> texts;
    std::vector<std::string> messages;
  } cases[] = {
      {{"10000000", "50", "", "100", ""}, {}},
      {{"10000001", "50", "", "100.01", ""}, {"Balance too big", "Rate too high"}},
      {{"10000000.01", "51", "", "", ""}, {"Too many years"}},
      {{"", "65546", "", "", ""}, {"Too many years"}},
  };
  for (const auto& c : cases) EXPECT_EQ(CheckBounds(Form(), c.texts), c.messages);
}

TEST(BoundChecks, ATruncatedCountIsReadAsADoubleInTheCheckAndTheFile) {
  // One box read as a truncated double, one as leading digits, side by side.
  const InputForm form{
      "test.dll",
      {{101, "Years:", "0-9.", kLongLimit, "years"}, {102, "Periods:", "0-9.", kLongLimit, "n"}},
      {{0, FigureKind::TruncatedCount, 50, "Years"}, {1, FigureKind::Count, 50, "Periods"}},
      {{0, FigureKind::TruncatedCount}, {1, FigureKind::Count}},
  };
  // Both boxes get the same text, and "1e2" parts them: as a truncated double it is 100 and
  // refused, as leading digits it is 1 and accepted.
  const struct {
    std::string text;
    bool refused;       // as the years box, bound 50
    const char* line;   // its stored line
    bool countRefused;  // the same text as leading digits
  } cases[] = {
      {"50.9", false, "50\n", false},         {"51", true, "51\n", true},
      {"12.9", false, "12\n", false},         {"", false, "0\n", false},
      {"1e2", true, "100\n", false},          {"65546", true, "32767\n", true},
      {"0000000051", false, "5\n", false},  // the check reads "000000005"
      {"99999999999", true, "32767\n", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::string> expected;
    // The messages are expected in the order of the form's checks, years before periods.
    if (c.refused) expected.emplace_back("Years");
    if (c.countRefused) expected.emplace_back("Periods");
    EXPECT_EQ(CheckBounds(form, {c.text, c.text}), expected);
    const std::string file = StoredFileText(form, {c.text, c.text});
    // Only the first stored line, the years box's, is compared, with its line end.
    EXPECT_EQ(file.substr(0, file.find('\n') + 1), c.line);
  }
}

}  // namespace
}  // namespace tb
