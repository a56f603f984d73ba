#include "foundation/di/SceneScope.h"

#include "engine/core/Exceptions.h"
#include "engine/types/RegisterType.h"

#include <algorithm>

namespace foundation {

std::vector<std::weak_ptr<SceneScope>>& SceneScope::Loaded() {
    // Weak, so the list never keeps a scene alive and holds nothing once every scene is gone.
    static std::vector<std::weak_ptr<SceneScope>> loaded;
    return loaded;
}

SceneScope::~SceneScope() {
    // No shared_from_this here: the list entry is already expired and swept by the next search.
    if (container_ != nullptr) std::exchange(container_, nullptr)->Dispose();
}

void SceneScope::Configure(engine::di::ContainerBuilder&) {}

void SceneScope::Build(const std::shared_ptr<engine::di::LifetimeScope>& parent) {
    if (parent == nullptr) throw engine::ArgumentNullException("parent");
    if (container_ != nullptr) throw engine::InvalidOperationException("This scene scope is already loaded.");
    container_ = parent->CreateChild([this](engine::di::ContainerBuilder& builder) { Configure(builder); });
    Loaded().push_back(weak_from_this());
}

void SceneScope::Unload() {
    if (container_ == nullptr) return;
    auto& loaded = Loaded();
    loaded.erase(std::remove_if(loaded.begin(), loaded.end(),
                                [this](const std::weak_ptr<SceneScope>& entry) {
                                    const auto alive = entry.lock();
                                    return alive == nullptr || alive.get() == this;
                                }),
                 loaded.end());
    std::exchange(container_, nullptr)->Dispose();
}

std::shared_ptr<SceneScope> SceneScope::FindLoaded() {
    auto& loaded = Loaded();
    loaded.erase(std::remove_if(loaded.begin(), loaded.end(), [](const auto& entry) { return entry.expired(); }),
                 loaded.end());
    for (const auto& entry : loaded) {
        if (auto scope = entry.lock(); scope != nullptr && scope->IsLoaded()) return scope;
    }
    return nullptr;
}

ENGINE_REGISTER_TYPE(SceneScope, "Corvale.") {
    module.Class<SceneScope>(names);
}

} // namespace foundation
