/*
 * Keeps the local placement as the stored values and derives world values from it on demand. A
 * setter changes a local value and marks this transform and its descendants dirty; the next world
 * read goes through Recompute, which brings the parents up to date first. Reparenting and sibling
 * moves edit the lists that own the objects, held by the parent or the scene. World reads fill
 * mutable caches, so even const calls write to the object.
 */
#include "engine/scene/Transform.h"

#include "engine/core/Exceptions.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <functional>
#include <string>

namespace engine {

void Transform::SetLocalPosition(const Vector3& value) {
    localPosition = value;
    MarkDirty();
}

void Transform::SetLocalRotation(const Quaternion& value) {
    // Kept at unit length, so the rotation adds no scale of its own to the matrix built from it.
    localRotation = Quaternion::Normalize(value);
    MarkDirty();
}

void Transform::SetLocalScale(const Vector3& value) {
    localScale = value;
    MarkDirty();
}

void Transform::MarkDirty() {
    // A dirty transform's descendants are all dirty already.
    if (dirty_) return;
    dirty_ = true;
    if (object_ == nullptr) return;
    // Children go dirty here, but nothing is computed until someone asks for a world value.
    for (const auto& child : object_->children_) child->transform_->MarkDirty();
}

// Asking the parent for its matrix recomputes the parent first, and so on up to the root or the
// first clean ancestor. A clean transform therefore has only clean ancestors, which is what lets
// MarkDirty stop at one that is already dirty.
void Transform::Recompute() const {
    if (!dirty_) return;
    const Matrix4x4 local = Matrix4x4::TRS(localPosition, localRotation, localScale);
    if (const Transform* parent = Parent()) {
        // Parent on the left: a point goes through the local matrix first, then through the
        // parent's.
        localToWorld_ = parent->LocalToWorldMatrix() * local;
        rotation_ = Quaternion::Normalize(parent->Rotation() * localRotation);
    } else {
        localToWorld_ = local;
        rotation_ = localRotation;
    }
    dirty_ = false;
    // The old inverse belongs to the previous matrix; WorldToLocalMatrix makes a new one when
    // asked.
    inverseValid_ = false;
}

const Matrix4x4& Transform::LocalToWorldMatrix() const {
    Recompute();
    return localToWorld_;
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    Recompute();
    if (!inverseValid_) {
        worldToLocal_ = localToWorld_.Inverse();
        inverseValid_ = true;
    }
    return worldToLocal_;
}

Vector3 Transform::Position() const {
    const Matrix4x4& m = LocalToWorldMatrix();
    // The fourth column of the matrix holds the translation.
    return {m(0, 3), m(1, 3), m(2, 3)};
}

// The world point is taken into the parent's space. Under an unrotated parent at x = 10 with scale
// 2, world x = 14 is stored as local x = 2.
void Transform::SetPosition(const Vector3& value) {
    const Transform* parent = Parent();
    SetLocalPosition(parent != nullptr ? parent->InverseTransformPoint(value) : value);
}

Quaternion Transform::Rotation() const {
    Recompute();
    return rotation_;
}

void Transform::SetRotation(const Quaternion& value) {
    const Transform* parent = Parent();
    // World rotation is parent times local, so the parent's inverse goes on the left to leave the
    // local part.
    SetLocalRotation(parent != nullptr ? Quaternion::Inverse(parent->Rotation()) * value : value);
}

Vector3 Transform::LossyScale() const {
    // Undo the world rotation; what is left on the diagonal is the scale.
    const Matrix4x4 scale = Matrix4x4::Rotate(Quaternion::Inverse(Rotation())) * LocalToWorldMatrix();
    return {scale(0, 0), scale(1, 1), scale(2, 2)};
}

Vector3 Transform::InverseTransformPoint(const Vector3& point) const {
    return WorldToLocalMatrix().MultiplyPoint3x4(point);
}

Vector3 Transform::InverseTransformDirection(const Vector3& direction) const {
    return Quaternion::Inverse(Rotation()) * direction;
}

Vector3 Transform::InverseTransformVector(const Vector3& vector) const {
    return WorldToLocalMatrix().MultiplyVector(vector);
}

Transform* Transform::Parent() const {
    if (object_ == nullptr || object_->parent_ == nullptr) return nullptr;
    return object_->parent_->transform_;
}

// Needs a non-null object_, which callers check first. The result is the live owning list, so
// changes to it change the hierarchy.
std::vector<std::shared_ptr<SceneObject>>& Transform::Siblings() const {
    if (object_->parent_ != nullptr) return object_->parent_->children_;
    return object_->scene_->roots_;
}

// The checks come before any change, so a call they reject leaves the hierarchy as it was. Passing
// the current parent returns early and changes nothing.
void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (object_ == nullptr) throw InvalidOperationException("The Transform is not on a scene object.");
    SceneObject& self = *object_;
    SceneObject* newParent = parent != nullptr ? parent->object_ : nullptr;
    if (newParent == self.parent_) return;
    if (newParent != nullptr) {
        if (newParent->IsDestroyed() || newParent->manager_ != self.manager_) {
            throw ArgumentException("The parent is destroyed or belongs to another scene manager.", "parent");
        }
        // Walks up from the new parent; meeting this object on the way would mean a cycle.
        for (const SceneObject* p = newParent; p != nullptr; p = p->parent_) {
            if (p == &self) {
                throw InvalidOperationException("A scene object cannot be parented to itself or to one of its children.");
            }
        }
    }

    // Taken by value before relinking, because Parent() answers with the new parent afterwards.
    const Matrix4x4 world = LocalToWorldMatrix();
    const Quaternion worldRotation = Rotation();

    auto& oldSiblings = Siblings();
    const auto found = std::find_if(oldSiblings.begin(), oldSiblings.end(),
                                    [&](const auto& sibling) { return sibling.get() == &self; });
    // The list holds a shared owner of the object, so ownership is moved out before the slot is
    // erased and then handed to the new list.
    std::shared_ptr<SceneObject> held = std::move(*found);
    oldSiblings.erase(found);

    if (newParent != nullptr) {
        newParent->children_.push_back(std::move(held));
        self.parent_ = newParent;
        if (newParent->scene_ != self.scene_) {
            // Every descendant records its scene too, so the whole subtree is switched over.
            std::function<void(SceneObject&)> move = [&](SceneObject& object) {
                object.scene_ = newParent->scene_;
                for (const auto& child : object.children_) move(*child);
            };
            move(self);
        }
    } else {
        self.scene_->roots_.push_back(std::move(held));
        self.parent_ = nullptr;
    }

    if (worldPositionStays) {
        // Without a parent the inverse stays identity and the local matrix is the world matrix.
        Matrix4x4 parentInverse = Matrix4x4::Identity();
        Quaternion parentRotation;
        if (newParent != nullptr) {
            parentInverse = newParent->transform_->WorldToLocalMatrix();
            parentRotation = newParent->transform_->Rotation();
        }
        const Matrix4x4 local = parentInverse * world;
        localPosition = {local(0, 3), local(1, 3), local(2, 3)};
        localRotation = Quaternion::Normalize(Quaternion::Inverse(parentRotation) * worldRotation);
        // Taking the rotation out leaves the scale on the diagonal. An unrotated object of world
        // scale 6 under a parent of scale 2 gets local scale 3.
        const Matrix4x4 scale = Matrix4x4::Rotate(Quaternion::Inverse(localRotation)) * local;
        localScale = {scale(0, 0), scale(1, 1), scale(2, 2)};
    }
    // Cached world values were relative to the old parent.
    dirty_ = false;
    // With the flag clear, MarkDirty does not return early and goes on to the children, whose
    // world values also came through the old parent.
    MarkDirty();
    self.manager_->RefreshActive(self);
}

Transform* Transform::Root() const {
    const Transform* t = this;
    while (Transform* parent = t->Parent()) t = parent;
    return const_cast<Transform*>(t);
}

// A transform counts as a child of itself, since the walk starts at this one.
bool Transform::IsChildOf(const Transform* parent) const {
    if (parent == nullptr) return false;
    for (const Transform* t = this; t != nullptr; t = t->Parent()) {
        if (t == parent) return true;
    }
    return false;
}

int Transform::ChildCount() const { return object_ != nullptr ? static_cast<int>(object_->children_.size()) : 0; }

// Off a scene object ChildCount is 0, so every index is out of range.
Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw ArgumentOutOfRangeException("index", std::to_string(index));
    }
    return object_->children_[static_cast<std::size_t>(index)]->transform_;
}

int Transform::GetSiblingIndex() const {
    if (object_ == nullptr) return 0;
    const auto& siblings = Siblings();
    for (std::size_t i = 0; i < siblings.size(); ++i) {
        if (siblings[i].get() == object_) return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    if (object_ == nullptr) return;
    auto& siblings = Siblings();
    const auto from = static_cast<std::size_t>(GetSiblingIndex());
    // The list holds at least this object, so the upper bound is never below 0.
    const auto to = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(siblings.size()) - 1));
    if (from < to) {
        // Moves one entry later and shifts those between one place forward: in A B C D, moving
        // index 1 to 3 gives A C D B.
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1,
                    siblings.begin() + static_cast<std::ptrdiff_t>(to) + 1);
    } else if (to < from) {
        // The mirror case: in A B C D, moving index 3 to 1 gives A D B C.
        std::rotate(siblings.begin() + static_cast<std::ptrdiff_t>(to), siblings.begin() + static_cast<std::ptrdiff_t>(from),
                    siblings.begin() + static_cast<std::ptrdiff_t>(from) + 1);
    }
}

void Transform::SetAsLastSibling() {
    if (object_ != nullptr) SetSiblingIndex(static_cast<int>(Siblings().size()) - 1);
}

// Takes one name per round: "Content/Item" looks for "Content" among the children, then for "Item"
// among that child's. The first child with a matching name is followed and there is no going back,
// so a later sibling of the same name is not tried.
Transform* Transform::Find(std::string_view path) const {
    if (object_ == nullptr || path.empty()) return nullptr;
    const SceneObject* current = object_;
    while (true) {
        const auto slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const SceneObject* next = nullptr;
        for (const auto& child : current->children_) {
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        }
        if (next == nullptr) return nullptr;
        current = next;
        if (slash == std::string_view::npos) return current->transform_;
        path.remove_prefix(slash + 1);
    }
}

} // namespace engine
