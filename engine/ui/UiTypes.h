#pragma once

namespace engine {
class ModuleBuilder;
}

namespace engine::ui {

// Registers the UI components for content documents and cloning (full names "Engine.UI.X").
void RegisterUiTypes(engine::ModuleBuilder& module);

} // namespace engine::ui
