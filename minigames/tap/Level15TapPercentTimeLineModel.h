#pragma once

#include "game/data/StaticEnum.h"

#include <functional>
#include <map>

namespace minigames {

// The lucky-bar popup's set-up: what a tap reports (the new percentage), whether the bar shows,
// and what each zone adds.
struct Level15TapPercentTimeLineModel {
    std::function<void(int)> OnClickBtnTimeline;
    bool isDisplayProgressBar = true;
    std::map<game::ELuckyBar, float> luckyBarValue{
        {game::ELuckyBar::Red, 10.0f}, {game::ELuckyBar::Yellow, 20.0f}, {game::ELuckyBar::Green, 30.0f}};
};

} // namespace minigames
