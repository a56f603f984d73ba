#pragma once

namespace foundation {

// A lifecycle hook driven by the scope's ContainerAdapter. Called once, when its scope is disposed.
class ILateDisposable {
public:
    virtual ~ILateDisposable() = default;
    virtual void LateDispose() = 0;
};

} // namespace foundation
