#pragma once

#include "datatables/flow/HttpTransfer.h"

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "foundation/log/ILogService.h"

#include <memory>
#include <string>

namespace datatables {

// Downloads the table archive on a worker; resumes on the main thread.
class BlueprintDownloader {
public:
    using Dependencies = engine::di::Deps<foundation::ILogService>;
    explicit BlueprintDownloader(std::shared_ptr<foundation::ILogService> logService)
        : logService(std::move(logService)) {}
    virtual ~BlueprintDownloader() = default;

    // Creates or replaces filePath with the body of blueprintDownloadUrl. onDownloadProgress is
    // called on the worker during the transfer. Fails when the transfer does; an address that cannot
    // be used is also logged.
    virtual engine::Task<void> DownloadBlueprintAsync(std::string blueprintDownloadUrl, std::string filePath,
                                                      HttpTransfer::Progress onDownloadProgress);

private:
    const std::shared_ptr<foundation::ILogService> logService;
};

} // namespace datatables
