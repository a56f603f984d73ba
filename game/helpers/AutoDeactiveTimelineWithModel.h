#pragma once

#include "engine/content/PersistentEvent.h"
#include "game/helpers/AutoDeactiveTimeline.h"
#include "game/screens/SelectOptionItemModel.h"

#include <vector>

namespace game {

// A watched timeline that also carries the options the timeline level shows when it finishes,
// and the action to run after one is chosen.
class AutoDeactiveTimelineWithModel : public AutoDeactiveTimeline {
public:
    std::vector<SelectOptionItemModel> listModel;
    engine::content::PersistentEvent FinishAction;

private:
    BOOST_DESCRIBE_CLASS(AutoDeactiveTimelineWithModel, (AutoDeactiveTimeline), (listModel, FinishAction), (), ())
};

} // namespace game
