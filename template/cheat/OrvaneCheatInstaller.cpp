/*
 * Defines the hook with an empty body, leaving the builder untouched.
 */
#include "template/cheat/OrvaneCheatInstaller.h"

namespace game_template::OrvaneCheatInstaller {

void RegisterCheatView(engine::di::ContainerBuilder&) {}

} // namespace game_template::OrvaneCheatInstaller
