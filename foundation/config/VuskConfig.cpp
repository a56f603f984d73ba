/*
 * Turns the configuration asset's JSON into a VuskConfig and indexes its typed objects by runtime
 * type. Load reads the text and passes the parsed value to FromJson, which copies the texts,
 * builds each gameConfigs element through ReadConfig and ends with RefreshData. Lookups use that
 * index, not the list, so a change to gameConfigs shows only after another RefreshData.
 */
#include "foundation/config/VuskConfig.h"

#include "engine/assets/Resources.h"
#include "engine/core/Exceptions.h"
#include "engine/json/JsonFactory.h"
#include "engine/types/RegisterType.h"

#include <boost/json.hpp>

namespace foundation {

// False as long as no index has been built, as after reading an asset without gameConfigs. Unlike
// GetGameConfig, a miss logs nothing.
bool VuskConfig::HasGameConfig(engine::TypeKey type) const {
    return typeToGameConfig_ && typeToGameConfig_->contains(type);
}

void VuskConfig::RefreshData() {
    if (gameConfigs.empty()) return;
    // Built aside and moved in at the end, so a duplicate that throws leaves the previous index in
    // place.
    std::unordered_map<engine::TypeKey, std::shared_ptr<IGameConfig>> index;
    for (const auto& config : gameConfigs) {
        if (!config) continue;
        const engine::TypeKey type = engine::TypeKey::OfInstance(*config);
        if (!index.emplace(type, config).second) {
            throw engine::ArgumentException("An item with the same key has already been added. Key: " + registry_->NameOf(type));
        }
    }
    typeToGameConfig_ = std::move(index);
}

namespace {
// A short name can match several registered types. The first that has a JsonFactory, is concrete
// and implements IGameConfig is created; the others are passed over, and the name counts as
// unknown when none is left.
std::shared_ptr<IGameConfig> ReadConfig(const boost::json::value& element, const std::string& path,
                                        const engine::TypeRegistry& registry) {
    if (!element.is_object()) throw engine::FormatException("JSON value at " + path + " is not an object.");
    const auto& object = element.get_object();
    const auto* typeName = object.if_contains("type");
    if (typeName == nullptr || !typeName->is_string()) {
        throw engine::FormatException("Game config at " + path + " has no \"type\".");
    }
    const std::string name(typeName->get_string());
    const engine::TypeKey target = engine::TypeKey::Of<IGameConfig>();
    for (const auto* info : registry.FindByName(name)) {
        const auto* factory = registry.GetAttribute<engine::json::JsonFactory>(info->Key());
        if (factory == nullptr || !info->IsConcrete() || !registry.IsAssignableTo(info->Key(), target)) continue;
        // Stands in for a missing "data", so the factory reads {}; an explicit null is handed on
        // as null.
        static const boost::json::value emptyObject = boost::json::object();
        const auto* data = object.if_contains("data");
        auto created = factory->Create(data != nullptr ? *data : emptyObject, path + ".data");
        return registry.Upcast<IGameConfig>(created, info->Key());
    }
    throw engine::FormatException("Game config at " + path + " names unknown type '" + name + "'.");
}
} // namespace

std::shared_ptr<VuskConfig> VuskConfig::FromJson(const boost::json::value& json, const engine::TypeRegistry& registry) {
    if (!json.is_object()) throw engine::FormatException("JSON value at $ is not an object.");
    const auto& object = json.get_object();
    auto config = std::make_shared<VuskConfig>();
    // Set before RefreshData, which names a duplicate type through it. The pointer does not own
    // the registry, so the registry must outlive this object.
    config->registry_ = &registry;
    // An absent text keeps its empty default and is no error.
    const auto readText = [&](const char* name, std::string& field) {
        if (const auto* v = object.if_contains(name)) engine::json::Read(*v, field, std::string("$.") + name);
    };
    readText("configVersion", config->configVersion);
    readText("apiKey", config->apiKey);
    readText("gameName", config->gameName);
    readText("gameId", config->gameId);
    if (const auto* list = object.if_contains("gameConfigs")) {
        if (!list->is_array()) throw engine::FormatException("JSON value at $.gameConfigs is not an array.");
        const auto& array = list->get_array();
        for (std::size_t i = 0; i < array.size(); ++i) {
            // The index goes into the error path: a fault in the second element is reported at
            // $.gameConfigs[1], and its fields under $.gameConfigs[1].data.
            config->gameConfigs.push_back(
                ReadConfig(array[i], "$.gameConfigs[" + std::to_string(i) + "]", registry));
        }
    }
    config->RefreshData();
    return config;
}

std::shared_ptr<VuskConfig> VuskConfig::Load(const engine::TypeRegistry& registry) {
    // The messages name the asset and the folder it was looked for in: the game cannot start without it.
    const std::string asset = std::string(ResourcePath) + " (in " + engine::Resources::Root().string() + ")";
    auto text = engine::Resources::LoadText(ResourcePath);
    if (!text) {
        throw engine::InvalidOperationException(std::string(ResourcePath) + " not found (in " +
                                                engine::Resources::Root().string() + ")");
    }
    if (text->find_first_not_of(" \t\r\n") == std::string::npos) {
        throw engine::FormatException("The configuration asset " + asset + " is empty.");
    }
    try {
        return FromJson(engine::json::Parse(*text), registry);
    } catch (const engine::FormatException& e) {
        // Only format errors gain the asset's name and folder; the ArgumentException for a
        // duplicate type passes through unchanged.
        throw engine::FormatException("The configuration asset " + asset + " cannot be read: " + e.Message());
    }
}

ENGINE_REGISTER_TYPE(VuskConfig, "Corvale.") {
    module.Class<VuskConfig>(names).Factory();
}

} // namespace foundation
