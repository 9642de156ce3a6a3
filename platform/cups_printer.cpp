#include "platform/cups_printer.h"

#include <sys/socket.h>

#include <cstring>
#include <memory>

#include "platform/cups_library.h"

namespace tb {
namespace {

constexpr int kConnectMs = 3000;
constexpr double kReadTimeoutS = 5.0;
constexpr char kJobTitle[] = "Tallybrook report";

bool Fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

std::string LastError(const CupsLibrary& cups) {
  const char* text = cups.lastErrorString();
  return text && *text ? text : cups.ippErrorString(cups.lastError());
}

// Every successful status counts: a server that accepted the job while it
// ignored or substituted an attribute ("successful-ok-ignored-or-substituted-
// attributes") or found two in conflict has still taken the report. Below
// zero are the library's own failures.
bool Succeeded(ipp_status_t status) { return status >= IPP_STATUS_OK && status < 0x0100; }

std::string DestOption(const CupsLibrary& cups, const cups_dest_t* dest, const char* name) {
  const char* value = cups.getOption(name, dest->num_options, dest->options);
  return value ? value : "";
}

}  // namespace

std::unique_ptr<PrinterDevice> MakeCupsPrinterDevice() { return std::make_unique<CupsPrinter>(); }

CupsPrinter::CupsPrinter(const CupsLibrary* cups) : cups_(cups) {}

CupsPrinter::~CupsPrinter() { Release(); }

http_t* CupsPrinter::Connect() const {
  http_t* http = cups_->httpConnect2(cups_->server(), cups_->ippPort(), nullptr, AF_UNSPEC,
                                     cups_->encryption(), 1, kConnectMs, nullptr);
  // Without a timeout libcups waits a minute for each answer of a server
  // that took the connection and then went silent.
  if (http) cups_->httpSetTimeout(http, kReadTimeoutS, nullptr, nullptr);
  return http;
}

bool CupsPrinter::Open(std::string* why) {
  Release();
  destination_.clear();
  job_id_ = 0;

  std::string unavailable;
  if (!cups_) cups_ = CupsLibrary::Get(&unavailable);
  if (!cups_) return Fail(why, "printing is not available: " + unavailable);
  const CupsLibrary& cups = *cups_;

  std::string server = cups.server();
  if (server[0] != '/') server += ":" + std::to_string(cups.ippPort());
  http_ = Connect();
  if (!http_) {
    return Fail(why,
                "the print server at " + server + " cannot be reached (" + LastError(cups) + ")");
  }
  dest_ = cups.getNamedDest(http_, nullptr, nullptr);
  if (!dest_) {
    const int error = cups.httpError(http_);
    std::string text =
        error ? "the print server at " + server + " did not answer (" + std::strerror(error) + ")"
              : "there is no default printer (" + LastError(cups) + ")";
    Release();
    return Fail(why, std::move(text));
  }
  destination_ = dest_->name;

  // A stopped printer or one that refuses jobs would take the report into a
  // queue that nobody watches; that printer is not online.
  const std::string quoted = "the printer \"" + destination_ + "\"";
  if (DestOption(cups, dest_, "printer-state") == std::to_string(IPP_PSTATE_STOPPED)) {
    Release();
    return Fail(why, quoted + " is stopped");
  }
  if (DestOption(cups, dest_, "printer-is-accepting-jobs") == "false") {
    Release();
    return Fail(why, quoted + " is not accepting jobs");
  }
  info_ = cups.copyDestInfo(http_, dest_);
  if (!info_) {
    std::string text = quoted + " cannot be queried (" + LastError(cups) + ")";
    Release();
    return Fail(why, std::move(text));
  }
  return true;
}

void CupsPrinter::Write(std::string_view bytes) { report_.append(bytes); }

bool CupsPrinter::Close(std::string* why) {
  if (!http_) return Fail(why, "the printer was not opened");
  const CupsLibrary& cups = *cups_;
  if (report_.empty()) {
    Release();
    return true;
  }

  int job_id = 0;
  if (!Succeeded(cups.createDestJob(http_, dest_, info_, &job_id, kJobTitle, 0, nullptr)) ||
      job_id <= 0) {
    std::string text = "the print job could not be created: " + LastError(cups);
    Release();
    return Fail(why, std::move(text));
  }
  job_id_ = job_id;

  const bool sent =
      cups.startDestDocument(http_, dest_, info_, job_id_, kJobTitle, CUPS_FORMAT_TEXT, 0, nullptr,
                             1) == HTTP_STATUS_CONTINUE &&
      cups.writeRequestData(http_, report_.data(), report_.size()) == HTTP_STATUS_CONTINUE &&
      Succeeded(cups.finishDestDocument(http_, dest_, info_));
  if (!sent) {
    std::string text = "the print job could not be sent: " + LastError(cups);
    CancelJob();
    Release();
    return Fail(why, std::move(text));
  }
  Release();
  return true;
}

void CupsPrinter::CancelJob() {
  // The old connection may be in the middle of a request that failed, so the
  // job is cancelled on a new one; a job left without its document would stay
  // pending in the queue.
  cups_->httpClose(http_);
  http_ = Connect();
  if (http_) cups_->cancelDestJob(http_, dest_, job_id_);
}

void CupsPrinter::Release() {
  // Anything to free was made through the library, so it is loaded then.
  if (info_) cups_->freeDestInfo(info_);
  if (dest_) cups_->freeDests(1, dest_);
  if (http_) cups_->httpClose(http_);
  info_ = nullptr;
  dest_ = nullptr;
  http_ = nullptr;
  report_.clear();
}

}  // namespace tb
