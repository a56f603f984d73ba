#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Task.h"

#include <vector>

namespace template_screens {

// Stars lit one after another, each with a spin. The two lists hold one lit and one unlit star
// per position and have equal lengths.
class QentroStarRateView : public engine::Component {
public:
    // Completes after the last position's wait (scaled time), without waiting for the spins.
    engine::Task<void> SetStarRate(int rate);

private:
    std::vector<engine::Ref<engine::SceneObject>> StarOnList;
    std::vector<engine::Ref<engine::SceneObject>> StarOffList;
    float timeAnimStar = 1.5f;
    float timeDelay = 0.3f;

    BOOST_DESCRIBE_CLASS(QentroStarRateView, (engine::Component), (), (), (StarOnList, StarOffList, timeAnimStar, timeDelay))
};

} // namespace template_screens
