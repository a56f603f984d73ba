#pragma once

// The remote-configuration keys the game reads by name; the texts are the contract with the
// remote-configuration console.
namespace game::StaticRemoteParam {

inline constexpr const char* SkinEvent = "skin_event";

} // namespace game::StaticRemoteParam
