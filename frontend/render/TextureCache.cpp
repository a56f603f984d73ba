/*
 * Fills the sprite lookup once, in the constructor: the content folder is walked for PNG files,
 * each is decoded to a surface, uploaded as a texture and stored under its key, and a greyscale
 * copy goes into a second map under the same key. The panel's texture is computed in code and
 * uploaded the same way. After that, Find only reads the maps. The cache owns the textures, so the
 * raw pointers in its entries are good only while it lives.
 */
#include "frontend/render/TextureCache.h"

#include "engine/log/Log.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <system_error>
#include <vector>

namespace frontend {

namespace {

SdlPtr<SDL_Texture> Upload(SDL_Renderer* renderer, SDL_Surface* surface) {
    SdlPtr<SDL_Texture> texture(SDL_CreateTextureFromSurface(renderer, surface));
    if (texture) SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
    return texture;
}

// A white rounded rectangle with soft edges: the corners are kPanelRadius, the middle one pixel.
SdlPtr<SDL_Surface> PanelSurface(int radius) {
    // For radius 24 the side is 50: two corners of 24 pixels with two solid pixels between them.
    const int size = 2 * radius + 2;
    SdlPtr<SDL_Surface> surface(SDL_CreateRGBSurfaceWithFormat(0, size, size, 32, SDL_PIXELFORMAT_RGBA32));
    if (!surface) return surface;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    const float r = static_cast<float>(radius);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distance from the nearest corner's centre, for pixels in a corner square.
            const float cx = std::clamp(static_cast<float>(x) + 0.5f, r, static_cast<float>(size) - r);
            const float cy = std::clamp(static_cast<float>(y) + 0.5f, r, static_cast<float>(size) - r);
            const float dx = static_cast<float>(x) + 0.5f - cx;
            const float dy = static_cast<float>(y) + 0.5f - cy;
            // Solid inside the arc, fading over one pixel across it. With radius 24, pixel (0, 24)
            // is 23.5 from its centre and gets 1; pixel (0, 0) is about 33.2 away and gets 0.
            const float coverage = std::clamp(r - std::sqrt(dx * dx + dy * dy) + 0.5f, 0.0f, 1.0f);
            std::uint8_t* p = pixels + y * surface->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<std::uint8_t>(std::lround(coverage * 255.0f));
        }
    }
    return surface;
}

// The surface's pixels replaced by their luminance (Rec. 601 weights), alpha kept.
SdlPtr<SDL_Surface> GrayscaleSurface(SDL_Surface* source) {
    // Converting makes a copy, so the source keeps its colours, and fixes the byte order to red,
    // green, blue, alpha for the loop below.
    SdlPtr<SDL_Surface> gray(SDL_ConvertSurfaceFormat(source, SDL_PIXELFORMAT_RGBA32, 0));
    if (!gray) return gray;
    for (int y = 0; y < gray->h; ++y) {
        auto* row = static_cast<std::uint8_t*>(gray->pixels) + y * gray->pitch;
        for (int x = 0; x < gray->w; ++x) {
            std::uint8_t* p = row + x * 4;
            const auto luminance = static_cast<std::uint8_t>(std::lround(0.299f * p[0] + 0.587f * p[1] + 0.114f * p[2]));
            p[0] = p[1] = p[2] = luminance;
        }
    }
    return gray;
}

} // namespace

TextureCache::TextureCache(SDL_Renderer* renderer, const std::filesystem::path& contentRoot) {
    std::error_code error;
    std::vector<std::filesystem::path> files;
    // Errors go to the error code instead of being thrown here: a missing folder gives no files,
    // and a failed step ends the walk with the files found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(contentRoot, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        if (it->is_regular_file() && it->path().extension() == ".png") files.push_back(it->path());
    }
    for (const auto& file : files) {
        std::filesystem::path key = file.lexically_relative(contentRoot);
        key.replace_extension();
        SdlPtr<SDL_Surface> surface(IMG_Load(file.c_str()));
        SdlPtr<SDL_Texture> texture = surface ? Upload(renderer, surface.get()) : nullptr;
        if (!texture) {
            engine::Log::Warning("frontend: the sprite " + key.generic_string() + " did not load: " + SDL_GetError());
            continue;
        }
        Owned owned{std::move(texture), {nullptr, surface->w, surface->h}};
        // Taken from owned, since the move above emptied the local pointer.
        owned.entry.texture = owned.texture.get();
        textures_.emplace(key.generic_string(), std::move(owned));
        SdlPtr<SDL_Surface> graySurface = GrayscaleSurface(surface.get());
        // A twin that cannot be made is left out without a warning; Find then returns a null
        // texture for the greyscale request while the coloured sprite still draws.
        if (SdlPtr<SDL_Texture> gray = graySurface ? Upload(renderer, graySurface.get()) : nullptr) {
            Owned twin{std::move(gray), {nullptr, surface->w, surface->h}};
            twin.entry.texture = twin.texture.get();
            grayscale_.emplace(key.generic_string(), std::move(twin));
        }
    }
    SdlPtr<SDL_Surface> panel = PanelSurface(kPanelRadius);
    if (panel) panelTexture_ = Upload(renderer, panel.get());
    if (panelTexture_) panel_ = {panelTexture_.get(), panel->w, panel->h};
}

TextureCache::Entry TextureCache::Find(const std::string& key, bool grayscale) const {
    const auto& textures = grayscale ? grayscale_ : textures_;
    const auto it = textures.find(key);
    return it != textures.end() ? it->second.entry : Entry{};
}

} // namespace frontend
