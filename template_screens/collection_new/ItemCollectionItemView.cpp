/*
 * Connects each button of a grid cell once, when the component awakes, to the action slot that
 * belongs to it. Bindings later replace the slots and leave the click handlers alone.
 */
#include "template_screens/collection_new/ItemCollectionItemView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens::CollectionNew {

void ItemCollectionItemView::Awake() {
    // Takes a pointer to the member, not the function's present value, so a click reads whichever
    // action is set at that moment. A button that is not there is skipped, and an empty action
    // does nothing.
    const auto connect = [this](const engine::Ref<engine::ui::Button>& button, std::function<void()> ItemCollectionItemView::*action) {
        if (auto* live = button.TryGet()) {
            // A copy: the call may rebind the cell, which replaces the action it runs.
            live->OnClick().Add([this, action] {
                if (const std::function<void()> call = this->*action) call();
            });
        }
    };
    connect(btnBuyCoin, &ItemCollectionItemView::OnBuyCoin);
    connect(btnBuyAds, &ItemCollectionItemView::OnBuyAds);
    connect(btnSelect, &ItemCollectionItemView::OnSelect);
    connect(btnUse, &ItemCollectionItemView::OnUse);
    connect(btnDailyReward, &ItemCollectionItemView::OnBuyDailyReward);
    connect(btnLuckySpin, &ItemCollectionItemView::OnBuyLuckySpin);
}

ENGINE_REGISTER_TYPE_AS(ItemCollectionItemView, "ItemCollectionItemView", "Qentro.CollectionNew.ItemCollectionItemView") {
    engine::content::RegisterComponent<ItemCollectionItemView>(module, names).Base<screens::TViewComponent>();
}

} // namespace template_screens::CollectionNew
