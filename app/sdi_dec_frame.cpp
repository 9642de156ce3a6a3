// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "app/sdi_dec_frame.h"

#include <QCloseEvent>

#include "app/quenlo_tdlg_client.h"
#include "controls/placement.h"
#include "platform/accessible_names.h"
#include "platform/look.h"
#include "platform/seams.h"
#include "platform/window_frame.h"
#include "platform/window_placement.h"
#include "resources/bitmaps.h"

namespace tb {

SDIDecFrame::SDIDecFrame(const QString& title) : QWidget(nullptr) {
  setWindowTitle(title);
  client_ = std::make_unique<QuenloTDLGClient>(this, 2000);
  // Caption, sizing frame, minimise and maximise boxes; no system menu.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowMinMaxButtonsHint);
  setPalette(DialogPalette(palette()));
  setAutoFillBackground(true);
  // The main window, named by its title, and not a mere area of the screen.
  SetAccessibleRole(this, QAccessible::Window);
  connect(client_.get(), &QDialog::finished, this, [this] { close(); });
  // Centred when first shown and again once the window frame is known.
  new WindowPlacement(this, [this] { Centre(); });
}

SDIDecFrame::~SDIDecFrame() = default;

void SDIDecFrame::SetupWindow() {
  // The icon, 1 and then 1001 in its place (the same picture), is drawn as
  // the frame is readied to be shown, not when it is made: the splash comes
  // first, and the icon's dollar sign wants a font of its own, which added a
  // twentieth to the time the splash took to appear.
  setWindowIcon(LoadIconResource(1));
  setWindowIcon(LoadIconResource(1001));
  client_->Create();
  client_->move(0, 0);
  client_->show();
  resize(client_->size());  // shrink to the client
  Centre();
}

void SDIDecFrame::Centre() {
  MoveFramedTo(*this, CentredPosition(DesktopRect(), FramedRect(*this).size(), 0, -15));
}

void SDIDecFrame::closeEvent(QCloseEvent* event) {
  if (client_->Result() == 0) {
    // Closed from outside (the window manager): end the launcher first.
    client_->Command(kIdCancel);
  }
  event->accept();
}

}  // namespace tb
