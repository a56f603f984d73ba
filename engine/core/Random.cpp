/*
 * Expands one seed into four words of state and derives integers, doubles and floats from that
 * single stream. Public draws take the mutex and then call the Locked helpers, which must run with
 * it held; it is not recursive, so a helper must not call a public draw.
 */
#include "engine/core/Random.h"

namespace engine {

namespace {
std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
// k must be 1 to 63, since a shift by 64 is undefined.
std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
} // namespace

Random::Random(std::uint64_t seed) { Seed(seed); }

void Random::Seed(std::uint64_t seed) {
    std::lock_guard lock(mutex_);
    for (auto& word : s_) {
        // Each call advances the local seed, and distinct inputs mix to distinct words, so even
        // seed 0 cannot give the all-zero state, which the generator would never leave.
        word = SplitMix64(seed);
    }
}

std::uint64_t Random::NextLocked() {
    const std::uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    const std::uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

// Uniform in [0, bound) without modulo bias (rejection of the short tail).
std::uint64_t Random::BoundedLocked(std::uint64_t bound) {
    // This is 2^64 mod bound, and bound must not be 0. For bound 10 it is 6: draws 0 to 5 are
    // rejected, and the count left divides evenly by 10.
    const std::uint64_t threshold = (0 - bound) % bound;
    for (;;) {
        const std::uint64_t r = NextLocked();
        if (r >= threshold) {
            return r % bound;
        }
    }
}

std::uint64_t Random::NextU64() {
    std::lock_guard lock(mutex_);
    return NextLocked();
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened before subtracting, as the full int range spans 4294967295, too much for an int.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    std::lock_guard lock(mutex_);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(BoundedLocked(span)));
}

double Random::NextDouble() {
    std::lock_guard lock(mutex_);
    // The top 53 bits fit a double exactly, so the largest result is 1 - 2^-53.
    return static_cast<double>(NextLocked() >> 11) * 0x1.0p-53;
}

float Random::Range(float minInclusive, float maxInclusive) {
    std::uint64_t bits;
    {
        std::lock_guard lock(mutex_);
        bits = NextLocked() >> 40; // 24 bits
    }
    // Dividing by 2^24 - 1 lets the highest draw give exactly 1, which makes the upper end
    // reachable.
    const float t = static_cast<float>(bits) / static_cast<float>((1u << 24) - 1);
    return minInclusive + (maxInclusive - minInclusive) * t;
}

Random& Random::Shared() {
    static Random shared;
    return shared;
}

void Random::ResetShared(std::uint64_t seed) { Shared().Seed(seed); }

} // namespace engine
