// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
// The command line's way to a PDF: it runs the PDF writer, tallybrook-pdf, a
// program of its own that links Qt, with the document on its standard input,
// and takes the PDF from its standard output. The command line links no Qt,
// and a text report starts nothing. It writes no file.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "output/report_document.h"

namespace tb {

inline constexpr const char* kPdfWriterFile = "tallybrook-pdf";

// The usage fault of a PDF asked for on `out`: a terminal, whose screen its
// bytes would only garble; nullptr where it may be written.
const char* PdfOutputFault(std::FILE* out);

// The PDF of `document`, its footer dated today (in the local time); nothing,
// with "PDF is not available: <why>" in `fault`, where the writer is not
// installed or fails.
std::optional<std::string> RunPdfWriter(ReportDocument document, std::string* fault);

}  // namespace tb
