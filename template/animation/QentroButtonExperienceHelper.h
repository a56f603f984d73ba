#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/tasks/Lifespan.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/di/IInitializable.h"
#include "foundation/signals/SignalBus.h"
#include "template/config/GameFeaturesSetting.h"
#include "template/smallservices/IVibrationService.h"

#include <memory>
#include <set>

namespace screens {
class IScreenPresenter;
struct ScreenShowSignal;
} // namespace screens

namespace game_template {

// The same click feedback on every button of every screen: the settings' haptic preset, the click
// sound and, when enabled, the press-scale animation. A presenter's buttons are equipped at its
// first show only.
class QentroButtonExperienceHelper : public foundation::IInitializable, public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, IVibrationService, foundation::IAudioService,
                                          GameFeaturesSetting>;
    QentroButtonExperienceHelper(std::shared_ptr<foundation::SignalBus> signalBus,
                                 std::shared_ptr<IVibrationService> vibrationService,
                                 std::shared_ptr<foundation::IAudioService> soundServices,
                                 std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting);

    void Initialize() override;
    // The listeners already added stay on their buttons and do nothing from then on.
    void Dispose() override;
    void OnScreenShowHandler(const screens::ScreenShowSignal& signal);

private:
    // Presenters by identity, not by address, and only while they live: a new presenter made where
    // a freed one was is a new screen.
    std::set<std::weak_ptr<screens::IScreenPresenter>, std::owner_less<>> openedScreenList;
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<IVibrationService> vibrationService;
    std::shared_ptr<foundation::IAudioService> soundServices;
    std::shared_ptr<GameFeaturesSetting> gameFeaturesSetting;
    engine::Subscriptions subscriptions;
    engine::Lifespan lifespan;
};

} // namespace game_template
