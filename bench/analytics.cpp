// One event of ten parameters tracked through AnalyticServices to the three trackers (naming,
// parameter collection, filters, each back-end's calls and log line, and the stand-ins' in-memory
// records of them), against the naming and parameter collection of the same event alone.

#include "engine/EngineTypes.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/IObjectResolver.h"
#include "engine/di/LifetimeScope.h"
#include "engine/log/Log.h"
#include "engine/runtime/Clock.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/types/RegisterType.h"
#include "foundation/FoundationTypes.h"
#include "foundation/config/VuskConfig.h"
#include "foundation/di/ContainerAdapter.h"
#include "foundation/di/ContainerWrapper.h"
#include "foundation/log/LogService.h"
#include "foundation/signals/SignalBus.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "platform/analytics/LocalByteBrewSdk.h"
#include "platform/analytics/LocalFirebaseAnalytics.h"
#include "platform/attribution/LocalAdjustSdk.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "platform/sdk/SdkJournal.h"
#include "services/ServicesTypes.h"
#include "services/analytics/AnalyticConfig.h"
#include "services/analytics/AnalyticServiceInstaller.h"
#include "services/analytics/AnalyticServices.h"
#include "services/analytics/trackers/AdjustTracker.h"
#include "services/analytics/trackers/ByteBrewTracker.h"
#include "services/analytics/trackers/FirebaseAnalyticTracker.h"
#include "testkit/GlobalsGuard.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Measures what tracking one event costs by sending a LevelCompleted through a container composed
// in Analytics, and splits that cost by swapping what lies beneath the trackers. With the local
// SDKs every call ends as a record in a shared journal; with SilentSdks only a parameter count
// remains; the last benchmark skips the back-ends and calls one tracker's naming and parameter
// collection directly. Analytics must register the types, build the scope, start the services and
// step the runtime once before an event is tracked. Both tracking benchmarks verify delivery after
// their timed loop, so the checks add nothing to the figures.
class LevelCompleted : public services::Event<LevelCompleted> {
public:
    std::int32_t LevelId = 42;
    std::int32_t Stars = 3;
    std::int64_t PlayTimeMs = 123456;
    double Score = 9876.5;
    float Accuracy = 0.75f;
    bool FirstWin = true;
    std::string LevelName = "Forest12";
    std::string Mode = "classic";
    std::string BoosterUsed = "hammer";
    std::int32_t MovesLeft = 7;
    // Boost.Describe sees only the members named here, so a new field must be added to this list
    // as well. The delivery checks compare against ten parameters and must change with it. The
    // empty second argument means that no base class is described.
    BOOST_DESCRIBE_CLASS(LevelCompleted, (),
                         (LevelId, Stars, PlayTimeMs, Score, Accuracy, FirstWin, LevelName, Mode, BoosterUsed, MovesLeft),
                         (), ())
};
// The macro supplies the RegisterLevelCompleted function that Analytics calls with its module;
// this block is its body. Declaring the IEvent interface ties the type to the one that Track
// accepts.
ENGINE_REGISTER_TYPE(LevelCompleted, "Bench.") {
    module.Class<LevelCompleted>(names).Interface<services::IEvent>();
}

// The three back-ends in one, keeping only the parameter count of the last event each was sent:
// tracking over them costs what the trackers themselves cost.
class SilentSdks final : public platform::IFirebaseAnalytics, public platform::IAdjustSdk, public platform::IByteBrewSdk {
public:
    void SetUserId(const std::string&) override {}
    void SetUserProperty(const std::string&, const std::string&) override {}
    // Each overload stores the parameter count its signature implies: none here, one for the three
    // name-and-value forms, and the vector's size for the last. An event sent through the wrong
    // overload therefore cannot pass for one with ten parameters.
    void LogEvent(const std::string&) override { firebase = 0; }
    void LogEvent(const std::string&, const std::string&, std::int64_t) override { firebase = 1; }
    void LogEvent(const std::string&, const std::string&, double) override { firebase = 1; }
    void LogEvent(const std::string&, const std::string&, const std::string&) override { firebase = 1; }
    void LogEvent(const std::string&, const std::vector<platform::FirebaseParameter>& parameters) override {
        firebase = parameters.size();
    }
    void InitSdk(platform::AdjustConfig) override {}
    // Only the callback parameters are counted.
    void TrackEvent(const platform::AdjustEvent& event) override { adjust = event.CallbackParameters.size(); }
    void TrackAdRevenue(const platform::AdjustAdRevenue&) override {}
    void InitializeByteBrew() override {}
    // Reports ready without any initialization, so a caller that asks first is not held back.
    bool IsByteBrewInitialized() const override { return true; }
    void NewCustomEvent(const std::string&) override { byteBrew = 0; }
    void NewCustomEvent(const std::string&, const platform::ByteBrewParameters& parameters) override {
        byteBrew = parameters.size();
    }
    void SetCustomUserDataAttribute(const std::string&, const std::string&) override {}
    void SetCustomUserDataAttribute(const std::string&, double) override {}
    void SetCustomUserDataAttribute(const std::string&, int) override {}
    void SetCustomUserDataAttribute(const std::string&, bool) override {}
    void NewTrackedAdEvent(const std::string&, const std::string&, const std::string&, const std::string&, double) override {}
    // The callback is dropped and never invoked, so nothing may wait for it.
    void RemoteConfigsUpdated(std::function<void()>) override {}
    std::string GetRemoteConfigForKey(const std::string&, const std::string& defaultValue) const override {
        // No remote values exist here, so each key yields the caller's own default.
        return defaultValue;
    }

    // These counts are overwritten by each event, not summed. They start at zero, so a back-end
    // that was never called fails the comparison with 10.
    std::size_t firebase = 0;
    std::size_t adjust = 0;
    std::size_t byteBrew = 0;
};

// Chooses which objects are registered behind the three SDK interfaces; the trackers above them
// are the same either way.
enum class Backends { StandIns, Silent };

struct Analytics {
    explicit Analytics(Backends backends = Backends::StandIns) {
        // Each Analytics fills the global registry again, after its globals guard has reset it.
        // The event's own type is added after those of the engine, foundation and services.
        auto& types = engine::TypeRegistry::Global();
        engine::RegisterTypes(types);
        foundation::RegisterTypes(types);
        services::RegisterTypes(types);
        auto module = engine::TypeRegistry::Global().Module("bench");
        RegisterLevelCompleted(module);
        // The trackers' log lines are still written, to no one.
        engine::Log::SetStderrEnabled(false);
        // Each tracker with a customisation like the game's: the Firebase key names of the ad
        // revenue, the attribution tokens of the level events (test values), nothing for ByteBrew.
        firebaseConfig->CustomEventKeys = {{"AdsRevenueEvent", "ad_impression_qmx"}, {"AdsRevenueSourceId", "ad_platform"},
                                           {"AdNetwork", "ad_source"}, {"AdUnit", "ad_unit_name"},
                                           {"AdFormat", "ad_format"}, {"Placement", "placement"},
                                           {"Currency", "currency"}, {"Revenue", "value"}, {"Message", "errormsg"}};
        // Neither this map nor the Firebase one has a key for LevelCompleted or for any of its
        // fields, so the measured event takes the path of one without a customisation.
        adjustConfig->CustomEventKeys = {{"CompleteLevel1", "c1tok0"}, {"CompleteLevel5", "c5tok0"},
                                         {"CompleteLevel10", "c10tk0"}, {"LevelStart", "lstrt0"}, {"LevelWin", "lwin00"},
                                         {"LevelLose", "llose0"}, {"LevelEnd", "lend00"}};
        engine::di::ContainerBuilder builder;
        builder.Register<foundation::ContainerWrapper>(engine::di::Lifetime::Scoped).AsImplementedInterfaces();
        builder.Register<foundation::ContainerAdapter>(engine::di::Lifetime::Scoped).AsImplementedInterfaces();
        foundation::SignalBusInstaller::RegisterSignalBus(builder);
        builder.Register<foundation::LogService>(engine::di::Lifetime::Singleton).AsImplementedInterfaces();
        // Preferences stay in memory, so a run neither reads nor leaves a preference file.
        builder.RegisterInstance(std::make_shared<platform::MemoryPreferenceStore>()).As<platform::IPreferenceStore>();
        // No AnalyticConfig in it: the defaults.
        builder.RegisterInstance(std::make_shared<foundation::VuskConfig>()).AsSelf();
        services::AnalyticServiceInstaller::RegisterAnalyticService(builder);
        if (backends == Backends::Silent) {
            // One object is registered under all three interfaces, which lets the benchmark read
            // the three counts from a single place. The explicit template argument selects the
            // interface, as the pointer's own type is SilentSdks.
            builder.RegisterInstance<platform::IFirebaseAnalytics>(silent);
            builder.RegisterInstance<platform::IAdjustSdk>(silent);
            builder.RegisterInstance<platform::IByteBrewSdk>(silent);
        } else {
            // All three SDKs write to the same journal, so one Clear empties the records of each,
            // and AllSent has to tell them apart by SDK name.
            builder.RegisterInstance<platform::IFirebaseAnalytics>(std::make_shared<platform::LocalFirebaseAnalytics>(journal));
            builder.RegisterInstance<platform::IAdjustSdk>(std::make_shared<platform::LocalAdjustSdk>(runtime, journal));
            builder.RegisterInstance<platform::IByteBrewSdk>(
                std::make_shared<platform::LocalByteBrewSdk>(runtime, journal, "/nonexistent/remote.json"));
        }
        using engine::di::IObjectResolver;
        // The trackers are built by hand-written factories because their three customisations
        // share one type, and resolving by type could not tell which belongs to whom. The lambda
        // captures this, so the Analytics object must stay where it is for as long as the scope
        // can still call it.
        builder.Register<services::FirebaseAnalyticTracker>(
            [this](IObjectResolver& r) {
                return std::make_shared<services::FirebaseAnalyticTracker>(
                    r.Resolve<foundation::SignalBus>(), r.Resolve<services::AnalyticConfig>(), firebaseConfig,
                    r.Resolve<platform::IFirebaseAnalytics>());
            },
            engine::di::Lifetime::Singleton).AsImplementedInterfaces();
        builder.Register<services::AdjustTracker>(
            [this](IObjectResolver& r) {
                return std::make_shared<services::AdjustTracker>(
                    r.Resolve<foundation::ILogService>(), r.Resolve<foundation::SignalBus>(),
                    r.Resolve<services::AnalyticConfig>(), adjustConfig, r.Resolve<platform::IAdjustSdk>());
            },
            engine::di::Lifetime::Singleton).AsImplementedInterfaces();
        // Registered under its own type too, unlike the other two trackers, because
        // BM_NameAndParametersOfATenParameterEvent resolves ByteBrewTracker directly.
        builder.Register<services::ByteBrewTracker>(
            [this](IObjectResolver& r) {
                return std::make_shared<services::ByteBrewTracker>(
                    r.Resolve<foundation::SignalBus>(), r.Resolve<services::AnalyticConfig>(), byteBrewConfig,
                    r.Resolve<platform::IByteBrewSdk>());
            },
            engine::di::Lifetime::Singleton).AsImplementedInterfacesAndSelf();
        // From here the order is fixed: the scope must exist before the services can be resolved,
        // and Start has to come before the step that delivers the SDKs' answers.
        project = builder.Build();
        services = project->Resolve<services::IAnalyticServices>();
        services->Start();
        runtime.Step(); // the SDKs' first answers
    }

    // The stand-ins keep every record in memory: dropped now and then, as their cost is part of it.
    void Trim(std::size_t iteration) {
        // The caller counts from 1, so the first clearing comes at iteration 256 and the next at
        // 512. The journal thus never holds the records of more than 256 tracked events, besides
        // what setup wrote before the first clearing. Passing 0 would clear as well.
        if (iteration % 256 == 0) journal->Clear();
    }

    testkit::GlobalsGuard globals; // first: resets before the registrations and after the scope is gone
    // Driven by a manual clock, the runtime is stepped by the constructor once and not again by
    // the benchmarks.
    engine::Runtime runtime{std::make_shared<engine::ManualClock>(), engine::RuntimeOptions{true, 1}};
    engine::SceneManager scenes{runtime};
    std::shared_ptr<platform::SdkJournal> journal = std::make_shared<platform::SdkJournal>();
    std::shared_ptr<SilentSdks> silent = std::make_shared<SilentSdks>();
    using Customization = services::AnalyticsEventCustomizationConfig;
    // The maps are filled in the constructor body, before the factories hand these objects to the
    // trackers. The ByteBrew one stays empty.
    std::shared_ptr<Customization> firebaseConfig = std::make_shared<Customization>();
    std::shared_ptr<Customization> adjustConfig = std::make_shared<Customization>();
    std::shared_ptr<Customization> byteBrewConfig = std::make_shared<Customization>();
    // Declared after everything the registrations refer to, so on destruction the services and
    // then the scope are released while the runtime, the journal and the configurations still
    // exist.
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<services::IAnalyticServices> services;
};

// Each back-end sent the event once, with all ten parameters.
bool AllSent(const platform::SdkJournal& journal) {
    // Counts the records of one call for one SDK, but gives 0 as soon as a matching record lacks
    // exactly ten parameters. One good record gives 1, two give 2, and a good one followed by one
    // with nine gives 0; only the first passes the test below.
    const auto count = [&](std::string_view sdk, std::string_view call) {
        std::size_t n = 0;
        for (const auto& record : journal.Records(sdk)) {
            // Other calls are skipped before "params" is read, so their records need no such
            // entry; at would throw if it were absent.
            if (record.at("call").as_string() != call) continue;
            ++n;
            // The explicit size_t matches the type of n, since all returns of a lambda without a
            // declared return type must deduce the same one.
            if (record.at("params").as_object().size() != 10) return std::size_t{0};
        }
        return n;
    };
    return count("firebase", "LogEvent") == 1 && count("adjust", "TrackEvent") == 1 &&
           count("bytebrew", "NewCustomEvent") == 1;
}

void BM_TrackATenParameterEventToThreeTrackers(benchmark::State& state) {
    Analytics analytics;
    // A single immutable event is shared by all iterations, so creating it is not part of the
    // measurement.
    const auto event = std::make_shared<const LevelCompleted>();
    std::size_t iteration = 0;
    for (auto _ : state) {
        analytics.services->Track(event);
        analytics.Trim(++iteration);
    }
    // AllSent expects exactly one event for each back-end, so what the loop left must go first.
    // After 300 iterations, for instance, the records of the last 44 events would still be there.
    analytics.journal->Clear();
    analytics.services->Track(event);
    if (!AllSent(*analytics.journal)) state.SkipWithError("the back-ends did not receive the event");
}
BENCHMARK(BM_TrackATenParameterEventToThreeTrackers);

void BM_TrackATenParameterEventToThreeTrackersOverSilentBackends(benchmark::State& state) {
    Analytics analytics(Backends::Silent);
    const auto event = std::make_shared<const LevelCompleted>();
    for (auto _ : state) {
        analytics.services->Track(event);
    }
    // Read after the loop, the counts describe only the last event tracked. No trimming is needed
    // in this benchmark, because these back-ends store nothing that grows.
    const SilentSdks& sent = *analytics.silent;
    if (sent.firebase != 10 || sent.adjust != 10 || sent.byteBrew != 10) {
        state.SkipWithError("the back-ends did not receive the event");
    }
}
BENCHMARK(BM_TrackATenParameterEventToThreeTrackersOverSilentBackends);

void BM_NameAndParametersOfATenParameterEvent(benchmark::State& state) {
    Analytics analytics;
    const LevelCompleted event;
    // The reference outlives the shared_ptr returned by Resolve. It stays valid because the
    // tracker is a singleton held by the scope, which analytics owns until the function ends.
    const auto& tracker = *analytics.project->Resolve<services::ByteBrewTracker>();
    for (auto _ : state) {
        // The name is worked out from the event's type at each iteration, as nothing is carried
        // over from the one before. Both results are locals of the loop body, so destroying them
        // is timed too.
        std::string name = tracker.GetCorrectName(engine::TypeKey::OfInstance(event).Name());
        services::EventParameters data = tracker.ConvertObjectToDic(event);
        // Without these two calls the compiler could discard work whose results are never read.
        benchmark::DoNotOptimize(name);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_NameAndParametersOfATenParameterEvent);

} // namespace
