/*
 * Drives the audio system by hand: sources start voices, stepped frames advance them, and the
 * tests read the voice list, the event log or a recording output. Clips are only stated lengths,
 * and the step is given wherever timing matters, so positions and fades can be worked out on
 * paper. The later tests add the sound manager, which puts global volumes, fades and persistence
 * on top of the same sources and voices.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/IAudioOutput.h"
#include "engine/audio/SoundManager.h"
#include "engine/core/Exceptions.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "testkit/TestRuntime.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace engine {
namespace {

class AudioSystemTests : public ::testing::Test {
protected:
    // The scene is empty; it exists only so that a test can load it and see which music survives.
    AudioSystemTests() { scenes.RegisterScene("Next", [](Scene&) {}); }

    AudioSource* MakeSource(const std::string& name) {
        return SceneObject::Create(name)->AddComponent<AudioSource>();
    }
    static std::shared_ptr<AudioClip> Clip(const std::string& name, float length) {
        return std::make_shared<AudioClip>(name, length, 1, 44100);
    }
    // Turns the event log into short lines, so that a test can compare kinds, clips, sources and
    // their order in one go.
    std::vector<std::string> LogLines() const {
        std::vector<std::string> lines;
        for (const auto& event : audio.Log()) {
            const char* kind = event.kind == AudioEventKind::Started ? "start"
                               : event.kind == AudioEventKind::Ended ? "end"
                                                                     : "stop";
            lines.push_back(std::string(kind) + " " + event.clip + " on " + event.source);
        }
        return lines;
    }

    // The order matters: scenes and audio are built from the runtime and are destroyed before it.
    testkit::TestRuntime rt;
    SceneManager scenes{rt.GetRuntime()};
    AudioSystem audio{rt.GetRuntime()};
};

TEST_F(AudioSystemTests, AVoiceFollowsUnscaledTimeTimesPitchAndEndsWithItsClip) {
    AudioSource* source = MakeSource("Speaker");
    source->SetClip(Clip("beep", 0.5f));
    source->SetPitch(2.0f);
    // With game time stopped, a voice that used scaled time would never move.
    rt.SetTimeScale(0.0f);
    source->Play();
    ASSERT_EQ(audio.Voices().size(), 1u);
    EXPECT_TRUE(source->IsPlaying());

    rt.Step(0.1f);
    // One step of 0.1 seconds at pitch 2 advances the clip by 0.2.
    EXPECT_FLOAT_EQ(source->Time(), 0.2f);
    rt.Step(0.1f);
    EXPECT_FLOAT_EQ(audio.Voices()[0].played, 0.4f);
    rt.Step(0.1f);
    // Game time stood still; the sound did not.
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(audio.Voices().empty());
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"start beep on Speaker", "end beep on Speaker"}));
    // The third step would reach 0.6, past the end of a 0.5 second clip, so the logged position is
    // held to the clip's length.
    EXPECT_FLOAT_EQ(audio.Log().back().played, 0.5f);
}

TEST_F(AudioSystemTests, TheListenersPauseHoldsEveryVoiceAndItsVolumeScalesWhatIsHeard) {
    AudioSource* source = MakeSource("Speaker");
    source->SetClip(Clip("hum", 1.0f));
    source->SetLoop(true);
    source->SetVolume(0.5f);
    source->Play();
    source->PlayOneShot(Clip("tick", 0.05f), 0.5f);
    AudioListener::SetVolume(0.8f);
    // Source volume times listener volume, 0.5 * 0.8 = 0.4. The one-shot also has its own scale of
    // 0.5, which gives 0.2.
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(audio.Voices()[0]), 0.4f);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(audio.Voices()[1]), 0.2f);

    AudioListener::SetPause(true);
    // A full second passes, far longer than the 0.05 second one-shot, so it can only still be
    // there if the pause held it.
    rt.StepFrames(10, 0.1f);
    EXPECT_EQ(audio.Voices().size(), 2u);
    EXPECT_FLOAT_EQ(source->Time(), 0.0f);

    AudioListener::SetPause(false);
    rt.StepFrames(12, 0.1f);
    // The loop came round; the one-shot is over.
    ASSERT_EQ(audio.Voices().size(), 1u);
    // Twelve steps make 1.2 seconds, and a loop of 1 second wraps to 0.2. The tolerance covers the
    // rounding of repeated additions.
    EXPECT_NEAR(source->Time(), 0.2f, 1e-4f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(audio.Voices()[0]), 0.0f);
}

TEST_F(AudioSystemTests, DisablingOrDestroyingTheSourceStopsWhatItPlays) {
    AudioSource* first = MakeSource("First");
    first->SetClip(Clip("a", 5.0f));
    first->Play();
    first->PlayOneShot(Clip("b", 5.0f));
    // Deactivating takes effect at once, without a frame, and reaches the one-shot as well as the
    // source's own clip.
    first->GetSceneObject()->SetActive(false);
    EXPECT_TRUE(audio.Voices().empty());

    AudioSource* second = MakeSource("Second");
    second->SetClip(Clip("c", 5.0f));
    second->Play();
    Object::Destroy(second->GetSceneObject());
    // Destroying, unlike deactivating, is given a frame before the voice is expected to be gone.
    rt.Step();
    EXPECT_TRUE(audio.Voices().empty());
    EXPECT_EQ(LogLines(), (std::vector<std::string>{"start a on First", "start b on First", "stop a on First",
                                                    "stop b on First", "start c on Second", "stop c on Second"}));
}

TEST_F(AudioSystemTests, PlayOnAwakePlaysTheClipWhenEnabled) {
    SceneObject* object = SceneObject::Create("Quiet");
    // Inactive while it is set up, so the source is not enabled before it has a clip to play.
    // Play-on-awake is never switched on here, so it must be on by default.
    object->SetActive(false);
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(Clip("a", 1.0f));
    object->SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
}

// Writes down calls in order as text. Pitch is left out, so these tests say nothing about what an
// output is told of it.
struct RecordingOutput : IAudioOutput {
    std::vector<std::string> calls;
    void Start(std::uint64_t voice, const AudioClip& clip, float, bool loop) override {
        calls.push_back("start " + std::to_string(voice) + " " + clip.Name() + (loop ? " loop" : ""));
    }
    void Update(std::uint64_t voice, float volume, float, bool paused) override {
        calls.push_back("update " + std::to_string(voice) + " " + std::to_string(volume) + (paused ? " paused" : ""));
    }
    void Stop(std::uint64_t voice) override { calls.push_back("stop " + std::to_string(voice)); }
};

TEST_F(AudioSystemTests, AnOutputHearsStartsChangesAndStops) {
    auto output = std::make_shared<RecordingOutput>();
    audio.SetOutput(output);
    AudioSource* source = MakeSource("Speaker");
    source->SetClip(Clip("a", 1.0f));
    source->SetLoop(true);
    source->Play();
    rt.Step(0.1f);
    // Setting the volume and pausing send nothing by themselves; the next frame reports both in a
    // single update.
    source->SetVolume(0.5f);
    source->Pause();
    rt.Step(0.1f);
    // A stop reaches the output without waiting for a frame, so it is already the last entry
    // below.
    source->Stop();
    EXPECT_EQ(output->calls, (std::vector<std::string>{"start 1 a loop", "update 1 1.000000",
                                                       "update 1 0.500000 paused", "stop 1"}));
}

TEST(AudioListenerTests, WithoutAnAudioSystemTheListenerIsUnpausedAndCannotBeSet) {
    testkit::TestRuntime rt;
    EXPECT_FALSE(AudioListener::Pause());
    EXPECT_FLOAT_EQ(AudioListener::Volume(), 1.0f);
    // Reading falls back to defaults when no system exists, but setting throws, since there is
    // nowhere to keep the value.
    EXPECT_THROW(AudioListener::SetPause(true), InvalidOperationException);
    {
        AudioSystem audio(rt.GetRuntime());
        AudioListener::SetPause(true);
        EXPECT_TRUE(AudioListener::Pause());
    }
    EXPECT_EQ(AudioSystem::Current(), nullptr);
    // The pause belonged to the system that is now gone, so the listener reads its default again.
    EXPECT_FALSE(AudioListener::Pause());
}

// --- the sound manager -------------------------------------------------------------------------

class SoundManagerTests : public AudioSystemTests {
protected:
    // Bound to the base fixture's audio system, which is already constructed when this member is
    // initialised.
    SoundManager& sounds = audio.Sounds();
    // Finds the volume of a source's main voice and passes over its one-shots. The result -1 means
    // no such voice, a value no real volume can be confused with.
    float Heard(const AudioSource* source) const {
        for (const auto& voice : audio.Voices()) {
            if (!voice.oneShot && voice.source.TryGet() == source) return audio.EffectiveVolume(voice);
        }
        return -1.0f;
    }
};

TEST_F(SoundManagerTests, ALoopFadesInOnUnscaledTimeAtTheGlobalVolumeTimesItsScale) {
    AudioSource* loop = MakeSource("Loop");
    loop->SetClip(Clip("rain", 3.0f));
    sounds.SetGlobalSoundVolume(0.5f);
    rt.SetTimeScale(0.0f);
    sounds.PlayLoopingSound(*loop, 0.8f, 1.0f);
    // The voice exists as soon as the fade starts, but at volume 0.
    EXPECT_FLOAT_EQ(Heard(loop), 0.0f);
    rt.StepFrames(5, 0.1f);
    // Half of the one-second fade has passed: global 0.5, scale 0.8 and fade 0.5 multiply to 0.2.
    EXPECT_NEAR(Heard(loop), 0.5f * 0.8f * 0.5f, 1e-5f);
    // A paused loop's fade waits.
    sounds.PauseAll();
    rt.StepFrames(5, 0.1f);
    EXPECT_NEAR(Heard(loop), 0.2f, 1e-5f);
    EXPECT_FALSE(loop->IsPlaying());
    sounds.ResumeAll();
    // Ten steps are twice what the fade still needs, so the result also shows that it stops at 0.5
    // * 0.8 = 0.4 and does not overshoot.
    rt.StepFrames(10, 0.1f);
    EXPECT_NEAR(Heard(loop), 0.4f, 1e-5f);
    // A volume change reaches it at once.
    sounds.SetGlobalSoundVolume(1.0f);
    EXPECT_NEAR(Heard(loop), 0.8f, 1e-5f);
}

TEST_F(SoundManagerTests, TheGlobalVolumesReachWhatPlaysAndTheStopsKeepToTheirKind) {
    AudioSource* loop = MakeSource("Loop");
    loop->SetClip(Clip("rain", 3.0f));
    AudioSource* music = MakeSource("Music");
    music->SetClip(Clip("theme", 30.0f));
    AudioSource* shot = MakeSource("Shot");
    // A fade time of 0 starts at full volume, so the values below need no stepping.
    sounds.PlayLoopingSound(*loop, 1.0f, 0.0f);
    sounds.PlayLoopingMusic(*music, 0.5f, 0.0f, true);
    sounds.PlayOneShot(*shot, Clip("click", 2.0f));

    sounds.SetGlobalMusicVolume(0.4f);
    sounds.SetGlobalSoundVolume(0.3f);
    // Music follows only the music volume, 0.4 * 0.5. The loop and the one-shot follow the sound
    // volume instead.
    EXPECT_FLOAT_EQ(Heard(music), 0.2f);
    EXPECT_FLOAT_EQ(Heard(loop), 0.3f);
    // Heard ignores one-shots, so the click is read by its place as the third voice started.
    EXPECT_FLOAT_EQ(audio.EffectiveVolume(audio.Voices()[2]), 0.3f);

    sounds.StopAllLoopingSounds();
    EXPECT_FALSE(loop->IsPlaying());
    // A source counts as playing while only a one-shot of its own is running.
    EXPECT_TRUE(shot->IsPlaying());
    sounds.StopAllOneShotSounds();
    EXPECT_FALSE(shot->IsPlaying());
    EXPECT_TRUE(music->IsPlaying());
    sounds.StopLoopingMusic(*music);
    EXPECT_TRUE(audio.Voices().empty());
}

TEST_F(SoundManagerTests, MusicWithoutPersistStopsAtASceneLoad) {
    AudioSource* kept = MakeSource("Kept");
    kept->SetClip(Clip("theme", 30.0f));
    // Both objects survive the scene change, so neither stops merely by being destroyed. The
    // persist argument is the only difference that can decide the outcome.
    Object::DontDestroyOnLoad(kept->GetSceneObject());
    AudioSource* dropped = MakeSource("Dropped");
    dropped->SetClip(Clip("jingle", 30.0f));
    Object::DontDestroyOnLoad(dropped->GetSceneObject());
    sounds.PlayLoopingMusic(*kept, 1.0f, 0.0f, true);
    sounds.PlayLoopingMusic(*dropped, 1.0f, 0.0f, false);

    scenes.LoadScene("Next");
    EXPECT_TRUE(kept->IsPlaying());
    EXPECT_FALSE(dropped->IsPlaying());
}

} // namespace
} // namespace engine
