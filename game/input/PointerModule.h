#pragma once

#include "game/input/BaseInputModule.h"
#include "game/input/IPointer.h"

namespace game {

// Taps: a press on a pointer target, then its release, and its success when the finger lifts
// over the same object.
class PointerModule : public BaseInputModule {
public:
    using BaseInputModule::BaseInputModule;

    void OnBegin(const engine::Vector2& position) override;
    void OnMove(const engine::Vector2& position) override;
    void OnEnd(const engine::Vector2& position) override;

private:
    // The target pressed; one destroyed since reads as none.
    engine::Ref<IPointer> cachePointer;
};

} // namespace game
