#pragma once

#include "engine/collections/Dictionary.h"
#include "engine/broker/Subscriptions.h"
#include "engine/di/Deps.h"
#include "engine/di/EntryPoints.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Lifespan.h"
#include "engine/tasks/Task.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/di/IInitializable.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class SoundManager;
} // namespace engine

namespace foundation {

class IGameAssets;
class ILogService;
class ObjectPoolManager;
class SignalBus;
class SoundSetting;

// Plays sounds and one music track by asset key on sound sources taken from the object pool (the
// template at AudioSourceKey), through the engine's sound manager. Clips load through IGameAssets;
// their keys are the sounds' bare names, files directly under content/ (see AudioClip). The
// manager's two global volumes follow the player's SoundSetting once the player data is loaded.
//
// Every play runs in the background. A clip or source that cannot be loaded ends that request
// with a warning and holds no source. A newer music request wins: music (or a looping sound)
// whose load finishes after a newer PlayPlayList, a StopPlayList or a StopAllSound plays nothing
// and its source goes back to the pool. Without an audio system nothing is heard, but sources
// are taken and returned as usual. Dispose ends its subscriptions and its background plays (a play
// waiting for its clip or source then does nothing). Main thread only.
class AudioService : public IAudioService, public IInitializable, public engine::di::IDisposable {
public:
    static constexpr const char* AudioSourceKey = "AudioSource";

    using Dependencies = engine::di::Deps<SignalBus, SoundSetting, IGameAssets, ObjectPoolManager, ILogService>;
    AudioService(std::shared_ptr<SignalBus> signalBus, std::shared_ptr<SoundSetting> soundSetting,
                 std::shared_ptr<IGameAssets> gameAssets, std::shared_ptr<ObjectPoolManager> objectPoolManager,
                 std::shared_ptr<ILogService> logService);
    ~AudioService() override;
    AudioService(const AudioService&) = delete;
    AudioService& operator=(const AudioService&) = delete;

    // The service whose constructor ran last; null before any, or once it is gone.
    static AudioService* Instance();
    static void ResetInstance();

    void Initialize() override;
    void Dispose() override;

    void PlaySound(const std::string& name, bool isLoop, float volumeScale, float fadeSeconds,
                   bool isAverage) override;
    void StopAllSound() override;
    void PlayPlayList(const std::string& musicName, bool random, float volumeScale, float fadeSeconds,
                      bool persist) override;
    void PauseEverything() override;
    void ResumeEverything() override;

    virtual void StopPlayList();
    virtual void SetSoundValue(float value);
    virtual void SetMusicValue(float value);

    const engine::Ref<engine::AudioSource>& MusicAudioSource() const { return musicAudioSource; }
    // The running looping sounds by name, in the order they started.
    const engine::Dictionary<std::string, engine::Ref<engine::AudioSource>>& LoopingSounds() const {
        return loopingSoundNameToSources;
    }

private:
    engine::Task<void> PlaySoundTask(std::string name, bool isLoop, float volumeScale, float fadeSeconds);
    engine::Task<void> PlayPlayListTask(std::string musicName, float volumeScale, float fadeSeconds, bool persist);
    // The clip, or null (with a warning) when it cannot be loaded.
    engine::Task<std::shared_ptr<engine::AudioClip>> LoadClip(std::string name);
    // A source from the pool with no clip and volume 1, or null (with a warning).
    engine::Task<engine::Ref<engine::AudioSource>> GetAudioSource(std::string forSound);
    void ReturnToPool(const engine::Ref<engine::AudioSource>& source);
    void BindVolumes();

    std::shared_ptr<SignalBus> signalBus;
    std::shared_ptr<SoundSetting> soundSetting;
    std::shared_ptr<IGameAssets> gameAssets;
    std::shared_ptr<ObjectPoolManager> objectPoolManager;
    std::shared_ptr<ILogService> logService;
    engine::Subscriptions compositeDisposable;
    engine::Dictionary<std::string, engine::Ref<engine::AudioSource>> loopingSoundNameToSources;
    engine::Ref<engine::AudioSource> musicAudioSource;
    // Raised by every music request and stop, and by every StopAllSound: a background play that
    // finds it changed was overtaken.
    std::uint64_t musicRequest_ = 0;
    std::uint64_t soundStops_ = 0;
    // Ended at Dispose, and first at destruction: background plays check it after each wait.
    engine::Subscriptions subscriptions;
    engine::Lifespan lifespan;
};

} // namespace foundation
