/*
 * Supplies the shared half of a layout group: collecting children, holding the totals it reports,
 * and turning offsets into anchored positions. In a rebuild, CalculateLayoutInputHorizontal fills
 * rectChildren_ first; derived groups can then store totals per axis and place the children, which
 * records the driven properties in tracker_. Between rebuilds, ChildrenChanged compares the
 * children with a snapshot, so the rebuild pass notices changes that no setter reported.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/SceneObject.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

RectTransform* LayoutGroup::GetRectTransform() const { return RectTransform::Cast(GetTransform()); }

void LayoutGroup::SetPadding(const RectOffset& value) {
    padding = value;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor value) {
    childAlignment = value;
    SetDirty();
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    const Transform* self = GetTransform();
    const int count = self->ChildCount();
    for (int i = 0; i < count; ++i) {
        auto* child = RectTransform::Cast(self->GetChild(i));
        if (child == nullptr || !child->GetSceneObject()->ActiveInHierarchy()) continue;
        bool ignored = false;
        for (const ILayoutIgnorer* ignorer : child->GetComponents<ILayoutIgnorer>()) {
            const auto* component = dynamic_cast<const Component*>(ignorer);
            // One active ignorer is enough to leave the child out; a disabled one has no say, and
            // one that is not a Component always counts.
            if ((component == nullptr || component->IsActiveAndEnabled()) && ignorer->IgnoreLayout()) ignored = true;
        }
        if (!ignored) rectChildren_.push_back(child);
    }
    // Drops the records of the previous layout, so a child that has left the group does not stay
    // listed; placing the children adds them again.
    tracker_.Clear();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMinSize_[axis] = min;
    totalPreferredSize_[axis] = preferred;
    totalFlexibleSize_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int anchor = static_cast<int>(childAlignment);
    // Reads the anchor as row times 3 plus column: value 5 gives column 2, so 1.0 horizontally,
    // and row 1, so 0.5 vertically.
    return axis == 0 ? static_cast<float>(anchor % 3) * 0.5f : static_cast<float>(anchor / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding.Horizontal() : padding.Vertical());
    const float available = GetRectTransform()->Rect().Size()[axis];
    // Negative when the content is too large, which moves a centred start before the padding. With
    // 200 available, 120 required including padding, and left 10, centring gives 10 + 80 * 0.5 =
    // 50.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float position, float size, float scaleFactor) {
    tracker_.Add(this, &rect,
                 DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMinY |
                     DrivenTransformProperties::AnchorMaxX | DrivenTransformProperties::AnchorMaxY |
                     (axis == 0 ? DrivenTransformProperties::AnchoredPositionX | DrivenTransformProperties::SizeDeltaX
                                : DrivenTransformProperties::AnchoredPositionY | DrivenTransformProperties::SizeDeltaY));
    rect.SetAnchorMin(Vector2::Up());
    rect.SetAnchorMax(Vector2::Up());
    Vector2 sizeDelta = rect.SizeDelta();
    sizeDelta[axis] = size;
    rect.SetSizeDelta(sizeDelta);
    Vector2 anchored = rect.AnchoredPosition();
    const float pivot = rect.Pivot()[axis];
    // Positions run down from the top while anchored y runs up, hence the minus signs. Position
    // 10, size 40 and pivot 0.5 give 30 horizontally and -30 vertically at scale 1.
    anchored[axis] = axis == 0 ? position + size * pivot * scaleFactor : -position - size * (1.0f - pivot) * scaleFactor;
    rect.SetAnchoredPosition(anchored);
}

void LayoutGroup::PlaceChildAlongAxis(RectTransform& rect, int axis, float position, float scaleFactor) {
    tracker_.Add(this, &rect,
                 DrivenTransformProperties::AnchorMinX | DrivenTransformProperties::AnchorMinY |
                     DrivenTransformProperties::AnchorMaxX | DrivenTransformProperties::AnchorMaxY |
                     (axis == 0 ? DrivenTransformProperties::AnchoredPositionX : DrivenTransformProperties::AnchoredPositionY));
    rect.SetAnchorMin(Vector2::Up());
    rect.SetAnchorMax(Vector2::Up());
    Vector2 anchored = rect.AnchoredPosition();
    // With both anchors on one point, the size delta is the size itself.
    const float size = rect.SizeDelta()[axis];
    const float pivot = rect.Pivot()[axis];
    anchored[axis] = axis == 0 ? position + size * pivot * scaleFactor : -position - size * (1.0f - pivot) * scaleFactor;
    rect.SetAnchoredPosition(anchored);
}

bool LayoutGroup::ChildrenChanged() {
    const Transform* self = GetTransform();
    const int count = self->ChildCount();
    bool changed = static_cast<int>(watched_.size()) != count;
    if (changed) watched_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        const SceneObject* child = self->GetChild(i)->GetSceneObject();
        const std::pair<const SceneObject*, bool> now{child, child->ActiveSelf()};
        if (watched_[static_cast<std::size_t>(i)] != now) {
            // No early exit: the whole snapshot must be brought up to date, or the next call would
            // report leftover differences again.
            watched_[static_cast<std::size_t>(i)] = now;
            changed = true;
        }
    }
    return changed;
}

void LayoutGroup::SetDirty() {
    if (auto* rect = GetRectTransform(); rect != nullptr && IsActiveAndEnabled()) {
        LayoutRebuilder::MarkLayoutForRebuild(*rect);
    }
}

void LayoutGroup::OnEnable() {
    LayoutRebuilder::Watch(*this);
    // Called only for its snapshot, so the next pass does not take the existing children for a
    // change.
    ChildrenChanged();
    SetDirty();
}

void LayoutGroup::OnDisable() {
    LayoutRebuilder::Unwatch(*this);
    tracker_.Clear();
    // Marks directly because SetDirty does nothing once the group is inactive.
    if (auto* rect = GetRectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

ENGINE_REGISTER_TYPE(LayoutGroup, "Engine.UI.") {
    content::RegisterComponent<LayoutGroup>(module, names).Base<Component>();
}

} // namespace engine::ui
