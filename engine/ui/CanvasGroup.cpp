/*
 * Works out the alpha, interactable and raycast state an object gets from the groups on itself and
 * its ancestors. The three queries share one upward walk and differ in the visitor, which takes in
 * a group's value and says whether to go on. An object with no counting group gets 1 or true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/content/RegisterComponent.h"
#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/types/RegisterType.h"

namespace engine::ui {

namespace {

// Visits the counting groups from the object up; visit returns false to stop.
template <class F>
void ForEachGroup(const SceneObject& object, F&& visit) {
    for (const Transform* t = object.GetTransform(); t != nullptr; t = t->Parent()) {
        bool stop = false;
        for (CanvasGroup* group : t->GetComponents<CanvasGroup>()) {
            if (!group->IsActiveAndEnabled()) continue;
            if (!visit(*group)) return;
            // Checked only after the whole object is visited, so other groups on the same object
            // still count whatever their order.
            stop |= group->ignoreParentGroups;
        }
        if (stop) return;
    }
}

} // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject& object) {
    float alpha = 1.0f;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        // Clamping each factor stops a group at 2 from cancelling a parent at 0.5: the result is
        // 0.5, not 1.
        alpha *= Mathf::Clamp01(group.alpha);
        return true;
    });
    return alpha;
}

bool CanvasGroup::IsInteractable(const SceneObject& object) {
    bool interactable = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        interactable = group.interactable;
        return interactable;
    });
    return interactable;
}

bool CanvasGroup::BlocksRaycasts(const SceneObject& object) {
    bool blocks = true;
    ForEachGroup(object, [&](const CanvasGroup& group) {
        blocks = group.blocksRaycasts;
        return blocks;
    });
    return blocks;
}

ENGINE_REGISTER_TYPE(CanvasGroup, "Engine.UI.") {
    content::RegisterComponent<CanvasGroup>(module, names).Base<Component>();
}

} // namespace engine::ui
