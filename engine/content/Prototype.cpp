/*
 * Owns a template tree through its holder: the destructor and move assignment both destroy it
 * through Release, and a move empties its source so that one Prototype alone destroys the holder.
 */
#include "engine/content/Prototype.h"

namespace engine::content {

Prototype::Prototype(std::string name, SceneObject* holder, SceneObject* root)
    : name_(std::move(name)), holder_(holder), root_(root) {}

Prototype::~Prototype() { Release(); }

Prototype::Prototype(Prototype&& other) noexcept
    : name_(std::move(other.name_)), holder_(std::move(other.holder_)), root_(std::move(other.root_)) {
    other.holder_ = nullptr;
    other.root_ = nullptr;
}

Prototype& Prototype::operator=(Prototype&& other) noexcept {
    // Without this test a self-move would release the very tree it is meant to keep.
    if (this != &other) {
        Release();
        name_ = std::move(other.name_);
        holder_ = std::move(other.holder_);
        root_ = std::move(other.root_);
        other.holder_ = nullptr;
        other.root_ = nullptr;
    }
    return *this;
}

void Prototype::Release() {
    // Gone already when its scene manager was destroyed first.
    if (SceneObject* holder = holder_.TryGet()) Object::DestroyImmediate(holder);
    holder_ = nullptr;
    root_ = nullptr;
}

} // namespace engine::content
