#pragma once

#include <string>

namespace engine {
class SceneManager;
}

namespace engine::content {

// Registers a scene whose content is a document: the document's root stands for the scene and
// its children become the scene's root objects, in order (the root's own components are not
// used). The document is read each time the scene loads; a faulty one fails that load with its
// DocumentException.
void RegisterSceneDocument(SceneManager& manager, std::string name, std::string key);

} // namespace engine::content
