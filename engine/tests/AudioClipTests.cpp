/*
 * Checks that a clip takes its length, channels, rate and optional samples from a WAV file or a
 * JSON document, and that malformed input ends in a FormatException. Fixture files go through the
 * asset store and the installed loader. The byte-level cases skip the store and hand FromWav what
 * the Wav builder assembles. Changing a builder field before calling Bytes() damages one part of
 * an otherwise consistent file.
 */
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Exceptions.h"
#include "testkit/TestRuntime.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace engine {
namespace {

// Without the environment variable the path is relative to the working directory, so the tests
// then have to be started from the source root.
std::filesystem::path Fixtures() {
    const char* source = std::getenv("GAME_SOURCE_DIR");
    return std::filesystem::path(source != nullptr ? source : ".") / "engine/tests/fixtures/audio";
}

class AudioClipLoadTests : public ::testing::Test {
protected:
    AudioClipLoadTests() {
        store_->SetRoot(Fixtures());
        // The loader has to be installed before the first AudioClip load. Tests that need samples
        // install it again with another setting.
        AudioClip::InstallLoader(*store_);
    }

    testkit::TestRuntime rt;
    std::shared_ptr<AssetStore> store_ = std::make_shared<AssetStore>();
};

TEST_F(AudioClipLoadTests, AWavGivesItsLengthFromTheHeaderAndADocumentItsStatedLength) {
    const auto tone = store_->LoadAssetAsync<AudioClip>("tone").WaitForCompletion();
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->Name(), "tone");
    EXPECT_EQ(tone->Channels(), 2);
    EXPECT_EQ(tone->Frequency(), 8000);
    // Samples counts frames, not single values: 2000 frames at 8000 per second give 0.25 seconds,
    // whatever the channel count.
    EXPECT_EQ(tone->Samples(), 2000);
    EXPECT_FLOAT_EQ(tone->Length(), 0.25f);

    const auto chime = store_->LoadAssetAsync<AudioClip>("chime").WaitForCompletion();
    ASSERT_NE(chime, nullptr);
    EXPECT_FLOAT_EQ(chime->Length(), 1.5f);
    EXPECT_EQ(chime->Channels(), 2);
    EXPECT_EQ(chime->Frequency(), 22050);
}

TEST_F(AudioClipLoadTests, ATruncatedWavOrABadDocumentFailsTheLoad) {
    for (const char* key : {"cut", "bad"}) {
        // Both failures must leave a null result and a status instead of throwing out of the wait.
        const auto handle = store_->LoadAssetAsync<AudioClip>(key);
        EXPECT_EQ(handle.WaitForCompletion(), nullptr) << key;
        EXPECT_EQ(handle.Status(), AssetStatus::Failed) << key;
        EXPECT_THROW(std::rethrow_exception(handle.OperationException()), FormatException) << key;
    }
}

// A WAV file built chunk by chunk, so each case can break one thing.
struct Wav {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 1000;
    std::uint16_t bits = 16;
    // At the defaults a frame is 2 bytes, so 500 bytes are 250 frames, or 0.25 seconds at 1000 per
    // second.
    std::uint32_t dataBytes = 500;
    // The delta fields are added to values computed correctly in Bytes(), so zero means consistent
    // and anything else is a contradiction of known size.
    std::int64_t blockAlignDelta = 0;
    std::int64_t byteRateDelta = 0;
    // The format fields take 16 bytes. A smaller value cuts the last ones off, and a larger one
    // adds zeros.
    std::uint32_t fmtSize = 16;
    std::int64_t riffSizeDelta = 0;
    bool withFmt = true;
    bool withData = true;
    // An odd-sized chunk before "fmt " and one after "data" that a reader must step over.
    bool extraChunks = false;
    // Final file length in bytes; 0 leaves the file whole.
    std::size_t cutTo = 0;

    // WAV numbers are little-endian, so the low byte goes first: 1000 is 0x03E8 and is written as
    // E8 03.
    static void U16(std::vector<std::byte>& out, std::uint64_t v) {
        out.push_back(static_cast<std::byte>(v & 0xFF));
        out.push_back(static_cast<std::byte>((v >> 8) & 0xFF));
    }
    static void U32(std::vector<std::byte>& out, std::uint64_t v) {
        U16(out, v & 0xFFFF);
        U16(out, (v >> 16) & 0xFFFF);
    }
    static void Tag(std::vector<std::byte>& out, const char* tag) {
        // Tags are exactly four characters with no terminator, which is why "fmt " and "cue " need
        // their trailing space.
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::byte>(tag[i]));
    }
    static void Chunk(std::vector<std::byte>& out, const char* tag, std::uint32_t size) {
        Tag(out, tag);
        U32(out, size);
        // Chunks are padded to an even length, but the size field leaves the padding out: a size
        // of 3 is followed by 4 bytes. A reader that forgets this loses its place at the next
        // chunk.
        out.insert(out.end(), size + (size & 1), std::byte{0});
    }

    std::vector<std::byte> Bytes() const {
        std::vector<std::byte> body;
        Tag(body, "WAVE");
        if (extraChunks) Chunk(body, "LIST", 3);
        if (withFmt) {
            // Bytes per frame, with bits rounded up to whole bytes: 16 bits give (16 + 7) / 8 = 2,
            // times the channel count.
            const std::uint32_t block = channels * ((bits + 7u) / 8u);
            Tag(body, "fmt ");
            U32(body, fmtSize);
            std::vector<std::byte> fmt;
            U16(fmt, format);
            U16(fmt, channels);
            U32(fmt, rate);
            U32(fmt, static_cast<std::uint64_t>(rate * block + byteRateDelta));
            U16(fmt, static_cast<std::uint64_t>(block + blockAlignDelta));
            U16(fmt, bits);
            fmt.resize(fmtSize, std::byte{0});
            body.insert(body.end(), fmt.begin(), fmt.end());
        }
        if (withData) Chunk(body, "data", dataBytes);
        if (extraChunks) Chunk(body, "cue ", 5);
        std::vector<std::byte> file;
        Tag(file, "RIFF");
        // The RIFF size counts what follows the size field, starting at "WAVE". With the defaults
        // that is 4 + 24 + 508 = 536 in a file of 544 bytes.
        U32(file, static_cast<std::uint64_t>(static_cast<std::int64_t>(body.size()) + riffSizeDelta));
        file.insert(file.end(), body.begin(), body.end());
        // Cutting comes last, so the headers still promise the full length and the reader has to
        // notice what is missing.
        if (cutTo != 0) file.resize(cutTo);
        return file;
    }
};

TEST(AudioClipWavTests, AWellFormedFileReadsPastChunksItDoesNotKnow) {
    Wav wav;
    wav.extraChunks = true;
    const auto clip = AudioClip::FromWav("x", wav.Bytes());
    // The two extra chunks have odd sizes, 3 and 5, so the right count also shows that their
    // padding was stepped over.
    EXPECT_EQ(clip->Samples(), 250);
    EXPECT_FLOAT_EQ(clip->Length(), 0.25f);
    EXPECT_EQ(clip->Channels(), 1);
}

TEST(AudioClipWavTests, SamplesOfEachWidthDecodeToTheUnitRange) {
    struct Case {
        std::uint16_t format;
        std::uint16_t bits;
        std::vector<std::uint8_t> data;
        std::vector<float> expected;
    };
    // 8-bit samples are unsigned with 0x80 as silence, so 0xC0 gives (192 - 128) / 128 = 0.5.
    // Wider integer samples are signed and divided by half their range, and 32-bit float samples
    // are taken as they are.
    const std::vector<Case> cases = {
        {1, 8, {0x00, 0x80, 0xC0}, {-1.0f, 0.0f, 0.5f}},
        {1, 16, {0x00, 0x80, 0x00, 0x40, 0xFF, 0xFF}, {-1.0f, 0.5f, -1.0f / 32768}},
        {1, 24, {0x00, 0x00, 0xC0, 0x00, 0x00, 0x20}, {-0.5f, 0.25f}},
        {3, 32, {0x00, 0x00, 0x00, 0x3F, 0x00, 0x00, 0x80, 0xBE}, {0.5f, -0.25f}},
    };
    for (const Case& c : cases) {
        Wav wav;
        wav.format = c.format;
        wav.bits = c.bits;
        wav.dataBytes = static_cast<std::uint32_t>(c.data.size());
        std::vector<std::byte> bytes = wav.Bytes();
        // RIFF header 12, "fmt " chunk 8 + 16, "data" header 8.
        for (std::size_t i = 0; i < c.data.size(); ++i) bytes[44 + i] = static_cast<std::byte>(c.data[i]);
        const auto clip = AudioClip::FromWav("x", bytes);
        ASSERT_NE(clip->Pcm(), nullptr) << c.bits;
        // The 8-bit case has 3 data bytes and therefore a padding byte, which must not turn up as
        // a fourth sample.
        ASSERT_EQ(clip->Pcm()->size(), c.expected.size()) << c.bits;
        for (std::size_t i = 0; i < c.expected.size(); ++i) EXPECT_FLOAT_EQ((*clip->Pcm())[i], c.expected[i]) << c.bits;
    }
    Wav odd;
    odd.format = 3;
    odd.bits = 16;
    EXPECT_THROW(AudioClip::FromWav("half float", odd.Bytes()), FormatException);
}

TEST_F(AudioClipLoadTests, TheLoaderKeepsSamplesOnlyWhenAskedTo) {
    // The loader installed by the fixture drops the samples, although FromWav called directly
    // returns them.
    EXPECT_EQ(store_->LoadAssetAsync<AudioClip>("tone").WaitForCompletion()->Pcm(), nullptr);
    // Installing again replaces the earlier loader for the same store, and the next load of the
    // same key must show the new setting.
    AudioClip::InstallLoader(*store_, ClipData::Samples);
    const auto tone = store_->LoadAssetAsync<AudioClip>("tone").WaitForCompletion();
    ASSERT_NE(tone, nullptr);
    ASSERT_NE(tone->Pcm(), nullptr);
    // Pcm holds one value per channel and frame: 2000 frames times 2 channels.
    EXPECT_EQ(tone->Pcm()->size(), 4000u);
    EXPECT_FLOAT_EQ(tone->Length(), 0.25f);
    EXPECT_FLOAT_EQ(store_->LoadAssetAsync<AudioClip>("chime").WaitForCompletion()->Length(), 1.5f);
}

TEST_F(AudioClipLoadTests, ADocumentNamingAWavTakesTheFilesShapeAndSamplesFromTheContentFolder) {
    AudioClip::InstallLoader(*store_, ClipData::Samples);
    // The path is the content folder's, not the document's folder's.
    for (const char* key : {"named", "sub/nested"}) {
        const auto handle = store_->LoadAssetAsync<AudioClip>(key);
        const auto clip = handle.WaitForCompletion();
        ASSERT_NE(clip, nullptr) << key << ": " << handle.ErrorMessage();
        EXPECT_EQ(clip->Channels(), 2) << key;
        EXPECT_EQ(clip->Frequency(), 8000) << key;
        EXPECT_FLOAT_EQ(clip->Length(), 0.25f) << key;
        ASSERT_NE(clip->Pcm(), nullptr) << key;
        EXPECT_EQ(clip->Pcm()->size(), 4000u) << key;
    }
    // The clip is named after the key that was asked for, even though its sound comes from another
    // file.
    EXPECT_EQ(store_->LoadAssetAsync<AudioClip>("named").WaitForCompletion()->Name(), "named");
}

TEST_F(AudioClipLoadTests, ADocumentNamingABadPathOrFileFailsTheLoadSayingWhy) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"outside", "not a relative path inside the content folder"},
        {"absolute", "not a relative path inside the content folder"},
        {"missing", "does not exist"},
        {"broken", "not a readable WAV file"},
        {"twice", "states a shape too"},
    };
    // Both settings are tried because a bad reference has to fail the load even when the samples
    // would be thrown away.
    for (const ClipData data : {ClipData::Shape, ClipData::Samples}) {
        AudioClip::InstallLoader(*store_, data);
        for (const auto& [key, why] : cases) {
            const auto handle = store_->LoadAssetAsync<AudioClip>(key);
            EXPECT_EQ(handle.WaitForCompletion(), nullptr) << key;
            EXPECT_EQ(handle.Status(), AssetStatus::Failed) << key;
            EXPECT_NE(handle.ErrorMessage().find(why), std::string::npos) << key << ": " << handle.ErrorMessage();
            EXPECT_THROW(std::rethrow_exception(handle.OperationException()), FormatException) << key;
        }
    }
}

TEST(AudioClipWavTests, EveryBrokenHeaderIsAFormatException) {
    // The cut points follow from the 544-byte default file: 10 is inside the 12-byte RIFF header,
    // 40 is inside the data chunk's header at bytes 36 to 43, and 100 is inside the samples. A
    // format size of 14 drops the bits field, and 501 data bytes leave half a 2-byte frame.
    const std::vector<std::pair<std::string, std::function<void(Wav&)>>> cases = {
        {"shorter than a RIFF header", [](Wav& w) { w.cutTo = 10; }},
        {"cut inside the data", [](Wav& w) { w.cutTo = 100; }},
        {"cut inside a chunk header", [](Wav& w) { w.cutTo = 40; }},
        {"RIFF size past the end", [](Wav& w) { w.riffSizeDelta = 1; }},
        {"RIFF size too small", [](Wav& w) { w.riffSizeDelta = -static_cast<std::int64_t>(w.dataBytes) - 40; }},
        {"no format chunk", [](Wav& w) { w.withFmt = false; }},
        {"no data chunk", [](Wav& w) { w.withData = false; }},
        {"format chunk too short", [](Wav& w) { w.fmtSize = 14; }},
        {"compressed encoding", [](Wav& w) { w.format = 2; }},
        {"no channels", [](Wav& w) { w.channels = 0; }},
        {"no sample rate", [](Wav& w) { w.rate = 0; }},
        {"block size contradicts the channels", [](Wav& w) { w.blockAlignDelta = 1; }},
        {"byte rate contradicts the block size", [](Wav& w) { w.byteRateDelta = -2; }},
        {"data ends inside a frame", [](Wav& w) { w.dataBytes = 501; }},
        {"data chunk larger than the file", [](Wav& w) { w.dataBytes = 500; w.riffSizeDelta = 0; w.cutTo = 300; }},
    };
    for (const auto& [what, breakIt] : cases) {
        // A new builder for each case keeps one defect from carrying over into the next.
        Wav wav;
        breakIt(wav);
        EXPECT_THROW(AudioClip::FromWav("broken", wav.Bytes()), FormatException) << what;
    }
    EXPECT_THROW(AudioClip::FromWav("empty", {}), FormatException);
}

TEST(AudioClipDocumentTests, OnlyAFiniteLengthAndPositiveCountsAreAccepted) {
    // Zero is a valid length; only the channel count and the frequency have to be positive.
    EXPECT_FLOAT_EQ(AudioClip::FromDocument("a", R"({"length": 0})")->Length(), 0.0f);
    // A document that states no frequency gets 44100.
    EXPECT_EQ(AudioClip::FromDocument("a", R"({"length": 2})")->Frequency(), 44100);
    // The number 1e400 is too large for a double, so it stands for a length that is not finite. A
    // frequency of 0.5 is positive but less than one sample per second.
    for (const char* text : {R"({})", R"({"length": "2"})", R"({"length": 1e400})", R"({"length": 1, "channels": 0})",
                             R"({"length": 1, "frequency": 0.5})", R"([1])", "not json"}) {
        EXPECT_THROW(AudioClip::FromDocument("a", text), FormatException) << text;
    }
    // A WAV is looked for in a content folder only, never in the working directory.
    try {
        AudioClip::FromDocument("a", R"({"wav": "tone.wav"})");
        ADD_FAILURE() << "no exception";
    } catch (const FormatException& e) {
        EXPECT_NE(std::string(e.what()).find("without a content folder"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace engine
