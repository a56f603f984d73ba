/*
 * Connects template documents to the asset store, as a loader that parses a file into a Prototype
 * and an instantiator that clones it by key. Instantiation suspends while the load runs, then
 * checks that the prototype still has a root before cloning it. Once a load has begun, each way
 * out gives its handle back.
 */
#include "engine/content/TemplateAssets.h"

#include "engine/content/Document.h"
#include "engine/content/Instantiate.h"
#include "engine/core/Exceptions.h"

#include <fstream>
#include <sstream>

namespace engine::content {

namespace {

std::shared_ptr<Prototype> LoadTemplate(const std::string& key, const std::filesystem::path& file) {
    // Binary mode hands the parser the file's bytes without newline translation.
    std::ifstream in(file, std::ios::binary);
    if (!in) throw InvalidOperationException("The template '" + key + "' cannot be read.");
    std::ostringstream text;
    text << in.rdbuf();
    return std::make_shared<Prototype>(LoadDocumentText(text.str(), key));
}

} // namespace

void TemplateAssets::Install(const std::shared_ptr<AssetStore>& store) {
    if (!store) throw ArgumentNullException("store");
    store->RegisterLoader<Prototype>({".json"}, LoadTemplate, LoaderThread::MainThread);
    store->SetTemplateInstantiator(std::make_shared<TemplateInstantiator>(store));
}

Task<Ref<SceneObject>> TemplateInstantiator::InstantiateAsync(const std::string& key,
                                                              const InstantiationParameters& parameters) {
    // Copies: the caller's arguments need not outlive the first suspension.
    const std::string name = key;
    const InstantiationParameters placed = parameters;
    // The locked pointer stays in the coroutine across the suspension, so the store is still there
    // for the releases below.
    auto store = store_.lock();
    if (!store) throw InvalidOperationException("The asset store of template '" + name + "' is gone.");
    const auto handle = store->LoadAssetAsync<Prototype>(name);
    std::shared_ptr<Prototype> prototype;
    try {
        prototype = co_await handle.Task();
    } catch (...) {
        // A failed load may leave no valid handle, and then there is nothing to release.
        if (handle.IsValid()) store->Release(handle);
        throw;
    }
    SceneObject* root = prototype->Root();
    if (root == nullptr) {
        store->Release(handle);
        throw InvalidOperationException("The template '" + name + "' was destroyed while it was loading.");
    }
    SceneObject* instance = nullptr;
    try {
        // The parent is looked up only here, after the load, so one that went away during the wait
        // is not used through an old pointer.
        instance = Instantiate(*root, placed.position, placed.rotation, placed.parent.TryGet());
    } catch (...) {
        store->Release(handle);
        throw;
    }
    store->Release(handle);
    co_return Ref<SceneObject>(instance);
}

} // namespace engine::content
