/*
 * Plays sounds and music on audio sources borrowed from an object pool. A request loads its clip,
 * spawns a source, hands both to the sound manager and later returns the source to the pool.
 * Loading and spawning suspend, so each task takes the lifespan token and a stop counter at its
 * start and compares them when it resumes; that is how Dispose, a stop or newer music overrules
 * work in flight. Looping sounds are kept by name and the music source on its own, so that the
 * stop methods can find them. Volumes follow the sound settings once the user data has loaded.
 */
#include "foundation/audio/AudioService.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Exceptions.h"
#include "engine/di/InjectableRegistry.h"
#include "engine/scene/SceneObject.h"
#include "engine/tasks/Awaitables.h"
#include "engine/types/RegisterType.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/audio/SoundSetting.h"
#include "foundation/di/UserDataLoadedSignal.h"
#include "foundation/log/ILogService.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "foundation/signals/SignalBus.h"

#include <chrono>

namespace foundation {

namespace {

AudioService*& CurrentInstance() {
    static AudioService* instance = nullptr;
    return instance;
}

// Can be null, so each use checks it; without a manager the volume and playback calls are skipped.
engine::SoundManager* Manager() { return engine::SoundManager::Current(); }

} // namespace

AudioService::AudioService(std::shared_ptr<SignalBus> signalBus, std::shared_ptr<SoundSetting> soundSetting,
                           std::shared_ptr<IGameAssets> gameAssets,
                           std::shared_ptr<ObjectPoolManager> objectPoolManager,
                           std::shared_ptr<ILogService> logService)
    : signalBus(std::move(signalBus)),
      soundSetting(std::move(soundSetting)),
      gameAssets(std::move(gameAssets)),
      objectPoolManager(std::move(objectPoolManager)),
      logService(std::move(logService)) {
    // The service made last is the current one.
    CurrentInstance() = this;
}

AudioService::~AudioService() {
    // An older service that is destroyed later must not clear a newer one's registration.
    if (CurrentInstance() == this) CurrentInstance() = nullptr;
}

AudioService* AudioService::Instance() { return CurrentInstance(); }
void AudioService::ResetInstance() { CurrentInstance() = nullptr; }

void AudioService::Initialize() {
    // The player-data store installs the loaded settings into the registered SoundSetting just
    // before this signal, so the binding waits for it.
    subscriptions.Add(
        signalBus->SubscribeScoped<UserDataLoadedSignal>(SignalBus::Action::Bind(this, &AudioService::BindVolumes)));
}

void AudioService::BindVolumes() {
    // A second signal rebinds instead of doubling the bindings.
    compositeDisposable.EndAll();
    compositeDisposable.Add(soundSetting->MusicValue.Subscribe([this](const float& value) { SetMusicValue(value); }));
    compositeDisposable.Add(soundSetting->SoundValue.Subscribe([this](const float& value) { SetSoundValue(value); }));
    // The subscriptions are there for later changes; the values just loaded are applied here.
    SetMusicValue(soundSetting->MusicValue.Value());
    SetSoundValue(soundSetting->SoundValue.Value());
}

// Ends the volume bindings and the signal subscription, then the lifespan, which tells suspended
// tasks to leave at their next check.
void AudioService::Dispose() {
    compositeDisposable.EndAll();
    subscriptions.EndAll();
    lifespan.End();
}

void AudioService::PlaySound(const std::string& name, bool isLoop, float volumeScale, float fadeSeconds, bool) {
    PlaySoundTask(name, isLoop, volumeScale, fadeSeconds).Forget();
}

// The name is taken by value because the task outlives the caller's string. After each wait the
// token is checked before any member is used, since the service may have been disposed of
// meanwhile.
engine::Task<void> AudioService::PlaySoundTask(std::string name, bool isLoop, float volumeScale, float fadeSeconds) {
    const engine::CancellationToken life = lifespan.Token();
    // The looping branch compares this later: a loop requested at count 3 gives up if StopAllSound
    // has made it 4 by the time its source is ready.
    const std::uint64_t stops = soundStops_;
    const std::shared_ptr<engine::AudioClip> clip = co_await LoadClip(name);
    if (life.IsCancellationRequested() || !clip) co_return;
    const engine::Ref<engine::AudioSource> source = co_await GetAudioSource(name);
    if (life.IsCancellationRequested() || !source) co_return;

    if (isLoop) {
        // Stopped while it loaded: what was asked for before the stop does not start after it.
        if (stops != soundStops_) {
            ReturnToPool(source);
            co_return;
        }
        // Checked after the waits, because two requests for one name can load side by side; the
        // one that resumes second finds the first one's entry. Nothing suspends between this check
        // and the Add below, so they cannot both pass.
        if (loopingSoundNameToSources.ContainsKey(name)) {
            logService->Warning("You already played  looping - " + name + "!!!!, do you want to play it again?");
            ReturnToPool(source);
            co_return;
        }
        source->SetClip(clip);
        if (auto* manager = Manager()) manager->PlayLoopingSound(*source, volumeScale, fadeSeconds);
        loopingSoundNameToSources.Add(name, source);
        co_return;
    }

    if (auto* manager = Manager()) manager->PlayOneShot(*source, clip);
    // Game time: a stopped game keeps its one-shot sources out.
    co_await engine::Delay(std::chrono::duration<double>(clip->Length()), engine::DelayType::DeltaTime);
    if (life.IsCancellationRequested()) co_return;
    // Reached after StopAllSound as well, which silences one-shots but leaves their sources for
    // the waiting task to return.
    ReturnToPool(source);
}

void AudioService::StopAllSound() {
    // Raised even when nothing plays, so that loops still loading are called off too.
    ++soundStops_;
    if (auto* manager = Manager()) {
        manager->StopAllLoopingSounds();
        manager->StopAllOneShotSounds();
    }
    // The map is emptied before the sources go back, so their names are free to be played again.
    const auto looping = std::exchange(loopingSoundNameToSources, {});
    for (const auto& [name, source] : looping) ReturnToPool(source);
}

void AudioService::PlayPlayList(const std::string& musicName, bool, float volumeScale, float fadeSeconds,
                                bool persist) {
    // Silence at once: the old music stops before the new clip has loaded.
    StopPlayList();
    // Must follow StopPlayList, which raises musicRequest_; the task then takes the new number as
    // its own. If the stop makes it 5, this task holds 5, and the next play or stop makes it 6 and
    // overrules it.
    PlayPlayListTask(musicName, volumeScale, fadeSeconds, persist).Forget();
}

engine::Task<void> AudioService::PlayPlayListTask(std::string musicName, float volumeScale, float fadeSeconds,
                                                  bool persist) {
    const engine::CancellationToken life = lifespan.Token();
    const std::uint64_t request = musicRequest_;
    const std::shared_ptr<engine::AudioClip> clip = co_await LoadClip(musicName);
    // A newer request or a stop came while it loaded: that one decides what plays.
    if (life.IsCancellationRequested() || !clip || request != musicRequest_) co_return;
    const engine::Ref<engine::AudioSource> source = co_await GetAudioSource(musicName);
    if (life.IsCancellationRequested() || !source) co_return;
    // Checked again because spawning suspends too. The source is already borrowed at this point,
    // so it has to go back to the pool.
    if (request != musicRequest_) {
        ReturnToPool(source);
        co_return;
    }
    // Kept so that StopPlayList can find the source. Nothing suspends after the check above, so no
    // other request can slip in between.
    musicAudioSource = source;
    source->SetClip(clip);
    if (auto* manager = Manager()) manager->PlayLoopingMusic(*source, volumeScale, fadeSeconds, persist);
}

// Safe to call with no music playing: raising the counter still calls off music that is loading. A
// source destroyed in the meantime gives null here and is simply forgotten.
void AudioService::StopPlayList() {
    ++musicRequest_;
    if (engine::AudioSource* source = musicAudioSource.TryGet()) {
        if (auto* manager = Manager()) manager->StopLoopingMusic(*source);
        // Drops the clip, so that the pooled source does not keep it in use.
        source->SetClip(nullptr);
        ReturnToPool(musicAudioSource);
    }
    // Cleared last, because ReturnToPool receives this member by reference.
    musicAudioSource = nullptr;
}

// The manager pauses first, then the listener; ResumeEverything goes the opposite way. The
// listener is touched only while an audio system exists.
void AudioService::PauseEverything() {
    if (auto* manager = Manager()) manager->PauseAll();
    if (engine::AudioSystem::Current() != nullptr) engine::AudioListener::SetPause(true);
}

void AudioService::ResumeEverything() {
    if (engine::AudioSystem::Current() != nullptr) engine::AudioListener::SetPause(false);
    if (auto* manager = Manager()) manager->ResumeAll();
}

void AudioService::SetSoundValue(float value) {
    if (auto* manager = Manager()) manager->SetGlobalSoundVolume(value);
}

void AudioService::SetMusicValue(float value) {
    if (auto* manager = Manager()) manager->SetGlobalMusicVolume(value);
}

// Gives null instead of throwing when the load fails, so callers need just one check. After
// Dispose a failure is not logged, because the log service is a member and may be gone.
engine::Task<std::shared_ptr<engine::AudioClip>> AudioService::LoadClip(std::string name) {
    const engine::CancellationToken life = lifespan.Token();
    const auto handle = gameAssets->LoadAssetAsync<engine::AudioClip>(name, true, std::string());
    // The asset loader has logged why it cannot serve the key.
    if (!handle.IsValid()) co_return nullptr;
    std::string failure;
    try {
        co_return co_await handle.Task();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (!life.IsCancellationRequested()) logService->Warning("The sound " + name + " cannot be loaded: " + failure);
    co_return nullptr;
}

// Borrows a pooled object and returns its audio source, or null with a warning. Spawning can fail
// in two ways: by an exception, whose text is kept for the warning, or by an object that no longer
// exists when the task resumes.
engine::Task<engine::Ref<engine::AudioSource>> AudioService::GetAudioSource(std::string forSound) {
    const engine::CancellationToken life = lifespan.Token();
    engine::Ref<engine::SceneObject> object;
    std::string failure;
    try {
        object = co_await objectPoolManager->Spawn(AudioSourceKey);
    } catch (const std::exception& e) {
        failure = e.what();
    }
    if (life.IsCancellationRequested()) co_return nullptr;
    engine::SceneObject* spawned = object.TryGet();
    if (spawned == nullptr) {
        logService->Warning("No sound source for " + forSound + ": " + (failure.empty() ? "it is gone" : failure));
        co_return nullptr;
    }
    auto* source = spawned->GetComponent<engine::AudioSource>();
    if (source == nullptr) {
        logService->Warning("No sound source for " + forSound + ": the template " + AudioSourceKey +
                            " has no AudioSource");
        // The object is of no use here but still belongs to the pool, so it goes back before
        // giving up.
        objectPoolManager->Recycle(spawned);
        co_return nullptr;
    }
    // A pooled source may still carry the clip and volume of its last use.
    source->SetClip(nullptr);
    source->SetVolume(1.0f);
    co_return engine::Ref<engine::AudioSource>(source);
}

// Accepts a source that has been destroyed, for example along with its scene, and does nothing
// then. Engine exceptions from the pool are logged and go no further, so one bad source does not
// stop StopAllSound from returning the rest.
void AudioService::ReturnToPool(const engine::Ref<engine::AudioSource>& source) {
    engine::AudioSource* alive = source.TryGet();
    if (alive == nullptr) return;
    try {
        objectPoolManager->Recycle(alive->GetSceneObject());
    } catch (const engine::Exception& e) {
        // Someone else put it back already; nothing is held.
        logService->Exception(e);
    }
}

// Under its interfaces for the composition root.
ENGINE_REGISTER_TYPE(AudioService, "Corvale.") {
    module.Class<AudioService>(names).Interface<IAudioService, IInitializable, engine::di::IDisposable>();
    engine::di::Injectable<AudioService>();
}

} // namespace foundation
