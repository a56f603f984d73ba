/*
 * Gives the white-space-trimmed forms of an entry's mapping and default, leaving the stored fields
 * as written.
 */
#include "services/remoteconfig/RemoteConfig.h"

#include "engine/types/RegisterType.h"

#include <string_view>

namespace services {

namespace {
std::string Trimmed(std::string_view text) {
    constexpr std::string_view space = " \t\n\r\f\v";
    const auto first = text.find_first_not_of(space);
    if (first == std::string_view::npos) return {};
    // For " 12 " first is 1 and the last kept index is 2, so 2 - 1 + 1 = 2 characters remain.
    return std::string(text.substr(first, text.find_last_not_of(space) - first + 1));
}
} // namespace

std::string RemoteConfig::MappingId() const { return Trimmed(mapping); }
std::string RemoteConfig::DefaultValueId() const { return Trimmed(defaultValue); }

ENGINE_REGISTER_TYPE(RemoteConfig, "Corvale.") {
    module.Class<RemoteConfig>(names).Factory();
}

} // namespace services
