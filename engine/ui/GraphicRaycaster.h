#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

#include <vector>

namespace engine::ui {

class Canvas;

// Finds the graphics of its canvas (those whose nearest canvas it is) under a pointer, top-most
// first: the graphic drawn last is on top. Only raycast targets count (Graphic::Raycast).
// ignoreReversedGraphics skips graphics turned away from the screen.
class GraphicRaycaster : public Component {
public:
    bool IgnoreReversedGraphics() const { return ignoreReversedGraphics; }
    void SetIgnoreReversedGraphics(bool value) { ignoreReversedGraphics = value; }

    Canvas* GetCanvas() const;
    // Appends this canvas's hits, top-most first.
    void Raycast(const PointerEventData& eventData, std::vector<RaycastResult>& results) const;
    // The same against a draw order already taken this frame (DrawList::GraphicsInDrawOrder), so
    // several raycasters in one pass share one walk of the canvases.
    void Raycast(const PointerEventData& eventData, const std::vector<OrderedGraphic>& ordered,
                 std::vector<RaycastResult>& results) const;

    // Enabled raycasters on active objects, in the order they were enabled.
    static const std::vector<GraphicRaycaster*>& Active();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool ignoreReversedGraphics = true;

    BOOST_DESCRIBE_CLASS(GraphicRaycaster, (Component), (), (), (ignoreReversedGraphics))
};

} // namespace engine::ui
