#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace game {

// One outfit of a character model: the objects shown together, and its name.
struct CharacterClothePartController {
    std::vector<engine::Ref<engine::SceneObject>> parts;
    std::string clothesName;

    void SetActive(bool status) const {
        for (const auto& part : parts) {
            if (part) part->SetActive(status);
        }
    }
};
BOOST_DESCRIBE_STRUCT(CharacterClothePartController, (), (parts, clothesName))

} // namespace game
