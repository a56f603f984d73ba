#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace datatables::HttpTransfer {

// (bytes received so far, total bytes expected); only called once the total is known.
using Progress = std::function<void(std::int64_t, std::int64_t)>;

// Throws ArgumentException unless url is an http or https URL: empty, malformed or another scheme.
void CheckAddress(const std::string& url);

// Blocking GETs over http or https, TLS verification on. An error status, a transport error or an
// address that cannot be used throws std::runtime_error (ArgumentException for a refused address,
// checked before anything else). Run them on a worker.
std::string GetText(const std::string& url);
void DownloadToFile(const std::string& url, const std::string& filePath, const Progress& onProgress);

} // namespace datatables::HttpTransfer
