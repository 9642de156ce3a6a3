// An account calculator declared as data: its input form and transfer record,
// the list boxes of its schedule, and the functions that turn the record into
// what the schedule shows, prints and saves. It computes nothing itself: each
// calculator (savings.h, ...) fills one in, and the input and schedule dialogs
// (account_input_dialog.h, account_schedule_dialog.h) and the command line
// build from that one declaration.
//
// A new account calculator declares:
//   - `...Form()`: its InputForm (edit ids, labels, filters, limits, flags,
//     bound checks in message order, stored-file lines in file order);
//   - `...Xfer()`: its process-wide TransferRecord (the form's buffer sizes);
//   - its figures record, read from the record by one figures reader (with
//     RecordFigure, RecordCount, RecordTruncatedCount in the order of its
//     getters; the dialog's getters return that reader's members, so the
//     getters and the schedule read alike), and its pure row computation;
//   - `screen`: the items of each list box and the messages shown after them;
//   - `report`: the whole report bytes for Print and for Save (heading rule,
//     rows, fill lines: every quirk stays in the calculator's own file);
//   - an AccountCalculator tying them together with its dialog numbers, its
//     placement, its close and save buttons and its list boxes, declared
//     with designated initializers; a retirement input dialog adds its
//     asset-allocation buttons (AllocationButtons), and the input dialog
//     wires them from that declaration alone.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "output/schedule_chart.h"
#include "storage/input_form.h"
#include "storage/transfer_record.h"

namespace tb {

enum class ReportKind { Print, Save };

// A list box of a schedule dialog and its tab stops in dialog units.
struct ScheduleListBox {
  int id;
  std::vector<int> tabStops;
};

// What a schedule shows after its set-up: the items of each list box, in the
// order of AccountCalculator::listBoxes, and the messages that the set-up
// shows once its rows are in (the balance limit); the chart is drawn from
// the same rows as the table.
struct ScheduleScreen {
  std::vector<std::vector<std::string>> items;
  std::vector<std::string> messages;
  ScheduleChart chart;
};

// The two asset-allocation buttons of a retirement input dialog: the bitmap
// button that opens the asset allocation (dialog 20), and the "Get Rate:"
// push button that writes the overall rate of its last accepted OK, as
// "%.2f", into the rate edit (the whole text, 0.00 before any OK).
struct AllocationButtons {
  int openButton;     // bitmap button, pictures 56, 57, 58
  int getRateButton;  // push button "Get Rate:"
  int rateEdit;       // the edit that receives the rate
};

struct AccountCalculator {
  const InputForm& form;  // the input dialog's boxes, bounds and stored file
  TransferRecord& xfer;   // the input dialog's process-wide record
  int inputDialog = 0;    // resource numbers of the two dialogs
  int scheduleDialog = 0;
  int inputDy = 0;  // vertical placement offsets from the centre (dx is 0)
  int scheduleDy = 0;
  int closeButton = 1;                     // the schedule's close button: 1 (OK) or 2 (Cancel)
  int saveButton = 0;                      // the schedule's save button: 103 or 104
  std::vector<ScheduleListBox> listBoxes;  // in the order the dialog creates them
  ScheduleScreen (*screen)(const TransferRecord& xfer) = nullptr;
  std::string (*report)(const TransferRecord& xfer, ReportKind kind) = nullptr;
  std::optional<AllocationButtons> allocation{};  // the retirement input dialogs'
  // The command line's flags, by control id in help order; empty: every box
  // of the form in the form's order.
  std::vector<int> flagIds{};
};

// Getters' conversions of a record text: the whole text, text to double
// stored as float, text to a 16-bit count, or text to double truncated toward
// zero to a 16-bit count; an empty text gives 0.
float RecordFigure(const TransferRecord& xfer, std::size_t field);
int16_t RecordCount(const TransferRecord& xfer, std::size_t field);
int16_t RecordTruncatedCount(const TransferRecord& xfer, std::size_t field);

// A float figure truncated toward zero to a 16-bit count, saturated (the
// schedules that truncate what a getter returned).
int16_t TruncateToCount(float value);

// The lines of a printed report that fill its page after a table of `term`
// rows' worth: kPageLines - term lines of "\n", none when that is 0 or less.
inline constexpr int kPageLines = 54;
std::string PageFillLines(int term);

}  // namespace tb
