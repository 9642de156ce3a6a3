// SPDX-License-Identifier: GPL-3.0-or-later
// Copyright The Tallybrook developers
//
// CupsLibrary: libcups, loaded when the program first prints rather than when
// it starts. libcups brings TLS, Kerberos and service-discovery libraries
// with it, whose loading and relocation would cost every start-up several
// milliseconds and megabytes although most runs never print. It holds the
// calls the printer device makes; it neither prints nor unloads the library.
#pragma once

#include <cups/cups.h>

#include <string>

namespace tb {

class CupsLibrary {
 public:
  // The library with every call resolved, loaded on the first call; nullptr
  // when libcups cannot be loaded or lacks a call (`why` then says which).
  static const CupsLibrary* Get(std::string* why);

  decltype(&::cupsCancelDestJob) cancelDestJob = nullptr;
  decltype(&::cupsCopyDestInfo) copyDestInfo = nullptr;
  decltype(&::cupsCreateDestJob) createDestJob = nullptr;
  decltype(&::cupsEncryption) encryption = nullptr;
  decltype(&::cupsFinishDestDocument) finishDestDocument = nullptr;
  decltype(&::cupsFreeDestInfo) freeDestInfo = nullptr;
  decltype(&::cupsFreeDests) freeDests = nullptr;
  decltype(&::cupsFreeJobs) freeJobs = nullptr;
  decltype(&::cupsGetJobs2) getJobs2 = nullptr;
  decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
  decltype(&::cupsGetOption) getOption = nullptr;
  decltype(&::cupsLastError) lastError = nullptr;
  decltype(&::cupsLastErrorString) lastErrorString = nullptr;
  decltype(&::cupsServer) server = nullptr;
  decltype(&::cupsStartDestDocument) startDestDocument = nullptr;
  decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
  decltype(&::httpClose) httpClose = nullptr;
  decltype(&::httpConnect2) httpConnect2 = nullptr;
  decltype(&::httpError) httpError = nullptr;
  decltype(&::httpSetTimeout) httpSetTimeout = nullptr;
  decltype(&::ippErrorString) ippErrorString = nullptr;
  decltype(&::ippPort) ippPort = nullptr;

 private:
  CupsLibrary() = default;
  // Loads the library and resolves every call; the reason on failure, else empty.
  std::string Load();
};

}  // namespace tb
