#pragma once

#include <cstdint>
#include <mutex>

namespace engine {

// The seedable random source. Same seed, same sequence, on every machine: the generator
// (xoshiro256**) and the range reductions are our own, not the standard library's
// implementation-defined distributions. Thread-safe.
class Random {
public:
    explicit Random(std::uint64_t seed = kDefaultSeed);
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    void Seed(std::uint64_t seed);
    std::uint64_t NextU64();
    // Uniform in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive);
    // Uniform in [minInclusive, maxInclusive].
    float Range(float minInclusive, float maxInclusive);
    // Uniform in [0, 1).
    double NextDouble();

    // The engine's shared generator.
    static Random& Shared();
    // Re-seeds the shared generator (tests start from a known sequence).
    static void ResetShared(std::uint64_t seed = kDefaultSeed);

    static constexpr std::uint64_t kDefaultSeed = 0x5EED5EED5EED5EEDull;

private:
    std::uint64_t NextLocked();
    std::uint64_t BoundedLocked(std::uint64_t bound);

    std::mutex mutex_;
    std::uint64_t s_[4]{};
};

} // namespace engine
