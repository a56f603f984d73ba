#pragma once

#include "engine/core/Exceptions.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class Scene;
class Transform;

// An object in a scene: a name, a tag, a layer, an active flag, and its components, the first of
// which is always its Transform (a RectTransform for UI objects; adding one replaces the plain
// Transform). The hierarchy is reached through the Transform (parent, children, sibling order).
//
// Created in a scene (Scene::CreateObject, SceneObject::Create) and owned by it while a root, by
// its parent while a child. Pointers returned by the queries are for use now; keep a Ref.
class SceneObject final : public Object {
public:
    // A root object in the current scene manager's active scene, or a child of parent (in
    // parent's scene) placed at the parent's origin.
    static SceneObject* Create(std::string name, SceneObject* parent = nullptr);

    ~SceneObject() override;

    const std::string& Name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }
    // "Untagged" until set.
    const std::string& Tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    bool CompareTag(std::string_view tag) const { return tag_ == tag; }
    int Layer() const { return layer_; }
    void SetLayer(int layer) { layer_ = layer; }

    bool ActiveSelf() const { return activeSelf_; }
    // Active itself and all its parents.
    bool ActiveInHierarchy() const { return activeInHierarchy_; }
    // Runs OnEnable/Awake or OnDisable on the components of every object whose
    // ActiveInHierarchy changes, parents before children.
    void SetActive(bool value);

    Transform* GetTransform() const { return transform_; }
    // Its scene: the DontDestroyOnLoad scene once moved there.
    Scene* GetScene() const { return scene_; }
    SceneManager& Manager() const { return *manager_; }

    // Adds a new T. Awake and OnEnable run at once if the object is active.
    template <class T, class... Args>
        requires std::is_base_of_v<Component, T>
    T* AddComponent(Args&&... args) {
        return static_cast<T*>(AddComponent(std::make_shared<T>(std::forward<Args>(args)...)));
    }
    // Adds a component made elsewhere (by the type registry's factory): not yet on any object.
    Component* AddComponent(std::shared_ptr<Component> component);

    // T may be a class or an interface; the first match in component order.
    template <class T>
    T* GetComponent() const {
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) return match;
        }
        return nullptr;
    }
    template <class T>
    bool TryGetComponent(T*& component) const {
        component = GetComponent<T>();
        return component != nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (const auto& component : components_) {
            if (T* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        return found;
    }
    // This object first, then its descendants depth first. Without includeInactive only objects
    // active in the hierarchy are searched.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitSubtree(includeInactive, [&found](const SceneObject& object) {
            found = object.GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitSubtree(includeInactive, [&found](const SceneObject& object) {
            for (T* match : object.GetComponents<T>()) found.push_back(match);
            return true;
        });
        return found;
    }
    // This object first, then its parents up to the root.
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const SceneObject* object = this; object != nullptr; object = object->parent_) {
            if (!includeInactive && !object->activeInHierarchy_) continue;
            if (T* match = object->GetComponent<T>()) return match;
        }
        return nullptr;
    }
    int ComponentCount() const { return static_cast<int>(components_.size()); }

    // An active object by name or path across the loaded scenes. "Item" is the first active
    // object of that name anywhere; "Canvas/Content/Item" starts at a root (a leading "/" is
    // allowed). Null when there is none.
    static SceneObject* Find(std::string_view path);

private:
    friend class Scene;
    friend class SceneManager;
    friend class Transform;

    SceneObject(SceneManager& manager, std::string name);
    // Depth first from this object; visit returns false to stop. Returns false once stopped.
    bool VisitSubtree(bool includeInactive, const std::function<bool(const SceneObject&)>& visit) const;

    SceneManager* manager_;
    Scene* scene_ = nullptr;
    SceneObject* parent_ = nullptr;
    std::vector<std::shared_ptr<SceneObject>> children_;
    std::vector<std::shared_ptr<Component>> components_;
    Transform* transform_ = nullptr;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroying_ = false;
    std::uint32_t nextComponentOrder_ = 0;
};

template <class T>
T* Component::GetComponent() const {
    return object_ != nullptr ? object_->GetComponent<T>() : nullptr;
}
template <class T>
bool Component::TryGetComponent(T*& component) const {
    component = GetComponent<T>();
    return component != nullptr;
}
template <class T>
std::vector<T*> Component::GetComponents() const {
    return object_ != nullptr ? object_->GetComponents<T>() : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return object_ != nullptr ? object_->GetComponentInChildren<T>(includeInactive) : nullptr;
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return object_ != nullptr ? object_->GetComponentsInChildren<T>(includeInactive) : std::vector<T*>{};
}
template <class T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return object_ != nullptr ? object_->GetComponentInParent<T>(includeInactive) : nullptr;
}

} // namespace engine
