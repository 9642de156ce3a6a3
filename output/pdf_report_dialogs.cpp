// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
#include "output/pdf_report_dialogs.h"

#include <QDate>
#include <QFileInfo>

#include "output/chart_dialog.h"
#include "output/chart_replace_dialog.h"
#include "pdf/pdf_layout.h"
#include "platform/context_menu.h"
#include "platform/dialog.h"
#include "platform/seams.h"
#include "storage/input_form.h"
#include "storage/replace_file.h"
#include "storage/transfer_record.h"

namespace tb {

// Turns a document made on request into a PDF file under a name the user gives. OfferPdf ties
// SavePdfReport to a menu entry; that runs the name dialog, reads the name back from the static
// record, completes it with PdfFileName and asks before a file is replaced. A cancelled dialog or
// an empty name ends it silently, while a folder's name or a failed write is reported.
TransferRecord& SavePdfDialXfer() {
  static TransferRecord record({kLongLimit});
  return record;
}

SavePdfDial::SavePdfDial(QWidget* parent, int resourceId)
    : SaveDial(parent, resourceId, SavePdfDialXfer(), "0-9A-Za-z./") {}

std::string SavePdfDial::GetFileName() { return SavePdfDialXfer().Text(0); }

std::string PdfFileName(const std::string& typed, std::string* why) {
  // Only the part after the last slash is judged: "reports/may" becomes "reports/may.pdf", while
  // "reports/" leaves an empty part and is refused, as "." and ".." are.
  const std::string::size_type slash = typed.rfind('/');
  const std::string file = slash == std::string::npos ? typed : typed.substr(slash + 1);
  if (file.empty() || file == "." || file == "..") {
    if (why) *why = "it names a folder, not a file";
    return "";
  }
  if (QString::fromStdString(file).endsWith(".pdf", Qt::CaseInsensitive)) return typed;
  return typed + ".pdf";
}

std::vector<std::string> RecordTexts(const TransferRecord& record, std::size_t fields) {
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < fields; ++i) texts.push_back(record.Text(i));
  return texts;
}

void SavePdfReport(QWidget& window, const std::function<ReportDocument()>& document) {
  {
    SavePdfDial fileName(&window, SavePdfDial::kResource);
    if (fileName.Execute() != kIdOk) return;
  }
  const std::string typed = SavePdfDial::GetFileName();
  if (typed.empty()) return;
  std::string why;
  const std::string name = PdfFileName(typed, &why);
  if (name.empty()) {
    ShowMessage(&window, "The report was not saved to the file \"" + typed + "\": " + why + ".");
    return;
  }
  // The completed name is tested, so typing "may" asks about an existing "may.pdf". A folder of
  // that name is no file and goes on to ReplaceFile without the question.
  if (QFileInfo(QString::fromStdString(name)).isFile()) {
    ReplaceChartDial question(&window, ReplaceChartDial::kResource, name);
    if (question.Execute() != kIdOk) return;
  }
  // The document is computed only after the last question, so a cancelled save costs no
  // calculation.
  ReportDocument d = document();
  d.date = QDate::currentDate().toString(Qt::ISODate).toStdString();
  // Without the chart module the document has every page but the chart's.
  const ChartModule* charts = d.chart ? LoadChartModule(nullptr) : nullptr;
  const QByteArray pdf = DocumentPdf(d, LocalePaper(), charts);
  if (ReplaceFile(name, pdf.toStdString(), &why)) return;
  ShowMessage(&window, "The report was not saved to the file \"" + name + "\": " + why + ".");
}

void OfferPdf(QWidget& window, QWidget& target, std::function<ReportDocument()> document,
              std::function<bool()> enabled) {
  // The entry holds `window` by reference, so the window must outlive it; the document maker is
  // moved into the closure.
  AddContextMenuEntry(
      target, {kPdfMenuText, std::move(enabled),
               [&window, document = std::move(document)] { SavePdfReport(window, document); }});
}

}  // namespace tb
