/*
 * Offers a rewarded ad or a skip, each ending in its own persistent event and, with
 * isAutoDeactive, in the object being switched off. Construct supplies the services both click
 * handlers use, so it has to run before the first click. Start wires the buttons once, while each
 * enabling starts the skip button's hide, wait and fade afresh. skipGeneration ties those
 * overlapping waits together, so that only the latest one shows the button.
 */
#include "game/helpers/ButtonAds.h"

#include "engine/content/RegisterComponent.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/math/Color.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UiTweens.h"
#include "foundation/audio/IAudioService.h"
#include "game/data/ConstantKeys.h"
#include "template/ads/QentroAdServiceWrapper.h"

#include <chrono>
#include <utility>

namespace game {

void ButtonAds::Construct(std::shared_ptr<game_template::QentroAdServiceWrapper> adServiceWrapper,
                          std::shared_ptr<foundation::IAudioService> audioService) {
    this->adServiceWrapper = std::move(adServiceWrapper);
    this->audioService = std::move(audioService);
}

void ButtonAds::Start() {
    // Only the listeners code added go: the template's own calls stay.
    if (btnWatchAds) {
        btnWatchAds->OnClick().Clear();
        btnWatchAds->OnClick().Add([this] { OnClickAds(); });
    }
    if (btnSkip) {
        btnSkip->OnClick().Clear();
        btnSkip->OnClick().Add([this] { OnClickSkip(); });
    }
}

// Not awaited, and the token follows destruction, not disabling: a wait goes on while the object
// is inactive, which is why ShowSkipLater counts generations.
void ButtonAds::OnEnable() { ShowSkipLater(GetCancellationTokenOnDestroy()).Forget(); }

engine::Task<void> ButtonAds::ShowSkipLater(engine::CancellationToken life) {
    if (!btnSkip) co_return;
    // A newer enabling restarts the delay; the older wait stops when it ends.
    const std::uint64_t mine = ++skipGeneration;
    // The button component is disabled and not its object, so the graphic stays in place to be
    // faded in.
    btnSkip->SetEnabled(false);
    engine::ui::Graphic* graphic = btnSkip->GetSceneObject()->GetComponent<engine::ui::Graphic>();
    if (graphic != nullptr) graphic->SetColor(engine::Color{0, 0, 0, 0});
    auto wait = engine::Delay(std::chrono::duration<float>(delayUntilShowSkip), engine::DelayType::DeltaTime,
                              engine::LoopTiming::Update, life);
    co_await wait;
    // With the 3-second delay and enablings at 0 s and 1 s, the first wait holds 1, wakes at 3 s,
    // finds 2 and leaves; the second wakes at 4 s and starts the fade.
    if (mine != skipGeneration || !btnSkip) co_return;
    // With no graphic there is nothing to fade, so the button works as soon as the delay is over.
    if (graphic == nullptr) {
        btnSkip->SetEnabled(true);
        co_return;
    }
    auto fade = engine::tween::TweenColor(graphic, engine::Color::White(), 1.0f);
    engine::Ref<engine::ui::Button> skip = btnSkip;
    // The button takes clicks only once the one-second fade is done, about 4 s after enabling by
    // default. The callback holds a Ref to the button and not this, so it reads no member of the
    // component.
    fade->OnComplete.Add([skip] {
        if (skip) skip->SetEnabled(true);
    });
}

void ButtonAds::OnClickAds() {
    audioService->PlaySound(std::string(StaticAudio::click_button));
    // The ad's outcome can come after this component is destroyed; the Ref then tests false and
    // the payout callback does nothing.
    engine::Ref<ButtonAds> self(this);
    adServiceWrapper->ShowRewardedAd(
        adsId,
        [self] {
            if (!self) return;
            self->OnCompleteEvent.Invoke();
            if (self->isAutoDeactive) self->GetSceneObject()->SetActive(false);
        },
        [] { engine::Log::Error("Btn invoke failed"); });
}

void ButtonAds::OnClickSkip() {
    audioService->PlaySound(std::string(StaticAudio::click_button));
    // The event comes before the deactivation, so its listeners still find the object active.
    OnSkipEvent.Invoke();
    if (isAutoDeactive) GetSceneObject()->SetActive(false);
}

ENGINE_REGISTER_TYPE(ButtonAds, "Lumbrix.") {
    engine::content::RegisterComponent<ButtonAds>(module, names)
        .Base<engine::Component>()
        .Operation("OnClickAds", &ButtonAds::OnClickAds)
        .Operation("OnClickSkip", &ButtonAds::OnClickSkip);
    engine::di::Injectable<ButtonAds>();
}

} // namespace game
