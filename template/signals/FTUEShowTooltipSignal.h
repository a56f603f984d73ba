#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <string>
#include <utility>

namespace game_template {

// A tutorial step asks for its tooltip over the highlighted object.
struct FTUEShowTooltipSignal {
    FTUEShowTooltipSignal() = default;
    FTUEShowTooltipSignal(std::string ftueId, engine::Ref<engine::SceneObject> highlightObject, float duration)
        : FTUEId(std::move(ftueId)), HighlightObject(std::move(highlightObject)), Duration(duration) {}
    std::string FTUEId;
    engine::Ref<engine::SceneObject> HighlightObject;
    float Duration = 0.0f; // seconds
};

} // namespace game_template
