#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/views/TViewComponent.h"

namespace template_screens::Collection::Base {

// A cell of the two-tab collection: one object per item state, the chosen mark, the picture, the
// price and the select and buy buttons.
class BaseItemCollectionView : public screens::TViewComponent {
public:
    engine::Ref<engine::SceneObject> UnlockedObj;
    engine::Ref<engine::SceneObject> LockedObj;
    engine::Ref<engine::SceneObject> OwnedObj;
    engine::Ref<engine::SceneObject> ChoosedObj;
    engine::Ref<engine::ui::Image> ItemImage;
    engine::Ref<engine::ui::Text> PriceText;
    engine::Ref<engine::ui::Button> SelectButton;
    engine::Ref<engine::ui::Button> BuyItemButton;

    BOOST_DESCRIBE_CLASS(BaseItemCollectionView, (screens::TViewComponent),
                         (UnlockedObj, LockedObj, OwnedObj, ChoosedObj, ItemImage, PriceText, SelectButton, BuyItemButton),
                         (), ())
};

} // namespace template_screens::Collection::Base
