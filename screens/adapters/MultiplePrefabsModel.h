#pragma once

#include "engine/types/TypeKey.h"

#include <string>

namespace screens {

// A model that names the template to show it with and the type of presenter that binds it.
class MultiplePrefabsModel {
public:
    virtual ~MultiplePrefabsModel() = default;
    virtual std::string PrefabName() const = 0;
    virtual engine::TypeKey PresenterType() const = 0;
};

} // namespace screens
