#pragma once

#include "engine/assets/AssetStore.h"
#include "engine/assets/ITemplateInstantiator.h"
#include "engine/content/Prototype.h"

#include <memory>
#include <string>

namespace engine::content {

// Templates as keyed assets. A template document under the store's root ("Templates/Coin" reads
// Templates/Coin.json) loads as a Prototype, on the main thread since it builds scene objects;
// instantiation by key loads the document through the same store, clones its root and drops the
// load again, so every instance stands on its own.
namespace TemplateAssets {

// Registers the Prototype loader and the template instantiator with the store. Calling it again
// replaces both with equal ones.
void Install(const std::shared_ptr<AssetStore>& store);

} // namespace TemplateAssets

// Instantiates templates by key through a store's Prototype loads; held by that store, so it
// refers back to it weakly.
class TemplateInstantiator final : public ITemplateInstantiator {
public:
    explicit TemplateInstantiator(std::weak_ptr<AssetStore> store) : store_(std::move(store)) {}

    Task<Ref<SceneObject>> InstantiateAsync(const std::string& key, const InstantiationParameters& parameters) override;

private:
    std::weak_ptr<AssetStore> store_;
};

} // namespace engine::content
