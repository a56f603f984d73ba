#include "app/scripts/SortAppsScripts.h"

#include "engine/input/InputSystem.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "minigames/phone/MiniGameSortAppsUIView.h"

#include <algorithm>
#include <cstddef>

namespace app {

namespace {

using minigames::IconApp;
using minigames::IconAppView;
using minigames::MiniGameSortAppsUIView;

// Moves from the press to the lift; the first is past the drag threshold.
constexpr int kDragFrames = 8;
// Frames between a lift and the next press.
constexpr int kSettleFrames = 10;

engine::Vector2 At(const IconAppView& slot) {
    const engine::Vector3 position = slot.GetTransform()->Position();
    return {position.x, position.y};
}

// Open, and its slots take touches (not during a drag, nor once sorted).
bool Playable(const MiniGameSortAppsUIView& view) {
    if (view.ViewRoot() == nullptr || view.ViewRoot()->alpha < 1.0f || !view.ViewRoot()->blocksRaycasts) return false;
    for (const auto& group : view.groupAppView) {
        for (const auto& slot : group->iconAppViews) {
            if (!slot->image->RaycastTarget()) return false;
        }
    }
    return true;
}

std::size_t Count(const minigames::GroupAppView& group, IconApp kind) {
    return static_cast<std::size_t>(std::count_if(group.iconAppViews.begin(), group.iconAppViews.end(),
                                                  [kind](const auto& slot) { return slot->iconApp == kind; }));
}

} // namespace

std::optional<ScriptedTap> SortAppsScripts::NextTap(bool) { return std::nullopt; }

bool SortAppsScripts::Drive(engine::InputSystem& input, bool) {
    auto* view = Live<MiniGameSortAppsUIView>();
    if (view != phone.TryGet()) {
        if (dragging && phone) input.QueueTouchUp(0, dragging->to);
        phone = view;
        sortedInto.clear();
        dragging.reset();
        settleFrames = 0;
    }
    if (view == nullptr) return false;
    if (dragging) {
        if (++step <= kDragFrames) {
            const float t = static_cast<float>(step) / kDragFrames;
            input.QueueTouchMove(0, dragging->from + (dragging->to - dragging->from) * t);
        } else {
            input.QueueTouchUp(0, dragging->to);
            dragging.reset();
            settleFrames = kSettleFrames;
        }
        return true;
    }
    if (settleFrames > 0) {
        --settleFrames;
        return true;
    }
    if (!Playable(*view)) return false;
    dragging = NextMove(*view);
    if (!dragging) return false;
    step = 0;
    input.QueueTouchDown(0, dragging->from);
    return true;
}

std::optional<SortAppsScripts::Move> SortAppsScripts::NextMove(const MiniGameSortAppsUIView& view) {
    const auto& groups = view.groupAppView;
    if (sortedInto.empty()) {
        // Each app kind to the group holding most of it (the first of equals), the spare slots to
        // the group left over.
        sortedInto.assign(groups.size(), IconApp::AddIcon);
        std::vector<bool> taken(groups.size(), false);
        for (IconApp kind : {IconApp::Youtube, IconApp::Twitter, IconApp::Instagram}) {
            std::size_t best = groups.size();
            for (std::size_t g = 0; g < groups.size(); ++g) {
                if (!taken[g] && (best == groups.size() || Count(*groups[g], kind) > Count(*groups[best], kind))) best = g;
            }
            if (best == groups.size()) break;
            taken[best] = true;
            sortedInto[best] = kind;
        }
    }
    auto misplaced = [&](IconApp kind) -> const IconAppView* {
        for (std::size_t g = 0; g < groups.size(); ++g) {
            if (sortedInto[g] == kind) continue;
            for (const auto& slot : groups[g]->iconAppViews) {
                if (slot->iconApp == kind) return slot.Get();
            }
        }
        return nullptr;
    };
    auto emptyIn = [&](std::size_t g) -> const IconAppView* {
        for (const auto& slot : groups[g]->iconAppViews) {
            if (slot->iconApp == IconApp::AddIcon) return slot.Get();
        }
        return nullptr;
    };
    // An empty slot in an app's group takes an icon of that app from elsewhere.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (sortedInto[g] == IconApp::AddIcon) continue;
        const IconAppView* empty = emptyIn(g);
        const IconAppView* icon = empty != nullptr ? misplaced(sortedInto[g]) : nullptr;
        if (icon != nullptr) return Move{At(*icon), At(*empty)};
    }
    // Every app's group is full: a stranger in one goes to the spare slots.
    for (std::size_t g = 0; g < groups.size(); ++g) {
        if (sortedInto[g] == IconApp::AddIcon) continue;
        for (const auto& slot : groups[g]->iconAppViews) {
            if (slot->iconApp == sortedInto[g]) continue;
            for (std::size_t spare = 0; spare < groups.size(); ++spare) {
                if (const IconAppView* empty = spare != g ? emptyIn(spare) : nullptr) return Move{At(*slot), At(*empty)};
            }
        }
    }
    return std::nullopt;
}

} // namespace app
