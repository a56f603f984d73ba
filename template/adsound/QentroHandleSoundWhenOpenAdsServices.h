#pragma once

#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/di/IInitializable.h"
#include "foundation/signals/SignalBus.h"

#include <memory>

namespace game_template {

// Holds every sound while a full-screen ad is up. Pauses and resumes are not counted: one resume
// undoes any number of pauses, and the next level start always resumes (an interstitial that
// fails to display has no resume of its own).
class QentroHandleSoundWhenOpenAdsServices : public foundation::IInitializable, public engine::di::IDisposable {
public:
    using Dependencies = engine::di::Deps<foundation::SignalBus, foundation::IAudioService>;
    QentroHandleSoundWhenOpenAdsServices(std::shared_ptr<foundation::SignalBus> signalBus,
                                         std::shared_ptr<foundation::IAudioService> audioManager);

    void Initialize() override;
    void Dispose() override { subscriptions.EndAll(); }
    void PauseSound();
    void ResumeSound();

private:
    std::shared_ptr<foundation::SignalBus> signalBus;
    std::shared_ptr<foundation::IAudioService> audioManager;
    engine::Subscriptions subscriptions;
};

} // namespace game_template
