/*
 * Turns WAV bytes, WAV files and small JSON documents into clips. The parser walks the chunks
 * through a read callback, so the same checks serve a memory buffer and a file stream, and a
 * separate decoder turns the data chunk into floats when samples are wanted. The registered loader
 * chooses by file extension, and a document that names a WAV joins the same WAV path. Malformed
 * content is a FormatException; a failure in a document's WAV is wrapped in one that names both.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Exceptions.h"
#include "engine/json/JsonRead.h"
#include "engine/types/Describe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <vector>

namespace engine {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Does not return, so the code after a failed check can rely on the condition. The reason is a
// clause without a full stop, since it is placed inside a sentence.
[[noreturn]] void Refuse(const std::string& name, std::string_view why) {
    throw FormatException("The sound '" + name + "' is not a readable WAV file: " + std::string(why) + ".");
}

// Reads `out.size()` bytes at `offset`; the parser checks every range against the size first.
using ReadAt = std::function<void(std::uint64_t offset, std::span<std::byte> out)>;

// A small block read from the file, its numbers assembled byte by byte so that host byte order and
// alignment do not matter. Sixteen bytes hold the largest block the parser reads, the fixed part
// of a format chunk.
struct Header {
    std::array<std::byte, 16> bytes{};
    // The low byte comes first: 0x44, 0xAC gives 0xAC44, which is 44100.
    std::uint16_t U16(std::size_t at) const {
        return static_cast<std::uint16_t>(std::to_integer<unsigned>(bytes[at]) |
                                          (std::to_integer<unsigned>(bytes[at + 1]) << 8));
    }
    std::uint32_t U32(std::size_t at) const {
        return static_cast<std::uint32_t>(U16(at)) | (static_cast<std::uint32_t>(U16(at + 2)) << 16);
    }
    // The parameter type accepts only literals of four characters plus the terminator, hence the
    // space in "fmt ".
    bool Is(std::size_t at, const char (&tag)[5]) const { return std::memcmp(bytes.data() + at, tag, 4) == 0; }
};

// The fields stand in the order of the format chunk; ParseWav fills them by position.
struct WavShape {
    std::uint16_t format = 0;
    std::uint16_t channels = 0;
    std::uint32_t rate = 0;
    std::uint32_t byteRate = 0;
    std::uint16_t blockAlign = 0;
    std::uint16_t bits = 0;
};

// The checked result of parsing: samples counts frames, not single values, and dataOffset is
// counted from the start of the file.
struct WavInfo {
    long long samples = 0;
    int channels = 0;
    int frequency = 0;
    std::uint16_t format = 0;
    std::uint16_t bits = 0;
    std::uint64_t dataOffset = 0;
};

WavInfo ParseWav(const std::string& name, std::uint64_t size, const ReadAt& read) {
    if (size < 12) Refuse(name, "it is too short for a RIFF header");
    Header riff;
    read(0, std::span(riff.bytes).first(12));
    if (!riff.Is(0, "RIFF") || !riff.Is(8, "WAVE")) Refuse(name, "it has no RIFF/WAVE header");
    const std::uint64_t riffSize = riff.U32(4);
    // The RIFF size counts from byte 8, so it covers at least the four bytes of "WAVE".
    if (riffSize < 4) Refuse(name, "its RIFF size is too small");
    // The size is at least 12 here, so the subtraction cannot wrap.
    if (riffSize > size - 8) Refuse(name, "it is truncated (the RIFF size runs past the end)");
    // The walk is bounded by the RIFF size, so bytes after it are ignored.
    const std::uint64_t end = 8 + riffSize;

    // Optionals tell an empty data chunk from an absent one. Checks that need both chunks wait
    // until after the walk, so the two can come in either order; a repeated chunk replaces the
    // earlier one.
    std::optional<WavShape> shape;
    std::optional<std::uint64_t> dataSize;
    std::uint64_t dataOffset = 0;
    std::uint64_t at = 12;
    // The position never passes the end, so this unsigned difference cannot wrap. Fewer than eight
    // leftover bytes are not a chunk and end the walk.
    while (end - at >= 8) {
        Header chunk;
        read(at, std::span(chunk.bytes).first(8));
        const std::uint64_t chunkSize = chunk.U32(4);
        at += 8;
        if (chunkSize > end - at) Refuse(name, "a chunk runs past the end of the file");
        if (chunk.Is(0, "fmt ")) {
            // Guards the 16-byte read below. A longer format chunk is accepted and its extra bytes
            // are skipped.
            if (chunkSize < 16) Refuse(name, "its format chunk is too short");
            Header fmt;
            read(at, std::span(fmt.bytes));
            shape = WavShape{fmt.U16(0), fmt.U16(2), fmt.U32(4), fmt.U32(8), fmt.U16(12), fmt.U16(14)};
        } else if (chunk.Is(0, "data")) {
            dataSize = chunkSize;
            dataOffset = at;
        }
        // Chunks are padded to an even size; a missing pad byte at the very end is tolerated.
        at += chunkSize;
        // A 5-byte chunk therefore advances by 6.
        if ((chunkSize & 1) != 0 && at < end) ++at;
    }
    if (!shape) Refuse(name, "it has no format chunk");
    if (!dataSize) Refuse(name, "it has no data chunk");
    if (shape->format != kPcm && shape->format != kFloat && shape->format != kExtensible) {
        Refuse(name, "its encoding " + std::to_string(shape->format) + " is not PCM");
    }
    // The rate limit lets it fit the int used for the frequency.
    if (shape->channels == 0 || shape->rate == 0 || shape->bits == 0 ||
        shape->rate > static_cast<std::uint32_t>(std::numeric_limits<int>::max())) {
        Refuse(name, "its format chunk is inconsistent");
    }
    // Bits round up to whole bytes: 12-bit stereo takes 2 * 2 = 4 bytes a frame. Channels and bits
    // are nonzero by now, so the divisions by this below are defined.
    const std::uint32_t frameBytes = static_cast<std::uint32_t>(shape->channels) * ((shape->bits + 7u) / 8u);
    // The product is taken in 64 bits, so a large rate cannot wrap round to a matching value.
    if (shape->blockAlign != frameBytes ||
        static_cast<std::uint64_t>(shape->byteRate) != static_cast<std::uint64_t>(shape->rate) * frameBytes) {
        Refuse(name, "its format chunk is inconsistent");
    }
    if (*dataSize % frameBytes != 0) Refuse(name, "its data chunk ends inside a sample frame");
    // For example, 176400 data bytes at 4 bytes a frame are 44100 frames.
    return {static_cast<long long>(*dataSize / frameBytes), shape->channels, static_cast<int>(shape->rate),
            shape->format, shape->bits, dataOffset};
}

// The data chunk as interleaved samples in -1..1. Integer PCM of 8 (unsigned) to 32 bits and
// 32- or 64-bit floats; an extensible header is read as integer PCM of its bit depth.
std::vector<float> DecodeSamples(const std::string& name, const WavInfo& info, std::span<const std::byte> bytes) {
    const std::size_t width = (info.bits + 7u) / 8u;
    const bool isFloat = info.format == kFloat;
    // Floats need an exact depth, while integers go by their rounded-up width: 12-bit samples are
    // read as two bytes, and 40-bit ones are refused.
    if ((isFloat && info.bits != 32 && info.bits != 64) || (!isFloat && (width < 1 || width > 4))) {
        Refuse(name, "its " + std::to_string(info.bits) + "-bit samples cannot be played");
    }
    // Frames times channels times width equals the data chunk's size that ParseWav checked, which
    // keeps the loop inside the bytes.
    const std::size_t count = static_cast<std::size_t>(info.samples) * static_cast<std::size_t>(info.channels);
    std::vector<float> out(count);
    const std::byte* data = bytes.data() + info.dataOffset;
    for (std::size_t i = 0; i < count; ++i, data += width) {
        std::uint64_t raw = 0;
        for (std::size_t b = 0; b < width; ++b) raw |= std::uint64_t{std::to_integer<unsigned>(data[b])} << (8 * b);
        if (isFloat && width == 4) {
            float value;
            const auto bits32 = static_cast<std::uint32_t>(raw);
            // Copying the bits reinterprets them as a float without breaking the aliasing rules.
            std::memcpy(&value, &bits32, sizeof value);
            out[i] = value;
        } else if (isFloat) {
            double value;
            std::memcpy(&value, &raw, sizeof value);
            out[i] = static_cast<float>(value);
        } else if (width == 1) {
            // Eight-bit samples are centred on 128: 0 gives -1, 128 gives 0 and 255 gives about
            // 0.992.
            out[i] = (static_cast<float>(raw) - 128.0f) / 128.0f;
        } else {
            // Sign-extend from the sample's width.
            const unsigned shift = static_cast<unsigned>(64 - 8 * width);
            // At 24 bits the shift is 40, so 0xFFFFFF becomes -1.
            const auto value = static_cast<std::int64_t>(raw << shift) >> shift;
            // The divisor is the size of the lowest value: at 16 bits -32768 gives exactly -1. The
            // division is done in double because a float cannot hold every 32-bit integer.
            out[i] = static_cast<float>(static_cast<double>(value) / static_cast<double>(std::int64_t{1} << (8 * width - 1)));
        }
        // Float files can carry NaN or infinity; these become silence.
        if (!std::isfinite(out[i])) out[i] = 0.0f;
    }
    return out;
}

// The defaults stand for members a document leaves out; a length of -1 makes a missing length fail
// the later range check. The counts are doubles so that IsCount can refuse 1.5, or a value beyond
// int, before the cast.
struct ClipDocument {
    double length = -1.0;
    double channels = 1;
    double frequency = 44100;
    std::string wav;
};
BOOST_DESCRIBE_STRUCT(ClipDocument, (), (length, channels, frequency, wav))

bool IsCount(double value) {
    return std::isfinite(value) && value >= 1 && std::trunc(value) == value &&
           value <= static_cast<double>(std::numeric_limits<int>::max());
}

// The folder the store resolved `key` under: `file` less one level per segment of the key.
std::filesystem::path ContentRoot(const std::string& key, const std::filesystem::path& file) {
    // With the key "Audio/Win" and the file "root/Audio/Win.clip", one slash means two steps up,
    // to "root". An appended extension adds no level.
    std::filesystem::path root = file;
    for (std::size_t segments = 1 + std::count(key.begin(), key.end(), '/'); segments > 0; --segments) {
        root = root.parent_path();
    }
    return root;
}

} // namespace

// Frames come from the length, rounded to the nearest: 1.25 seconds at 44100 gives 55125. The
// checks run after the members are set, and a throw discards the object.
AudioClip::AudioClip(std::string name, float length, int channels, int frequency)
    : name_(std::move(name)), length_(length), channels_(channels), frequency_(frequency),
      samples_(std::llround(static_cast<double>(length) * frequency)) {
    if (!std::isfinite(length) || length < 0) throw ArgumentOutOfRangeException("length", std::to_string(length));
    if (channels < 1) throw ArgumentOutOfRangeException("channels", std::to_string(channels));
    if (frequency < 1) throw ArgumentOutOfRangeException("frequency", std::to_string(frequency));
}

// Here the frame count is exact and the length is derived from it. The second argument's type
// picks the constructor: long long for frames, float for seconds. Nothing is checked, so callers
// pass values that ParseWav has accepted.
AudioClip::AudioClip(std::string name, long long samples, int channels, int frequency)
    : name_(std::move(name)),
      length_(static_cast<float>(static_cast<double>(samples) / frequency)),
      channels_(channels),
      frequency_(frequency),
      samples_(samples) {}

std::shared_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const std::byte> bytes) {
    const WavInfo info = ParseWav(name, bytes.size(), [bytes](std::uint64_t offset, std::span<std::byte> out) {
        std::memcpy(out.data(), bytes.data() + offset, out.size());
    });
    // Decoding comes before the name is moved away, because its error messages need the name.
    auto pcm = std::make_shared<const std::vector<float>>(DecodeSamples(name, info, bytes));
    auto clip = std::shared_ptr<AudioClip>(new AudioClip(std::move(name), info.samples, info.channels, info.frequency));
    clip->pcm_ = std::move(pcm);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromWavFile(std::string name, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::error_code error;
    const std::uint64_t size = std::filesystem::file_size(file, error);
    if (!in || error) throw InvalidOperationException("The sound '" + name + "' cannot be read.");
    // Only the chunk headers are read: a long piece of music is not pulled into memory to measure it.
    const WavInfo info = ParseWav(name, size, [&](std::uint64_t offset, std::span<std::byte> out) {
        in.seekg(static_cast<std::streamoff>(offset));
        in.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
        // A file that became shorter after its size was taken fails here.
        if (!in) throw InvalidOperationException("The sound '" + name + "' cannot be read.");
    });
    // The samples stay null, as only the shape was read.
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), info.samples, info.channels, info.frequency));
}

std::shared_ptr<AudioClip> AudioClip::FromDocument(std::string name, std::string_view text,
                                                   const std::filesystem::path& contentRoot, ClipData data) {
    ClipDocument document;
    bool statesShape = false;
    try {
        const boost::json::value json = json::Parse(text);
        if (!json.is_object()) throw FormatException("not an object");
        json::Read(json, document);
        const boost::json::object& members = json.get_object();
        // Asked of the JSON itself, since the defaults hide what was stated: "channels": 1 beside
        // a WAV is refused too.
        statesShape = members.contains("length") || members.contains("channels") || members.contains("frequency");
    } catch (const FormatException& e) {
        throw FormatException("The clip document '" + name + "' is not readable: " + e.what());
    }
    if (!document.wav.empty()) {
        if (statesShape) {
            throw FormatException("The clip document '" + name +
                                  "' names a WAV file and states a shape too; the file gives the shape.");
        }
        // Built before the name is moved into LoadWav, because the catch below still needs the
        // text.
        const std::string where = "The clip document '" + name + "' names the WAV file '" + document.wav + "'";
        if (!AssetStore::IsValidKey(document.wav)) {
            throw FormatException(where + ", which is not a relative path inside the content folder.");
        }
        // Never the working directory's: a path is only read inside a content folder.
        if (contentRoot.empty()) throw FormatException(where + ", but it was read without a content folder.");
        const std::filesystem::path file = contentRoot / document.wav;
        std::error_code error;
        if (!std::filesystem::is_regular_file(file, error)) throw FormatException(where + ", which does not exist.");
        try {
            return LoadWav(std::move(name), file, data);
        } catch (const Exception& e) {
            throw FormatException(where + ": " + e.what());
        }
    }
    // The upper bound keeps the cast to float in range.
    if (!std::isfinite(document.length) || document.length < 0 ||
        document.length > static_cast<double>(std::numeric_limits<float>::max())) {
        throw FormatException("The clip document '" + name + "' needs a length of 0 seconds or more.");
    }
    if (!IsCount(document.channels) || !IsCount(document.frequency)) {
        throw FormatException("The clip document '" + name + "' has a channel count or frequency below 1.");
    }
    return std::make_shared<AudioClip>(std::move(name), static_cast<float>(document.length),
                                       static_cast<int>(document.channels), static_cast<int>(document.frequency));
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(std::string name, const std::filesystem::path& file, ClipData data) {
    if (data == ClipData::Shape) return FromWavFile(std::move(name), file);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw InvalidOperationException("The sound '" + name + "' cannot be read.");
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return FromWav(std::move(name), std::as_bytes(std::span(bytes.data(), bytes.size())));
}

void AudioClip::InstallLoader(AssetStore& store, ClipData data) {
    // The choice is captured by value because the store keeps the loader after this call returns.
    // It runs on the worker pool by default, so it works only from its arguments and that copy.
    store.RegisterLoader<AudioClip>({".wav", ".clip"}, [data](const std::string& key, const std::filesystem::path& file) {
        // The clip's name is its file's, as the game's sounds are called by their bare names.
        std::string name = file.stem().string();
        if (file.extension() == ".clip") {
            std::ifstream in(file, std::ios::binary);
            if (!in) throw InvalidOperationException("The sound '" + key + "' cannot be read.");
            std::ostringstream text;
            text << in.rdbuf();
            // Passing the content root means a WAV path in the document is counted from there, not
            // from the document's own folder.
            return FromDocument(std::move(name), text.str(), ContentRoot(key, file), data);
        }
        return LoadWav(std::move(name), file, data);
    });
}

} // namespace engine
