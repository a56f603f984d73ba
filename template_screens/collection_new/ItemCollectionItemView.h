#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/views/TViewComponent.h"

#include <cstdint>
#include <functional>

namespace template_screens::CollectionNew {

// An item cell of the collection grid: frames, icon, price and one button per way to get it.
// Each button runs its action, which the binding replaces (so rebinding never stacks handlers).
class ItemCollectionItemView : public screens::TViewComponent {
public:
    engine::Ref<engine::SceneObject> objChoose;
    engine::Ref<engine::SceneObject> objNormal;
    engine::Ref<engine::SceneObject> objUsed;
    engine::Ref<engine::ui::Image> imgIcon;
    engine::Ref<engine::ui::Image> imgLockBuyCoin;
    engine::Ref<engine::ui::Text> txtPrice;
    engine::Ref<engine::ui::Button> btnBuyCoin;
    engine::Ref<engine::ui::Button> btnBuyAds;
    engine::Ref<engine::ui::Button> btnDailyReward;
    engine::Ref<engine::ui::Button> btnLuckySpin;
    engine::Ref<engine::ui::Button> btnSelect;
    engine::Ref<engine::ui::Button> btnUse;

    std::function<void()> OnBuyCoin;
    std::function<void()> OnBuyAds;
    std::function<void()> OnSelect;
    std::function<void()> OnUse;
    std::function<void()> OnBuyDailyReward;
    std::function<void()> OnBuyLuckySpin;

    // A recycled cell is bound again before an earlier binding's icon has loaded: each binding
    // takes a new generation, and a binding that is no longer the latest writes nothing.
    std::uint64_t BeginBinding() { return ++bindingGeneration; }
    bool IsLatestBinding(std::uint64_t generation) const { return generation == bindingGeneration; }
    void EndBinding(std::uint64_t generation) { shownGeneration = generation; }
    // The latest binding still waits for its icon (the cell shows an earlier one's state).
    bool IsBindingPending() const { return shownGeneration != bindingGeneration; }

protected:
    void Awake() override;

private:
    std::uint64_t bindingGeneration = 0;
    std::uint64_t shownGeneration = 0;

    BOOST_DESCRIBE_CLASS(ItemCollectionItemView, (screens::TViewComponent),
                         (objChoose, objNormal, objUsed, imgIcon, imgLockBuyCoin, txtPrice, btnBuyCoin, btnBuyAds,
                          btnDailyReward, btnLuckySpin, btnSelect, btnUse),
                         (), ())
};

} // namespace template_screens::CollectionNew
