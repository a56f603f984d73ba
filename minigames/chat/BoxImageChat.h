#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Image.h"

#include <memory>
#include <string>

namespace foundation {
class IGameAssets;
}

namespace minigames {

// A chat picture: shown blurred until an ad reply unlocks it. Takes the asset service from the
// current scene's container when it is created.
class BoxImageChat : public engine::Component {
public:
    // Not awaited by the chat: the picture at `address` into contentImage, its "_blur" twin into
    // blurImage, then only the blurred one shows. A key the asset store refuses leaves its image
    // empty.
    void InitImage(const std::string& address);
    // The clear picture on, the blurred one gone; holds even when the load ends later.
    void UnlockImage();

    engine::Ref<engine::ui::Image> contentImage;
    engine::Ref<engine::ui::Image> blurImage;

protected:
    void Awake() override;

private:
    engine::Task<void> LoadImages(std::string address, engine::CancellationToken life);
    engine::Task<std::shared_ptr<const engine::ui::Sprite>> LoadSprite(std::string key);

    std::shared_ptr<foundation::IGameAssets> gameAssets;
    bool unlocked = false;

    BOOST_DESCRIBE_CLASS(BoxImageChat, (engine::Component), (contentImage, blurImage), (), ())
};

} // namespace minigames
