#pragma once

#include "engine/content/AssetKey.h"
#include "services/ads/config/SerializableDictionary.h"

#include <boost/describe/enum.hpp>

namespace minigames {

// The kind a sort-apps slot shows; AddIcon is an empty slot.
enum class IconApp { AddIcon = 0, Youtube = 1, Twitter = 2, Instagram = 3 };
BOOST_DESCRIBE_ENUM(IconApp, AddIcon, Youtube, Twitter, Instagram)

// The sprite of each kind, AddIcon included, as the view template sets it.
class IconAppToSpriteDictionary : public services::SerializableDictionary<IconApp, engine::content::AssetKey> {
public:
    using Base = services::SerializableDictionary<IconApp, engine::content::AssetKey>;
    BOOST_DESCRIBE_CLASS(IconAppToSpriteDictionary, (Base), (), (), ())
};

} // namespace minigames
