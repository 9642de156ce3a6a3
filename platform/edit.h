// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// A one-line edit box with a text limit and a filter validator: only the
// filter's characters can be typed or pasted. A pasted text loses the blanks
// and line ends around it first (a figure copied from a spreadsheet cell
// comes with them); a keystroke or paste that the filter refuses sounds the
// desktop's beep. It holds text; it parses nothing.
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <functional>
#include <string>

class QAction;
class QMenu;

namespace tb {

class FilterValidator;

class Edit : public QLineEdit {
 public:
  // `bufferSize` counts the terminating zero, so at most bufferSize - 1
  // characters are typed. An empty filter admits everything.
  Edit(QWidget* parent, int id, int bufferSize, const std::string& filter);

  int Id() const { return id_; }
  int BufferSize() const { return bufferSize_; }
  std::string Text() const;
  void SetText(const std::string& text);
  // The framework's close check: the whole text holds only admitted characters.
  bool IsValid() const;
  // Pastes the clipboard's text (or the selection's, on X11) as the user's
  // paste does: trimmed, then judged by the filter.
  void Paste(QClipboard::Mode mode = QClipboard::Clipboard);

  // The context menu at `globalPos`, as a right click, the Menu key or
  // Shift+F10 open it.
  void OpenMenu(const QPoint& globalPos);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  int id_;
  int bufferSize_;
  FilterValidator* validator_ = nullptr;
};

}  // namespace tb
