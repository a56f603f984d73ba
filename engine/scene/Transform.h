#pragma once

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

// Placement of a scene object relative to its parent (local position, rotation, scale) and the
// hierarchy: parent, children in sibling order. World values are derived through the parents;
// the local-to-world matrix is cached and recomputed only after this object or a parent moved.
// A Transform cannot be disabled or destroyed on its own.
class Transform : public Component {
public:
    Vector3 LocalPosition() const { return localPosition; }
    void SetLocalPosition(const Vector3& value);
    Quaternion LocalRotation() const { return localRotation; }
    void SetLocalRotation(const Quaternion& value);
    Vector3 LocalScale() const { return localScale; }
    void SetLocalScale(const Vector3& value);
    Vector3 LocalEulerAngles() const { return localRotation.EulerAngles(); }
    void SetLocalEulerAngles(const Vector3& degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }

    Vector3 Position() const;
    void SetPosition(const Vector3& value);
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& value);
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(const Vector3& degrees) { SetRotation(Quaternion::Euler(degrees)); }
    // The world scale as far as a scale can describe it: exact without skew (a non-uniformly
    // scaled parent with a rotated child skews, and the value is then approximate).
    Vector3 LossyScale() const;

    Vector3 Right() const { return Rotation() * Vector3::Right(); }
    Vector3 Up() const { return Rotation() * Vector3::Up(); }
    Vector3 Forward() const { return Rotation() * Vector3::Forward(); }

    const Matrix4x4& LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(const Vector3& point) const { return LocalToWorldMatrix().MultiplyPoint3x4(point); }
    Vector3 InverseTransformPoint(const Vector3& point) const;
    // Rotation only: directions keep their length.
    Vector3 TransformDirection(const Vector3& direction) const { return Rotation() * direction; }
    Vector3 InverseTransformDirection(const Vector3& direction) const;
    // Rotation and scale: offsets.
    Vector3 TransformVector(const Vector3& vector) const { return LocalToWorldMatrix().MultiplyVector(vector); }
    Vector3 InverseTransformVector(const Vector3& vector) const;

    // Null for a root.
    Transform* Parent() const;
    // Null makes it a root of its current scene; a parent in another scene moves it there. With
    // worldPositionStays the world placement is kept (the local values change), otherwise the
    // local values are kept. A parent inside its own subtree: InvalidOperationException.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* Root() const;
    bool IsChildOf(const Transform* parent) const;

    int ChildCount() const;
    // Out of range: ArgumentOutOfRangeException.
    Transform* GetChild(int index) const;
    // Among its parent's children, or among its scene's roots.
    int GetSiblingIndex() const;
    // Clamped into range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // A descendant by relative path of names, "Content/Item"; inactive ones are found too.
    Transform* Find(std::string_view path) const;

    // A Transform is always enabled.
    void SetEnabled(bool) = delete;

private:
    friend class SceneManager;
    friend class SceneObject;

    void MarkDirty();
    void Recompute() const;
    // Its parent's children, or its scene's roots.
    std::vector<std::shared_ptr<SceneObject>>& Siblings() const;

    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One();

    mutable Matrix4x4 localToWorld_;
    mutable Quaternion rotation_;
    mutable bool dirty_ = true;
    // The inverse of localToWorld_, made on first use after each recompute (hit tests ask per touch).
    mutable Matrix4x4 worldToLocal_;
    mutable bool inverseValid_ = false;

    BOOST_DESCRIBE_CLASS(Transform, (Component), (), (), (localPosition, localRotation, localScale))
};

} // namespace engine
