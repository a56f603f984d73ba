#include "datatables/flow/BlueprintReaderManager.h"

#include "datatables/flow/LoadBlueprintDataProgressSignal.h"
#include "datatables/flow/LoadBlueprintDataSucceedSignal.h"
#include "datatables/reader/BlueprintReaderAttribute.h"
#include "datatables/reader/BlueprintTypeName.h"

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/tasks/Awaitables.h"
#include "engine/text/Format.h"
#include "engine/types/TypeKey.h"
#include "engine/types/TypeRegistry.h"

#include <exception>
#include <filesystem>
#include <system_error>

namespace datatables {

using foundation::LogLevel;

BlueprintReaderManager::BlueprintReaderManager(
    std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<foundation::ILogService> logService,
    std::shared_ptr<foundation::IHandleUserDataServices> handleUserDataServices,
    std::shared_ptr<BlueprintConfig> blueprintConfig, std::vector<std::shared_ptr<IGenericBlueprintReader>> blueprints)
    : signalBus(std::move(signalBus)),
      logService(std::move(logService)),
      handleUserDataServices(std::move(handleUserDataServices)),
      blueprintConfig(std::move(blueprintConfig)),
      blueprints(std::move(blueprints)) {}

engine::Task<void> BlueprintReaderManager::LoadBlueprint() {
    logService->Log("[BlueprintReader] Start loading", LogLevel::LOG);
    auto rawBlueprints = std::make_shared<const RawBlueprints>();
    if (blueprintConfig->IsResourceMode()) {
        signalBus->Fire(LoadBlueprintDataProgressSignal(1.0f));
    }
    // GAP: remote mode (info request, cache check, download, unzip into rawBlueprints). Until it
    // exists the raw map stays empty, so every table comes from the packed resources, after the
    // missing-archive warning of ReadAllBlueprint.
    try {
        co_await ReadAllBlueprint(rawBlueprints);
    } catch (const std::exception& exception) {
        logService->Exception(exception);
    }
    logService->Log("[BlueprintReader] All blueprint are loaded", LogLevel::LOG);
    signalBus->Fire<LoadBlueprintDataSucceedSignal>();
}

engine::Task<void> BlueprintReaderManager::ReadAllBlueprint(std::shared_ptr<const RawBlueprints> listRawBlueprints) {
    const std::string zipFilepath = blueprintConfig->BlueprintZipFilepath();
    std::error_code error;
    if (!std::filesystem::exists(zipFilepath, error)) {
        logService->Warning("[BlueprintReader] " + zipFilepath + " is not exists!!!, Continue load from resource");
    }
    {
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
            if (!firstFailure) firstFailure = std::current_exception();
        }
    }
    // The last table may have ended on a worker.
    co_await engine::SwitchToMainThread();
    if (firstFailure) std::rethrow_exception(firstFailure);
}

engine::Task<void> BlueprintReaderManager::ReadOnWorker(std::shared_ptr<IGenericBlueprintReader> blueprintReader,
                                                        std::shared_ptr<const RawBlueprints> listRawBlueprints) {
    co_await engine::SwitchToThreadPool();
    co_await OpenReadBlueprint(std::move(blueprintReader), std::move(listRawBlueprints));
}

engine::Task<void> BlueprintReaderManager::OpenReadBlueprint(std::shared_ptr<IGenericBlueprintReader> blueprintReader,
                                                             std::shared_ptr<const RawBlueprints> listRawBlueprints) {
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
    if (blueprintConfig->IsResourceMode() || attribute->IsLoadFromResource) {
        rawCsv = co_await LoadFromResource(attribute->DataPath);
    } else if (auto found = listRawBlueprints->find(attribute->DataPath + blueprintConfig->BlueprintFileType());
               found != listRawBlueprints->end()) {
        rawCsv = found->second;
    } else {
        logService->Warning("[BlueprintReader] Blueprint " + attribute->DataPath +
                            " is not exists at the local folder, try to load from resource folder");
        rawCsv = co_await LoadFromResource(attribute->DataPath);
    }

    if (rawCsv.empty()) {
        logService->Warning("[BlueprintReader] Unable to load " + attribute->DataPath + " from " +
                            (attribute->IsLoadFromResource ? "resource folder" : "local folder") + "!!!");
        co_return;
    }
    co_await blueprintReader->DeserializeFromCsv(std::move(rawCsv));
    FireReadProgress(true);
}

engine::Task<std::string> BlueprintReaderManager::LoadFromResource(std::string dataPath) {
    // The packed-resource loader is used on the main thread only.
    co_await engine::SwitchToMainThread();
    std::string text;
    try {
        const std::string path = blueprintConfig->ResourceBlueprintPath() + dataPath;
        std::optional<std::string> loaded = engine::Resources::LoadText(path);
        if (!loaded) throw engine::KeyNotFoundException("No packed resource at '" + path + "'.");
        text = std::move(*loaded);
    } catch (const std::exception& exception) {
        logService->Error("Load " + dataPath + " blueprint error!!!");
        logService->Exception(exception);
    }
    co_await engine::SwitchToThreadPool();
    co_return text;
}

void BlueprintReaderManager::FireReadProgress(bool countOne) {
    std::lock_guard lock(readBlueprintProgressLock);
    if (countOne) ++readBlueprintProgressSignal.CurrentProgress;
    signalBus->Fire(readBlueprintProgressSignal);
}

} // namespace datatables
