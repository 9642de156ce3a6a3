// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// The printer device "PRN": a text stream to the user's default printer. The
// report becomes one plain-text job when the stream is closed. It sends the
// bytes as they are: no control codes, no form feed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace tb {

class PrinterDevice {
 public:
  virtual ~PrinterDevice() = default;
  // False when no printer can be reached (no server, no default destination,
  // a destination that is stopped or refuses jobs); `why` then says why.
  virtual bool Open(std::string* why) = 0;
  virtual void Write(std::string_view bytes) = 0;
  // Sends the job. False when it failed after the device was opened.
  virtual bool Close(std::string* why) = 0;
};

// The device that printing uses: the CUPS one unless a test installed another.
std::unique_ptr<PrinterDevice> MakePrinterDevice();

// Test seam: replaces the device factory (an empty function restores CUPS).
void SetPrinterDeviceFactory(std::function<std::unique_ptr<PrinterDevice>()> factory);

// The real device, through libcups.
std::unique_ptr<PrinterDevice> MakeCupsPrinterDevice();

}  // namespace tb
