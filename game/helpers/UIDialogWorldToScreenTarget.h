#pragma once

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/helpers/UIDialogWorldToScreen.h"

namespace game {

// The same, offset in screen units, hiding itself when its target's object is hidden.
class UIDialogWorldToScreenTarget : public UIDialogWorldToScreen {
public:
    // A hidden target hides this object (placed still, this once).
    void UpdatePosition() override;
    // The placement without the activity check, for authoring.
    void EditorCheck();

    engine::Vector2 offset;
    engine::Vector3 cachePos;

private:
    void Place();

    BOOST_DESCRIBE_CLASS(UIDialogWorldToScreenTarget, (UIDialogWorldToScreen), (offset), (), ())
};

} // namespace game
