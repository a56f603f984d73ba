#pragma once

namespace meta {

// Where a quest's Go action would lead; the game does not follow it.
class IRedirectTarget {
public:
    class IHandler {
    public:
        virtual ~IHandler() = default;
    };
    virtual ~IRedirectTarget() = default;
};

} // namespace meta
