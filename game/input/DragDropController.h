#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "game/input/DragHandler.h"
#include "game/input/DropHandler.h"

#include <vector>

namespace game {

// Makes a group of a level's drags match its drops: every listed handler takes dragDropId.
// The group's id wins over the views' own DragId and DropId whichever is made first: the views
// take it as their own too, so a view woken later keeps it.
class DragDropController : public engine::Component {
public:
    int dragDropId = 0;
    std::vector<engine::Ref<DragHandler>> dragHandlers;
    std::vector<engine::Ref<DropHandler>> dropHandlers;

protected:
    void Awake() override;

private:
    BOOST_DESCRIBE_CLASS(DragDropController, (engine::Component), (dragDropId, dragHandlers, dropHandlers), (), ())
};

} // namespace game
