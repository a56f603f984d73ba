#pragma once

namespace foundation {

// Marks a typed configuration object held by VuskConfig and fetched by its exact type.
class IGameConfig {
public:
    virtual ~IGameConfig() = default;
};

} // namespace foundation
