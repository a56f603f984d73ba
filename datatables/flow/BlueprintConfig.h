#pragma once

#include "foundation/config/IGameConfig.h"

#include <boost/describe.hpp>

#include <string>

namespace datatables {

// Where the data tables come from; read from the configuration asset, defaults as constructed.
class BlueprintConfig : public foundation::IGameConfig {
public:
    // persistentDataPath comes from the platform when the object is made (the asset loaded).
    BlueprintConfig();

    std::string currentBlueprintVersion = "0.0.1";
    bool isResourceMode = true;
    // The table server's info address; "{0}" stands for the version. A setting of the asset.
    std::string fetchBlueprintUri;
    std::string resourceBlueprintPath = "BlueprintData/";
    std::string blueprintFileType = ".csv";
    std::string persistentDataPath;

    std::string FetchBlueprintUri() const;
    std::string BlueprintZipFilepath() const;
    bool IsResourceMode() const { return isResourceMode; }
    const std::string& ResourceBlueprintPath() const { return resourceBlueprintPath; }
    const std::string& BlueprintFileType() const { return blueprintFileType; }

    // persistentDataPath is the platform's, never the asset's.
    BOOST_DESCRIBE_CLASS(BlueprintConfig, (),
                         (currentBlueprintVersion, isResourceMode, fetchBlueprintUri, resourceBlueprintPath,
                          blueprintFileType),
                         (), ())
};

} // namespace datatables
