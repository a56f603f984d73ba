/*
 * Builds one script object per family of levels and hands the whole list to the caller, who owns
 * it.
 */
#include "app/scripts/LevelScriptList.h"

// One include and one line per family of level templates.
#include "app/scripts/DeleteMessageScripts.h"
#include "app/scripts/DiceAndBoardScripts.h"
#include "app/scripts/PhoneScripts.h"
#include "app/scripts/PickScripts.h"
#include "app/scripts/SortAppsScripts.h"
#include "app/scripts/TimelineChoiceScripts.h"
#include "app/scripts/TaskScripts.h"

namespace app {

// Each call makes new objects, so the progress a script keeps in its fields is not shared between
// two lists. The elements are held by pointer because LevelScript is abstract.
std::vector<std::unique_ptr<LevelScript>> MakeLevelScripts() {
    std::vector<std::unique_ptr<LevelScript>> scripts;
    scripts.push_back(std::make_unique<PhoneScripts>());
    scripts.push_back(std::make_unique<DiceAndBoardScripts>());
    scripts.push_back(std::make_unique<PickScripts>());
    scripts.push_back(std::make_unique<DeleteMessageScripts>());
    scripts.push_back(std::make_unique<SortAppsScripts>());
    scripts.push_back(std::make_unique<TimelineChoiceScripts>());
    scripts.push_back(std::make_unique<TaskScripts>());
    return scripts;
}

} // namespace app
