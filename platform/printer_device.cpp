// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/printer_device.h"

#include <utility>

namespace tb {
namespace {

// Keeps one replaceable factory for the whole program: MakePrinterDevice calls it for each new
// device, or makes the CUPS one while it is empty.
std::function<std::unique_ptr<PrinterDevice>()>& Factory() {
  static std::function<std::unique_ptr<PrinterDevice>()> factory;
  return factory;
}

}  // namespace

std::unique_ptr<PrinterDevice> MakePrinterDevice() {
  const auto& factory = Factory();
  return factory ? factory() : MakeCupsPrinterDevice();
}

void SetPrinterDeviceFactory(std::function<std::unique_ptr<PrinterDevice>()> factory) {
  Factory() = std::move(factory);
}

}  // namespace tb
