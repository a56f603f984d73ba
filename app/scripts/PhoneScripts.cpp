#include "app/scripts/PhoneScripts.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/Camera.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "game/controllers/BaseGameplayController.h"
#include "game/input/PointerHander.h"
#include "game/screens/SelectOptionItemView.h"
#include "minigames/chat/Level3RemakeController.h"
#include "minigames/chat/PhoneTextingGameController.h"
#include "minigames/chat/PhoneTextingScreenView.h"
#include "minigames/chat/PopupPreviewImageScreenView.h"
#include "minigames/tap/Level15TapPercentTimeLinePopupView.h"
#include "minigames/tap/Level15TapPercentTimelineController.h"
#include "minigames/tap/Level24TapPercentTimeline.h"
#include "minigames/tap/Level26TapGrowBabyController.h"
#include "minigames/tap/Level26TapGrowBabyScreenView.h"
#include "minigames/tap/Level9TapTimelineController.h"
#include "minigames/tap/Level9TapTimelineScreenView.h"
#include "minigames/tap/LuckyBarArrow.h"
#include "minigames/texting/Level16SecretTextingController.h"
#include "minigames/choice/Level28NameBabyController.h"
#include "minigames/choice/Level28Views.h"
#include "minigames/choice/Level8Controller.h"
#include "minigames/choice/PopupLevel8View.h"

#include <cmath>

namespace app {

namespace {

template <class T>
bool Is(game::BaseGameplayController* level) {
    return dynamic_cast<T*>(level) != nullptr;
}

// A chat cannot be lost: the preview's close, else the first reply offered.
std::vector<engine::ui::Button*> ChatTaps() {
    std::vector<engine::ui::Button*> taps;
    for (auto* preview : engine::Object::FindObjectsOfType<minigames::PopupPreviewImageScreenView>()) {
        if (preview->BtnClose) taps.push_back(preview->BtnClose.Get());
    }
    for (auto* chat : engine::Object::FindObjectsOfType<minigames::PhoneTextingScreenView>()) {
        for (const auto& option : chat->ListOptionItemView) {
            if (option && option->optionBtn) taps.push_back(option->optionBtn.Get());
        }
    }
    return taps;
}

// Level 9 cannot be lost: its tap button, again and again.
std::vector<engine::ui::Button*> TimelineTaps() {
    std::vector<engine::ui::Button*> taps;
    for (auto* screen : engine::Object::FindObjectsOfType<minigames::Level9TapTimelineScreenView>()) {
        if (screen->btnClickTimeline) taps.push_back(screen->btnClickTimeline.Get());
    }
    return taps;
}

// Level 26 cannot be lost: its tap button until the baby has grown.
std::vector<engine::ui::Button*> GrowTaps() {
    std::vector<engine::ui::Button*> taps;
    for (auto* screen : engine::Object::FindObjectsOfType<minigames::Level26TapGrowBabyScreenView>()) {
        if (screen->btnClickTimeline) taps.push_back(screen->btnClickTimeline.Get());
    }
    return taps;
}

// Level 28 cannot be lost: a boy, then the confirm once a name is typed.
std::vector<engine::ui::Button*> NameTaps() {
    std::vector<engine::ui::Button*> taps;
    for (auto* screen : engine::Object::FindObjectsOfType<minigames::Level28ChooseBabyGenderScreenView>()) {
        if (screen->btnChooseBoy) taps.push_back(screen->btnChooseBoy.Get());
    }
    for (auto* screen : engine::Object::FindObjectsOfType<minigames::Level28NameBabyScreenView>()) {
        if (screen->btnConfirm && screen->inputNameBaby && !screen->inputNameBaby->GetText().empty()) {
            taps.push_back(screen->btnConfirm.Get());
        }
    }
    return taps;
}

// Level 15: the bar at any zone; at the choice the first option wins and the second loses.
std::vector<engine::ui::Button*> PercentTaps(bool losing) {
    std::vector<engine::ui::Button*> taps;
    const auto options = engine::Object::FindObjectsOfType<game::SelectOptionItemView>();
    if (options.size() >= 2) taps.push_back((losing ? options[1] : options[0])->btnOnclick.Get());
    for (auto* bar : engine::Object::FindObjectsOfType<minigames::Level15TapPercentTimeLinePopupView>()) {
        if (bar->btnClickTimeline) taps.push_back(bar->btnClickTimeline.Get());
    }
    return taps;
}

// Where the arrow stands, degrees from zero either side.
float ArrowAngle(const minigames::LuckyBarArrow& arrow) {
    return arrow.zRotation > 180.0f ? 360.0f - arrow.zRotation : arrow.zRotation;
}

} // namespace

// Level 24 wins on Green and loses on Yellow. The tap lands some frames after the button is
// offered, so it is offered only where the slow swing stays in the zone meanwhile: at the centre
// for Green, in the middle of the Yellow band for a loss.
std::vector<engine::ui::Button*> PhoneScripts::LuckyTap(bool losing) {
    for (auto* bar : engine::Object::FindObjectsOfType<minigames::Level15TapPercentTimeLinePopupView>()) {
        if (!bar->btnClickTimeline || !bar->LuckyBarArrow) continue;
        engine::ui::Button* button = bar->btnClickTimeline.Get();
        // A closed bar (its view stays, see-through) starts the choice again when it reopens.
        if (!button->GetSceneObject()->ActiveInHierarchy() || !engine::ui::CanvasGroup::BlocksRaycasts(*button->GetSceneObject())) {
            if (chosen.TryGet() == button) chosen = nullptr;
            continue;
        }
        if (chosen.TryGet() != button) {
            const float angle = ArrowAngle(*bar->LuckyBarArrow);
            if (losing ? (angle < 12.0f || angle > 14.0f) : angle > 1.0f) continue;
            chosen = button;
        }
        return {button};
    }
    chosen = nullptr;
    return {};
}

namespace {

// Shown and taking touches: a closed view stays, see-through.
bool Shown(const engine::Component* view) {
    return view != nullptr && view->GetSceneObject()->ActiveInHierarchy() &&
           engine::ui::CanvasGroup::BlocksRaycasts(*view->GetSceneObject());
}

engine::Vector2 Centre(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
}

} // namespace

void PhoneScripts::Touch(engine::InputSystem& input, engine::Vector2 at) {
    input.QueueTouchDown(0, at);
    liftAt = at;
}

bool PhoneScripts::Drive(engine::InputSystem& input, bool losing) {
    if (liftAt) {
        input.QueueTouchUp(0, *liftAt);
        liftAt.reset();
        waitFrames = 30;
        return true;
    }
    if (waitFrames > 0) {
        --waitFrames;
        return true;
    }
    return Hold(input, losing) || TouchFood(input) || TypeName(input);
}

// Level 8: the next food not yet judged, touched while the input is on and no guess is open.
bool PhoneScripts::TouchFood(engine::InputSystem& input) {
    auto* level = engine::Object::FindObjectOfType<minigames::Level8Controller>();
    if (level == nullptr || !level->LevelCamera || !LevelInputOn()) return false;
    for (auto* popup : engine::Object::FindObjectsOfType<minigames::PopupLevel8View>()) {
        if (Shown(popup)) return false;
    }
    for (const auto& target : level->listGameTarget) {
        if (!target || target->IsCompleted()) continue;
        const engine::Vector3 at = level->LevelCamera->WorldToScreenPoint(target->GetTransform()->Position());
        touchedFood = target->GetSceneObject()->Name();
        Touch(input, {at.x, at.y});
        return true;
    }
    return false;
}

// Level 28: the name field is tapped, then typed into as a keyboard would; the confirm is a tap.
bool PhoneScripts::TypeName(engine::InputSystem& input) {
    for (auto* screen : engine::Object::FindObjectsOfType<minigames::Level28NameBabyScreenView>()) {
        if (!Shown(screen) || !screen->inputNameBaby || !screen->inputNameBaby->GetText().empty()) continue;
        engine::ui::InputField* field = screen->inputNameBaby.Get();
        if (!field->IsFocused()) {
            Touch(input, Centre(*field->GetComponent<engine::RectTransform>()));
        } else {
            field->AppendText("Mia");
            waitFrames = 30;
        }
        return true;
    }
    return false;
}

// Level 8's guess: accepted when it shows the food touched and rejected otherwise, to win; the
// other way round to lose.
std::vector<engine::ui::Button*> PhoneScripts::GuessTaps(bool losing) {
    for (auto* popup : engine::Object::FindObjectsOfType<minigames::PopupLevel8View>()) {
        if (!Shown(popup) || !popup->image) continue;
        const auto sprite = popup->image->GetSprite();
        const bool same = sprite != nullptr && sprite->key == touchedFood;
        return {(same != losing ? popup->BtnAccept : popup->BtnReject).Get()};
    }
    return {};
}

// Level 16: the finger rests on the phone while the partner sleeps and lifts as they wake; to lose
// it stays down. Input off (a win, a catch) lifts it.
bool PhoneScripts::Hold(engine::InputSystem& input, bool losing) {
    auto* level = engine::Object::FindObjectOfType<minigames::Level16SecretTextingController>();
    auto* phone = engine::Object::FindObjectOfType<game::PointerHander>();
    const bool playing = level != nullptr && phone != nullptr && level->LevelCamera &&
                         LevelInputOn();
    if (!playing) {
        if (!holdingAt) return false;
        input.QueueTouchUp(0, *holdingAt);
        holdingAt.reset();
        return true;
    }
    const bool waking = level->loverCharAnimator && level->loverCharAnimator->GetBool("isWaking");
    if (holdingAt && waking && !losing) {
        input.QueueTouchUp(0, *holdingAt);
        holdingAt.reset();
    } else if (!holdingAt && !waking && !level->IsAwake()) {
        const engine::Vector3 at = level->LevelCamera->WorldToScreenPoint(phone->GetTransform()->Position());
        holdingAt = engine::Vector2{at.x, at.y};
        input.QueueTouchDown(0, *holdingAt);
    }
    return true;
}

std::optional<ScriptedTap> PhoneScripts::NextTap(bool losing) {
    for (engine::ui::Button* button : NextTaps(losing)) {
        if (Pressable(button)) return TapOn(button);
    }
    return std::nullopt;
}

std::vector<engine::ui::Button*> PhoneScripts::NextTaps(bool losing) {
    auto* level = engine::Object::FindObjectOfType<game::BaseGameplayController>();
    if (!Is<minigames::Level24TapPercentTimeline>(level)) chosen = nullptr;
    if (Is<minigames::PhoneTextingGameController>(level) || Is<minigames::Level3RemakeController>(level)) return ChatTaps();
    if (Is<minigames::Level9TapTimelineController>(level)) return TimelineTaps();
    if (Is<minigames::Level15TapPercentTimelineController>(level)) return PercentTaps(losing);
    if (Is<minigames::Level24TapPercentTimeline>(level)) return LuckyTap(losing);
    if (Is<minigames::Level26TapGrowBabyController>(level)) return GrowTaps();
    if (Is<minigames::Level8Controller>(level)) return GuessTaps(losing);
    if (Is<minigames::Level28NameBabyController>(level)) return NameTaps();
    return {};
}

} // namespace app
