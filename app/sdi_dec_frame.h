// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The main frame: a window with caption, sizing frame and minimise and
// maximise boxes, no menu and no system menu, whose only client is the
// launcher. It shrinks around the launcher and stands 15 pixels above the
// centre of the desktop; it closes when the launcher ends.
#pragma once

#include <QWidget>
#include <memory>

namespace tb {

class QuenloTDLGClient;

class SDIDecFrame : public QWidget {
 public:
  explicit SDIDecFrame(const QString& title);
  ~SDIDecFrame() override;

  QuenloTDLGClient& Client() { return *client_; }
  // Gives the frame its icon, creates the launcher (its set-up runs the
  // splash unless it ran before), shrinks the frame around it and centres
  // the frame.
  void SetupWindow();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  void Centre();

  std::unique_ptr<QuenloTDLGClient> client_;
};

}  // namespace tb
