#include "engine/ui/WorldDrawList.h"

#include "engine/scene/Camera.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <string_view>

namespace engine::ui {

namespace {

int LineCount(std::string_view text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

int WidestLine(std::string_view text) {
    int widest = 0;
    while (true) {
        const std::size_t end = text.find('\n');
        widest = std::max(widest, Text::CodePointCount(text.substr(0, end)));
        if (end == std::string_view::npos) return widest;
        text.remove_prefix(end + 1);
    }
}

} // namespace

std::vector<DrawItem> WorldDrawList::Build() {
    std::vector<DrawItem> items;
    SceneManager* scenes = SceneManager::Current();
    if (scenes == nullptr) return items;
    std::vector<const TextMesh*> meshes;
    scenes->VisitComponents(false, [&](Component* component) {
        if (const auto* mesh = dynamic_cast<const TextMesh*>(component); mesh != nullptr && mesh->IsActiveAndEnabled() &&
                                                                         !mesh->Text().empty()) {
            meshes.push_back(mesh);
        }
        return true;
    });
    std::stable_sort(meshes.begin(), meshes.end(),
                     [](const TextMesh* a, const TextMesh* b) { return a->SortingOrder() < b->SortingOrder(); });
    for (const Camera* camera : Camera::AllCameras()) {
        for (const TextMesh* mesh : meshes) {
            const Transform& transform = *mesh->GetTransform();
            const Vector3 at = camera->WorldToScreenPoint(transform.Position());
            if (at.z < camera->NearClipPlane() || at.z > camera->FarClipPlane()) continue;
            const float lineUnits = static_cast<float>(mesh->FontSizeOrDefault()) * mesh->CharacterSize() / 10.0f;
            const Vector3 above = camera->WorldToScreenPoint(transform.Position() + transform.Up() * lineUnits);
            const float line = Vector2(above.x - at.x, above.y - at.y).Magnitude();
            if (!(line > 0.0f)) continue;
            DrawItem item;
            item.kind = DrawKind::Text;
            item.name = mesh->GetSceneObject()->Name();
            item.text = mesh->Text();
            item.color = mesh->GetColor();
            item.fontSize = static_cast<int>(line + 0.5f);
            item.alignment = mesh->Anchor();
            item.wrap = false;
            item.sortingOrder = mesh->SortingOrder();
            const float width = 0.5f * line * static_cast<float>(WidestLine(item.text));
            const float height = line * static_cast<float>(LineCount(item.text));
            const int anchor = static_cast<int>(mesh->Anchor());
            const float x = at.x - width * 0.5f * static_cast<float>(anchor % 3);
            const float y = at.y - height * (1.0f - 0.5f * static_cast<float>(anchor / 3));
            item.rect = Rect(x, y, width, height);
            item.corners = {Vector2{x, y}, Vector2{x, y + height}, Vector2{x + width, y + height}, Vector2{x + width, y}};
            item.depth = static_cast<int>(items.size());
            items.push_back(std::move(item));
        }
    }
    return items;
}

} // namespace engine::ui
