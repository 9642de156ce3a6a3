// Tallybrook: a personal-finance calculator. The program takes no arguments.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "app/quenlo_app.h"
#include "app/working_folder.h"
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
    return std::fputs("tallybrook 1.6\n", stdout) < 0 || std::fflush(stdout) != 0;
  if (!HasDisplay()) {
    std::fputs(
        "Tallybrook is a desktop program and needs a graphical display, but none was found\n"
        "(DISPLAY and WAYLAND_DISPLAY are not set). Start it from a desktop session, or give\n"
        "it a virtual display:  xvfb-run -a tallybrook\n",
        stderr);
    return 1;
  }
  QApplication application(argc, argv);
  QGuiApplication::setDesktopFileName("org.tallybrook.Tallybrook");
  const std::string installedHelp =
      tb::InstalledHelpText(QCoreApplication::applicationDirPath().toStdString());
  tb::SetInstalledHelpFile(installedHelp);
  tb::EnterWorkingFolder(installedHelp);
  tb::QuenloApp app("Tallybrook 1.6");
  return app.Run();
}
