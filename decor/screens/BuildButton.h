#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

#include <functional>

namespace decor {

class DecorRoomController;

// The floating button over a room on the decor room screen: buy it, or, once bought, open it.
class BuildButton : public engine::Component {
public:
    // Drops the listeners code added before (a pooled button forgets its last room; the
    // template's own calls stay), then shows the one button that fits and the room's texts.
    void BindData(std::function<void()> OnClickBuild, std::function<void()> OnClickBuy, bool hasBought,
                  const DecorRoomController& decorRoomController);

    engine::Ref<engine::ui::Button> BtnBuild;
    engine::Ref<engine::ui::Button> BtnBuy;
    engine::Ref<engine::ui::Text> TxtPrice;
    engine::Ref<engine::ui::Text> TxtBuildProgress;

private:
    BOOST_DESCRIBE_CLASS(BuildButton, (engine::Component), (BtnBuild, BtnBuy, TxtPrice, TxtBuildProgress), (), ())
};

} // namespace decor
