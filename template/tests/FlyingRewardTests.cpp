/*
 * Checks the icons that fly from a reward to a currency counter: how many fly, when they land,
 * where they land, and what is heard on the way. A flight loads its icon template, scatters the
 * icons around the start, sends them off a short delay apart and returns them to a pool. Its task
 * ends with the first landing, while the callback runs at each landing. The tests step the runtime
 * by hand and find the icons by their sprite, so they must wait for the template to load before
 * counting.
 */
#include "engine/audio/AudioSystem.h"
#include "engine/audio/AudioVoice.h"
#include "engine/core/Random.h"
#include "engine/math/Vector2.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "foundation/signals/SignalBus.h"
#include "template/animation/QentroFlyingAnimationController.h"
#include "template/animation/QentroFlyingAnimationView.h"
#include "template/controllers/QentroInventoryDataController.h"
#include "template/signals/OnFinishCurrencyAnimationSignal.h"
#include "template/signals/OnUpdateCurrencySignal.h"
#include "testkit/TemplateSceneFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace game_template {
namespace {

// A currency counter as the template screens make it: a flying target named by its currency.
class TestCounterView : public QentroFlyingAnimationView {
public:
    std::string currencyId;
    std::string CurrencyKey() const override { return currencyId; }
};

class FlyingRewardTests : public testkit::TemplateSceneFixture {
protected:
    // The shared random generator is seeded again for each test, so icon counts and scatter do not
    // depend on which tests ran before.
    void SetUp() override {
        engine::Random::ResetShared(7);
        Start();
        flying = Get<QentroFlyingAnimationController>();
        start = MakeRect("Reward", {-300.0f, -500.0f}, {200.0f, 120.0f});
    }

    engine::RectTransform* MakeRect(const std::string& name, engine::Vector2 position, engine::Vector2 size) {
        engine::SceneObject* object = engine::SceneObject::Create(name, canvas->GetSceneObject());
        auto* rect = object->AddComponent<engine::RectTransform>();
        rect->SetSizeDelta(size);
        rect->SetAnchoredPosition(position);
        return rect;
    }
    // The currency is assigned after AddComponent, so CurrencyKey() returns an empty string until
    // this function is done.
    TestCounterView* MakeCounter(const std::string& currency, engine::Vector2 position) {
        auto* counter = MakeRect(currency + "Counter", position, {300.0f, 100.0f})
                            ->GetSceneObject()
                            ->AddComponent<TestCounterView>();
        counter->currencyId = currency;
        return counter;
    }
    // The icons in the air: active objects under the overlay root showing the icon's sprite.
    std::vector<engine::SceneObject*> Icons(const std::string& sprite = "Sprites/Icons/coin") const {
        // Passing false skips inactive objects. A recycled icon is inactive, so an empty result
        // means that no icon is in the air.
        std::vector<engine::SceneObject*> icons;
        for (auto* image : canvas->GetComponentsInChildren<engine::ui::Image>(false)) {
            if (image->SpriteKey() == sprite) icons.push_back(image->GetSceneObject());
        }
        return icons;
    }
    static float Distance(const engine::Vector3& a, const engine::Vector3& b) { return (a - b).Magnitude(); }

    int SoundsStarted(const std::string& clip) const {
        int started = 0;
        for (const auto& entry : audio.Log()) {
            if (entry.clip == clip && entry.kind == engine::AudioEventKind::Started) ++started;
        }
        return started;
    }

    engine::AudioSystem audio{runtime.GetRuntime()};
    std::shared_ptr<QentroFlyingAnimationController> flying;
    engine::RectTransform* start = nullptr;
};

TEST_F(FlyingRewardTests, CoinsFlyToTheirCounterWhichHearsTheFinishAfterTheFirstLanding) {
    // This counter has another key and is created first, so a lookup that takes the first view it
    // finds would send the coins to the wrong place.
    MakeCounter("Other", {0.0f, 0.0f});
    TestCounterView* counter = MakeCounter("Coin", {350.0f, 800.0f});
    auto inventory = Get<QentroInventoryDataController>();
    const int before = inventory->GetCurrencyValue();
    std::vector<std::string> heard;
    // The scoped subscriptions are declared after the vector they write to, so they end before it
    // is destroyed.
    auto update = bus->SubscribeScoped<OnUpdateCurrencySignal>(foundation::SignalBus::Callback<OnUpdateCurrencySignal>(
        [&](const OnUpdateCurrencySignal& s) { heard.push_back("update " + std::to_string(s.FinalValue)); }));
    auto finish = bus->SubscribeScoped<OnFinishCurrencyAnimationSignal>(
        foundation::SignalBus::Callback<OnFinishCurrencyAnimationSignal>([&](const OnFinishCurrencyAnimationSignal& s) {
            heard.push_back("finish " + std::to_string(s.Amount) + " " + std::to_string(s.FinalValue));
        }));
    int landed = 0;
    // Between 6 and 9 icons fly for 1.0 s each, and the callback counts landings, not calls to
    // AddCurrency.
    auto change = inventory->AddCurrency(50, "Coin", start, "victory", "click_button", 6, 10, 1.0f, 0.3f, [&] { ++landed; });

    EXPECT_EQ(inventory->GetCurrencyValue(), before + 50) << "the balance changes at once";
    EXPECT_EQ(heard, std::vector<std::string>{"update " + std::to_string(before + 50)});
    ASSERT_TRUE(runtime.RunUntil([&] { return !Icons().empty(); })) << "the coin's icon template is loaded";
    const std::vector<engine::SceneObject*> icons = Icons();
    // The count is random within its bounds, so it is stored here and the later landing and sound
    // checks compare with it.
    const std::size_t count = icons.size();
    EXPECT_GE(count, 6u);
    EXPECT_LE(count, 9u) << "the upper bound is exclusive";
    for (engine::SceneObject* icon : Icons()) {
        EXPECT_EQ(icon->GetTransform()->Parent(), canvas->RootUIOverlayTransform());
    }

    runtime.RunFor(1.2f);
    EXPECT_FALSE(change.IsCompleted()) << "the first icon lands 1.33 s after the start";
    EXPECT_EQ(landed, 0);
    // The task ends with the first landing, so exactly one callback has run at this point although
    // more icons are still flying.
    ASSERT_TRUE(runtime.RunUntil([&] { return change.IsCompleted(); }));
    EXPECT_TRUE(change.GetResult());
    EXPECT_EQ(landed, 1);
    EXPECT_EQ(heard.back(), "finish 50 " + std::to_string(before + 50));
    // Icons land 0.08 s apart, so the last of nine comes 8 * 0.08 = 0.64 s after the first. One
    // second covers them all.
    runtime.RunFor(1.0f);
    EXPECT_EQ(landed, static_cast<int>(count));
    EXPECT_TRUE(Icons().empty()) << "every icon is back in its pool";
    EXPECT_EQ(SoundsStarted("victory"), 1) << "the claim sound, once";
    EXPECT_EQ(SoundsStarted("click_button"), static_cast<int>(count)) << "one landing sound per icon";
    // One update and one finish signal were heard in total: the later landings send none.
    EXPECT_EQ(heard.size(), 2u);
    // The pointers taken during the flight are still valid, because icons are recycled and not
    // destroyed. A recycled icon keeps the position where it landed.
    for (engine::SceneObject* icon : icons) {
        EXPECT_LT(Distance(icon->GetTransform()->Position(), counter->TargetFlyingAnimation()->Position()), 0.01f);
    }
}

TEST_F(FlyingRewardTests, IconsLandAtTheTargetADelayApartAndTheTaskEndsWithTheFirst) {
    engine::RectTransform* target = MakeRect("Target", {200.0f, 600.0f}, {50.0f, 50.0f});
    std::vector<float> landings;
    const float begin = engine::Time::UnscaledTime();
    auto flight = flying->PlayAnimation<QentroFlyingAnimationView>(
        start, 3, 3, 1.0f, engine::Ref<engine::Transform>(target), "Templates/FlyingCoin",
        0.3f, [&] { landings.push_back(engine::Time::UnscaledTime() - begin); });
    ASSERT_TRUE(runtime.RunUntil([&] { return !Icons().empty(); }));
    // Loading the template takes time of its own, so the landing times below are measured from the
    // moment the icons appear.
    const float loaded = engine::Time::UnscaledTime() - begin;
    EXPECT_EQ(Icons().size(), 3u) << "equal bounds fly exactly that many";
    std::vector<engine::SceneObject*> icons = Icons();
    float completedAt = -1.0f;
    // Stepping one frame at a time records the frame in which the task ends. The 200 frames, about
    // 3.3 s at 60 per second, leave ample room for the last landing at about 1.5 s.
    for (int frame = 0; frame < 200 && landings.size() < 3; ++frame) {
        runtime.Step();
        if (completedAt < 0.0f && flight.IsCompleted()) completedAt = engine::Time::UnscaledTime() - begin;
    }
    ASSERT_EQ(landings.size(), 3u);
    constexpr float kFrame = 1.0f / 60.0f;
    // The first landing comes after a 0.25 s wait, a 0.08 s delay and the 1.0 s flight, 1.33 s in
    // all. The tolerance of two frames is about 0.033 s, less than the 0.08 s between icons, so
    // the first landing cannot be mistaken for the second.
    EXPECT_NEAR(completedAt - loaded, 0.25f + 1.08f, 2 * kFrame);
    EXPECT_NEAR(landings[0] - loaded, 0.25f + 1.08f, 2 * kFrame);
    EXPECT_NEAR(landings[1] - landings[0], 0.08f, 2 * kFrame);
    // The third icon carries three delays: 0.25 + 3 * 0.08 + 1.0 = 1.49 s.
    EXPECT_NEAR(landings[2] - loaded, 0.25f + 1.24f, 2 * kFrame);
    for (engine::SceneObject* icon : icons) {
        EXPECT_FALSE(icon->ActiveSelf()) << "recycled";
        EXPECT_LT(Distance(icon->GetTransform()->Position(), target->Position()), 0.01f) << "landed on the target";
    }
}

TEST_F(FlyingRewardTests, TheNumberOfIconsStaysWithinItsBounds) {
    engine::RectTransform* target = MakeRect("Target", {0.0f, 600.0f}, {50.0f, 50.0f});
    struct Case {
        int min;
        int max;
        std::set<std::size_t> allowed;
    };
    // The upper bound is exclusive, so 1..2 can give only 1. Equal bounds give that number itself,
    // and 0..0 flies nothing.
    const std::vector<Case> cases = {{6, 10, {6, 7, 8, 9}}, {4, 4, {4}}, {1, 2, {1}}, {0, 0, {0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.min) + ".." + std::to_string(c.max));
        // The number is drawn at random, so several runs per case give a wrong bound more chances
        // to show.
        for (int run = 0; run < 4; ++run) {
            auto flight = flying->PlayAnimation<QentroFlyingAnimationView>(
                start, c.min, c.max, 0.1f, engine::Ref<engine::Transform>(target),
                "Templates/FlyingCoin");
            // The 0..0 case never shows an icon, so waiting for icons alone would run into the
            // time limit. The completed task ends the wait instead.
            runtime.RunUntil([&] { return !Icons().empty() || flight.IsCompleted(); });
            EXPECT_TRUE(c.allowed.contains(Icons().size())) << Icons().size();
            // The task ends at the first landing, so the wait also covers the remaining icons. Any
            // left in the air would be counted in the next run.
            ASSERT_TRUE(runtime.RunUntil([&] { return flight.IsCompleted() && Icons().empty(); }));
        }
    }
}

TEST_F(FlyingRewardTests, WithoutAnEndPointOrAStartNothingFliesAndTheTaskEndsAtOnce) {
    int landed = 0;
    // No target is passed and no counter exists yet, so there is nowhere to fly to.
    auto noCounter = flying->PlayAnimation<QentroFlyingAnimationView>(start, 6, 10, 1.0f, nullptr, {}, 0.3f,
                                                                      [&] { ++landed; });
    EXPECT_TRUE(noCounter.IsCompleted());
    // With a counter in place, the missing start is the one reason left for nothing to fly.
    MakeCounter("Coin", {0.0f, 600.0f});
    auto noStart = flying->PlayAnimation<QentroFlyingAnimationView>(nullptr, 6, 10, 1.0f, nullptr, {}, 0.3f,
                                                                    [&] { ++landed; });
    EXPECT_TRUE(noStart.IsCompleted());
    // Two seconds is longer than the 1.33 s a first landing takes, so a flight that started late
    // would be noticed.
    runtime.RunFor(2.0f);
    EXPECT_TRUE(Icons().empty());
    // The star is the default icon, which a call without a template path would use.
    EXPECT_TRUE(Icons("Sprites/Icons/star").empty());
    EXPECT_EQ(landed, 0);

    // A change with a start rectangle and no counter of its currency: no finish signal.
    int finishes = 0;
    auto finish = bus->SubscribeScoped<OnFinishCurrencyAnimationSignal>(
        foundation::SignalBus::Callback<OnFinishCurrencyAnimationSignal>([&](const auto&) { ++finishes; }));
    // The Coin counter made above is still active, and it must not serve as the target for a
    // different currency.
    auto change = Get<QentroInventoryDataController>()->AddCurrency(5, "ChestRoomKey", start);
    runtime.RunFor(2.0f);
    EXPECT_EQ(finishes, 0);
}

TEST_F(FlyingRewardTests, WithoutAKeyTheDefaultIconFliesToTheFirstActiveView) {
    // The hidden counter is created first, so choosing a view without checking that it is active
    // would send the icons here.
    TestCounterView* hidden = MakeCounter("Coin", {-200.0f, 600.0f});
    hidden->GetSceneObject()->SetActive(false);
    TestCounterView* shown = MakeCounter("Gem", {200.0f, 600.0f});
    auto flight = flying->PlayAnimation<QentroFlyingAnimationView>(start, 2, 2, 0.5f);
    ASSERT_TRUE(runtime.RunUntil([&] { return !Icons("Sprites/Icons/star").empty(); }));
    const std::vector<engine::SceneObject*> icons = Icons("Sprites/Icons/star");
    ASSERT_EQ(icons.size(), 2u);
    ASSERT_TRUE(runtime.RunUntil([&] { return flight.IsCompleted(); }));
    // The task ended with the first landing, and the second icon follows 0.08 s later.
    runtime.RunFor(0.5f);
    for (engine::SceneObject* icon : icons) {
        EXPECT_FALSE(icon->ActiveSelf());
        EXPECT_LT(Distance(icon->GetTransform()->Position(), shown->TargetFlyingAnimation()->Position()), 0.01f);
    }
}

TEST_F(FlyingRewardTests, AnIconDestroyedInFlightCallsNothingAndTheOthersLand) {
    engine::RectTransform* target = MakeRect("Target", {0.0f, 600.0f}, {50.0f, 50.0f});
    int landed = 0;
    auto flight = flying->PlayAnimation<QentroFlyingAnimationView>(
        start, 3, 3, 1.0f, engine::Ref<engine::Transform>(target), "Templates/FlyingCoin",
        0.3f, [&] { ++landed; });
    ASSERT_TRUE(runtime.RunUntil([&] { return Icons().size() == 3; }));
    const std::vector<engine::SceneObject*> icons = Icons();
    // One during its scatter, one on its way.
    engine::Object::Destroy(icons[2]);
    // The last of the three icons departs after 0.25 + 3 * 0.08 = 0.49 s, so by now the remaining
    // ones have left their scatter and are flying.
    runtime.RunFor(0.5f);
    engine::Object::Destroy(icons[0]);
    // One icon is left to finish the task. The destroyed ones must neither keep it waiting nor run
    // the callback.
    ASSERT_TRUE(runtime.RunUntil([&] { return flight.IsCompleted(); }));
    runtime.RunFor(1.0f);
    EXPECT_EQ(landed, 1);
    EXPECT_TRUE(Icons().empty());

    // The pool hands out live icons only: the next flight has all of its own.
    landed = 0;
    auto next = flying->PlayAnimation<QentroFlyingAnimationView>(
        start, 3, 3, 0.2f, engine::Ref<engine::Transform>(target), "Templates/FlyingCoin",
        0.3f, [&] { ++landed; });
    ASSERT_TRUE(runtime.RunUntil([&] { return next.IsCompleted(); }));
    runtime.RunFor(0.5f);
    EXPECT_EQ(landed, 3);
}

TEST_F(FlyingRewardTests, AShortFlightTakesItsScatterOutOfThePool) {
    engine::RectTransform* target = MakeRect("Target", {0.0f, 600.0f}, {50.0f, 50.0f});
    const engine::Ref<engine::Transform> to(target);
    // Landing 0.33 s in, while the 0.5 s scatter still runs.
    auto first = flying->PlayAnimation<QentroFlyingAnimationView>(start, 1, 1, 0.0f, to, "Templates/FlyingCoin");
    ASSERT_TRUE(runtime.RunUntil([&] { return first.IsCompleted(); }));
    runtime.RunFor(0.1f);
    ASSERT_TRUE(Icons().empty());
    // The same pooled icon, spawned again at a new start, stays where it is put.
    engine::RectTransform* elsewhere = MakeRect("Elsewhere", {300.0f, -200.0f}, {0.0f, 0.0f});
    auto second = flying->PlayAnimation<QentroFlyingAnimationView>(elsewhere, 1, 1, 5.0f, to, "Templates/FlyingCoin", 0.0f);
    ASSERT_TRUE(runtime.RunUntil([&] { return Icons().size() == 1; }));
    // The earlier scatter would have about 0.5 - 0.33 - 0.1 = 0.07 s left when the icon is reused,
    // so 0.2 s is enough for it to show. It is also short of the 0.33 s after which the new icon
    // departs.
    runtime.RunFor(0.2f);
    EXPECT_LT(Distance(Icons().front()->GetTransform()->Position(), elsewhere->Position()), 0.01f)
        << "no scatter of the earlier flight moves it";
}

} // namespace
} // namespace game_template
