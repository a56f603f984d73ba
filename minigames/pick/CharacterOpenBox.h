#pragma once

#include "engine/anim/Animator.h"
#include "engine/content/AssetKey.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "game/data/StaticEnum.h"
#include "minigames/pick/BoxPointerTarget.h"

namespace minigames {

// One of the two characters of the box level: where its box goes, its markers and its reactions.
class CharacterOpenBox : public engine::Component {
public:
    // Moves the box's holder to boxPosition in a second; completes when it is there (or gone).
    engine::Task<void> SetBox(BoxPointerTarget* target);
    // Opens its box, with a surprise.
    void OpenBox();
    // Sad over the bad gift, happy otherwise.
    void React();
    void PlaySupriseAnimation();
    // Looks over at the other character's box, 300 ms later.
    void PlayLookOtherAnimation();
    // The other's marker over a character of the given gender, the player's own otherwise.
    void ActivePointer(game::StaticEnum::ECharacterGender value);

    engine::Ref<BoxPointerTarget> box;

    game::StaticEnum::ECharacterGender gender = game::StaticEnum::ECharacterGender::Male;
    engine::Ref<engine::SceneObject> youPoitner;
    engine::Ref<engine::SceneObject> otherPointer;
    engine::Ref<engine::Transform> boxPosition;
    engine::content::AssetKey Avatar;
    engine::Ref<engine::anim::Animator> Animator;

    static constexpr int LookDelayMs = 300;

private:
    engine::Task<void> LookOther();

    BOOST_DESCRIBE_CLASS(CharacterOpenBox, (engine::Component),
                         (gender, youPoitner, otherPointer, boxPosition, Avatar, Animator), (), ())
};

} // namespace minigames
