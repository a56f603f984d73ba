#pragma once

#include "engine/di/Deps.h"
#include "engine/tasks/Task.h"
#include "minigames/chat/TextingItemModel.h"
#include "minigames/chat/TextingItemView.h"
#include "screens/adapters/BaseUIItemPresenter.h"

#include <memory>

namespace game {
class AudioHelper;
}

namespace minigames {

// Fills one chat bubble and pops it in.
class TextingItemPresenter : public screens::BaseUIItemPresenter<TextingItemView, TextingItemModel> {
public:
    using Dependencies = engine::di::Deps<foundation::IGameAssets, game::AudioHelper>;
    TextingItemPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets, std::shared_ptr<game::AudioHelper> audioHelper);

    // The new-message sound, then the text into the bubble of its type.
    engine::Task<void> InitText(TextingItemModel textModel);
    // The new-message sound, the picture's load started, the contact's container shown; gives the
    // bubble's picture box.
    engine::Task<engine::Ref<BoxImageChat>> InitImage(TextingItemModel imageModel);
    // Scales the bubble (or the picture) from zero to one in 0.25 s; ends with the tween, or at
    // once when the bubble is gone.
    engine::Task<void> PlayTweenAnimation();
    void BindData(const TextingItemModel&) override {}

private:
    std::shared_ptr<game::AudioHelper> audioHelper;
    TextingItemModel model;
    bool isImg = false;
};

} // namespace minigames
