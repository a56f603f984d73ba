/*
 * Hides the suggest popup's widgets behind accessors, so the presenter sets a name and an icon
 * without knowing which text or image shows them. The two buttons are handed out directly for
 * click listeners.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "screens/views/BaseView.h"

#include <memory>
#include <string>

namespace template_screens {

// The suggest popup: an item's name and icon, a claim button and a close button.
class QentroSuggestPopupView : public screens::BaseView {
public:
    std::string ItemName() const;
    void SetItemName(std::string name);
    std::shared_ptr<const engine::ui::Sprite> ItemIcon() const;
    void SetItemIcon(std::shared_ptr<const engine::ui::Sprite> icon);
    engine::ui::Button* ButtonClaim() const { return buttonClaim.Get(); }
    engine::ui::Button* ButtonClose() const { return buttonClose.Get(); }

private:
    engine::Ref<engine::ui::Text> textItemName;
    engine::Ref<engine::ui::Image> imageItemIcon;
    engine::Ref<engine::ui::Button> buttonClaim;
    engine::Ref<engine::ui::Button> buttonClose;

    // The last list is the one for private members; a reference added above stays invisible to
    // reflection until it is named here.
    BOOST_DESCRIBE_CLASS(QentroSuggestPopupView, (screens::BaseView), (), (),
                         (textItemName, imageItemIcon, buttonClaim, buttonClose))
};

} // namespace template_screens
