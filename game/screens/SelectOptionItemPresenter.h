#pragma once

#include "engine/di/Deps.h"
#include "foundation/assets/IGameAssets.h"
#include "game/screens/SelectOptionItemModel.h"
#include "game/screens/SelectOptionItemView.h"
#include "screens/adapters/BaseUIItemPresenter.h"
#include "template/ads/QentroAdServiceWrapper.h"

#include <memory>

namespace game {

// An option cell: a plain option is chosen at the click, an ad option once its rewarded ad pays.
class SelectOptionItemPresenter : public screens::BaseUIItemPresenter<SelectOptionItemView, SelectOptionItemModelPtr> {
public:
    using Dependencies = engine::di::Deps<foundation::IGameAssets, game_template::QentroAdServiceWrapper>;
    SelectOptionItemPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets,
                              std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper);

    void OnViewReady() override;
    // The ad badge for an ad option, the icon loaded at once; an icon that cannot be loaded
    // leaves the cell's sprite.
    void BindData(const SelectOptionItemModelPtr& model) override;
    void Dispose() override;
    // The model's OnClickBtn with the model.
    void OnClickSuccess();

    // Whether Dispose ran since the last binding.
    bool IsDisposed() const { return disposed; }

private:
    void OnClick();

    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper;
    SelectOptionItemModelPtr model;
    bool disposed = false;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

} // namespace game
