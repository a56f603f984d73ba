// The connect-error popup on the real screen manager with its shipped view template: the
// reconnect check reads the cached connectivity flag once a second of real time.
#include "template_screens/connecterror/QentroConnectErrorPresenter.h"

#include "engine/runtime/Time.h"
#include "template/connectivity/IInternetService.h"
#include "template/connectivity/QentroConnectErrorModel.h"
#include "template_screens/tests/PopupsFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace template_screens {
namespace {

// The connectivity flag as the test sets it, with the real time of every read.
class Connection final : public game_template::IInternetService {
public:
    bool IsInternetAvailable() const override {
        reads.push_back(engine::Time::RealtimeSinceStartup());
        return online;
    }
    bool IsDifferentDay(engine::DateTime, engine::DateTime) const override { return false; }

    bool online = false;
    mutable std::vector<float> reads;
};

class ConnectErrorPopupTests : public testing::PopupsFixture {
protected:
    void SetUp() override {
        StartPopups([this](engine::di::ContainerBuilder& builder) {
            builder.RegisterInstance<game_template::IInternetService>(connection);
        });
        popup = OpenWith<QentroConnectErrorPresenter>(
            std::make_shared<game_template::QentroConnectErrorModel>([this] { ++successes; }));
        view = popup->GetView();
    }
    void TearDown() override { runtime.SetTimeScale(1.0f); }

    bool Connecting() const {
        return view->ConnectingImage.Get()->GetSceneObject()->ActiveSelf() &&
               !view->ConnectErrorImage.Get()->GetSceneObject()->ActiveSelf();
    }
    void ExpectErrorLook() const {
        EXPECT_FALSE(Connecting());
        EXPECT_TRUE(view->ConnectErrorImage.Get()->GetSceneObject()->ActiveSelf());
        EXPECT_EQ(view->Message.Get()->GetText(),
                  "Your connection has been lost!\nCheck your internet connection and try again");
        EXPECT_EQ(view->ButtonText.Get()->GetText(), "Reconnect");
        EXPECT_TRUE(view->Reconnect.Get()->Interactable());
    }
    // A tap on reconnect; the real time it was made at.
    float TapReconnect() {
        connection->reads.clear();
        Tap(*view->Reconnect.Get());
        return engine::Time::RealtimeSinceStartup();
    }

    std::shared_ptr<Connection> connection = std::make_shared<Connection>();
    std::shared_ptr<QentroConnectErrorPresenter> popup;
    QentroConnectErrorPopupView* view = nullptr;
    int successes = 0;
};

TEST_F(ConnectErrorPopupTests, OfflineReadsOnceASecondThenShowsTheErrorLookAgainWhateverTheTimeScale) {
    ASSERT_NE(view, nullptr);
    ExpectErrorLook();
    for (const float timeScale : {1.0f, 0.0f}) {
        SCOPED_TRACE(timeScale);
        runtime.SetTimeScale(timeScale);
        const float tapped = TapReconnect();
        EXPECT_TRUE(Connecting());
        EXPECT_EQ(view->Message.Get()->GetText(), "Trying to reconnect...\nPlease wait...");
        EXPECT_EQ(view->ButtonText.Get()->GetText(), "Reconnecting");
        EXPECT_FALSE(view->Reconnect.Get()->Interactable()) << "one check at a time";
        runtime.RunFor(4.95f - (engine::Time::RealtimeSinceStartup() - tapped));
        EXPECT_TRUE(Connecting());
        runtime.RunFor(0.1f);
        ExpectErrorLook();
        // The tap's own frame comes first; then a read about 0.9, 1.9 ... 4.9 s after it.
        ASSERT_EQ(connection->reads.size(), 5u);
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_NEAR(connection->reads[i] - tapped, 0.9f + static_cast<float>(i), 0.04f) << "read " << i;
        }
        EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
    }
    EXPECT_EQ(successes, 0);
}

TEST_F(ConnectErrorPopupTests, OnlineAgainBetweenReadsRunsTheOpenersActionAtTheNextReadAndCloses) {
    ASSERT_NE(view, nullptr);
    const float tapped = TapReconnect();
    runtime.RunFor(2.5f - (engine::Time::RealtimeSinceStartup() - tapped));
    connection->online = true;
    runtime.RunFor(0.35f);
    EXPECT_EQ(successes, 0) << "read at 1.9 s, the next at 2.9 s";
    EXPECT_TRUE(runtime.RunUntil([&] { return successes == 1; }, 10));
    EXPECT_NEAR(connection->reads.back() - tapped, 2.9f, 0.04f);
    EXPECT_TRUE(runtime.RunUntil([&] { return popup->GetScreenStatus() == screens::ScreenStatus::Closed; }));

    // The manager keeps the presenter and binds it again in the error look.
    auto again = OpenWith<QentroConnectErrorPresenter>(std::make_shared<game_template::QentroConnectErrorModel>(nullptr));
    EXPECT_EQ(again, popup);
    ExpectErrorLook();
    // An opener's model without an action: a success just closes.
    TapReconnect();
    EXPECT_TRUE(runtime.RunUntil([&] { return popup->GetScreenStatus() == screens::ScreenStatus::Closed; }, 200));
    EXPECT_EQ(successes, 1);
}

} // namespace
} // namespace template_screens
