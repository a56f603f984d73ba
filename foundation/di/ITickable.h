#pragma once

namespace foundation {

// A lifecycle hook driven by the scope's ContainerAdapter. Called every frame while its scope lives.
class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

} // namespace foundation
