#pragma once

#include "engine/log/Log.h"
#include "engine/types/TypeKey.h"
#include "engine/types/TypeRegistry.h"
#include "foundation/config/IGameConfig.h"

#include <boost/json/fwd.hpp>

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

namespace foundation {

// The configuration asset: a few identifying texts and the typed configuration objects that
// other modules fetch by exact type. The deployment's key and id live in the asset, not here.
class VuskConfig {
public:
    static constexpr const char* ResourcePath = "GameConfigs/VuskConfig";

    std::string configVersion;
    std::string apiKey;
    std::string gameName;
    std::string gameId;
    std::vector<std::shared_ptr<IGameConfig>> gameConfigs;

    const std::string& ConfigVersion() const { return configVersion; }
    const std::string& APIKey() const { return apiKey; }
    const std::string& GameName() const { return gameName; }
    const std::string& GameId() const { return gameId; }

    // The object whose runtime type is exactly T; when there is none, the line
    // "Don't find any game config with type = <T>" goes to the engine log and the result is null.
    template <class T>
    std::shared_ptr<T> GetGameConfig() const {
        const engine::TypeKey type = engine::TypeKey::Of<T>();
        if (typeToGameConfig_) {
            if (auto it = typeToGameConfig_->find(type); it != typeToGameConfig_->end()) {
                return std::dynamic_pointer_cast<T>(it->second);
            }
        }
        engine::Log::Info("Don't find any game config with type = " + registry_->NameOf(type));
        return nullptr;
    }

    // GetGameConfig, but a default-constructed T when there is none (the line is still logged):
    // registrations that hand the object to services must not hand out null.
    template <class T>
    std::shared_ptr<T> GetGameConfigOrDefault() const {
        auto config = GetGameConfig<T>();
        return config ? config : std::make_shared<T>();
    }

    template <class T>
    bool HasGameConfig() const {
        return HasGameConfig(engine::TypeKey::Of<T>());
    }
    bool HasGameConfig(engine::TypeKey type) const;

    // Rebuilds the type index from gameConfigs; an empty list leaves it as it was. Two objects of
    // one runtime type are an ArgumentException at the second.
    void RefreshData();

    // Reads the asset: the four texts and "gameConfigs", an array of {"type": <registered short
    // name of an IGameConfig class>, "data": {its fields}}; then refreshes the index, as enabling
    // the asset does. An unknown or unfit type name is a FormatException.
    static std::shared_ptr<VuskConfig> FromJson(const boost::json::value& json,
                                                const engine::TypeRegistry& registry = engine::TypeRegistry::Global());
    // Loads the asset from the packed resources; absent is an InvalidOperationException.
    static std::shared_ptr<VuskConfig> Load(const engine::TypeRegistry& registry = engine::TypeRegistry::Global());

private:
    // Where type names for messages come from: the registry the asset was read with.
    const engine::TypeRegistry* registry_ = &engine::TypeRegistry::Global();
    std::optional<std::unordered_map<engine::TypeKey, std::shared_ptr<IGameConfig>>> typeToGameConfig_;
};

} // namespace foundation
