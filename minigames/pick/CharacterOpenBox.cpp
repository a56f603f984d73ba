/*
 * Drives one character through the box scene with tweens and animator triggers. SetBox stores the
 * box and brings it over, OpenBox opens it with a surprise, and React answers to what it holds.
 * SetBox has to come first, since the other two use the stored box.
 */
#include "minigames/pick/CharacterOpenBox.h"

#include "engine/content/RegisterComponent.h"
#include "engine/tasks/Awaitables.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TransformTweens.h"
#include "engine/types/RegisterType.h"

#include <chrono>

namespace minigames {

using ECharacterGender = game::StaticEnum::ECharacterGender;

engine::Task<void> CharacterOpenBox::SetBox(BoxPointerTarget* target) {
    box = target;
    // The target's parent is what moves, so the target needs one, and anything else under that
    // parent travels along.
    auto move = engine::tween::TweenPosition(target->GetTransform()->Parent(), boxPosition->Position(), 1.0f);
    move->WithEase(engine::tween::Ease::Linear);
    co_await move->Await();
}

void CharacterOpenBox::OpenBox() {
    box->OpenBox();
    PlaySupriseAnimation();
}

void CharacterOpenBox::React() { Animator->SetTrigger(box->isShit ? "Sad" : "Happy"); }

void CharacterOpenBox::PlaySupriseAnimation() { Animator->SetTrigger("Suprise"); }

void CharacterOpenBox::PlayLookOtherAnimation() { LookOther().Forget(); }

engine::Task<void> CharacterOpenBox::LookOther() {
    const engine::CancellationToken life = GetCancellationTokenOnDestroy();
    // Tied to the component's life, so the animator is not touched once the character is
    // destroyed.
    co_await engine::Delay(std::chrono::milliseconds(LookDelayMs), life);
    Animator->SetAvatar(Avatar);
    Animator->SetTrigger(gender == ECharacterGender::Female ? "LookRight" : "LookLeft");
}

void CharacterOpenBox::ActivePointer(ECharacterGender value) {
    (value == gender ? otherPointer : youPoitner)->SetActive(true);
}

ENGINE_REGISTER_TYPE(CharacterOpenBox, "Lumbrix.") {
    engine::content::RegisterComponent<CharacterOpenBox>(module, names)
        .Base<engine::Component>()
        .Operation("ActivePointer", &CharacterOpenBox::ActivePointer);
}

} // namespace minigames
