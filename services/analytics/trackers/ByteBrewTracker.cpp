/*
 * Sends events, changed user properties and ad revenue to the ByteBrew SDK. TrackerSetup creates a
 * lasting scene object, initialises the SDK, completes trackerReady and only then subscribes to ad
 * revenue signals. Events reach the SDK as key and text pairs built in a reused buffer, whereas ad
 * revenue comes straight from the signal bus and bypasses OnEvent.
 */
#include "services/analytics/trackers/ByteBrewTracker.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "foundation/signals/SignalBus.h"

#include <type_traits>

namespace services {

ByteBrewTracker::ByteBrewTracker(std::shared_ptr<foundation::SignalBus> signalBus, std::shared_ptr<AnalyticConfig> analyticConfig,
                                 std::shared_ptr<AnalyticsEventCustomizationConfig> customizationConfig,
                                 std::shared_ptr<platform::IByteBrewSdk> byteBrew)
    : BaseTracker(std::move(signalBus), std::move(analyticConfig)), customizationConfig(std::move(customizationConfig)),
      byteBrew(std::move(byteBrew)) {}

engine::Task<> ByteBrewTracker::TrackerSetup() {
    // Guards against a second scene object, a second SDK start and a double subscription, which
    // would report each ad impression twice.
    if (trackerReady.Task().IsCompleted()) co_return;
    engine::Log::Info("ByteBrew: Create ByteBrew GameObject");
    // The stand-in SDK is a service, not a component: its object carries no component of its own.
    engine::Object::DontDestroyOnLoad(engine::SceneObject::Create("ByteBrew"));
    engine::Log::Info("ByteBrew: Initialize ByteBrew");
    byteBrew->InitializeByteBrew();
    engine::Log::Info("ByteBrew: Initialize Finished");
    trackerReady.TrySetResult(true);
    // Subscribed last, so signals fired before the SDK is initialised are not handled here. The
    // callback holds a bare this; subscriptions is the last member declared and is therefore
    // destroyed first, ahead of the byteBrew pointer the callback uses.
    subscriptions.Add(signalBus->SubscribeScoped<AdRevenueSignal>(foundation::SignalBus::Callback<AdRevenueSignal>(
        [this](const AdRevenueSignal& signal) { OnAdRevenueSignal(signal); }, "OnAdRevenueSignal")));
}

void ByteBrewTracker::OnEvent(const std::string& name, const EventParameters* data) {
    // Null data drops the event without a log line; an empty map is still sent, with an empty
    // parameter list.
    if (data == nullptr) return;
    const auto& texts = TextsOf(*data);
    // Resizing fits the buffer to this event, and the loop overwrites both halves of every pair,
    // so nothing remains from the previous event. The index advances only in the second
    // assignment, which keeps pair and text in step.
    parameters.resize(data->Count());
    std::size_t i = 0;
    for (const auto& [key, value] : *data) {
        auto& [sentKey, sentValue] = parameters[i];
        sentKey = key;
        sentValue = texts[i++];
    }
    byteBrew->NewCustomEvent(name, parameters);
    const std::string& json = JsonOf(data);
    std::string line;
    line.reserve(32 + name.size() + json.size());
    line.append("ByteBrew: OnEvent - ").append(name).append(" - ").append(json);
    engine::Log::Info(line);
}

void ByteBrewTracker::OnChangedProps(const EventParameters& changedProps) {
    for (const auto& [key, value] : changedProps) {
        // The held type decides: InstallAge (int32) and InstallTimestamp (double) go out, while an
        // int64, a float or a null is passed over without a log line.
        std::visit(
            // An init-capture: clang 14 (the fuzz build) cannot capture a structured binding.
            [this, &key = key](const auto& v) {
                using T = std::decay_t<decltype(v)>;
                // The SDK's attribute calls take these four types; the others are not sent.
                if constexpr (std::is_same_v<T, std::int32_t> || std::is_same_v<T, double> ||
                              std::is_same_v<T, std::string> || std::is_same_v<T, bool>) {
                    byteBrew->SetCustomUserDataAttribute(key, v);
                }
            },
            value);
    }
}

void ByteBrewTracker::SetUserId(const std::string& userId) { byteBrew->SetCustomUserDataAttribute("user_id", userId); }

void ByteBrewTracker::OnAdRevenueSignal(const AdRevenueSignal& signal) {
    const AdsRevenueEvent& revenue = signal.AdsRevenueEvent;
    byteBrew->NewTrackedAdEvent(revenue.Placement, revenue.AdNetwork, revenue.AdUnit, revenue.Placement, revenue.Revenue);
}

ENGINE_REGISTER_TYPE(ByteBrewTracker, "Vusk.Analytics.") {
    module.Class<ByteBrewTracker>(names).Base<BaseTracker>().Interface<foundation::IInitializable>();
}

} // namespace services
