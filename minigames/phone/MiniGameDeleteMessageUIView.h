#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigames/phone/MessageItem.h"
#include "minigames/phone/PhoneCharacterModel.h"
#include "screens/views/BaseView.h"

#include <vector>

namespace minigames {

// The delete-messages phone: its message rows in order, every contact the game may use, the
// deletions needed and the progress bar and text.
class MiniGameDeleteMessageUIView : public screens::BaseView {
public:
    const std::vector<engine::Ref<MessageItem>>& ListMessageItem() const { return listMessageItem; }
    const std::vector<PhoneCharacterModel>& ListCharacter() const { return listCharacter; }

    int targetRemoveCount = 12;
    engine::Ref<engine::ui::Slider> RemoveProgressBar;
    engine::Ref<engine::ui::Text> RemoveProgressValue;

private:
    std::vector<engine::Ref<MessageItem>> listMessageItem;
    std::vector<PhoneCharacterModel> listCharacter;

    BOOST_DESCRIBE_CLASS(MiniGameDeleteMessageUIView, (screens::BaseView),
                         (targetRemoveCount, RemoveProgressBar, RemoveProgressValue), (),
                         (listMessageItem, listCharacter))
};

} // namespace minigames
