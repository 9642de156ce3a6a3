// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
// tallybrook-pdf: the PDF writer of the command line. `tallybrook-report --as
// pdf` runs it, so that the command line itself links no Qt: it reads a
// document (output/report_document.h) on standard input and writes its PDF on
// standard output, on the paper of the user's locale, with the chart drawn by
// the chart module beside it where that is there. Exit status 1 for input it
// cannot read, 3 when the PDF cannot be written out.
#include <dlfcn.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>

#include "output/chart_module.h"
#include "output/report_document.h"
#include "pdf/pdf_layout.h"

namespace {

// The chart module beside this program (both are in lib/tallybrook once
// installed, and beside the programs in the build tree); nullptr without it.
const tb::ChartModule* ChartModuleBeside() {
  const std::string path =
      QCoreApplication::applicationDirPath().toStdString() + "/" + tb::kChartModuleFile;
  void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!library) return nullptr;
  auto entry = reinterpret_cast<tb::ChartModuleEntry>(dlsym(library, tb::kChartModuleEntry));
  return entry ? entry(tb::kChartModuleVersion) : nullptr;
}

// The platform's and the fonts' remarks are no part of the PDF's output.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

}  // namespace

int main(int argc, char** argv) {
  // No window is shown: the pages and the chart are drawn off screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(Quiet);
  QApplication app(argc, argv);
  const std::string text{std::istreambuf_iterator<char>(std::cin),
                         std::istreambuf_iterator<char>()};
  const std::optional<tb::ReportDocument> document = tb::ParseDocument(text);
  if (!document) {
    std::fprintf(stderr, "tallybrook-pdf: the document cannot be read\n");
    return 1;
  }
  const tb::ChartModule* charts = document->chart ? ChartModuleBeside() : nullptr;
  const QByteArray pdf = tb::DocumentPdf(*document, tb::LocalePaper(), charts);
  const bool written = std::fwrite(pdf.constData(), 1, static_cast<std::size_t>(pdf.size()),
                                   stdout) == static_cast<std::size_t>(pdf.size()) &&
                       std::fflush(stdout) == 0;
  return written ? 0 : 3;
}
