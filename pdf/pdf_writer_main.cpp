// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
// tallybrook-pdf: the PDF writer of the command line. `tallybrook-report --as
// pdf` runs it, so that the command line itself links no Qt: it reads a
// document (output/report_document.h) on standard input and writes its PDF on
// standard output, on the paper of the user's locale, with the chart drawn by
// the chart module where it finds it. Exit status 1 for input it
// cannot read (a read that fails, text that is no document, a document with
// nothing to lay out), 3 when the PDF cannot be written out.
#include <dlfcn.h>
#include <unistd.h>

#include <QApplication>
#include <QCoreApplication>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "output/chart_module.h"

#if defined(__SANITIZE_ADDRESS__)
// In a sanitizer build only: the leak check at the helper's exit reads no
// thread-local storage. GCC 12's LeakSanitizer takes a fault reading the
// dynamic thread-local storage that the toolkit has set up under a locale of
// decimal commas (its tracer dies and the helper aborts); what glib keeps
// there for the life of the process is then no leak.
extern "C" const char* __lsan_default_options() { return "use_tls=0:print_suppressions=0"; }
extern "C" const char* __lsan_default_suppressions() { return "leak:libglib-2.0.so\n"; }
#endif
#include "output/report_document.h"
#include "pdf/pdf_layout.h"

namespace {

#ifndef TB_CHART_MODULE_FROM_WRITER
#define TB_CHART_MODULE_FROM_WRITER "../../lib/tallybrook"
#endif

// The chart module beside this program (the build tree), else where it is
// installed relative to this program's folder (libexec/tallybrook, the module
// in lib/tallybrook); nullptr without it.
const tb::ChartModule* FoundChartModule() {
  const std::string folder = QCoreApplication::applicationDirPath().toStdString();
  for (const std::string& path :
       {folder + "/" + tb::kChartModuleFile,
        folder + "/" TB_CHART_MODULE_FROM_WRITER "/" + tb::kChartModuleFile}) {
    void* library = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!library) continue;
    auto entry = reinterpret_cast<tb::ChartModuleEntry>(dlsym(library, tb::kChartModuleEntry));
    if (const tb::ChartModule* module = entry ? entry(tb::kChartModuleVersion) : nullptr)
      return module;
  }
  return nullptr;
}

// The platform's and the fonts' remarks are no part of the PDF's output.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// Everything on standard input; nothing, with the reason in `why`, where a
// read fails (standard input closed, or a folder).
std::optional<std::string> StandardInput(std::string* why) {
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      *why = std::strerror(errno);
      return std::nullopt;
    }
    if (n == 0) return text;
    text.append(buffer, static_cast<std::size_t>(n));
  }
}

// A document that gives not one line to a page, such as no input at all.
bool Empty(const tb::ReportDocument& d) {
  return d.title.empty() && d.inputs.empty() && d.tables.empty() && d.notes.empty() && !d.chart;
}

int Refused(const std::string& why) {
  std::fprintf(stderr, "tallybrook-pdf: %s\n", why.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // The document is read and judged before the toolkit starts: a refusal
  // costs nothing and draws nothing.
  std::string why;
  const std::optional<std::string> text = StandardInput(&why);
  if (!text) return Refused("the document cannot be read: " + why);
  const std::optional<tb::ReportDocument> document = tb::ParseDocument(*text);
  if (!document) return Refused("the document cannot be read");
  if (Empty(*document)) return Refused("the document is empty");

  // No window is shown: the pages and the chart are drawn off screen.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(Quiet);
  QApplication app(argc, argv);
  const tb::ChartModule* charts = document->chart ? FoundChartModule() : nullptr;
  const QByteArray pdf = tb::DocumentPdf(*document, tb::LocalePaper(), charts);
  const bool written = std::fwrite(pdf.constData(), 1, static_cast<std::size_t>(pdf.size()),
                                   stdout) == static_cast<std::size_t>(pdf.size()) &&
                       std::fflush(stdout) == 0;
  return written ? 0 : 3;
}
