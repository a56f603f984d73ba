#pragma once

#include <memory>
#include <vector>

namespace engine::di {

// A class names its constructor dependencies once, beside the constructor:
//
//     class AudioService : public IAudioService {
//     public:
//         using Dependencies = engine::di::Deps<ILogService, SignalBus, engine::di::All<ITickable>>;
//         AudioService(std::shared_ptr<ILogService>, std::shared_ptr<SignalBus>,
//                      std::vector<std::shared_ptr<ITickable>>);
//     };
//
// and the dependencies of its injection method the same way, for objects the container did not
// construct (`using InjectDependencies = Deps<...>;` with `void Construct(std::shared_ptr<A>, ...)`).
template <class... D>
struct Deps {};

// Every object registered under T, as the scope-local collection (see LifetimeScope::ResolveAll).
template <class T>
struct All {};

// What a Deps element turns into as an argument.
template <class D>
struct DependencyTraits {
    using Service = D;
    using Argument = std::shared_ptr<D>;
    static constexpr bool IsCollection = false;
};

template <class D>
struct DependencyTraits<All<D>> {
    using Service = D;
    using Argument = std::vector<std::shared_ptr<D>>;
    static constexpr bool IsCollection = true;
};

template <class T>
concept HasDependencies = requires { typename T::Dependencies; };

template <class T>
concept HasInjectDependencies = requires { typename T::InjectDependencies; };

} // namespace engine::di
