#pragma once

#include "engine/scene/Ref.h"
#include "game/screens/SelectOptionGridAdapter.h"
#include "screens/views/BaseView.h"
#include "services/ads/ImmersiveAdsView.h"

namespace minigames {

// Level 2's own option screen: a grid of options over an immersive ad's place. Nothing opens it.
class Lv2RemakeOptionView : public screens::BaseView {
public:
    engine::Ref<game::SelectOptionGridAdapter> SelectOptionGridAdapter;
    engine::Ref<services::ImmersiveAdsView> ImmersiveAdsView;

private:
    BOOST_DESCRIBE_CLASS(Lv2RemakeOptionView, (screens::BaseView), (SelectOptionGridAdapter, ImmersiveAdsView), (), ())
};

} // namespace minigames
