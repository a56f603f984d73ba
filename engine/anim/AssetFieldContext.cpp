/*
 * Answers the field reader's questions for assets that live outside a scene: component references
 * fail with their JSON path, and asset keys are looked up through the content documents.
 */
#include "engine/anim/AssetFieldContext.h"

#include "engine/content/Document.h"
#include "engine/content/FieldCodec.h"

namespace engine::anim {

TypeKey AssetFieldContext::ComponentType(std::string_view name, const std::string& jsonPath) {
    content::codec::Fail(jsonPath, "an asset cannot refer to a scene component ('" + std::string(name) + "')");
}

bool AssetFieldContext::AssetExists(std::string_view key) { return content::Documents::AssetExists(key); }

} // namespace engine::anim
