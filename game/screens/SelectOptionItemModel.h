#pragma once

#include "engine/content/PersistentEvent.h"

#include <boost/describe/class.hpp>

#include <functional>
#include <memory>
#include <string>

namespace game {

// One option of the select-option popup, authored on a level template: its icon, whether a
// rewarded ad unlocks it, and its own action. The popup sets OnClickBtn before binding.
struct SelectOptionItemModel {
    std::string iconAddress;
    bool isAds = false;
    engine::content::PersistentEvent callBackEvent;
    std::function<void(const std::shared_ptr<SelectOptionItemModel>&)> OnClickBtn;
};
BOOST_DESCRIBE_STRUCT(SelectOptionItemModel, (), (iconAddress, isAds, callBackEvent))

using SelectOptionItemModelPtr = std::shared_ptr<SelectOptionItemModel>;

} // namespace game
