#pragma once

#include "services/ads/AdLocation.h"

#include <boost/describe/class.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace services {

// A named ad placement. Placements are values that compare and hash by name (every empty name is
// Default); the process keeps one interned placement per name, the built-ins first, so that
// PlacementWithName hands out the same object for a name every time.
class AdPlacement : public AdLocation {
public:
    // What a reader of the configuration makes before it fills mName; not interned.
    AdPlacement() = default;
    // Unless isDefault, the placement becomes the interned one of its name, replacing an earlier one.
    AdPlacement(std::string name, bool isDefault);

    const std::string& Name() const { return mName; }
    const std::string& ToString() const { return mName; }

    bool operator==(const AdPlacement& other) const { return mName == other.mName; }

    // An empty name gives Default; a name interned before gives that placement; any other name a
    // new placement, interned from then on.
    static const AdPlacement& PlacementWithName(std::string_view name);

    static const AdPlacement& Default();
    static const AdPlacement& Startup();
    static const AdPlacement& HomeScreen();
    static const AdPlacement& MainMenu();
    static const AdPlacement& GameScreen();
    static const AdPlacement& Achievements();
    static const AdPlacement& LevelStart();
    static const AdPlacement& LevelComplete();
    static const AdPlacement& TurnComplete();
    static const AdPlacement& Quests();
    static const AdPlacement& Pause();
    static const AdPlacement& IAPStore();
    static const AdPlacement& ItemStore();
    static const AdPlacement& GameOver();
    static const AdPlacement& Leaderboard();
    static const AdPlacement& Settings();
    static const AdPlacement& Quit();

    // Forgets every interned placement; the built-ins are made again at the next use. Tests only.
    static void ResetForTests();

    std::string mName;

    BOOST_DESCRIBE_CLASS(AdPlacement, (AdLocation), (mName), (), ())
};

} // namespace services

template <>
struct std::hash<services::AdPlacement> {
    std::size_t operator()(const services::AdPlacement& placement) const noexcept {
        return std::hash<std::string>{}(placement.mName);
    }
};
