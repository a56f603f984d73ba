#pragma once

#include "datatables/reader/BlueprintScope.h"

#include <string>
#include <utility>

namespace datatables {

// Type-registry attribute of every table class: where its CSV text lives (below the table folder,
// without extension, sub-folders allowed) and who reads it.
struct BlueprintReaderAttribute {
    BlueprintReaderAttribute(std::string dataPath, bool isLoadFromResource, datatables::BlueprintScope scope)
        : DataPath(std::move(dataPath)), IsLoadFromResource(isLoadFromResource), BlueprintScope(scope) {}

    std::string DataPath;
    bool IsLoadFromResource;
    datatables::BlueprintScope BlueprintScope;
};

} // namespace datatables
