/*
 * Turns draw items into textured, tinted triangles and submits them to SDL in batches. Draw
 * derives a clip and a frame for each item; the image and text paths pick a texture, call Use, and
 * add corners through Quad or Vertex. Pending triangles belong to the current texture_ and clip_,
 * so Flush has to run before either changes and once more at the end of the frame. Positions stay
 * in lower-left coordinates until Vertex flips them to SDL's top-down rows.
 */
#include "frontend/render/Renderer.h"

#include "engine/ui/Material.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace frontend {

namespace {

using engine::ui::DrawItem;
using engine::ui::DrawKind;
using engine::ui::FillMethod;
using engine::ui::ImageType;

SDL_Color ToSdl(const engine::Color& color) {
    const auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

// The point where a ray from `origin` (inside the unit square) at `degrees` (0 up, clockwise)
// leaves the square.
engine::Vector2 Exit(engine::Vector2 origin, float degrees) {
    // Each side the ray heads for gives a distance, and the nearest one wins. From (0.5, 0.5) at
    // 45 degrees both sides are about 0.707 away, giving (1, 1). Directions almost parallel to a
    // side skip it, which avoids dividing by nearly zero; the final clamp removes rounding past
    // the edge.
    const float radians = degrees * std::numbers::pi_v<float> / 180.0f;
    const engine::Vector2 d{std::sin(radians), std::cos(radians)};
    float t = 1e9f;
    if (d.x > 1e-6f) t = std::min(t, (1.0f - origin.x) / d.x);
    if (d.x < -1e-6f) t = std::min(t, -origin.x / d.x);
    if (d.y > 1e-6f) t = std::min(t, (1.0f - origin.y) / d.y);
    if (d.y < -1e-6f) t = std::min(t, -origin.y / d.y);
    return {std::clamp(origin.x + d.x * t, 0.0f, 1.0f), std::clamp(origin.y + d.y * t, 0.0f, 1.0f)};
}

bool IsGrayscale(const DrawItem& item) { return item.shader == engine::ui::Material::GrayscaleShader; }

// The item's colour as its shader draws it: the greyscale shader takes the tint's luminance too,
// so a tinted white icon turns grey as a whole.
SDL_Color TintOf(const DrawItem& item) {
    if (!IsGrayscale(item)) return ToSdl(item.color);
    const engine::Color& c = item.color;
    // The weights add up to 1, so white stays white. Pure red gives 0.299, or 76 in all three
    // channels; alpha is kept.
    const float luminance = 0.299f * c.r + 0.587f * c.g + 0.114f * c.b;
    return ToSdl({luminance, luminance, luminance, c.a});
}

// Two absent clips count as the same; an absent one differs from any rectangle, even one covering
// the whole output.
bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (!a || !b) return a.has_value() == b.has_value();
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

// The inverse of the direction used in Exit: x goes first into atan2, so 0 is up and angles grow
// clockwise. The result lies within -180..180, which DrawFilled has to shift to its own start.
float AngleTo(engine::Vector2 origin, engine::Vector2 point) {
    return std::atan2(point.x - origin.x, point.y - origin.y) * 180.0f / std::numbers::pi_v<float>;
}

} // namespace

// The renderer is borrowed, not owned, and must outlive this object, whose text cache holds
// textures created on it.
Renderer::Renderer(SDL_Renderer* renderer, const std::filesystem::path& contentRoot, const std::filesystem::path& fontFile)
    : renderer_(renderer), textures_(renderer, contentRoot), texts_(renderer, fontFile) {}

void Renderer::Draw(const std::vector<DrawItem>& items) {
    stats_ = {};
    int width = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &outputHeight_);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, kBackground.r, kBackground.g, kBackground.b, kBackground.a);
    SDL_RenderClear(renderer_);
    texture_ = nullptr;
    clip_.reset();
    for (const DrawItem& item : items) {
        std::optional<SDL_Rect> clip;
        if (item.clipped) {
            // The edges are rounded outward so that partly covered pixels stay visible, and y is
            // flipped. With an output 100 high, a clip from y 10.4 to 20.6 gives rows 79 to 90, a
            // height of 11. The max keeps an inverted rectangle from getting a negative size.
            const int x0 = static_cast<int>(std::floor(item.clipRect.XMin()));
            const int x1 = static_cast<int>(std::ceil(item.clipRect.XMax()));
            const int y0 = outputHeight_ - static_cast<int>(std::ceil(item.clipRect.YMax()));
            const int y1 = outputHeight_ - static_cast<int>(std::floor(item.clipRect.YMin()));
            clip = SDL_Rect{x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
        }
        // Flush applies the clip_ member, so triangles waiting under the old clip must be
        // submitted before it is replaced.
        if (!SameClip(clip, clip_)) {
            Flush();
            clip_ = clip;
        }
        // The edges are vectors from the lower-left corner, so a rotated or skewed item needs no
        // separate path.
        Frame frame{item.corners[0], item.corners[3] - item.corners[0], item.corners[1] - item.corners[0]};
        frame.width = frame.right.Magnitude();
        frame.height = frame.up.Magnitude();
        // Later steps divide by both lengths, so an empty rectangle is left out here and is not
        // counted in the statistics.
        if (frame.width <= 0.0f || frame.height <= 0.0f) continue;
        ++stats_.items;
        if (item.kind == DrawKind::Text) {
            DrawText(item, frame);
        } else {
            DrawImage(item, frame);
        }
    }
    // Batches are otherwise submitted only when the texture or clip changes; the last one has no
    // successor to trigger it.
    Flush();
    SDL_RenderSetClipRect(renderer_, nullptr);
    // This may destroy text textures, so it has to follow the last Flush, which can still draw
    // from them.
    texts_.EndFrame();
}

void Renderer::DrawImage(const DrawItem& item, const Frame& frame) {
    const SDL_Color color = TintOf(item);
    // Kinds other than Image get an empty entry and so take the panel path below, like a sprite
    // without a texture.
    const TextureCache::Entry texture =
        item.kind == DrawKind::Image ? textures_.Find(item.sprite, IsGrayscale(item)) : TextureCache::Entry{};
    if (texture.texture == nullptr) {
        const TextureCache::Entry& panel = textures_.Panel();
        // A corner cannot exceed half of either side. At a pixel scale of 1, a panel 20 wide and
        // 50 high gets a radius of 10 instead of 16.
        const float radius = std::min({kPanelRadius * item.pixelScale, frame.width / 2.0f, frame.height / 2.0f});
        const auto r = static_cast<float>(TextureCache::kPanelRadius);
        DrawSliced(frame, color, panel, {r, r, r, r}, {radius, radius, radius, radius});
        return;
    }
    const engine::Vector4& border = item.border;
    // A sliced image without borders goes on to DrawFilled, which draws it as one plain stretched
    // quad.
    if (item.imageType == ImageType::Sliced && (border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0)) {
        // Texture borders stay in texels for the lookup; the scaled copy gives their size on
        // screen.
        const float scale = item.borderUnits * item.pixelScale;
        DrawSliced(frame, color, texture, border, {border.x * scale, border.y * scale, border.z * scale, border.w * scale});
        return;
    }
    DrawFilled(item, frame, color, texture);
}

void Renderer::DrawSliced(const Frame& frame, SDL_Color color, const TextureCache::Entry& texture,
                          const engine::Vector4& textureBorder, engine::Vector4 screenBorder) {
    // Borders wider than the rectangle shrink together, as the engine's sliced images do.
    const float sx = screenBorder.x + screenBorder.z > frame.width ? frame.width / (screenBorder.x + screenBorder.z) : 1.0f;
    // Top and bottom borders of 30 each on a height of 40 give 40 / 60, so each shrinks to 20 and
    // the middle row has no height left.
    const float sy = screenBorder.y + screenBorder.w > frame.height ? frame.height / (screenBorder.y + screenBorder.w) : 1.0f;
    const auto w = static_cast<float>(texture.width);
    const auto h = static_cast<float>(texture.height);
    // Four grid lines per axis make nine cells. Borders are read as x left, y bottom, z right and
    // w top, with s and t as shares of the frame and u and v as shares of the texture.
    const float s[4] = {0.0f, screenBorder.x * sx / frame.width, 1.0f - screenBorder.z * sx / frame.width, 1.0f};
    const float t[4] = {0.0f, screenBorder.y * sy / frame.height, 1.0f - screenBorder.w * sy / frame.height, 1.0f};
    const float u[4] = {0.0f, textureBorder.x / w, 1.0f - textureBorder.z / w, 1.0f};
    // Texture rows run from the top.
    const float v[4] = {1.0f, 1.0f - textureBorder.y / h, textureBorder.w / h, 0.0f};
    Use(texture.texture, clip_);
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < 3; ++col) {
            // A missing border or a squeezed-out middle leaves a cell without area, which needs no
            // triangles.
            if (s[col + 1] <= s[col] || t[row + 1] <= t[row]) continue;
            Quad(frame, s[col], t[row], s[col + 1], t[row + 1], u[col], v[row], u[col + 1], v[row + 1], color);
        }
    }
}

void Renderer::DrawFilled(const DrawItem& item, const Frame& frame, SDL_Color color, const TextureCache::Entry& texture) {
    // The part of the rectangle the sprite covers: all of it, or centred at its own aspect.
    float s0 = 0.0f, t0 = 0.0f, s1 = 1.0f, t1 = 1.0f;
    // A square sprite in a 200 by 100 rectangle has share 1 / 2 and covers s from 0.25 to 0.75 at
    // full height. A rectangle narrower than the sprite gets its margins above and below instead.
    if (item.preserveAspect && texture.height > 0 && frame.height > 0.0f) {
        const float sprite = static_cast<float>(texture.width) / static_cast<float>(texture.height);
        const float rect = frame.width / frame.height;
        if (rect > sprite) {
            const float share = sprite / rect;
            s0 = (1.0f - share) / 2.0f;
            s1 = s0 + share;
        } else {
            const float share = rect / sprite;
            t0 = (1.0f - share) / 2.0f;
            t1 = t0 + share;
        }
    }
    Use(texture.texture, clip_);
    const float fill = item.fillAmount;
    if (fill <= 0.0f) return;
    // Maps the unit square onto the covered part, so the radial geometry below can ignore the
    // aspect margins.
    const auto at = [&](engine::Vector2 p) { return engine::Vector2{s0 + p.x * (s1 - s0), t0 + p.y * (t1 - t0)}; };
    if (item.imageType != ImageType::Filled || fill >= 1.0f) {
        Quad(frame, s0, t0, s1, t1, 0.0f, 1.0f, 1.0f, 0.0f, color);
        return;
    }
    switch (item.fillMethod) {
    case FillMethod::Horizontal:
        // The texture is cut at the same share as the rectangle, so the sprite is revealed rather
        // than squeezed.
        Quad(frame, s0, t0, s0 + fill * (s1 - s0), t1, 0.0f, 1.0f, fill, 0.0f, color);
        return;
    case FillMethod::Vertical:
        // Filling rises from the bottom while v runs from the top: a fill of 0.25 uses v from 1 to
        // 0.75, the sprite's lowest quarter.
        Quad(frame, s0, t0, s1, t0 + fill * (t1 - t0), 0.0f, 1.0f, 1.0f, 1.0f - fill, color);
        return;
    default:
        break;
    }
    // Radial: a fan from the origin, clockwise from the start, through every corner it passes.
    engine::Vector2 origin{0.5f, 0.5f};
    float start = 0.0f, sweep = 360.0f;
    // Radial90 turns about the lower-left corner from up to right. Radial180 turns about the
    // middle of the lower edge from left over the top to right. Any other method reaching this
    // point makes a full turn about the centre from the top.
    if (item.fillMethod == FillMethod::Radial90) {
        origin = {0.0f, 0.0f};
        sweep = 90.0f;
    } else if (item.fillMethod == FillMethod::Radial180) {
        origin = {0.5f, 0.0f};
        start = -90.0f;
        sweep = 180.0f;
    }
    const float end = start + sweep * fill;
    // The fan bends at the square's corners, so each one inside the sweep needs its own angle. A
    // full-turn fill of 0.5 ends at 180 and passes the corners at 45 and 135, giving the angles 0,
    // 45, 135, 180 and three triangles.
    std::vector<float> angles{start};
    for (engine::Vector2 corner : {engine::Vector2{0, 0}, engine::Vector2{0, 1}, engine::Vector2{1, 1}, engine::Vector2{1, 0}}) {
        // A corner that is itself the origin has no direction from it.
        if (corner == origin) continue;
        // Negative angles are raised by whole turns until they are not before the start: from the
        // centre, the lower-left corner goes from -135 to 225.
        float angle = AngleTo(origin, corner);
        while (angle < start) angle += 360.0f;
        // A corner exactly at the end is left out because the end is added after sorting; one at
        // the start only adds a triangle without area.
        if (angle < end) angles.push_back(angle);
    }
    std::sort(angles.begin(), angles.end());
    angles.push_back(end);
    const auto vertex = [&](engine::Vector2 p) {
        const engine::Vector2 q = at(p);
        // The position passes through the aspect mapping but the texture point does not, so the
        // whole sprite still spans the covered part.
        return Vertex(frame, q.x, q.y, p.x, 1.0f - p.y, color);
    };
    const int centre = vertex(origin);
    int previous = vertex(Exit(origin, angles.front()));
    for (std::size_t i = 1; i < angles.size(); ++i) {
        const int next = vertex(Exit(origin, angles[i]));
        indices_.insert(indices_.end(), {centre, previous, next});
        previous = next;
    }
}

void Renderer::DrawText(const DrawItem& item, const Frame& frame) {
    // The font is rasterised at its final size on screen, so the picture is later drawn one texel
    // to one pixel on an unrotated frame.
    const int pixelSize = static_cast<int>(std::lround(static_cast<float>(item.fontSize) * item.pixelScale));
    const TextCache::Entry text =
        texts_.Get(item.text, pixelSize, item.wrap ? static_cast<int>(std::floor(frame.width)) : 0, item.alignment);
    if (text.texture == nullptr) return;
    // The anchor counts row by row from the upper left: 5 gives column 2 and row 1, right-aligned
    // at mid height.
    const int anchor = static_cast<int>(item.alignment);
    const int column = anchor % 3;
    const int row = anchor / 3;
    // These shares may exceed 1, as the text is not shrunk to fit. A centred text 1.5 times the
    // width starts at -0.25 and ends at 1.25, overflowing both sides equally.
    const float w = static_cast<float>(text.source.w) / frame.width;
    const float h = static_cast<float>(text.source.h) / frame.height;
    const float s0 = column == 0 ? 0.0f : column == 1 ? (1.0f - w) / 2.0f : 1.0f - w;
    const float t0 = row == 0 ? 1.0f - h : row == 1 ? (1.0f - h) / 2.0f : 0.0f;
    const auto tw = static_cast<float>(text.textureWidth);
    const auto th = static_cast<float>(text.textureHeight);
    Use(text.texture, clip_);
    Quad(frame, s0, t0, s0 + w, t0 + h, static_cast<float>(text.source.x) / tw,
         static_cast<float>(text.source.y + text.source.h) / th, static_cast<float>(text.source.x + text.source.w) / tw,
         static_cast<float>(text.source.y) / th, TintOf(item));
}

// Must be called before an item's vertices are added, or they would be drawn with the previous
// texture.
void Renderer::Use(SDL_Texture* texture, const std::optional<SDL_Rect>& clip) {
    if (texture == texture_ && SameClip(clip, clip_)) return;
    Flush();
    texture_ = texture;
    clip_ = clip;
}

// The returned index counts within the current batch and restarts at 0 after Flush, so no Flush
// may come between the corners of one triangle.
int Renderer::Vertex(const Frame& frame, float s, float t, float u, float v, SDL_Color color) {
    const engine::Vector2 p = frame.origin + frame.right * s + frame.up * t;
    vertices_.push_back({{p.x, static_cast<float>(outputHeight_) - p.y}, color, {u, v}});
    return static_cast<int>(vertices_.size()) - 1;
}

void Renderer::Quad(const Frame& frame, float s0, float t0, float s1, float t1, float u0, float v0, float u1, float v1,
                    SDL_Color color) {
    // Large triangles are drawn as tiles: the software rasteriser reads outside a texture when
    // one triangle maps a large part of it.
    const int columns = std::max(1, static_cast<int>(std::ceil(frame.width * std::abs(s1 - s0) / kMaxTileSide)));
    // A full quad on a frame 1280 by 300 is cut into ceil(2.5) = 3 columns and 1 row. The lower
    // limit of 1 keeps small quads from vanishing.
    const int rows = std::max(1, static_cast<int>(std::ceil(frame.height * std::abs(t1 - t0) / kMaxTileSide)));
    // Adjacent tiles compute their common edge from the same step and count, so their borders meet
    // without a gap.
    const auto at = [](float from, float to, int i, int n) { return from + (to - from) * static_cast<float>(i) / static_cast<float>(n); };
    for (int row = 0; row < rows; ++row) {
        const float ta = at(t0, t1, row, rows), tb = at(t0, t1, row + 1, rows);
        const float va = at(v0, v1, row, rows), vb = at(v0, v1, row + 1, rows);
        for (int column = 0; column < columns; ++column) {
            const float sa = at(s0, s1, column, columns), sb = at(s0, s1, column + 1, columns);
            const float ua = at(u0, u1, column, columns), ub = at(u0, u1, column + 1, columns);
            // a, b, c and d run lower-left, upper-left, upper-right, lower-right; the two
            // triangles share the diagonal from a to c.
            const int a = Vertex(frame, sa, ta, ua, va, color);
            const int b = Vertex(frame, sa, tb, ua, vb, color);
            const int c = Vertex(frame, sb, tb, ub, vb, color);
            const int d = Vertex(frame, sb, ta, ub, va, color);
            indices_.insert(indices_.end(), {a, b, c, a, c, d});
        }
    }
}

void Renderer::Flush() {
    // Use can select a texture for an item that then adds nothing, so an empty batch is normal and
    // costs no draw call.
    if (indices_.empty()) {
        vertices_.clear();
        return;
    }
    // The renderer's clip is set for each submission, also to none, so an earlier batch's clip
    // does not carry over.
    if (clip_) {
        SDL_RenderSetClipRect(renderer_, &*clip_);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++stats_.drawCalls;
    // Both lists are emptied together because the indices refer to positions in the vertex list.
    vertices_.clear();
    indices_.clear();
}

} // namespace frontend
