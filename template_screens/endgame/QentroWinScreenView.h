/*
 * Keeps the win screen's elements and switches as private fields and hands them out through
 * read-only getters. No method here sets a field: BOOST_DESCRIBE_CLASS lists them all, so code
 * that works from the description can reach them by name. A switch and its element are independent
 * values, so a caller needs both the switch and a null test before it touches the element.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "screens/views/BaseView.h"
#include "template_screens/widgets/QentroAdsButton.h"
#include "template_screens/widgets/QentroCurrencyView.h"
#include "template_screens/widgets/QentroStarRateView.h"

namespace template_screens {

// The template's win screen: the item-unlock progress as text, image and slider, a spinning
// glow and the star rating, each behind its switch. A getter gives null for an element the
// template lacks.
class QentroWinScreenView : public screens::BaseView {
public:
    // Read through TryGet() on each call, so test the result before use. The view is const here,
    // but the button handed out is not.
    engine::ui::Button* BtnHome() const { return btnHome.TryGet(); }
    engine::ui::Button* BtnReplay() const { return btnReplay.TryGet(); }
    engine::ui::Button* BtnNext() const { return btnNext.TryGet(); }
    QentroAdsButton* BtnAds() const { return btnAds.TryGet(); }
    QentroCurrencyView* CurrencyView() const { return currencyView.TryGet(); }
    // Returns the stored switch without looking at the element: with true here and an empty
    // txtItemUnlockProgress, TxtItemUnlockProgress() still gives null.
    bool UseItemUnlockProgressText() const { return useItemUnlockProgressText; }
    engine::ui::Text* TxtItemUnlockProgress() const { return txtItemUnlockProgress.TryGet(); }
    bool UseItemUnlockProgressImage() const { return useItemUnlockProgressImage; }
    engine::ui::Image* ImgItemUnlockProgress() const { return imgItemUnlockProgress.TryGet(); }
    // Has no switch of its own. It belongs with the progress image, under
    // UseItemUnlockProgressImage().
    engine::ui::Image* ImgItemUnlockProgressBackground() const { return imgItemUnlockProgressBackground.TryGet(); }
    bool UseItemUnlockProgressSlider() const { return useItemUnlockProgressSlider; }
    engine::ui::Slider* SliderItemUnlockProgress() const { return sliderItemUnlockProgress.TryGet(); }
    bool UseLightGlow() const { return useLightGlow; }
    engine::ui::Image* ImgLightGlow() const { return imgLightGlow.TryGet(); }
    bool UseStarRate() const { return useStarRate; }
    QentroStarRateView* StarRateView() const { return starRateView.TryGet(); }

private:
    engine::Ref<engine::ui::Button> btnHome;
    engine::Ref<engine::ui::Button> btnReplay;
    engine::Ref<engine::ui::Button> btnNext;
    engine::Ref<QentroAdsButton> btnAds;
    engine::Ref<QentroCurrencyView> currencyView;
    // Like the other switches it starts false, so the part counts as off until the field is set.
    bool useItemUnlockProgressText = false;
    engine::Ref<engine::ui::Text> txtItemUnlockProgress;
    bool useItemUnlockProgressImage = false;
    engine::Ref<engine::ui::Image> imgItemUnlockProgress;
    engine::Ref<engine::ui::Image> imgItemUnlockProgressBackground;
    bool useItemUnlockProgressSlider = false;
    engine::Ref<engine::ui::Slider> sliderItemUnlockProgress;
    bool useLightGlow = false;
    engine::Ref<engine::ui::Image> imgLightGlow;
    bool useStarRate = false;
    engine::Ref<QentroStarRateView> starRateView;

    // The last group is the one for private members. A new private field must be added there too,
    // or code that walks the description will not see it.
    BOOST_DESCRIBE_CLASS(QentroWinScreenView, (screens::BaseView), (), (),
                         (btnHome, btnReplay, btnNext, btnAds, currencyView, useItemUnlockProgressText,
                          txtItemUnlockProgress, useItemUnlockProgressImage, imgItemUnlockProgress,
                          imgItemUnlockProgressBackground, useItemUnlockProgressSlider, sliderItemUnlockProgress,
                          useLightGlow, imgLightGlow, useStarRate, starRateView))
};

} // namespace template_screens
