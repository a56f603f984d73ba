#pragma once

namespace engine::di {

// The container's entry points. An object registered under one of these in a scope is driven by
// that scope: Start once after the scope is built, the ticks every frame (Update, LateUpdate,
// FixedUpdate), Dispose when the scope ends. A failure is logged and the others still run.

class IStartable {
public:
    virtual ~IStartable() = default;
    virtual void Start() = 0;
};

class ITickable {
public:
    virtual ~ITickable() = default;
    virtual void Tick() = 0;
};

class ILateTickable {
public:
    virtual ~ILateTickable() = default;
    virtual void LateTick() = 0;
};

class IFixedTickable {
public:
    virtual ~IFixedTickable() = default;
    virtual void FixedTick() = 0;
};

// Also what the scope calls, at its end, on every object it created that implements it.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace engine::di
