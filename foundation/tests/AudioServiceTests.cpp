/*
 * Drives the audio service through a real project scope and checks the effects on the simulated
 * audio system: which voices sound, how many pooled sources are out, and what reaches the log.
 * Clip loads are asynchronous, so a test requests a sound, runs frames until a condition holds,
 * and only then looks at voices and the pool. The fixture owns the settings object it registers,
 * which lets a test change a volume and watch it arrive at the sound manager. The scope has to be
 * disposed while the runtime behind it still exists.
 */
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SoundManager.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/EngineTypes.h"
#include "foundation/assets/IGameAssets.h"
#include "foundation/audio/AudioService.h"
#include "foundation/audio/IAudioService.h"
#include "foundation/audio/SoundSetting.h"
#include "foundation/di/UserDataLoadedSignal.h"
#include "foundation/pool/ObjectPool.h"
#include "foundation/signals/SignalBus.h"
#include "testkit/ProjectScopeFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace foundation {
namespace {

// Without GAME_SOURCE_DIR the path is relative to the working directory, so the tests then have to
// run from the source root.
std::filesystem::path Fixtures() {
    const char* source = std::getenv("GAME_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "foundation/tests/fixtures/audio";
}

// Compared as literal text, so the double space counts; the x in it is the key of the looped clip.
constexpr const char* kLoopWarning = "You already played  looping - x!!!!, do you want to play it again?";

// The real composition root over the process's asset store, pointed at the fixtures: pooled
// sources from the "AudioSource" template, clips from clip documents, and the player's settings.
class AudioServiceTests : public testkit::ProjectScopeFixture {
protected:
    // The default store is shared by the process, so its root is set before the scope is built.
    // soundSetting has its initializer and therefore already exists when the callback registers
    // it.
    AudioServiceTests() {
        engine::AssetStore::Default()->SetRoot(Fixtures());
        scope = BuildProject([this](engine::di::ContainerBuilder& builder) {
            builder.RegisterInstance(soundSetting).AsSelf();
        });
        // The cast yields null if the container holds another implementation of the interface; the
        // first test asserts on that.
        service = std::dynamic_pointer_cast<AudioService>(scope->Resolve<IAudioService>());
        bus = scope->Resolve<SignalBus>();
    }
    // The destructor body runs before the members are destroyed, so services are disposed while
    // audio, scenes and the runtime are still there. One test disposes the scope itself, so this
    // may be the second call.
    ~AudioServiceTests() override { scope->Dispose(); }

    // Looked up by scene path on each call, never cached. A null result means no such pool object
    // exists, which Out() reports as 0.
    ObjectPool* Pool() const {
        engine::SceneObject* object = scenes.Find("ObjectPoolManager/[Pool] AudioSource");
        return object != nullptr ? object->GetComponent<ObjectPool>() : nullptr;
    }
    // Sources handed out by the pool and not back yet.
    std::size_t Out() const { return Pool() != nullptr ? Pool()->SpawnedObjects().size() : 0; }
    // Lists every voice the system holds, in its order. A paused voice stays in that list and is
    // named too.
    std::vector<std::string> Playing() const {
        std::vector<std::string> clips;
        for (const auto& voice : audio.Voices()) clips.push_back(voice.clip->Name());
        return clips;
    }
    // Loads finish on the worker pool: frames run until the condition holds (or fail the test).
    bool Settle(const std::function<bool()>& done) { return runtime.RunUntil(done, 600); }
    // Until the clip's shared load is done, and a few frames for what awaits it.
    void WaitForClip(const std::string& key) {
        // Asking for the same key lets the test observe a load the service has started. A failed
        // ASSERT_TRUE leaves only this helper, not the calling test.
        const auto handle = scope->Resolve<IGameAssets>()->LoadAssetAsync<engine::AudioClip>(key);
        ASSERT_TRUE(Settle([&] { return handle.IsDone(); })) << key;
        runtime.StepFrames(5);
    }

    engine::SceneManager scenes{runtime.GetRuntime()};
    engine::AudioSystem audio{runtime.GetRuntime()};
    std::shared_ptr<SoundSetting> soundSetting = std::make_shared<SoundSetting>();
    std::shared_ptr<engine::di::LifetimeScope> scope;
    std::shared_ptr<AudioService> service;
    std::shared_ptr<SignalBus> bus;
};

TEST_F(AudioServiceTests, TheCompositionRootMakesTheServiceTheInstance) {
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(AudioService::Instance(), service.get());
    EXPECT_STREQ(AudioService::AudioSourceKey, "AudioSource");
}

TEST_F(AudioServiceTests, AOneShotSourceReturnsAfterTheClipLengthInScaledTimeOnly) {
    service->PlaySound("beep", false, 1.0f, 1.0f, false);
    ASSERT_TRUE(Settle([&] { return !audio.Voices().empty(); }));
    EXPECT_EQ(Out(), 1u);

    // With game time frozen, two real seconds outlast the clip but must not advance the wait that
    // returns its source.
    runtime.SetTimeScale(0.0f);
    runtime.RunFor(2.0f);
    // The sound itself ran out on the unscaled clock; its source waits for game time.
    EXPECT_TRUE(audio.Voices().empty());
    EXPECT_EQ(Out(), 1u);

    runtime.SetTimeScale(1.0f);
    // The source is still out after 0.4 s of game time and back by 0.55 s, which brackets the end
    // of the wait.
    runtime.RunFor(0.4f);
    EXPECT_EQ(Out(), 1u);
    runtime.RunFor(0.15f);
    EXPECT_EQ(Out(), 0u);
    // The returned source is kept for reuse, not destroyed.
    EXPECT_EQ(Pool()->PooledObjects().size(), 1u);
}

TEST_F(AudioServiceTests, OfTwoQuickPlaylistRequestsOnlyTheLastPlaysAndNoSourceLeaks) {
    service->PlayPlayList("music_a", false, 1.0f, 0.0f, false);
    service->PlayPlayList("music_b", false, 1.0f, 0.0f, false);
    ASSERT_TRUE(Settle([&] { return !audio.Voices().empty(); }));
    // The older load may finish after the newer one. Waiting for it gives a wrongly started
    // music_a the chance to show up before the checks.
    WaitForClip("music_a");
    EXPECT_EQ(Playing(), std::vector<std::string>{"music_b"});
    EXPECT_EQ(Out(), 1u);
    ASSERT_NE(service->MusicAudioSource().TryGet(), nullptr);
    EXPECT_EQ(service->MusicAudioSource()->Clip()->Name(), "music_b");

    // A stop before the load finishes wins too.
    service->PlayPlayList("music_a", false, 1.0f, 0.0f, false);
    service->StopPlayList();
    WaitForClip("music_a");
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(Out(), 0u);
}

TEST_F(AudioServiceTests, PlayPlayListSilencesTheOldMusicBeforeTheNewClipHasLoaded) {
    service->PlayPlayList("music_a", false, 1.0f, 0.0f, false);
    ASSERT_TRUE(Settle([&] { return !audio.Voices().empty(); }));
    service->PlayPlayList("music_b", false, 1.0f, 0.0f, false);
    // No frame has run since the second request, so the old voice and its source must be released
    // inside the call itself.
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(Out(), 0u);
    ASSERT_TRUE(Settle([&] { return !audio.Voices().empty(); }));
    EXPECT_EQ(Playing(), std::vector<std::string>{"music_b"});
}

TEST_F(AudioServiceTests, TheSameLoopTwiceWarnsOnceAndKeepsOneLoopAndOneSource) {
    service->PlaySound("x", true, 1.0f, 0.0f, false);
    service->PlaySound("x", true, 1.0f, 0.0f, false);
    // Waits for the warning and not for the first voice, since a voice could appear before the
    // second request has been decided.
    ASSERT_TRUE(Settle([&] { return runtime.Log().Contains(kLoopWarning); }));
    runtime.StepFrames(5);
    EXPECT_EQ(runtime.Log().Count(kLoopWarning), 1u);
    EXPECT_EQ(Playing(), std::vector<std::string>{"x"});
    EXPECT_EQ(Out(), 1u);
    // It loops on past its length.
    runtime.RunFor(3.0f);
    EXPECT_EQ(Playing(), std::vector<std::string>{"x"});
}

TEST_F(AudioServiceTests, AfterStopAllSoundTheLoopPlaysAgainAndALoopStoppedWhileLoadingNeverStarts) {
    service->PlaySound("x", true, 1.0f, 0.0f, false);
    service->PlaySound("beep", false, 1.0f, 1.0f, false);
    ASSERT_TRUE(Settle([&] { return audio.Voices().size() == 2; }));
    service->StopAllSound();
    EXPECT_TRUE(Playing().empty());
    // The loop's source is back at once; the one-shot's when its wait ends.
    EXPECT_EQ(Out(), 1u);
    // Long enough for the one-shot's wait to end, so its source joins the loop's in the pool.
    runtime.RunFor(0.6f);
    EXPECT_EQ(Out(), 0u);

    service->PlaySound("x", true, 1.0f, 0.0f, false);
    ASSERT_TRUE(Settle([&] { return !audio.Voices().empty(); }));
    EXPECT_EQ(Playing(), std::vector<std::string>{"x"});
    // No warning means that stopping also forgot the loop; a leftover entry would make the second
    // request look like a duplicate.
    EXPECT_FALSE(runtime.Log().Contains(kLoopWarning));

    service->StopAllSound();
    service->PlaySound("rain", true, 1.0f, 0.0f, false);
    // Stopped with no frame in between, so the load of rain completes for a request that is
    // already cancelled.
    service->StopAllSound();
    WaitForClip("rain");
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(Out(), 0u);
    EXPECT_TRUE(service->LoopingSounds().IsEmpty());
}

TEST_F(AudioServiceTests, VolumesFollowTheSettingsOnlyOnceThePlayerDataIsLoaded) {
    engine::SoundManager& sounds = audio.Sounds();
    soundSetting->MusicValue.SetValue(0.3f);
    soundSetting->SoundValue.SetValue(0.6f);
    // Both settings have changed, yet the manager keeps full volume until the signal is fired.
    EXPECT_FLOAT_EQ(sounds.GlobalMusicVolume(), 1.0f);
    EXPECT_FLOAT_EQ(sounds.GlobalSoundVolume(), 1.0f);

    bus->Fire<UserDataLoadedSignal>();
    EXPECT_FLOAT_EQ(sounds.GlobalMusicVolume(), 0.3f);
    EXPECT_FLOAT_EQ(sounds.GlobalSoundVolume(), 0.6f);

    service->PlayPlayList("music_a", false, 0.5f, 0.0f, false);
    ASSERT_TRUE(Settle([&] { return !audio.Voices().empty(); }));
    // Clip volume times music setting: 0.5 * 0.3 = 0.15. Raising the setting to 0.8 gives 0.5 *
    // 0.8 = 0.4 on the voice already playing.
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(audio.Voices()[0]), 0.15f);
    soundSetting->MusicValue.SetValue(0.8f);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(audio.Voices()[0]), 0.4f);
    soundSetting->SoundValue.SetValue(0.1f);
    EXPECT_FLOAT_EQ(sounds.GlobalSoundVolume(), 0.1f);

    // Disposed with the scope: the settings no longer reach the manager.
    scope->Dispose();
    soundSetting->SoundValue.SetValue(0.9f);
    EXPECT_FLOAT_EQ(sounds.GlobalSoundVolume(), 0.1f);
}

TEST_F(AudioServiceTests, PauseEverythingHoldsWhatPlaysUntilResumeEverything) {
    service->PlaySound("x", true, 1.0f, 0.0f, false);
    ASSERT_TRUE(Settle([&] { return !audio.Voices().empty(); }));
    // Gets the loop under way first, so the position compared below is not simply the start of the
    // clip.
    runtime.RunFor(0.5f);
    service->PauseEverything();
    EXPECT_TRUE(engine::AudioListener::Pause());
    const float at = audio.Voices()[0].played;
    EXPECT_TRUE(audio.Voices()[0].paused);
    runtime.RunFor(1.0f);
    EXPECT_FLOAT_EQ(audio.Voices()[0].played, at);

    service->ResumeEverything();
    EXPECT_FALSE(engine::AudioListener::Pause());
    EXPECT_FALSE(audio.Voices()[0].paused);
    runtime.Step(0.1f);
    // Exactly one step of 0.1 s is added: playback resumes where it was held, without catching up
    // the paused second.
    EXPECT_FLOAT_EQ(audio.Voices()[0].played, at + 0.1f);
}

TEST_F(AudioServiceTests, ASoundThatCannotBeLoadedEndsQuietlyWithoutASource) {
    service->PlaySound("missing", false, 1.0f, 1.0f, false);
    service->PlaySound("../outside", true, 1.0f, 1.0f, false);
    service->PlayPlayList("missing_music", false, 1.0f, 1.0f, false);
    // Waits for the message of the last request; the extra frames let the two earlier ones finish
    // as well.
    ASSERT_TRUE(Settle([&] { return runtime.Log().Contains("The sound missing_music cannot be loaded"); }));
    runtime.StepFrames(5);
    EXPECT_TRUE(Playing().empty());
    EXPECT_EQ(Out(), 0u);
    EXPECT_EQ(service->MusicAudioSource().TryGet(), nullptr);
    EXPECT_TRUE(runtime.Log().Contains("The sound missing cannot be loaded"));
}

} // namespace
} // namespace foundation
