#pragma once

#include "engine/ui/DrawItem.h"
#include "frontend/render/TextCache.h"
#include "frontend/render/TextureCache.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace frontend {

// What the last frame cost: geometry submissions (one per run of items on the same texture and
// clip) and the items drawn.
struct FrameStats {
    int drawCalls = 0;
    int items = 0;
};

// Draws the engine's draw list onto an SDL renderer (a window's or an offscreen surface's). Items
// go in list order; consecutive ones on the same texture and clip rectangle share one geometry
// submission, tinted per vertex. Images: PNG sprites (simple, sliced by the sprite's border,
// filled horizontally, vertically or radially, aspect kept when asked); a sprite without pixels,
// or no sprite, is a flat rounded panel in the graphic's colour. Texts: SDL_ttf, wrapped to their
// rectangle and placed by their alignment. Masks clip through the renderer's clip rectangle. An
// item drawn with the greyscale material shows its sprite's greyscale twin, tinted in grey.
class Renderer {
public:
    Renderer(SDL_Renderer* renderer, const std::filesystem::path& contentRoot, const std::filesystem::path& fontFile);

    // Clears the target and draws the items; presenting is the caller's.
    void Draw(const std::vector<engine::ui::DrawItem>& items);
    const FrameStats& LastFrame() const { return stats_; }
    TextCache& Texts() { return texts_; }
    const TextureCache& Textures() const { return textures_; }

    // The panel's corner radius in the rectangle's units.
    static constexpr float kPanelRadius = 16.0f;
    static constexpr SDL_Color kBackground{24, 26, 34, 255};
    // The longest side, in pixels, of one drawn tile of a quad.
    static constexpr float kMaxTileSide = 512.0f;

private:
    // The item's rectangle in screen pixels: origin and the two edge vectors.
    struct Frame {
        engine::Vector2 origin, right, up;
        float width = 0.0f, height = 0.0f;
    };

    void DrawImage(const engine::ui::DrawItem& item, const Frame& frame);
    void DrawText(const engine::ui::DrawItem& item, const Frame& frame);
    void DrawSliced(const Frame& frame, SDL_Color color, const TextureCache::Entry& texture,
                    const engine::Vector4& textureBorder, engine::Vector4 screenBorder);
    void DrawFilled(const engine::ui::DrawItem& item, const Frame& frame, SDL_Color color,
                    const TextureCache::Entry& texture);

    // Starts a new submission when the texture or clip changes.
    void Use(SDL_Texture* texture, const std::optional<SDL_Rect>& clip);
    // A vertex at (s, t) of the frame (0..1 from its lower-left corner) with texture point (u, v).
    int Vertex(const Frame& frame, float s, float t, float u, float v, SDL_Color color);
    void Quad(const Frame& frame, float s0, float t0, float s1, float t1, float u0, float v0, float u1, float v1,
              SDL_Color color);
    void Flush();

    SDL_Renderer* renderer_;
    TextureCache textures_;
    TextCache texts_;
    int outputHeight_ = 0;
    SDL_Texture* texture_ = nullptr;
    std::optional<SDL_Rect> clip_;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    FrameStats stats_;
};

} // namespace frontend
