#pragma once

#include "engine/di/ContainerBuilder.h"
#include "engine/scene/SceneManager.h"
#include "platform/analytics/LocalByteBrewSdk.h"
#include "platform/analytics/LocalFirebaseAnalytics.h"
#include "platform/attribution/LocalAdjustSdk.h"
#include "platform/sdk/SdkJournal.h"
#include "services/analytics/AnalyticServiceInstaller.h"
#include "services/analytics/AnalyticsEventCustomizationConfig.h"
#include "services/analytics/IAnalyticServices.h"
#include "testkit/ProjectScopeFixture.h"

#include <boost/json.hpp>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace services::testing {

// A project scope with the analytics core, the three SDK stand-ins on one in-memory journal and
// the trackers a test registers (with `config` as their customisation), made as the composition
// root makes them.
class TrackerFixture : public testkit::ProjectScopeFixture {
protected:
    template <class... Trackers>
    void BuildWith() {
        Build([this](engine::di::ContainerBuilder& builder) {
            RegisterAnalytics(builder);
            (RegisterTracker<Trackers>(builder), ...);
        });
    }
    void Build(const std::function<void(engine::di::ContainerBuilder&)>& configure) {
        project = BuildProject(configure);
        analytics = project->Resolve<IAnalyticServices>();
    }
    // The analytics core, the stand-ins and the customisation.
    void RegisterAnalytics(engine::di::ContainerBuilder& builder) {
        AnalyticServiceInstaller::RegisterAnalyticService(builder);
        builder.RegisterInstance<platform::IFirebaseAnalytics>(firebase);
        builder.RegisterInstance<platform::IAdjustSdk>(adjust);
        builder.RegisterInstance<platform::IByteBrewSdk>(byteBrew);
        builder.RegisterInstance(config);
    }
    template <class Tracker>
    static void RegisterTracker(engine::di::ContainerBuilder& builder) {
        builder.Register<Tracker>(engine::di::Lifetime::Singleton).AsImplementedInterfacesAndSelf();
    }

    // The journal's records of one stand-in and call, in order.
    std::vector<boost::json::object> Calls(std::string_view sdk, std::string_view call) const {
        std::vector<boost::json::object> calls;
        for (auto& record : journal->Records(sdk)) {
            if (record.at("call").as_string() == call) calls.push_back(std::move(record));
        }
        return calls;
    }

    // ByteBrewTracker makes its SDK's object in the scene.
    engine::SceneManager scenes{runtime.GetRuntime()};
    std::shared_ptr<platform::SdkJournal> journal = std::make_shared<platform::SdkJournal>();
    std::shared_ptr<platform::LocalFirebaseAnalytics> firebase = std::make_shared<platform::LocalFirebaseAnalytics>(journal);
    std::shared_ptr<platform::LocalAdjustSdk> adjust = std::make_shared<platform::LocalAdjustSdk>(runtime.GetRuntime(), journal);
    std::shared_ptr<platform::LocalByteBrewSdk> byteBrew =
        std::make_shared<platform::LocalByteBrewSdk>(runtime.GetRuntime(), journal, "/nonexistent/remote.json");
    std::shared_ptr<AnalyticsEventCustomizationConfig> config = std::make_shared<AnalyticsEventCustomizationConfig>();
    std::shared_ptr<engine::di::LifetimeScope> project;
    std::shared_ptr<IAnalyticServices> analytics;
};

} // namespace services::testing
