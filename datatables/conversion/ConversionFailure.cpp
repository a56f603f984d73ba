/*
 * Builds the exceptions for failed or unsupported conversions, and finds the type name that the
 * failure message shows.
 */
#include "datatables/conversion/ConversionFailure.h"

#include "datatables/conversion/EnumerableConverter.h"
#include "engine/core/Exceptions.h"
#include "engine/types/TypeInfo.h"
#include "engine/types/TypeRegistry.h"

namespace datatables {

std::string MemberTypeName(engine::TypeKey memberType) {
    // A type missing from the global registry still gets a name from its key, so the original
    // failure can be reported for unregistered types too.
    if (const auto* info = engine::TypeRegistry::Global().Find(memberType)) return info->FullName();
    return memberType.Name();
}

void ThrowConversionFailed(std::string_view text, engine::TypeKey memberType) {
    // The text is quoted in full, which makes stray white space visible.
    throw engine::FormatException("The conversion cannot be performed.\n    Text: '" + std::string(text) +
                                  "'\n    MemberType: " + MemberTypeName(memberType) + "\n");
}

void ThrowEnumerableNotSupported() {
    throw engine::NotSupportedException(
        "Converting IEnumerable types is not supported for a single field. If you want to do this, create your "
        "own ITypeConverter and register it in the TypeConverterFactory by calling AddConverter.");
}

} // namespace datatables
