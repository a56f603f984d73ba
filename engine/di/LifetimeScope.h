#pragma once

#include <atomic>

#include "engine/di/ContainerBuilder.h"
#include "engine/di/EntryPoints.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/Registration.h"
#include "engine/runtime/PhaseHandlers.h"
#include "engine/types/TypeKey.h"

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

namespace engine::di {

// A built container: the registrations of one scope, the objects it made, a parent (null for the
// root), and the entry points it drives.
//
// Built by ContainerBuilder::Build or CreateChild: build callbacks run, then Start on the
// scope-local collection of IStartable. Every frame the scope-local collections of ITickable,
// ILateTickable and IFixedTickable are ticked (Tick, LateTick, FixedTick; a failing object is
// logged and the others still run). The collections are taken once, when the scope is built. When
// a runtime is current at build, the scope ticks in its Update, LateUpdate and FixedUpdate phases
// until disposed; otherwise (and in tests) Tick() etc. drive it by hand.
//
// Dispose (also on destruction): children first, newest first; then Dispose on the scope-local
// collection of IDisposable; then Dispose on every other object this scope made (resolved or
// instantiated) that implements IDisposable and is still alive, newest first; the scope tracks
// those weakly, so a transient its owner let go of is simply gone. Ready instances are never disposed. Afterwards
// the scope lets go of its objects and resolving throws ObjectDisposedException.
//
// A parent holds its children weakly and a child holds its parent, so a scope lives while a child
// lives. Objects the scope made get a non-owning handle when they ask for IObjectResolver.
//
// Main thread only, with one exception: resolving a ready instance (RegisterInstance) reads only
// tables fixed at build, so it is safe from any thread while the scope lives. The signal bus relies
// on it to fire from workers.
class LifetimeScope : public IObjectResolver, public std::enable_shared_from_this<LifetimeScope> {
public:
    ~LifetimeScope() override;
    LifetimeScope(const LifetimeScope&) = delete;
    LifetimeScope& operator=(const LifetimeScope&) = delete;

    using IObjectResolver::Inject;
    using IObjectResolver::Instantiate;
    using IObjectResolver::Resolve;
    using IObjectResolver::ResolveAll;
    using IObjectResolver::TryResolve;

    std::shared_ptr<void> Resolve(TypeKey type) override;
    std::vector<std::shared_ptr<void>> ResolveAll(TypeKey type) override;
    bool TryResolve(TypeKey type, std::shared_ptr<void>& out) override;
    std::shared_ptr<void> Instantiate(TypeKey type, std::vector<Parameter> parameters = {}) override;
    void Inject(TypeKey type, void* object) override;
    std::shared_ptr<LifetimeScope> Parent() const override { return parent_; }
    std::shared_ptr<LifetimeScope> CreateChild(std::function<void(ContainerBuilder&)> configure = {}) override;
    void Dispose() override;

    bool IsDisposed() const noexcept { return disposed_.load(std::memory_order_acquire); }

    // One frame's worth of each entry point, as the runtime's phases call them.
    void Tick();
    void LateTick();
    void FixedTick();

protected:
    std::shared_ptr<void> InstantiateWith(TypeKey type, CreateFunction create, DisposableCast asDisposable,
                                          std::vector<Parameter> parameters) override;
    void InjectWith(TypeKey type, void* object, InjectFunction inject) override;

private:
    friend class ContainerBuilder;
    friend class ResolveContext;
    class Handle;
    struct Resolution;

    // A binding found for a service: the registration, the binding, and the scope holding them.
    struct Found {
        const Registration* registration = nullptr;
        const Registration::Binding* binding = nullptr;
        LifetimeScope* owner = nullptr;
    };

    LifetimeScope(std::shared_ptr<LifetimeScope> parent, ContainerBuilder& builder);
    static std::shared_ptr<LifetimeScope> Build(std::shared_ptr<LifetimeScope> parent, ContainerBuilder& builder);
    void Start(std::vector<std::function<void(IObjectResolver&)>>& buildCallbacks);

    void ThrowIfDisposed() const;
    bool FindBinding(TypeKey service, Found& found) const;
    std::shared_ptr<void> ResolveDependency(TypeKey type);
    std::shared_ptr<void> ResolveFound(const Found& found);
    std::vector<std::shared_ptr<void>> ResolveCollection(TypeKey type, bool withInstances);
    std::shared_ptr<void> GetOrCreate(const Registration& registration, LifetimeScope& owner);
    void Track(const std::shared_ptr<void>& object, DisposableCast asDisposable, TypeKey type);
    template <class I>
    std::vector<std::shared_ptr<I>> EntryPoints(bool withInstances);

    std::shared_ptr<LifetimeScope> parent_;
    std::shared_ptr<Resolution> resolution_; // shared by the whole scope tree
    std::shared_ptr<Handle> handle_;
    std::vector<std::unique_ptr<Registration>> registrations_;
    std::unordered_map<TypeKey, std::vector<std::pair<const Registration*, const Registration::Binding*>>> bindings_;

    std::unordered_map<const Registration*, std::shared_ptr<void>> instances_; // Singleton and Scoped
    std::vector<std::shared_ptr<void>> owned_;                                  // the same, in creation order
    std::vector<std::weak_ptr<IDisposable>> disposables_;                      // in creation order
    std::size_t compactAt_ = 64;
    std::vector<std::weak_ptr<LifetimeScope>> children_;

    std::vector<std::shared_ptr<ITickable>> tickables_;
    std::vector<std::shared_ptr<ILateTickable>> lateTickables_;
    std::vector<std::shared_ptr<IFixedTickable>> fixedTickables_;
    std::vector<std::shared_ptr<IDisposable>> disposeEntries_;
    std::vector<PhaseHandle> phaseHandles_;
    // Read by resolutions of ready instances, which may come from worker threads.
    std::atomic<bool> disposed_{false};
};

} // namespace engine::di
