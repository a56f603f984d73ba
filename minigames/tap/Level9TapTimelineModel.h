/*
 * Carries the tap callback from the level to its screen.
 */
#pragma once

#include <functional>

namespace minigames {

struct Level9TapTimelineModel {
    std::function<void()> OnClickBtnTimeline;
};

} // namespace minigames
