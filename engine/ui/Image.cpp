/*
 * Resolves an image's sprite on demand, derives its preferred size from it and fills in the draw
 * item. The key, the loaded sprite and the resolveTried_ flag change together: the setters update
 * all three, and GetSprite fills the cache from const calls.
 */
#include "engine/ui/Image.h"

#include "engine/content/RegisterComponent.h"
#include "engine/math/Mathf.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace engine::ui {

std::shared_ptr<const Sprite> Image::GetSprite() const {
    // The flag remembers a failed load as well, so a bad key is not tried again on each call.
    if (resolved_ != nullptr || resolveTried_ || sprite.IsEmpty()) return resolved_;
    resolveTried_ = true;
    resolved_ = Sprite::LoadDefault(sprite.key, "Image '" + Name() + "'");
    return resolved_;
}

void Image::SetSprite(std::shared_ptr<const Sprite> value) {
    resolved_ = std::move(value);
    // Marks the sprite as settled, so a null or unkeyed one is not looked up later.
    resolveTried_ = true;
    sprite.key = resolved_ == nullptr ? std::string() : !resolved_->key.empty() ? resolved_->key : resolved_->name;
    SetLayoutDirty();
}

void Image::SetSpriteKey(std::string key) {
    sprite.key = std::move(key);
    resolved_ = nullptr;
    resolveTried_ = false;
    SetLayoutDirty();
}

void Image::SetFillAmount(float value) { fillAmount = Mathf::Clamp01(value); }

float Image::UnitsPerSpritePixel(const Sprite& current) const {
    float reference = 100.0f;
    if (const Canvas* canvas = GetCanvas()) {
        // Only the root canvas's scaler counts. With a reference of 100 and a sprite at 50 pixels
        // per unit the factor is 2, so a 64-pixel sprite prefers 128.
        if (const auto* scaler = canvas->RootCanvas()->GetComponent<CanvasScaler>()) {
            reference = scaler->referencePixelsPerUnit;
        }
    }
    return reference / current.pixelsPerUnit;
}

Vector2 Image::PreferredSize() const {
    const auto current = GetSprite();
    if (current == nullptr) return Vector2::Zero();
    return current->size * UnitsPerSpritePixel(*current);
}

float Image::PreferredWidth() const { return PreferredSize().x; }
float Image::PreferredHeight() const { return PreferredSize().y; }

void Image::PopulateDrawItem(DrawItem& item) const {
    item.kind = DrawKind::Image;
    item.sprite = sprite.key;
    item.imageType = type;
    item.fillMethod = fillMethod;
    // Clamped again because the described field may hold a value that did not pass through
    // SetFillAmount.
    item.fillAmount = type == ImageType::Filled ? Mathf::Clamp01(fillAmount) : 1.0f;
    item.preserveAspect = preserveAspect;
    // Only sliced images need the sprite itself here; the others pass on its key without loading
    // it.
    if (type == ImageType::Sliced) {
        if (const auto current = GetSprite()) {
            item.border = current->border;
            item.borderUnits = UnitsPerSpritePixel(*current);
        }
    }
}

ENGINE_REGISTER_TYPE(Image, "Engine.UI.") {
    content::RegisterComponent<Image>(module, names).Base<MaskableGraphic>().Interface<ILayoutElement>();
}

} // namespace engine::ui
