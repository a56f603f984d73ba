#pragma once

#include "services/analytics/IAnalyticServices.h"
#include "services/analytics/UserProperties.h"

#include <memory>
#include <string>
#include <vector>

namespace testkit {

// An analytics service that keeps every tracked event; `journal`, when set, also gets a line per
// event, so a test sees them in order with its own records.
class RecordingAnalytics final : public services::IAnalyticServices {
public:
    services::UserProperties& GetUserProperties() override { return properties; }
    void Start() override {}
    void Track(std::shared_ptr<const services::IEvent> trackedEvent) override {
        if (journal != nullptr) journal->push_back("tracked");
        events.push_back(std::move(trackedEvent));
    }

    template <class T>
    std::vector<const T*> Events() const {
        std::vector<const T*> found;
        for (const auto& event : events) {
            if (const auto* match = dynamic_cast<const T*>(event.get())) found.push_back(match);
        }
        return found;
    }

    std::vector<std::shared_ptr<const services::IEvent>> events;
    std::vector<std::string>* journal = nullptr;

private:
    services::UserProperties properties{this};
};

} // namespace testkit
