#include "foundation/signals/SignalBus.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/types/RegisterType.h"

#include <functional>

namespace foundation {

SignalBus::SignalBus(std::shared_ptr<IDependencyContainer> container) : container(std::move(container)) {
    if (this->container == nullptr) throw engine::ArgumentNullException("container");
}

// A bus that goes without LateDispose (its scope never ran its adapter) still lets go of its
// handlers, as the handles end their subscriptions when destroyed.
SignalBus::~SignalBus() = default;

std::size_t SignalBus::KeyHash::operator()(const Key& key) const noexcept {
    // Handlers of one target share a bucket; equality tells their methods apart.
    std::size_t hash = key.signal.Hash();
    hash ^= key.handlerType.Hash() + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    hash ^= std::hash<const void*>{}(key.target) + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return hash;
}

std::string SignalBus::DescribeMethod(std::string_view name, std::string_view parameters) {
    // A lambda has no method name of its own.
    std::string description = "Void ";
    description += name.empty() ? std::string_view("<lambda>") : name;
    description += "(";
    description += parameters;
    description += ")";
    return description;
}

void SignalBus::ThrowNotDeclared(engine::TypeKey signal) {
    throw engine::InvalidOperationException(signal.Name() + " - Signal not declared");
}

void SignalBus::Store(Key key, engine::Subscription handle) {
    subscriptions.Add(std::move(key), std::move(handle));
}

bool SignalBus::Remove(const Key& key) {
    engine::Subscription* found = subscriptions.Find(key);
    if (found == nullptr) return false;
    engine::Subscription handle = std::move(*found);
    subscriptions.Remove(key);
    handle.Dispose();
    return true;
}

void SignalBus::LateDispose() {
    for (auto [key, handle] : subscriptions) handle.Dispose();
    subscriptions.Clear();
    isDisposed = true;
}

ENGINE_REGISTER_TYPE(SignalBus, "Corvale.") {
    module.Class<SignalBus>(names).Interface<ILateDisposable>();
    engine::di::Injectable<SignalBus>();
}

} // namespace foundation
