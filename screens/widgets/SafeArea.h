#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace engine {
class RectTransform;
}

namespace screens {

// Keeps its panel (the object's RectTransform) inside the screen's safe area by anchoring it to
// the area's fractions of the screen. Checked every frame, applied only when the area changed.
// An axis that does not conform spans the whole screen.
class SafeArea : public engine::Component {
public:
    bool conformX = true;
    bool conformY = true;

    engine::RectTransform* Panel() const { return panel; }
    const engine::Rect& LastSafeArea() const { return lastSafeArea; }

    // Applies the screen's safe area now if it differs from the last one applied.
    void Refresh();

protected:
    void Awake() override;
    void Update() override { Refresh(); }

private:
    void ApplySafeArea(engine::Rect r);

    engine::Rect lastSafeArea;
    engine::RectTransform* panel = nullptr;

    BOOST_DESCRIBE_CLASS(SafeArea, (engine::Component), (conformX, conformY), (), ())
};

} // namespace screens
