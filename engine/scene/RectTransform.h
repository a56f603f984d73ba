#pragma once

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Transform.h"

#include <array>
#include <typeinfo>

namespace engine {

// The Transform of a UI object: where its rectangle sits in the parent's rectangle. Anchors and
// pivot are fractions of the parent's and its own rectangle; sizeDelta is the size beyond the
// anchors' span; offsets are the rectangle's corners relative to the anchors.
//
// The anchored position is the truth of the placement: the local position's x and y follow from
// it and the parent's rectangle (the pivot sits at the anchors' reference point plus the anchored
// position), and children keep their anchored positions when this rectangle changes. Code that
// moves the object through the plain Transform (SetPosition, SetParent with world position kept)
// is picked up at the next read. A RectTransform whose parent has none gets a parent rectangle of
// size zero at the parent's origin; a root Canvas drives its own rectangle to the screen.
class RectTransform : public Transform {
public:
    enum class Axis { Horizontal, Vertical };
    enum class Edge { Left, Right, Top, Bottom };

    // The transform as a RectTransform, or null: a dynamic_cast, with the exact type checked first
    // (a failing dynamic_cast walks and compares the whole class chain, and UI code asks per element).
    static RectTransform* Cast(Transform* transform) {
        if (transform == nullptr) return nullptr;
        if (typeid(*transform) == typeid(RectTransform)) return static_cast<RectTransform*>(transform);
        return dynamic_cast<RectTransform*>(transform);
    }
    static const RectTransform* Cast(const Transform* transform) { return Cast(const_cast<Transform*>(transform)); }

    Vector2 AnchorMin() const { return anchorMin; }
    void SetAnchorMin(const Vector2& value);
    Vector2 AnchorMax() const { return anchorMax; }
    void SetAnchorMax(const Vector2& value);
    Vector2 Pivot() const { return pivot; }
    void SetPivot(const Vector2& value);
    Vector2 SizeDelta() const { return sizeDelta; }
    void SetSizeDelta(const Vector2& value);
    Vector2 AnchoredPosition() const;
    void SetAnchoredPosition(const Vector2& value);

    // The lower-left corner relative to the lower-left anchor.
    Vector2 OffsetMin() const { return AnchoredPosition() - Vector2::Scale(sizeDelta, pivot); }
    // Moves the lower-left corner and keeps the upper-right one.
    void SetOffsetMin(const Vector2& value);
    // The upper-right corner relative to the upper-right anchor.
    Vector2 OffsetMax() const { return AnchoredPosition() + Vector2::Scale(sizeDelta, Vector2::One() - pivot); }
    void SetOffsetMax(const Vector2& value);

    // The rectangle in its own local space: the pivot is the origin.
    engine::Rect Rect() const;
    // The parent's rectangle in the parent's local space (zero-sized without a parent rectangle).
    engine::Rect ParentRect() const;
    // Lower-left, upper-left, upper-right, lower-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;

    // Sets the size along one axis, keeping the anchors (sizeDelta absorbs the difference).
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors to one edge of the parent, `inset` from it, with the given size along that axis.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Hides Transform::SetParent: with worldPositionStays false the anchored position is kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    // Brings the local positions of this rectangle and its parents up to date with their
    // anchored positions (done by every query here that reads world placement).
    void ForceUpdateRectTransforms() const;

    // What the UI's layout hears of rectangles: the scene sits below the UI and cannot call it. The
    // layout rebuilder sets them when it is linked in; unset ones are skipped.
    struct LayoutHooks {
        // The rectangle's size changed.
        void (*dimensionsChanged)(RectTransform& rect) = nullptr;
        // The rectangle was reparented; oldParent is the rectangle it left, or null.
        void (*parentChanged)(RectTransform& rect, RectTransform* oldParent) = nullptr;
    };
    // Returns the hooks it replaces (tests put them back).
    static LayoutHooks SetLayoutHooks(const LayoutHooks& hooks);

private:
    // Everything that changes this rectangle goes through here, so children keep their anchored
    // positions and the local position follows.
    template <class F>
    void Change(F&& change);
    void Pull() const;
    void PullSubtree() const;
    void Push();
    void PushSubtree();
    Vector2 AnchorReference() const;

    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100.0f, 100.0f};
    // Mutable: refreshed from the local position when that was moved behind this class's back.
    mutable Vector2 anchoredPosition;

    // The local x, y last written from the anchored position, once written.
    mutable Vector2 pushedLocal_;
    mutable bool pushed_ = false;

    BOOST_DESCRIBE_CLASS(RectTransform, (Transform), (), (), (anchorMin, anchorMax, pivot, sizeDelta,
                                                              anchoredPosition))
};

} // namespace engine
