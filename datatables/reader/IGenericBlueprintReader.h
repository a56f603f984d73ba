#pragma once

#include "engine/tasks/Task.h"

#include <string>

namespace datatables {

// Every table class, keyed or name/value: fills itself from its whole CSV text.
class IGenericBlueprintReader {
public:
    virtual ~IGenericBlueprintReader() = default;
    virtual engine::Task<void> DeserializeFromCsv(std::string rawCsv) = 0;
};

} // namespace datatables
