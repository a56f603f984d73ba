#pragma once

#include "engine/content/AssetKey.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/SortingLayer.h"
#include "engine/types/Describe.h"
#include "engine/ui/Sprite.h"

#include <memory>
#include <string>

namespace engine::ui {

// A sprite shown in the world (not on a canvas), drawn by the cameras that see it. It is
// size / pixelsPerUnit world units, centred on its object and turned and scaled with it, tinted
// by color and mirrored by flipX / flipY. Cameras draw their renderers by sorting layer (see
// SortingLayer), then sortingOrder, a higher one over a lower one.
//
// The sprite is the asset key `sprite` (documents) or one set by code, resolved like an Image's
// (AssetStore::Default(), the first time it is needed; one that does not load draws nothing).
class SpriteRenderer : public Component {
public:
    std::shared_ptr<const Sprite> GetSprite() const;
    void SetSprite(std::shared_ptr<const Sprite> sprite);
    void SetSpriteKey(std::string key);
    const std::string& SpriteKey() const { return sprite.key; }

    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    bool FlipX() const { return flipX; }
    void SetFlipX(bool value) { flipX = value; }
    bool FlipY() const { return flipY; }
    void SetFlipY(bool value) { flipY = value; }
    const std::string& SortingLayerName() const { return sortingLayerName; }
    void SetSortingLayerName(std::string value) { sortingLayerName = std::move(value); }
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int value) { sortingOrder = value; }

private:
    content::AssetKey sprite;
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    std::string sortingLayerName{SortingLayer::kDefault};
    int sortingOrder = 0;

    mutable std::shared_ptr<const Sprite> resolved_;
    mutable bool resolveTried_ = false;

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Component), (), (),
                         (sprite, color, flipX, flipY, sortingLayerName, sortingOrder))
};

} // namespace engine::ui
