/*
 * Drives the quest popup, the chest row and the notification banner over a real quest manager, and
 * compares what they display with the quests' status. A test loads a table, switches the quest
 * scope on, opens a view and steps frames before reading it, since list contents and item views
 * settle over frames. Popup tests tick before opening; banner tests place the banner before the
 * tick, because it reacts to status changes as they happen. The quest manager is questManager
 * here, as manager is the inherited screen manager.
 */
#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "foundation/di/IDependencyContainer.h"
#include "meta/quest/OpenScreenRedirectTarget.h"
#include "meta/quest/ui/QentroQuestChestView.h"
#include "meta/quest/ui/QentroQuestListView.h"
#include "meta/quest/ui/QentroQuestNotificationView.h"
#include "meta/quest/ui/QentroQuestPopupPresenter.h"
#include "meta/tests/QuestScreenFixture.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/data/QentroGameSessionData.h"
#include "template/utilities/PresenterTypes.h"

#include <gtest/gtest.h>

namespace meta {
namespace {

constexpr const char* Header =
    "Id,Name,Description,Image,Tags,Rewards,StartConditions,ShowConditions,CompleteConditions,ResetConditions,Target\n";

// Fills the eleven columns of Header, using the id as the name too and leaving show, reset and
// target empty. Start and complete land inside quoted cells, so callers pass their JSON with
// doubled quotes. Tags are not quoted, so a comma there would shift the later columns. Row("done",
// "Daily", 10, "", "") begins done,done,,,Daily, and ends with "",,"",, after the reward.
std::string Row(const std::string& id, const std::string& tags, int value, const std::string& start,
                const std::string& complete) {
    return id + "," + id + ",," + "," + tags + ",\"Currency:{\"\"Id\"\":\"\"Coin\"\",\"\"Value\"\":" + std::to_string(value) +
           ",\"\"Image\"\":\"\"Sprites/Icons/coin\"\"}\",\"" + start + "\",,\"" + complete + "\",,\n";
}
// Collect("Coin", 100) gives CollectCurrency:{""CurrencyId"":""Coin"",""Count"":100}, which is
// valid only inside a quoted cell such as Row makes.
std::string Collect(const std::string& currency, int count) {
    return "CollectCurrency:{\"\"CurrencyId\"\":\"\"" + currency + "\"\",\"\"Count\"\":" + std::to_string(count) + "}";
}

class QuestScreenTests : public testing::QuestScreenFixture {
protected:
    // The extra tick takes quests without complete conditions to 7 before any view opens.
    void SwitchOn() {
        questManager = SwitchQuestsOn();
        questManager->Tick();
    }
    std::shared_ptr<QentroQuestPopupPresenter> OpenPopup() {
        auto popup = Open<QentroQuestPopupPresenter>();
        runtime.StepFrames(3);
        return popup;
    }
    // The reference lives only as long as the popup's scene object, so keep the popup open while
    // using it.
    static QentroQuestPopupView& ViewOf(const std::shared_ptr<QentroQuestPopupPresenter>& popup) {
        return *popup->CurrentTransform()->GetSceneObject()->GetComponent<QentroQuestPopupView>();
    }
    // Reads the adapter's models, not the item views, so the result does not depend on which rows
    // are on screen.
    static std::vector<std::string> Listed(QentroQuestPopupView& view) {
        std::vector<std::string> ids;
        const auto& models = view.ListView->listItemAdapter->Models();
        for (int i = 0; i < models.Count(); ++i) ids.push_back(models[i].Quest->Record.Id);
        return ids;
    }
    int Coins() { return Get<game_template::QentroInventoryDataController>()->GetCurrencyValue("Coin"); }

    std::shared_ptr<QentroQuestManager> questManager;
};

TEST_F(QuestScreenTests, TheListShowsTheTabsShownQuestsWaitingOnesFirst) {
    StartWithTable();
    SwitchOn();
    auto popup = OpenPopup();
    auto& view = ViewOf(popup);
    EXPECT_EQ(popup->CurrentTag(), "Daily");
    // Daily and not Chest: free and timed wait (7), coins and ads run (3); counted is a chest.
    EXPECT_EQ(Listed(view), (std::vector<std::string>{"free", "timed", "coins", "ads"}));
    EXPECT_TRUE(view.TabButtons[0]->activeObjects[0]->ActiveSelf());
    EXPECT_FALSE(view.TabButtons[1]->activeObjects[0]->ActiveSelf());

    popup->SetTag("Chest");
    runtime.StepFrames(2);
    EXPECT_TRUE(Listed(view).empty());
    EXPECT_TRUE(view.ChestView->GetSceneObject()->ActiveSelf());
    // A quest that is shown but not started still gets its chest.
    EXPECT_EQ(view.ChestView->itemViewContainer->ChildCount(), 2); // level (2, not Started) and counted
    popup->SetTag("Weekly");
    // Checked without stepping a frame: SetTag itself hides the chest view.
    EXPECT_FALSE(view.ChestView->GetSceneObject()->ActiveSelf());
}

TEST_F(QuestScreenTests, AShownQuestNotStartedShowsNothingCountedYet) {
    // The level condition is unmet, so the quest stays at Shown and its coin condition has not
    // begun counting.
    StartWithTable(std::string(Header) + Row("later", "Daily", 5, "ReachLevel:{\"\"Level\"\":5}", Collect("Coin", 100)));
    SwitchOn();
    ASSERT_EQ(questManager->GetController("later")->Progress->Status, QuestStatus::Shown);
    auto popup = OpenPopup();
    auto item = ViewOf(popup).ListView->listItemAdapter->TryGetPresenterAtIndex(0);
    ASSERT_NE(item, nullptr);
    // The total comes from the condition even though nothing is being counted yet.
    EXPECT_EQ(item->View()->TxtProgress->GetText(), "0/100");
    EXPECT_EQ(item->View()->SldProgress->Value(), 0.0f);
    EXPECT_EQ(item->View()->TxtName->GetText(), "later");
    EXPECT_EQ(item->View()->TxtReward->GetText(), "5");
}

TEST_F(QuestScreenTests, ClaimAllPaysOnlyTheCompletedQuest) {
    // The rewards 10, 20 and 40 have a different sum for every combination, so a wrong payment
    // would show in the balance. The targets of 1000 and 2000 are far above the 10 coins paid, so
    // the claim cannot complete the other two.
    StartWithTable(std::string(Header) + Row("done", "Daily", 10, "", "") + Row("half", "Daily", 20, "", Collect("Coin", 1000)) +
                   Row("none", "Daily", 40, "", Collect("Coin", 2000)));
    SwitchOn();
    const int coins = Coins();
    auto popup = OpenPopup();
    popup->ClaimAll();
    runtime.StepFrames(3);
    EXPECT_EQ(Coins(), coins + 10);
    EXPECT_EQ(questManager->GetController("done")->Progress->Status, QuestStatus::All);
    EXPECT_EQ(questManager->GetController("half")->Progress->Status, QuestStatus::NotCompleted);
    // After the refresh the in-progress rows show their true state again.
    auto& view = ViewOf(popup);
    // Collected quests sink below the running ones; with the order 7 before 3 seen above, the list
    // runs 7, 3, 15.
    EXPECT_EQ(Listed(view), (std::vector<std::string>{"half", "none", "done"}));
    auto half = view.ListView->listItemAdapter->TryGetPresenterAtIndex(0);
    ASSERT_NE(half, nullptr);
    // Row 0 belonged to "done" before the claim, so a collected mark left over from it would show
    // up here.
    EXPECT_FALSE(half->View()->CollectedObjects[0]->ActiveSelf());
    EXPECT_TRUE(half->View()->NormalObjects[0]->ActiveSelf());
}

TEST_F(QuestScreenTests, TheChestSliderFollowsTheLastChestQuest) {
    StartWithTable(std::string(Header) + Row("a", "Chest", 1, "", "ReachLevel:{\"\"Level\"\":1}") +
                   Row("b", "Chest", 2, "", "WatchAdCount:{\"\"Count\"\":5}") + Row("c", "Chest", 3, "", Collect("Coin", 100)));
    SwitchOn();
    // Added after the quests are switched on, so that "c" is already counting: 50 of 100.
    Get<game_template::QentroInventoryDataController>()->AddCurrency(50, "Coin").GetResult();
    questManager->Tick();
    ASSERT_EQ(questManager->GetController("a")->Progress->Status, QuestStatus::NotCollected);
    auto popup = OpenPopup();
    popup->SetTag("Chest");
    auto& chest = *ViewOf(popup).ChestView;
    // The three quests stand at complete, 0 of 5 and 50 of 100, so 0.5 can only come from "c", the
    // last row.
    EXPECT_FLOAT_EQ(chest.sld->Value(), 0.5f);

    // The chests by status: 7 shakes and takes a tap, 3 neither, 15 is ticked.
    auto* container = chest.itemViewContainer.TryGet();
    std::vector<QentroQuestChestItemView*> items;
    for (int i = 0; i < container->ChildCount(); ++i) {
        auto* item = container->GetChild(i)->GetSceneObject()->GetComponent<QentroQuestChestItemView>();
        // The container may also hold inactive children, which are skipped so that the indexes
        // match rows a, b and c.
        if (item->GetSceneObject()->ActiveSelf()) items.push_back(item);
    }
    ASSERT_EQ(items.size(), 3u) << container->ChildCount();
    EXPECT_TRUE(items[0]->btn->Interactable());
    EXPECT_TRUE(items[0]->animShake->Enabled());
    EXPECT_FALSE(items[1]->btn->Interactable());
    EXPECT_FALSE(items[1]->animShake->Enabled());
    const int coins = Coins();
    items[0]->OnClick();
    runtime.StepFrames(2);
    EXPECT_EQ(Coins(), coins + 1);
    EXPECT_TRUE(items[0]->tick->ActiveSelf());
    EXPECT_FALSE(items[0]->btn->Interactable());
}

TEST_F(QuestScreenTests, AnOpenScreenTargetOpensThePresenterItNames) {
    StartWithTable();
    auto target = std::make_shared<OpenScreenRedirectTarget>();
    target->PresenterName = "QentroSettingPopupPresenter";
    OpenScreenRedirectTarget::Handler handler(target, manager);
    auto open = handler.Handle();
    // Opening a screen takes time, so the runtime is driven until the task ends; GetResult then
    // raises any failure.
    ASSERT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
    open.GetResult();
    EXPECT_EQ(game_template::PresenterTypes::NameOf(*manager->CurrentActiveScreen().Value()), "QentroSettingPopupPresenter");

    // The handler shares the target object and reads the name on each Handle, so changing it here
    // affects the next call.
    target->PresenterName = "NoSuchPresenter";
    auto missing = handler.Handle();
    // An unknown name does not throw from Handle. The task is finished at once and holds the
    // exception until GetResult.
    ASSERT_TRUE(missing.IsCompleted());
    EXPECT_THROW(missing.GetResult(), engine::InvalidOperationException);
}

// Deriving from a fixture inherits its helpers, not its tests, so the popup tests do not run again
// here.
class QuestBannerTests : public QuestScreenTests {
protected:
    // Call after the quest scope is on: the banner is instantiated through the current scene's
    // container, and SwitchQuestsOn replaces that scene. The step lets the banner start listening.
    QentroQuestNotificationView* PlaceBanner() {
        prototype = engine::content::LoadDocument("QentroQuestNotificationView");
        auto container = scene->Container()->Resolve<foundation::IDependencyContainer>();
        auto* banner = container->InstantiatePrefab(*prototype.Root());
        runtime.Step();
        return banner->GetComponent<QentroQuestNotificationView>();
    }
    // A member, so the loaded document outlives PlaceBanner.
    engine::content::Prototype prototype;
};

TEST_F(QuestBannerTests, AQuestShownAndCompletedInOneTickQueuesTwoBanners) {
    // Met half a minute after the start, when the banner listens.
    const std::string soon = "AfterTime:{\"\"Begin\"\":\"\"2025-01-15T12:00:30Z\"\"}";
    StartWithTable(std::string(Header) + Row("quick", "Daily", 7, soon, soon) + Row("box", "Chest", 7, soon, ""));
    // SwitchOn is avoided because its tick would come before the banner exists.
    questManager = SwitchQuestsOn();
    auto* banner = PlaceBanner();
    runtime.SetUtcNow(engine::DateTime(2025, 1, 15, 12, 1, 0, engine::DateTimeKind::Utc).ToTimePoint());
    questManager->Tick();
    EXPECT_TRUE(banner->IsShowing());
    EXPECT_EQ(banner->PendingCount(), 1u); // 3 shows, 7 waits; the chest quest never shows
    // 5.1 seconds outlasts one banner but not two, so the second is now up and the queue is empty.
    runtime.RunFor(5.1f);
    EXPECT_TRUE(banner->IsShowing()) << banner->PendingCount();
    EXPECT_EQ(banner->PendingCount(), 0u);
    EXPECT_EQ(banner->txtName->GetText(), "quick");
    runtime.RunFor(5.1f);
    EXPECT_FALSE(banner->IsShowing());
}

TEST_F(QuestBannerTests, NoBannerBeforeTheSessionThreshold) {
    // at("12:00:30") yields an AfterTime condition for that UTC time on the fixture's day, with
    // quotes doubled for Row.
    const auto at = [](const char* time) {
        return std::string("AfterTime:{\"\"Begin\"\":\"\"2025-01-15T") + time + "Z\"\"}";
    };
    StartWithTable(std::string(Header) + Row("first", "Daily", 7, at("12:00:30"), at("12:00:30")) +
                   Row("second", "Daily", 7, at("12:02:00"), at("12:02:00")));
    Get<game_template::GameFeaturesSetting>()->questSystemConfig.showNotificationAfterSession = 3;
    Get<game_template::QentroGameSessionData>()->OpenTime = 2;
    questManager = SwitchQuestsOn();
    auto* banner = PlaceBanner();
    runtime.SetUtcNow(engine::DateTime(2025, 1, 15, 12, 1, 0, engine::DateTimeKind::Utc).ToTimePoint());
    questManager->Tick();
    EXPECT_FALSE(banner->IsShowing());
    // The threshold is inclusive, 3 of 3 being enough, and the session count is looked at when a
    // status changes, not when the banner is placed.
    Get<game_template::QentroGameSessionData>()->OpenTime = 3;
    runtime.SetUtcNow(engine::DateTime(2025, 1, 15, 12, 3, 0, engine::DateTimeKind::Utc).ToTimePoint());
    questManager->Tick();
    EXPECT_TRUE(banner->IsShowing());
    // Seeing "second" first proves that the changes of "first" were dropped below the threshold,
    // not queued for later.
    EXPECT_EQ(banner->txtName->GetText(), "second");
}

} // namespace
} // namespace meta
