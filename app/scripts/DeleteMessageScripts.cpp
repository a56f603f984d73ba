/*
 * Offers the remove button of one message row at a time while the level is to be won. The row
 * chosen is remembered between calls, and the list is searched again only when that row can no
 * longer be tapped.
 */
#include "app/scripts/DeleteMessageScripts.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "minigames/phone/DeleteMessageController.h"
#include "minigames/phone/MessageItem.h"
#include "minigames/phone/MiniGameDeleteMessageUIView.h"

namespace app {

namespace {
std::optional<ScriptedTap> TapRow(const minigames::MessageItem& row) {
    std::optional<ScriptedTap> tap = TapIfPressable(row.removeButton.TryGet());
    if (tap) tap->name = row.GetSceneObject()->Name();
    return tap;
}
} // namespace

std::optional<ScriptedTap> DeleteMessageScripts::NextTap(bool losing) {
    if (Live<minigames::DeleteMessageController>() == nullptr) return std::nullopt;
    auto* view = Live<minigames::MiniGameDeleteMessageUIView>();
    if (losing || view == nullptr) return std::nullopt;
    // Autoplay starts its wait again when the target changes, so the same row must be kept.
    if (offered) {
        if (auto tap = TapRow(*offered)) return tap;
    }
    for (const auto& row : view->ListMessageItem()) {
        if (!row) continue;
        if (auto tap = TapRow(*row)) {
            offered = row;
            return tap;
        }
    }
    return std::nullopt;
}

} // namespace app
