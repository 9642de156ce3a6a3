#include "app/quenlo_app.h"

#include <QApplication>

#include "app/sdi_dec_frame.h"
#include "platform/look.h"

namespace tb {

int AdjustShowCommand(int showCommand) {
  if (showCommand == kShowHidden || showCommand == kShowMinNoActive) return showCommand;
  return kShowNormal;
}

QuenloApp::QuenloApp(QString name) : name_(std::move(name)) {
  // The name only: a display name would be appended to every window's title.
  QApplication::setApplicationName(name_);
  ApplyApplicationLook();
}

QuenloApp::~QuenloApp() = default;

void QuenloApp::InitMainWindow(int showCommand) {
  frame_ = std::make_unique<SDIDecFrame>(name_);
  frame_->SetupWindow();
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
