#pragma once

#include "app/scripts/LevelScript.h"

#include "engine/scene/Ref.h"

#include <optional>

namespace minigames {
class MessageItem;
}

namespace app {

// The scripted player's play of the delete-messages level: it deletes each message whose remove
// button shows, one at a time, until the twelfth wins; on a level to lose it taps nothing, and the
// countdowns run out to three misses.
class DeleteMessageScripts : public LevelScript {
public:
    std::optional<ScriptedTap> NextTap(bool losing) override;

private:
    // The row offered last, kept while its button can be pressed.
    engine::Ref<minigames::MessageItem> offered;
};

} // namespace app
