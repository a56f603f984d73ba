#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"

#include <string>

namespace engine::content {

// A template loaded from a document: an inactive object tree that never runs a hook, kept under
// an inactive holder object until the Prototype is dropped (which destroys it). Clone it with
// Instantiate(*prototype.Root()). Move-only.
class Prototype {
public:
    Prototype() = default;
    Prototype(std::string name, SceneObject* holder, SceneObject* root);
    ~Prototype();
    Prototype(Prototype&& other) noexcept;
    Prototype& operator=(Prototype&& other) noexcept;
    Prototype(const Prototype&) = delete;
    Prototype& operator=(const Prototype&) = delete;

    // The document's name (its key, or the name given with its text).
    const std::string& Name() const { return name_; }
    // The template's root, whose activeSelf is the document's; null once gone.
    SceneObject* Root() const { return root_.TryGet(); }
    explicit operator bool() const { return static_cast<bool>(root_); }

private:
    void Release();

    std::string name_;
    Ref<SceneObject> holder_;
    Ref<SceneObject> root_;
};

} // namespace engine::content
