#pragma once

#include "engine/content/Prototype.h"
#include "engine/core/Exceptions.h"

#include <boost/json.hpp>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class TypeRegistry;
}

namespace engine::content {

// A document that cannot be loaded. The message lists every problem found, one a line, each
// "<document>: <JSON path>: <what is wrong>"; Errors() has them one by one.
class DocumentException : public FormatException {
public:
    DocumentException(const std::string& message, std::vector<std::string> errors)
        : FormatException(message), errors_(std::move(errors)) {}
    std::string_view TypeName() const noexcept override { return "DocumentException"; }
    const std::vector<std::string>& Errors() const { return errors_; }

private:
    std::vector<std::string> errors_;
};

// The content documents (templates and scenes) and keyed assets: files under one root folder,
// the content folder by default (GAME_CONTENT_DIR overrides it). A document's key is its path
// below the root without ".json" ("Templates/Coin"); an asset's key its path without extension.
namespace Documents {
const std::filesystem::path& Root();
void SetRoot(std::filesystem::path root);
void ResetRoot();
// Whether a file with that key (any extension) exists; false for an unsafe key.
bool AssetExists(std::string_view key);
// Every document key under the root, sorted; the packed resources (Resources/) are not documents.
std::vector<std::string> AllKeys();
} // namespace Documents

// Loads the document of that key ("Templates/Coin") into a prototype in the current scene
// manager. Unsafe keys are an ArgumentException, a missing document a KeyNotFoundException, and
// anything wrong inside it a DocumentException listing every problem found.
Prototype LoadDocument(std::string_view key);
Prototype LoadDocument(std::string_view key, const TypeRegistry& registry);
// The same from a document's text; name stands for the document in messages.
Prototype LoadDocumentText(std::string_view text, std::string name);
Prototype LoadDocumentText(std::string_view text, std::string name, const TypeRegistry& registry);

// The problems LoadDocument would report, empty when the document is sound.
std::vector<std::string> CheckDocument(std::string_view key, const TypeRegistry& registry);

// Writes an object tree as a document. References to objects outside the tree cannot be written:
// InvalidOperationException; so can't unregistered components.
boost::json::value SaveDocument(const SceneObject& root);
boost::json::value SaveDocument(const SceneObject& root, const TypeRegistry& registry);

} // namespace engine::content
