#pragma once

#include "engine/types/TypeKey.h"

namespace game_template {

// A local-data class of the template: names the data controller that holds its live instance, so
// the user-data manager can build that controller before it pours the stored values in.
class IQentroLocalData {
public:
    virtual ~IQentroLocalData() = default;
    virtual engine::TypeKey ControllerType() const = 0;
};

} // namespace game_template
