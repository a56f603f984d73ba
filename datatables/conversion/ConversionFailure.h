#pragma once

#include "engine/types/TypeKey.h"

#include <string>
#include <string_view>

namespace datatables {

// The failure every converter reports: a FormatException "The conversion cannot be performed.",
// then the text and the member type's full name (the registered one, else the compiler's) on lines
// of their own.
[[noreturn]] void ThrowConversionFailed(std::string_view text, engine::TypeKey memberType);

// The member type's name as the failure message gives it.
std::string MemberTypeName(engine::TypeKey memberType);

} // namespace datatables
