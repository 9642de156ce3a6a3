// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
// The command line's way to a PDF: it runs the PDF writer, tallybrook-pdf, a
// program of its own that links Qt, with the document on its standard input,
// and takes the PDF from its standard output. The command line links no Qt,
// and a text report starts nothing. It writes no file.
#pragma once

#include <optional>
#include <string>

#include "output/report_document.h"

namespace tb {

inline constexpr const char* kPdfWriterFile = "tallybrook-pdf";

// The PDF of `document`; nothing, with the reason in `why`, where the writer
// is not installed or fails.
std::optional<std::string> RunPdfWriter(const ReportDocument& document, std::string* why);

// Today's date in the local time, "2026-12-24", for the footer.
std::string TodaysDate();

}  // namespace tb
