#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "screens/views/BaseView.h"
#include "template_screens/dailyreward/QentroDailyRewardPackAdapter.h"

#include <string>

namespace template_screens {

// The daily reward popup: the grid of day packs, the claim and close buttons.
class QentroDailyRewardPopupView : public screens::BaseView {
public:
    engine::Ref<QentroDailyRewardPackAdapter> dailyRewardPackAdapter;
    engine::Ref<engine::ui::Button> btnClaim;
    engine::Ref<engine::ui::Button> btnClose;
    // Played when the rewards are granted.
    std::string claimSoundKey;

    BOOST_DESCRIBE_CLASS(QentroDailyRewardPopupView, (screens::BaseView),
                         (dailyRewardPackAdapter, btnClaim, btnClose, claimSoundKey), (), ())
};

} // namespace template_screens
