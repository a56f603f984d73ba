#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/ILayoutController.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiLoop.h"

#include <algorithm>
#include <vector>

namespace engine::ui {

namespace {

struct State {
    std::vector<Ref<RectTransform>> queue;
    std::vector<LayoutGroup*> groups;
    // Rectangles resized while a rebuild ran, marked when it ends.
    std::vector<Ref<RectTransform>> resized;
    int rebuilding = 0;
};

State& Get() {
    static State state;
    return state;
}

// Rectangles sit below the UI: they reach the layout through their hooks, set whenever this
// rebuilder is linked in, so before any rectangle exists.
[[maybe_unused]] const bool hooked = [] {
    RectTransform::SetLayoutHooks({
        .dimensionsChanged = [](RectTransform& rect) { LayoutRebuilder::OnDimensionsChanged(rect); },
        .parentChanged =
            [](RectTransform& rect, RectTransform* oldParent) {
                if (oldParent != nullptr) LayoutRebuilder::MarkLayoutForRebuild(*oldParent);
                LayoutRebuilder::MarkLayoutForRebuild(rect);
            },
    });
    return true;
}();

template <class I>
std::vector<I*> Enabled(const RectTransform& rect) {
    std::vector<I*> found;
    // An object with nothing but its RectTransform has no layout parts: skips a failing cast per
    // plain child, of which a layout pass asks several.
    if (rect.GetSceneObject() == nullptr || rect.GetSceneObject()->ComponentCount() <= 1) return found;
    for (I* item : rect.GetComponents<I>()) {
        if (const auto* c = dynamic_cast<const Component*>(item); c != nullptr && c->IsActiveAndEnabled()) found.push_back(item);
    }
    return found;
}

bool HasGroup(const RectTransform* rect) { return rect != nullptr && !Enabled<ILayoutGroup>(*rect).empty(); }
bool HasController(const RectTransform& rect) { return !Enabled<ILayoutController>(rect).empty(); }

RectTransform* LayoutRoot(RectTransform& rect) {
    RectTransform* root = &rect;
    while (true) {
        auto* parent = RectTransform::Cast(root->Parent());
        if (!HasGroup(parent)) break;
        root = parent;
    }
    return root;
}

template <class F>
void ForEachActiveChild(const RectTransform& rect, F&& visit) {
    const int count = rect.ChildCount();
    for (int i = 0; i < count; ++i) {
        auto* child = RectTransform::Cast(rect.GetChild(i));
        if (child != nullptr && child->GetSceneObject()->ActiveInHierarchy()) visit(*child);
    }
}

// Children first: a group's input depends on its children's.
template <class F>
void PerformLayoutCalculation(RectTransform& rect, F&& action) {
    const auto elements = Enabled<ILayoutElement>(rect);
    if (elements.empty() && !HasGroup(&rect)) return;
    ForEachActiveChild(rect, [&](RectTransform& child) { PerformLayoutCalculation(child, action); });
    for (ILayoutElement* element : elements) action(*element);
}

// Parents first, self controllers before groups: a fitted size is known before children are
// placed in it.
template <class F>
void PerformLayoutControl(RectTransform& rect, F&& action) {
    const auto controllers = Enabled<ILayoutController>(rect);
    if (controllers.empty()) return;
    for (ILayoutController* controller : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(controller) != nullptr) action(*controller);
    }
    for (ILayoutController* controller : controllers) {
        if (dynamic_cast<ILayoutSelfController*>(controller) == nullptr) action(*controller);
    }
    ForEachActiveChild(rect, [&](RectTransform& child) { PerformLayoutControl(child, action); });
}

void Rebuild(RectTransform& root) {
    State& state = Get();
    {
        ++state.rebuilding;
        struct Done {
            State& state;
            ~Done() { --state.rebuilding; }
        } done{state};
        PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputHorizontal(); });
        PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutHorizontal(); });
        PerformLayoutCalculation(root, [](ILayoutElement& e) { e.CalculateLayoutInputVertical(); });
        PerformLayoutControl(root, [](ILayoutController& c) { c.SetLayoutVertical(); });
    }
    if (state.rebuilding > 0) return;
    // A size set by a controller can change inputs this rebuild already read (or never read: a
    // group below a rectangle without layout parts): the resized layouts go to the next pass, which
    // is the next frame's once the frame's pass has begun.
    std::vector<Ref<RectTransform>> resized;
    resized.swap(state.resized);
    for (const auto& entry : resized) {
        if (RectTransform* rect = entry.TryGet()) LayoutRebuilder::OnDimensionsChanged(*rect);
    }
}

} // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    State& state = Get();
    if (state.rebuilding > 0 || rect.GetSceneObject() == nullptr) return;
    RectTransform* root = LayoutRoot(rect);
    if (root == &rect && !HasController(rect)) return;
    // Entries of destroyed rectangles go; a live duplicate is not queued twice.
    std::erase_if(state.queue, [](const Ref<RectTransform>& queued) { return !queued; });
    for (const auto& queued : state.queue) {
        if (queued.TryGet() == root) return;
    }
    state.queue.emplace_back(root);
    UiLoop::Ensure();
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    if (rect.GetSceneObject() == nullptr) return;
    Rebuild(*LayoutRoot(rect));
}

bool LayoutRebuilder::IsRebuildingLayout() { return Get().rebuilding > 0; }

int LayoutRebuilder::PendingCount() { return static_cast<int>(Get().queue.size()); }

void LayoutRebuilder::RunPass() {
    State& state = Get();
    if (state.rebuilding > 0) return;
    const std::vector<LayoutGroup*> groups = state.groups;
    for (LayoutGroup* group : groups) {
        if (group->ChildrenChanged()) group->SetDirty();
    }
    // Marks made by the rebuilt layouts' hooks wait for the next pass.
    std::vector<Ref<RectTransform>> queue;
    queue.swap(state.queue);
    // Parents first, so a child layout sees its parent's final size.
    auto depth = [](const RectTransform& rect) {
        int d = 0;
        for (const Transform* t = rect.Parent(); t != nullptr; t = t->Parent()) ++d;
        return d;
    };
    std::vector<std::pair<int, RectTransform*>> roots;
    for (const auto& entry : queue) {
        RectTransform* rect = entry.TryGet();
        if (rect != nullptr && rect->GetSceneObject()->ActiveInHierarchy()) roots.emplace_back(depth(*rect), rect);
    }
    std::stable_sort(roots.begin(), roots.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [d, rect] : roots) Rebuild(*rect);
}

void LayoutRebuilder::OnDimensionsChanged(RectTransform& rect) {
    State& state = Get();
    if (state.rebuilding > 0) {
        if (state.resized.empty() || state.resized.back().TryGet() != &rect) state.resized.emplace_back(&rect);
        return;
    }
    // Stretched children change size with their parent: their layouts need a rebuild too.
    MarkLayoutForRebuild(rect);
    ForEachActiveChild(rect, [](RectTransform& child) {
        if (child.AnchorMin() != child.AnchorMax()) OnDimensionsChanged(child);
    });
}

void LayoutRebuilder::Watch(LayoutGroup& group) { Get().groups.push_back(&group); }

void LayoutRebuilder::Unwatch(LayoutGroup& group) {
    auto& groups = Get().groups;
    groups.erase(std::remove(groups.begin(), groups.end(), &group), groups.end());
}

void LayoutRebuilder::Reset() {
    State& state = Get();
    state.queue.clear();
    state.groups.clear();
    state.resized.clear();
}

} // namespace engine::ui
