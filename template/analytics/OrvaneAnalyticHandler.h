#pragma once

#include "template/analytics/QentroAnalyticHandler.h"

namespace game_template {

// The game's handler: every paid impression is also "ad_revenue_sdk", in the game's own form.
class OrvaneAnalyticHandler final : public QentroAnalyticHandler {
public:
    using QentroAnalyticHandler::QentroAnalyticHandler;

    void AddRevenueHandler(const services::AdRevenueSignal& signal) override;
};

} // namespace game_template
