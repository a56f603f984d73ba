/*
 * Times two ways of resolving from the container: a singleton asked for through its interface, and
 * a transient whose constructor takes three singletons. Both benchmarks build the same scope
 * before their loop, so registration and Build stay out of the measured time.
 */
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using engine::di::ContainerBuilder;
using engine::di::Deps;
using engine::di::Lifetime;

class ILogService {
public:
    virtual ~ILogService() = default;
    virtual int Level() const = 0;
};
class LogService : public ILogService {
public:
    int Level() const override { return 1; }
};
class SignalBus {};
class AssetStore {};

class AudioService {
public:
    using Dependencies = Deps<ILogService, SignalBus, AssetStore>;
    AudioService(std::shared_ptr<ILogService> log, std::shared_ptr<SignalBus> bus, std::shared_ptr<AssetStore> assets)
        : log_(std::move(log)), bus_(std::move(bus)), assets_(std::move(assets)) {}

private:
    std::shared_ptr<ILogService> log_;
    std::shared_ptr<SignalBus> bus_;
    std::shared_ptr<AssetStore> assets_;
};

std::shared_ptr<engine::di::LifetimeScope> MakeScope() {
    ContainerBuilder builder;
    // Exposed as ILogService because the singleton benchmark and AudioService both ask for the
    // interface.
    builder.Register<LogService>(Lifetime::Singleton).As<ILogService>();
    builder.Register<SignalBus>(Lifetime::Singleton);
    builder.Register<AssetStore>(Lifetime::Singleton);
    // Transient, so each Resolve constructs a new AudioService around the shared singletons.
    builder.Register<AudioService>(Lifetime::Transient);
    return builder.Build();
}

void ResolveSingleton(benchmark::State& state) {
    auto scope = MakeScope();
    for (auto _ : state) {
        auto log = scope->Resolve<ILogService>();
        benchmark::DoNotOptimize(log.get());
    }
}
BENCHMARK(ResolveSingleton);

void ResolveTransientWithThreeDependencies(benchmark::State& state) {
    auto scope = MakeScope();
    for (auto _ : state) {
        // The pointer goes out of scope at the end of each iteration, so its release is timed too.
        auto audio = scope->Resolve<AudioService>();
        benchmark::DoNotOptimize(audio.get());
    }
}
BENCHMARK(ResolveTransientWithThreeDependencies);

} // namespace
