#pragma once

#include <SDL.h>

#include <filesystem>

namespace frontend {

// Writes what the renderer's target holds now (drawn, not yet presented) as a PNG. False, with the
// reason logged, when it cannot.
bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file);

} // namespace frontend
