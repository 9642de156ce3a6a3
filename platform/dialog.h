// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A dialog of the program: built with a parent and a resource number, its
// controls made from the resource template, run modally with Execute(),
// which returns 1 (OK) or 2 (Cancel). It knows no calculator; subclasses add
// their set-up, their close check and their commands.
//
// Lifecycle: the constructor declares edits (limit, filter) and owner-drawn
// buttons; Create() (done by Execute, or by a test) makes every control of the
// template, copies the transfer record into the edits in declaration order and
// calls SetupWindow(). OK (control 1) runs CanClose() and, only when it
// accepts, copies the edit texts back into the record and ends with 1. Cancel
// (control 2), Escape and a close request end with 2 without check or copy.
#pragma once

#include <QDialog>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/resource.h"

class QTimer;

namespace tb {

class Edit;
class ListBox;
class ListBoxBase;
class OwnerDrawButton;
class OwnerDrawClient;
class DialogScroll;
class TransferRecord;
class WindowPlacement;

inline constexpr int kIdOk = 1;
inline constexpr int kIdCancel = 2;
inline constexpr int kDefaultEditBuffer = 255;

class Dialog : public QDialog {
 public:
  Dialog(QWidget* parent, int resourceId, TransferRecord* transfer = nullptr);
  ~Dialog() override;

  int ResourceId() const { return resourceId_; }
  const DialogTemplate& Template() const { return *template_; }

  // Runs the dialog modally through the modal-run seam; 1 or 2.
  int Execute();
  // The real modal run (the seam's default).
  int ExecuteModal();
  // Builds the window and its controls and runs the set-up; once only.
  void Create();
  bool Created() const { return created_; }
  // 1 or 2 once the dialog has ended, 0 while it runs or before.
  int Result() const { return result_; }

  // A button's command, as if it had been pressed: the response table's
  // handler, or the standard OK and Cancel handling.
  void Command(int id);

  // Controls, once created (nullptr for an id the template does not have).
  QWidget* Control(int id) const;
  Edit* EditControl(int id) const;
  ListBoxBase* ListBoxControl(int id) const;
  // A scrolling list box (nullptr for a one-line box).
  ListBox* TableControl(int id) const;
  OwnerDrawButton* OwnerDrawControl(int id) const;
  std::string EditText(int id) const;
  void SetEditText(int id, const std::string& text);
  // The texts of the declared edits, in declaration (transfer) order.
  std::vector<std::string> EditTexts() const;
  void SetEditTexts(const std::vector<std::string>& texts);

  // Base units of the dialog font in pixels: a dialog unit is baseX/4 wide
  // and baseY/8 high.
  int BaseX() const { return baseX_; }
  int BaseY() const { return baseY_; }
  QRect DialogUnitsToPixels(int x, int y, int w, int h) const;

  // The window rectangle (frame included once shown) and a move that keeps the size.
  QRect WindowRect() const;
  void MoveWindow(int left, int top);
  // The placement to apply again when the window is first shown and once
  // more when its frame is known (the window rectangle includes the frame);
  // never again after that. A window is kept inside the screen's available
  // area after each placement, and also without a placement of its own; one
  // larger than that area is first made as large as it allows, the rest of
  // it reached by scrolling (platform/dialog_scroll.h).
  void SetPlacement(std::function<void()> place);

  void ShowMessage(const std::string& text);
  // The object that draws owner-drawn button `id` (a HelpBut binds itself).
  void DeclareOwnerDrawButton(int id, OwnerDrawClient* client);
  void SetTimer(int id, int milliseconds);
  void KillTimer(int id);
  // Asks the dialog to close as the close box would (ends with 2), after the
  // current handler has returned.
  void PostCloseRequest();

 protected:
  // In the constructor: an edit box of the template with its buffer size
  // (terminating zero included) and filter; declaration order is the order
  // of the transfer record's texts.
  void DeclareEdit(int id, int bufferSize, const std::string& filter);
  // The response table: a handler for a control's command.
  void OnCommand(int id, std::function<void()> handler);
  // In the constructor: the order of the Tab key, where it is not the order
  // in which the template makes the controls (list every control that takes
  // the focus). The first of `ids` has the focus when the dialog opens; a
  // screen reader meets the controls in that order too, each box after the
  // texts that stand left of it.
  void DeclareTabOrder(std::vector<int> ids);

  virtual void SetupWindow() {}
  // The close check of OK. The base checks each edit's text against its
  // filter; a subclass calls it first and adds its own checks.
  virtual bool CanClose();
  virtual void EvTimer(int /*id*/) {}
  virtual void CleanupWindow() {}

  void CmOk();
  void CmCancel();
  void EndDialog(int result);

  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void reject() override;
  void done(int result) override;

 private:
  struct EditDecl {
    int id;
    int bufferSize;
    std::string filter;
  };
  void BuildControls();
  QWidget* MakeControl(const ControlTemplate& c);

  int resourceId_;
  const DialogTemplate* template_;
  TransferRecord* transfer_;
  bool created_ = false;
  bool cleanedUp_ = false;
  int result_ = 0;
  int baseX_ = 6;
  int baseY_ = 13;
  std::vector<EditDecl> edits_;
  std::vector<int> tabOrder_;
  std::map<int, OwnerDrawClient*> ownerDraw_;
  std::map<int, std::function<void()>> handlers_;
  std::map<int, QWidget*> controls_;
  std::map<int, QTimer*> timers_;
  WindowPlacement* placement_ = nullptr;
  DialogScroll* scroll_ = nullptr;
};

}  // namespace tb
