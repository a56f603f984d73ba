#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "screens/views/BaseView.h"
#include "template/animation/QentroFlyingAnimationView.h"
#include "template_screens/collection_new/ItemCollectionGridAdapter.h"
#include "template_screens/collection_new/TopButtonBarAdapter.h"

namespace template_screens::CollectionNew {

// The item collection: a bar of categories over a grid of the shown category's items. The coin
// counter updates itself from the currency signals and is the landing point of the add-coins
// reward's flying coins.
class QentroNewCollectionScreen : public screens::BaseView {
public:
    engine::Ref<engine::ui::Button> btnHome;
    engine::Ref<engine::ui::Button> btnUnlockRandom;
    engine::Ref<engine::ui::Button> btnAddMoreCoin;
    engine::Ref<TopButtonBarAdapter> topButtonBarAdapter;
    engine::Ref<ItemCollectionGridAdapter> itemCollectionGridAdapter;
    engine::Ref<game_template::QentroFlyingAnimationView> coinText;

    BOOST_DESCRIBE_CLASS(QentroNewCollectionScreen, (screens::BaseView),
                         (btnHome, btnUnlockRandom, btnAddMoreCoin, topButtonBarAdapter, itemCollectionGridAdapter,
                          coinText),
                         (), ())
};

} // namespace template_screens::CollectionNew
