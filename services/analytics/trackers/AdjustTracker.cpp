/*
 * Passes tracked events and ad revenue to the Adjust SDK, and turns the attribution the SDK
 * reports back into an event for the trackers. The constructor registers the ad revenue delegate,
 * and TrackerSetup then starts the SDK and completes trackerReady. Ordinary events go through
 * OnEvent as a token with text parameters, while ad revenue is read from the event object by
 * TrackAdsRevenue. Attribution arrives on an SDK thread, is posted to the runtime's update loop
 * and leaves through the signal bus.
 */
#include "services/analytics/trackers/AdjustTracker.h"

#include "engine/log/Log.h"
#include "engine/runtime/Runtime.h"
#include "engine/types/RegisterType.h"
#include "services/analytics/CoreEvents.h"
#include "services/analytics/CustomEvent.h"

namespace services {

// The runtime is looked up at construction, so the SDK's callback already has a scheduler to post
// to and needs no lookup on its own thread.
AdjustTracker::AdjustTracker(std::shared_ptr<foundation::ILogService> logger, std::shared_ptr<foundation::SignalBus> signalBus,
                             std::shared_ptr<AnalyticConfig> analyticConfig,
                             std::shared_ptr<AnalyticsEventCustomizationConfig> analyticsEventCustomizationConfig,
                             std::shared_ptr<platform::IAdjustSdk> adjust)
    : BaseTracker(std::move(signalBus), std::move(analyticConfig)), logger(std::move(logger)),
      analyticsEventCustomizationConfig(std::move(analyticsEventCustomizationConfig)), adjust(std::move(adjust)),
      runtime(engine::Runtime::RequireCurrent()) {
    customEventDelegates.emplace(engine::TypeKey::Of<AdsRevenueEvent>(),
                                 [this](const IEvent& trackedEvent, const std::shared_ptr<const EventParameters>& data) {
                                     TrackAdsRevenue(trackedEvent, data);
                                 });
    // The initialisers have moved from the parameters of the same names, which are null by now;
    // this-> reaches the members instead. An empty map is only reported: the tracker is still
    // built, and its events keep their unmapped names.
    if (this->analyticsEventCustomizationConfig->CustomEventKeys.empty()) {
        this->logger->Error("CustomEventKeys is empty, please Init in your ProjectInstaller");
    }
}

engine::Task<> AdjustTracker::TrackerSetup() {
    // A repeated call ends here, so InitSdk is not run again once setup has completed.
    if (trackerReady.Task().IsCompleted()) co_return;
    engine::Log::Info("setting up adjust tracker");
    platform::AdjustConfig config;
    config.AppToken = analyticConfig->AdjustAppToken();
    config.Environment = platform::AdjustEnvironment::Production;
    config.IsSendingInBackgroundEnabled = true;
    // The SDK reports on a thread of its own: the attribution is handled on the main thread, and
    // not at all once the tracker is gone.
    config.AttributionChanged = [weak = weak_from_this(), &runtime = runtime](
                                    const std::optional<platform::AdjustAttribution>& attribution) {
        // The attribution is captured by value because the work item runs after the callback has
        // returned. The weak pointer is locked inside the item, not on the SDK's thread, so the
        // SDK's thread never holds a strong reference to the tracker. The runtime is captured as a
        // reference to the object itself, so the callback reads no tracker member.
        runtime.GetScheduler().Post(engine::LoopTiming::Update, engine::WorkItem(std::function<void()>([weak, attribution] {
                                        if (const auto self = weak.lock()) self->OnAttributionChanged(attribution);
                                    })));
    };
    adjust->InitSdk(std::move(config));
    // Completed only after InitSdk, so whoever waits on TrackerReady goes on with the SDK already
    // given its configuration.
    trackerReady.TrySetResult(true);
}

// Searches the map backwards, from token to raw name, by walking all entries. With an entry
// "level_won" to "abc", the name "abc" is shown as "level_won", while "level_lost", being no
// token, is returned as it is. If two raw names share a token, whichever the unordered map yields
// first is shown.
std::string AdjustTracker::ShownName(const std::string& name) const {
    // Event tokens are the operator's settings and stay out of the log: a mapped event shows the
    // name it was mapped from.
    for (const auto& [raw, token] : analyticsEventCustomizationConfig->CustomEventKeys) {
        if (token == name) return raw;
    }
    return name;
}

// The SDK gets the name as passed, token or not; only the log line goes through ShownName. Null
// data still sends the event, just without parameters.
void AdjustTracker::OnEvent(const std::string& name, const EventParameters* data) {
    platform::AdjustEvent adjustEvent(name);
    std::string line = "Adjust: On Event " + ShownName(name) + " with data: ";
    if (data != nullptr) {
        const auto& texts = TextsOf(*data);
        // 24 characters per parameter is only a capacity estimate; longer texts make the line grow
        // as usual.
        line.reserve(line.size() + data->Count() * 24);
        adjustEvent.CallbackParameters.reserve(data->Count());
        std::size_t i = 0;
        // The texts are matched to the entries by position, so i must advance once per entry, also
        // for those skipped below. It is raised before the separator test, hence i > 1 means "from
        // the second entry on".
        for (const auto& [key, value] : *data) {
            const std::optional<std::string>& text = texts[i++];
            if (i > 1) line += ", ";
            line += key;
            line += ": ";
            // A null value leaves its key in the log but adds no callback parameter: a=1, b=null,
            // c=x logs "a: 1, b: , c: x" and sends a and c.
            if (!text) continue;
            line += *text;
            adjustEvent.AddCallbackParameter(key, *text);
        }
    }
    engine::Log::Info(line);
    adjust->TrackEvent(adjustEvent);
}

void AdjustTracker::TrackAdsRevenue(const IEvent& trackedEvent, const std::shared_ptr<const EventParameters>&) {
    // Delegates receive the base type, so the class is checked again here; a mismatch is logged
    // and nothing is sent. The figures come from the event's own fields, which is why the
    // parameter map is left unnamed.
    const auto* revenue = dynamic_cast<const AdsRevenueEvent*>(&trackedEvent);
    if (revenue == nullptr) {
        engine::Log::Error("trackedEvent in AdsRevenue is not of correct type");
        return;
    }
    platform::AdjustAdRevenue adRevenue(revenue->AdsRevenueSourceId);
    adRevenue.SetRevenue(revenue->Revenue, revenue->Currency);
    adRevenue.AdRevenueNetwork = revenue->AdNetwork;
    adRevenue.AdRevenueUnit = revenue->AdUnit;
    adRevenue.AdRevenuePlacement = revenue->Placement;
    adjust->TrackAdRevenue(adRevenue);
    engine::Log::Info("Adjust: On Event Ad Revenue");
}

void AdjustTracker::OnAttributionChanged(const std::optional<platform::AdjustAttribution>& attribution) {
    // Without an attribution there is only the warning; no AttributionChanged event is fired.
    if (!attribution) {
        logger->Warning("Attribution data is null.");
        return;
    }
    const platform::AdjustAttribution& a = *attribution;
    logger->Log("Attribution Data Received:", foundation::LogLevel::LOG);
    logger->Log("Network: " + a.Network, foundation::LogLevel::LOG);
    logger->Log("Campaign: " + a.Campaign, foundation::LogLevel::LOG);
    logger->Log("Ad Group: " + a.Adgroup, foundation::LogLevel::LOG);
    logger->Log("Creative: " + a.Creative, foundation::LogLevel::LOG);
    logger->Log("Click Label: " + a.ClickLabel, foundation::LogLevel::LOG);
    logger->Log("Tracker Token: " + a.TrackerToken, foundation::LogLevel::LOG);
    logger->Log("Tracker Name: " + a.TrackerName, foundation::LogLevel::LOG);
    // One map serves both as the event's properties and as the signal's ChangedProps. The event
    // takes a shared copy first and the signal then takes the pointer by move; in the reverse
    // order the event would be left with a null map.
    auto values = std::make_shared<EventParameters>(EventParameters{{"Network", a.Network},
                                                                    {"Campaign", a.Campaign},
                                                                    {"AdGroup", a.Adgroup},
                                                                    {"Creative", a.Creative},
                                                                    {"ClickLabel", a.ClickLabel},
                                                                    {"TrackerToken", a.TrackerToken},
                                                                    {"TrackerName", a.TrackerName}});
    auto attributionChanged = std::make_shared<CustomEvent>();
    attributionChanged->EventName = "AttributionChanged";
    attributionChanged->EventProperties = values;
    // Straight to the trackers: neither held until start nor part of the user properties.
    EventTrackedSignal signal;
    signal.TrackedEvent = std::move(attributionChanged);
    signal.ChangedProps = std::move(values);
    signalBus->Fire(signal);
}

ENGINE_REGISTER_TYPE(AdjustTracker, "Vusk.Analytics.") {
    module.Class<AdjustTracker>(names).Base<BaseTracker>().Interface<foundation::IInitializable>();
}

} // namespace services
