#pragma once

#include "engine/scene/Component.h"

namespace engine {
class SceneObject;
}

namespace engine::ui {

// Fades, disables or lets touches through a whole subtree. Groups multiply their alpha and AND
// their flags down the hierarchy; a group with ignoreParentGroups stops the groups above it from
// counting. Disabled groups and groups on inactive objects do not count.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The effective values for an object: through its own and its parents' groups.
    static float EffectiveAlpha(const SceneObject& object);
    static bool IsInteractable(const SceneObject& object);
    static bool BlocksRaycasts(const SceneObject& object);

private:
    BOOST_DESCRIBE_CLASS(CanvasGroup, (Component), (alpha, interactable, blocksRaycasts, ignoreParentGroups), (), ())
};

} // namespace engine::ui
