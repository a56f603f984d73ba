/*
 * Resolves the sprite on first use and remembers the outcome, failure included, so a missing asset
 * is not requested again at every call.
 */
#include "engine/ui/SpriteRenderer.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace engine::ui {

std::shared_ptr<const Sprite> SpriteRenderer::GetSprite() const {
    if (resolved_ != nullptr || resolveTried_ || sprite.IsEmpty()) return resolved_;
    // Set before loading, so that a null result also counts as tried until SetSpriteKey clears it.
    resolveTried_ = true;
    resolved_ = Sprite::LoadDefault(sprite.key, "SpriteRenderer '" + Name() + "'");
    return resolved_;
}

void SpriteRenderer::SetSprite(std::shared_ptr<const Sprite> value) {
    resolved_ = std::move(value);
    resolveTried_ = true;
    // A sprite made by code may have no key, so its name is stored instead.
    sprite.key = resolved_ == nullptr ? std::string() : !resolved_->key.empty() ? resolved_->key : resolved_->name;
}

void SpriteRenderer::SetSpriteKey(std::string key) {
    sprite.key = std::move(key);
    resolved_ = nullptr;
    resolveTried_ = false;
}

ENGINE_REGISTER_TYPE(SpriteRenderer, "Engine.") {
    content::RegisterComponent<SpriteRenderer>(module, names).Base<Component>();
}

} // namespace engine::ui
