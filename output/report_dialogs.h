// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Print and Save of a schedule, in the fixed order of steps that every
// schedule shares. The calculator gives the report's bytes; these functions
// ask the user, open the printer or the file, write and close. They never
// read the list boxes.
#pragma once

#include <functional>
#include <string>

class QWidget;

namespace tb {

// Print (control 109): the print confirmation (dialog 27); unless it ends
// with OK nothing is printed. Then the printer device "PRN": when it cannot
// be opened, "Printer is not online or unavailable." and nothing is printed;
// otherwise the report is written and the job sent. A job that fails after
// the device was opened is reported too. `report` is called only once the
// printer is open. `what` names the report in that failure's message.
void PrintReport(QWidget& schedule, const std::function<std::string()>& report,
                 const std::string& what = "schedule");

// Save: the file-name dialog (dialog 29); unless it ends with OK, or when the
// name is empty, nothing is written. Otherwise the report replaces the file
// of that name in the working directory, as ReplaceFile does; a name that is
// a folder or no regular file, a file the user cannot write and a write that
// fails are reported with what failed and why, and leave what was there.
void SaveReport(QWidget& schedule, const std::function<std::string()>& report);

// Save CSV: the same question with the last CSV name of the run selected
// (apart from Save's); ".csv" is added where the name lacks it, and a file
// of that name is replaced only after the replace question (dialog 42).
void SaveCsvReport(QWidget& schedule, const std::function<std::string()>& table);

inline constexpr const char* kPrinterOffline = "Printer is not online or unavailable.";

}  // namespace tb
