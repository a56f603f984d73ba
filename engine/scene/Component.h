#pragma once

#include "engine/scene/Object.h"
#include "engine/types/Describe.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Transform;

// A part of a scene object with the engine's lifecycle:
//   Awake       once, when the object is first active in the hierarchy (at AddComponent if it is)
//   OnEnable    each time it becomes active and enabled
//   Start       once, before its first update: at the next FixedUpdate or Update pass of the
//               frame loop, so a component added during an update starts in the next frame
//   FixedUpdate / Update / LateUpdate   every step or frame while started, active and enabled
//   OnDisable   when deactivated, disabled or destroyed while enabled
//   OnDestroy   when destroyed, if it was awoken
// Hooks run in a stable order: objects in creation order, then components in the order added.
// A hook that throws is logged and the others still run.
//
// Rule for every component type: default-constructible, and its settings are fields described
// with BOOST_DESCRIBE_CLASS (bases listed), so a template can be cloned field by field and a
// content document can set them by name. State that is not a setting stays undescribed.
//
// The base hooks do nothing; the update hooks also tell the frame loop that they are not
// overridden, so it stops calling them. An override must not call Component::Update() and the
// like.
class Component : public Object {
public:
    Component() = default;
    ~Component() override;

    // The object it is attached to; null before AddComponent.
    SceneObject* GetSceneObject() const { return object_; }
    Transform* GetTransform() const;

    // A component's name and tag are its object's.
    const std::string& Name() const override;
    void SetName(std::string name) override;
    const std::string& Tag() const;
    bool CompareTag(std::string_view tag) const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    // Enabled and its object active in the hierarchy.
    bool IsActiveAndEnabled() const;

    // The same queries as on the object (see SceneObject).
    template <class T>
    T* GetComponent() const;
    template <class T>
    bool TryGetComponent(T*& component) const;
    template <class T>
    std::vector<T*> GetComponents() const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() { skip_ |= kSkipFixedUpdate; }
    virtual void Update() { skip_ |= kSkipUpdate; }
    virtual void LateUpdate() { skip_ |= kSkipLateUpdate; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class SceneManager;
    friend class SceneObject;
    friend class Transform;

    static constexpr std::uint8_t kSkipFixedUpdate = 1;
    static constexpr std::uint8_t kSkipUpdate = 2;
    static constexpr std::uint8_t kSkipLateUpdate = 4;

    bool enabled = true;

    SceneObject* object_ = nullptr;
    // Sort key of the frame loop: the object's instance id, then the order added.
    std::uint64_t order_ = 0;
    std::uint8_t skip_ = 0;
    bool awoken_ = false;
    bool enableCalled_ = false; // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool startQueued_ = false;
    bool destroying_ = false;

    BOOST_DESCRIBE_CLASS(Component, (), (), (), (enabled))
};

} // namespace engine

// The query templates need the complete SceneObject.
#include "engine/scene/SceneObject.h"
