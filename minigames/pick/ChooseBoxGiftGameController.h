#pragma once

#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "game/controllers/BaseActionGameplayController.h"
#include "game/data/StaticEnum.h"
#include "minigames/pick/BoxPointerTarget.h"
#include "minigames/pick/CharacterOpenBox.h"

#include <vector>

namespace minigames {

// Choose the box: two characters, two boxes. The box the player taps goes to the player's side,
// the other to the other character; they open one after the other (the second opening and the
// last call are bound in the template to the end of each box's timeline), both characters react,
// and the level is won four seconds later.
class ChooseBoxGiftGameController : public game::BaseActionGameplayController {
public:
    // The colliders go off, the boxes move, then the first opening.
    void OnTargetCompleted(game::BaseGameTarget* target) override;
    // With both boxes open, the win; else the player's side opens first (isFirst), then the other.
    void OpenBox(bool isFirst);
    // Both react; the win follows 4 s later.
    engine::Task<void> WinLevel() override;

    // Indexed by gender value.
    std::vector<engine::Ref<CharacterOpenBox>> listCharacter;
    std::vector<engine::Ref<BoxPointerTarget>> listBox;
    game::StaticEnum::ECharacterGender otherGender = game::StaticEnum::ECharacterGender::Female;
    engine::Ref<CharacterOpenBox> youCharacter;
    engine::Ref<CharacterOpenBox> otherCharacter;

    static constexpr int WinDelayMs = 4000;

protected:
    // The sides by the player's gender.
    void Awake() override;

private:
    engine::Task<void> GiveBoxes(engine::Ref<BoxPointerTarget> tapped);

    BOOST_DESCRIBE_CLASS(ChooseBoxGiftGameController, (game::BaseActionGameplayController), (listCharacter, listBox),
                         (), ())
};

} // namespace minigames
