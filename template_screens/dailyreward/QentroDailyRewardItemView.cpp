/*
 * Moves and sizes a reward's icon on request, and registers the view as a component of the engine.
 */
#include "template_screens/dailyreward/QentroDailyRewardItemView.h"

#include "engine/content/RegisterComponent.h"
#include "engine/scene/RectTransform.h"
#include "engine/types/RegisterType.h"

namespace template_screens {

void QentroDailyRewardItemView::UpdateIconRectTransform(const std::optional<engine::Vector2>& position,
                                                        const std::optional<engine::Vector2>& size) {
    engine::SceneObject* reward = objReward.TryGet();
    auto* rect = reward != nullptr ? dynamic_cast<engine::RectTransform*>(reward->GetTransform()) : nullptr;
    // An empty reference gives null, and so does the cast when the transform is not a rectangle;
    // either way the layout stays as it is.
    if (rect == nullptr) return;
    if (position) rect->SetAnchoredPosition(*position);
    if (size) rect->SetSizeDelta(*size);
}

ENGINE_REGISTER_TYPE(QentroDailyRewardItemView, "Qentro.") {
    engine::content::RegisterComponent<QentroDailyRewardItemView>(module, names).Base<screens::TViewComponent>();
}

} // namespace template_screens
