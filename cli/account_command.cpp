/*
 * Turns the texts of a form into a calculator's saved file, print or list-box lines. RunAccount
 * checks the bounds first, then fills a fresh record and hands it to the calculator; a refusal
 * returns before the record exists, so it comes without output or notices. MakeAccountCommand
 * binds that path to one calculator.
 */
#include "cli/account_command.h"

#include "storage/figures.h"
#include "storage/transfer_record.h"

namespace tb {

RunOutcome RunAccount(const AccountCalculator& calculator, const std::vector<std::string>& texts,
                      OutputKind as) {
  RunOutcome outcome;
  outcome.refusals = CheckBounds(calculator.form, texts);
  if (!outcome.refusals.empty()) return outcome;

  // An accepted OK copies the whole texts into the record.
  TransferRecord record(calculator.form.BufferSizes());
  record.SetAll(texts);
  switch (as) {
    case OutputKind::Save:
      outcome.output = calculator.report(record, ReportKind::Save);
      break;
    case OutputKind::Print:
      outcome.output = calculator.report(record, ReportKind::Print);
      break;
    case OutputKind::Screen: {
      const ScheduleScreen screen = calculator.screen(record);
      for (std::size_t box = 0; box < calculator.listBoxes.size(); ++box) {
        // With three boxes but two item lists, the third box writes nothing. An item "x" in a box
        // with id 7 becomes "7", a tab, "x" and a newline.
        if (box >= screen.items.size()) break;
        for (const std::string& item : screen.items[box])
          outcome.output += Format("%d\t", calculator.listBoxes[box].id) + item + "\n";
      }
      outcome.notices = screen.messages;
      break;
    }
  }
  return outcome;
}

// The command keeps a pointer to the form and the callback a reference to `calculator`, so the
// calculator must outlive the command.
ReportCommand MakeAccountCommand(std::string name, std::string summary,
                                 std::vector<FlagHelp> flagHelp,
                                 const AccountCalculator& calculator, CsvLayout csv) {
  return ReportCommand{
      std::move(name),
      std::move(summary),
      std::move(flagHelp),
      &calculator.form,
      calculator.flagIds,
      {OutputKind::Save, OutputKind::Print, OutputKind::Screen},
      [&calculator](const std::vector<std::string>& texts, const std::vector<bool>&,
                    OutputKind as) { return RunAccount(calculator, texts, as); },
      std::move(csv),
  };
}

}  // namespace tb
