/*
 * Scene loading by document: the registered callback owns its key and builds each load from a
 * prototype that lives only for that call.
 */
#include "engine/content/SceneDocuments.h"

#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/scene/SceneManager.h"

namespace engine::content {

void RegisterSceneDocument(SceneManager& manager, std::string name, std::string key) {
    manager.RegisterScene(std::move(name), [key = std::move(key)](Scene& scene) {
        const Prototype prototype = LoadDocument(key);
        InstantiateChildren(*prototype.Root(), scene);
    });
}

} // namespace engine::content
