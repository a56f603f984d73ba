#pragma once

#include "engine/core/Exceptions.h"

namespace platform {

// The preference file could not be opened or written (permissions, disk full, a file from a newer
// build). Nothing was lost: on a failed Save the changes stay pending for the next one.
class PreferenceStoreException : public engine::Exception {
public:
    using engine::Exception::Exception;
    std::string_view TypeName() const noexcept override { return "PreferenceStoreException"; }
};

} // namespace platform
