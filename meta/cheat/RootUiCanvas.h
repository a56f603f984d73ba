#pragma once

namespace engine::ui {
class Canvas;
}

namespace meta::RootUiCanvas {

// The first canvas on or under the scene's RootUICanvas; null when either is missing.
engine::ui::Canvas* Find();

} // namespace meta::RootUiCanvas
