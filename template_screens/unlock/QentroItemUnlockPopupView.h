#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "screens/views/BaseView.h"
#include "template_screens/widgets/QentroAdsButton.h"
#include "template_screens/widgets/QentroCurrencyView.h"

namespace template_screens {

// The item-unlock popup: the item's picture, a coin counter that updates itself, the rewarded-ad
// get button and the skip and home buttons.
class QentroItemUnlockPopupView : public screens::BaseView {
public:
    engine::Ref<QentroCurrencyView> currencyView;
    engine::Ref<engine::ui::Image> imgItem;
    engine::Ref<engine::ui::Button> btnHome;
    engine::Ref<engine::ui::Button> btnSkip;
    engine::Ref<QentroAdsButton> btnGet;

    BOOST_DESCRIBE_CLASS(QentroItemUnlockPopupView, (screens::BaseView), (currencyView, imgItem, btnHome, btnSkip, btnGet),
                         (), ())
};

} // namespace template_screens
