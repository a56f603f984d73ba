#pragma once

#include "engine/content/Operation.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/TypeKey.h"

#include <string>
#include <string_view>
#include <unordered_map>

namespace engine::content {

// Originals to their clones, objects and components alike: what cloning re-points references by.
using RemapTable = std::unordered_map<const Object*, Object*>;

// What reading a field needs from the document being loaded. Failures are FormatExceptions whose
// message starts with the JSON path.
class IFieldReadContext {
public:
    virtual ~IFieldReadContext() = default;
    // The object at a path relative to the document root ("" is the root), or null.
    virtual SceneObject* FindObject(std::string_view path) = 0;
    // The registered component type of that short name; throws when there is none.
    virtual TypeKey ComponentType(std::string_view name, const std::string& jsonPath) = 0;
    virtual bool IsOfType(const Component& component, TypeKey type) = 0;
    virtual bool AssetExists(std::string_view key) = 0;
    // The operation on the component's class or its bases, or null.
    virtual const Operation* FindOperation(const Component& component, std::string_view name) = 0;
};

// What writing a field needs: the document path of a referenced object ("Canvas/Item") or
// component ("Canvas/Item#Button"); throws for a target outside the document.
class IFieldWriteContext {
public:
    virtual ~IFieldWriteContext() = default;
    virtual std::string PathOf(const Object& target) = 0;
};

} // namespace engine::content
