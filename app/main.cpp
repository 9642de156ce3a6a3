// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Tallybrook: a personal-finance calculator. The program's own arguments are
// --help and --version, answered before any display is needed; Qt's own
// (-style, -platform, ...) are Qt's.
#include <QApplication>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/quenlo_app.h"
#include "app/working_folder.h"
#include "platform/look.h"
#include "shell/help_text.h"

namespace {

bool HasDisplay() {
  auto set = [](const char* name) {
    const char* v = std::getenv(name);
    return v && *v;
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY") || set("QT_QPA_PLATFORM");
}

// The license, the copyright and the no-warranty lines are those of
// tallybrook-report --version.
constexpr const char* kVersionText =
    "Tallybrook 1.6\n"
    "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>\n"
    "Copyright (C) 2026 The Tallybrook developers\n"
    "This is free software: you are free to change and redistribute it.\n"
    "There is NO WARRANTY, to the extent permitted by law.\n";

constexpr const char* kHelpText =
    "Usage: tallybrook [-style STYLE] [QT-OPTION]...\n"
    "  or:  tallybrook --help | --version\n"
    "Tallybrook, a personal-finance calculator for the desktop. Its launcher opens\n"
    "ten calculators: loan amortization with extra principal, the home loan\n"
    "qualifier, a savings account, a certificate of deposit, a mutual fund, an IRA,\n"
    "a 401K, deferred compensation, a pay-out account and an asset allocation, each\n"
    "with an input dialog for its figures and a schedule to show, print, save and\n"
    "chart. It needs a graphical display (X11 or Wayland).\n"
    "\n"
    "  -style STYLE  draw the windows in the Qt widget style STYLE (Fusion, Windows)\n"
    "  -h, --help    print this help and exit\n"
    "  --version     print the version and the license and exit\n"
    "Qt's other options (-platform NAME, ...) are taken as Qt takes them.\n"
    "\n"
    "In the launcher, Ctrl+K compares scenario files side by side.\n"
    "The same calculators on the command line: tallybrook-report --help.\n"
    "The manual: man tallybrook; in the program, the Help button.\n";

// Writes `text` to standard output; 0, or 1 with the reason on standard
// error when it cannot be written (a full disk, a closed output).
int Print(const char* text) {
  errno = 0;
  if (std::fputs(text, stdout) >= 0 && std::fflush(stdout) == 0) return 0;
  const int why = errno;
  std::fprintf(stderr, "tallybrook: cannot write to standard output: %s\n",
               why ? std::strerror(why) : "write error");
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  // --help and --version are answered before a display is looked for, the
  // first of them that stands among the arguments.
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) return Print(kVersionText);
    if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0)
      return Print(kHelpText);
  }
  if (!HasDisplay()) {
    std::fputs(
        "Tallybrook is a desktop program and needs a graphical display, but none was found\n"
        "(DISPLAY and WAYLAND_DISPLAY are not set). Start it from a desktop session, or give\n"
        "it a virtual display:  xvfb-run -a tallybrook\n",
        stderr);
    return 1;
  }
  // Read before the application takes Qt's arguments out of argv.
  const std::string style = tb::RequestedStyle(argc, argv, std::getenv("QT_STYLE_OVERRIDE"));
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName("org.tallybrook.Tallybrook");
  const std::string installedHelp =
      tb::InstalledHelpText(QCoreApplication::applicationDirPath().toStdString());
  tb::SetInstalledHelpFile(installedHelp);
  tb::EnterWorkingFolder(installedHelp);
  tb::QuenloApp app("Tallybrook 1.6", style);
  return app.Run();
}
