#pragma once

namespace game {

// A scene object the touch modules talk to; drags and drops match by Id.
class ITouchTarget {
public:
    virtual ~ITouchTarget() = default;
    virtual int Id() const = 0;
    virtual void SetId(int value) = 0;
};

} // namespace game
