#pragma once

#include <memory>

namespace engine {
class AssetStore;
}

namespace engine::anim {

// Registers the loaders of the animation assets with a store: timelines ("<key>.timeline") and
// animator controllers ("<key>.controller"), both JSON, parsed on the worker pool with the
// global type registry.
namespace AnimAssets {
void Install(const std::shared_ptr<AssetStore>& store);
}

} // namespace engine::anim
