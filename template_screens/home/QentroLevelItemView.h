#pragma once

#include "engine/content/AssetKey.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/views/TViewComponent.h"
#include "template/data/LevelData.h"

namespace game_template {
class QentroLevelDataController;
}

namespace template_screens {

// One level's cell: its number on a background that tells its status, the current level's own.
class QentroLevelItemView : public screens::TViewComponent {
public:
    engine::Ref<engine::ui::Text> LevelText;
    engine::Ref<engine::ui::Image> BackgroundImage;
    engine::Ref<engine::ui::Button> LevelButton;
    engine::content::AssetKey LockedSprite;
    engine::content::AssetKey NowSprite;
    engine::content::AssetKey PassedSprite;
    engine::content::AssetKey SkippedSprite;

    // May change the record (the star view does).
    virtual void InitView(game_template::LevelData& data, game_template::QentroLevelDataController& userLevelData);
    // A status outside the three: ArgumentOutOfRangeException naming "levelStatus".
    const engine::content::AssetKey& GetStatusBackground(game_template::LevelData::Status levelStatus) const;

    BOOST_DESCRIBE_CLASS(QentroLevelItemView, (screens::TViewComponent),
                         (LevelText, BackgroundImage, LevelButton, LockedSprite, NowSprite, PassedSprite, SkippedSprite),
                         (), ())
};

} // namespace template_screens
