#pragma once

#include <string>
#include <utility>

namespace datatables {

// Type-registry attribute on a record or a table class naming the key column; like every registry
// attribute it counts for derived classes.
struct CsvHeaderKeyAttribute {
    explicit CsvHeaderKeyAttribute(std::string headerKey) : HeaderKey(std::move(headerKey)) {}

    std::string HeaderKey;
};

} // namespace datatables
