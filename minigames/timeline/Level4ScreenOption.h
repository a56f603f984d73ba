#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"

#include <functional>
#include <memory>

namespace minigames {

// One option of level 4's own screen: its picture and its button.
class Level4ScreenOption : public engine::Component {
public:
    // The picture, and onClick as the button's only listener.
    void BindModel(std::shared_ptr<engine::ui::Sprite> sprite, std::function<void()> onClick);

    engine::Ref<engine::ui::Image> image;
    engine::Ref<engine::ui::Button> button;

private:
    BOOST_DESCRIBE_CLASS(Level4ScreenOption, (engine::Component), (image, button), (), ())
};

} // namespace minigames
