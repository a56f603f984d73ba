#include "services/ads/Util.h"

#include "engine/text/Ascii.h"

namespace services {

std::string Util::AutoTrimId(std::string_view id) {
    return std::string(engine::ascii::Trim(id));
}

} // namespace services
