#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/collections/Dictionary.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/types/TypeKey.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/signals/SignalBus.h"
#include "screens/manager/IScreenManager.h"
#include "screens/signals/ScreenCloseSignal.h"
#include "screens/signals/ScreenShowSignal.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/smallservices/IVibrationService.h"
#include "template_screens/bottombar/BottomBarNavigatorTabButtonView.h"

#include <memory>
#include <vector>

namespace template_screens {

// The bottom navigator bar, a base for a game's bar: a row of tabs that follows the screen on
// top (a screen type the subclass maps to a tab selects it), slides in or out as the subclass
// wants the bar for that screen, swaps the banner ad with the bar, and tells the subclass which
// tab the player picked. The default tab chosen at creation is not reported. Its services come
// from the current scene's container when it is created; it listens to the screen signals until
// it is destroyed.
class QentroBottomNavigatorBarView : public engine::Component {
public:
    virtual engine::Dictionary<engine::TypeKey, int>& AllcurrentScreen() { return allcurrentScreen; }
    // Subscribes to the screen signals, then RegisterScreens.
    virtual void Init();
    virtual void RegisterScreens() = 0;
    // Without showBottomBarWithBanner: the shown bar hides the banner, the hidden bar asks for one.
    virtual void OnChangeBarState(bool isActive);
    virtual void OnCLickButton(int index) = 0;
    virtual int DefaultActiveIndex() const = 0;
    virtual int HasBannerHeight() const { return 480; }
    virtual int NoBannerHeight() const { return 250; }
    virtual int HiddenHeight() const { return -200; }
    virtual bool IsShouldShowBar() = 0;

    // The shown bar's height: without a banner below it when ads are removed or the bar is not
    // meant to sit over one.
    int Height() const;

    void OnScreenShowSignalHandler(const screens::ScreenShowSignal& signal);
    void OnScreenCloseSignalHandler(const screens::ScreenCloseSignal& signal);
    void OnChangeFocusScreen();
    // A tab outside Buttons is logged and ignored.
    void OnClickBottomBarButton(int index);

    int CurrentActiveIndex = -1;
    bool IsShowingBar = true;
    bool IsFirstTimeOpenDefaultTab = true;

protected:
    // The creation step: services, the bar's state for the screen on top, the tabs and their
    // listeners, the default tab, then Init.
    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<game_template::QentroAdServiceWrapper> adService;
    std::shared_ptr<screens::IScreenManager> screenManager;
    std::shared_ptr<game_template::IVibrationService> vibrationService;
    std::shared_ptr<game_template::GameFeaturesSetting> gameFeaturesSetting;
    std::shared_ptr<foundation::IAudioService> audioService;

    engine::Ref<engine::Transform> buttonParent;
    std::vector<engine::Ref<BottomBarNavigatorTabButtonView>> Buttons;
    engine::Dictionary<engine::TypeKey, int> allcurrentScreen;

private:
    engine::Subscriptions subscriptions;

    BOOST_DESCRIBE_CLASS(QentroBottomNavigatorBarView, (engine::Component), (), (buttonParent), ())
};

} // namespace template_screens
