// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Tallybrook: a personal-finance calculator. The program takes no arguments
// of its own beyond --version; Qt's own (-style, -platform, ...) are Qt's.
#include <QApplication>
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

}  // namespace

int main(int argc, char** argv) {
  // --version alone is answered, before any display is needed.
  if (argc == 2 && std::strcmp(argv[1], "--version") == 0)
    return std::fputs(
               "tallybrook 1.6\n"
               "License GPL-3.0-or-later: GNU GPL version 3 or later "
               "<https://gnu.org/licenses/gpl.html>\n",
               stdout) < 0 ||
           std::fflush(stdout) != 0;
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
