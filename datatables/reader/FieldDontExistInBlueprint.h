#pragma once

#include "engine/core/Exceptions.h"

namespace datatables {

// A record member has no column in the table.
class FieldDontExistInBlueprint : public engine::Exception {
public:
    using engine::Exception::Exception;
    std::string_view TypeName() const noexcept override { return "FieldDontExistInBlueprint"; }
};

} // namespace datatables
