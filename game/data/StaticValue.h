#pragma once

// Asset keys and numbers of the game, named once.
namespace game::StaticValue {

inline constexpr const char* ChooseRenderGameObject = "ChooseGenderGameObject";

} // namespace game::StaticValue
