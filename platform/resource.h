// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// Dialog templates as data: caption, font, size and every control with its
// id, kind, text, position and size in dialog units. A template only
// describes a dialog; platform/dialog.h builds the widgets from it.
#pragma once

#include <string>
#include <vector>

namespace tb {

enum class ControlKind {
  PushButton,    // a plain text button
  BitmapButton,  // an owner-drawn button that a HelpBut draws
  Edit,          // a one-line edit box
  ListBox,       // a list box with tab stops, scrolling
  OneLineList,   // a list box one line high, no scroll bar
  Text,          // a static text, left aligned
  CenteredText,  // a static text, centred
  RightText,     // a static text, right aligned
  Shade,         // a shaded separator line (vertical or horizontal by its size)
  GroupBox,      // a framed group with a caption
};

struct ControlTemplate {
  int id;  // -1 for controls without an id (static texts)
  ControlKind kind;
  std::string text;
  int x, y, w, h;  // dialog units
  bool disabled = false;
};

enum class DialogFont { TimesNewRoman10, MsSansSerif8 };

struct DialogTemplate {
  int id;
  std::string caption;
  DialogFont font;
  int x, y, w, h;          // dialog units
  bool hasCaption = true;  // the splash has none
  bool child = false;      // the launcher lives inside the frame
  std::vector<ControlTemplate> controls;
};

// Registers a template under its id; returns true so that it can initialise
// a constant.
bool RegisterDialogTemplate(DialogTemplate tmpl);

// Registers the function that builds template `id`, which it runs when the
// template is first wanted, so that a start builds only the templates of the
// windows it shows. Returns true so that a resource file can register from a
// static initialiser: `const bool r = RegisterDialogTemplate(ID, [] { ... });`.
using DialogTemplateMaker = DialogTemplate (*)();
bool RegisterDialogTemplate(int id, DialogTemplateMaker make);

// The template with this resource number, built at its first call, or nullptr.
const DialogTemplate* FindDialogTemplate(int id);

// Whether template `id` has been built (or registered built) in this run.
bool DialogTemplateBuilt(int id);

}  // namespace tb
