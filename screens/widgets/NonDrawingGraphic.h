#pragma once

#include "engine/ui/MaskableGraphic.h"

namespace screens {

// An invisible touch catcher: it takes part in raycasts like any graphic, but draws nothing. The
// draw list still lists it (it lists every visible graphic); its item is empty: no area and fully
// transparent, so a front-end draws nothing for it.
class NonDrawingGraphic : public engine::ui::MaskableGraphic {
public:
    void PopulateDrawItem(engine::ui::DrawItem& item) const override;

private:
    BOOST_DESCRIBE_CLASS(NonDrawingGraphic, (engine::ui::MaskableGraphic), (), (), ())
};

} // namespace screens
