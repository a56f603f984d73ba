#pragma once

namespace engine::di {
class ContainerBuilder;
}

namespace game_template::OrvaneCheatInstaller {

// The composition root's hook for the developer cheat panel. It registers nothing: the panel is
// never made in the game's builds.
void RegisterCheatView(engine::di::ContainerBuilder& builder);

} // namespace game_template::OrvaneCheatInstaller
