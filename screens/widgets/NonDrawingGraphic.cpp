/*
 * Collapses the graphic's draw item to one transparent point.
 */
#include "screens/widgets/NonDrawingGraphic.h"

#include "engine/content/RegisterComponent.h"
#include "engine/types/RegisterType.h"

namespace screens {

void NonDrawingGraphic::PopulateDrawItem(engine::ui::DrawItem& item) const {
    item.kind = engine::ui::DrawKind::Graphic;
    // Copied out first, since the fill overwrites corners[0] as well; the corners and the
    // zero-size rect then share this point.
    const engine::Vector2 origin = item.corners[0];
    item.corners.fill(origin);
    item.rect = engine::Rect(origin, engine::Vector2());
    item.color.a = 0.0f;
}

ENGINE_REGISTER_TYPE(NonDrawingGraphic, "Corvale.") {
    engine::content::RegisterComponent<NonDrawingGraphic>(module, names).Base<engine::ui::MaskableGraphic>();
}

} // namespace screens
