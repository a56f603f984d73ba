#pragma once

#include "engine/di/Deps.h"
#include "meta/quest/BaseCondition.h"

#include <boost/describe/class.hpp>

#include <memory>
#include <optional>

namespace game_template {
class QentroAdsController;
}

namespace meta {

// "WatchAdCount": Count rewarded ads started since the handler first started.
class WatchAdCountCondition : public BaseCondition {
public:
    int Count = 0;

    class Progress : public BaseProgress {
    public:
        class Handler;
        // The rewarded-ad count at the first start; absent until then.
        std::optional<int> StartCount;
        engine::TypeKey HandlerType() const override;
        BOOST_DESCRIBE_CLASS(Progress, (BaseProgress), (StartCount), (), ())
    };

    std::shared_ptr<IProgress> SetupProgress() const override { return std::make_shared<Progress>(); }

    BOOST_DESCRIBE_CLASS(WatchAdCountCondition, (BaseCondition), (Count), (), ())
};

class WatchAdCountCondition::Progress::Handler
    : public BaseProgress::BaseHandler<WatchAdCountCondition, WatchAdCountCondition::Progress> {
public:
    using Dependencies = engine::di::Deps<game_template::QentroAdsController>;
    explicit Handler(std::shared_ptr<game_template::QentroAdsController> adsController);

    void Initialize() override;
    // An InvalidOperationException before the first start (no start count).
    float CurrentProgress() const override;
    float MaxProgress() const override { return static_cast<float>(Condition->Count); }

private:
    std::shared_ptr<game_template::QentroAdsController> adsController;
};

} // namespace meta
