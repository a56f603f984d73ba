// The daily reward popup on the real screen manager, with its shipped view template, the
// template's controllers and the shipped daily reward table (7 days; day 3 spoils its outfit,
// day 7 shows a pack picture).
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/TypeRegistry.h"
#include "services/ads/config/AdServicesConfig.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/controllers/QentroDailyRewardController.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/data/QentroDailyRewardData.h"
#include "template/data/QentroItemData.h"
#include "template/tables/QentroDailyRewardBlueprint.h"
#include "template/userdata/UserDataManager.h"
#include "template_screens/dailyreward/QentroDailyRewardItemPresenter.h"
#include "template_screens/dailyreward/QentroDailyRewardPackPresenter.h"
#include "template_screens/dailyreward/QentroDailyRewardPopupPresenter.h"
#include "testkit/TemplateSceneFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace template_screens {
namespace {

using game_template::PreReceiveDailyRewardStrategy;
using S = game_template::RewardStatus;

// Each test sets statuses and strategy on objects resolved from the running container, opens the
// popup through the real manager, then reads both the stored state and the cell views. Settings
// are written before OpenPopup, so the popup is built from them. Status takes a day number from 1,
// while GetPresenterAtIndex counts from 0: day 3 is index 2.
class DailyRewardPopupTests : public testkit::TemplateSceneFixture {
protected:
    // Start comes first because Get resolves from what it sets up. The profile load must then
    // finish before a test body runs, since Coins, Owns and the payouts work on its item records.
    void SetUp() override {
        Start();
        // The player's profile, whose item records the rewards change.
        auto load = Get<game_template::UserDataManager>()->LoadUserData();
        ASSERT_TRUE(runtime.RunUntil([&] { return load.IsCompleted(); }));
        load.GetResult();
    }

    // Replaces the whole list, one entry per day with day 1 first, so {U, L, L, L, L, L, L} leaves
    // just day 1 ready to claim.
    void SetStatuses(std::vector<S> statuses) { Get<game_template::QentroDailyRewardData>()->RewardStatus = std::move(statuses); }
    void SetStrategy(PreReceiveDailyRewardStrategy strategy) {
        Get<game_template::GameFeaturesSetting>()->dailyRewardConfig.preReceiveDailyRewardStrategy = strategy;
    }
    // The popup made (its view too) but not opened.
    std::shared_ptr<QentroDailyRewardPopupPresenter> Make() {
        // GetScreen gives the presenter with its view but leaves it unopened, so a test can change
        // the layout before the packs are filled.
        auto get = manager->GetScreen<QentroDailyRewardPopupPresenter>();
        EXPECT_TRUE(runtime.RunUntil([&] { return get.IsCompleted(); }));
        return get.GetResult();
    }
    // Opens it as the daily reward service does, and lets the packs fill.
    std::shared_ptr<QentroDailyRewardPopupPresenter> OpenPopup() {
        auto open = manager->OpenScreen<QentroDailyRewardPopupPresenter>(std::make_shared<QentroDailyRewardPopupModel>());
        EXPECT_TRUE(runtime.RunUntil([&] { return open.IsCompleted(); }));
        auto popup = open.GetResult();
        runtime.StepFrames(3);
        return popup;
    }
    static QentroDailyRewardPopupView& ViewOf(QentroDailyRewardPopupPresenter& popup) {
        return *popup.CurrentTransform()->GetSceneObject()->GetComponent<QentroDailyRewardPopupView>();
    }
    static QentroDailyRewardPackAdapter& Packs(QentroDailyRewardPopupPresenter& popup) {
        return *ViewOf(popup).dailyRewardPackAdapter.Get();
    }
    // An empty reference counts as not active, and so does an object under an inactive parent.
    // EXPECT_FALSE(Active(x)) therefore passes for a missing reference too; it doesn't prove that
    // the object exists.
    static bool Active(const engine::Ref<engine::SceneObject>& object) {
        return object && object.TryGet()->ActiveInHierarchy();
    }
    // The same check for a component reference, made on its scene object. For a Ref to SceneObject
    // both overloads match equally well, and the language prefers the non-template one above.
    template <class T>
    static bool Active(const engine::Ref<T>& component) {
        T* live = component.TryGet();
        return live != nullptr && live->GetSceneObject()->ActiveInHierarchy();
    }
    // Tests compare against a value taken before the claim, so the profile's starting balance
    // doesn't matter.
    int Coins() { return Get<game_template::QentroInventoryDataController>()->GetCurrencyValue("Coin"); }
    bool Owns(const std::string& item) {
        std::shared_ptr<game_template::QentroItemData> record;
        // The lookup runs first and stops the expression when it fails, so record is not
        // dereferenced while null. A record with another status counts as not owned.
        return Get<game_template::QentroInventoryDataController>()->TryGetItemData(item, record) &&
               record->CurrentStatus == game_template::QentroItemData::Status::Owned;
    }
    S Status(int day) { return Get<game_template::QentroDailyRewardController>()->GetDateRewardStatus(day); }
};

// Short names keep a week of statuses readable as one row.
constexpr S L = S::Locked;
constexpr S U = S::Unlocked;

TEST_F(DailyRewardPopupTests, ClaimingTheUnlockedDayPaysItRedrawsItAndClosesTheStrategyNonePopup) {
    SetStrategy(PreReceiveDailyRewardStrategy::None);
    SetStatuses({U, L, L, L, L, L, L});
    auto popup = OpenPopup();
    QentroDailyRewardPopupView& view = ViewOf(*popup);
    // An assertion, not an expectation: the lines below dereference presenters by index and can't
    // go on without them.
    ASSERT_EQ(Packs(*popup).GetPresenters().size(), 7u) << "every day is in view";
    EXPECT_TRUE(Active(view.btnClaim));
    EXPECT_FALSE(Active(view.btnClose));
    QentroDailyRewardPackView& today = *Packs(*popup).GetPresenterAtIndex(0)->View();
    EXPECT_EQ(today.txtDayLabel.Get()->GetText(), "TODAY");
    // Compared with the view's own sprite field, so the test holds whichever picture the template
    // assigns.
    EXPECT_EQ(today.imgBackground.Get()->SpriteKey(), today.sprBgCurrentDay.key);
    QentroDailyRewardPackView& day3 = *Packs(*popup).GetPresenterAtIndex(2)->View();
    EXPECT_EQ(day3.txtDayLabel.Get()->GetText(), "DAY 3");
    EXPECT_EQ(day3.imgBackground.Get()->SpriteKey(), day3.sprBgNormal.key);
    EXPECT_FALSE(Active(today.objClaimByAds));

    const int coins = Coins();
    view.btnClaim.Get()->Press();
    runtime.StepFrames(2);
    EXPECT_EQ(Status(1), S::Claimed);
    EXPECT_EQ(Status(2), S::Locked);
    // Day 1 pays 50 coins. Checking the difference also catches a claim that pays twice.
    EXPECT_EQ(Coins(), coins + 50);
    EXPECT_FALSE(Active(view.btnClaim));
    EXPECT_TRUE(Active(view.btnClose));
    // The cell is looked up again by index instead of through the reference taken before the
    // claim, so the check holds even if the redraw replaced the presenter.
    EXPECT_TRUE(Active(Packs(*popup).GetPresenterAtIndex(0)->View()->objClaimed)) << "redrawn as claimed";
    EXPECT_TRUE(popup->IsAutoClosePending());
    // The popup is still open about one second after the claim and closed about two seconds after
    // it, which brackets the delay without fixing its exact length.
    runtime.RunFor(1.0f);
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
    runtime.RunFor(1.0f);
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Closed);
}

TEST_F(DailyRewardPopupTests, ALockedDayShowsOnlyItsSpoilerRewardAndAnAllHiddenDayIsCovered) {
    SetStatuses({U, L, L, L, L, L, L});
    auto popup = OpenPopup();
    runtime.StepFrames(2);
    // Day 3: coins behind a lock, the spoiled outfit shown; no cover.
    auto day3 = Packs(*popup).GetPresenterAtIndex(2);
    QentroDailyRewardItemAdapter& rewards = *day3->View()->dailyRewardItemAdapter.Get();
    // Both rewards must have models before they are taken by index; the coin is at 0 and the
    // outfit at 1.
    ASSERT_EQ(rewards.Models().Count(), 2);
    auto coin = rewards.GetPresenterAtIndex(0);
    auto outfit = rewards.GetPresenterAtIndex(1);
    // Confirms which reward sits at index 1, so a reordered table fails here and not in the
    // visibility checks below.
    ASSERT_EQ(outfit->Model.RewardRecord.RewardId, "outfit_sport");
    EXPECT_FALSE(Active(coin->View()->objReward));
    EXPECT_TRUE(Active(coin->View()->objLock));
    EXPECT_TRUE(Active(outfit->View()->objReward));
    EXPECT_FALSE(Active(outfit->View()->objLock));
    EXPECT_FALSE(Active(outfit->View()->txtValue)) << "the outfit shows no amount";
    EXPECT_FALSE(Active(day3->View()->coverImg));
    // Day 4 hides all it has: covered.
    EXPECT_TRUE(Active(Packs(*popup).GetPresenterAtIndex(3)->View()->coverImg));
    // Day 1 is unlocked: its coins show with their amount.
    auto day1 = Packs(*popup).GetPresenterAtIndex(0)->View()->dailyRewardItemAdapter.Get()->GetPresenterAtIndex(0);
    EXPECT_TRUE(Active(day1->View()->objReward));
    EXPECT_EQ(day1->View()->txtValue.Get()->GetText(), "50");
    // Day 7 has a pack picture: no reward cells; the picture comes after the check mark's second.
    auto day7 = Packs(*popup).GetPresenterAtIndex(6);
    EXPECT_EQ(day7->View()->dailyRewardItemAdapter.Get()->Models().Count(), 0);
    EXPECT_FALSE(Active(day7->View()->packImg));
    // Slightly more than the one-second wait, so the picture's turn has surely come.
    runtime.RunFor(1.1f);
    EXPECT_TRUE(Active(day7->View()->packImg));
    EXPECT_EQ(day7->View()->packImg.Get()->SpriteKey(), "Sprites/Icons/box");
}

TEST_F(DailyRewardPopupTests, WhatAnOlderBindingOfACellStartedWritesNothingOnceTheCellIsBoundAgain) {
    SetStatuses({U, L, L, L, L, L, L});
    auto popup = OpenPopup();
    auto cell = Packs(*popup).GetPresenterAtIndex(6);
    // Keeps the model itself, so the cell can be bound to it again by hand and the start of its
    // one-second wait is known.
    const auto day7 = cell->Model;
    cell->BindData(day7); // day 7, locked: its picture waits a second
    // Half of the wait has passed, so the first binding still has its picture pending when the
    // cell is bound to day 1.
    runtime.RunFor(0.5f);
    // The cell now shows claimed day 1, which has no picture.
    auto day1 = popup->ListRewardModel().front();
    day1->RewardStatus = S::Claimed;
    cell->BindData(day1);
    EXPECT_FALSE(Active(cell->View()->packImg));
    // This reaches about 1.5 s after the day 7 binding, past the point at which its picture would
    // have appeared.
    runtime.RunFor(1.0f);
    EXPECT_FALSE(Active(cell->View()->packImg)) << "the older binding's load wrote nothing";
    EXPECT_EQ(cell->View()->txtDayLabel.Get()->GetText(), "TODAY");
}

TEST_F(DailyRewardPopupTests, ADayWhoseCellIsNotBoundIsPaidWithoutAFlight) {
    // The popup is made first because the pack list has to be shortened before opening fills it.
    auto popup = Make();
    // Only the first row of packs is in view.
    auto* packs = Packs(*popup).GetSceneObject()->GetComponent<engine::RectTransform>();
    // The width stays as it was, so the number of packs in a row doesn't change; only the height
    // limits how many rows are in view.
    packs->SetSizeDelta({packs->SizeDelta().x, 280.0f});
    SetStatuses({U, L, L, L, L, L, U});
    // The result is dropped: the test goes on with the presenter from Make, relying on the manager
    // to open that same one.
    OpenPopup();
    // The premise of the test: day 7 has no presenter, so its claim has no cell to start from. The
    // Try form is used because null is the expected answer.
    ASSERT_EQ(Packs(*popup).TryGetPresenterAtIndex(6), nullptr);
    const int coins = Coins();
    ViewOf(*popup).btnClaim.Get()->Press();
    runtime.StepFrames(2);
    EXPECT_EQ(Status(1), S::Claimed);
    EXPECT_EQ(Status(7), S::Claimed);
    // One press claims both unlocked days: 50 for day 1 and 500 for day 7, whose outcome also
    // includes the background checked below.
    EXPECT_EQ(Coins(), coins + 50 + 500);
    EXPECT_TRUE(Owns("bg_city"));
}

TEST_F(DailyRewardPopupTests, AnEmptyTableIsLoggedAndThePopupStillCloses) {
    // Cleared before opening, so the popup finds no rows when it builds its list.
    Get<game_template::QentroDailyRewardBlueprint>()->Clear();
    auto popup = OpenPopup();
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Error, "the daily-reward table has no rows"));
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
    EXPECT_TRUE(Packs(*popup).GetPresenters().empty());
    QentroDailyRewardPopupView& view = ViewOf(*popup);
    EXPECT_FALSE(Active(view.btnClaim));
    // With no day to claim, the close button is the way out, so the test stops here if it isn't
    // shown.
    ASSERT_TRUE(Active(view.btnClose));
    view.btnClose.Get()->Press();
    runtime.StepFrames(3);
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Closed);
    EXPECT_FALSE(Active(view.btnClose)) << "the close button hides itself";
}

TEST_F(DailyRewardPopupTests, AnUnknownPreReceiveStrategyIsLoggedAndOffersNoEarlyClaim) {
    // The cast makes a value that matches no named strategy, as a bad setting could.
    SetStrategy(static_cast<PreReceiveDailyRewardStrategy>(7));
    SetStatuses({U, L, L, L, L, L, L});
    auto popup = OpenPopup();
    EXPECT_TRUE(runtime.Log().Contains(engine::LogSeverity::Error, "preReceiveDailyRewardStrategy"));
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
    for (const auto& model : popup->ListRewardModel()) EXPECT_FALSE(model->IsGetWithAds);
    // The ordinary claim must still work; only the early claim is withheld.
    ViewOf(*popup).btnClaim.Get()->Press();
    runtime.StepFrames(2);
    EXPECT_EQ(Status(1), S::Claimed);
    EXPECT_FALSE(popup->IsAutoClosePending()) << "only strategy None closes by itself";
}

TEST_F(DailyRewardPopupTests, StrategyNextDayMarksTheFirstLockedDayAndKeepsThePopupOpen) {
    SetStrategy(PreReceiveDailyRewardStrategy::NextDay);
    SetStatuses({U, L, L, L, L, L, L});
    auto popup = OpenPopup();
    EXPECT_TRUE(Active(Packs(*popup).GetPresenterAtIndex(1)->View()->objClaimByAds));
    EXPECT_FALSE(Active(Packs(*popup).GetPresenterAtIndex(2)->View()->objClaimByAds));
    ViewOf(*popup).btnClaim.Get()->Press();
    runtime.StepFrames(2);
    // By this time the popup with strategy None has closed in the first test; here it must stay
    // open so that the marked day can still be claimed.
    runtime.RunFor(2.0f);
    EXPECT_EQ(popup->GetScreenStatus(), screens::ScreenStatus::Opened);
    EXPECT_TRUE(Active(Packs(*popup).GetPresenterAtIndex(1)->View()->objClaimByAds));
}

TEST_F(DailyRewardPopupTests, ATapOnTheMarkedDayClaimsItAfterItsRewardedAdAndMarksTheNext) {
    SetStrategy(PreReceiveDailyRewardStrategy::NextDay);
    // Day 1 is already claimed, so day 2 is the first locked day and carries the mark.
    SetStatuses({S::Claimed, L, L, L, L, L, L});
    auto popup = OpenPopup();
    auto day2 = Packs(*popup).GetPresenterAtIndex(1);
    ASSERT_TRUE(Active(day2->View()->objClaimByAds));
    // No ad plays for an ad-free placement: the reward comes at once.
    Get<services::AdServicesConfig>()->RewardedAdFreePlacements = {"DailyReward"};
    const int coins = Coins();
    // The ad-free placement was set after the popup opened, so this tap must see the current
    // setting.
    day2->View()->btnClaim.Get()->Press();
    runtime.StepFrames(2);
    EXPECT_EQ(Status(2), S::Claimed);
    EXPECT_EQ(Coins(), coins + 100);
    EXPECT_FALSE(Active(Packs(*popup).GetPresenterAtIndex(1)->View()->objClaimByAds));
    // The mark moves from day 2 to day 3, the new first locked day.
    EXPECT_TRUE(Active(Packs(*popup).GetPresenterAtIndex(2)->View()->objClaimByAds));
    // A locked day without the mark, and a claimed one, do nothing.
    Packs(*popup).GetPresenterAtIndex(4)->View()->btnClaim.Get()->Press();
    // Day 5 is tapped as the unmarked day because day 3 now has the mark and would be claimed. Day
    // 1 stands for the claimed ones, and the unchanged total shows that neither tap paid.
    Packs(*popup).GetPresenterAtIndex(0)->View()->btnClaim.Get()->Press();
    runtime.StepFrames(2);
    EXPECT_EQ(Status(5), S::Locked);
    EXPECT_EQ(Coins(), coins + 100);
}

// A game's own claim animations.
class GameClaimAnimations : public DailyRewardAnimationHelper {};

// Has no SetUp of its own, unlike the popup fixture, so a test can register types before it calls
// Start.
class DailyRewardInstallerTests : public testkit::TemplateSceneFixture {};

TEST_F(DailyRewardInstallerTests, AGameSubclassOfAHelperTakesItsPlaceAndTheOthersAreTheTemplates) {
    // The declared base is what links the subclass to the helper it replaces. Registration and the
    // injectable entry both come before Start, so they are in place when the container is built.
    engine::TypeRegistry::Global()
        .Module("template-screens-tests")
        .Class<GameClaimAnimations>("GameClaimAnimations", "Tests.GameClaimAnimations")
        .Base<DailyRewardAnimationHelper>();
    engine::di::Injectable<GameClaimAnimations>();
    Start();
    // The request is for the base type; the cast gives null if the template's own helper was
    // resolved instead.
    EXPECT_NE(std::dynamic_pointer_cast<GameClaimAnimations>(Get<DailyRewardAnimationHelper>()), nullptr);
    // Two requests must give the same object, so users of the helper share one instance.
    EXPECT_EQ(Get<DailyRewardAnimationHelper>(), Get<DailyRewardAnimationHelper>());
    // Reads the type of the live object, not of the pointer, so a subclass put in place by mistake
    // would show its own name.
    EXPECT_EQ(engine::TypeKey::OfInstance(*Get<QentroDailyRewardPackViewHelper>()).Name(), "QentroDailyRewardPackViewHelper");
    EXPECT_EQ(engine::TypeKey::OfInstance(*Get<QentroDailyRewardItemViewHelper>()).Name(), "QentroDailyRewardItemViewHelper");
}

} // namespace
} // namespace template_screens
