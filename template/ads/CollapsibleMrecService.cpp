/*
 * Loads the close overlay, keeps it hidden and then shows or hides it as the facade's state signal
 * says. Initialize starts the load without waiting; once the view exists, the signal subscription
 * and a direct read of the facade's current state both go through UpdateView. A click on the close
 * button hides the overlay and passes the last placement back to the facade. Dispose ends the
 * subscriptions and cancels a load that is still under way.
 */
#include "template/ads/CollapsibleMrecService.h"

#include "engine/log/Log.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/types/RegisterType.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/signals/SignalBus.h"
#include "template/ads/CollapsibleMrecView.h"
#include "template/ads/QentroAdServiceWrapper.h"
#include "template/signals/QentroOnUpdateCollapMrecStateSignal.h"

#include <utility>

namespace game_template {

namespace {

// Toggles the background's scene object and not the view's own, and does nothing when the view or
// its background is gone.
void SetShown(CollapsibleMrecView* view, bool shown) {
    if (view == nullptr) return;
    if (auto* background = view->BgTransform()) background->GetSceneObject()->SetActive(shown);
}

} // namespace

// hasRoot remembers whether a root was given at all. Without it, a null root, which still loads
// the overlay, would look the same as a root that has since been destroyed, which stops the load.
CollapsibleMrecService::CollapsibleMrecService(engine::Transform* rootTransform_,
                                               std::shared_ptr<foundation::IGameAssets> gameAssets_,
                                               std::shared_ptr<foundation::SignalBus> signalBus_,
                                               std::shared_ptr<QentroAdServiceWrapper> adServiceWrapper_)
    : rootTransform(rootTransform_), hasRoot(rootTransform_ != nullptr), gameAssets(std::move(gameAssets_)),
      signalBus(std::move(signalBus_)), adServiceWrapper(std::move(adServiceWrapper_)) {}

CollapsibleMrecService::~CollapsibleMrecService() = default;

void CollapsibleMrecService::Initialize() { InitializeTask().Forget(); }

void CollapsibleMrecService::Dispose() {
    subscriptions.EndAll();
    lifespan.End();
}

engine::Task<void> CollapsibleMrecService::InitializeTask() {
    // Copied before the first suspension, so the check after the load can tell that Dispose ran
    // meanwhile and subscribe nothing.
    const engine::CancellationToken life = lifespan.Token();
    // A root that has gone with its scene places nothing.
    if (hasRoot && !rootTransform) co_return;
    auto instantiate = gameAssets->InstantiateAsync(ViewKey, engine::Vector3::Zero(), engine::Quaternion::Identity(),
                                                    rootTransform.TryGet(), true);
    engine::Ref<engine::SceneObject> object = co_await instantiate;
    if (life.IsCancellationRequested()) co_return;
    auto* loaded = object ? object->GetComponent<CollapsibleMrecView>() : nullptr;
    if (loaded == nullptr) {
        engine::Log::Error(std::string("CollapsibleMrecService: ") + ViewKey + " has no CollapsibleMrecView.");
        co_return;
    }
    view = loaded;
    if (auto* close = loaded->BtnClose()) subscriptions.Add(close->OnClick().Subscribe([this] { OnClickClose(); }));
    // Hidden before subscribing, so the overlay does not stay up while no collapsible MREC is
    // active.
    SetShown(loaded, false);
    subscriptions.Add(signalBus->SubscribeScoped<QentroOnUpdateCollapMrecStateSignal>(
        foundation::SignalBus::Callback<QentroOnUpdateCollapMrecStateSignal>(
            [this](const QentroOnUpdateCollapMrecStateSignal& signal) { UpdateView(signal); })));
    // A collapsible MREC that came up while the overlay was loading gets its close button too.
    UpdateView(adServiceWrapper->CollapsibleMrecState());
}

void CollapsibleMrecService::UpdateView(const QentroOnUpdateCollapMrecStateSignal& signal) {
    // Kept for OnClickClose, which gets no signal of its own to read the placement from.
    placement = signal.Placement;
    SetShown(view.TryGet(), signal.IsActive);
}

void CollapsibleMrecService::OnClickClose() {
    // Hides at once, without waiting for the facade to announce the closed state.
    SetShown(view.TryGet(), false);
    adServiceWrapper->InternalCloseCollapsibleMREC(placement);
}

ENGINE_REGISTER_TYPE(CollapsibleMrecService, "Qentro.") {
    module.Class<CollapsibleMrecService>(names).Interface<foundation::IInitializable, engine::di::IDisposable>();
}

} // namespace game_template
