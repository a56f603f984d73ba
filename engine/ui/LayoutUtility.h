#pragma once

#include <functional>

namespace engine {
class RectTransform;
}

namespace engine::ui {

class ILayoutElement;

// What the layout elements on a rectangle ask for, combined: the highest layoutPriority with an
// opinion (a value of zero or more) wins, and among equals the largest value. Preferred sizes
// are at least the min sizes. Without any opinion: 0.
class LayoutUtility {
public:
    // axis: 0 horizontal, 1 vertical.
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);
    static float GetFlexibleSize(const RectTransform& rect, int axis);
    static float GetMinWidth(const RectTransform& rect) { return GetMinSize(rect, 0); }
    static float GetPreferredWidth(const RectTransform& rect) { return GetPreferredSize(rect, 0); }
    static float GetFlexibleWidth(const RectTransform& rect) { return GetFlexibleSize(rect, 0); }
    static float GetMinHeight(const RectTransform& rect) { return GetMinSize(rect, 1); }
    static float GetPreferredHeight(const RectTransform& rect) { return GetPreferredSize(rect, 1); }
    static float GetFlexibleHeight(const RectTransform& rect) { return GetFlexibleSize(rect, 1); }

    static float GetLayoutProperty(const RectTransform& rect, const std::function<float(const ILayoutElement&)>& property,
                                   float defaultValue);
};

} // namespace engine::ui
