/*
 * Turns each ad revenue signal into one custom event named "ad_revenue_sdk". The base handler
 * holds the subscription and calls the override here, which copies the impression's fields into a
 * parameter set, adds the player's current level, and hands the event to the base's Track, so the
 * user properties are refreshed before it goes out.
 */
#include "template/analytics/OrvaneAnalyticHandler.h"

#include "engine/types/RegisterType.h"
#include "services/analytics/CustomEvent.h"

#include <cstdint>

namespace game_template {

void OrvaneAnalyticHandler::AddRevenueHandler(const services::AdRevenueSignal& signal) {
    const services::AdsRevenueEvent& revenue = signal.AdsRevenueEvent;
    auto parameters = std::make_shared<services::EventParameters>();
    // The play mode is a constant here, not read from the signal or the level.
    parameters->Add("play_mode", services::AnalyticValue(std::string("classic")));
    parameters->Add("level", services::AnalyticValue(std::int32_t{levelDataController->CurrentLevel()}));
    parameters->Add("ad_format", services::AnalyticValue(revenue.AdFormat));
    parameters->Add("value", services::AnalyticValue(revenue.Revenue));
    parameters->Add("location", services::AnalyticValue(revenue.Placement));
    parameters->Add("ad_network", services::AnalyticValue(revenue.AdNetwork));
    parameters->Add("ad_platform", services::AnalyticValue(revenue.AdsRevenueSourceId));
    parameters->Add("ad_unit_name", services::AnalyticValue(revenue.AdUnit));
    parameters->Add("currency", services::AnalyticValue(revenue.Currency));
    auto event = std::make_shared<services::CustomEvent>();
    // Track drops a custom event with an empty name, so this must be set before the call.
    event->EventName = "ad_revenue_sdk";
    event->EventProperties = std::move(parameters);
    Track(event);
}

ENGINE_REGISTER_TYPE(OrvaneAnalyticHandler, "Orvane.") {
    module.Class<OrvaneAnalyticHandler>(names)
        .Base<QentroAnalyticHandler>()
        .Interface<foundation::IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<OrvaneAnalyticHandler>();
}

} // namespace game_template
