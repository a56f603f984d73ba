#pragma once

#include "engine/di/Deps.h"

#include <memory>
#include <string>

namespace foundation {
class IAudioService;
class IGameAssets;
} // namespace foundation

namespace game {

class SFXDataBlueprint;
class UserLocalData;

// Plays the game's sounds, swapping in the player's gender variant of a sound the sound-variant
// table lists.
class AudioHelper {
public:
    using Dependencies = engine::di::Deps<foundation::IAudioService, foundation::IGameAssets, SFXDataBlueprint, UserLocalData>;
    // The asset service is not kept.
    AudioHelper(std::shared_ptr<foundation::IAudioService> audioService, std::shared_ptr<foundation::IGameAssets> gameAssets,
                std::shared_ptr<SFXDataBlueprint> sfxDataBlueprint, std::shared_ptr<UserLocalData> userLocalData);

    // Once: the listed sound's SoundAddress + "_Male" or "_Female", else the key itself. A
    // failure is logged as "Sound <key> not found!" and thrown on.
    void PlaySound(const std::string& audio);
    void StopAllSound();

private:
    std::shared_ptr<foundation::IAudioService> audioService;
    std::shared_ptr<SFXDataBlueprint> sfxDataBlueprint;
    std::shared_ptr<UserLocalData> userLocalData;
};

} // namespace game
