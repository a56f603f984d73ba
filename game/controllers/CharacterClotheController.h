#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/controllers/CharacterClothePartController.h"
#include "game/data/StaticEnum.h"

#include <optional>
#include <string>
#include <vector>

namespace game {

// Dresses one partner model of a level in one of its outfits, by name.
class CharacterClotheController : public engine::Component {
public:
    // Shows every outfit named cloth (exactly, case-sensitive) and hides the others. An empty name,
    // or one no outfit has, changes nothing.
    void ChangeCloth(const std::string& cloth);
    // Hides the outfit last shown at random, then shows one of the outfits not yet shown and takes
    // it out of clotheParts. With none left the pick fails (InvalidOperationException) after the
    // hiding.
    void SetRandomClothe();

    // Which partner this model is.
    StaticEnum::ECharacterGender Gender = StaticEnum::ECharacterGender::Male;
    std::vector<CharacterClothePartController> clotheParts;
    // The parts of the outfit last chosen by name.
    std::vector<engine::Ref<engine::SceneObject>> currentParts;
    // The outfit last shown at random.
    std::optional<CharacterClothePartController> lastClotheParts;

private:
    BOOST_DESCRIBE_CLASS(CharacterClotheController, (engine::Component), (Gender, clotheParts), (), ())
};

} // namespace game
