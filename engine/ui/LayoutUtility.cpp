/*
 * Answers what size a rectangle asks for by polling the active layout elements on it. The size
 * queries pass a getter for their axis to GetLayoutProperty, which picks one value; the preferred
 * size is then raised to the minimum if needed.
 */
#include "engine/ui/LayoutUtility.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/ILayoutElement.h"

#include <algorithm>
#include <climits>

namespace engine::ui {

float LayoutUtility::GetLayoutProperty(const RectTransform& rect,
                                       const std::function<float(const ILayoutElement&)>& property,
                                       float defaultValue) {
    float value = defaultValue;
    // Starts at the lowest int, so an opinion of higher priority replaces the default even when it
    // is smaller.
    int priority = INT_MIN;
    for (const ILayoutElement* element : rect.GetComponents<ILayoutElement>()) {
        const auto* component = dynamic_cast<const Component*>(element);
        if (component != nullptr && !component->IsActiveAndEnabled()) continue;
        const float candidate = property(*element);
        if (candidate < 0.0f) continue;
        const int candidatePriority = element->LayoutPriority();
        // Priority is settled before size: 50 at priority 0 loses to 30 at priority 1, and a
        // further 40 at priority 1 then wins.
        if (candidatePriority > priority) {
            priority = candidatePriority;
            value = candidate;
        } else if (candidatePriority == priority && candidate > value) {
            value = candidate;
        }
    }
    return value;
}

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.MinWidth() : e.MinHeight(); }, 0.0f);
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    const float min = GetMinSize(rect, axis);
    const float preferred = GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.PreferredWidth() : e.PreferredHeight(); }, 0.0f);
    // The two may come from different elements: a min of 80 and a preferred 50 yield 80.
    return std::max(min, preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetLayoutProperty(
        rect, [axis](const ILayoutElement& e) { return axis == 0 ? e.FlexibleWidth() : e.FlexibleHeight(); }, 0.0f);
}

} // namespace engine::ui
