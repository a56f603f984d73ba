#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstdlib>

namespace frontend::test {

// The pixel at (x, y) of a drawn image, counted from its upper-left corner.
inline SDL_Color PixelAt(SDL_Surface* image, int x, int y) {
    const auto* row = static_cast<const std::uint8_t*>(image->pixels) + y * image->pitch;
    SDL_Color colour{};
    SDL_GetRGBA(*reinterpret_cast<const Uint32*>(row + x * image->format->BytesPerPixel), image->format, &colour.r,
                &colour.g, &colour.b, &colour.a);
    return colour;
}

// Equal but for rounding in the blending.
inline bool Near(SDL_Color a, SDL_Color b) {
    return std::abs(a.r - b.r) <= 3 && std::abs(a.g - b.g) <= 3 && std::abs(a.b - b.b) <= 3;
}

} // namespace frontend::test
