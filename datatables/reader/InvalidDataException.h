#pragma once

#include "engine/core/Exceptions.h"

namespace datatables {

// Data that is not what the program expects, such as a key a table does not hold.
class InvalidDataException : public engine::Exception {
public:
    using engine::Exception::Exception;
    std::string_view TypeName() const noexcept override { return "InvalidDataException"; }
};

} // namespace datatables
