/*
 * Reads the renderer's whole output into a temporary 32-bit surface and saves that as a PNG,
 * reporting failure at any of these steps through one log line.
 */
#include "frontend/render/Screenshot.h"

#include "engine/log/Log.h"
#include "frontend/render/SdlPtr.h"

#include <SDL_image.h>

namespace frontend {

bool SaveScreenshot(SDL_Renderer* renderer, const std::filesystem::path& file) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    // Evaluation stops at the first failure, so pixels are not read into a missing surface and no
    // file is written after a failed read.
    if (!surface || SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels, surface->pitch) != 0 ||
        IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        engine::Log::Error("frontend: the screenshot " + file.string() + " was not written: " + SDL_GetError());
        return false;
    }
    return true;
}

} // namespace frontend
