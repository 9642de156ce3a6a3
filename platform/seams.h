// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The points where tests take the place of the desktop: the message box, the
// modal run of a dialog, the clock, the desktop rectangle with its available
// area, and the beep. Each has the real behaviour as its default; a test
// installs its own and restores it.
#pragma once

#include <QRect>
#include <ctime>
#include <functional>
#include <string>

class QWidget;

namespace tb {

class Dialog;

// Shows a message: the text alone, the application's name as title, one OK
// button, no icon. Returns when the user has dismissed it.
using MessageSink = std::function<void(QWidget* parent, const std::string& text)>;
// Runs a dialog modally and returns 1 (OK) or 2 (Cancel).
using ModalRunner = std::function<int(Dialog& dialog)>;
using ClockSource = std::function<std::time_t()>;
using DesktopSource = std::function<QRect()>;
// Sounds the desktop's beep for a refused keystroke or paste in `widget`.
using BeepSink = std::function<void(QWidget* widget)>;

void ShowMessage(QWidget* parent, const std::string& text);
int RunModal(Dialog& dialog);
std::time_t Now();
QRect DesktopRect();
// The part of the desktop that windows may take (without the desktop's own
// panels): every window is kept inside it.
QRect AvailableDesktopRect();
void Beep(QWidget* widget);

// Installers; an empty function restores the real behaviour.
void SetMessageSink(MessageSink sink);
void SetModalRunner(ModalRunner runner);
void SetClockSource(ClockSource clock);
// The available area is the whole desktop unless `available` says otherwise.
void SetDesktopSource(DesktopSource desktop, DesktopSource available = {});
void SetBeepSink(BeepSink beep);

}  // namespace tb
