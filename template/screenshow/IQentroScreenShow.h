#pragma once

#include "engine/types/TypeKey.h"

namespace game_template {

// A hook run when a screen of the presenter class it names opens.
class IQentroScreenShow {
public:
    virtual ~IQentroScreenShow() = default;
    virtual engine::TypeKey ScreenPresenter() const = 0;
    virtual void OnProcessScreenShow() = 0;
};

} // namespace game_template
