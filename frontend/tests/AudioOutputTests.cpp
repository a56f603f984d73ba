/*
 * Checks what reaches the sound device, sample by sample. The fixture joins the engine's audio
 * system to an SDL output, and each test plays a clip of constant level through one source, steps
 * the runtime, then pulls frames with Mix and counts how many sit at the expected level. Since a
 * flat clip has a single sample value, the level heard is that value times the volume, and the
 * count gives the length played. Changes to volume or pause are followed by a Step before the next
 * Mix.
 */
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"
#include "frontend/audio/SdlAudioOutput.h"
#include "testkit/GlobalsGuard.h"
#include "testkit/SceneTestSupport.h"
#include "testkit/TempDirectory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace frontend {
namespace {

// A mono 16-bit WAV of `frames` samples, every one at `level`.
std::vector<std::byte> FlatWav(int frequency, int frames, std::int16_t level) {
    // Builds a 44-byte header and then the samples. At 44100 Hz, 4410 frames make 8820 data bytes,
    // so the RIFF size field holds 8856: the whole file less its first eight bytes.
    std::vector<std::byte> out;
    // WAV numbers are little-endian, so the low byte goes first whatever the machine's own order.
    const auto u16 = [&](std::uint32_t v) {
        out.push_back(static_cast<std::byte>(v & 0xFF));
        out.push_back(static_cast<std::byte>((v >> 8) & 0xFF));
    };
    const auto u32 = [&](std::uint32_t v) {
        u16(v & 0xFFFF);
        u16(v >> 16);
    };
    const auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(t[i]));
    };
    const auto data = static_cast<std::uint32_t>(frames * 2);
    tag("RIFF");
    u32(36 + data);
    tag("WAVE");
    tag("fmt ");
    u32(16);
    u16(1);
    u16(1);
    u32(static_cast<std::uint32_t>(frequency));
    u32(static_cast<std::uint32_t>(frequency * 2));
    u16(2);
    u16(16);
    tag("data");
    u32(data);
    // The cast keeps the bit pattern of a negative level: -8192 becomes 0xE000, written as 00 E0.
    for (int i = 0; i < frames; ++i) u16(static_cast<std::uint16_t>(level));
    return out;
}

// The engine's audio system heard through an SDL device of the dummy driver, which opens without
// a sound card. The device is not started, so the test mixes every frame itself.
class AudioOutputTests : public ::testing::Test {
protected:
    void SetUp() override {
        // Must be set before Open, as SDL chooses its driver when the audio subsystem starts.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        output_ = SdlAudioOutput::Open(false);
        ASSERT_NE(output_, nullptr) << SDL_GetError();
        audio_.SetOutput(output_);
        // A tenth of a second at the device's own rate, at half scale.
        clip_ = engine::AudioClip::FromWav("flat", FlatWav(output_->Frequency(), output_->Frequency() / 10, 16384));
        source_ = engine::SceneObject::Create("Speaker")->AddComponent<engine::AudioSource>();
        source_->SetClip(clip_);
        source_->SetVolume(0.5f);
    }

    void TearDown() override {
        // The output is detached and released before the subsystem quits, because audio_ is a
        // fixture member and outlives this call.
        audio_.SetOutput(nullptr);
        output_.reset();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::vector<float> Mix(int frames) {
        // Prefilled with a value no test expects, so samples that Mix leaves unwritten cannot pass
        // for silence or sound.
        std::vector<float> out(static_cast<std::size_t>(frames * output_->Channels()), -9.0f);
        output_->Mix(out.data(), frames);
        return out;
    }

    // Frames of `mixed` (all channels) at `level`, from the start, before the first that is not.
    int FramesAt(const std::vector<float>& mixed, float level) const {
        const int channels = output_->Channels();
        for (std::size_t i = 0; i < mixed.size(); ++i) {
            // The division drops a partial frame: in stereo, a first mismatch at index 7 is the
            // second channel of frame 3, and three whole frames are counted.
            if (std::abs(mixed[i] - level) > 1e-4f) return static_cast<int>(i) / channels;
        }
        return static_cast<int>(mixed.size()) / channels;
    }

    testkit::GlobalsGuard globals_;
    testkit::SceneFixture fixture_;
    // Built from fixture_, so it has to be declared after it.
    engine::AudioSystem audio_{fixture_.rt.GetRuntime()};
    std::shared_ptr<SdlAudioOutput> output_;
    std::shared_ptr<engine::AudioClip> clip_;
    engine::AudioSource* source_ = nullptr;
};

// The clip is made at the device's rate, so at normal pitch one clip frame fills one output frame.
// Half scale times half volume is 0.25; the 500 frames mixed past the end must be zero and the
// voice gone.
TEST_F(AudioOutputTests, AClipPlaysItsLengthAtItsVolumeAndThenFallsSilent) {
    const int length = output_->Frequency() / 10;
    source_->Play();
    fixture_.rt.Step();
    const std::vector<float> mixed = Mix(length + 500);
    EXPECT_EQ(FramesAt(mixed, 0.25f), length) << "half-scale samples at half volume";
    const std::vector<float> tail(mixed.begin() + length * output_->Channels(), mixed.end());
    EXPECT_EQ(FramesAt(tail, 0.0f), 500);
    EXPECT_EQ(output_->ActiveVoices(), 0);
}

// At 48000 Hz the clip has 4800 frames and double pitch reads 9600 of them in 4800 output frames,
// so a gap at the loop's seam would show as a wrong level.
TEST_F(AudioOutputTests, ALoopAtDoublePitchWrapsPausesAndStops) {
    const int length = output_->Frequency() / 10;
    source_->SetLoop(true);
    source_->SetPitch(2.0f);
    source_->Play();
    fixture_.rt.Step();
    // Two passes of the clip in one length's frames, and still going.
    EXPECT_EQ(FramesAt(Mix(length), 0.25f), length);
    EXPECT_EQ(output_->ActiveVoices(), 1);

    audio_.SetListenerPaused(true);
    fixture_.rt.Step();
    EXPECT_EQ(FramesAt(Mix(200), 0.0f), 200) << "paused";
    audio_.SetListenerPaused(false);
    source_->SetVolume(1.0f);
    fixture_.rt.Step();
    EXPECT_EQ(FramesAt(Mix(200), 0.5f), 200) << "resumed at the new volume";

    source_->Stop();
    // No Step comes between Stop and this check: the voice has to end at once.
    EXPECT_EQ(output_->ActiveVoices(), 0);
    EXPECT_EQ(FramesAt(Mix(200), 0.0f), 200);
}

TEST_F(AudioOutputTests, AClipDocumentsWavLoadsThroughTheStoreAndIsHeard) {
    const int length = output_->Frequency() / 20;
    const std::vector<std::byte> wav = FlatWav(output_->Frequency(), length, -8192);
    testkit::TempDirectory content;
    // The size is passed explicitly because the WAV holds zero bytes, which would cut short a
    // plain C string.
    content.Write("Audio/Quiet.wav", std::string_view(reinterpret_cast<const char*>(wav.data()), wav.size()));
    content.Write("quiet.clip", R"({"wav": "Audio/Quiet.wav"})");
    content.Write("stray.clip", R"({"wav": "../Audio/Quiet.wav"})");
    engine::AssetStore store;
    store.SetRoot(content.Path());
    engine::AudioClip::InstallLoader(store, engine::ClipData::Samples);

    // A path that climbs out of the content folder must give no clip.
    EXPECT_EQ(store.LoadAssetAsync<engine::AudioClip>("stray").WaitForCompletion(), nullptr);
    const auto handle = store.LoadAssetAsync<engine::AudioClip>("quiet");
    const auto clip = handle.WaitForCompletion();
    ASSERT_NE(clip, nullptr) << handle.ErrorMessage();
    EXPECT_FLOAT_EQ(clip->Length(), 0.05f);
    source_->SetClip(clip);
    source_->SetVolume(0.8f);
    source_->Play();
    fixture_.rt.Step();
    const std::vector<float> mixed = Mix(length + 100);
    // -8192 is -0.25 of full scale, and 0.8 of that is -0.2; the negative level also shows that
    // the sign survives loading.
    EXPECT_EQ(FramesAt(mixed, -0.2f), length) << "quarter-scale samples at 0.8";
    EXPECT_EQ(FramesAt(std::vector<float>(mixed.begin() + length * output_->Channels(), mixed.end()), 0.0f), 100);
}

TEST_F(AudioOutputTests, AMutedVoiceKeepsItsPlaceAndEndsOnTime) {
    const int length = output_->Frequency() / 10;
    source_->Play();
    source_->SetVolume(0.0f);
    fixture_.rt.Step();
    EXPECT_EQ(FramesAt(Mix(length / 2), 0.0f), length / 2);
    EXPECT_EQ(output_->ActiveVoices(), 1);
    source_->SetVolume(1.0f);
    fixture_.rt.Step();
    // Only the second half is left to hear.
    const std::vector<float> mixed = Mix(length);
    // Written as a difference so that an odd length works too: 1103 frames leave 552 after 551
    // muted ones.
    EXPECT_EQ(FramesAt(mixed, 0.5f), length - length / 2);
    EXPECT_EQ(output_->ActiveVoices(), 0);
}

// This clip has a length but no sample data, so playing it must not take up a voice.
TEST_F(AudioOutputTests, AClipWithoutSamplesIsSilent) {
    source_->SetClip(std::make_shared<engine::AudioClip>("document", 1.0f, 1, 44100));
    source_->Play();
    fixture_.rt.Step();
    EXPECT_EQ(output_->ActiveVoices(), 0);
    EXPECT_EQ(FramesAt(Mix(100), 0.0f), 100);
}

} // namespace
} // namespace frontend
