#include "foundation/userdata/BaseHandleUserDataServices.h"

#include "engine/core/Exceptions.h"
#include "engine/math/Color.h"
#include "engine/types/RegisterType.h"
#include "foundation/userdata/PlayerDataType.h"
#include "platform/prefs/CorruptBackupName.h"

#include <optional>
#include <unordered_set>

namespace foundation {

namespace {

constexpr engine::Color kGreen = engine::Color::Green();

// An object made for a class that was not cached yet, before it enters the cache.
struct Pending {
    std::shared_ptr<ILocalData> object;
    bool fresh = false;
};

std::shared_ptr<ILocalData> CreateFresh(const engine::TypeRegistry& registry, engine::TypeKey type) {
    const engine::TypeInfo* info = registry.Find(type);
    const PlayerDataType* localData = info != nullptr ? info->GetOwnAttribute<PlayerDataType>() : nullptr;
    if (localData == nullptr || !localData->IsLocalData() || !info->HasFactory()) {
        throw engine::InvalidOperationException("Type '" + registry.NameOf(type) +
                                                "' is not a registered local-data class.");
    }
    return localData->AsLocalData(info->Factory()());
}

} // namespace

BaseHandleUserDataServices::BaseHandleUserDataServices(std::shared_ptr<ILogService> logService,
                                                       const engine::TypeRegistry& registry)
    : jsonSetting(registry), logService(std::move(logService)) {}

std::string BaseHandleUserDataServices::KeyOf(engine::TypeKey type) const {
    const engine::TypeInfo* info = jsonSetting.Registry().Find(type);
    if (info == nullptr) {
        throw engine::InvalidOperationException("Type '" + jsonSetting.Registry().NameOf(type) +
                                                "' is not registered, so it has no storage key.");
    }
    return "LD-" + info->Name();
}

engine::Task<std::vector<std::shared_ptr<ILocalData>>> BaseHandleUserDataServices::Load(
    std::vector<engine::TypeKey> types) {
    const engine::CancellationToken life = lifespan.Token();
    std::vector<std::string> keys;
    keys.reserve(types.size());
    for (const engine::TypeKey& type : types) keys.push_back(KeyOf(type));

    // Only the classes not cached yet are read (each once): a cached class's text would be thrown away.
    std::vector<std::size_t> reading;
    std::vector<std::string> readKeys;
    std::unordered_set<std::string> seen;
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (userDataCache.ContainsKey(keys[i]) || !seen.insert(keys[i]).second) continue;
        reading.push_back(i);
        readKeys.push_back(keys[i]);
    }
    std::vector<std::string> texts;
    if (!readKeys.empty()) texts = co_await LoadJsons(readKeys);
    life.ThrowIfCancellationRequested();
    if (texts.size() != readKeys.size()) {
        throw engine::InvalidOperationException("LoadJsons gave " + std::to_string(texts.size()) + " texts for " +
                                                std::to_string(readKeys.size()) + " keys.");
    }

    // Everything is read before anything is cached, so that an unreadable text is safely kept
    // aside before its class can be saved over it; a failed backup then leaves the cache alone.
    std::vector<std::optional<Pending>> pending(types.size());
    std::vector<std::size_t> unreadable;
    for (std::size_t r = 0; r < reading.size(); ++r) {
        const std::size_t i = reading[r];
        Pending& entry = pending[i].emplace();
        if (!texts[r].empty()) {
            try {
                entry.object = jsonSetting.DeserializeObject(texts[r], types[i]);
            } catch (const engine::FormatException& e) {
                logService->Error("Failed to load data " + keys[i] + ": " + engine::DescribeException(e));
                unreadable.push_back(r);
            }
        }
        // Nothing stored, the text null, or an unreadable text: the class starts fresh.
        if (entry.object == nullptr) {
            entry.object = CreateFresh(jsonSetting.Registry(), types[i]);
            entry.fresh = true;
        }
    }
    if (!unreadable.empty()) {
        std::vector<Text> backups;
        for (const std::size_t r : unreadable) {
            auto backupKey = FreeBackupKey(keys[reading[r]]);
            backups.emplace_back(co_await backupKey, texts[r]);
            life.ThrowIfCancellationRequested();
        }
        co_await SaveJsons(std::move(backups));
        life.ThrowIfCancellationRequested();
    }

    std::vector<std::shared_ptr<ILocalData>> result;
    result.reserve(types.size());
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (const auto* cached = userDataCache.Find(keys[i])) {
            result.push_back(*cached);
            continue;
        }
        const std::shared_ptr<ILocalData> object = pending[i]->object;
        userDataCache.Add(keys[i], object);
        if (pending[i]->fresh) object->Init();
        object->OnDataLoaded();
        logService->LogWithColor("Loaded " + keys[i], kGreen);
        result.push_back(object);
    }
    co_return result;
}

engine::Task<std::string> BaseHandleUserDataServices::FreeBackupKey(std::string key) {
    // A stored backup is never empty (only texts that fail to read are kept), so an empty read is a free key.
    const engine::CancellationToken life = lifespan.Token();
    for (int attempt = 0;; ++attempt) {
        std::string candidate = platform::CorruptBackupName(key, attempt);
        auto read = LoadJsons({candidate});
        const std::vector<std::string>& stored = co_await read;
        life.ThrowIfCancellationRequested();
        if (stored.empty() || stored.front().empty()) co_return candidate;
    }
}

engine::Task<void> BaseHandleUserDataServices::Save(engine::TypeKey type, std::shared_ptr<ILocalData> data,
                                                    bool force) {
    const engine::CancellationToken life = lifespan.Token();
    std::string key = KeyOf(type);
    userDataCache.TryAdd(key, data);
    if (!force) co_return;
    // The argument is written even when the cache holds another object for the class.
    std::vector<Text> values;
    values.emplace_back(key, jsonSetting.SerializeObject(data.get()));
    co_await SaveJsons(std::move(values));
    if (life.IsCancellationRequested()) co_return;
    logService->LogWithColor("Saved " + key, kGreen);
}

engine::Task<void> BaseHandleUserDataServices::SaveAll() {
    // Every text is made before the one write, so an object that cannot be converted means
    // nothing is written; the "Saved" lines follow the write, so they never claim a failed one.
    const engine::CancellationToken life = lifespan.Token();
    std::vector<std::string> keys;
    std::vector<Text> values;
    keys.reserve(userDataCache.Count());
    values.reserve(userDataCache.Count());
    for (const auto& [key, data] : userDataCache) {
        keys.push_back(key);
        values.emplace_back(key, jsonSetting.SerializeObject(data.get()));
    }
    co_await SaveJsons(std::move(values));
    if (life.IsCancellationRequested()) co_return;
    for (const std::string& key : keys) logService->LogWithColor("Saved " + key, kGreen);
    logService->LogWithColor("Saved all data", kGreen);
}

ENGINE_REGISTER_TYPE(BaseHandleUserDataServices, "Corvale.") {
    module.Class<BaseHandleUserDataServices>(names).Interface<IHandleUserDataServices>();
}

} // namespace foundation
