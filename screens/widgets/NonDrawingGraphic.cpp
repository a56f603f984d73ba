#include "screens/widgets/NonDrawingGraphic.h"

namespace screens {

void NonDrawingGraphic::PopulateDrawItem(engine::ui::DrawItem& item) const {
    item.kind = engine::ui::DrawKind::Graphic;
    const engine::Vector2 origin = item.corners[0];
    item.corners.fill(origin);
    item.rect = engine::Rect(origin, engine::Vector2());
    item.color.a = 0.0f;
}

} // namespace screens
