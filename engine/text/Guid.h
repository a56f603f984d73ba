#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace engine {

// A 128-bit identifier laid out as the fields a (32 bits), b and c (16 bits) and the bytes d..k.
// Ordering compares the fields in that order, each unsigned. Text forms are lower-case hex.
class Guid {
public:
    static const Guid Empty;

    constexpr Guid() = default;
    constexpr Guid(std::uint32_t a, std::uint16_t b, std::uint16_t c, const std::array<std::uint8_t, 8>& rest)
        : a_(a), b_(b), c_(c), rest_(rest) {}

    // A random version-4 GUID from Random::Shared(), so tests reseeding it get the same ids.
    static Guid NewGuid();

    // "N": 32 hex digits; "D" (and no format): 8-4-4-4-12 with hyphens. Another format throws
    // FormatException.
    std::string ToString() const;
    std::string ToString(std::string_view format) const;

    // Either form, any case, optionally in braces, white space around allowed.
    static bool TryParse(std::string_view text, Guid& result);
    // Throws FormatException for a text that is no GUID.
    static Guid Parse(std::string_view text);

    constexpr bool operator==(const Guid&) const = default;
    constexpr auto operator<=>(const Guid&) const = default;

    std::size_t Hash() const;

private:
    std::uint32_t a_ = 0;
    std::uint16_t b_ = 0;
    std::uint16_t c_ = 0;
    std::array<std::uint8_t, 8> rest_{};
};

inline constexpr Guid Guid::Empty{};

} // namespace engine

template <>
struct std::hash<engine::Guid> {
    std::size_t operator()(const engine::Guid& guid) const noexcept { return guid.Hash(); }
};
