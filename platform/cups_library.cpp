// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers

#include "platform/cups_library.h"

#include <dlfcn.h>

namespace tb {
namespace {

// Looks up libcups functions by name at run time and keeps their addresses in one shared object.
// Get runs Load a single time and hands out the object only if Load returned an empty text, so a
// caller that gets a pointer can use every member without a null check.
constexpr char kLibrary[] = "libcups.so.2";

// F comes from the member passed in; the cast checks nothing, so name and member must belong
// together.
template <typename F>
void Resolve(void* library, const char* name, F& call, std::string* missing) {
  call = reinterpret_cast<F>(dlsym(library, name));
  // Only the first missing name is kept: without cupsGetJobs2 and ippPort, the reason names
  // cupsGetJobs2.
  if (!call && missing->empty()) *missing = name;
}

}  // namespace

const CupsLibrary* CupsLibrary::Get(std::string* why) {
  // Loaded once for the whole run, on the first print.
  static CupsLibrary library;
  // A failure lasts for the whole run too: later calls return the same reason without trying
  // again.
  static const std::string failure = library.Load();
  if (!failure.empty()) {
    if (why) *why = failure;
    return nullptr;
  }
  return &library;
}

std::string CupsLibrary::Load() {
  // RTLD_NOW makes unresolved symbols fail here, not in the middle of a print.
  void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
  if (!library) {
    // Reading dlerror clears it, so its result is held for both the test and the text.
    const char* error = dlerror();
    std::string why = kLibrary;
    why.append(" cannot be loaded (").append(error ? error : "unknown error").append(")");
    return why;
  }
  std::string missing;
  Resolve(library, "cupsCancelDestJob", cancelDestJob, &missing);
  Resolve(library, "cupsCopyDestInfo", copyDestInfo, &missing);
  Resolve(library, "cupsCreateDestJob", createDestJob, &missing);
  Resolve(library, "cupsEncryption", encryption, &missing);
  Resolve(library, "cupsFinishDestDocument", finishDestDocument, &missing);
  Resolve(library, "cupsFreeDestInfo", freeDestInfo, &missing);
  Resolve(library, "cupsFreeDests", freeDests, &missing);
  Resolve(library, "cupsFreeJobs", freeJobs, &missing);
  Resolve(library, "cupsGetJobs2", getJobs2, &missing);
  Resolve(library, "cupsGetNamedDest", getNamedDest, &missing);
  Resolve(library, "cupsGetOption", getOption, &missing);
  Resolve(library, "cupsLastError", lastError, &missing);
  Resolve(library, "cupsLastErrorString", lastErrorString, &missing);
  Resolve(library, "cupsServer", server, &missing);
  Resolve(library, "cupsStartDestDocument", startDestDocument, &missing);
  Resolve(library, "cupsWriteRequestData", writeRequestData, &missing);
  Resolve(library, "httpClose", httpClose, &missing);
  Resolve(library, "httpConnect2", httpConnect2, &missing);
  Resolve(library, "httpError", httpError, &missing);
  Resolve(library, "httpSetTimeout", httpSetTimeout, &missing);
  Resolve(library, "ippErrorString", ippErrorString, &missing);
  Resolve(library, "ippPort", ippPort, &missing);
  if (!missing.empty()) return std::string(kLibrary).append(" lacks ").append(missing);
  return "";
}

}  // namespace tb
