/*
 * Registers AnalyticConfig as a game config and attaches the JSON factory that is made for its
 * type.
 */
#include "services/analytics/AnalyticConfig.h"

#include "engine/json/JsonFactory.h"
#include "engine/types/RegisterType.h"

namespace services {

ENGINE_REGISTER_TYPE(AnalyticConfig, "Vusk.Analytics.") {
    module.Class<AnalyticConfig>(names)
        .Interface<foundation::IGameConfig>()
        .Attribute(engine::json::JsonFactory::For<AnalyticConfig>());
}

} // namespace services
