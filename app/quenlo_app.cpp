// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "app/quenlo_app.h"

#include <QApplication>
#include <clocale>

#include "app/quenlo_tdlg_client.h"
#include "app/sdi_dec_frame.h"
#include "platform/look.h"

namespace tb {

int AdjustShowCommand(int showCommand) {
  if (showCommand == kShowHidden || showCommand == kShowMinNoActive) return showCommand;
  return kShowNormal;
}

QuenloApp::QuenloApp(QString name, const std::string& requestedStyle) : name_(std::move(name)) {
  // The toolkit has just taken every category of the user's locale; numbers
  // go back to the C format, so that a stored file, a box and a report read
  // "1000.00" under any language (a comma would be refused when read back).
  std::setlocale(LC_NUMERIC, "C");
  // The name only: a display name would be appended to every window's title.
  QApplication::setApplicationName(name_);
  ApplyApplicationLook(requestedStyle);
}

QuenloApp::~QuenloApp() = default;

void QuenloApp::InitMainWindow(int showCommand) {
  frame_ = std::make_unique<SDIDecFrame>(name_);
  // The splash comes first, and the launcher is built while it is up, so
  // that the splash appears as soon as the program can show a window.
  bool built = false;
  auto build = [this, &built] {
    if (built) return;
    built = true;
    frame_->SetupWindow();
  };
  QuenloTDLGClient& launcher = frame_->Client();
  launcher.RunSplash(build);
  build();
  launcher.ShowClock();  // the time as the launcher appears
  switch (AdjustShowCommand(showCommand)) {
    case kShowHidden:
      break;
    case kShowMinNoActive:
      frame_->setAttribute(Qt::WA_ShowWithoutActivating);
      frame_->showMinimized();
      break;
    default:
      frame_->show();
  }
}

int QuenloApp::Run(int showCommand) {
  InitMainWindow(showCommand);
  return QApplication::exec();
}

}  // namespace tb
