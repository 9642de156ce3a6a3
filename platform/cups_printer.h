// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// CupsPrinter: the printer device on the user's default CUPS destination (the
// one LPDEST, PRINTER, lpoptions or the server default names). Open() checks
// that the destination can take a job now; Write() only collects the report;
// Close() sends it as one plain-text job. It does not wait for the job to be
// printed, and it never blocks longer than its connect and answer timeouts.
// A job that was made but whose document the server did not take whole is
// cancelled; when the server cannot be reached for that either, Close() says
// which job is left. One that the server printed while its last answer was
// lost counts as printed.
#pragma once

#include <cups/cups.h>

#include <chrono>
#include <string>
#include <string_view>

#include "platform/printer_device.h"

namespace tb {

class CupsLibrary;

class CupsPrinter : public PrinterDevice {
 public:
  // How long each answer of the server is awaited.
  static constexpr std::chrono::milliseconds kAnswerTimeout{5000};

  CupsPrinter() = default;
  // Prints through `cups` (nullptr: the library loaded on the first Open())
  // and waits `answer_timeout` for each answer, so that tests of a server
  // that stops answering run quickly.
  explicit CupsPrinter(const CupsLibrary* cups,
                       std::chrono::milliseconds answer_timeout = kAnswerTimeout);
  CupsPrinter(const CupsPrinter&) = delete;
  CupsPrinter& operator=(const CupsPrinter&) = delete;
  ~CupsPrinter() override;

  bool Open(std::string* why) override;
  void Write(std::string_view bytes) override;
  // An empty report is no job at all (CUPS refuses a document without bytes)
  // and counts as printed.
  bool Close(std::string* why) override;

  // The job the last Close() created (it may have been cancelled after a
  // failure); 0 when it created none.
  int job_id() const { return job_id_; }
  // The destination chosen by Open(); empty before.
  const std::string& destination() const { return destination_; }

 private:
  // What became of a job that a failure cut off.
  enum class Cut { kCancelled, kPrinted, kLeft };

  // The connection to the scheduler, with every wait bounded.
  http_t* Connect() const;
  Cut CancelJob();
  // The job's state when it has ended (completed, cancelled or aborted), 0
  // otherwise or when the server does not say.
  int EndedJobState() const;
  void Release();

  const CupsLibrary* cups_ = nullptr;  // loaded by the first Open()
  std::chrono::milliseconds answer_timeout_ = kAnswerTimeout;
  http_t* http_ = nullptr;
  cups_dest_t* dest_ = nullptr;
  cups_dinfo_t* info_ = nullptr;
  std::string destination_;
  std::string report_;
  int job_id_ = 0;
};

}  // namespace tb
