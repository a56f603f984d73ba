/*
 * Derives a UI rectangle from anchors, pivot and size, and keeps its anchored position in step
 * with the Transform's local position in both directions. Pull reads a local position that was
 * moved from outside back into the anchored position; Push writes the anchored position out as a
 * local one. Setters that can alter the rectangle run through Change, which pulls the whole
 * subtree, edits the fields and pushes the subtree again. Sizes are worked out on demand by
 * walking up the parent rectangles, so nothing but the local position is cached.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

// Shared by all rectangles. Constant initialization means hooks installed by another file's static
// initializer are not overwritten later during startup.
constinit RectTransform::LayoutHooks layoutHooks;

RectTransform* ParentRectTransform(const Transform& transform) {
    return RectTransform::Cast(transform.Parent());
}

template <class F>
void ForEachChildRect(const Transform& transform, F&& visit) {
    // The count is read once, so visit must not add or remove children. A child that is no
    // RectTransform ends the walk on its branch; rectangles below it see a zero-sized parent and
    // do not depend on this one.
    const int count = transform.ChildCount();
    for (int i = 0; i < count; ++i) {
        if (auto* child = RectTransform::Cast(transform.GetChild(i))) visit(*child);
    }
}

bool Same(const Vector2& a, const Vector2& b) { return a.x == b.x && a.y == b.y; }

} // namespace

template <class F>
void RectTransform::Change(F&& change) {
    // Outside moves have to be decoded against the old rectangle. Say a child is anchored to the
    // right edge of a centred parent 100 wide: at local x 60 its anchored x is 60 - 50 = 10. When
    // the parent grows to 200, the push puts it at 100 + 10 = 110; pulled after the change, it
    // would become 60 - 100 = -40.
    Pull();
    PullSubtree();
    const Vector2 before = Rect().Size();
    change();
    PushSubtree();
    if (!(Rect().Size() == before) && GetSceneObject() != nullptr && layoutHooks.dimensionsChanged != nullptr) {
        layoutHooks.dimensionsChanged(*this);
    }
}

RectTransform::LayoutHooks RectTransform::SetLayoutHooks(const LayoutHooks& hooks) {
    const LayoutHooks previous = layoutHooks;
    layoutHooks = hooks;
    return previous;
}

Vector2 RectTransform::AnchorReference() const {
    const engine::Rect parent = ParentRect();
    // With split anchors the pivot picks the point between them. Anchors 0 and 1 with pivot 0.25
    // give 0.25; in a parent that starts at -50 and is 200 wide, that is -50 + 50 = 0.
    const Vector2 anchor = anchorMin + Vector2::Scale(anchorMax - anchorMin, pivot);
    return parent.Position() + Vector2::Scale(parent.Size(), anchor);
}

// Takes a local position moved through the plain Transform as the new anchored position.
void RectTransform::Pull() const {
    // Until the first Push the local position says nothing about the anchored one, so it must not
    // overwrite it.
    if (!pushed_ || GetSceneObject() == nullptr) return;
    const Vector3 local = LocalPosition();
    if (local.x == pushedLocal_.x && local.y == pushedLocal_.y) return;
    anchoredPosition = Vector2(local.x, local.y) - AnchorReference();
    pushedLocal_ = Vector2(local.x, local.y);
}

// The order of parent and child does not matter here: AnchorReference depends on the sizes and
// pivots above, not on anchored positions.
void RectTransform::PullSubtree() const {
    ForEachChildRect(*this, [](RectTransform& child) {
        child.Pull();
        child.PullSubtree();
    });
}

void RectTransform::Push() {
    if (GetSceneObject() == nullptr) return;
    const Vector2 position = AnchorReference() + anchoredPosition;
    const Vector3 local = LocalPosition();
    pushedLocal_ = position;
    pushed_ = true;
    // z is not driven by the anchors and is kept. The base setter is skipped when x and y already
    // match.
    if (local.x != position.x || local.y != position.y) Transform::SetLocalPosition({position.x, position.y, local.z});
}

void RectTransform::PushSubtree() {
    Push();
    ForEachChildRect(*this, [](RectTransform& child) { child.PushSubtree(); });
}

Vector2 RectTransform::AnchoredPosition() const {
    // A first read writes the local position, so that later outside moves have something to be
    // compared with.
    if (!pushed_) const_cast<RectTransform*>(this)->Push();
    Pull();
    return anchoredPosition;
}

void RectTransform::SetAnchorMin(const Vector2& value) {
    // Unchanged values skip the walk over the children (canvases set theirs every frame).
    if (Same(anchorMin, value)) return;
    Change([&] { anchorMin = value; });
}
void RectTransform::SetAnchorMax(const Vector2& value) {
    // Unchanged values skip the walk over the children (canvases set theirs every frame).
    if (Same(anchorMax, value)) return;
    Change([&] { anchorMax = value; });
}
void RectTransform::SetPivot(const Vector2& value) {
    // Unchanged values skip the walk over the children (canvases set theirs every frame).
    if (Same(pivot, value)) return;
    Change([&] { pivot = value; });
}
void RectTransform::SetSizeDelta(const Vector2& value) {
    // Unchanged values skip the walk over the children (canvases set theirs every frame).
    if (Same(sizeDelta, value)) return;
    Change([&] { sizeDelta = value; });
}
void RectTransform::SetAnchoredPosition(const Vector2& value) {
    Pull();
    anchoredPosition = value;
    Push();
}

void RectTransform::SetOffsetMin(const Vector2& value) {
    // The shift is split by the pivot so the other corner stays put. With pivot 0.5, size 100 and
    // anchored 0, the corners are -50 and 50; setting -30 gives offset 20, size 80, anchored 10,
    // and corners -30 and 50.
    Change([&] {
        const Vector2 offset = value - OffsetMin();
        sizeDelta -= offset;
        anchoredPosition += Vector2::Scale(offset, Vector2::One() - pivot);
    });
}

void RectTransform::SetOffsetMax(const Vector2& value) {
    Change([&] {
        const Vector2 offset = value - OffsetMax();
        sizeDelta += offset;
        anchoredPosition += Vector2::Scale(offset, pivot);
    });
}

engine::Rect RectTransform::ParentRect() const {
    if (GetSceneObject() == nullptr) return {};
    if (const RectTransform* parent = ParentRectTransform(*this)) return parent->Rect();
    return {};
}

engine::Rect RectTransform::Rect() const {
    // A parent 200 wide, anchors 0.25 and 0.75 and sizeDelta 10 give 100 + 10 = 110; with pivot
    // 0.5 the rectangle starts at -55.
    const Vector2 size = Vector2::Scale(ParentRect().Size(), anchorMax - anchorMin) + sizeDelta;
    return {-Vector2::Scale(size, pivot), size};
}

std::array<Vector3, 4> RectTransform::GetLocalCorners() const {
    const engine::Rect r = Rect();
    return {Vector3(r.x, r.y, 0.0f), Vector3(r.x, r.y + r.height, 0.0f), Vector3(r.x + r.width, r.y + r.height, 0.0f),
            Vector3(r.x + r.width, r.y, 0.0f)};
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
    auto corners = GetLocalCorners();
    if (GetSceneObject() == nullptr) return corners;
    // The matrix is built from local positions, so pending anchored positions must be written
    // first.
    ForceUpdateRectTransforms();
    const Matrix4x4& world = LocalToWorldMatrix();
    for (auto& corner : corners) corner = world.MultiplyPoint3x4(corner);
    return corners;
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const int i = axis == Axis::Horizontal ? 0 : 1;
    Change([&] {
        const float parentSize = ParentRect().Size()[i];
        // With a parent 200 wide and anchors 0 and 0.5, a size of 150 needs sizeDelta 150 - 100 =
        // 50.
        sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
    });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    const int i = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    const bool end = edge == Edge::Top || edge == Edge::Right;
    Change([&] {
        const float anchor = end ? 1.0f : 0.0f;
        anchorMin[i] = anchor;
        anchorMax[i] = anchor;
        sizeDelta[i] = size;
        // The anchored position locates the pivot, not the edge. Inset 10, size 100 and pivot 0.5
        // give 60 from the left edge, or -60 from the right one.
        anchoredPosition[i] = end ? -inset - size * (1.0f - pivot[i]) : inset + size * pivot[i];
    });
}

void RectTransform::SetParent(Transform* parent, bool worldPositionStays) {
    // An outside move must be read against the old parent's rectangle, before the parent changes.
    Pull();
    auto* oldParent = ParentRectTransform(*this);
    Transform::SetParent(parent, worldPositionStays);
    if (worldPositionStays) {
        // The Transform kept the world placement: read the anchored position from it.
        const Vector3 local = LocalPosition();
        // Pull would not do here: it skips a local position that has not changed, although the
        // reference point has moved with the new parent.
        anchoredPosition = Vector2(local.x, local.y) - AnchorReference();
    }
    PushSubtree();
    if (layoutHooks.parentChanged != nullptr) layoutHooks.parentChanged(*this, oldParent);
}

void RectTransform::ForceUpdateRectTransforms() const {
    if (GetSceneObject() == nullptr) return;
    // Parents go first; the climb ends at the first parent that is no RectTransform.
    if (const RectTransform* parent = ParentRectTransform(*this)) parent->ForceUpdateRectTransforms();
    if (!pushed_) {
        const_cast<RectTransform*>(this)->Push();
    } else {
        Pull();
    }
}

} // namespace engine
