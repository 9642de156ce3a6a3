// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
// The command line's way to a PDF: it runs the PDF writer, tallybrook-pdf, a
// program of its own that links Qt, with the document on its standard input,
// and takes the PDF from its standard output. The command line links no Qt,
// and a text report starts nothing. It writes no file.
//
// The writer is held to a time (kPdfWriterSeconds, or the whole number of
// seconds in the environment's kPdfWriterSecondsVariable) and to a size; past
// either it is killed. What it gives is taken only when it ends with exit
// status 0 and has written a whole PDF: its header, and its trailer at the
// end.
#pragma once

#include <cstdio>
#include <optional>
#include <string>

#include "output/report_document.h"

namespace tb {

inline constexpr const char* kPdfWriterFile = "tallybrook-pdf";
inline constexpr int kPdfWriterSeconds = 60;
inline constexpr const char* kPdfWriterSecondsVariable = "TALLYBROOK_PDF_TIMEOUT";

// The usage fault of a PDF asked for on `out`: a terminal, whose screen its
// bytes would only garble; nullptr where it may be written.
const char* PdfOutputFault(std::FILE* out);

// The PDF of `document`, its footer dated today (in the local time). Where
// none comes, nothing, with in `fault` "PDF is not available: ..." where the
// writer is not installed (exit status 2 in `status`), and "cannot write the
// report: <why>" where it failed (exit status 3): its own message, the time
// it overran, the signal that ended it, or that it wrote no whole PDF.
std::optional<std::string> RunPdfWriter(ReportDocument document, std::string* fault,
                                        int* status = nullptr);

}  // namespace tb
