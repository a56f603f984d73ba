/*
 * Reads an image's measurements, not its pixels, into a Sprite. Load tells the formats apart by
 * content and not by extension: a PNG signature leads to the header's width and height, anything
 * else is parsed as JSON. Install makes Load available to an asset store, and LoadDefault fetches
 * through the default store, turning a failure into a warning and null.
 */
#include "engine/ui/Sprite.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Exceptions.h"
#include "engine/json/JsonRead.h"
#include "engine/log/Log.h"

#include <array>
#include <cstdint>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>

namespace engine::ui {

namespace {

constexpr std::array<unsigned char, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Each byte is widened to unsigned before the shift, since a byte of 0x80 or more shifted by 24
// would overflow a signed int. The bytes 0, 0, 1, 0 give 256.
std::uint32_t BigEndian(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
           std::uint32_t{bytes[3]};
}

// Only a missing key gets the fallback; a key that is present with another type, null included,
// throws.
float Number(const boost::json::object& object, std::string_view key, float fallback, const std::string& name) {
    const auto* value = object.if_contains(key);
    if (value == nullptr) return fallback;
    if (!value->is_number()) throw FormatException("Sprite '" + name + "': '" + std::string(key) + "' is not a number.");
    return static_cast<float>(value->to_number<double>());
}

} // namespace

Sprite Sprite::Load(const std::string& name, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw FormatException("Sprite '" + name + "': cannot read " + file.string() + ".");
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Sprite sprite;
    sprite.name = name;
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (bytes.size() >= 8 && std::equal(kPngSignature.begin(), kPngSignature.end(), data)) {
        // The first chunk is IHDR: length, "IHDR", width, height.
        if (bytes.size() < 24 || bytes.compare(12, 4, "IHDR") != 0) {
            throw FormatException("Sprite '" + name + "': the PNG has no image header.");
        }
        // Eight signature bytes, four of length and four of chunk type put the width at 16 and the
        // height at 20, hence the minimum of 24 bytes. Border and pixelsPerUnit keep their
        // defaults.
        sprite.size = {static_cast<float>(BigEndian(data + 16)), static_cast<float>(BigEndian(data + 20))};
        return sprite;
    }
    const boost::json::value json = json::Parse(bytes);
    if (!json.is_object()) throw FormatException("Sprite '" + name + "': expected a JSON object.");
    const auto& object = json.get_object();
    sprite.size = {Number(object, "width", 0.0f, name), Number(object, "height", 0.0f, name)};
    sprite.pixelsPerUnit = Number(object, "pixelsPerUnit", 100.0f, name);
    // A border that is missing or not an object is ignored, and a side left out of it counts as 0.
    if (const auto* border = object.if_contains("border"); border != nullptr && border->is_object()) {
        const auto& b = border->get_object();
        sprite.border = {Number(b, "left", 0.0f, name), Number(b, "bottom", 0.0f, name), Number(b, "right", 0.0f, name),
                         Number(b, "top", 0.0f, name)};
    }
    // The comparisons are negated so that a NaN, which fails every comparison, is rejected too.
    if (!(sprite.size.x >= 0.0f) || !(sprite.size.y >= 0.0f) || !(sprite.pixelsPerUnit > 0.0f)) {
        throw FormatException("Sprite '" + name + "': sizes must not be negative and pixelsPerUnit must be positive.");
    }
    return sprite;
}

void Sprite::Install(AssetStore& store) {
    store.RegisterLoader<Sprite>({".sprite", ".png"}, [](const std::string& key, const std::filesystem::path& file) {
        // The name is the part of the key after the last slash: "ui/icons/Coin" gives "Coin".
        const auto slash = key.find_last_of('/');
        auto sprite = std::make_shared<Sprite>(Load(slash == std::string::npos ? key : key.substr(slash + 1), file));
        // Load is given only the name, so the full key is filled in here.
        sprite->key = key;
        return sprite;
    });
}

std::shared_ptr<const Sprite> Sprite::LoadDefault(const std::string& key, const std::string& owner) {
    try {
        auto handle = AssetStore::Default()->LoadAssetAsync<Sprite>(key);
        // Blocks until the load has finished. A null result and an exception are both reported as
        // warnings, so callers have one failure to handle: null.
        std::shared_ptr<const Sprite> sprite = handle.WaitForCompletion();
        if (sprite == nullptr) Log::Warning(owner + ": sprite '" + key + "' did not load: " + handle.ErrorMessage());
        return sprite;
    } catch (const std::exception& error) {
        Log::Warning(owner + ": sprite '" + key + "' did not load: " + error.what());
        return nullptr;
    }
}

} // namespace engine::ui
