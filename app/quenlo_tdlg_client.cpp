// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "app/quenlo_tdlg_client.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QTimer>
#include <functional>

#include "app/clock_text.h"
#include "app/launcher_commands.h"
#include "app/splash.h"
#include "planning/compare_dialog.h"
#include "platform/accessible_names.h"
#include "platform/list_box.h"
#include "platform/seams.h"

namespace tb {

QuenloTDLGClientXfer& LauncherXfer() {
  static QuenloTDLGClientXfer xfer;
  return xfer;
}

QuenloTDLGClient::QuenloTDLGClient(QWidget* parent, int resourceId)
    : Dialog(parent, resourceId),
      qualifier_(this, 123, 25, 26, 27),
      enterData_(this, kEnterDataHeading, 31, 32, 33),
      displaySchedule_(this, kDisplayScheduleHeading, 34, 35, 36),
      help_(this, 111, 1, 2, 3),
      about_(this, 112, 4, 5, 6),
      exit_(this, 1, 10, 11, 12) {
  // The frame's child from the start, as its template makes it at its
  // set-up: the splash is run from here, and a launcher that were a window
  // of its own until then would be the splash's owner, whose end when it
  // becomes a child closes the splash at once under Wayland.
  setWindowFlags(Qt::Widget);
  // Each button of the template but Exit asks the command table for its
  // dialog when it is pressed: the table, read from the calculators'
  // declarations, is built at the first press, not at the start. A button
  // that opens no dialog (the column headings) finds none there.
  for (const ControlTemplate& c : Template().controls) {
    const bool button = c.kind == ControlKind::PushButton || c.kind == ControlKind::BitmapButton;
    if (!button || c.id == kIdOk || c.id == kIdCancel) continue;
    const int control = c.id;
    OnCommand(control, [this, control] { RunCommand(control); });
  }
}

QuenloTDLGClient::~QuenloTDLGClient() = default;

void QuenloTDLGClient::RunSplash(const std::function<void()>& whileUp) {
  splashRun_ = true;
  {
    splash window(this, 13);
    // What the launcher needs is built while the splash is up, once it has
    // had a moment to draw itself, and not before it appears; whatever an
    // early Escape leaves unbuilt is built below.
    QTimer::singleShot(kBuildAfterMilliseconds, &window, [this, &window, whileUp] {
      LoadPictures();
      if (whileUp) whileUp();
      // The frame's icon, drawn just now, for the splash too: its window
      // takes its owner's icon only when it is made.
      window.setWindowIcon(windowIcon());
    });
    window.Execute();
  }
  LoadPictures();
}

void QuenloTDLGClient::SetupWindow() {
  // The column headings are words drawn as pictures: a screen reader reads
  // them as texts, and the keyboard passes them by.
  for (int heading : {kEnterDataHeading, kDisplayScheduleHeading}) {
    if (QWidget* w = Control(heading)) {
      w->setFocusPolicy(Qt::NoFocus);
      SetAccessibleRole(w, QAccessible::StaticText);
    }
  }
  // Inside the frame the launcher shows no caption of its own; a screen
  // reader calls it by it all the same.
  setAccessibleName(QString::fromStdString(Template().caption));
  // The clock is a text that a screen reader reads as it stands (ShowClock
  // names it), and the keyboard passes it by: it takes no input.
  if (QWidget* clock = Control(kClockList)) {
    clock->setFocusPolicy(Qt::NoFocus);
    SetAccessibleRole(clock, QAccessible::StaticText);
    clock->setAccessibleDescription(QStringLiteral("Clock"));
  }
  if (!splashRun_) RunSplash();
  SetTimer(kClockTimer, kClockMilliseconds);
  ShowClock();
}

void QuenloTDLGClient::LoadPictures() {
  for (const HelpBut* button :
       {&qualifier_, &enterData_, &displaySchedule_, &help_, &about_, &exit_})
    button->LoadPictures();
}

void QuenloTDLGClient::EvTimer(int) { ShowClock(); }

void QuenloTDLGClient::CleanupWindow() { KillTimer(kClockTimer); }

void QuenloTDLGClient::ShowClock() {
  if (ListBoxBase* clock = ListBoxControl(kClockList)) {
    const std::string text = ClockText(Now());
    clock->ClearList();
    clock->AddString(text);
    // A screen reader is told of the new name, so the time it reads is the
    // time shown.
    clock->Widget()->setAccessibleName(QString::fromStdString(text));
  }
}

// The menu is made each time it is asked for, so that a start runs none of
// the comparison's code.
void QuenloTDLGClient::contextMenuEvent(QContextMenuEvent* event) {
  const QPoint at = event->reason() == QContextMenuEvent::Mouse
                        ? event->globalPos()
                        : mapToGlobal(QPoint(width() / 4, height() / 4));
  OfferCompare(*this, at);
}

void QuenloTDLGClient::keyPressEvent(QKeyEvent* event) {
  // Shift+F10 and the Menu key open the context menu where the platform
  // makes no context-menu event of them; the comparison's key opens it at once.
  const bool menuKey = event->keyCombination() == QKeyCombination(Qt::Key_Menu);
  const bool shiftF10 = event->keyCombination() == (Qt::SHIFT | Qt::Key_F10);
  if (menuKey || shiftF10) {
    OfferCompare(*this, mapToGlobal(QPoint(width() / 4, height() / 4)));
    return;
  }
  if (event->keyCombination() == kCompareKey) {
    RunCompare();
    return;
  }
  Dialog::keyPressEvent(event);
}

void QuenloTDLGClient::RunCompare() {
  CompareDial window(this);
  window.Execute();
}

void QuenloTDLGClient::RunCommand(int control) {
  // The frame is the parent of every dialog that the launcher opens.
  std::unique_ptr<Dialog> dialog = MakeLauncherDialog(control, window());
  if (dialog) dialog->Execute();
}

}  // namespace tb
