#pragma once

#include "engine/di/Deps.h"
#include "screens/adapters/BaseUIItemPresenter.h"
#include "template/controllers/QentroLevelDataController.h"
#include "template/data/LevelData.h"
#include "template_screens/home/QentroLevelItemView.h"

#include <memory>

namespace template_screens {

// One level's cell. Its model is the player's level record itself.
class QentroLevelItemPresenter
    : public screens::BaseUIItemPresenter<QentroLevelItemView, std::shared_ptr<game_template::LevelData>>,
      public std::enable_shared_from_this<QentroLevelItemPresenter> {
public:
    using Dependencies = engine::di::Deps<foundation::IGameAssets, game_template::QentroLevelDataController>;
    QentroLevelItemPresenter(std::shared_ptr<foundation::IGameAssets> gameAssets,
                             std::shared_ptr<game_template::QentroLevelDataController> userLevelData);

    // A cell bound again carries exactly one click listener.
    void BindData(const std::shared_ptr<game_template::LevelData>& model) override;
    // Whatever cell was tapped: the current level becomes Passed with one to three stars. Nothing
    // is saved or redrawn until the screen binds again.
    virtual void OnClick();

protected:
    std::shared_ptr<game_template::QentroLevelDataController> userLevelData;
};

} // namespace template_screens
