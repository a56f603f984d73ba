#pragma once

#include <string>

namespace platform {

// Plausible person names for generated rivals (leaderboards, races). A kind from 1 to
// MaxNameKind picks one of the generator's naming styles.
class INameGenerator {
public:
    static constexpr int MinNameKind = 1;
    static constexpr int MaxNameKind = 7;

    virtual ~INameGenerator() = default;
    // A kind outside [MinNameKind, MaxNameKind] takes the nearest style.
    virtual std::string GetRandomName(int kind) = 0;
};

} // namespace platform
