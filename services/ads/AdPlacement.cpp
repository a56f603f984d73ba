/*
 * Keeps one process-wide table of interned placements and answers lookups by name from it. The
 * first use of any lookup, built-in accessor or interning constructor builds the table with the
 * built-ins. After that a name is either found in the map or copied in as a new entry. References
 * handed out point into the table's heap objects, so they last until ResetForTests drops the
 * table.
 */
#include "services/ads/AdPlacement.h"

#include "engine/types/RegisterType.h"

#include <array>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace services {

namespace {

// Indexes both builtins and kNames, so a new entry needs its name at the same position there.
// kDefault must stay first, because the fill loop starts at kStartup, and kBuiltinCount last,
// because it sizes the arrays.
enum Builtin : std::size_t {
    kDefault, kStartup, kHomeScreen, kMainMenu, kGameScreen, kAchievements, kLevelStart, kLevelComplete,
    kTurnComplete, kQuests, kPause, kIAPStore, kItemStore, kGameOver, kLeaderboard, kSettings, kQuit, kBuiltinCount
};

// Every placement ever interned stays owned here, so a reference handed out stays valid when a
// later placement of the same name replaces it in the table.
struct Interned {
    std::vector<std::unique_ptr<AdPlacement>> owned;
    // Points into owned and holds the latest placement of each name. The empty-name built-in is
    // not put here.
    std::unordered_map<std::string, const AdPlacement*> sCustomPlacements;
    // Fixed once the table is built: interning another "Startup" later changes the map's entry but
    // not this one, so compare placements with == and not by address.
    std::array<const AdPlacement*, kBuiltinCount> builtins{};

    // Stores a copy, so the argument may be a temporary. The copy constructor does not intern,
    // which keeps this from recursing.
    const AdPlacement& Enter(const AdPlacement& placement) {
        owned.push_back(std::make_unique<AdPlacement>(placement));
        const AdPlacement* entered = owned.back().get();
        sCustomPlacements[entered->Name()] = entered;
        return *entered;
    }
};

// Held apart from Table so that ResetForTests can empty the slot without building the table first.
std::unique_ptr<Interned>& Slot() {
    static std::unique_ptr<Interned> interned;
    return interned;
}

Interned& Table() {
    auto& slot = Slot();
    if (slot == nullptr) {
        // The slot is filled before the built-ins are made, so a nested call to Table would find
        // it set and not build a second one.
        slot = std::make_unique<Interned>();
        // Built in this order, as the class does on first use; Default is never entered.
        static constexpr std::array<const char*, kBuiltinCount> kNames{
            "", "Startup", "Home_Screen", "Main_Menu", "Game_Screen", "Achievements", "Level_Start",
            "Level_Complete", "Turn_Complete", "Quests", "Pause", "IAP_Store", "Item_Store", "Game_Over",
            "Leaderboard", "Settings", "Quit"};
        // isDefault keeps the constructor from entering the copy it would make.
        slot->owned.push_back(std::make_unique<AdPlacement>(kNames[kDefault], true));
        slot->builtins[kDefault] = slot->owned.back().get();
        for (std::size_t i = kStartup; i < kBuiltinCount; ++i) {
            slot->builtins[i] = &slot->Enter(AdPlacement(kNames[i], true));
        }
    }
    return *slot;
}

const AdPlacement& BuiltinAt(Builtin which) { return *Table().builtins[which]; }

} // namespace

// The base is initialised first and takes a copy of the name; only then is the name moved into
// mName. Interning comes last, when both are set, since Enter copies the whole object.
AdPlacement::AdPlacement(std::string name, bool isDefault) : AdLocation(name), mName(std::move(name)) {
    if (!isDefault) Table().Enter(*this);
}

const AdPlacement& AdPlacement::PlacementWithName(std::string_view name) {
    Interned& table = Table();
    // Tested before the map, so even a placement interned under an empty name cannot take the
    // place of Default.
    if (name.empty()) return *table.builtins[kDefault];
    if (const auto found = table.sCustomPlacements.find(std::string(name)); found != table.sCustomPlacements.end()) {
        return *found->second;
    }
    // Passes true because Enter does the interning here; false would enter the name twice.
    return table.Enter(AdPlacement(std::string(name), true));
}

const AdPlacement& AdPlacement::Default() { return BuiltinAt(kDefault); }
const AdPlacement& AdPlacement::Startup() { return BuiltinAt(kStartup); }
const AdPlacement& AdPlacement::HomeScreen() { return BuiltinAt(kHomeScreen); }
const AdPlacement& AdPlacement::MainMenu() { return BuiltinAt(kMainMenu); }
const AdPlacement& AdPlacement::GameScreen() { return BuiltinAt(kGameScreen); }
const AdPlacement& AdPlacement::Achievements() { return BuiltinAt(kAchievements); }
const AdPlacement& AdPlacement::LevelStart() { return BuiltinAt(kLevelStart); }
const AdPlacement& AdPlacement::LevelComplete() { return BuiltinAt(kLevelComplete); }
const AdPlacement& AdPlacement::TurnComplete() { return BuiltinAt(kTurnComplete); }
const AdPlacement& AdPlacement::Quests() { return BuiltinAt(kQuests); }
const AdPlacement& AdPlacement::Pause() { return BuiltinAt(kPause); }
const AdPlacement& AdPlacement::IAPStore() { return BuiltinAt(kIAPStore); }
const AdPlacement& AdPlacement::ItemStore() { return BuiltinAt(kItemStore); }
const AdPlacement& AdPlacement::GameOver() { return BuiltinAt(kGameOver); }
const AdPlacement& AdPlacement::Leaderboard() { return BuiltinAt(kLeaderboard); }
const AdPlacement& AdPlacement::Settings() { return BuiltinAt(kSettings); }
const AdPlacement& AdPlacement::Quit() { return BuiltinAt(kQuit); }

// Destroys the owned placements too, so references taken earlier dangle after this call.
void AdPlacement::ResetForTests() { Slot().reset(); }

ENGINE_REGISTER_TYPE(AdPlacement, "Vusk.Ads.") {
    module.Class<AdPlacement>(names).Base<AdLocation>().Factory();
}

} // namespace services
