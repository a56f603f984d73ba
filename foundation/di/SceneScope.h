#pragma once

#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"

#include <memory>
#include <utility>
#include <vector>

namespace foundation {

// The base of every scene's scope: the anchor through which code the container did not build
// finds the container of the loaded scene (DIExtensions::GetCurrentContainer). A scene scope
// derives from it and adds the scene's registrations in Configure.
//
// Until scenes exist, a SceneScope stands in for the scene object: it owns the scene's child
// scope, and the scene scopes that are alive and not unloaded stand in for "the loaded scenes".
// Unloading (or destroying) it disposes the scene's container. Main thread only.
class SceneScope : public std::enable_shared_from_this<SceneScope> {
public:
    SceneScope() = default;
    SceneScope(const SceneScope&) = delete;
    SceneScope& operator=(const SceneScope&) = delete;
    virtual ~SceneScope();

    // Makes an S, builds its container as a child of `parent` with what S's Configure registers,
    // and adds it to the loaded scene scopes.
    template <class S = SceneScope, class... Args>
    static std::shared_ptr<S> Load(const std::shared_ptr<engine::di::LifetimeScope>& parent, Args&&... args) {
        auto scope = std::make_shared<S>(std::forward<Args>(args)...);
        static_cast<SceneScope&>(*scope).Build(parent);
        return scope;
    }

    // The scene's container; null once unloaded.
    const std::shared_ptr<engine::di::LifetimeScope>& Container() const noexcept { return container_; }
    bool IsLoaded() const noexcept { return container_ != nullptr; }

    // The scene is gone: its container is disposed and it leaves the loaded scene scopes.
    void Unload();

    // The first loaded scene scope, in load order; null when none is loaded.
    static std::shared_ptr<SceneScope> FindLoaded();

protected:
    virtual void Configure(engine::di::ContainerBuilder& builder);

private:
    void Build(const std::shared_ptr<engine::di::LifetimeScope>& parent);
    static std::vector<std::weak_ptr<SceneScope>>& Loaded();

    std::shared_ptr<engine::di::LifetimeScope> container_;
};

} // namespace foundation
