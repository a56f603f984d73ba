/*
 * Picks a source for the game's tables, gets CSV text for each one and hands it to that table's
 * reader. In remote mode the load asks the server for the archive's address and hash, downloads
 * when the local copy differs, and unzips into a map that the parallel reads share without
 * changing it; in resource mode that map stays empty. Control hops between the main thread and the
 * pool, and a lifespan token is checked after awaits so that a disposed load stops. The progress
 * counts are shared by the workers and guarded by one mutex.
 */
#include "datatables/flow/BlueprintReaderManager.h"

#include "datatables/flow/LoadBlueprintDataProgressSignal.h"
#include "datatables/flow/LoadBlueprintDataSucceedSignal.h"
#include "datatables/reader/BlueprintReaderAttribute.h"
#include "datatables/reader/BlueprintTypeName.h"

#include "engine/assets/Resources.h"
#include "engine/text/Ascii.h"
#include "foundation/extensions/MD5Utils.h"

#include <zip.h>
#include "engine/core/Exceptions.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/types/TypeKey.h"
#include "engine/types/TypeRegistry.h"

#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

namespace datatables {

using foundation::LogLevel;

BlueprintReaderManager::BlueprintReaderManager(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logService,
    std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices,
    std::shared_ptr<BlueprintConfig> blueprintConfig, std::shared_ptr<FetchBlueprintInfo> fetchBlueprintInfo,
    std::shared_ptr<BlueprintDownloader> blueprintDownloader,
    std::vector<std::shared_ptr<IGenericBlueprintReader>> blueprints)
    : signalBus(std::move(signalBus)),
      logService(std::move(logService)),
      handleUserDataServices(std::move(handleUserDataServices)),
      blueprintConfig(std::move(blueprintConfig)),
      fetchBlueprintInfo(std::move(fetchBlueprintInfo)),
      blueprintDownloader(std::move(blueprintDownloader)),
      blueprints(std::move(blueprints)) {}

// Runs two stages with separate error handling: getting the archive, then reading the tables. A
// std::exception from either is logged and the load still goes on to the success signal, while a
// cancelled load leaves by exception at the next check.
engine::Task<void> BlueprintReaderManager::LoadBlueprint() {
    // Kept as a local so that a check after an await needs no member of the manager, which may
    // have been destroyed meanwhile. The catch blocks check it before they touch logService.
    const engine::CancellationToken life = lifespan.Token();
    logService->Log("[BlueprintReader] Start loading", LogLevel::LOG);
    auto rawBlueprints = std::make_shared<const RawBlueprints>();
    if (blueprintConfig->IsResourceMode()) {
        signalBus->Fire(LoadBlueprintDataProgressSignal(1.0f));
    } else {
        bool failed = false;
        try {
            rawBlueprints = co_await PrepareRemoteBlueprints();
        } catch (const std::exception& exception) {
            // Cancellation arrives here as an exception too. Throwing again keeps a disposed load
            // from being logged as a failure and falling back to the resources.
            life.ThrowIfCancellationRequested();
            logService->Exception(exception);
            failed = true;
        }
        if (failed) {
            // Without a usable archive the game still gets its tables: the packed ones.
            logService->Warning("[BlueprintReader] Remote blueprints are unavailable, load from resource");
            rawBlueprints = std::make_shared<const RawBlueprints>();
        }
    }
    try {
        co_await ReadAllBlueprint(rawBlueprints);
    } catch (const std::exception& exception) {
        life.ThrowIfCancellationRequested();
        logService->Exception(exception);
    }
    life.ThrowIfCancellationRequested();
    logService->Log("[BlueprintReader] All blueprint are loaded", LogLevel::LOG);
    signalBus->Fire<LoadBlueprintDataSucceedSignal>();
}

// Returns the unzipped tables or throws; LoadBlueprint turns a throw into the resource fallback.
// The info is stored only after the download and the archive check, so a failed download leaves
// the old record as it was.
engine::Task<std::shared_ptr<const BlueprintReaderManager::RawBlueprints>>
BlueprintReaderManager::PrepareRemoteBlueprints() {
    const engine::CancellationToken life = lifespan.Token();
    std::shared_ptr<BlueprintInfoData> info =
        co_await fetchBlueprintInfo->GetBlueprintInfo(blueprintConfig->FetchBlueprintUri());
    life.ThrowIfCancellationRequested();
    if (!info) throw engine::InvalidOperationException("The table server names no blueprint archive.");
    const bool upToDate = co_await IsCachedBlueprintUpToDate(info->Url, info->Hash);
    life.ThrowIfCancellationRequested();
    if (!upToDate) {
        co_await DownloadBlueprint(info->Url, info->Hash);
        life.ThrowIfCancellationRequested();
    }

    std::error_code error;
    // The error_code overload gives false when the path cannot be examined, so that case ends in
    // the same exception as an absent archive.
    if (!std::filesystem::exists(blueprintConfig->BlueprintZipFilepath(), error)) {
        throw engine::InvalidOperationException("No blueprint archive at " + blueprintConfig->BlueprintZipFilepath() + ".");
    }
    co_await StoreInfo(info);
    life.ThrowIfCancellationRequested();

    // The unzip uses the manager on the worker.
    const std::shared_ptr<BlueprintReaderManager> self = shared_from_this();
    co_await engine::SwitchToThreadPool();
    std::exception_ptr failure;
    std::shared_ptr<const RawBlueprints> raw;
    try {
        raw = std::make_shared<const RawBlueprints>(UnzipBlueprint());
    } catch (...) {
        failure = std::current_exception();
    }
    co_await engine::SwitchToMainThread();
    // Checked before the stored failure, so an unzip error in a disposed load surfaces as
    // cancellation.
    life.ThrowIfCancellationRequested();
    if (failure) std::rethrow_exception(failure);
    co_return raw;
}

engine::Task<void> BlueprintReaderManager::StoreInfo(std::shared_ptr<BlueprintInfoData> info) {
    // Into the store's own object when it has one: Save keeps a cached object, and the next SaveAll
    // writes that one, so a separate object would be overwritten by the old info.
    const engine::CancellationToken life = lifespan.Token();
    std::shared_ptr<BlueprintInfoData> live = co_await handleUserDataServices->Load<BlueprintInfoData>();
    life.ThrowIfCancellationRequested();
    if (live && live != info) {
        live->Hash = info->Hash;
        live->Url = info->Url;
    }
    co_await handleUserDataServices->Save(live ? live : info, true);
}

// Compares the address first, so the archive is hashed only when the stored address matches. The
// hash comparison is exact text, so letter case counts: "AB12" and "ab12" differ. A false result
// makes the caller download.
engine::Task<bool> BlueprintReaderManager::IsCachedBlueprintUpToDate(std::string url, std::string hash) {
    const engine::CancellationToken life = lifespan.Token();
    std::shared_ptr<BlueprintInfoData> stored = co_await handleUserDataServices->Load<BlueprintInfoData>();
    life.ThrowIfCancellationRequested();
    const std::string storedUrl = stored ? stored->Url : std::string();
    if (storedUrl != url) co_return false;
    // A fresh record has no hash, and an unreadable archive none either: neither is up to date.
    co_return !hash.empty() && foundation::MD5Utils::GetMD5HashFromFile(blueprintConfig->BlueprintZipFilepath()) == hash;
}

engine::Task<void> BlueprintReaderManager::DownloadBlueprint(std::string blueprintDownloadLink, std::string hash) {
    const engine::CancellationToken life = lifespan.Token();
    // Shared with the progress callback, so the signal object lives as long as either side needs
    // it.
    auto progress = std::make_shared<LoadBlueprintDataProgressSignal>(0.0f);
    signalBus->Fire(*progress);
    const std::string archive = blueprintConfig->BlueprintZipFilepath();
    // For an archive "Blueprints_v0.0.1.zip" this is "Blueprints_v0.0.1.zip.download" in the same
    // directory, which keeps the later rename within one directory.
    const std::string download = archive + ".download";
    // Called on the worker, which may outlast the manager: it holds the bus, not the manager.
    HttpTransfer::Progress report = [bus = signalBus, progress, life](std::int64_t received, std::int64_t total) {
        if (life.IsCancellationRequested()) return;
        // Divided as doubles, since integer division would give 0 until the last byte: 3 MiB
        // received of 12 MiB gives 0.25.
        progress->SetPercent(static_cast<float>(static_cast<double>(received) / static_cast<double>(total)));
        bus->Fire(*progress);
    };
    // Named before the await: temporaries inside a co_await expression are not safe with every compiler.
    engine::Task<void> transfer = blueprintDownloader->DownloadBlueprintAsync(blueprintDownloadLink, download, std::move(report));
    std::exception_ptr failure;
    try {
        co_await std::move(transfer);
        life.ThrowIfCancellationRequested();
        const std::string downloaded = foundation::MD5Utils::GetMD5HashFromFile(download);
        // An empty expected hash is refused as well, so an archive that cannot be compared is not
        // installed.
        if (hash.empty() || downloaded != hash) {
            throw engine::InvalidOperationException("The downloaded blueprint archive's MD5 " + downloaded +
                                                    " is not " + hash + ".");
        }
        // Reached only once the hash matched; rename replaces an archive already at that path.
        std::filesystem::rename(download, archive);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        // The cleanup's own error is dropped, so the caller gets the exception that stopped the
        // download.
        std::error_code ignored;
        std::filesystem::remove(download, ignored);
        std::rethrow_exception(failure);
    }
}

// Loads the whole archive file into memory, opens it with libzip from that buffer and collects the
// entries whose names end in the configured file type. A matching entry that cannot be opened or
// read fails the whole unzip, so no partial map is returned.
BlueprintReaderManager::RawBlueprints BlueprintReaderManager::UnzipBlueprint() {
    RawBlueprints raw;
    const std::string path = blueprintConfig->BlueprintZipFilepath();
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return raw;
    std::string bytes;
    {
        std::ifstream file(path, std::ios::binary);
        if (!file) throw engine::InvalidOperationException("Cannot read " + path + ".");
        bytes.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    zip_error_t zipError;
    zip_error_init(&zipError);
    // The 0 tells libzip not to free the buffer, which it reads in place. bytes must therefore
    // stay unchanged until the archive is closed; it is declared before closer, so it is destroyed
    // after it.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &zipError);
    zip_t* archive = source != nullptr ? zip_open_from_source(source, ZIP_RDONLY, &zipError) : nullptr;
    if (archive == nullptr) {
        // An opened archive owns its source, but after a failed open the source is still ours to
        // free.
        if (source != nullptr) zip_source_free(source);
        const std::string reason = zip_error_strerror(&zipError);
        zip_error_fini(&zipError);
        throw engine::InvalidOperationException("Cannot open " + path + ": " + reason);
    }
    zip_error_fini(&zipError);
    // Closes the archive on every way out, including the throws in the loop below.
    std::unique_ptr<zip_t, int (*)(zip_t*)> closer(archive, &zip_close);

    std::uint64_t total = 0;
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    for (zip_int64_t index = 0; index < entries; ++index) {
        const char* name = zip_get_name(archive, static_cast<zip_uint64_t>(index), 0);
        if (name == nullptr) continue;
        const std::string fullName = name;
        const std::string& fileType = blueprintConfig->BlueprintFileType();
        // The length test comes first because the subtraction is unsigned and would wrap for a
        // shorter name. With ".csv", "Data/Item.csv" has 13 characters, so the tail starts at 13 -
        // 4 = 9 and matches; the key then becomes "Item.csv".
        if (fullName.size() < fileType.size() ||
            !engine::ascii::EqualsIgnoreCase(std::string_view(fullName).substr(fullName.size() - fileType.size()), fileType)) {
            continue;
        }
        // Only the bare file name is kept and nothing is written to disk, so no entry name leaves the map.
        const std::string fileName = fullName.substr(fullName.find_last_of("/\\") + 1);
        // Dropping the folders can make two entries collide: "A/Item.csv" and "B/Item.csv" both
        // become "Item.csv". Failing avoids a silent choice between them.
        if (raw.contains(fileName)) {
            throw engine::InvalidOperationException("The blueprint archive holds " + fileName + " twice.");
        }
        std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> entry(
            zip_fopen_index(archive, static_cast<zip_uint64_t>(index), 0), &zip_fclose);
        if (!entry) throw engine::InvalidOperationException("Cannot read " + fullName + " in " + path + ".");
        // The sizes the archive declares are not trusted: the bytes are counted as they come.
        std::string text;
        char buffer[64 * 1024];
        for (;;) {
            const zip_int64_t read = zip_fread(entry.get(), buffer, sizeof buffer);
            if (read < 0) throw engine::InvalidOperationException("Cannot read " + fullName + " in " + path + ".");
            if (read == 0) break;
            total += static_cast<std::uint64_t>(read);
            // Tested before the append, so text never grows past its cap. Exactly 64 MiB, or 1024
            // full buffers, still passes and one more byte fails. total runs across all the table
            // entries read, so four entries of that size just fit the archive cap.
            if (text.size() + static_cast<std::uint64_t>(read) > MaxEntryBytes || total > MaxArchiveBytes) {
                throw engine::InvalidOperationException("The blueprint archive " + path + " is too large.");
            }
            text.append(buffer, static_cast<std::size_t>(read));
        }
        raw.emplace(fileName, std::move(text));
    }
    return raw;
}

// Creates a task for each reader before awaiting the first, so the reads can overlap, then awaits
// them all even after a failure.
engine::Task<void> BlueprintReaderManager::ReadAllBlueprint(std::shared_ptr<const RawBlueprints> listRawBlueprints) {
    const engine::CancellationToken life = lifespan.Token();
    const std::string zipFilepath = blueprintConfig->BlueprintZipFilepath();
    std::error_code error;
    if (!std::filesystem::exists(zipFilepath, error)) {
        logService->Warning("[BlueprintReader] " + zipFilepath + " is not exists!!!, Continue load from resource");
    }
    {
        // This block must end before FireReadProgress is called: that method locks the same mutex,
        // and std::mutex cannot be locked twice by one thread.
        std::lock_guard lock(readBlueprintProgressLock);
        readBlueprintProgressSignal.MaxBlueprint = static_cast<int>(blueprints.size());
        readBlueprintProgressSignal.CurrentProgress = 0;
    }
    FireReadProgress(false);

    std::vector<engine::Task<void>> tasks;
    tasks.reserve(blueprints.size());
    for (const auto& blueprint : blueprints) tasks.push_back(ReadOnWorker(blueprint, listRawBlueprints));

    std::exception_ptr firstFailure;
    for (auto& task : tasks) {
        try {
            co_await std::move(task);
        } catch (...) {
            // Tasks are awaited in table order, so if tables 2 and 5 fail, the error of table 2 is
            // kept even when 5 failed earlier. The later error is dropped.
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    // Every table's read ends on the main thread, so this resumes there.
    life.ThrowIfCancellationRequested();
    if (firstFailure) std::rethrow_exception(firstFailure);
}

engine::Task<void> BlueprintReaderManager::ReadOnWorker(std::shared_ptr<IGenericBlueprintReader> blueprintReader,
                                                        std::shared_ptr<const RawBlueprints> listRawBlueprints) {
    // The read uses the manager on the worker. It ends on the main thread, so the manager is never
    // let go of (and destroyed) on a worker.
    const std::shared_ptr<BlueprintReaderManager> self = shared_from_this();
    co_await engine::SwitchToThreadPool();
    std::exception_ptr failure;
    try {
        co_await OpenReadBlueprint(std::move(blueprintReader), std::move(listRawBlueprints));
    } catch (...) {
        // Kept until the switch below, so that a failed read also ends on the main thread.
        failure = std::current_exception();
    }
    co_await engine::SwitchToMainThread();
    if (failure) std::rethrow_exception(failure);
}

// Finds the table's text and has the reader parse it. Only a parsed table raises the progress
// count, while the maximum counts every reader: with 10 readers, one of Server scope and one with
// empty text, the count ends at 8. Completion is told by the success signal, not by the count
// reaching the maximum.
engine::Task<void> BlueprintReaderManager::OpenReadBlueprint(std::shared_ptr<IGenericBlueprintReader> blueprintReader,
                                                             std::shared_ptr<const RawBlueprints> listRawBlueprints) {
    const engine::CancellationToken life = lifespan.Token();
    const engine::TypeRegistry& registry = engine::TypeRegistry::Global();
    const engine::TypeKey type = engine::TypeKey::OfInstance(*blueprintReader);
    const BlueprintReaderAttribute* attribute = registry.GetAttribute<BlueprintReaderAttribute>(type);
    if (attribute == nullptr) {
        logService->Warning(engine::Format("[BlueprintReader] Class {0} does not have BlueprintReaderAttribute yet",
                                           BlueprintFullName(type, registry)));
        co_return;
    }
    if (attribute->BlueprintScope == BlueprintScope::Server) co_return;

    std::string rawCsv;
    // For a DataPath of "Item" and the default settings, the archive key is "Item.csv" and the
    // resource path is "BlueprintData/Item", without the extension. Archive keys are bare file
    // names, so a DataPath with a folder in it finds no entry and falls through to the resources.
    if (blueprintConfig->IsResourceMode() || attribute->IsLoadFromResource) {
        rawCsv = co_await LoadFromResource(attribute->DataPath);
        life.ThrowIfCancellationRequested();
    } else if (auto found = listRawBlueprints->find(attribute->DataPath + blueprintConfig->BlueprintFileType());
               found != listRawBlueprints->end()) {
        // Copied, not moved, because the other reads share this map.
        rawCsv = found->second;
    } else {
        logService->Warning("[BlueprintReader] Blueprint " + attribute->DataPath +
                            " is not exists at the local folder, try to load from resource folder");
        rawCsv = co_await LoadFromResource(attribute->DataPath);
        life.ThrowIfCancellationRequested();
    }

    // A failed resource load also ends here, since LoadFromResource logs the error and returns
    // empty text instead of throwing.
    if (rawCsv.empty()) {
        logService->Warning("[BlueprintReader] Unable to load " + attribute->DataPath + " from " +
                            (attribute->IsLoadFromResource ? "resource folder" : "local folder") + "!!!");
        co_return;
    }
    co_await blueprintReader->DeserializeFromCsv(std::move(rawCsv));
    life.ThrowIfCancellationRequested();
    FireReadProgress(true);
}

// Called from a pool thread: hops to the main thread for the load and back again before returning.
// If the load was disposed, the check throws on the main thread and the hop back is skipped.
engine::Task<std::string> BlueprintReaderManager::LoadFromResource(std::string dataPath) {
    // The packed-resource loader is used on the main thread only.
    const engine::CancellationToken life = lifespan.Token();
    co_await engine::SwitchToMainThread();
    life.ThrowIfCancellationRequested();
    std::string text;
    try {
        const std::string path = blueprintConfig->ResourceBlueprintPath() + dataPath;
        std::optional<std::string> loaded = engine::Resources::LoadText(path);
        // Turned into an exception so that an absent resource and a throwing loader share the
        // logging below.
        if (!loaded) throw engine::KeyNotFoundException("No packed resource at '" + path + "'.");
        text = std::move(*loaded);
    } catch (const std::exception& exception) {
        logService->Error("Load " + dataPath + " blueprint error!!!");
        logService->Exception(exception);
    }
    // Returns to the pool so the caller parses the text there and not on the main thread.
    co_await engine::SwitchToThreadPool();
    co_return text;
}

// With countOne false it only announces the current counts, as ReadAllBlueprint does after
// resetting them.
void BlueprintReaderManager::FireReadProgress(bool countOne) {
    std::lock_guard lock(readBlueprintProgressLock);
    if (countOne) ++readBlueprintProgressSignal.CurrentProgress;
    signalBus->Fire(readBlueprintProgressSignal);
}

} // namespace datatables
