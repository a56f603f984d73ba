#pragma once

#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/log/Log.h"
#include "foundation/di/IFixedTickable.h"
#include "foundation/di/IInitializable.h"
#include "foundation/di/ILateDisposable.h"
#include "foundation/di/ILateTickable.h"
#include "foundation/di/ITickable.h"

#include <exception>
#include <memory>
#include <vector>

namespace foundation {

// Drives the foundation's lifecycle hooks from the container's entry points: Start calls
// Initialize, the three ticks call Tick, LateTick and FixedTick, Dispose calls LateDispose.
// Registered Scoped, so each scope runs its own adapter over its scope-local collections: the
// scope's own registrations and its parents' non-Singleton ones. A parent's Singleton is thus
// driven once, by the adapter of the scope that registered it. The collections are copied once,
// at construction.
class ContainerAdapter final : public engine::di::IStartable,
                               public engine::di::ITickable,
                               public engine::di::ILateTickable,
                               public engine::di::IFixedTickable,
                               public engine::di::IDisposable {
public:
    // Qualified: inside the class, the bare names would be the engine's entry points it derives from.
    using Dependencies = engine::di::Deps<engine::di::All<foundation::IInitializable>,
                                          engine::di::All<foundation::ITickable>,
                                          engine::di::All<foundation::ILateTickable>,
                                          engine::di::All<foundation::IFixedTickable>,
                                          engine::di::All<foundation::ILateDisposable>>;

    ContainerAdapter(std::vector<std::shared_ptr<foundation::IInitializable>> initializables,
                     std::vector<std::shared_ptr<foundation::ITickable>> tickables,
                     std::vector<std::shared_ptr<foundation::ILateTickable>> lateTickables,
                     std::vector<std::shared_ptr<foundation::IFixedTickable>> fixedTickables,
                     std::vector<std::shared_ptr<foundation::ILateDisposable>> lateDisposables);

    void Start() override;
    void Tick() override;
    void LateTick() override;
    void FixedTick() override;
    void Dispose() override;

    // Calls `action` on every item in order. A throwing item goes to the engine log as an
    // exception (not through ILogService, which may be what failed) and the next item is called.
    template <class Items, class Action>
    static void SafeForEach(const Items& items, Action action) {
        for (const auto& item : items) {
            try {
                action(*item);
            } catch (const std::exception& e) {
                engine::Log::Exception(e);
            } catch (...) {
                engine::Log::Exception(std::current_exception());
            }
        }
    }

private:
    const std::vector<std::shared_ptr<foundation::IInitializable>> initializables;
    const std::vector<std::shared_ptr<foundation::ITickable>> tickables;
    const std::vector<std::shared_ptr<foundation::ILateTickable>> lateTickables;
    const std::vector<std::shared_ptr<foundation::IFixedTickable>> fixedTickables;
    const std::vector<std::shared_ptr<foundation::ILateDisposable>> lateDisposables;
};

} // namespace foundation
