// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "output/report_dialogs.h"

#include <QFileInfo>

#include "output/chart_replace_dialog.h"
#include "output/print_dialog.h"
#include "output/save_dialog.h"
#include "platform/printer_device.h"
#include "platform/seams.h"
#include "storage/input_form.h"
#include "storage/transfer_record.h"

namespace tb {

void PrintReport(QWidget& schedule, const std::function<std::string()>& report,
                 const std::string& what) {
  {
    // The inner block destroys the dialog before the printer is opened.
    print confirmation(&schedule, 27);
    if (confirmation.Execute() != kIdOk) return;
  }
  std::unique_ptr<PrinterDevice> printer = MakePrinterDevice();
  std::string why;
  if (!printer->Open(&why)) {
    ShowMessage(&schedule, kPrinterOffline);
    return;
  }
  // The report is made only here, so a cancelled dialog or an unavailable printer costs no
  // computation.
  printer->Write(report());
  // Close can still fail after a successful Open, and only then is its reason shown.
  if (!printer->Close(&why))
    ShowMessage(&schedule, "The " + what + " was not printed: " + why + ".");
}

void SaveReport(QWidget& schedule, const std::function<std::string()>& report) {
  {
    SaveDial fileName(&schedule, 29);
    if (fileName.Execute() != kIdOk) return;
  }
  const std::string name = SaveDial::GetFileName();
  if (name.empty()) return;
  std::string why;
  // The report is computed after the name is accepted, and ReplaceFile gets it whole.
  if (!ReplaceFile(name, report(), &why))
    ShowMessage(&schedule, "The schedule was not saved to the file \"" + name + "\": " + why + ".");
}

void SaveCsvReport(QWidget& schedule, const std::function<std::string()>& table) {
  {
    const std::unique_ptr<SaveDial> fileName = SaveDial::ForCsv(&schedule);
    if (fileName->Execute() != kIdOk) return;
  }
  // The name is read from the run's record, which outlives the dialog destroyed above.
  std::string name = CsvSaveDialXfer().Text(0);
  if (name.empty()) return;
  // A name without the table's extension gets it; one that exists is
  // replaced only when the user says so.
  const QString given = QString::fromStdString(name);
  if (!given.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive)) name += ".csv";
  // The test comes after the extension is added, so that typing "sales" asks about "sales.csv",
  // the file that would be replaced. The table is computed only after this question.
  if (QFileInfo(QString::fromStdString(name)).exists()) {
    ReplaceChartDial question(&schedule, ReplaceChartDial::kResource, name);
    if (question.Execute() != kIdOk) return;
  }
  std::string why;
  if (!ReplaceFile(name, table(), &why))
    ShowMessage(&schedule, "The table was not saved to the file \"" + name + "\": " + why + ".");
}

}  // namespace tb
