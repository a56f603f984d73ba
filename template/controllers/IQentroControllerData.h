#pragma once

namespace game_template {

// Marks a data controller of the player profile: the local-data installer registers every
// concrete one under its interfaces and itself.
class IQentroControllerData {
public:
    virtual ~IQentroControllerData() = default;
};

} // namespace game_template
