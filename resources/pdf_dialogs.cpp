// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
// The template of the file-name dialog of "Save as PDF…" (43), in the shape
// of the chart's (41).
#include "platform/resource.h"
#include "resources/one_box_question.h"

namespace tb {
namespace {

const bool pdfFileName = RegisterDialogTemplate(43, [] {
  return OneBoxQuestionTemplate({
      43,
      "Save Report as PDF",
      "Enter name of file:",
      61,
      105,
      70,
      "NOTE:  The report is saved as a PDF document (loan as loan.pdf) in the folder in "
      "which Tallybrook keeps its files, or in a folder of it (reports/loan).",
  });
});

}  // namespace
}  // namespace tb
