#pragma once

namespace foundation {

// A lifecycle hook driven by the scope's ContainerAdapter. Called every frame, after every Tick.
class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

} // namespace foundation
