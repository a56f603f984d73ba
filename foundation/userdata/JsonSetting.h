#pragma once

#include "engine/types/TypeKey.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/userdata/ILocalData.h"

#include <memory>
#include <string>
#include <string_view>

namespace foundation {

// The one JSON form of the whole player-data store (see PlayerDataJson.h): stored objects are
// written as their runtime type without a type name, and read as the class they are stored for.
// Type names are resolved in the given registry, which must outlive the settings.
class JsonSetting {
public:
    explicit JsonSetting(const engine::TypeRegistry& registry = engine::TypeRegistry::Global()) : registry_(&registry) {}

    const engine::TypeRegistry& Registry() const noexcept { return *registry_; }

    // The text of a stored object; null gives "null". InvalidOperationException when the object,
    // or an object it holds under another declared type, is not of a registered player-data type.
    std::string SerializeObject(const ILocalData* data) const;

    // Reads a stored text as the registered local-data class `type` ("$type" may name a registered
    // subclass); the text null gives null. FormatException when the text cannot be read;
    // InvalidOperationException when `type` is not a registered local-data class.
    std::shared_ptr<ILocalData> DeserializeObject(std::string_view text, engine::TypeKey type) const;

private:
    const engine::TypeRegistry* registry_;
};

} // namespace foundation
