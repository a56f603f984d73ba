// SignalBus::Fire, which finds its broker through the scope's container on every call, against
// Boost.Signals2 emitting to the same handlers. The ratio is printed after the runs.

#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/events/Delegate.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/FoundationTypes.h"
#include "foundation/di/ContainerAdapter.h"
#include "foundation/di/ContainerWrapper.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "testkit/GlobalsGuard.h"

#include <benchmark/benchmark.h>
#include <boost/signals2.hpp>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Times the same small signal sent through two mechanisms to one or ten handlers that add up its
// score. The bus runs resolve their bus from a project scope or from its child scene scope,
// subscribe the handlers and then only fire. The Boost run repeats this with a plain signal
// object. A custom reporter stores the time of each run under its name and, once all have
// finished, divides the bus times by the Boost time for the same handler count.
struct ScoreSignal {
    int score = 0;
};

// Does as little as possible per call, so the delivery dominates the time. The running total gives
// the call an effect that can be observed.
struct Handler {
    void OnScore(const ScoreSignal& signal) { total += signal.score; }
    long long total = 0;
};

// The project scope as the composition root makes it, with one signal declared, plus a scene
// scope below it: the scene's bus looks the broker up one scope further away.
struct Scopes {
    // The signal is declared on the builder before Build, and the scene scope is then created from
    // the finished project.
    Scopes() {
        foundation::RegisterTypes(engine::TypeRegistry::Global());
        engine::di::ContainerBuilder builder;
        builder.Register<foundation::ContainerWrapper>(engine::di::Lifetime::Scoped).AsImplementedInterfaces();
        builder.Register<foundation::ContainerAdapter>(engine::di::Lifetime::Scoped).AsImplementedInterfaces();
        foundation::SignalBusInstaller::RegisterSignalBus(builder);
        foundation::SignalBusInstaller::DeclareSignal<ScoreSignal>(builder);
        project = builder.Build();
        scene = project->CreateChild();
    }
    testkit::GlobalsGuard globals; // first: resets before the registrations and after the scopes are gone
    std::shared_ptr<engine::di::LifetimeScope> project;
    // Declared last, so this reference is released before the one to its parent scope.
    std::shared_ptr<engine::di::LifetimeScope> scene;
};

// Shared body of the two bus benchmarks; the flag selects only the scope that resolves the bus.
void SignalBusFire(benchmark::State& state, bool fromScene) {
    Scopes scopes;
    auto bus = (fromScene ? scopes.scene : scopes.project)->Resolve<foundation::SignalBus>();
    // Sized once and never grown, because the callbacks hold the addresses of its elements.
    std::vector<Handler> handlers(static_cast<std::size_t>(state.range(0)));
    for (auto& handler : handlers) {
        bus->Subscribe<ScoreSignal>(
            foundation::SignalBus::Callback<ScoreSignal>::Bind(&handler, &Handler::OnScore, "OnScore"));
    }
    ScoreSignal signal{1};
    for (auto _ : state) {
        bus->Fire(signal);
        // Makes the compiler treat the totals as written to memory, so it cannot merge or drop the
        // additions of successive fires.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(handlers.front().total);
    // An item is one fire, not one handler call: with ten handlers an item covers ten calls.
    state.SetItemsProcessed(state.iterations());
}

void SignalBusFireProject(benchmark::State& state) {
    SignalBusFire(state, false);
}
// The arguments become part of the run names, such as SignalBusFireProject/10, which the reporter
// looks up by text.
BENCHMARK(SignalBusFireProject)->Arg(1)->Arg(10);

void SignalBusFireScene(benchmark::State& state) {
    SignalBusFire(state, true);
}
BENCHMARK(SignalBusFireScene)->Arg(1)->Arg(10);

// Uses the same handler counts, signal value and memory barrier as SignalBusFire, so the quotient
// of the two times compares delivery alone.
void Signals2Emit(benchmark::State& state) {
    boost::signals2::signal<void(const ScoreSignal&)> signal;
    std::vector<Handler> handlers(static_cast<std::size_t>(state.range(0)));
    for (auto& handler : handlers) {
        signal.connect([&handler](const ScoreSignal& value) { handler.OnScore(value); });
    }
    ScoreSignal value{1};
    for (auto _ : state) {
        signal(value);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(handlers.front().total);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Signals2Emit)->Arg(1)->Arg(10);

// Keeps each benchmark's time per iteration, to print the ratios at the end.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Stores the times first, then passes the runs on for the usual console output.
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            // With repetitions, the median stands for the benchmark.
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                times_[name] = run.GetAdjustedRealTime();
                // Once set, this stops a single repetition from replacing the stored median.
                medians_[name] = true;
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0 && !medians_[name]) {
                times_[name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // Runs after all benchmarks. At 60 ns for a fire and 20 ns for an emit, the line shows 3.00 x.
    void Finalize() override {
        ConsoleReporter::Finalize();
        for (const char* handlers : {"1", "10"}) {
            const auto emit = times_.find(std::string("Signals2Emit/") + handlers);
            // A filter on the command line can leave the baseline out; that handler count is then
            // skipped, which also avoids a division by zero.
            if (emit == times_.end() || emit->second <= 0) continue;
            for (const char* bus : {"SignalBusFireProject/", "SignalBusFireScene/"}) {
                const auto fire = times_.find(std::string(bus) + handlers);
                if (fire == times_.end()) continue;
                std::printf("%s%s: %.2f x the time of Signals2Emit/%s\n", bus, handlers, fire->second / emit->second,
                            handlers);
            }
        }
    }

private:
    // Keyed by run name with its argument. The benchmarks here share the default time unit, so the
    // values can be divided directly.
    std::map<std::string, double> times_;
    std::map<std::string, bool> medians_;
};

} // namespace

// Written out instead of using the library's macro, because the custom reporter has to be passed
// to the run.
int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
