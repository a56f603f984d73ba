#pragma once

#include "engine/content/AssetKey.h"
#include "engine/scene/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/views/TViewComponent.h"
#include "template_screens/dailyreward/QentroDailyRewardItemAdapter.h"

#include <functional>

namespace template_screens {

// One day's cell: its label, claimed and claim-by-ad markers, and either one pack picture or the
// list of its rewards.
class QentroDailyRewardPackView : public screens::TViewComponent {
public:
    engine::Ref<QentroDailyRewardItemAdapter> dailyRewardItemAdapter;
    engine::Ref<engine::ui::Button> btnClaim; // may be empty
    engine::Ref<engine::ui::Text> txtDayLabel;
    engine::Ref<engine::SceneObject> objClaimed;
    engine::Ref<engine::SceneObject> objClaimedCheckIcon;
    engine::Ref<engine::SceneObject> objClaimByAds; // may be empty
    engine::Ref<engine::ui::Image> imgBackground;   // may be empty
    engine::content::AssetKey sprBgNormal;
    engine::content::AssetKey sprBgCurrentDay;
    engine::Ref<engine::ui::Image> packImg; // may be empty
    bool coverPackWhenAllItemsHidden = false;
    engine::Ref<engine::ui::Image> coverImg;

    // What a tap on btnClaim does; set by the pack helper at every binding.
    std::function<void()> OnClickClaimButton;

protected:
    void Awake() override;

    BOOST_DESCRIBE_CLASS(QentroDailyRewardPackView, (screens::TViewComponent),
                         (dailyRewardItemAdapter, btnClaim, txtDayLabel, objClaimed, objClaimedCheckIcon, objClaimByAds,
                          imgBackground, sprBgNormal, sprBgCurrentDay, packImg, coverPackWhenAllItemsHidden, coverImg),
                         (), ())
};

} // namespace template_screens
