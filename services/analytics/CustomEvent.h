#pragma once

#include "services/analytics/IEvent.h"

#include <memory>
#include <string>

namespace services {

// An event sent under EventName exactly, with EventProperties (possibly null) as its
// parameters; neither goes through the naming rule.
class CustomEvent final : public IEvent {
public:
    std::string EventName;
    std::shared_ptr<EventParameters> EventProperties;

    void CollectParameters(IEventParameterSink& sink) const override;
};

} // namespace services
