#pragma once

#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "screens/views/BaseView.h"
#include "template/utilities/CountryFlags.h"
#include "template_screens/leaderboard/QentroLeaderboardAdapter.h"

namespace template_screens {

// The leaderboard popup: the rows, the close button, where the player's moving row goes, the
// flags, the better-than line and the rank curve's numbers.
class QentroLeaderboardPopupView : public screens::BaseView {
public:
    engine::Ref<QentroLeaderboardAdapter> Adapter;
    engine::Ref<engine::ui::Button> CloseButton;
    engine::Ref<engine::Transform> YourRankerParentTransform;
    engine::Ref<game_template::CountryFlags> CountryFlags;
    engine::Ref<engine::ui::Text> BetterThanText;
    int MaxLevel = 200;
    int LowestRank = 68365;
    int HighestRank = 156;

    int RankRange() const { return LowestRank - HighestRank; }

    BOOST_DESCRIBE_CLASS(QentroLeaderboardPopupView, (screens::BaseView),
                         (Adapter, CloseButton, YourRankerParentTransform, CountryFlags, BetterThanText, MaxLevel,
                          LowestRank, HighestRank),
                         (), ())
};

} // namespace template_screens
