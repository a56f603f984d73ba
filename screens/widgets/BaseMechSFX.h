#pragma once

#include "engine/content/AssetKey.h"
#include "engine/scene/Component.h"

#include <boost/describe.hpp>

#include <string>

namespace screens {

// Plays one sound, by name, through the audio service's instance; the base of the mech widgets.
class BaseMechSFX : public engine::Component {
public:
    const std::string& SfxName() const { return sfxName; }
    const engine::content::AssetKey& Obj() const { return obj; }

    // Editor convenience: a set `obj` becomes its asset's name in sfxName, and is cleared.
    void ConvertClipToString();

protected:
    // Not looping, volume scale 1, fade 1 s, not averaged. An empty name logs
    // "<object name> missing sfx" as an error and plays nothing.
    void OnPlaySfx();

    std::string sfxName;
    engine::content::AssetKey obj;

    BOOST_DESCRIBE_CLASS(BaseMechSFX, (engine::Component), (), (sfxName, obj), ())
};

} // namespace screens
