#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

#include <functional>

namespace engine::ui {
class Canvas;
class GraphicRaycaster;
} // namespace engine::ui

namespace game_template {

// Marks a UI object the tutorial may highlight. While highlighted it carries a canvas of its own on
// the "UI" sorting layer, above the overlay's dim layer, and a raycaster, so it is seen and touched
// through the dim layer; OnPositionChange then runs every frame (a hand following the object).
class HighlightElement : public engine::Component {
public:
    static constexpr const char* CanvasSortingLayerName = "UI";

    // Lifts the object. Without a "UI" sorting layer: InvalidOperationException.
    void Setup();
    // Puts the object back and forgets OnPositionChange.
    void Despawn();
    bool IsActive() const { return isActive; }

    std::function<void()> OnPositionChange;

protected:
    void Update() override;

private:
    engine::Ref<engine::ui::Canvas> canvas;
    engine::Ref<engine::ui::GraphicRaycaster> graphicRaycaster;
    bool isActive = false;

    BOOST_DESCRIBE_CLASS(HighlightElement, (engine::Component), (), (), ())
};

} // namespace game_template
