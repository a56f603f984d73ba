/*
 * Runs a two-box pick from one tap to the win. Awake gives each character a side, a completed
 * target starts GiveBoxes, and that coroutine moves the boxes and makes the first OpenBox call
 * itself. Further calls come through the operation registered at the end. Progress lives only in
 * the boxes' hasOpenedBox flags, so they must be set before the call that is meant to win.
 */
#include "minigames/pick/ChooseBoxGiftGameController.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"

#include <algorithm>
#include <chrono>

namespace minigames {

using ECharacterGender = game::StaticEnum::ECharacterGender;

namespace {

// A value outside the list gives an empty Ref: with two entries index 2 already fails the test,
// and a negative value turns into a huge index and fails too.
engine::Ref<CharacterOpenBox> At(const std::vector<engine::Ref<CharacterOpenBox>>& characters, ECharacterGender gender) {
    const auto index = static_cast<std::size_t>(gender);
    return index < characters.size() ? characters[index] : engine::Ref<CharacterOpenBox>();
}

} // namespace

void ChooseBoxGiftGameController::Awake() {
    BaseActionGameplayController::Awake();
    const ECharacterGender player = userLocalData->ECharacterGender;
    otherGender = player == ECharacterGender::Male ? ECharacterGender::Female : ECharacterGender::Male;
    // The player's side is the entry of the opposite gender: for a Male player otherGender is
    // Female, so youCharacter is the Female entry and otherCharacter the Male one.
    youCharacter = At(listCharacter, otherGender);
    otherCharacter = At(listCharacter, player);
}

void ChooseBoxGiftGameController::OnTargetCompleted(game::BaseGameTarget* target) {
    // Targets of another type, and null, give a null cast and are ignored.
    auto* tapped = dynamic_cast<BoxPointerTarget*>(target);
    if (tapped == nullptr) return;
    GiveBoxes(engine::Ref<BoxPointerTarget>(tapped)).Forget();
}

engine::Task<void> ChooseBoxGiftGameController::GiveBoxes(engine::Ref<BoxPointerTarget> tapped) {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    // Every collider goes off before the first wait, the tapped box's too, so that a second tap
    // does not start another GiveBoxes.
    for (const auto& box : listBox) {
        if (auto* collider = box->GetComponent<engine::Collider>()) collider->SetEnabled(false);
    }
    const auto other = std::find_if(listBox.begin(), listBox.end(),
                                    [&tapped](const engine::Ref<BoxPointerTarget>& box) { return box != tapped; });
    // Not awaited, so both boxes move at the same time and only the tapped one holds back the
    // first opening. Without a second box this step is skipped.
    if (other != listBox.end()) otherCharacter->SetBox(other->Get()).Forget();
    co_await youCharacter->SetBox(tapped.Get());
    // The controller may be destroyed during the wait, so the token, taken beforehand, is tested
    // before any member is used again.
    life.ThrowIfCancellationRequested();
    OpenBox(true);
}

void ChooseBoxGiftGameController::OpenBox(bool isFirst) {
    // all_of is true for an empty list, so with no boxes the first call wins at once.
    const bool allOpen = std::all_of(listBox.begin(), listBox.end(),
                                     [](const engine::Ref<BoxPointerTarget>& box) { return box->hasOpenedBox; });
    if (allOpen) {
        WinLevel().Forget();
        return;
    }
    CharacterOpenBox* opening = isFirst ? youCharacter.Get() : otherCharacter.Get();
    CharacterOpenBox* looking = isFirst ? otherCharacter.Get() : youCharacter.Get();
    opening->OpenBox();
    looking->PlayLookOtherAnimation();
}

engine::Task<void> ChooseBoxGiftGameController::WinLevel() {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    youCharacter->React();
    otherCharacter->React();
    co_await engine::Delay(std::chrono::milliseconds(WinDelayMs), life);
    // The qualified name runs the base win; an unqualified call would enter this override again.
    co_await BaseActionGameplayController::WinLevel();
}

ENGINE_REGISTER_TYPE(ChooseBoxGiftGameController, "Lumbrix.") {
    engine::content::RegisterComponent<ChooseBoxGiftGameController>(module, names)
        .Base<game::BaseActionGameplayController>()
        .Operation("OpenBox", &ChooseBoxGiftGameController::OpenBox);
    engine::di::Injectable<ChooseBoxGiftGameController>();
}

} // namespace minigames
