#include "engine/core/Exceptions.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"
#include "foundation/signals/SignalBus.h"
#include "platform/device/LocalHaptics.h"
#include "services/ads/AdSignals.h"
#include "template/controllers/QentroSettingDataController.h"
#include "template/smallservices/IVibrationService.h"
#include "template/smallservices/LockInputService.h"
#include "template/tests/QentroProjectFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace game_template {
namespace {

// The small services as the composition root registers them, over the device's stand-ins.
class SmallServicesTests : public testing::QentroProjectFixture {
protected:
    void SetUp() override { Build(); }
};

TEST_F(SmallServicesTests, VibrationPlaysThePresetOnlyWhileTheSwitchIsOn) {
    auto vibration = Get<IVibrationService>();
    auto haptics = Get<platform::LocalHaptics>();
    vibration->PlayPresetType(VibrationPresetType::HeavyImpact);
    vibration->PlayPresetType(VibrationPresetType::Selection);
    // None is accepted without an exception but reaches no device: three calls leave two recorded
    // presets.
    vibration->PlayPresetType(VibrationPresetType::None);
    EXPECT_EQ(haptics->Played(),
              (std::vector<platform::HapticPreset>{platform::HapticPreset::HeavyImpact, platform::HapticPreset::Selection}));

    try {
        vibration->PlayPresetType(static_cast<VibrationPresetType>(9));
        ADD_FAILURE() << "preset 9 was accepted";
    } catch (const engine::ArgumentOutOfRangeException& e) {
        EXPECT_EQ(e.ParamName(), "vibrationPresetType");
    }
    EXPECT_THROW(vibration->PlayPresetType(static_cast<VibrationPresetType>(-2)), engine::ArgumentOutOfRangeException);

    // The call takes no value and flips the switch. It was on until here, as the recorded presets
    // above show, so it is now off.
    Get<QentroSettingDataController>()->SetVibrationOnOff();
    haptics->Clear();
    vibration->PlayPresetType(VibrationPresetType::Success);
    // The same value 9 threw above. With the switch off it passes quietly, so the switch is looked
    // at before the preset is checked.
    EXPECT_NO_THROW(vibration->PlayPresetType(static_cast<VibrationPresetType>(9)));
    EXPECT_TRUE(haptics->Played().empty());
}

TEST_F(SmallServicesTests, AFullScreenAdTakesTheInputUntilItEndsOneWayOrAnother) {
    auto* events = engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    auto bus = Get<foundation::SignalBus>();
    ASSERT_TRUE(Get<LockInputService>());
    // Each row holds one way an ad can end. The lambdas only fire when called in the loop below,
    // and the row's name also decides how the round starts, so a row for a rewarded ad must keep
    // the "rewarded" prefix.
    const std::vector<std::pair<std::string, std::function<void()>>> ends{
        {"interstitial display failed", [&] { bus->Fire(services::InterstitialAdDisplayedFailedSignal("Next")); }},
        {"interstitial closed", [&] { bus->Fire(services::InterstitialAdClosedSignal("Next", nullptr)); }},
        {"interstitial load failed", [&] { bus->Fire<services::InterstitialAdLoadFailedSignal>(); }},
        {"rewarded show failed", [&] { bus->Fire<services::RewardedAdShowFailedSignal>(); }},
        {"rewarded closed", [&] { bus->Fire(services::RewardedAdClosedSignal("Retry", nullptr)); }},
        {"rewarded load failed", [&] { bus->Fire<services::RewardedAdLoadFailedSignal>(); }},
        {"rewarded skipped", [&] { bus->Fire(services::RewardedSkippedSignal("Retry", nullptr)); }},
    };
    for (const auto& [name, end] : ends) {
        SCOPED_TRACE(name);
        const bool rewarded = name.starts_with("rewarded");
        if (rewarded) bus->Fire<services::RewardedAdCalledSignal>();
        else bus->Fire<services::InterstitialAdCalledSignal>();
        EXPECT_TRUE(events->IsInputLocked());
        // Called again while the network never answered: still one lock.
        bus->Fire<services::InterstitialAdCalledSignal>();
        // In the rewarded rounds the second call is an interstitial one, so both kinds of ad share
        // a single lock.
        EXPECT_EQ(events->InputLockCount(), 1);
        end();
        // One ending undoes two calls. Every round must end unlocked, because the next one uses
        // the same event system.
        EXPECT_FALSE(events->IsInputLocked());
    }
}

TEST_F(SmallServicesTests, WithoutAnEventSystemTheInputLockDoesNothing) {
    auto bus = Get<foundation::SignalBus>();
    bus->Fire<services::InterstitialAdCalledSignal>();
    // An event system that comes later is not locked by an ad called before it.
    auto* events = engine::SceneObject::Create("EventSystem")->AddComponent<engine::ui::EventSystem>();
    EXPECT_FALSE(events->IsInputLocked());
    // An ending that finds no lock to release must leave the input unlocked too.
    bus->Fire(services::InterstitialAdClosedSignal("Next", nullptr));
    EXPECT_FALSE(events->IsInputLocked());
}

} // namespace
} // namespace game_template
