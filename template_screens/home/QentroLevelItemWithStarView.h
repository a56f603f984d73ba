#pragma once

#include "engine/scene/SceneObject.h"
#include "template_screens/home/QentroLevelItemView.h"

#include <vector>

namespace template_screens {

// A level cell with stars: a passed level shows its star count, any other none.
class QentroLevelItemWithStarView : public QentroLevelItemView {
public:
    std::vector<engine::Ref<engine::SceneObject>> StarList;

    // Writes 0 stars into a record that is not Passed (saved with the next save of all data).
    void InitView(game_template::LevelData& data, game_template::QentroLevelDataController& userLevelData) override;

    BOOST_DESCRIBE_CLASS(QentroLevelItemWithStarView, (QentroLevelItemView), (StarList), (), ())
};

} // namespace template_screens
