#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "screens/views/BaseView.h"
#include "template_screens/collection/elements/ItemCollectionAdapter.h"
#include "template_screens/widgets/QentroCurrencyView.h"
#include "template_screens/widgets/QentroOnOffButton.h"

namespace template_screens::Collection {

// The two-tab collection: a coin counter that updates itself, the home and watch-ads buttons,
// the characters and items tabs and the items' grid.
class QentroCollectionScreenView : public screens::BaseView {
public:
    engine::Ref<QentroCurrencyView> CoinText;
    engine::Ref<engine::ui::Button> HomeButton;
    engine::Ref<QentroOnOffButton> CharactersButton;
    engine::Ref<QentroOnOffButton> ItemsButton;
    engine::Ref<engine::ui::Button> WatchAdsButton;
    engine::Ref<Elements::ItemCollectionAdapter> ItemCollectionAdapter;

    BOOST_DESCRIBE_CLASS(QentroCollectionScreenView, (screens::BaseView),
                         (CoinText, HomeButton, CharactersButton, ItemsButton, WatchAdsButton, ItemCollectionAdapter),
                         (), ())
};

} // namespace template_screens::Collection
