/*
 * Turns one stored object into JSON text and back, using the PlayerDataType attribute registered
 * for its class. The class's own Write and Read functions do the field work; this code handles the
 * root, where null is allowed.
 */
#include "foundation/userdata/JsonSetting.h"

#include "engine/core/Exceptions.h"
#include "foundation/userdata/PlayerDataType.h"

namespace foundation {

std::string JsonSetting::SerializeObject(const ILocalData* data) const {
    if (data == nullptr) return "null";
    PlayerDataJsonWriter writer(*registry_);
    // The address of the whole object, since WriteRegistered needs a pointer to exactly the
    // runtime type. Entering it lets a back-pointer to the root be recognised and left out.
    const void* object = dynamic_cast<const void*>(data);
    writer.Enter(object);
    writer.WriteRegistered(object, engine::TypeKey::OfInstance(*data), false);
    writer.Leave();
    return writer.Take();
}

std::shared_ptr<ILocalData> JsonSetting::DeserializeObject(std::string_view text, engine::TypeKey type) const {
    const engine::TypeInfo* info = registry_->Find(type);
    const PlayerDataType* localData = info != nullptr ? info->GetOwnAttribute<PlayerDataType>() : nullptr;
    if (localData == nullptr || !localData->IsLocalData()) {
        throw engine::InvalidOperationException("Type '" + registry_->NameOf(type) +
                                                "' is not a registered local-data class.");
    }
    const boost::json::value json = PlayerDataJsonReader::Parse(text);
    if (json.is_null()) return nullptr;
    if (!json.is_object()) PlayerDataJsonReader::WrongKind("$", "an object or null");
    const PlayerDataJsonReader reader(*registry_);
    // "$" is the root of error paths, as in "$.items[2]".
    return localData->AsLocalData(reader.ReadObject(json, type, "$", localData->Read));
}

} // namespace foundation
