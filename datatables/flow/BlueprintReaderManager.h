#pragma once

#include "datatables/flow/BlueprintConfig.h"
#include "datatables/flow/ReadBlueprintProgressSignal.h"
#include "datatables/reader/IGenericBlueprintReader.h"

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/userdata/IHandleUserDataServices.h"

#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace datatables {

// Reads every registered table before the game starts, all in parallel on the worker pool, and
// announces progress and completion on the signal bus. The loading screen calls LoadBlueprint once.
//
// Remote mode (the table archive: info request, cache check, download, unzip) is not built yet:
// it reads from the packed resources like resource mode, after the missing-archive warning.
class BlueprintReaderManager {
public:
    // The archive's table texts by file name; empty when reading from the packed resources.
    using RawBlueprints = std::unordered_map<std::string, std::string>;

    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService,
                                          foundation::IHandleUserDataServices, BlueprintConfig,
                                          engine::di::All<IGenericBlueprintReader>>;
    BlueprintReaderManager(std::shared_ptr<foundation::SignalBus> signalBus,
                           std::shared_ptr<foundation::ILogService> logService,
                           std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices,
                           std::shared_ptr<BlueprintConfig> blueprintConfig,
                           std::vector<std::shared_ptr<IGenericBlueprintReader>> blueprints);
    virtual ~BlueprintReaderManager() = default;
    BlueprintReaderManager(const BlueprintReaderManager&) = delete;
    BlueprintReaderManager& operator=(const BlueprintReaderManager&) = delete;

    // Main thread. Completes after LoadBlueprintDataSucceedSignal; a table that fails is logged
    // and the others still complete.
    virtual engine::Task<void> LoadBlueprint();

    // Reads every table at once on the worker pool; after all have ended, rethrows the first
    // table's error (in table order). Resumes on the main thread.
    engine::Task<void> ReadAllBlueprint(std::shared_ptr<const RawBlueprints> listRawBlueprints);
    // One table's read; runs on a worker.
    engine::Task<void> OpenReadBlueprint(std::shared_ptr<IGenericBlueprintReader> blueprintReader,
                                         std::shared_ptr<const RawBlueprints> listRawBlueprints);

    const std::vector<std::shared_ptr<IGenericBlueprintReader>>& Blueprints() const noexcept { return blueprints; }

private:
    engine::Task<std::string> LoadFromResource(std::string dataPath);
    engine::Task<void> ReadOnWorker(std::shared_ptr<IGenericBlueprintReader> blueprintReader,
                                    std::shared_ptr<const RawBlueprints> listRawBlueprints);
    void FireReadProgress(bool countOne);

    const std::shared_ptr<foundation::SignalBus> signalBus;
    const std::shared_ptr<foundation::ILogService> logService;
    const std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices;
    const std::shared_ptr<BlueprintConfig> blueprintConfig;
    const std::vector<std::shared_ptr<IGenericBlueprintReader>> blueprints;
    // Counted and fired under the lock, so subscribers see one rise at a time.
    ReadBlueprintProgressSignal readBlueprintProgressSignal;
    std::mutex readBlueprintProgressLock;
};

} // namespace datatables
