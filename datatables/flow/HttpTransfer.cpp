/*
 * Performs blocking GETs with libcurl, collecting the body in a string or a file. Both public
 * transfers start with Open, which checks the address and sets the common options, then add their
 * own write callback and finish in Perform, which turns curl's result code into an exception.
 * Handles sit in unique_ptrs, so a throw releases them too.
 */
#include "datatables/flow/HttpTransfer.h"

#include "engine/core/Exceptions.h"

#include <curl/curl.h>

#include <cstdio>
#include <memory>
#include <mutex>
#include <stdexcept>

namespace datatables::HttpTransfer {
namespace {

struct EasyDeleter {
    void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
using Easy = std::unique_ptr<CURL, EasyDeleter>;

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Global setup has to precede other curl use; call_once makes workers that arrive together wait
// until the first has finished it.
void Initialise() {
    static std::once_flag initialised;
    std::call_once(initialised, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

Easy Open(const std::string& url) {
    Initialise();
    CheckAddress(url);
    Easy curl(curl_easy_init());
    if (!curl) throw std::runtime_error("The HTTP client could not be created.");
    CURL* handle = curl.get();
    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    // The address comes from the table server: never let it name a local file or another protocol.
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirects are held to a narrower rule than the first request: http may lead to https, but a
    // redirect to http fails the transfer.
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    // Without this a 404 page would count as success and be returned as text or written to the
    // target file.
    curl_easy_setopt(handle, CURLOPT_FAILONERROR, 1L);
    // Keeps curl from using signals, which are process-wide and unsuited to transfers on worker
    // threads.
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    return curl;
}

void Perform(CURL* handle, const std::string& url) {
    char message[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, message);
    const CURLcode code = curl_easy_perform(handle);
    if (code != CURLE_OK) {
        // The buffer starts zeroed, so an empty first character means curl left no detailed text
        // and the general one for the code is used.
        throw std::runtime_error("GET " + url + " failed: " + (message[0] != '\0' ? message : curl_easy_strerror(code)));
    }
}

// Called once per received block, which has no terminating zero, hence the explicit length.
// Returning another number than the bytes offered makes curl abort.
std::size_t AppendText(char* data, std::size_t size, std::size_t count, void* target) {
    static_cast<std::string*>(target)->append(data, size * count);
    return size * count;
}

std::size_t WriteFile(char* data, std::size_t size, std::size_t count, void* target) {
    // fwrite counts items, curl expects bytes. If 4096 of 16384 one-byte items are written, 4096
    // goes back, curl sees the shortfall and Perform throws.
    return std::fwrite(data, size, count, static_cast<std::FILE*>(target)) * size;
}

int ReportProgress(void* target, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
    const auto& onProgress = *static_cast<const Progress*>(target);
    // The total stays 0 while the length is unknown, and an empty function is allowed; a nonzero
    // return would cancel the transfer.
    if (onProgress && total > 0) onProgress(static_cast<std::int64_t>(received), static_cast<std::int64_t>(total));
    return 0;
}

} // namespace

void CheckAddress(const std::string& url) {
    if (url.empty()) throw engine::ArgumentException("The download address is empty.", "url");
    Initialise();
    std::unique_ptr<CURLU, UrlDeleter> parsed(curl_url());
    if (!parsed) throw std::runtime_error("The HTTP client could not be created.");
    // With no flags set curl does not guess a scheme, so a bare host name is refused here.
    if (curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        throw engine::ArgumentException("The download address is not a URL: " + url, "url");
    }
    char* scheme = nullptr;
    if (curl_url_get(parsed.get(), CURLUPART_SCHEME, &scheme, 0) != CURLUE_OK) {
        throw engine::ArgumentException("The download address is not a URL: " + url, "url");
    }
    // Copied first so that curl's string can be freed before the check below may throw.
    const std::string lowered = scheme;
    curl_free(scheme);
    // curl reports the scheme in lower case.
    if (lowered != "http" && lowered != "https") {
        throw engine::ArgumentException("The download address is not an http or https URL: " + url, "url");
    }
}

std::string GetText(const std::string& url) {
    Easy curl = Open(url);
    std::string body;
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &AppendText);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &body);
    Perform(curl.get(), url);
    return body;
}

void DownloadToFile(const std::string& url, const std::string& filePath, const Progress& onProgress) {
    // The address is checked before the target is opened, so a refused one leaves the file alone.
    Easy curl = Open(url);
    // Opening with "wb" empties an existing file, so a transfer that fails later leaves only the
    // part that arrived.
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(filePath.c_str(), "wb"), &std::fclose);
    if (!file) throw std::runtime_error("Cannot write " + filePath + ".");
    curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, &WriteFile);
    curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, file.get());
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, &ReportProgress);
    curl_easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &onProgress);
    // Progress reporting is off by default; the callback set above is not called without this.
    curl_easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
    Perform(curl.get(), url);
    // Buffered bytes may fail to reach the disk only now, and the fclose in the deleter has its
    // result ignored.
    if (std::fflush(file.get()) != 0) throw std::runtime_error("Cannot write " + filePath + ".");
}

} // namespace datatables::HttpTransfer
