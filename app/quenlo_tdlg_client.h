// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The launcher: the dialog that fills the main frame, with the live clock in
// list box 120 and one button per calculator dialog. Each button runs its
// dialog modally and returns here; Exit (control 1) and Escape end the program.
// Its context menu (a right click, the Menu key, Shift+F10) offers the
// comparison of scenarios, which its key (Ctrl+K) opens at once: the window
// manager's menu of the frame is its own, and the frame has no menu bar.
#pragma once

#include <functional>
#include <memory>

#include "controls/help_but.h"
#include "platform/dialog.h"

namespace tb {

// The launcher's transfer record: the data of list box 120. It stays empty;
// the clock is written into the list box directly.
struct QuenloTDLGClientXfer {};
QuenloTDLGClientXfer& LauncherXfer();

class QuenloTDLGClient : public Dialog {
 public:
  static constexpr int kClockTimer = 3;
  static constexpr int kClockMilliseconds = 3000;
  static constexpr int kClockList = 120;
  // The disabled pictures over the columns: "Enter Data:", "Display Schedule:".
  static constexpr int kEnterDataHeading = 122;
  static constexpr int kDisplayScheduleHeading = 121;
  // How long after the splash is started the launcher is built.
  static constexpr int kBuildAfterMilliseconds = 100;

  QuenloTDLGClient(QWidget* parent, int resourceId);
  ~QuenloTDLGClient() override;

  // Writes the clock text as the list box's only item, and as the name that
  // a screen reader reads for it.
  void ShowClock();

  // Runs the splash. While it is up, the launcher's pictures are drawn and
  // then `whileUp` is called, unless the splash is gone before (an early
  // Escape), when the caller does that work itself. The launcher's set-up
  // runs the splash itself unless this ran before it.
  void RunSplash(const std::function<void()>& whileUp = {});

 protected:
  void SetupWindow() override;
  void EvTimer(int id) override;
  void CleanupWindow() override;
  void contextMenuEvent(QContextMenuEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void RunCommand(int control);
  void RunCompare();
  void LoadPictures();

  bool splashRun_ = false;
  HelpBut qualifier_, enterData_, displaySchedule_, help_, about_, exit_;
};

}  // namespace tb
