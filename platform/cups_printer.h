// CupsPrinter: the printer device on the user's default CUPS destination (the
// one LPDEST, PRINTER, lpoptions or the server default names). Open() checks
// that the destination can take a job now; Write() only collects the report;
// Close() sends it as one plain-text job. It does not wait for the job to be
// printed, and it never blocks longer than its connect and read timeouts.
#pragma once

#include <cups/cups.h>

#include <string>
#include <string_view>

#include "platform/printer_device.h"

namespace tb {

class CupsLibrary;

class CupsPrinter : public PrinterDevice {
 public:
  CupsPrinter() = default;
  // Prints through `cups` instead of the library loaded on the first Open().
  explicit CupsPrinter(const CupsLibrary* cups);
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
  // The connection to the scheduler, with every wait bounded.
  http_t* Connect() const;
  void CancelJob();
  void Release();

  const CupsLibrary* cups_ = nullptr;  // loaded by the first Open()
  http_t* http_ = nullptr;
  cups_dest_t* dest_ = nullptr;
  cups_dinfo_t* info_ = nullptr;
  std::string destination_;
  std::string report_;
  int job_id_ = 0;
};

}  // namespace tb
