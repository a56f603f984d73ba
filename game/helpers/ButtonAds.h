#pragma once

#include "engine/content/PersistentEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Button.h"
#include "foundation/di/InjectAttribute.h"

#include <cstdint>
#include <memory>
#include <string>

namespace foundation {
class IAudioService;
}
namespace game_template {
class QentroAdServiceWrapper;
}

namespace game {

// A level template's watch-ad button with a skip button that fades in a few seconds after the
// object is enabled. The button's target graphic is the graphic on the button's own object.
class ButtonAds : public engine::Component {
public:
    using InjectDependencies = foundation::InjectAttribute<game_template::QentroAdServiceWrapper, foundation::IAudioService>;
    void Construct(std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
                   std::shared_ptr<foundation::IAudioService> audioService);

    // The click sound, then the rewarded ad of adsId: OnCompleteEvent on payout, a log line when
    // none plays.
    void OnClickAds();
    // The click sound, then OnSkipEvent.
    void OnClickSkip();

    std::string adsId;
    // Deactivates the object after a skip or a reward.
    bool isAutoDeactive = true;
    engine::Ref<engine::ui::Button> btnSkip;
    float delayUntilShowSkip = 3.0f;
    engine::content::PersistentEvent OnSkipEvent;
    engine::Ref<engine::ui::Button> btnWatchAds;
    engine::content::PersistentEvent OnCompleteEvent;

protected:
    void Start() override;
    void OnEnable() override;

private:
    // Ends with the component: a skip fade still waiting when it goes stops there.
    engine::Task<void> ShowSkipLater(engine::CancellationToken life);

    std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper;
    std::shared_ptr<foundation::IAudioService> audioService;
    std::uint64_t skipGeneration = 0;

    BOOST_DESCRIBE_CLASS(ButtonAds, (engine::Component),
                         (adsId, isAutoDeactive, btnSkip, delayUntilShowSkip, OnSkipEvent, btnWatchAds, OnCompleteEvent),
                         (), ())
};

} // namespace game
