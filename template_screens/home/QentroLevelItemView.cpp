/*
 * Draws one level's cell from its record: the number, the background and whether it can be
 * pressed. The player's current level comes from the controller and is matched by number.
 */
#include "template_screens/home/QentroLevelItemView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/core/Exceptions.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"
#include "template/controllers/QentroLevelDataController.h"

#include <string>

namespace template_screens {

using game_template::LevelData;

void QentroLevelItemView::InitView(LevelData& data, game_template::QentroLevelDataController& userLevelData) {
    LevelText.Get()->SetText(engine::Format("{0}", data.Level));
    const bool current = data.Level == userLevelData.GetCurrentLevelData()->Level;
    // Being current wins over the status. With level 5 current, cell 5 shows NowSprite even if it
    // is Passed, while cell 4 shows the sprite of its status.
    BackgroundImage.Get()->SetSpriteKey(current ? NowSprite.key : GetStatusBackground(data.LevelStatus).key);
    // Depends on the status alone, so being current does not unlock a level.
    LevelButton.Get()->SetInteractable(data.LevelStatus != LevelData::Status::Locked);
}

const engine::content::AssetKey& QentroLevelItemView::GetStatusBackground(LevelData::Status levelStatus) const {
    switch (levelStatus) {
    case LevelData::Status::Locked:
        return LockedSprite;
    case LevelData::Status::Passed:
        return PassedSprite;
    case LevelData::Status::Skipped:
        return SkippedSprite;
    }
    // Reached only by a value that none of the cases names, such as a bad cast from a number.
    throw engine::ArgumentOutOfRangeException("levelStatus", std::to_string(static_cast<int>(levelStatus)));
}

ENGINE_REGISTER_TYPE(QentroLevelItemView, "Qentro.") {
    engine::content::RegisterComponent<QentroLevelItemView>(module, names).Base<screens::TViewComponent>();
}

} // namespace template_screens
