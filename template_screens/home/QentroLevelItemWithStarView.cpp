/*
 * Adds a star row to the level cell, drawn after the base class has set number, background and
 * button.
 */
#include "template_screens/home/QentroLevelItemWithStarView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

using game_template::LevelData;

void QentroLevelItemWithStarView::InitView(LevelData& data, game_template::QentroLevelDataController& userLevelData) {
    QentroLevelItemView::InitView(data, userLevelData);
    // Clears the count in the record itself, not in a copy.
    if (data.LevelStatus != LevelData::Status::Passed) data.StarCount = 0;
    for (std::size_t i = 0; i < StarList.size(); ++i) {
        // With StarCount 2 and three entries, 0 and 1 are shown and 2 is hidden. Empty entries are
        // skipped.
        if (engine::SceneObject* star = StarList[i].TryGet()) star->SetActive(static_cast<int>(i) < data.StarCount);
    }
    LevelText.Get()->SetAlignment(data.StarCount != 0 ? engine::TextAnchor::UpperCenter : engine::TextAnchor::MiddleCenter);
}

ENGINE_REGISTER_TYPE(QentroLevelItemWithStarView, "Qentro.") {
    engine::content::RegisterComponent<QentroLevelItemWithStarView>(module, names).Base<QentroLevelItemView>();
}

} // namespace template_screens
