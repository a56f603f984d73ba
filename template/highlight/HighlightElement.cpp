/*
 * Lifts a UI object by giving it a canvas and a raycaster of its own, and removes both to put it
 * back. Setup and Despawn form a pair around isActive, and Update runs the position action only
 * between them.
 */
#include "template/highlight/HighlightElement.h"

#include "engine/content/RegisterComponent.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/Object.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/SortingLayer.h"

namespace game_template {

void HighlightElement::Setup() {
    // Checked before anything is added, so a failed Setup leaves the object as it was.
    if (!engine::ui::SortingLayer::Exists(CanvasSortingLayerName)) {
        throw engine::InvalidOperationException(
            "You need to create new sorting layer with name: UI in Edit -> Project Settings -> Tags and Layers");
    }
    auto* added = GetSceneObject()->AddComponent<engine::ui::Canvas>();
    // A nested canvas sorts with its parent unless it overrides that, so the layer and order below
    // depend on this.
    added->SetOverrideSorting(true);
    added->SetSortingLayerName(CanvasSortingLayerName);
    added->SetSortingOrder(1);
    canvas = added;
    graphicRaycaster = GetSceneObject()->AddComponent<engine::ui::GraphicRaycaster>();
    isActive = true;
}

void HighlightElement::Despawn() {
    isActive = false;
    OnPositionChange = nullptr;
    // The raycaster needs its canvas: it goes first.
    if (auto* raycaster = graphicRaycaster.TryGet()) engine::Object::Destroy(raycaster);
    // Both refs are empty without a Setup, so Despawn then destroys nothing.
    if (auto* lifted = canvas.TryGet()) engine::Object::Destroy(lifted);
    graphicRaycaster = nullptr;
    canvas = nullptr;
}

void HighlightElement::Update() {
    if (!isActive || !OnPositionChange) return;
    // A copy: the action may replace itself.
    auto action = OnPositionChange;
    action();
}

ENGINE_REGISTER_TYPE(HighlightElement, "Qentro.") {
    engine::content::RegisterComponent<HighlightElement>(module, names);
}

} // namespace game_template
