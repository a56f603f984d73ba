/*
 * Registers the engine's own types with the type registry, in one fixed order. RegisterTypes opens
 * the "engine" module and passes its builder to one function per type, each defined elsewhere and
 * declared here by hand. A new engine type needs both a declaration and a call. Without the call
 * nothing here registers it; without a matching definition the program does not link.
 */
#include "engine/EngineTypes.h"

#include "engine/types/TypeRegistry.h"

// Each class registers itself beside its definition (engine/types/RegisterType.h); this list only
// fixes their order.
namespace engine {

// These declarations take the place of headers, so name, namespace and parameter must match the
// definitions exactly. Their own order has no effect.
void RegisterObject(ModuleBuilder& module);
void RegisterSceneObject(ModuleBuilder& module);
// A plain function of this namespace, not the template engine::content::RegisterComponent that the
// decor components register through.
void RegisterComponent(ModuleBuilder& module);
void RegisterTransform(ModuleBuilder& module);
void RegisterRectTransform(ModuleBuilder& module);
void RegisterCamera(ModuleBuilder& module);
// Declared beside the camera but called only after the physics types: the calls below set the
// order, not this list.
void RegisterTextMesh(ModuleBuilder& module);
void RegisterSkinnedMeshRenderer(ModuleBuilder& module);
// Physics.
void RegisterCollider(ModuleBuilder& module);
void RegisterBoxCollider(ModuleBuilder& module);
void RegisterSphereCollider(ModuleBuilder& module);
void RegisterMeshCollider(ModuleBuilder& module);
void RegisterRigidbody(ModuleBuilder& module);
void RegisterBoxCollider2D(ModuleBuilder& module);
void RegisterEdgeCollider2D(ModuleBuilder& module);
void RegisterAudioSource(ModuleBuilder& module);
void RegisterAudioListener(ModuleBuilder& module);
namespace tween {
// Declared inside tween because the namespace is part of the function's identity; in engine it
// would name another function, one without a definition.
void RegisterTweenAnimation(ModuleBuilder& module);
} // namespace tween
namespace anim {
// The same holds for anim: moving a type between namespaces means moving its declaration and
// changing the prefix of its call.
void RegisterPlayableDirector(ModuleBuilder& module);
void RegisterAnimation(ModuleBuilder& module);
void RegisterAnimator(ModuleBuilder& module);
void RegisterParticleSystem(ModuleBuilder& module);
void RegisterTrackAsset(ModuleBuilder& module);
void RegisterActivationTrack(ModuleBuilder& module);
void RegisterSignalTrack(ModuleBuilder& module);
} // namespace anim
namespace ui {
// The ui declarations stand in the same order as their calls, which makes a missing one easy to
// spot by comparing the two lists.
void RegisterCanvas(ModuleBuilder& module);
void RegisterCanvasScaler(ModuleBuilder& module);
void RegisterCanvasGroup(ModuleBuilder& module);
void RegisterGraphic(ModuleBuilder& module);
void RegisterMaskableGraphic(ModuleBuilder& module);
void RegisterImage(ModuleBuilder& module);
void RegisterSpriteRenderer(ModuleBuilder& module);
void RegisterText(ModuleBuilder& module);
void RegisterMask(ModuleBuilder& module);
void RegisterRectMask2D(ModuleBuilder& module);
void RegisterLayoutGroup(ModuleBuilder& module);
void RegisterHorizontalOrVerticalLayoutGroup(ModuleBuilder& module);
void RegisterHorizontalLayoutGroup(ModuleBuilder& module);
void RegisterVerticalLayoutGroup(ModuleBuilder& module);
void RegisterGridLayoutGroup(ModuleBuilder& module);
void RegisterLayoutElement(ModuleBuilder& module);
void RegisterContentSizeFitter(ModuleBuilder& module);
void RegisterEventSystem(ModuleBuilder& module);
void RegisterGraphicRaycaster(ModuleBuilder& module);
void RegisterSelectable(ModuleBuilder& module);
void RegisterButton(ModuleBuilder& module);
void RegisterToggle(ModuleBuilder& module);
void RegisterToggleGroup(ModuleBuilder& module);
void RegisterSlider(ModuleBuilder& module);
void RegisterScrollRect(ModuleBuilder& module);
void RegisterInputField(ModuleBuilder& module);
void RegisterDropdown(ModuleBuilder& module);
void RegisterVirtualizedScrollView(ModuleBuilder& module);
void RegisterVirtualizedGridView(ModuleBuilder& module);
void RegisterGraphicEffect(ModuleBuilder& module);
void RegisterHsvModifier(ModuleBuilder& module);
void RegisterEventTrigger(ModuleBuilder& module);
} // namespace ui

// Each function declared above is called once, from top to bottom. A new call belongs after those
// of the types its registration relies on.
void RegisterTypes(TypeRegistry& registry) {
    // One builder serves all the calls by reference, so each function adds to the same module.
    auto module = registry.Module("engine");
    // Object, SceneObject and Component go first, ahead of the component types that follow.
    RegisterObject(module);
    RegisterSceneObject(module);
    RegisterComponent(module);
    RegisterTransform(module);
    RegisterRectTransform(module);
    RegisterCamera(module);
    // Physics.
    RegisterCollider(module);
    // The box, sphere and mesh colliders come after Collider, and should stay there when the list
    // is edited.
    RegisterBoxCollider(module);
    RegisterSphereCollider(module);
    RegisterMeshCollider(module);
    RegisterRigidbody(module);
    RegisterBoxCollider2D(module);
    RegisterEdgeCollider2D(module);
    // Timelines, animation and effects.
    RegisterTextMesh(module);
    // The prefix is needed: from engine, an unqualified name would not find a function declared in
    // anim.
    anim::RegisterPlayableDirector(module);
    anim::RegisterAnimation(module);
    anim::RegisterAnimator(module);
    anim::RegisterParticleSystem(module);
    anim::RegisterTrackAsset(module);
    anim::RegisterActivationTrack(module);
    anim::RegisterSignalTrack(module);
    // Blend shapes and tweens set in documents.
    RegisterSkinnedMeshRenderer(module);
    tween::RegisterTweenAnimation(module);
    // Audio follows animation and tweens here, although it is declared with the physics types.
    RegisterAudioSource(module);
    RegisterAudioListener(module);
    ui::RegisterCanvas(module);
    ui::RegisterCanvasScaler(module);
    ui::RegisterCanvasGroup(module);
    // Graphic, then MaskableGraphic, then Image and Text: the general types precede the particular
    // ones.
    ui::RegisterGraphic(module);
    ui::RegisterMaskableGraphic(module);
    ui::RegisterImage(module);
    ui::RegisterSpriteRenderer(module);
    ui::RegisterText(module);
    ui::RegisterMask(module);
    ui::RegisterRectMask2D(module);
    ui::RegisterLayoutGroup(module);
    // Stands between LayoutGroup and the horizontal and vertical groups, the same order from
    // general to particular.
    ui::RegisterHorizontalOrVerticalLayoutGroup(module);
    ui::RegisterHorizontalLayoutGroup(module);
    ui::RegisterVerticalLayoutGroup(module);
    ui::RegisterGridLayoutGroup(module);
    ui::RegisterLayoutElement(module);
    ui::RegisterContentSizeFitter(module);
    ui::RegisterEventSystem(module);
    ui::RegisterGraphicRaycaster(module);
    // Ahead of Button, Toggle, Slider and the other controls.
    ui::RegisterSelectable(module);
    ui::RegisterButton(module);
    ui::RegisterToggle(module);
    ui::RegisterToggleGroup(module);
    ui::RegisterSlider(module);
    ui::RegisterScrollRect(module);
    ui::RegisterInputField(module);
    ui::RegisterDropdown(module);
    ui::RegisterVirtualizedScrollView(module);
    ui::RegisterVirtualizedGridView(module);
    // GraphicEffect likewise goes before HsvModifier.
    ui::RegisterGraphicEffect(module);
    ui::RegisterHsvModifier(module);
    ui::RegisterEventTrigger(module);
}

} // namespace engine
