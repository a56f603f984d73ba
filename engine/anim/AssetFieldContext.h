#pragma once

#include "engine/content/FieldContext.h"

#include <string>
#include <string_view>

namespace engine::anim {

// Reads described settings inside an asset (a timeline's clip data, a controller) with the field
// rules of content documents: enumerations by name, unknown fields refused, asset keys checked.
// An asset has no scene objects, so a reference in it is an error.
class AssetFieldContext : public content::IFieldReadContext {
public:
    SceneObject* FindObject(std::string_view) override { return nullptr; }
    TypeKey ComponentType(std::string_view name, const std::string& jsonPath) override;
    bool IsOfType(const Component&, TypeKey) override { return false; }
    bool AssetExists(std::string_view key) override;
    const content::Operation* FindOperation(const Component&, std::string_view) override { return nullptr; }
};

} // namespace engine::anim
