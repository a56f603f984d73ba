/*
 * Answers a component's name, tag and transform queries from the object it is attached to, with
 * neutral results while it has none. Enabling or disabling an attached, live component is passed
 * on to its scene manager.
 */
#include "engine/scene/Component.h"

#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace engine {

Component::~Component() = default;

Transform* Component::GetTransform() const { return object_ != nullptr ? object_->GetTransform() : nullptr; }

const std::string& Component::Name() const {
    // Static because a reference to it is returned.
    static const std::string none;
    return object_ != nullptr ? object_->Name() : none;
}

void Component::SetName(std::string name) {
    if (object_ != nullptr) object_->SetName(std::move(name));
}

const std::string& Component::Tag() const {
    static const std::string untagged = "Untagged";
    return object_ != nullptr ? object_->Tag() : untagged;
}

bool Component::CompareTag(std::string_view tag) const { return Tag() == tag; }

void Component::SetEnabled(bool value) {
    if (enabled == value) return;
    enabled = value;
    // The field is stored first, so the manager sees the new value. Without an object only the
    // field changes.
    if (object_ != nullptr && !IsDestroyed()) object_->Manager().Sync(*this);
}

bool Component::IsActiveAndEnabled() const {
    return enabled && object_ != nullptr && object_->ActiveInHierarchy() && !IsDestroyed();
}

} // namespace engine
