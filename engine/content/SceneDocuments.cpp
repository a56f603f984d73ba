#include "engine/content/SceneDocuments.h"

#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

#include <vector>

namespace engine::content {

void RegisterSceneDocument(SceneManager& manager, std::string name, std::string key) {
    manager.RegisterScene(std::move(name), [key = std::move(key)](Scene& scene) {
        const Prototype prototype = LoadDocument(key);
        const Transform* root = prototype.Root()->GetTransform();
        for (int i = 0; i < root->ChildCount(); ++i) InstantiateInScene(*root->GetChild(i)->GetSceneObject(), scene);
    });
}

} // namespace engine::content
