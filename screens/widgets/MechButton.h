#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"
#include "screens/widgets/BaseMechSFX.h"

#include <boost/describe.hpp>

#include <vector>

namespace engine::ui {
class Button;
}

namespace screens {

// A button's click sound (always "btn_team_menu_select") and its effect objects: shown by
// default, on appearance, while hovered and once pressed. Hover effects show only once hover
// is switched on (SetDefaultParticleActive(true) or SetActiveHover(true)) and the button is
// interactable. Entries of the lists that are null or destroyed are skipped.
class MechButton : public BaseMechSFX,
                   public engine::ui::IPointerClickHandler,
                   public engine::ui::IPointerEnterHandler,
                   public engine::ui::IPointerExitHandler {
public:
    static constexpr const char* ClickSfx = "btn_team_menu_select";

    using Objects = std::vector<engine::Ref<engine::SceneObject>>;
    Objects defaultParticles;
    Objects appearParticles;
    Objects hoverParticles;
    Objects pressParticles;

    void OnPointerClick(engine::ui::PointerEventData& eventData) override;
    void OnPointerEnter(engine::ui::PointerEventData& eventData) override;
    void OnPointerExit(engine::ui::PointerEventData& eventData) override;

    // Switches hover on or off and shows or hides the default effects.
    void SetDefaultParticleActive(bool isActive);
    void EnableAppearParticle();
    // Hides the appear, default and press effects and switches hover off; hover effects stay.
    void SetDisableAllFx();
    void SetActiveHover(bool pIsActiveHover) { isActiveHover_ = pIsActiveHover; }

    bool IsActiveHover() const { return isActiveHover_; }
    engine::ui::Button* Btn() const { return btn_.TryGet(); }

protected:
    void Awake() override;

private:
    static void SetActive(const Objects& objects, bool active);

    bool isActiveHover_ = false;
    engine::Ref<engine::ui::Button> btn_;

    BOOST_DESCRIBE_CLASS(MechButton, (BaseMechSFX), (defaultParticles, appearParticles, hoverParticles, pressParticles),
                         (), ())
};

} // namespace screens
