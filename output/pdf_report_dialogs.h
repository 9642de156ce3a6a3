// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
// "Save as PDF…" of every report: the entry in the context menu of a
// schedule's table (or of a window without one), the file-name dialog (43,
// in the rules of the chart's: letters, digits, the point and "/", its own
// record, ".pdf" added to a name without it), the question before a file is
// replaced (42), and the document written whole through ReplaceFile. The
// document is made when the entry is chosen, from what the window computes
// afresh, never from its list boxes; the chart module draws the chart where
// it is there. A text report's Print and Save are untouched.
#pragma once

#include <functional>
#include <string>

#include "output/report_document.h"
#include "output/save_dialog.h"

class QWidget;

namespace tb {

TransferRecord& SavePdfDialXfer();

class SavePdfDial : public SaveDial {
 public:
  static constexpr int kResource = 43;
  SavePdfDial(QWidget* parent, int resourceId);
  static std::string GetFileName();
};

inline constexpr const char* kPdfMenuText = "Save as PDF\u2026";

// The name under which the PDF is written for `typed`: ".pdf" added unless
// it ends so (in any case). Empty, with the reason in `why`, for a name of no
// file ("reports/").
std::string PdfFileName(const std::string& typed, std::string* why);

// Asks for a name and writes the PDF of `document()` there (today's date in
// its footer), or says why it was not saved.
void SavePdfReport(QWidget& window, const std::function<ReportDocument()>& document);

// Gives `target` of `window` its "Save as PDF…" entry, which `enabled`
// (where given) enables each time the menu opens.
void OfferPdf(QWidget& window, QWidget& target, std::function<ReportDocument()> document,
              std::function<bool()> enabled = {});

// The box texts of `record`, one per field, for a document's inputs.
std::vector<std::string> RecordTexts(const TransferRecord& record, std::size_t fields);

}  // namespace tb
