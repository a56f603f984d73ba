#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AssetStore;

// What the clip loader reads of a WAV file: its shape from the chunk headers, or the samples too
// (a front-end that plays sounds; the load runs on the worker pool, so no frame reads a file).
enum class ClipData { Shape, Samples };

// A sound as the engine knows it: its name and shape. The engine plays sounds silently and
// exactly (see AudioSystem); a clip read with its samples also carries them for a sound device.
class AudioClip {
public:
    // ArgumentOutOfRangeException for a length that is not a finite number >= 0, or a count below 1.
    AudioClip(std::string name, float length, int channels, int frequency);

    const std::string& Name() const { return name_; }
    // Seconds at pitch 1.
    float Length() const { return length_; }
    int Channels() const { return channels_; }
    // Sample frames per second.
    int Frequency() const { return frequency_; }
    // Sample frames.
    long long Samples() const { return samples_; }
    // The samples, interleaved by channel, in -1..1; null when only the shape was read.
    const std::shared_ptr<const std::vector<float>>& Pcm() const { return pcm_; }

    // A RIFF/WAVE file's clip, its length from the header and the data chunk's size. The bytes
    // may come from anywhere, so a truncated file, a chunk running past the end, a missing
    // "fmt " or "data" chunk or a header that contradicts itself is a FormatException; nothing
    // is read outside `bytes`. The clip keeps the samples (8- to 32-bit integers, 32- or 64-bit
    // floats; other widths are a FormatException).
    static std::shared_ptr<AudioClip> FromWav(std::string name, std::span<const std::byte> bytes);
    // The same from a file, reading its chunk headers only.
    static std::shared_ptr<AudioClip> FromWavFile(std::string name, const std::filesystem::path& file);
    // A clip document: {"length": 1.25, "channels": 2, "frequency": 44100} for a sound that is not
    // shipped as audio (channels default to 1, frequency to 44100), or {"wav": "Audio/Win.wav"}
    // naming a WAV file under contentRoot, which then gives the clip its shape (and with
    // ClipData::Samples its samples, decoded now). Documents come from content, so the WAV's
    // path must be a relative path inside contentRoot (no "..", no leading "/"). A length that is
    // not a finite number >= 0, a count below 1, a shape stated beside a WAV, a refused path or a
    // missing or unreadable WAV: FormatException.
    static std::shared_ptr<AudioClip> FromDocument(std::string name, std::string_view text,
                                                   const std::filesystem::path& contentRoot = {},
                                                   ClipData data = ClipData::Shape);

    // Lets the store load clips by key: "<key>.wav", else "<key>.clip" (a clip document). Clip
    // documents are not named .json, so the content check does not take them for templates.
    // A later install replaces the earlier one.
    static void InstallLoader(AssetStore& store, ClipData data = ClipData::Shape);

private:
    AudioClip(std::string name, long long samples, int channels, int frequency);
    // The WAV file's clip, its samples decoded when asked for.
    static std::shared_ptr<AudioClip> LoadWav(std::string name, const std::filesystem::path& file, ClipData data);

    std::string name_;
    float length_ = 0.0f;
    int channels_ = 1;
    int frequency_ = 44100;
    long long samples_ = 0;
    std::shared_ptr<const std::vector<float>> pcm_;
};

} // namespace engine
