#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "meta/racing/QentroRacingPlayerData.h"

#include <functional>
#include <memory>

namespace meta {

class QentroEventRacingDataController;

// One racer's row of the racing popup: name, flag, score and bar; the player's row carries the
// chest that comes alive once the race is won.
class QentroRacingRowView : public engine::Component {
public:
    engine::Ref<engine::ui::Text> nameText;
    engine::Ref<engine::ui::Text> scoreText;
    engine::Ref<engine::ui::Slider> progressSlider;
    engine::Ref<engine::ui::Image> yourIcon;
    engine::Ref<engine::ui::Image> flagImage;
    engine::Ref<engine::ui::Button> buttonChest;
    engine::Ref<engine::anim::Animator> animatorButtonChest;
    bool IsPlayer = false;

    virtual void InitView(const QentroRacingPlayerData& playerData, int indexPlayer, std::function<void()> onOpenChest);
    // The chest animates only on the player's row of a completed race.
    virtual void CheckStatus();

protected:
    // Takes the racing controller from the current scene's container.
    void Awake() override;

    std::shared_ptr<QentroEventRacingDataController> controller;

    BOOST_DESCRIBE_CLASS(QentroRacingRowView, (engine::Component),
                         (nameText, scoreText, progressSlider, yourIcon, flagImage, buttonChest, animatorButtonChest,
                          IsPlayer),
                         (), ())
};

} // namespace meta
