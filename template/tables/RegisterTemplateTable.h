#pragma once

#include "datatables/reader/BlueprintReaderAttribute.h"
#include "datatables/reader/IGenericBlueprintReader.h"
#include "engine/types/TypeRegistry.h"

#include <string>
#include <utility>

namespace game_template {

// A template table: found and read by the pipeline from the packed resources' "BlueprintData/"
// + csvFile, for client and server alike.
template <class T>
engine::TypeBuilder<T> RegisterTemplateTable(engine::ModuleBuilder& module, const engine::TypeNames& names,
                                             std::string csvFile) {
    return module.Class<T>(names)
        .template Interface<datatables::IGenericBlueprintReader>()
        .Attribute(datatables::BlueprintReaderAttribute(std::move(csvFile), true, datatables::BlueprintScope::Both))
        .Factory();
}

} // namespace game_template
