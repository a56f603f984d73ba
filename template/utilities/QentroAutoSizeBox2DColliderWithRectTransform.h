#pragma once

#include "engine/scene/Component.h"

namespace game_template {

// Sizes the 2D box on its object to the object's UI rectangle at start, and every frame when
// autoSizeOnUpdate; the box's offset stays as authored.
class QentroAutoSizeBox2DColliderWithRectTransform : public engine::Component {
public:
    void AutoSize();

protected:
    void Start() override { AutoSize(); }
    void Update() override;

private:
    bool autoSizeOnUpdate = false;

    BOOST_DESCRIBE_CLASS(QentroAutoSizeBox2DColliderWithRectTransform, (engine::Component), (), (), (autoSizeOnUpdate))
};

} // namespace game_template
