#pragma once

namespace foundation {

// A lifecycle hook driven by the scope's ContainerAdapter. Called once, when the scope that holds it starts.
class IInitializable {
public:
    virtual ~IInitializable() = default;
    virtual void Initialize() = 0;
};

} // namespace foundation
