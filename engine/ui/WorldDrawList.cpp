/*
 * Turns the scene's active sprite renderers and text meshes into one flat list of screen-space
 * draw items. Build gathers the renderers once, sorts them, drops the cameras whose output would
 * be covered, then runs the sorted list through each remaining camera. AddSprite and AddText
 * project one renderer and fill an item, or return false to leave it out. Both pass their geometry
 * to SetCorners, and no state is kept between calls.
 */
#include "engine/ui/WorldDrawList.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/SortingLayer.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <iterator>
#include <string_view>

namespace engine::ui {

namespace {

// Counts newlines plus one, so "a\nb" gives 2 and a trailing newline adds an empty last line.
int LineCount(std::string_view text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

// After the last newline, end is npos: substr then takes the whole rest, which is measured before
// the loop returns. For "ab\nabcd" it measures 2, then 4, and returns 4.
int WidestLine(std::string_view text) {
    int widest = 0;
    while (true) {
        const std::size_t end = text.find('\n');
        widest = std::max(widest, Text::CodePointCount(text.substr(0, end)));
        if (end == std::string_view::npos) return widest;
        text.remove_prefix(end + 1);
    }
}

// One thing a camera may draw, with its place in the drawing order.
struct WorldRenderer {
    // Build sets exactly one of mesh and sprite, and later picks AddText or AddSprite by whether
    // mesh is null.
    const TextMesh* mesh = nullptr;
    const SpriteRenderer* sprite = nullptr;
    // Set for sprites only; the shared pointer keeps the sprite alive until its items are built.
    std::shared_ptr<const Sprite> pixels;
    int layer = 0;
    int order = 0;
};

// Both planes count as visible. A NaN depth fails the comparisons and is left out.
bool InFront(const Camera& camera, float depth) {
    return depth >= camera.NearClipPlane() && depth <= camera.FarClipPlane();
}

// The rectangle is the upright box around the corners, so it is larger than a tilted sprite:
// corners (0,1), (1,2), (2,1), (1,0) give a 2 by 2 box at (0,0).
void SetCorners(DrawItem& item, const std::array<Vector2, 4>& corners) {
    item.corners = corners;
    float xMin = corners[0].x, xMax = corners[0].x, yMin = corners[0].y, yMax = corners[0].y;
    for (const Vector2& corner : corners) {
        xMin = std::min(xMin, corner.x);
        xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y);
        yMax = std::max(yMax, corner.y);
    }
    item.rect = Rect(xMin, yMin, xMax - xMin, yMax - yMin);
}

bool AddSprite(const Camera& camera, const WorldRenderer& renderer, DrawItem& item) {
    const SpriteRenderer& component = *renderer.sprite;
    const Transform& transform = *component.GetTransform();
    // Only the object's position is tested, so a sprite is kept or dropped whole, even when some
    // corners lie beyond a plane.
    if (!InFront(camera, camera.WorldToScreenPoint(transform.Position()).z)) return false;
    const Sprite& sprite = *renderer.pixels;
    // Half the size in local units: 100 by 50 pixels at 100 pixels per unit gives (0.5, 0.25).
    const Vector2 half = sprite.size * (0.5f / sprite.pixelsPerUnit);
    // The sprite's left and bottom edges, on the other side when flipped.
    const float left = component.FlipX() ? half.x : -half.x;
    const float bottom = component.FlipY() ? half.y : -half.y;
    const auto project = [&](float x, float y) {
        const Vector3 at = camera.WorldToScreenPoint(transform.TransformPoint({x, y, 0.0f}));
        return Vector2{at.x, at.y};
    };
    SetCorners(item, {project(left, bottom), project(left, -bottom), project(-left, -bottom), project(-left, bottom)});
    item.kind = DrawKind::Image;
    item.name = component.GetSceneObject()->Name();
    item.sprite = component.SpriteKey();
    item.color = component.GetColor();
    item.sortingOrder = component.SortingOrder();
    // Corners 0 and 3 end the bottom edge, so a 100-pixel-wide sprite spanning 200 screen pixels
    // gets 2. A sprite of zero width gets 1 instead of a division by zero.
    item.pixelScale = sprite.size.x > 0.0f ? (item.corners[3] - item.corners[0]).Magnitude() / sprite.size.x : 1.0f;
    return true;
}

bool AddText(const Camera& camera, const TextMesh& mesh, DrawItem& item) {
    const Transform& transform = *mesh.GetTransform();
    const Vector3 at = camera.WorldToScreenPoint(transform.Position());
    if (!InFront(camera, at.z)) return false;
    const float lineUnits = static_cast<float>(mesh.FontSizeOrDefault()) * mesh.CharacterSize() / 10.0f;
    // The line height is measured by projecting a second point one line up the object's own axis,
    // so tilting the text away from the camera shortens it.
    const Vector3 above = camera.WorldToScreenPoint(transform.Position() + transform.Up() * lineUnits);
    const float line = Vector2(above.x - at.x, above.y - at.y).Magnitude();
    // The negated test rejects NaN as well as zero.
    if (!(line > 0.0f)) return false;
    item.kind = DrawKind::Text;
    item.name = mesh.GetSceneObject()->Name();
    item.text = mesh.Text();
    item.color = mesh.GetColor();
    // Rounds to the nearest pixel, 17.6 to 18; the layout below keeps using the unrounded height.
    item.fontSize = static_cast<int>(line + 0.5f);
    item.alignment = mesh.Anchor();
    item.wrap = false;
    item.sortingOrder = mesh.SortingOrder();
    const float width = 0.5f * line * static_cast<float>(WidestLine(item.text));
    const float height = line * static_cast<float>(LineCount(item.text));
    // Relies on anchors numbered from 0, left to right and top row first: the remainder is the
    // column, the quotient the row. Anchor 0 puts the box below and to the right of the point;
    // anchor 4 gives half the width and half the height, centring it.
    const int anchor = static_cast<int>(mesh.Anchor());
    const float x = at.x - width * 0.5f * static_cast<float>(anchor % 3);
    const float y = at.y - height * (1.0f - 0.5f * static_cast<float>(anchor / 3));
    SetCorners(item, {Vector2{x, y}, Vector2{x, y + height}, Vector2{x + width, y + height}, Vector2{x + width, y}});
    return true;
}

} // namespace

std::vector<DrawItem> WorldDrawList::Build() {
    std::vector<DrawItem> items;
    SceneManager* scenes = SceneManager::Current();
    if (scenes == nullptr) return items;
    std::vector<WorldRenderer> renderers;
    scenes->VisitComponents(false, [&](Component* component) {
        if (!component->IsActiveAndEnabled()) return true;
        if (const auto* mesh = dynamic_cast<const TextMesh*>(component)) {
            if (!mesh->Text().empty()) {
                renderers.push_back({mesh, nullptr, nullptr, SortingLayer::ValueOf(mesh->SortingLayerName()),
                                     mesh->SortingOrder()});
            }
        } else if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(component)) {
            // The sprite is fetched once here, so all cameras draw the same one.
            if (auto pixels = sprite->GetSprite()) {
                renderers.push_back({nullptr, sprite, std::move(pixels),
                                     SortingLayer::ValueOf(sprite->SortingLayerName()),
                                     sprite->SortingOrder()});
            }
        }
        return true;
    });
    // Layer decides before order: layer 1 with order 5 is drawn before layer 2 with order 0. The
    // sort must stay stable, or equal renderers could swap places.
    std::stable_sort(renderers.begin(), renderers.end(), [](const WorldRenderer& a, const WorldRenderer& b) {
        return a.layer != b.layer ? a.layer < b.layer : a.order < b.order;
    });
    // A camera that clears hides what the cameras below it drew: drawing starts at the last one.
    std::vector<Camera*> cameras = Camera::AllCameras();
    const auto clearing = std::find_if(cameras.rbegin(), cameras.rend(), [](const Camera* camera) { return camera->Clears(); });
    // base() points one past the camera found, so std::prev steps back onto it and the erase stops
    // just before it. With A, B, C where only B clears, B and C remain; if none clears, all stay.
    if (clearing != cameras.rend()) cameras.erase(cameras.begin(), std::prev(clearing.base()));
    for (const Camera* camera : cameras) {
        for (const WorldRenderer& renderer : renderers) {
            DrawItem item;
            const bool seen = renderer.mesh != nullptr ? AddText(*camera, *renderer.mesh, item)
                                                       : AddSprite(*camera, renderer, item);
            if (!seen) continue;
            // Depth is the item's index in the finished list, so it keeps rising from one camera
            // to the next and skipped renderers leave no gaps.
            item.depth = static_cast<int>(items.size());
            items.push_back(std::move(item));
        }
    }
    return items;
}

} // namespace engine::ui
