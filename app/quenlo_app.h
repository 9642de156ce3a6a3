// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The application object: creates the main frame with the launcher and runs
// the program until the launcher is closed. Its name is also the frame's title.
#pragma once

#include <QString>
#include <memory>
#include <string>

namespace tb {

class SDIDecFrame;

inline constexpr int kShowHidden = 0;
inline constexpr int kShowNormal = 1;
inline constexpr int kShowMinNoActive = 7;

// The show command the frame is shown with: hidden stays hidden, minimised
// without activation stays so, everything else becomes normal.
int AdjustShowCommand(int showCommand);

class QuenloApp {
 public:
  // Built right after the toolkit's application: it sets the C number
  // format and the program's look. `requestedStyle`: the style the user
  // named for this run, "" for none (see RequestedStyle in platform/look.h).
  explicit QuenloApp(QString name, const std::string& requestedStyle = "");
  ~QuenloApp();

  const QString& Name() const { return name_; }
  // Creates and shows the main window: the splash runs first, and the
  // launcher is built while it is up.
  void InitMainWindow(int showCommand = kShowNormal);
  SDIDecFrame* MainWindow() { return frame_.get(); }
  // InitMainWindow, then the message loop; the program's exit code.
  int Run(int showCommand = kShowNormal);

 private:
  QString name_;
  std::unique_ptr<SDIDecFrame> frame_;
};

}  // namespace tb
