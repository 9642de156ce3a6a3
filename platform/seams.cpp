// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/seams.h"

#include <QAbstractButton>
#include <QApplication>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>

#include "platform/dialog.h"
#include "platform/window_owner.h"

namespace tb {
namespace {

// Routes messages, modal runs, the time, screen sizes and beeps through replaceable functions.
// Each is a static that starts out empty; the Set calls fill it, and the public calls use it when
// it is filled and Qt or the system otherwise. Setting an empty function brings the real service
// back.
MessageSink& Sink() {
  static MessageSink sink;
  return sink;
}
ModalRunner& Runner() {
  static ModalRunner runner;
  return runner;
}
ClockSource& Clock() {
  static ClockSource clock;
  return clock;
}
DesktopSource& Desktop() {
  static DesktopSource desktop;
  return desktop;
}
DesktopSource& Available() {
  static DesktopSource available;
  return available;
}
BeepSink& BeepTo() {
  static BeepSink beep;
  return beep;
}

}  // namespace

void ShowMessage(QWidget* parent, const std::string& text) {
  if (Sink()) return Sink()(parent, text);
  // Above the window on the screen that it was shown from: a message from a
  // dialog's set-up stands above the window that opened the dialog.
  QMessageBox box(QMessageBox::NoIcon, QCoreApplication::applicationName(),
                  QString::fromStdString(text), QMessageBox::Ok, ShownOwner(parent));
  for (QAbstractButton* button : box.buttons()) button->setIcon(QIcon());  // the text alone
  box.exec();
}

int RunModal(Dialog& dialog) {
  // The runner's result stands for the dialog's own, and ExecuteModal is not called here.
  if (Runner()) return Runner()(dialog);
  return dialog.ExecuteModal();
}

std::time_t Now() { return Clock() ? Clock()() : std::time(nullptr); }

QRect DesktopRect() {
  if (Desktop()) return Desktop()();
  if (QScreen* screen = QGuiApplication::primaryScreen()) return screen->geometry();
  // Without a screen callers still get a rectangle with an area to place windows in.
  return QRect(0, 0, 640, 480);
}

QRect AvailableDesktopRect() {
  if (Available()) return Available()();
  // A replaced desktop with no available area of its own serves for both, so that its size is
  // never mixed with the real screen's.
  if (Desktop()) return Desktop()();
  if (QScreen* screen = QGuiApplication::primaryScreen()) return screen->availableGeometry();
  return DesktopRect();
}

void Beep(QWidget* widget) {
  if (BeepTo()) return BeepTo()(widget);
  QApplication::beep();
}

void SetMessageSink(MessageSink sink) { Sink() = std::move(sink); }
void SetModalRunner(ModalRunner runner) { Runner() = std::move(runner); }
void SetClockSource(ClockSource clock) { Clock() = std::move(clock); }
void SetBeepSink(BeepSink beep) { BeepTo() = std::move(beep); }
// Both sources are replaced together: an empty `available` drops the one set before.
void SetDesktopSource(DesktopSource desktop, DesktopSource available) {
  Desktop() = std::move(desktop);
  Available() = std::move(available);
}

}  // namespace tb
