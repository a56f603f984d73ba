// The badge system: its lookup over registered badges, and its checks as the real screen manager
// shows and closes the template's screens. The registrations are a game's (a subclass here).
#include "template_screens/bottombar/QentroBadgeNotifySystem.h"

#include "engine/scene/SceneObject.h"
#include "template_screens/collection/QentroCollectionScreenPresenter.h"
#include "template_screens/home/QentroHomeSimpleScreenPresenter.h"
#include "template_screens/rate/QentroRateGamePopupPresenter.h"
#include "template_screens/tests/PopupsFixture.h"
#include "testkit/LogCapture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace template_screens {
namespace {

struct ScreenA {};
struct ScreenB {};
struct ScreenC {};

// What a game registers, through the system's own tables.
class GameBadges final : public QentroBadgeNotifySystem {
public:
    using QentroBadgeNotifySystem::QentroBadgeNotifySystem;

    void Condition(QentroBadgeNotifyView* view, std::function<bool()> condition) {
        badgeToConditionFunc.Set(view, std::move(condition));
    }
    void LeadsTo(QentroBadgeNotifyView* view, engine::TypeKey screen) { badgeToNextScreenType.Set(view, screen); }
    void ShownOn(engine::TypeKey screen, QentroBadgeNotifyView* view) { screenTypeToBadges[screen].push_back(view); }
    void IdOn(engine::TypeKey screen, std::string id) { screenTypeToBadgeTemp[screen].push_back(std::move(id)); }
    void IdCondition(std::string id, std::function<bool()> condition) {
        badgeToConditionFuncTemp.Set(std::move(id), std::move(condition));
    }
    void ItemCondition(std::string id, std::function<bool()> condition) {
        badgeToAdapterBadgeItem.Set(std::move(id), std::move(condition));
    }
};

class BadgeNotifyTests : public testing::PopupsFixture {
protected:
    void SetUp() override {
        StartPopups();
        badges = std::make_shared<GameBadges>(manager, bus);
    }
    QentroBadgeNotifyView* MakeBadge(const std::string& id) {
        auto* object = engine::SceneObject::Create("Badge " + id);
        auto* view = object->AddComponent<QentroBadgeNotifyView>();
        view->badgeId = id;
        auto* dot = engine::SceneObject::Create("Dot");
        dot->GetTransform()->SetParent(object->GetTransform(), false);
        dot->SetActive(false);
        view->badge = dot;
        return view;
    }
    static bool Dot(const QentroBadgeNotifyView* view) { return view->badge.Get()->ActiveSelf(); }

    std::shared_ptr<GameBadges> badges;
};

TEST_F(BadgeNotifyTests, ABadgeIsLitByItsConditionOrBySomethingLitOnTheScreensItLeadsTo) {
    const auto a = engine::TypeKey::Of<ScreenA>();
    const auto b = engine::TypeKey::Of<ScreenB>();
    const auto c = engine::TypeKey::Of<ScreenC>();
    bool flag = false;
    auto* own = MakeBadge("own");
    badges->Condition(own, [&] { return flag; });
    badges->LeadsTo(own, a); // its own condition decides
    // near -> A, where deep shows; deep -> B, where ids are known; "item" is lit by flag.
    auto* near = MakeBadge("near");
    auto* deep = MakeBadge("deep");
    badges->LeadsTo(near, a);
    badges->ShownOn(a, deep);
    badges->LeadsTo(deep, b);
    badges->IdOn(b, "off");
    badges->IdOn(b, "item");
    badges->IdCondition("off", [] { return false; });
    badges->ItemCondition("item", [&] { return flag; });
    // loop -> C, where back leads to C again.
    auto* loop = MakeBadge("loop");
    auto* back = MakeBadge("back");
    badges->LeadsTo(loop, c);
    badges->ShownOn(c, back);
    badges->LeadsTo(back, c);
    auto* missing = MakeBadge("missing");
    auto* nowhere = MakeBadge("nowhere");
    badges->LeadsTo(nowhere, engine::TypeKey::Of<int>());

    for (const bool lit : {false, true}) {
        SCOPED_TRACE(lit);
        flag = lit;
        EXPECT_EQ(badges->GetBadgeStatusFromBadgeView(*own), lit);
        EXPECT_EQ(badges->GetBadgeStatusFromBadgeView(*near), lit) << "two screens on, by an id";
        EXPECT_EQ(badges->GetBadgeStatusFromBadgeView(*deep), lit);
        EXPECT_EQ(badges->GetBadgeStatusFromBadgeId("item"), lit);
    }
    testkit::LogCapture log;
    EXPECT_FALSE(badges->GetBadgeStatusFromBadgeView(*loop)) << "a cycle is not lit";
    EXPECT_FALSE(badges->GetBadgeStatusFromBadgeView(*missing));
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Warning, "the badge missing has no condition and leads to no screen"));
    EXPECT_FALSE(badges->GetBadgeStatusFromBadgeView(*nowhere));
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Warning, "nothing is registered for the screen"));
    EXPECT_FALSE(badges->GetBadgeStatusFromBadgeId("unknown"));
    EXPECT_TRUE(log.Contains(engine::LogSeverity::Warning, "no condition for the badge id unknown"));
}

TEST_F(BadgeNotifyTests, AScreenShownRefreshesTheBadgeLeadingToItAndItsOwnOnlyWhenTheTopChanged) {
    const auto home = engine::TypeKey::Of<QentroHomeSimpleScreenPresenter>();
    const auto collection = engine::TypeKey::Of<Collection::QentroCollectionScreenPresenter>();
    bool newItems = true;
    int checks = 0;
    // The home screen's shop button leads to the collection, whose tab shows what is new.
    auto* shop = MakeBadge("shop");
    auto* tab = MakeBadge("tab");
    badges->LeadsTo(shop, collection);
    badges->ShownOn(home, shop);
    badges->Condition(tab, [&] {
        ++checks;
        return newItems;
    });
    badges->ShownOn(collection, tab);
    badges->Initialize();

    OpenPopup<QentroHomeSimpleScreenPresenter>();
    EXPECT_TRUE(Dot(shop)) << "lit through the collection's badge";
    EXPECT_EQ(checks, 1);
    auto screen = OpenPopup<Collection::QentroCollectionScreenPresenter>();
    EXPECT_TRUE(Dot(tab));
    EXPECT_EQ(checks, 3) << "the badge that led here, then the screen's own";

    newItems = false;
    // Another signal with the same screen on top checks nothing, unless forced.
    bus->Fire(screens::ScreenShowSignal{screen});
    EXPECT_EQ(checks, 3);
    EXPECT_TRUE(Dot(tab));
    badges->CheckAllBadgeNotifyStatus(true);
    EXPECT_FALSE(Dot(tab));

    // A popup over it, hidden again: the collection is on top anew.
    auto rate = OpenPopup<QentroRateGamePopupPresenter>();
    const int before = checks;
    TapButton(rate->GetView()->laterButton.Get());
    EXPECT_TRUE(runtime.RunUntil([&] { return rate->GetScreenStatus() == screens::ScreenStatus::Closed; }));
    EXPECT_GT(checks, before);
    // A badge view destroyed is left alone; nothing else is shown on or leads to the home screen.
    engine::Object::DestroyImmediate(shop->GetSceneObject());
    const int afterClose = checks;
    OpenPopup<QentroHomeSimpleScreenPresenter>();
    EXPECT_EQ(ActiveScreen(), "QentroHomeSimpleScreenPresenter");
    EXPECT_EQ(checks, afterClose);
}

} // namespace
} // namespace template_screens
