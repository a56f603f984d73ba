#include "datatables/flow/BlueprintConfig.h"

#include "engine/core/Exceptions.h"
#include "engine/json/JsonFactory.h"
#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"
#include "platform/paths/DataDirectory.h"

namespace datatables {

BlueprintConfig::BlueprintConfig() {
    // A machine without a data directory still reads its tables from the packed resources.
    try {
        persistentDataPath = platform::DataDirectory::Resolve().string();
    } catch (const engine::InvalidOperationException& exception) {
        engine::Log::Exception(exception);
    }
}

std::string BlueprintConfig::FetchBlueprintUri() const {
    // Every "{0}", as a plain text replacement: the address is not a format string.
    std::string uri = fetchBlueprintUri;
    for (std::size_t at = uri.find("{0}"); at != std::string::npos; at = uri.find("{0}", at + currentBlueprintVersion.size())) {
        uri.replace(at, 3, currentBlueprintVersion);
    }
    return uri;
}

std::string BlueprintConfig::BlueprintZipFilepath() const {
    return persistentDataPath + "/Blueprints_v" + currentBlueprintVersion + ".zip";
}

ENGINE_REGISTER_TYPE(BlueprintConfig, "Corvale.") {
    module.Class<BlueprintConfig>(names)
        .Interface<foundation::IGameConfig>()
        .Attribute(engine::json::JsonFactory::For<BlueprintConfig>());
}

} // namespace datatables
