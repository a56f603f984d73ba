#pragma once

#include "engine/core/Exceptions.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "foundation/assets/IGameAssets.h"
#include "meta/quest/IReward.h"

#include <memory>
#include <string>
#include <vector>

// What the quest screens show of a reward.
namespace meta::QuestRewardDisplay {

// The quest's only reward: none or several is an InvalidOperationException.
inline const IReward& Single(const std::vector<std::shared_ptr<IReward>>& rewards) {
    if (rewards.size() != 1) {
        throw engine::InvalidOperationException(rewards.empty() ? "Sequence contains no elements"
                                                                : "Sequence contains more than one element");
    }
    return *rewards.front();
}

// The first reward: none is an InvalidOperationException.
inline const IReward& First(const std::vector<std::shared_ptr<IReward>>& rewards) {
    if (rewards.empty()) throw engine::InvalidOperationException("Sequence contains no elements");
    return *rewards.front();
}

// The reward's sprite (loaded on the spot, released with the scene) and its amount in digits.
inline void Show(const IReward& reward, foundation::IGameAssets& assets, engine::ui::Image* image, engine::ui::Text* text) {
    if (image != nullptr) image->SetSprite(assets.ForceLoadAsset<engine::ui::Sprite>(reward.Image(), true));
    if (text != nullptr) text->SetText(std::to_string(reward.Value()));
}

} // namespace meta::QuestRewardDisplay
