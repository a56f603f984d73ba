#pragma once

#include "engine/content/AssetKey.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/scene/Component.h"
#include "engine/ui/DrawItem.h"
#include "engine/ui/Material.h"

#include <memory>
#include <string>

namespace engine {
class Camera;
class RectTransform;
} // namespace engine

namespace engine::ui {

class Canvas;

// Something drawn in a canvas: a rectangle with a colour. It takes touches when raycastTarget is
// set: see Raycast. raycastPadding (left, bottom, right, top) shrinks the area that takes them
// (negative grows it). `material` is the asset key of the material it is drawn with, empty for
// the default one; the draw list records it and the shader it names for the front-end.
class Graphic : public Component {
public:
    const Color& GetColor() const { return color; }
    void SetColor(const Color& value) { color = value; }
    bool RaycastTarget() const { return raycastTarget; }
    void SetRaycastTarget(bool value) { raycastTarget = value; }
    const Vector4& RaycastPadding() const { return raycastPadding; }
    void SetRaycastPadding(const Vector4& value) { raycastPadding = value; }

    const std::string& MaterialKey() const { return material.key; }
    // An empty key goes back to the default material.
    void SetMaterialKey(std::string key);
    // Loaded through AssetStore::Default() the first time it is needed; null for the default
    // material and for a key that does not load (logged once).
    std::shared_ptr<const Material> GetMaterial() const;

    RectTransform* GetRectTransform() const;
    // The nearest canvas at or above it, or null.
    Canvas* GetCanvas() const;

    // Whether a touch at the screen point hits it: active and enabled, a raycast target, the
    // point inside its (padded) rectangle, no CanvasGroup above it blocking raycasts and every
    // enabled mask above it containing the point.
    virtual bool Raycast(const Vector2& screenPoint, const Camera* eventCamera) const;

    // Fills what a front-end needs to draw it beyond position and colour.
    virtual void PopulateDrawItem(DrawItem& item) const { item.kind = DrawKind::Graphic; }

    // Queues the layout around it for the next rebuild (its preferred size changed).
    void SetLayoutDirty();

protected:
    void OnEnable() override { SetLayoutDirty(); }
    void OnDisable() override { SetLayoutDirty(); }

private:
    Color color = Color::White();
    bool raycastTarget = true;
    Vector4 raycastPadding;
    content::AssetKey material;

    mutable std::shared_ptr<const Material> resolvedMaterial_;
    mutable bool materialTried_ = false;

    BOOST_DESCRIBE_CLASS(Graphic, (Component), (), (), (color, raycastTarget, raycastPadding, material))
};

} // namespace engine::ui
