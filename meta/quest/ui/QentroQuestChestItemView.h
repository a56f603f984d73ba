#pragma once

#include "engine/anim/Animator.h"
#include "engine/broker/Subscriptions.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <boost/describe/class.hpp>

#include <memory>

namespace foundation {
class IGameAssets;
}

namespace meta {

class QentroQuestController;

struct QentroQuestChestItemModel {
    std::shared_ptr<QentroQuestController> Quest;
};

// One chest on the chest track: shakes while its quest waits to be collected, ticked once it is.
class QentroQuestChestItemView : public engine::Component {
public:
    engine::Ref<engine::ui::Button> btn;
    engine::Ref<engine::ui::Image> img;
    engine::Ref<engine::ui::Text> txt;
    engine::Ref<engine::anim::Animator> animShake;
    engine::Ref<engine::SceneObject> tick;

    QentroQuestChestItemModel Model;

    void BindData();
    // By the quest's exact status: 15 ticked, 7 shaking and tappable, 3 neither; others unchanged.
    void SetStatus();
    void OnClick();

protected:
    void Awake() override;

private:
    foundation::IGameAssets& Assets();

    std::shared_ptr<foundation::IGameAssets> gameAssets;
    engine::Subscriptions listeners;

    BOOST_DESCRIBE_CLASS(QentroQuestChestItemView, (engine::Component), (btn, img, txt, animShake, tick), (), ())
};

} // namespace meta
