#pragma once

#include "engine/content/AssetKey.h"
#include "engine/ui/ILayoutElement.h"
#include "engine/ui/MaskableGraphic.h"
#include "engine/ui/Sprite.h"

#include <memory>

namespace engine::ui {

// A graphic that shows a sprite (or a plain colour without one). Filled images show fillAmount
// (0..1) of the sprite along fillMethod. Its preferred size is the sprite's (see CanvasScaler).
//
// The sprite is the asset key `sprite` (documents) or one set by code (whose key is the one it was
// loaded from, else its name); a key is loaded through
// AssetStore::Default() the first time it is needed, and a key that does not load leaves the
// image without a sprite (logged once).
class Image : public MaskableGraphic, public ILayoutElement {
public:
    std::shared_ptr<const engine::ui::Sprite> GetSprite() const;
    void SetSprite(std::shared_ptr<const engine::ui::Sprite> sprite);
    // Forgets any sprite set by code or loaded.
    void SetSpriteKey(std::string key);
    const std::string& SpriteKey() const { return sprite.key; }

    ImageType Type() const { return type; }
    void SetType(ImageType value) { type = value; }
    engine::ui::FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(engine::ui::FillMethod value) { fillMethod = value; }
    float FillAmount() const { return fillAmount; }
    // Clamped into 0..1.
    void SetFillAmount(float value);
    bool PreserveAspect() const { return preserveAspect; }
    void SetPreserveAspect(bool value) { preserveAspect = value; }

    void PopulateDrawItem(DrawItem& item) const override;

    void CalculateLayoutInputHorizontal() override {}
    void CalculateLayoutInputVertical() override {}
    float MinWidth() const override { return 0.0f; }
    float PreferredWidth() const override;
    float FlexibleWidth() const override { return -1.0f; }
    float MinHeight() const override { return 0.0f; }
    float PreferredHeight() const override;
    float FlexibleHeight() const override { return -1.0f; }
    int LayoutPriority() const override { return 0; }

private:
    Vector2 PreferredSize() const;
    // The canvas's reference pixels per unit over the sprite's.
    float UnitsPerSpritePixel(const engine::ui::Sprite& current) const;

    content::AssetKey sprite;
    ImageType type = ImageType::Simple;
    engine::ui::FillMethod fillMethod = engine::ui::FillMethod::Radial360;
    float fillAmount = 1.0f;
    bool preserveAspect = false;

    mutable std::shared_ptr<const engine::ui::Sprite> resolved_;
    mutable bool resolveTried_ = false;

    BOOST_DESCRIBE_CLASS(Image, (MaskableGraphic), (), (), (sprite, type, fillMethod, fillAmount, preserveAspect))
};

} // namespace engine::ui
