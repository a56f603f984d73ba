#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "game/controllers/CharacterClotheController.h"

namespace game {

// A boy model and a girl model, one shown; its outfits are those of the shown one.
class CharacterController : public engine::Component {
public:
    // Shows boy exactly when isBoy and girl otherwise; the outfits are then the shown model's.
    void SetGender(bool isBoy);
    void SetRandomClothe();
    // The outfits of the shown model not yet shown at random.
    int ClothesCount() const;

    engine::Ref<engine::SceneObject> boy;
    engine::Ref<engine::SceneObject> girl;
    engine::Ref<CharacterClotheController> clotheController;

protected:
    void Start() override;

private:
    void FindClotheController();

    BOOST_DESCRIBE_CLASS(CharacterController, (engine::Component), (boy, girl), (), ())
};

} // namespace game
