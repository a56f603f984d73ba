/*
 * Finds the buttons to tap next on a live chat level. The scene's gameplay controller decides: for
 * the two chat types the close buttons of open previews come first, then the replies, and for
 * another type the list is empty. Nothing is kept between calls.
 */
#include "app/LevelScripts.h"

#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "game/controllers/BaseGameplayController.h"
#include "minigames/chat/Level3RemakeController.h"
#include "minigames/chat/PhoneTextingGameController.h"
#include "minigames/chat/PhoneTextingScreenView.h"
#include "minigames/chat/PopupPreviewImageScreenView.h"

namespace app::LevelScripts {

namespace {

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

} // namespace

std::vector<engine::ui::Button*> NextTaps(bool /*losing*/) {
    auto* level = engine::Object::FindObjectOfType<game::BaseGameplayController>();
    // dynamic_cast of a null pointer gives null, so with no level in the scene both tests fail and
    // the list is empty.
    if (dynamic_cast<minigames::PhoneTextingGameController*>(level) != nullptr ||
        dynamic_cast<minigames::Level3RemakeController*>(level) != nullptr) {
        return ChatTaps();
    }
    return {};
}

} // namespace app::LevelScripts
