// One calculator of `tallybrook-report` as data: its name, the edit boxes
// that become its flags, the outputs it offers, and the function that runs
// its check and its schedule from the box texts. The command line
// (command_line.h) parses the flags and checks each text against its box's
// filter and limit from these declarations; it knows no calculator.
//
// To add a calculator, write its `Make...Command()` (account calculators use
// MakeAccountCommand in account_command.h) and add one line to the table in
// report_commands.cpp. Its `summary` and its table of `flagHelp` say, in the
// user's words, what it does and what each flag is: --help and the manual
// page give them. The command's `run`:
//   - gets one text per field of `form` (in the form's order; a flag left
//     out is an empty text), each already within its box's filter and limit;
//   - returns the check's messages in `refusals` (exit status 1, nothing on
//     standard output), or the bytes for standard output in `output` and the
//     messages that the dialog shows while it sets up in `notices` (written
//     to standard error after the output; exit status 0);
//   - reads and writes no file.
// A calculator that declares its `csv` layout (for an account calculator, the
// last argument of MakeAccountCommand: its table's id and the column titles
// as its schedule dialog shows them) offers --as csv besides: the command
// line runs it for the screen and lays that out as CSV (csv_table.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/input_form.h"

namespace tb {

enum class OutputKind { Save, Print, Screen };

// "save", "print", "screen".
const char* OutputName(OutputKind kind);

struct RunOutcome {
  std::vector<std::string> refusals;
  std::string output;
  std::vector<std::string> notices;
};

// How --as csv lays out what the screen shows. `table` is the list box whose
// items become the rows, cut at their tabs into cells, under `titles`: the
// schedule's column titles as the dialog shows them (a trailing colon is
// dropped). A calculator without a table leaves `table` 0: each line of its
// screen is one result box, and `titles` are the boxes' labels in screen
// order, over one row of their texts. Without titles, --as csv is not offered.
struct CsvLayout {
  int table = 0;
  std::vector<std::string> titles;
};

// What the box behind a flag holds, as --help and the manual page say it
// beside the flag: "--deposit TEXT  monthly deposit".
struct FlagHelp {
  const char* flag;  // as the form names it, without the dashes
  const char* text;
};

struct ReportCommand {
  std::string name;     // "savings"
  std::string summary;  // what it does: "A savings account year by year: ..."
  // One line for each flag, in any order; a flag without one has no text in
  // the usage.
  std::vector<FlagHelp> flagHelp;
  const InputForm* form;
  // Control ids of the form's boxes that are flags, in help order; empty:
  // every box of the form, in the form's order.
  std::vector<int> flagIds;
  std::vector<OutputKind> offers;  // the first is the default of --as
  // `given` says, field by field, whether its flag was on the command line
  // (an empty text may be a box left empty or a flag given empty).
  std::function<RunOutcome(const std::vector<std::string>& texts, const std::vector<bool>& given,
                           OutputKind as)>
      run;
  CsvLayout csv = {};
};

// Every calculator, in the order of the usage text.
const std::vector<ReportCommand>& ReportCommands();

}  // namespace tb
