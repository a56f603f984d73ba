#pragma once

#include "engine/ui/Sprite.h"

#include <memory>
#include <string>
#include <utility>

namespace template_screens {

// One row of the leaderboard: a rank, a flag and a name; the player's rows are placeholders.
struct QentroLeaderboardItemModel {
    QentroLeaderboardItemModel(int rank, std::shared_ptr<const engine::ui::Sprite> countryFlag, std::string name, bool isYou)
        : Rank(rank), CountryFlag(std::move(countryFlag)), Name(std::move(name)), IsYou(isYou) {}

    int Rank = 0;
    std::shared_ptr<const engine::ui::Sprite> CountryFlag;
    std::string Name;
    bool IsYou = false;
};

} // namespace template_screens
