#pragma once

#include "engine/collections/Dictionary.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "engine/types/TypeKey.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/log/ILogService.h"
#include "foundation/userdata/IHandleUserDataServices.h"
#include "foundation/userdata/ILocalData.h"
#include "foundation/userdata/JsonSetting.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace foundation {

// The store's caching, JSON conversion and logging, over two operations that move texts.
//
// Every object loaded or first saved stays in userDataCache under its key, in insertion order,
// and SaveAll writes what the cache holds at that moment (the template's user-data manager puts
// its live objects there). A stored text that cannot be read does not block the profile: it is
// logged, kept under the first free backup key ("<key>.corrupt", then "<key>.corrupt.1", ...; an
// earlier backup is never overwritten), and the class starts fresh.
//
// Dispose ends its tasks that are still waiting on a read or write: a load then fails with
// OperationCanceledException and caches nothing, a save ends quietly (what was written stays).
class BaseHandleUserDataServices : public IHandleUserDataServices, public engine::di::IDisposable {
public:
    using Cache = engine::Dictionary<std::string, std::shared_ptr<ILocalData>>;
    using Text = std::pair<std::string, std::string>;

    using IHandleUserDataServices::Load;
    using IHandleUserDataServices::Save;

    // "LD-" + the class's registered short name. InvalidOperationException when not registered.
    std::string KeyOf(engine::TypeKey type) const;

    engine::Task<std::vector<std::shared_ptr<ILocalData>>> Load(std::vector<engine::TypeKey> types) override;
    engine::Task<void> Save(engine::TypeKey type, std::shared_ptr<ILocalData> data, bool force) override;
    engine::Task<void> SaveAll() override;

    // Writes the (key, text) pairs.
    virtual engine::Task<void> SaveJsons(std::vector<Text> values) = 0;
    // The stored texts of the keys, in order; empty where a key holds nothing.
    virtual engine::Task<std::vector<std::string>> LoadJsons(std::vector<std::string> keys) = 0;

    // The cache itself, never replaced, for the user-data manager to put its live objects in. An
    // empty entry is saved as the text null.
    Cache& UserDataCache() noexcept { return userDataCache; }
    const JsonSetting& Settings() const noexcept { return jsonSetting; }

    void Dispose() override { lifespan.End(); }

protected:
    BaseHandleUserDataServices(std::shared_ptr<ILogService> logService, const engine::TypeRegistry& registry);

    JsonSetting jsonSetting;
    std::shared_ptr<ILogService> logService;
    Cache userDataCache;

private:
    // The first backup key of `key` that holds nothing.
    engine::Task<std::string> FreeBackupKey(std::string key);

    // Ended at Dispose, and first at destruction: the tasks check it after each read and write.
    engine::Lifespan lifespan;
};

} // namespace foundation
