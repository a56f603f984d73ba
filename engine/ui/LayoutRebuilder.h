#pragma once

namespace engine {
class RectTransform;
}

namespace engine::ui {

class LayoutGroup;

// Rebuilds layouts: the inputs (ILayoutElement) children first, then the controllers
// (ILayoutController) parents first, the horizontal axis before the vertical one. Marked layouts
// are rebuilt once per frame in the UI's late pass (see UiLoop), after the components' LateUpdate;
// code that needs sizes at once calls ForceRebuildLayoutImmediate. Marks made while a rebuild runs
// are ignored: the running rebuild covers them. A size change made while it runs is not covered
// (the inputs were read before it): its layouts are marked when the rebuild ends, for the next pass.
//
// Marking happens on size changes of a rectangle, on enabling and disabling layout components and
// graphics, on reparenting through RectTransform::SetParent, and for a group whose list of active
// children changed (checked at the start of each pass).
class LayoutRebuilder {
public:
    // Queues the layout that contains the rectangle: the top-most of an unbroken chain of groups
    // above it, or the rectangle itself when it has a controller; nothing when neither.
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds that layout (the rectangle's own when it has no group above) now.
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    static bool IsRebuildingLayout();
    // Layouts waiting for the next pass.
    static int PendingCount();

    // The frame's pass; also callable by tools and tests.
    static void RunPass();
    // The rectangles' dimensions-changed hook: marks its layout and those of its stretched children.
    static void OnDimensionsChanged(RectTransform& rect);
    // Enabled groups are watched for child list changes.
    static void Watch(LayoutGroup& group);
    static void Unwatch(LayoutGroup& group);
    // Forgets the queue and watched groups (tests).
    static void Reset();
};

} // namespace engine::ui
