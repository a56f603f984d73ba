#include "datatables/flow/BlueprintConfig.h"

#include "platform/paths/DataDirectory.h"

namespace datatables {

BlueprintConfig::BlueprintConfig() : persistentDataPath(platform::DataDirectory::Resolve().string()) {}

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

} // namespace datatables
