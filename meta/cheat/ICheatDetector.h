#pragma once

namespace meta {

// A hidden gesture, read once per frame: true on the frame it completes.
class ICheatDetector {
public:
    virtual ~ICheatDetector() = default;
    virtual bool Check() = 0;
};

} // namespace meta
