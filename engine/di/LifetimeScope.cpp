/*
 * Builds scopes from a ContainerBuilder, makes and caches their objects, drives their entry points
 * and tears them down. A request for a service passes the disposed check, goes up the parent chain
 * in FindBinding, then to GetOrCreate, which picks the scope that builds and keeps the object, and
 * last to Registration::Aim, which turns the pointer to the service type. A constructor asks for
 * its dependencies through ResolveContext, so requests nest, and the stack in Resolution, shared
 * by the scope tree, records them. Build seals the registrations and links the scope to its parent
 * before Start collects the entry points.
 */
#include "engine/di/LifetimeScope.h"

#include "engine/core/Exceptions.h"
#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/types/TypeRegistry.h"

#include <algorithm>
#include <exception>
#include <string>
#include <unordered_set>
#include <utility>

namespace engine::di {

namespace {

// One object being built or injected; without a registration for an Instantiate or an Inject.
struct Frame {
    TypeKey type;
    const Registration* registration;
};
using Stack = std::vector<Frame>;

std::string Chain(const std::vector<TypeKey>& types) {
    std::string text;
    for (const TypeKey& type : types) {
        if (!text.empty()) text += " -> ";
        text += type.Name();
    }
    return text;
}

// Runs `call` on every item, logging a failure and going on with the next. Indexes, because a
// call may dispose the scope, which empties the list.
template <class Items, class Call>
void SafeForEach(const Items& items, Call call) {
    // The size is read anew at each step: when the item at index 1 of 3 disposes the scope, the
    // list is empty and the loop ends at index 2.
    for (std::size_t i = 0; i < items.size(); ++i) {
        // The copied pointer keeps the object alive through its own call, even if that call clears
        // the list. Items must not be null; EntryPoints and Dispose leave nulls out.
        auto item = items[i];
        try {
            call(*item);
        } catch (const std::exception& e) {
            Log::Exception(e);
        } catch (...) {
            Log::Exception(std::current_exception());
        }
    }
}

// Pushes one frame for the length of a construction; refuses a registration already being built.
class FrameGuard {
public:
    FrameGuard(Stack& stack, TypeKey type, const Registration* registration) : stack_(stack) {
        // Instantiate and Inject pass null and are pushed unchecked. Registrations are compared by
        // address, not by type, so two registrations of one type may be built inside each other.
        if (registration != nullptr) {
            const auto first = std::find_if(stack.begin(), stack.end(), [&](const Frame& frame) {
                return frame.registration == registration;
            });
            if (first != stack.end()) {
                std::vector<TypeKey> cycle;
                // The path starts at the first frame of the cycle, not at the bottom of the stack:
                // with App, A and B being built and A asked for again, the text is "A -> B -> A".
                for (auto it = first; it != stack.end(); ++it) cycle.push_back(it->type);
                cycle.push_back(type);
                throw InvalidOperationException("Circular dependency: " + Chain(cycle) + ".");
            }
        }
        // The push comes last: when the check above throws, the destructor does not run, so no
        // frame is popped that was not pushed.
        stack.push_back({type, registration});
    }
    ~FrameGuard() { stack_.pop_back(); }
    FrameGuard(const FrameGuard&) = delete;
    FrameGuard& operator=(const FrameGuard&) = delete;

private:
    Stack& stack_;
};

} // namespace

// What is being built right now, across the whole scope tree: for cycle detection and for naming
// what needed a missing binding.
struct LifetimeScope::Resolution {
    Stack stack;
};

// What objects get when they ask for IObjectResolver: forwards to the scope without owning it.
class LifetimeScope::Handle final : public IObjectResolver {
public:
    explicit Handle(LifetimeScope* scope) : scope_(scope) {}
    // Called by the scope's destructor. Objects may hold the handle for longer than the scope
    // lives; from then on Scope() throws instead of following a dead pointer.
    void Detach() { scope_ = nullptr; }

    using IObjectResolver::Inject;
    using IObjectResolver::Instantiate;
    using IObjectResolver::Resolve;
    using IObjectResolver::ResolveAll;
    using IObjectResolver::TryResolve;

    std::shared_ptr<void> Resolve(TypeKey type) override { return Scope().Resolve(type); }
    std::vector<std::shared_ptr<void>> ResolveAll(TypeKey type) override { return Scope().ResolveAll(type); }
    bool TryResolve(TypeKey type, std::shared_ptr<void>& out) override { return Scope().TryResolve(type, out); }
    std::shared_ptr<void> Instantiate(TypeKey type, std::vector<Parameter> parameters) override {
        return Scope().Instantiate(type, std::move(parameters));
    }
    void Inject(TypeKey type, void* object) override { Scope().Inject(type, object); }
    std::shared_ptr<LifetimeScope> Parent() const override { return Scope().Parent(); }
    std::shared_ptr<LifetimeScope> CreateChild(std::function<void(ContainerBuilder&)> configure) override {
        return Scope().CreateChild(std::move(configure));
    }
    void Dispose() override {
        // Unlike the other calls, this is a silent no-op on a detached handle, because the scope's
        // destructor has already disposed it.
        if (scope_ != nullptr) scope_->Dispose();
    }

protected:
    std::shared_ptr<void> InstantiateWith(TypeKey type, CreateFunction create, DisposableCast asDisposable,
                                          std::vector<Parameter> parameters) override {
        return Scope().InstantiateWith(type, create, asDisposable, std::move(parameters));
    }
    void InjectWith(TypeKey type, void* object, InjectFunction inject) override {
        Scope().InjectWith(type, object, inject);
    }

private:
    LifetimeScope& Scope() const {
        if (scope_ == nullptr) throw ObjectDisposedException("The lifetime scope of this resolver is gone.");
        return *scope_;
    }

    LifetimeScope* scope_;
};

// --- ResolveContext -------------------------------------------------------------------------------

std::shared_ptr<void> ResolveContext::Get(TypeKey type) {
    // Loose arguments win over registrations. They are tried in the order given and are not used
    // up, so two constructor parameters of the same type receive the same argument. Registered
    // dependencies of the object do not see them, as GetOrCreate builds with a context that has
    // none.
    if (parameters_ != nullptr) {
        std::shared_ptr<void> matched;
        for (const Parameter& parameter : *parameters_) {
            if (parameter.TryMatch(type, matched)) return matched;
        }
    }
    return scope_.ResolveDependency(type);
}

std::vector<std::shared_ptr<void>> ResolveContext::GetAll(TypeKey type) {
    // Loose arguments play no part in collections; ready instances are included.
    return scope_.ResolveCollection(type, true);
}

IObjectResolver& ResolveContext::Resolver() {
    // This is the scope itself, not the handle that resolving IObjectResolver gives, so a
    // reference kept for longer than the scope would dangle.
    return scope_;
}

// --- building ---------------------------------------------------------------------------------------

LifetimeScope::LifetimeScope(std::shared_ptr<LifetimeScope> parent, ContainerBuilder& builder)
    : parent_(std::move(parent)),
      resolution_(parent_ != nullptr ? parent_->resolution_ : std::make_shared<Resolution>()),
      handle_(std::make_shared<Handle>(this)),
      registrations_(std::move(builder.registrations_)) {
    // Sealing follows the default AsSelf, which Bind would otherwise refuse. It also keeps the
    // pointers stored below valid: they point into each registration's own list of bindings, which
    // must not grow any more.
    for (const auto& registration : registrations_) {
        if (!registration->bindingChosen_) registration->AsSelf();
        registration->sealed_ = true;
        for (const auto& binding : registration->bindings_) {
            // Entries stay in registration order: FindBinding takes the last one,
            // ResolveCollection walks them from the first.
            bindings_[binding.service].emplace_back(registration.get(), &binding);
        }
    }
}

std::shared_ptr<LifetimeScope> LifetimeScope::Build(std::shared_ptr<LifetimeScope> parent, ContainerBuilder& builder) {
    builder.ThrowIfBuilt();
    builder.built_ = true;
    auto callbacks = std::move(builder.buildCallbacks_);
    // Taken before the move below empties `parent`; the new scope's parent_ then keeps the target
    // alive.
    LifetimeScope* parentScope = parent.get();
    auto scope = std::shared_ptr<LifetimeScope>(new LifetimeScope(std::move(parent), builder));
    if (parentScope != nullptr) {
        auto& children = parentScope->children_;
        // Children do not remove themselves, so expired entries are swept whenever a child is
        // added. The rest keep their creation order, which Dispose relies on.
        children.erase(std::remove_if(children.begin(), children.end(), [](const auto& child) { return child.expired(); }),
                       children.end());
        children.push_back(scope);
    }
    try {
        // Start needs a scope already owned by a shared_ptr: it takes weak_from_this, and a
        // callback may call CreateChild, which uses shared_from_this.
        scope->Start(callbacks);
    } catch (...) {
        // A scope that failed to build ends here, so that what it made so far is disposed.
        scope->Dispose();
        throw;
    }
    return scope;
}

template <class I>
std::vector<std::shared_ptr<I>> LifetimeScope::EntryPoints(bool withInstances) {
    std::vector<std::shared_ptr<I>> result;
    for (auto& object : ResolveCollection(TypeKey::Of<I>(), withInstances)) {
        if (object != nullptr) result.push_back(std::static_pointer_cast<I>(std::move(object)));
    }
    return result;
}

void LifetimeScope::Start(std::vector<std::function<void(IObjectResolver&)>>& buildCallbacks) {
    // An exception from a callback, or from making the collections below, leaves Start and makes
    // Build dispose the scope. One thrown by a startable's own Start is logged and the build goes
    // on.
    for (auto& callback : buildCallbacks) callback(*this);
    auto startables = EntryPoints<IStartable>(true);
    tickables_ = EntryPoints<ITickable>(true);
    lateTickables_ = EntryPoints<ILateTickable>(true);
    fixedTickables_ = EntryPoints<IFixedTickable>(true);
    // Ready instances belong to whoever handed them in, so they are not disposed here.
    disposeEntries_ = EntryPoints<IDisposable>(false);

    // The collections are complete before the first Start call, so a startable that disposes the
    // scope leaves them cleared, and the check of disposed_ below keeps the scope from subscribing
    // to the runtime.
    SafeForEach(startables, [](IStartable& startable) { startable.Start(); });

    if (Runtime* runtime = Runtime::Current(); runtime != nullptr && !disposed_) {
        // Held for the call: an entry object may let go of the last reference to its own scope
        // (a scene's object unloading the scene) while the scope is still walking its list.
        const std::weak_ptr<LifetimeScope> self = weak_from_this();
        const auto drive = [self](void (LifetimeScope::*phase)()) {
            return [self, phase] {
                if (const auto scope = self.lock()) ((*scope).*phase)();
            };
        };
        phaseHandles_.push_back(runtime->AddPhaseHandler(FramePhase::FixedUpdate, drive(&LifetimeScope::FixedTick)));
        phaseHandles_.push_back(runtime->AddPhaseHandler(FramePhase::Update, drive(&LifetimeScope::Tick)));
        phaseHandles_.push_back(runtime->AddPhaseHandler(FramePhase::LateUpdate, drive(&LifetimeScope::LateTick)));
    }
}

std::shared_ptr<LifetimeScope> LifetimeScope::CreateChild(std::function<void(ContainerBuilder&)> configure) {
    ThrowIfDisposed();
    ContainerBuilder builder;
    if (configure) configure(builder);
    // The child takes a strong reference to this scope, so a shared_ptr must own it by now. If
    // `configure` throws, no child has been created or recorded.
    return Build(shared_from_this(), builder);
}

// --- resolving ---------------------------------------------------------------------------------------

void LifetimeScope::ThrowIfDisposed() const {
    if (disposed_) throw ObjectDisposedException("Cannot use a disposed lifetime scope.");
}

bool LifetimeScope::FindBinding(TypeKey service, Found& found) const {
    // The nearest scope with a binding wins, so a child's registration hides its parent's when a
    // single object is resolved.
    for (const LifetimeScope* scope = this; scope != nullptr; scope = scope->parent_.get()) {
        const auto bound = scope->bindings_.find(service);
        if (bound != scope->bindings_.end() && !bound->second.empty()) {
            // The last registration wins, as the later one overrides.
            found = Found{bound->second.back().first, bound->second.back().second, const_cast<LifetimeScope*>(scope)};
            return true;
        }
    }
    return false;
}

std::shared_ptr<void> LifetimeScope::ResolveDependency(TypeKey type) {
    ThrowIfDisposed();
    // Answered before the bindings are searched, so a registration for IObjectResolver has no
    // effect here. The cast comes before the erasure to void so that the pointer aims at that
    // base.
    if (type == TypeKey::Of<IObjectResolver>()) return std::static_pointer_cast<IObjectResolver>(handle_);
    Found found;
    if (!FindBinding(type, found)) {
        const auto& stack = resolution_->stack;
        std::string message = "No registration for " + type.Name();
        // With Game and then Hud being built and Font missing, the text reads "No registration for
        // Font (needed by Hud). Resolving Game -> Hud." With one frame the path would add nothing,
        // so it is left out.
        if (!stack.empty()) message += " (needed by " + stack.back().type.Name() + ")";
        message += ".";
        if (stack.size() > 1) {
            std::vector<TypeKey> path;
            for (const auto& frame : stack) path.push_back(frame.type);
            message += " Resolving " + Chain(path) + ".";
        }
        throw InvalidOperationException(message);
    }
    return ResolveFound(found);
}

std::shared_ptr<void> LifetimeScope::ResolveFound(const Found& found) {
    // The cache holds one pointer per object, aimed as its registration made it; each binding
    // turns a copy to its own service, so several services can share one object.
    return Registration::Aim(GetOrCreate(*found.registration, *found.owner), *found.binding);
}

std::vector<std::shared_ptr<void>> LifetimeScope::ResolveCollection(TypeKey type, bool withInstances) {
    ThrowIfDisposed();
    std::vector<std::shared_ptr<void>> result;
    // This scope's objects come first, then those from each parent in turn. A type bound nowhere
    // gives an empty list, not an exception.
    for (LifetimeScope* scope = this; scope != nullptr; scope = scope->parent_.get()) {
        const auto bound = scope->bindings_.find(type);
        if (bound == scope->bindings_.end()) continue;
        // The tables are fixed once the scope is built, so making objects cannot move them.
        for (const auto& [registration, binding] : bound->second) {
            // Parents' Singletons are driven by the scope that holds them, so they stay out.
            if (scope != this && registration->lifetime_ == Lifetime::Singleton) continue;
            if (!withInstances && registration->IsInstance()) continue;
            // Called on this scope, not on the one holding the binding, so a parent's Scoped and
            // Transient registrations give objects made by this scope.
            result.push_back(Registration::Aim(GetOrCreate(*registration, *scope), *binding));
        }
    }
    return result;
}

std::shared_ptr<void> LifetimeScope::GetOrCreate(const Registration& registration, LifetimeScope& owner) {
    // Must stay ahead of instances_ and the resolution stack: ready instances may be resolved on
    // worker threads, and both of those change without a lock.
    if (registration.IsInstance()) return registration.instance_;
    // A Singleton is owned, cached and built by the scope that holds it; a Scoped one by the scope
    // that asks; a Transient one is built by the scope that asks and cached nowhere.
    LifetimeScope& maker = registration.lifetime_ == Lifetime::Singleton ? owner : *this;
    const bool cached = registration.lifetime_ != Lifetime::Transient;
    if (cached) {
        const auto found = maker.instances_.find(&registration);
        if (found != maker.instances_.end()) return found->second;
    }
    // The caller checked the asking scope, but a Singleton's owner may be a parent whose disposal
    // has begun; it must not take in new objects.
    maker.ThrowIfDisposed();
    std::shared_ptr<void> object;
    {
        FrameGuard frame(resolution_->stack, registration.implementation_, &registration);
        // Dependencies are looked up from the maker. A root Singleton asked for through a child is
        // built from the root's bindings, even where the child overrides them, so it does not
        // depend on who asked first.
        ResolveContext context(maker, nullptr);
        // If this throws, nothing is cached or tracked for this registration, and the next request
        // tries again.
        object = registration.create_(context);
    }
    if (cached) {
        maker.instances_.emplace(&registration, object);
        // Dependencies finish first and so stand earlier: when A needs B and this scope caches
        // both, the list is B, A, and Dispose lets go of A before B.
        maker.owned_.push_back(object);
    }
    maker.Track(object, registration.asDisposable_, registration.implementation_);
    return object;
}

void LifetimeScope::Track(const std::shared_ptr<void>& object, DisposableCast asDisposable, TypeKey type) {
    if (object == nullptr) return;
    std::shared_ptr<IDisposable> disposable;
    // Without a cast from the registration, the type registry decides whether the object is
    // disposable; a type unknown to both is not tracked.
    if (asDisposable != nullptr) {
        disposable = asDisposable(object);
    } else if (const auto& registry = TypeRegistry::Global(); registry.IsAssignableTo(type, TypeKey::Of<IDisposable>())) {
        disposable = registry.Upcast<IDisposable>(object, type);
    }
    if (disposable == nullptr) return;
    // Weakly: a transient the caller let go of is gone and needs no disposing. Dead entries are
    // swept when the list has doubled.
    disposables_.push_back(disposable);
    // At 64 entries with 50 dead, 14 stay and the next sweep is again at 64; with 60 alive it is
    // at 120. Growing the limit spreads the cost of sweeping, and the sweep keeps creation order
    // for Dispose.
    if (disposables_.size() >= compactAt_) {
        disposables_.erase(std::remove_if(disposables_.begin(), disposables_.end(),
                                          [](const auto& entry) { return entry.expired(); }),
                           disposables_.end());
        compactAt_ = std::max<std::size_t>(64, disposables_.size() * 2);
    }
}

std::shared_ptr<void> LifetimeScope::Resolve(TypeKey type) {
    return ResolveDependency(type);
}

std::vector<std::shared_ptr<void>> LifetimeScope::ResolveAll(TypeKey type) {
    return ResolveCollection(type, true);
}

bool LifetimeScope::TryResolve(TypeKey type, std::shared_ptr<void>& out) {
    ThrowIfDisposed();
    if (type == TypeKey::Of<IObjectResolver>()) {
        out = ResolveDependency(type);
        return true;
    }
    // One lookup: the signal bus resolves its broker this way on every fire.
    Found found;
    // False means that this type has no binding. A dependency missing further down still throws
    // from ResolveFound.
    if (!FindBinding(type, found)) {
        out.reset();
        return false;
    }
    out = ResolveFound(found);
    return true;
}

std::shared_ptr<void> LifetimeScope::Instantiate(TypeKey type, std::vector<Parameter> parameters) {
    ThrowIfDisposed();
    if (const InjectableType* injectable = InjectableRegistry::Global().Find(type)) {
        return InstantiateWith(type, injectable->create, injectable->asDisposable, std::move(parameters));
    }
    if (const TypeInfo* info = TypeRegistry::Global().Find(type); info != nullptr && info->HasFactory()) {
        // The factory takes no arguments, so `parameters` are not used on this path and nothing is
        // injected. The null cast makes Track ask the type registry about IDisposable.
        auto object = info->Factory()();
        Track(object, nullptr, type);
        return object;
    }
    throw InvalidOperationException("Cannot instantiate " + type.Name() +
                                    ": it is not injectable (engine::di::Injectable) and has no factory in the type "
                                    "registry.");
}

std::shared_ptr<void> LifetimeScope::InstantiateWith(TypeKey type, CreateFunction create, DisposableCast asDisposable,
                                                     std::vector<Parameter> parameters) {
    ThrowIfDisposed();
    std::shared_ptr<void> object;
    {
        // The frame has no registration, so it serves to name this type in error messages. The
        // result is not cached: the caller owns it, and the scope tracks it weakly for disposal.
        FrameGuard frame(resolution_->stack, type, nullptr);
        ResolveContext context(*this, &parameters);
        object = create(context);
    }
    Track(object, asDisposable, type);
    return object;
}

void LifetimeScope::Inject(TypeKey type, void* object) {
    ThrowIfDisposed();
    const InjectableType* injectable = InjectableRegistry::Global().Find(type);
    if (injectable == nullptr) {
        throw InvalidOperationException("Cannot inject into " + type.Name() +
                                        ": it is not injectable (engine::di::Injectable).");
    }
    // An injectable type without an inject function has nothing to fill in, so the call ends here.
    if (injectable->inject != nullptr) InjectWith(type, object, injectable->inject);
}

void LifetimeScope::InjectWith(TypeKey type, void* object, InjectFunction inject) {
    ThrowIfDisposed();
    if (object == nullptr) throw ArgumentNullException("object");
    // The object belongs to the caller: it is not tracked, so injecting into it does not make the
    // scope dispose it.
    FrameGuard frame(resolution_->stack, type, nullptr);
    ResolveContext context(*this, nullptr);
    inject(object, context);
}

// --- entry points and disposal ---------------------------------------------------------------------

void LifetimeScope::Tick() {
    // Does nothing after Dispose, which empties the list.
    SafeForEach(tickables_, [](ITickable& tickable) { tickable.Tick(); });
}

void LifetimeScope::LateTick() {
    SafeForEach(lateTickables_, [](ILateTickable& tickable) { tickable.LateTick(); });
}

void LifetimeScope::FixedTick() {
    SafeForEach(fixedTickables_, [](IFixedTickable& tickable) { tickable.FixedTick(); });
}

void LifetimeScope::Dispose() {
    if (disposed_) return;
    // Set before anything else, so that a nested Dispose returns at once and objects that try to
    // resolve during the teardown get an exception instead of new objects.
    disposed_ = true;

    for (auto child = children_.rbegin(); child != children_.rend(); ++child) {
        // Locking keeps the child alive through its own disposal, which in turn disposes its
        // children first.
        if (auto alive = child->lock()) alive->Dispose();
    }
    children_.clear();
    phaseHandles_.clear();
    // Emptying these lists also ends a tick loop that is running when one of its objects disposes
    // the scope.
    tickables_.clear();
    lateTickables_.clear();
    fixedTickables_.clear();

    std::unordered_set<const IDisposable*> done;
    const auto entries = std::move(disposeEntries_);
    disposeEntries_.clear();
    // Recorded by address, so that an entry also found in disposables_ below is not disposed
    // twice.
    for (const auto& entry : entries) done.insert(entry.get());
    SafeForEach(entries, [](IDisposable& disposable) { disposable.Dispose(); });

    const auto tracked = std::move(disposables_);
    disposables_.clear();
    // Strong pointers are gathered before the first Dispose call, so an object stays in line even
    // if an earlier one lets go of it while being disposed.
    std::vector<std::shared_ptr<IDisposable>> remaining;
    for (auto entry = tracked.rbegin(); entry != tracked.rend(); ++entry) {
        // The insert fails for an address already seen, which also covers an object tracked more
        // than once.
        if (auto alive = entry->lock(); alive != nullptr && done.insert(alive.get()).second) {
            remaining.push_back(std::move(alive));
        }
    }
    SafeForEach(remaining, [](IDisposable& disposable) { disposable.Dispose(); });

    // Let go of the objects newest first, so that each outlives whatever was built on it.
    instances_.clear();
    // Clearing the unordered cache above frees nothing by itself, since owned_ holds the same
    // objects; these pointers go next, so that they do not hold objects past the loop below.
    remaining.clear();
    while (!owned_.empty()) {
        auto object = std::move(owned_.back());
        // The entry leaves the list before the object is released, so a destructor that runs now
        // does not meet it there.
        owned_.pop_back();
        object.reset();
    }
}

LifetimeScope::~LifetimeScope() {
    // A no-op when the scope was disposed by hand. Detaching comes second, so that objects using
    // their handle during the teardown still reach the scope and its own disposed check.
    Dispose();
    handle_->Detach();
}

} // namespace engine::di
