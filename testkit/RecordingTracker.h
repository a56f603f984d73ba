#pragma once

#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "services/analytics/AnalyticConfig.h"
#include "services/analytics/AnalyticsEventCustomizationConfig.h"
#include "services/analytics/BaseTracker.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace testkit {

// An analytics back-end that records what the shared naming rule and its customisation make of
// each event: the name, the parameters (none for a custom event without them) and the user
// properties that came with it. Ready at once unless the test says otherwise.
class RecordingTracker final : public services::BaseTracker {
public:
    struct Received {
        std::string name;
        std::optional<services::EventParameters> data;
        std::optional<services::EventParameters> changed;
    };

    explicit RecordingTracker(std::shared_ptr<foundation::SignalBus> signalBus,
                              services::AnalyticsEventCustomizationConfig config = {}, bool readyAtOnce = true)
        : BaseTracker(std::move(signalBus), std::make_shared<services::AnalyticConfig>()), config(std::move(config)) {
        if (readyAtOnce) readySource.TrySetResult(true);
    }

    engine::TaskCompletionSource<bool>& TrackerReady() override { return readySource; }
    const std::unordered_set<engine::TypeKey>* IgnoreEvents() const override { return &config.IgnoreEvents; }
    const std::unordered_set<std::string>* IncludeEvents() const override { return &config.IncludeEvents; }
    const std::unordered_map<std::string, std::string>* CustomEventKeys() const override {
        return &config.CustomEventKeys;
    }
    const EventDelegates* CustomEventDelegates() const override { return nullptr; }
    void OnChangedProps(const services::EventParameters& changedProps) override { pendingChanges = changedProps; }
    void OnEvent(const std::string& name, const services::EventParameters* data) override {
        received.push_back({name, data ? std::optional(*data) : std::nullopt, std::move(pendingChanges)});
        pendingChanges.reset();
    }
    engine::Task<> TrackerSetup() override { co_return; }
    void SetUserId(const std::string& userId) override { userIds.push_back(userId); }

    // The parameter names of a received event, in the order sent.
    static std::vector<std::string> Names(const Received& event) {
        std::vector<std::string> names;
        if (event.data) {
            for (const auto& [name, value] : *event.data) names.push_back(name);
        }
        return names;
    }

    engine::TaskCompletionSource<bool> readySource;
    services::AnalyticsEventCustomizationConfig config;
    std::optional<services::EventParameters> pendingChanges;
    std::vector<Received> received;
    std::vector<std::string> userIds;
};

} // namespace testkit
