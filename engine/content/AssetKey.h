#pragma once

#include <string>

namespace engine::content {

// A reference to a keyed asset under the content folder ("Sprites/Coin"), written
// {"asset": "Sprites/Coin"} in documents. Empty for none. Documents are checked when loaded: the
// key must be a safe relative path (see Resources::IsSafePath) naming an existing asset.
struct AssetKey {
    std::string key;

    bool IsEmpty() const { return key.empty(); }
    bool operator==(const AssetKey&) const = default;
};

} // namespace engine::content
