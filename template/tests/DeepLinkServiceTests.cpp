#include "foundation/signals/SignalBus.h"
#include "platform/deeplinks/LocalDeepLinks.h"
#include "template/deeplinks/DeepLinkService.h"
#include "template/deeplinks/DeepLinkServiceInstaller.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace game_template {
namespace {

class DeepLinkServiceTests : public testkit::ProjectScopeFixture {
protected:
    // Starts the project scope (the service starts with it) and records the signal.
    void Start() {
        project = BuildProject([this](engine::di::ContainerBuilder& builder) {
            builder.RegisterInstance<platform::IDeepLinks>(links);
            DeepLinkServiceInstaller::RegisterDeepLinkService(builder);
        });
        subscription = project->Resolve<foundation::SignalBus>()->SubscribeScoped<OnDeepLinkActiveSignal>(
            foundation::SignalBus::Callback<OnDeepLinkActiveSignal>(
                [this](const OnDeepLinkActiveSignal& s) { urls.push_back(s.Url); }));
    }
    void TearDown() override {
        subscription.Dispose();
        if (project) project->Dispose();
    }

    std::shared_ptr<platform::LocalDeepLinks> links = std::make_shared<platform::LocalDeepLinks>(runtime.GetRuntime());
    std::shared_ptr<engine::di::LifetimeScope> project;
    engine::Subscription subscription;
    std::vector<std::string> urls;
};

TEST_F(DeepLinkServiceTests, ALaunchLinkIsReportedDuringStartUpAndLaterLinksOncePerActivation) {
    ASSERT_TRUE(links->SetLaunchUrl("puzzlegame://level/3?token=secret#top"));
    // The signal of the start-up report fires while the container starts: seen through the log.
    Start();
    EXPECT_EQ(runtime.Log().Count("orvLog OnDeepLinkActivated: puzzlegame://level/3"), 1u);
    EXPECT_FALSE(runtime.Log().Contains("secret"));

    links->Activate("puzzlegame://shop");
    links->Activate("puzzlegame://user:pass@host/daily?x=1");
    runtime.StepFrames(2);
    EXPECT_EQ(urls, (std::vector<std::string>{"puzzlegame://shop", "puzzlegame://user:pass@host/daily?x=1"}));
    EXPECT_TRUE(runtime.Log().Contains("orvLog OnDeepLinkActivated: puzzlegame://host/daily"));
    EXPECT_FALSE(runtime.Log().Contains("pass"));
}

TEST_F(DeepLinkServiceTests, ANormalLaunchReportsNothing) {
    Start();
    runtime.StepFrames(3);
    EXPECT_TRUE(urls.empty());
    EXPECT_FALSE(runtime.Log().Contains("OnDeepLinkActivated"));
}

} // namespace
} // namespace game_template
