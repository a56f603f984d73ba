/*
 * Declares the presenter that puts one category button's model on its view. The chosen look is
 * worked out at binding time, so a change of the shown category appears only after the buttons are
 * bound again.
 */
#pragma once

#include "engine/di/Deps.h"
#include "foundation/assets/IGameAssets.h"
#include "screens/adapters/BaseUIItemPresenter.h"
#include "template/smallservices/QentroSoundServices.h"
#include "template_screens/collection_new/TopButtonBarItemView.h"
#include "template_screens/collection_new/TopButtonItemModel.h"

#include <memory>

namespace template_screens::CollectionNew {

// A category button's presenter: title, icon, and which look shows.
class TopButtonPresenter : public screens::BaseUIItemPresenter<TopButtonBarItemView, TopButtonItemModelPtr> {
public:
    using Dependencies = engine::di::Deps<foundation::IGameAssets, game_template::QentroSoundServices>;
    // Parameter order follows Dependencies; the assets service goes on to the base class.
    TopButtonPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets,
                       std::shared_ptr<game_template::QentroSoundServices> soundServices);

    // Needs a view in place, as View() is used without a test.
    void BindData(const TopButtonItemModelPtr& model) override;

private:
    std::shared_ptr<game_template::QentroSoundServices> soundServices;
};

} // namespace template_screens::CollectionNew
