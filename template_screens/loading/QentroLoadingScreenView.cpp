/*
 * Eases the shown progress toward the shared target each frame, and lets the scene switch wait
 * until the bar looks full.
 */
#include "template_screens/loading/QentroLoadingScreenView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/math/Rounding.h"
#include "engine/runtime/Time.h"
#include "engine/text/Format.h"
#include "engine/types/RegisterType.h"

#include <algorithm>

namespace template_screens {

engine::PredicateAwaitable QentroLoadingScreenView::CompleteLoading() {
    SetProgress(1.0f);
    const engine::Ref<QentroLoadingScreenView> self(this);
    // A view gone meanwhile ends the wait instead of holding the scene switch forever.
    return engine::WaitUntil([self] { return !self || self->visibleProgress >= 0.999f; });
}

void QentroLoadingScreenView::Update() {
    // A frame of 0.02 s closes a tenth of the gap: from 0 toward 1 the bar shows 0.1, then 0.19.
    // The clamp makes frames of 0.2 s or longer land on the target instead of overshooting. Easing
    // only creeps up on 1, hence the 0.999 in CompleteLoading.
    visibleProgress += (Progress() - visibleProgress) * std::clamp(engine::Time::UnscaledDeltaTime() * 5.0f, 0.0f, 1.0f);
    if (auto* slider = LoadingSlider.TryGet()) slider->SetValue(visibleProgress);
    if (auto* text = loadingProgressTxt.TryGet(); text != nullptr && !loadingText_.empty()) {
        text->SetText(engine::Format(loadingText_, engine::RoundToInt(visibleProgress * 100.0)));
    }
}

ENGINE_REGISTER_TYPE(QentroLoadingScreenView, "Qentro.") {
    engine::content::RegisterComponent<QentroLoadingScreenView>(module, names).Base<screens::BaseView>();
}

} // namespace template_screens
