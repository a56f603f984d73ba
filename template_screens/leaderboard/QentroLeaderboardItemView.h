#pragma once

#include "engine/content/AssetKey.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/views/TViewComponent.h"

#include <memory>

namespace template_screens {

// One leaderboard row: rank, name, flag, background and the player's rank-up badge.
class QentroLeaderboardItemView : public screens::TViewComponent {
public:
    engine::Ref<engine::ui::Text> RankText;
    engine::Ref<engine::ui::Text> NameText;
    engine::Ref<engine::ui::Image> FlagImage;
    engine::Ref<engine::ui::Image> BackGround;
    engine::Ref<engine::ui::Text> RankUpText;
    engine::Ref<engine::SceneObject> RankUpObject;
    engine::content::AssetKey OtherSpriteBg;
    engine::content::AssetKey YourSpriteBg;

    // "#" + the rank.
    void SetRank(int rank);
    void SetRankUp(int rankUp);
    // Pops the badge to full size; the tween dies with the badge.
    std::shared_ptr<engine::tween::ValueTween<engine::Vector3>> ShowRankUP();

    BOOST_DESCRIBE_CLASS(QentroLeaderboardItemView, (screens::TViewComponent),
                         (RankText, NameText, FlagImage, BackGround, RankUpText, RankUpObject, OtherSpriteBg, YourSpriteBg),
                         (), ())
};

} // namespace template_screens
