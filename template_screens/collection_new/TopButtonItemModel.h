#pragma once

#include "engine/ui/Sprite.h"

#include <functional>
#include <memory>
#include <string>

namespace template_screens::CollectionNew {

// One category button of the collection's bar.
class TopButtonItemModel {
public:
    int Index = 0;
    // The shown category's position.
    int SelectedIndex = 0;
    std::string Title;
    std::shared_ptr<engine::ui::Sprite> Icon;
    std::function<void(const std::shared_ptr<TopButtonItemModel>&)> OnSelected;
};

using TopButtonItemModelPtr = std::shared_ptr<TopButtonItemModel>;

} // namespace template_screens::CollectionNew
