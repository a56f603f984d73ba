#pragma once

#include "engine/scene/Component.h"
#include "game/controllers/GameDataState.h"

#include <string>

namespace game {

// Names its object for the behaviour scheme. Nothing in the game calls OnInit.
class SetNameObject : public engine::Component {
public:
    // Renames the object to ObjectName and stores it in the shared map under that name.
    void OnInit(GameDataState& gameDataState);

    std::string ObjectName;

private:
    BOOST_DESCRIBE_CLASS(SetNameObject, (engine::Component), (ObjectName), (), ())
};

} // namespace game
