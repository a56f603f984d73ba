/*
 * Checks the address on the caller's thread, then runs the blocking transfer on a pool thread and
 * carries its outcome, success or exception, back to the main thread.
 */
#include "datatables/flow/BlueprintDownloader.h"

#include "engine/core/Exceptions.h"
#include "engine/tasks/Awaitables.h"

#include <exception>

namespace datatables {

engine::Task<void> BlueprintDownloader::DownloadBlueprintAsync(std::string blueprintDownloadUrl, std::string filePath,
                                                               HttpTransfer::Progress onDownloadProgress) {
    if (blueprintDownloadUrl.empty()) {
        const engine::ArgumentException empty("The blueprint download address is empty.");
        logService->Exception(empty);
        throw empty;
    }
    try {
        HttpTransfer::CheckAddress(blueprintDownloadUrl);
    } catch (const engine::ArgumentException& refused) {
        logService->Exception(refused);
        throw;
    }
    std::exception_ptr failure;
    co_await engine::SwitchToThreadPool();
    try {
        HttpTransfer::DownloadToFile(blueprintDownloadUrl, filePath, onDownloadProgress);
    } catch (...) {
        // Held for later because C++ allows no co_await in a catch handler, and the caller must
        // see the error on the main thread.
        failure = std::current_exception();
    }
    co_await engine::SwitchToMainThread();
    if (failure) std::rethrow_exception(failure);
}

} // namespace datatables
