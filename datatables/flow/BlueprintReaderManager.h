#pragma once

#include "datatables/flow/BlueprintConfig.h"
#include "datatables/flow/BlueprintDownloader.h"
#include "datatables/flow/FetchBlueprintInfo.h"
#include "datatables/flow/ReadBlueprintProgressSignal.h"
#include "datatables/reader/IGenericBlueprintReader.h"

#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "foundation/log/ILogService.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/userdata/IHandleUserDataServices.h"

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace datatables {

// Reads every registered table before the game starts, all in parallel on the worker pool, and
// announces progress and completion on the signal bus. The loading screen calls LoadBlueprint once.
//
// Remote mode first makes sure a current table archive is on the device (info request, cache check,
// download, unzip). Any failure there is logged and every table is read from the packed resources,
// so the success signal never fires without tables.
//
// Dispose ends a load: it stops at its next step on the main thread (or a worker's next table
// step) and fails with OperationCanceledException, without the success signal. A worker reading
// for it keeps it alive till the work is back on the main thread, where the last hold is let go.
class BlueprintReaderManager : public engine::di::IDisposable,
                               public std::enable_shared_from_this<BlueprintReaderManager> {
public:
    // The archive's table texts by file name; empty when reading from the packed resources.
    using RawBlueprints = std::unordered_map<std::string, std::string>;

    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::ILogService,
                                          foundation::IHandleUserDataServices, BlueprintConfig,
                                          FetchBlueprintInfo, BlueprintDownloader,
                                          engine::di::All<IGenericBlueprintReader>>;
    BlueprintReaderManager(std::shared_ptr<foundation::SignalBus> signalBus,
                           std::shared_ptr<foundation::ILogService> logService,
                           std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices,
                           std::shared_ptr<BlueprintConfig> blueprintConfig,
                           std::shared_ptr<FetchBlueprintInfo> fetchBlueprintInfo,
                           std::shared_ptr<BlueprintDownloader> blueprintDownloader,
                           std::vector<std::shared_ptr<IGenericBlueprintReader>> blueprints);
    ~BlueprintReaderManager() override = default;
    BlueprintReaderManager(const BlueprintReaderManager&) = delete;
    BlueprintReaderManager& operator=(const BlueprintReaderManager&) = delete;

    // Main thread. Completes after LoadBlueprintDataSucceedSignal; a table that fails is logged
    // and the others still complete.
    virtual engine::Task<void> LoadBlueprint();
    // The stored info names url and the archive on the device has the MD5 text hash.
    virtual engine::Task<bool> IsCachedBlueprintUpToDate(std::string url, std::string hash);
    // Downloads next to the archive and moves it into place only when its MD5 text is hash; otherwise
    // the download is deleted, the archive left as it was, and this fails.
    engine::Task<void> DownloadBlueprint(std::string blueprintDownloadLink, std::string hash);
    // The archive's table files by bare file name, read in memory; empty when there is no archive.
    // Runs where it is called (the pipeline calls it on a worker). Fails on two entries with one file
    // name or on an entry or archive larger than the caps.
    virtual RawBlueprints UnzipBlueprint();

    // Uncompressed-size caps of the unzip, far above any real table set.
    static constexpr std::uint64_t MaxEntryBytes = 64ull << 20;
    static constexpr std::uint64_t MaxArchiveBytes = 256ull << 20;

    // Reads every table at once on the worker pool; after all have ended, rethrows the first
    // table's error (in table order). Resumes on the main thread.
    engine::Task<void> ReadAllBlueprint(std::shared_ptr<const RawBlueprints> listRawBlueprints);
    // One table's read; runs on a worker.
    engine::Task<void> OpenReadBlueprint(std::shared_ptr<IGenericBlueprintReader> blueprintReader,
                                         std::shared_ptr<const RawBlueprints> listRawBlueprints);

    const std::vector<std::shared_ptr<IGenericBlueprintReader>>& Blueprints() const noexcept { return blueprints; }

    void Dispose() override { lifespan.End(); }

private:
    engine::Task<std::shared_ptr<const RawBlueprints>> PrepareRemoteBlueprints();
    engine::Task<void> StoreInfo(std::shared_ptr<BlueprintInfoData> info);
    engine::Task<std::string> LoadFromResource(std::string dataPath);
    engine::Task<void> ReadOnWorker(std::shared_ptr<IGenericBlueprintReader> blueprintReader,
                                    std::shared_ptr<const RawBlueprints> listRawBlueprints);
    void FireReadProgress(bool countOne);

    const std::shared_ptr<foundation::SignalBus> signalBus;
    const std::shared_ptr<foundation::ILogService> logService;
    const std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices;
    const std::shared_ptr<BlueprintConfig> blueprintConfig;
    const std::shared_ptr<FetchBlueprintInfo> fetchBlueprintInfo;
    const std::shared_ptr<BlueprintDownloader> blueprintDownloader;
    const std::vector<std::shared_ptr<IGenericBlueprintReader>> blueprints;
    // Counted and fired under the lock, so subscribers see one rise at a time.
    ReadBlueprintProgressSignal readBlueprintProgressSignal;
    std::mutex readBlueprintProgressLock;
    // Ended at Dispose, and first at destruction: every step of a load checks it.
    engine::Lifespan lifespan;
};

} // namespace datatables
