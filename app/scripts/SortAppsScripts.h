#pragma once

#include "app/scripts/LevelScript.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Ref.h"
#include "minigames/phone/IconApp.h"

#include <optional>
#include <vector>

namespace minigames {
class MiniGameSortAppsUIView;
}

namespace app {

// The scripted play of the sort-apps phone (level 7), which cannot be lost: each app kind is given
// the group that holds most of it, the last group the empty slots, and a finger drags icons there,
// a frame per step, until every group is sorted.
class SortAppsScripts : public LevelScript {
public:
    bool Drive(engine::InputSystem& input, bool losing) override;
    // Nothing on this level is tapped.
    std::optional<ScriptedTap> NextTap(bool losing) override;

private:
    struct Move {
        engine::Vector2 from;
        engine::Vector2 to;
    };
    std::optional<Move> NextMove(const minigames::MiniGameSortAppsUIView& view);

    engine::Ref<minigames::MiniGameSortAppsUIView> phone;
    // The kind each group is sorted into, by group.
    std::vector<minigames::IconApp> sortedInto;
    std::optional<Move> dragging;
    int step = 0;
    int settleFrames = 0;
};

} // namespace app
