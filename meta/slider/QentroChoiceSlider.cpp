/*
 * Sweeps a slider's value back and forth with an endless tween and works out, from that value and
 * the current widths of the row's cells, which cell the handle is over. Start builds the tween,
 * and the control methods do nothing until it exists. LateUpdate compares the index with the last
 * one reported, so listeners hear changes only.
 */
#include "meta/slider/QentroChoiceSlider.h"

#include "engine/content/RegisterComponent.h"
#include "engine/math/Rounding.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Ease.h"
#include "engine/types/RegisterType.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/SliderTweens.h"

#include <vector>

namespace meta {

void QentroChoiceSlider::Start() {
    tween = engine::tween::TweenValue(slider.Get(), 1.0f, speed);
    tween->WithEase(engine::tween::Ease::Linear).WithLoops(-1, engine::tween::LoopType::Yoyo);
}

void QentroChoiceSlider::LateUpdate() {
    // Without a listener lastChoiceIndex stays as it was, so a listener added later hears the
    // current cell if it differs.
    if (OnChoiceChanged.IsEmpty()) return;
    const int index = GetCurrentChoiceIndex();
    if (index == lastChoiceIndex) return;
    lastChoiceIndex = index;
    OnChoiceChanged(index);
}

int QentroChoiceSlider::GetCurrentChoiceIndex() const {
    const engine::ui::HorizontalLayoutGroup* group = layoutGroup.Get();
    const engine::Transform* row = group->GetTransform();
    const float spacing = group->spacing;
    std::vector<const engine::RectTransform*> cells;
    int total = 0;
    for (int i = 0; i < row->ChildCount(); ++i) {
        const engine::Transform* child = row->GetChild(i);
        const auto* element = child->GetSceneObject()->GetComponent<engine::ui::LayoutElement>();
        if (element != nullptr && element->IgnoreLayout()) continue;
        const auto* cell = dynamic_cast<const engine::RectTransform*>(child);
        if (cell == nullptr) continue;
        cells.push_back(cell);
        total += engine::TruncateToInt(cell->Rect().width + spacing);
    }
    if (total == 0 || cells.empty()) return -1;
    // The last cell's trailing spacing is left out of the sweep: three cells of 100 with spacing
    // 10 give 330 - 10 = 320, and value 0.35 lands at 112, past the first cell's 110, so the index
    // is 1.
    const float target = (static_cast<float>(total) - spacing) * slider.Get()->Value();
    float sum = 0.0f;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        sum += cells[i]->Rect().width + spacing;
        if (sum >= target) return static_cast<int>(i);
    }
    return -1;
}

void QentroChoiceSlider::StartSlider() {
    if (tween != nullptr) tween->Play();
}

void QentroChoiceSlider::StopSlider() {
    if (tween != nullptr) tween->Pause();
}

void QentroChoiceSlider::RestartSlider() {
    if (tween != nullptr) tween->Restart();
}

ENGINE_REGISTER_TYPE(QentroChoiceSlider, "Qentro.") {
    engine::content::RegisterComponent<QentroChoiceSlider>(module, names);
}

} // namespace meta
