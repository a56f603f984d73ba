// One event of ten parameters tracked through AnalyticServices to three trackers (naming,
// parameter collection, filters and each tracker's record of what it sent), against the naming
// and parameter collection of the same event alone.

#include "engine/EngineTypes.h"
#include "engine/di/ContainerBuilder.h"
#include "engine/di/LifetimeScope.h"
#include "engine/types/RegisterType.h"
#include "foundation/FoundationTypes.h"
#include "foundation/di/ContainerAdapter.h"
#include "foundation/di/ContainerWrapper.h"
#include "foundation/log/LogService.h"
#include "foundation/signals/SignalBusInstaller.h"
#include "platform/prefs/MemoryPreferenceStore.h"
#include "services/ServicesTypes.h"
#include "services/analytics/AnalyticConfig.h"
#include "services/analytics/AnalyticServiceInstaller.h"
#include "services/analytics/AnalyticServices.h"
#include "services/analytics/BaseTracker.h"
#include "testkit/GlobalsGuard.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace {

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
    BOOST_DESCRIBE_CLASS(LevelCompleted, (),
                         (LevelId, Stars, PlayTimeMs, Score, Accuracy, FirstWin, LevelName, Mode, BoosterUsed, MovesLeft),
                         (), ())
};
ENGINE_REGISTER_TYPE(LevelCompleted, "Bench.") {
    module.Class<LevelCompleted>(names).Interface<services::IEvent>();
}

// A back-end that keeps the last name and parameters it was given, as an SDK stand-in records them.
class RecordingTracker final : public services::BaseTracker {
public:
    using BaseTracker::BaseTracker;
    engine::TaskCompletionSource<bool>& TrackerReady() override { return ready; }
    const std::unordered_set<engine::TypeKey>* IgnoreEvents() const override { return &config.IgnoreEvents; }
    const std::unordered_set<std::string>* IncludeEvents() const override { return &config.IncludeEvents; }
    const std::unordered_map<std::string, std::string>* CustomEventKeys() const override { return &config.CustomEventKeys; }
    const EventDelegates* CustomEventDelegates() const override { return nullptr; }
    void OnChangedProps(const services::EventParameters&) override {}
    void OnEvent(const std::string& name, const services::EventParameters* data) override {
        lastName = name;
        if (data != nullptr) lastData = *data;
    }
    engine::Task<> TrackerSetup() override { co_return; }
    void SetUserId(const std::string&) override {}

    engine::TaskCompletionSource<bool> ready;
    services::AnalyticsEventCustomizationConfig config;
    std::string lastName;
    services::EventParameters lastData;
};

struct Analytics {
    Analytics() {
        auto& types = engine::TypeRegistry::Global();
        engine::RegisterTypes(types);
        foundation::RegisterTypes(types);
        services::RegisterTypes(types);
        auto module = engine::TypeRegistry::Global().Module("bench");
        RegisterLevelCompleted(module);
        engine::di::ContainerBuilder builder;
        builder.Register<foundation::ContainerWrapper>(engine::di::Lifetime::Scoped).AsImplementedInterfaces();
        builder.Register<foundation::ContainerAdapter>(engine::di::Lifetime::Scoped).AsImplementedInterfaces();
        foundation::SignalBusInstaller::RegisterSignalBus(builder);
        builder.Register<foundation::LogService>(engine::di::Lifetime::Singleton).AsImplementedInterfaces();
        builder.RegisterInstance(std::make_shared<platform::MemoryPreferenceStore>()).As<platform::IPreferenceStore>();
        services::AnalyticServiceInstaller::RegisterAnalyticService(builder);
        project = builder.Build();
        auto bus = project->Resolve<foundation::SignalBus>();
        for (int i = 0; i < 3; ++i) {
            auto tracker = std::make_shared<RecordingTracker>(bus, std::make_shared<services::AnalyticConfig>());
            tracker->config.CustomEventKeys = {{"Mode", "game_mode"}};
            tracker->Initialize();
            tracker->ready.TrySetResult(true);
            trackers.push_back(tracker);
        }
        services = project->Resolve<services::IAnalyticServices>();
        services->Start();
    }
    testkit::GlobalsGuard globals; // first: resets before the registrations and after the scope is gone
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::vector<std::shared_ptr<RecordingTracker>> trackers;
    std::shared_ptr<services::IAnalyticServices> services;
};


void BM_TrackATenParameterEventToThreeTrackers(benchmark::State& state) {
    Analytics analytics;
    const auto event = std::make_shared<const LevelCompleted>();
    for (auto _ : state) {
        analytics.services->Track(event);
    }
    if (analytics.trackers[2]->lastData.Count() != 10 || analytics.trackers[2]->lastName != "level_completed") {
        state.SkipWithError("the trackers did not receive the event");
    }
}
BENCHMARK(BM_TrackATenParameterEventToThreeTrackers);

void BM_NameAndParametersOfATenParameterEvent(benchmark::State& state) {
    Analytics analytics;
    const LevelCompleted event;
    const auto& tracker = *analytics.trackers[0];
    for (auto _ : state) {
        std::string name = tracker.GetCorrectName(engine::TypeKey::OfInstance(event).Name());
        services::EventParameters data = tracker.ConvertObjectToDic(event);
        benchmark::DoNotOptimize(name);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_NameAndParametersOfATenParameterEvent);

} // namespace
