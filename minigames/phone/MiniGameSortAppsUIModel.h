/*
 * Carries the win callback into the sort-apps popup, and may leave it empty.
 */
#pragma once

#include <functional>

namespace minigames {

struct MiniGameSortAppsUIModel {
    std::function<void()> OnWinGame;
};

} // namespace minigames
