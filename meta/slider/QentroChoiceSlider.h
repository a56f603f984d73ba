#pragma once

#include "engine/events/Action.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/tween/ValueTween.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Slider.h"

#include <memory>

namespace meta {

// A timing widget: the handle sweeps back and forth over a row of option cells and reports the
// cell under it whenever that changes; its user stops the sweep and reads ChoiceIndex.
class QentroChoiceSlider : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::ui::HorizontalLayoutGroup> layoutGroup;
    // Seconds per sweep.
    float speed = 1.0f;

    engine::Action<int> OnChoiceChanged;

    int ChoiceIndex() const { return GetCurrentChoiceIndex(); }
    // The cell under the handle, the left one on a boundary; -1 for none.
    int GetCurrentChoiceIndex() const;
    void StartSlider();
    void StopSlider();
    void RestartSlider();

protected:
    void Start() override;
    void LateUpdate() override;

private:
    int lastChoiceIndex = -1;
    std::shared_ptr<engine::tween::ValueTween<float>> tween;

    BOOST_DESCRIBE_CLASS(QentroChoiceSlider, (engine::Component), (slider, layoutGroup, speed), (), ())
};

} // namespace meta
