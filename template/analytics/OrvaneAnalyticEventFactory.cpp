/*
 * Replaces the level start, win and lose events of the base factory with the Orvane ones and fills
 * two of the inherited tracker configs; other events come from the base unchanged. Wins and losses
 * go through one helper so that both have the same shape.
 */
#include "template/analytics/OrvaneAnalyticEventFactory.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/time/DateTime.h"
#include "engine/types/RegisterType.h"
#include "template/analytics/OrvaneEvents.h"

#include <cmath>
#include <utility>

namespace game_template {

namespace {
// Sent with level starts and level ends alike, so the two can be matched on it.
constexpr const char* PlayMode = "classic";

std::shared_ptr<Orvane::LevelEnd> LevelEnd(std::int32_t level, std::int32_t timeSpent, bool success) {
    // Seconds since the Unix epoch, taken when the event is built and not when it is sent. The
    // fraction is dropped below: 1000.9 becomes 1000.
    const double unixSeconds = (engine::DateTime::UtcNow() - engine::DateTime::UnixEpoch).TotalSeconds();
    return std::make_shared<Orvane::LevelEnd>(level, success, PlayMode, success ? "win" : "", 0, timeSpent, 0.0,
                                              static_cast<std::int64_t>(std::floor(unixSeconds)));
}
} // namespace

OrvaneAnalyticEventFactory::OrvaneAnalyticEventFactory(std::shared_ptr<foundation::SignalBus> signalBus,
                                                       std::shared_ptr<services::IAnalyticServices> analyticServices)
    : BaseAnalyticEventFactory(std::move(signalBus), std::move(analyticServices)) {
    // The base constructor has already run, so the configs exist. The assignment replaces the
    // whole map, including any entries put there before.
    appsFlyerConfig->CustomEventKeys = {{"BannerShown", "af_banner_shown"}};
    fireBaseConfig->CustomEventKeys = {
        {"AdsRevenueEvent", "ad_impression_qmx"}, {"AdsRevenueSourceId", "ad_platform"}, {"AdNetwork", "ad_source"},
        {"AdUnit", "ad_unit_name"}, {"AdFormat", "ad_format"}, {"Placement", "placement"}, {"Currency", "currency"},
        {"Revenue", "value"}, {"Message", "errormsg"}};
}

IAnalyticEventFactory::EventPtr OrvaneAnalyticEventFactory::LevelStart(std::int32_t level, std::int32_t gold) {
    return std::make_shared<Orvane::LevelStart>(level, gold, PlayMode, 0);
}

IAnalyticEventFactory::EventPtr OrvaneAnalyticEventFactory::LevelWin(std::int32_t level, std::int32_t timeSpent,
                                                                     std::int32_t /*winCount*/) {
    return LevelEnd(level, timeSpent, true);
}

IAnalyticEventFactory::EventPtr OrvaneAnalyticEventFactory::LevelLose(std::int32_t level, std::int32_t timeSpent,
                                                                      std::int32_t /*loseCount*/) {
    return LevelEnd(level, timeSpent, false);
}

// Without this block the composition root could not find the factory by its type.
ENGINE_REGISTER_TYPE(OrvaneAnalyticEventFactory, "Orvane.") {
    module.Class<OrvaneAnalyticEventFactory>(names).Base<BaseAnalyticEventFactory>().Interface<IAnalyticEventFactory>();
    // The composition root registers the one factory it finds by its type.
    engine::di::Injectable<OrvaneAnalyticEventFactory>();
}

} // namespace game_template
