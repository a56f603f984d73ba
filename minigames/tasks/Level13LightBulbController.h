#pragma once

#include "engine/broker/Subscription.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "game/controllers/BaseActionGameplayController.h"

namespace minigames {

// Level 13: the bulb is screwed into its socket by dragging; 7.1 s after it gets there the light
// goes on and the level is won.
class Level13LightBulbController : public game::BaseActionGameplayController {
public:
    // The UI marks over the bulb and the switch, the level camera, input on, then the base.
    engine::Task<void> InitLevel() override;
    engine::Task<void> DestroyLevel() override;
    // Bound to the bulb's finish. Not awaited.
    void PlayLightSwitch();

    engine::Ref<engine::Transform> lightBulb;
    engine::Ref<engine::Transform> lightSwitch;
    engine::Ref<engine::RectTransform> UILightBulb;
    engine::Ref<engine::RectTransform> UIlightSwitch;
    engine::Ref<engine::SceneObject> onSwitch;
    engine::Ref<engine::SceneObject> offSwitch;
    engine::Ref<engine::SceneObject> glowBulb;

protected:
    void OnDestroy() override;

private:
    engine::Task<void> SwitchOnLater();
    void PlaceOver(engine::RectTransform* mark, const engine::Transform* target) const;

    // Heard and ignored; it ends with the level (it called a freed controller).
    engine::Subscription swipeSubscription;

    BOOST_DESCRIBE_CLASS(Level13LightBulbController, (game::BaseActionGameplayController),
                         (lightBulb, lightSwitch, UILightBulb, UIlightSwitch, onSwitch, offSwitch, glowBulb), (), ())
};

} // namespace minigames
