// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/cups_printer.h"

#include <sys/socket.h>

#include <cerrno>
#include <cstring>
#include <memory>

#include "platform/cups_library.h"

namespace tb {
namespace {

constexpr int kConnectMs = 3000;
constexpr char kJobTitle[] = "Tallybrook report";

bool Fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

// Every successful status counts: a server that accepted the job while it
// ignored or substituted an attribute ("successful-ok-ignored-or-substituted-
// attributes") or found two in conflict has still taken the report. Below
// zero are the library's own failures.
bool Succeeded(ipp_status_t status) { return status >= IPP_STATUS_OK && status < 0x0100; }

// A call on `http` got the server's answer, and it was a success. When the
// answer never comes, libcups keeps the status of the request before (most
// often "successful-ok"), so only the connection's own error tells.
bool Answered(const CupsLibrary& cups, http_t* http, ipp_status_t status) {
  return Succeeded(status) && cups.httpError(http) == 0;
}
bool Answered(const CupsLibrary& cups, http_t* http, http_status_t status) {
  return status == HTTP_STATUS_CONTINUE && cups.httpError(http) == 0;
}

// Why the last call on `http` failed. A server that stopped answering leaves
// libcups's last status at the earlier success or at errno 0 ("Success"), and
// a send that timed out reads "Resource temporarily unavailable": the
// connection's own error says what happened.
std::string Reason(const CupsLibrary& cups, http_t* http) {
  const int error = http ? cups.httpError(http) : 0;
  if (error == ETIMEDOUT || error == EAGAIN) {
    return std::string("the print server stopped answering (") + std::strerror(ETIMEDOUT) + ")";
  }
  const ipp_status_t status = cups.lastError();
  const char* text = cups.lastErrorString();
  const bool told = text && *text && std::strcmp(text, std::strerror(0)) != 0;
  if (!Succeeded(status) && told) return text;
  if (error) {
    return std::string("the connection to the print server failed (") + std::strerror(error) + ")";
  }
  // A status left from an earlier success is no reason.
  return Succeeded(status) ? "the print server gave no reason" : cups.ippErrorString(status);
}

std::string DestOption(const CupsLibrary& cups, const cups_dest_t* dest, const char* name) {
  const char* value = cups.getOption(name, dest->num_options, dest->options);
  return value ? value : "";
}

}  // namespace

std::unique_ptr<PrinterDevice> MakeCupsPrinterDevice() { return std::make_unique<CupsPrinter>(); }

CupsPrinter::CupsPrinter(const CupsLibrary* cups, std::chrono::milliseconds answer_timeout)
    : cups_(cups), answer_timeout_(answer_timeout) {}

CupsPrinter::~CupsPrinter() { Release(); }

http_t* CupsPrinter::Connect() const {
  http_t* http = cups_->httpConnect2(cups_->server(), cups_->ippPort(), nullptr, AF_UNSPEC,
                                     cups_->encryption(), 1, kConnectMs, nullptr);
  // Without a timeout libcups waits a minute for each answer of a server
  // that took the connection and then went silent; the timeout bounds each
  // send into a full socket too.
  if (http) {
    cups_->httpSetTimeout(http, std::chrono::duration<double>(answer_timeout_).count(), nullptr,
                          nullptr);
  }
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
    return Fail(why, "the print server at " + server + " cannot be reached (" +
                         Reason(cups, nullptr) + ")");
  }
  dest_ = cups.getNamedDest(http_, nullptr, nullptr);
  if (!dest_) {
    const int error = cups.httpError(http_);
    std::string text =
        error ? "the print server at " + server + " did not answer (" + std::strerror(error) + ")"
              : "there is no default printer (" + Reason(cups, http_) + ")";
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
    std::string text = quoted + " cannot be queried (" + Reason(cups, http_) + ")";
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
  const ipp_status_t created =
      cups.createDestJob(http_, dest_, info_, &job_id, kJobTitle, 0, nullptr);
  if (!Answered(cups, http_, created) || job_id <= 0) {
    // A Create-Job that got no answer may still be made by a server that
    // comes back; without its number it cannot be cancelled.
    const std::string reason =
        Answered(cups, http_, created) ? "the print server gave it no number" : Reason(cups, http_);
    std::string text = "the print job could not be created: " + reason;
    Release();
    return Fail(why, std::move(text));
  }
  job_id_ = job_id;

  const bool sent =
      Answered(cups, http_,
               cups.startDestDocument(http_, dest_, info_, job_id_, kJobTitle, CUPS_FORMAT_TEXT, 0,
                                      nullptr, 1)) &&
      Answered(cups, http_, cups.writeRequestData(http_, report_.data(), report_.size())) &&
      Answered(cups, http_, cups.finishDestDocument(http_, dest_, info_));
  if (sent) {
    Release();
    return true;
  }
  std::string text = "the print job could not be sent: " + Reason(cups, http_);
  const Cut cut = CancelJob();
  Release();
  // The server printed the whole report, only its last answer was lost.
  if (cut == Cut::kPrinted) return true;
  if (cut == Cut::kLeft) {
    text +=
        ", and the job " + destination_ + "-" + std::to_string(job_id_) + " could not be cancelled";
  }
  return Fail(why, std::move(text));
}

CupsPrinter::Cut CupsPrinter::CancelJob() {
  // The old connection may be in the middle of a request that failed, so the
  // job is cancelled on a new one; a job left without its document would stay
  // pending in the queue.
  const CupsLibrary& cups = *cups_;
  cups.httpClose(http_);
  http_ = Connect();
  if (!http_) return Cut::kLeft;
  if (Answered(cups, http_, cups.cancelDestJob(http_, dest_, job_id_))) return Cut::kCancelled;
  if (cups.httpError(http_)) return Cut::kLeft;
  // Refused: a job that has ended cannot be cancelled, and one that completed
  // was printed, its document whole, although the answer to it was lost.
  switch (EndedJobState()) {
    case IPP_JSTATE_COMPLETED:
      return Cut::kPrinted;
    case IPP_JSTATE_CANCELED:
    case IPP_JSTATE_ABORTED:
      return Cut::kCancelled;
    default:
      return Cut::kLeft;
  }
}

int CupsPrinter::EndedJobState() const {
  cups_job_t* jobs = nullptr;
  const int count = cups_->getJobs2(http_, &jobs, dest_->name, 0, CUPS_WHICHJOBS_COMPLETED);
  int state = 0;
  for (int i = 0; i < count; ++i) {
    if (jobs[i].id == job_id_) state = jobs[i].state;
  }
  if (jobs) cups_->freeJobs(count, jobs);
  return state;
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
