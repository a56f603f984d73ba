/*
 * Turns a sound key into a clip name and hands it to the audio service. The sound-variant table
 * decides whether the key has gender variants, and the player's choice is read from the user data
 * at each call, so a changed gender takes effect on the next sound.
 */
#include "game/helpers/AudioHelper.h"

#include "engine/di/InjectableRegistry.h"
#include "engine/log/Log.h"
#include "engine/types/RegisterType.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/audio/IAudioService.h"
#include "game/data/SFXDataBlueprint.h"
#include "game/data/UserLocalData.h"

#include <boost/describe/enum_to_string.hpp>

#include <utility>

namespace game {

AudioHelper::AudioHelper(std::shared_ptr<foundation::IAudioService> audioService,
                         std::shared_ptr<foundation::IGameAssets> /*gameAssets*/,
                         std::shared_ptr<SFXDataBlueprint> sfxDataBlueprint, std::shared_ptr<UserLocalData> userLocalData)
    : audioService(std::move(audioService)),
      sfxDataBlueprint(std::move(sfxDataBlueprint)),
      userLocalData(std::move(userLocalData)) {}

void AudioHelper::PlaySound(const std::string& audio) {
    try {
        std::string sound = audio;
        if (const SFXRecord* record = sfxDataBlueprint->Find(audio)) {
            // The suffix is the enumerator's own name, so renaming Male or Female would change the
            // clips asked for. With Female chosen, SoundAddress "SFX_Angry" gives
            // "SFX_Angry_Female".
            sound = record->SoundAddress + "_" + boost::describe::enum_to_string(userLocalData->ECharacterGender, "");
        }
        audioService->PlaySound(sound);
    } catch (...) {
        engine::Log::Error("Sound " + audio + " not found!");
        throw;
    }
}

void AudioHelper::StopAllSound() { audioService->StopAllSound(); }

ENGINE_REGISTER_TYPE(AudioHelper, "Lumbrix.") {
    module.Class<AudioHelper>(names);
    engine::di::Injectable<AudioHelper>();
}

} // namespace game
