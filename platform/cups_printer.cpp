#include "platform/cups_printer.h"

#include <sys/socket.h>

#include <cstring>
#include <memory>

namespace tb {
namespace {

constexpr int kConnectMs = 3000;
constexpr double kReadTimeoutS = 5.0;
constexpr char kJobTitle[] = "Tallybrook report";

bool Fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

std::string LastError() {
  const char* text = cupsLastErrorString();
  return text && *text ? text : ippErrorString(cupsLastError());
}

std::string DestOption(const cups_dest_t* dest, const char* name) {
  const char* value = cupsGetOption(name, dest->num_options, dest->options);
  return value ? value : "";
}

}  // namespace

std::unique_ptr<PrinterDevice> MakeCupsPrinterDevice() { return std::make_unique<CupsPrinter>(); }

CupsPrinter::~CupsPrinter() { Release(); }

http_t* CupsPrinter::Connect() {
  http_t* http = httpConnect2(cupsServer(), ippPort(), nullptr, AF_UNSPEC, cupsEncryption(), 1,
                              kConnectMs, nullptr);
  // Without a timeout libcups waits a minute for each answer of a server
  // that took the connection and then went silent.
  if (http) httpSetTimeout(http, kReadTimeoutS, nullptr, nullptr);
  return http;
}

bool CupsPrinter::Open(std::string* why) {
  Release();
  destination_.clear();
  job_id_ = 0;

  std::string server = cupsServer();
  if (server[0] != '/') server += ":" + std::to_string(ippPort());
  http_ = Connect();
  if (!http_) {
    return Fail(why, "the print server at " + server + " cannot be reached (" + LastError() + ")");
  }
  dest_ = cupsGetNamedDest(http_, nullptr, nullptr);
  if (!dest_) {
    const int error = httpError(http_);
    std::string text =
        error ? "the print server at " + server + " did not answer (" + std::strerror(error) + ")"
              : "there is no default printer (" + LastError() + ")";
    Release();
    return Fail(why, std::move(text));
  }
  destination_ = dest_->name;

  // A stopped printer or one that refuses jobs would take the report into a
  // queue that nobody watches; that printer is not online.
  const std::string quoted = "the printer \"" + destination_ + "\"";
  if (DestOption(dest_, "printer-state") == std::to_string(IPP_PSTATE_STOPPED)) {
    Release();
    return Fail(why, quoted + " is stopped");
  }
  if (DestOption(dest_, "printer-is-accepting-jobs") == "false") {
    Release();
    return Fail(why, quoted + " is not accepting jobs");
  }
  info_ = cupsCopyDestInfo(http_, dest_);
  if (!info_) {
    std::string text = quoted + " cannot be queried (" + LastError() + ")";
    Release();
    return Fail(why, std::move(text));
  }
  return true;
}

void CupsPrinter::Write(std::string_view bytes) { report_.append(bytes); }

bool CupsPrinter::Close(std::string* why) {
  if (!http_) return Fail(why, "the printer was not opened");
  if (report_.empty()) {
    Release();
    return true;
  }

  int job_id = 0;
  if (cupsCreateDestJob(http_, dest_, info_, &job_id, kJobTitle, 0, nullptr) != IPP_STATUS_OK ||
      job_id <= 0) {
    std::string text = "the print job could not be created: " + LastError();
    Release();
    return Fail(why, std::move(text));
  }
  job_id_ = job_id;

  const bool sent =
      cupsStartDestDocument(http_, dest_, info_, job_id_, kJobTitle, CUPS_FORMAT_TEXT, 0, nullptr,
                            1) == HTTP_STATUS_CONTINUE &&
      cupsWriteRequestData(http_, report_.data(), report_.size()) == HTTP_STATUS_CONTINUE &&
      cupsFinishDestDocument(http_, dest_, info_) == IPP_STATUS_OK;
  if (!sent) {
    std::string text = "the print job could not be sent: " + LastError();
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
  httpClose(http_);
  http_ = Connect();
  if (http_) cupsCancelDestJob(http_, dest_, job_id_);
}

void CupsPrinter::Release() {
  if (info_) cupsFreeDestInfo(info_);
  if (dest_) cupsFreeDests(1, dest_);
  if (http_) httpClose(http_);
  info_ = nullptr;
  dest_ = nullptr;
  http_ = nullptr;
  report_.clear();
}

}  // namespace tb
