#pragma once

namespace foundation {

// A lifecycle hook driven by the scope's ContainerAdapter. Called every physics step while its scope lives.
class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

} // namespace foundation
