#include "app/scripts/LevelScriptList.h"

// One include and one line per family of level templates.
#include "app/scripts/DiceAndBoardScripts.h"
#include "app/scripts/PhoneScripts.h"

namespace app {

std::vector<std::unique_ptr<LevelScript>> MakeLevelScripts() {
    std::vector<std::unique_ptr<LevelScript>> scripts;
    scripts.push_back(std::make_unique<PhoneScripts>());
    scripts.push_back(std::make_unique<DiceAndBoardScripts>());
    return scripts;
}

} // namespace app
