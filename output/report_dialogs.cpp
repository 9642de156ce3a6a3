// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "output/report_dialogs.h"

#include "output/print_dialog.h"
#include "output/save_dialog.h"
#include "platform/printer_device.h"
#include "platform/seams.h"
#include "storage/input_form.h"

namespace tb {

// Sends a report to the printer or to a file, each after a dialog that must end with kIdOk. Both
// functions take the report as a callback and call it late, PrintReport once the device is open
// and SaveReport once a name is known, so a cancelled run computes nothing.
void PrintReport(QWidget& schedule, const std::function<std::string()>& report,
                 const std::string& what) {
  {
    print confirmation(&schedule, 27);
    if (confirmation.Execute() != kIdOk) return;
  }
  std::unique_ptr<PrinterDevice> printer = MakePrinterDevice();
  std::string why;
  if (!printer->Open(&why)) {
    ShowMessage(&schedule, kPrinterOffline);
    return;
  }
  printer->Write(report());
  if (!printer->Close(&why))
    ShowMessage(&schedule, "The " + what + " was not printed: " + why + ".");
}

void SaveReport(QWidget& schedule, const std::function<std::string()>& report) {
  {
    SaveDial fileName(&schedule, 29);
    if (fileName.Execute() != kIdOk) return;
  }
  // The dialog was destroyed at the end of its block, so the name is read through the static call.
  const std::string name = SaveDial::GetFileName();
  if (name.empty()) return;
  std::string why;
  if (!ReplaceFile(name, report(), &why))
    ShowMessage(&schedule, "The schedule was not saved to the file \"" + name + "\": " + why + ".");
}

}  // namespace tb
