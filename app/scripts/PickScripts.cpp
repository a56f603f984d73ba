/*
 * Picks the one tap a pick level needs, working from the controller found live in the scene.
 * NextTap asks for the dress, the gift and the box in turn, and the first tap found wins. No
 * progress is stored: each call reads the scene again, so an offer stands until the scene itself
 * rules it out.
 */
#include "app/scripts/PickScripts.h"

#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "minigames/pick/ChooseBoxGiftGameController.h"
#include "minigames/pick/ChooseDressGameController.h"
#include "minigames/pick/ChooseDressPopupView.h"
#include "minigames/pick/GiftGameplayController.h"
#include "minigames/pick/GiftLevelScreenView.h"

namespace app {

std::optional<ScriptedTap> PickScripts::NextTap(bool /*losing*/) {
    if (auto tap = NextDressTap()) return tap;
    if (auto tap = NextGiftTap()) return tap;
    return NextBoxTap();
}

std::optional<ScriptedTap> PickScripts::NextDressTap() {
    // The popup counts only while the dress controller is live too.
    if (Live<minigames::ChooseDressGameController>() == nullptr) return std::nullopt;
    auto* popup = Live<minigames::ChooseDressPopupView>();
    return popup != nullptr ? TapIfPressable(popup->agreeBtn.Get()) : std::nullopt;
}

std::optional<ScriptedTap> PickScripts::NextGiftTap() {
    auto* level = Live<minigames::GiftGameplayController>();
    if (level == nullptr) return std::nullopt;
    auto* screen = Live<minigames::GiftLevelScreenView>();
    // The button only shows that the screen takes taps; the tap itself goes to the box's place in
    // the world.
    if (screen == nullptr || !Pressable(screen->fullScreenButton.Get())) return std::nullopt;
    // One pick: nothing more to tap once a result plays.
    for (const auto* result : {level->Ring.Get(), level->Cockroach.Get(), level->Shit.Get()}) {
        if (result->IsPlaying()) return std::nullopt;
    }
    engine::Transform* box = level->GetTransform()->Find("Box_Ring");
    return box != nullptr ? TapOnWorld(*box->GetSceneObject(), "Box_Ring") : std::nullopt;
}

std::optional<ScriptedTap> PickScripts::NextBoxTap() {
    auto* level = Live<minigames::ChooseBoxGiftGameController>();
    if (level == nullptr || level->listBox.empty() || !level->listBox.front()) return std::nullopt;
    minigames::BoxPointerTarget* box = level->listBox.front().Get();
    // The colliders go off at the pick.
    const auto* collider = box->GetComponent<engine::Collider>();
    // Without this check the same box would be offered again after it was picked.
    if (collider == nullptr || !collider->Enabled()) return std::nullopt;
    // The tap is named after the box's parent object.
    return TapOnWorld(*box->GetSceneObject(), box->GetTransform()->Parent()->GetSceneObject()->Name());
}

} // namespace app
