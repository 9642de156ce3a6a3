// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The dialog classes by resource number. Each dialog file registers its
// class under the resource that its calculator's declaration names (or its
// own, for About and help); the launcher then makes the dialog of any
// resource that a declaration gives, and keeps no list of classes itself.
#pragma once

#include <memory>

class QWidget;

namespace tb {

class Dialog;

using DialogMaker = std::unique_ptr<Dialog> (*)(QWidget* parent, int resource);

template <typename D>
std::unique_ptr<Dialog> MakeDialogOf(QWidget* parent, int resource) {
  return std::make_unique<D>(parent, resource);
}

// Called from a static initializer of the dialog's file; returns true so
// that it can initialize a constant.
bool RegisterDialogClass(int resource, DialogMaker make);

// The dialog of `resource` built with `parent`; nullptr where no class is
// registered for it.
std::unique_ptr<Dialog> MakeDialog(int resource, QWidget* parent);

}  // namespace tb
