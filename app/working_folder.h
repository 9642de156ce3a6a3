// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The working folder: where the stored figures, the saved reports and the
// help text "readme.txt" live. A start from the desktop's menu (or a file
// manager, a launcher, a session's autostart) begins in the home folder or
// in the root folder; the program then works in a folder of its own,
// ${XDG_DATA_HOME:-~/.local/share}/tallybrook, created on the first such
// start and given the installed help text. A start in any other folder,
// such as a terminal's, works in that folder, as it always did.
//
// It chooses and prepares the folder; it reads no figures.
#pragma once

#include <string>

namespace tb {

// The per-user folder: $XDG_DATA_HOME/tallybrook when XDG_DATA_HOME is an
// absolute path, otherwise $HOME/.local/share/tallybrook; "" when neither
// gives one. Either argument may be null (an unset variable).
std::string UserWorkingFolder(const char* xdgDataHome, const char* home);

// Whether a start in folder `current` is a start from the menu: `current` is
// the home folder `home` or the root folder.
bool StartedFromMenu(const std::string& current, const std::string& home);

// Makes sure `folder` exists and holds the help text installed at
// `installedHelp`. A missing "readme.txt" gets the installed one; one that
// the program put there earlier is replaced when the installed text has
// changed; one that the user changed (or put there) is left alone. The
// checksum of the copy the program put there is kept beside it in
// ".readme.txt.installed". Returns false when the folder cannot be made.
bool PrepareUserFolder(const std::string& folder, const std::string& installedHelp);

// The help text that ships with the program whose executable is in
// `programDir`: share/tallybrook/readme.txt of its prefix, or readme.txt
// beside it (a build tree); "" when there is none.
std::string InstalledHelpText(const std::string& programDir);

// At start-up: chooses the working folder by the rule above from the
// process's current folder and environment, prepares the per-user folder
// and changes into it. Where it cannot be made, the program stays in the
// folder it was started in. Returns the folder it works in.
std::string EnterWorkingFolder(const std::string& installedHelp);

}  // namespace tb
