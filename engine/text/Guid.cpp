/*
 * Makes, prints, reads and hashes 128-bit identifiers. Texts are handled as sixteen bytes, most
 * significant first, so the hex digits of a printed GUID run left to right through a, b, c and the
 * eight remaining bytes. Parse is a throwing shell around TryParse, and ToString without a format
 * goes through the "D" branch of the other overload. Only NewGuid touches shared state, the random
 * source.
 */
#include "engine/text/Guid.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Random.h"
#include "engine/text/Ascii.h"

#include <fmt/format.h>

namespace engine {

namespace {

constexpr const char* kBadGuid = "Guid should contain 32 digits with 4 dashes (xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx).";

// Gives 0 to 15 for a hex digit of either case and -1 for anything else, which TryParse uses as
// its failure signal.
int HexValue(char c) {
    if (ascii::IsDigit(c)) {
        return c - '0';
    }
    const char lower = ascii::ToLower(c);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

} // namespace

Guid Guid::NewGuid() {
    // The two draws must stay in this order, or a reseeded source would yield different ids.
    const std::uint64_t high = Random::Shared().NextU64();
    const std::uint64_t low = Random::Shared().NextU64();
    std::array<std::uint8_t, 8> rest{};
    for (std::size_t i = 0; i < rest.size(); ++i) {
        rest[i] = static_cast<std::uint8_t>(low >> (56 - 8 * i));
    }
    // RFC 4122: version 4 in the top nibble of c, variant 10xx in the top bits of d.
    rest[0] = static_cast<std::uint8_t>((rest[0] & 0x3F) | 0x80);
    // The low 12 bits of high go under the version nibble and bits 12 to 15 are dropped; a and b
    // come from the upper 48 bits.
    const auto c = static_cast<std::uint16_t>((high & 0x0FFF) | 0x4000);
    return Guid(static_cast<std::uint32_t>(high >> 32), static_cast<std::uint16_t>(high >> 16), c, rest);
}

std::string Guid::ToString() const { return ToString("D"); }

std::string Guid::ToString(std::string_view format) const {
    const bool hyphens = format.empty() || format == "D" || format == "d";
    if (!hyphens && format != "N" && format != "n") {
        throw FormatException(R"(Format string can be only "D", "d", "N" or "n".)");
    }
    const auto& r = rest_;
    if (hyphens) {
        return fmt::format("{:08x}-{:04x}-{:04x}-{:02x}{:02x}-{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}", a_, b_, c_,
                           r[0], r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
    }
    return fmt::format("{:08x}{:04x}{:04x}{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}{:02x}", a_, b_, c_, r[0],
                       r[1], r[2], r[3], r[4], r[5], r[6], r[7]);
}

bool Guid::TryParse(std::string_view text, Guid& result) {
    result = Guid();
    text = ascii::Trim(text);
    if (text.size() >= 2 && text.front() == '{' && text.back() == '}') {
        text = text.substr(1, text.size() - 2);
    }
    const bool hyphens = text.size() == 36;
    if (!hyphens && text.size() != 32) {
        return false;
    }
    std::uint8_t bytes[16]{};
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (hyphens && (i == 8 || i == 13 || i == 18 || i == 23)) {
            if (text[i] != '-') {
                return false;
            }
            continue;
        }
        const int high = HexValue(text[i]);
        // Digits are read in pairs: "7f" gives 7 << 4 | 15 = 127. Each group between hyphens has
        // an even number of digits, so a pair never spans a hyphen, and 32 digits fill bytes
        // exactly.
        const int low = i + 1 < text.size() ? HexValue(text[i + 1]) : -1;
        if (high < 0 || low < 0) {
            return false;
        }
        bytes[count++] = static_cast<std::uint8_t>(high << 4 | low);
        ++i;
    }
    std::array<std::uint8_t, 8> rest{};
    for (std::size_t i = 0; i < rest.size(); ++i) {
        rest[i] = bytes[8 + i];
    }
    result = Guid(static_cast<std::uint32_t>(bytes[0]) << 24 | static_cast<std::uint32_t>(bytes[1]) << 16 |
                      static_cast<std::uint32_t>(bytes[2]) << 8 | bytes[3],
                  static_cast<std::uint16_t>(bytes[4] << 8 | bytes[5]),
                  static_cast<std::uint16_t>(bytes[6] << 8 | bytes[7]), rest);
    return true;
}

Guid Guid::Parse(std::string_view text) {
    Guid result;
    if (!TryParse(text, result)) {
        throw FormatException(kBadGuid);
    }
    return result;
}

std::size_t Guid::Hash() const {
    std::uint64_t high = static_cast<std::uint64_t>(a_) << 32 | static_cast<std::uint64_t>(b_) << 16 | c_;
    std::uint64_t low = 0;
    for (const auto byte : rest_) {
        low = low << 8 | byte;
    }
    // Scaling low before the xor keeps GUIDs with two equal halves from all hashing the same
    // value.
    return std::hash<std::uint64_t>{}(high ^ (low * 0x9E3779B97F4A7C15ull));
}

} // namespace engine
