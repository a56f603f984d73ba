#pragma once

namespace engine::di {
class ContainerBuilder;
}

namespace game_template::QentroSignalInstaller {

// Declares the template's signals on the project-wide container, before any scene scope exists.
// The tutorial signals are among them; the quest signals are not (the quest system declares its
// own), nor are the ad, screen, table and user-data signals, which their layers declare.
void DeclareQentroSignals(engine::di::ContainerBuilder& builder);

} // namespace game_template::QentroSignalInstaller
