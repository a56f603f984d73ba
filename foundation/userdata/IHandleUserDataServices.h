#pragma once

#include "engine/tasks/Task.h"
#include "engine/types/TypeKey.h"
#include "foundation/userdata/ILocalData.h"

#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

namespace foundation {

// The player-data store: one object per local-data class, loaded from and saved to the device.
// The templates are the callers' face; the virtual operations behind them take the class as an
// engine::TypeKey, so the store itself is not a template.
class IHandleUserDataServices {
public:
    virtual ~IHandleUserDataServices() = default;

    // Caches `data` as the object of class T (an existing entry is kept) and, with `force`,
    // writes `data` at once.
    template <class T>
    engine::Task<void> Save(std::shared_ptr<T> data, bool force = false) {
        static_assert(std::is_base_of_v<ILocalData, T>, "Save<T>: T must be a local-data class");
        return Save(engine::TypeKey::Of<T>(), std::shared_ptr<ILocalData>(std::move(data)), force);
    }

    // The object of class T; null when its cache entry is empty.
    template <class T>
    engine::Task<std::shared_ptr<T>> Load() {
        static_assert(std::is_base_of_v<ILocalData, T>, "Load<T>: T must be a local-data class");
        std::vector<engine::TypeKey> types(1, engine::TypeKey::Of<T>());
        auto objects = co_await Load(std::move(types));
        co_return std::dynamic_pointer_cast<T>(std::move(objects.front()));
    }

    // The objects of the given classes, one per type in the same order.
    virtual engine::Task<std::vector<std::shared_ptr<ILocalData>>> Load(std::vector<engine::TypeKey> types) = 0;
    // Writes every cached object, all in one write.
    virtual engine::Task<void> SaveAll() = 0;

    // Save<T> with the class given as a key; `type` decides the storage key, not data's runtime type.
    virtual engine::Task<void> Save(engine::TypeKey type, std::shared_ptr<ILocalData> data, bool force) = 0;
};

} // namespace foundation
