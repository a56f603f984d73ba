#pragma once

#include "datatables/reader/CsvRow.h"

namespace datatables {

// Takes the rows of a table one at a time.
class IBlueprintCollection {
public:
    virtual ~IBlueprintCollection() = default;
    virtual void Add(const CsvRow& row) = 0;
};

} // namespace datatables
